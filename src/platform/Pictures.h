#pragma once

#include <QString>

class QLabel;
class QWidget;

// Pictures from the program folder. A missing or unreadable picture shows no picture and no error.
namespace Pictures {

// Paints `path` as the window's background, tiled from the top left as the picture stands, behind its
// controls; the window's colours stay as they are, so toolbars and menu bars keep theirs. Replaces a
// picture set before.
bool setBackground(QWidget* window, const QString& path);

// Shows `path` in a picture control; the control is cleared when the picture cannot be loaded.
bool show(QLabel* image, const QString& path);

} // namespace Pictures
