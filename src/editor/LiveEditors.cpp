/*
 * Keeps a static list of open worksheet editors, newest last, and emits removed() for each editor
 * taken off the list. find searches the list for the most recently added editor whose window
 * matches and is still loaded.
 */
#include "editor/LiveEditors.h"

#include "editor/WorksheetEditor.h"
#include "platform/Forms.h"

#include <QMainWindow>
#include <algorithm>
#include <vector>

namespace {

std::vector<WorksheetEditor*>& editors() {
    static std::vector<WorksheetEditor*> list;
    return list;
}

} // namespace

LiveEditors& LiveEditors::notifier() {
    static LiveEditors* instance = new LiveEditors; // lives as long as the program
    return *instance;
}

void LiveEditors::add(WorksheetEditor* editor) {
    // Removing first keeps each editor listed once and moves it to the end; if it was already
    // listed, this emits removed() for it.
    remove(editor);
    editors().push_back(editor);
}

void LiveEditors::remove(WorksheetEditor* editor) {
    auto& list = editors();
    const auto it = std::find(list.begin(), list.end(), editor);
    if (it == list.end())
        return;
    list.erase(it);
    emit notifier().removed(editor);
}

WorksheetEditor* LiveEditors::find(WorksheetWindow window) {
    const auto& list = editors();
    // The search runs from newest to oldest, so the latest matching editor wins.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->Row.window == window && Forms::isLoaded((*it)->Window))
            return *it;
    return nullptr;
}

WorksheetEditor* LiveEditors::findByClipArtKey(const QString& key) {
    const std::optional<WorksheetWindow> window = clipArtWindow(key);
    // A key that names no worksheet window gives null.
    return window ? find(*window) : nullptr;
}
