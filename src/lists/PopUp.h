#pragma once

class QWidget;

// Unloads a pop-up of the list editors. Its caller may have been closed with the title-bar button while the
// pop-up stayed open; then the pop-up was the program's last window, and the program ends, as it does when
// the last window is closed.
void UnloadPopUp(QWidget* popUp);
