/*
 * Unloads a list-editor pop-up, then ends the program when no loaded window is still visible.
 */
#include "lists/PopUp.h"

#include "platform/Forms.h"

#include <QApplication>
#include <QWidget>

void UnloadPopUp(QWidget* popUp) {
    Forms::unload(popUp);
    if (Forms::programEnded())
        return;
    // Any loaded, visible top-level window keeps the program running.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows)
        if (Forms::isLoaded(window) && window->isVisible())
            return;
    Forms::endProgram();
}
