#pragma once

#include "editor/WorksheetWindows.h"

#include <QObject>

class WorksheetEditor;

// The editors of the worksheet windows that are loaded, so that a pop-up reaches a window's documents by its
// row without knowing the window's class: the clip-art chooser finds the window named in CallingForm here.
// Every WorksheetEditor enters itself when it is made and leaves when it is destroyed.
class LiveEditors : public QObject {
    Q_OBJECT
public:
    static void add(WorksheetEditor* editor);
    static void remove(WorksheetEditor* editor);

    // The editor of the loaded window of that row (the latest made, should there be two); nullptr when none
    // is loaded. A window already unloaded and waiting to be deleted does not count.
    static WorksheetEditor* find(WorksheetWindow window);
    // By a key of CallingForm, through clipArtWindow().
    static WorksheetEditor* findByClipArtKey(const QString& key);

    // Emits removed() as an editor goes away.
    static LiveEditors& notifier();

signals:
    // The editor is being destroyed: compare it, do not use it.
    void removed(WorksheetEditor* editor);

private:
    LiveEditors() = default;
};
