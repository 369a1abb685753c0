/*
 * A registry maps each form type to its one loaded window and watches every registered window
 * through an event filter. Activation calls Form_Deactivate on the previously active form, then
 * Form_Activate on the new one. Closing with the title-bar button asks Form_QueryUnload, then
 * unloads. Each hide or unload schedules a zero-delay check that ends the program once no
 * registered window is visible. endProgram hides and deletes every window and calls the installed
 * quit handler. reset instead deletes them at once and clears the ended state.
 */
#include "platform/Forms.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <map>

namespace {

// window becomes null by itself when the widget is deleted; form is the same object viewed through
// its Form base.
struct Entry {
    QPointer<QWidget> window;
    Form* form = nullptr;
};

class Registry : public QObject {
public:
    std::map<std::type_index, Entry> entries;
    QPointer<QWidget> lastActive;
    bool ended = false;
    int exitCode = 0;
    std::function<void(int)> quit;
    // Single-shot, so restarting it merges several hides during one handler into one later check.
    QTimer endCheck;

    Registry() {
        endCheck.setSingleShot(true);
        QObject::connect(&endCheck, &QTimer::timeout, this, [this] { endWhenNothingIsLeft(); });
    }

    // A window went away or out of sight. Once the handler that did it has finished (it usually shows the
    // next window after), a program without a visible window ends: a hidden, loaded window must not keep an
    // invisible process alive.
    void windowWentAway() {
        // A zero delay runs the check only after the current handler returns to the event loop.
        if (!ended)
            endCheck.start(0);
    }

    void endWhenNothingIsLeft() {
        if (ended || anyVisible())
            return;
        // Retries every 200 ms until the modal dialog closes, so its answer is not cut off.
        if (QApplication::activeModalWidget()) { // a message box of that handler is still open
            endCheck.start(200);
            return;
        }
        Forms::endProgram(0);
    }

    // A linear scan. Unloaded windows are erased from entries, so they return null here as well.
    Form* formOf(const QObject* window) const {
        for (const auto& [type, entry] : entries)
            if (entry.window == window)
                return entry.form;
        return nullptr;
    }

    bool anyVisible() const {
        for (const auto& [type, entry] : entries)
            if (entry.window && entry.window->isVisible())
                return true;
        return false;
    }

    // Repeated activation of the same window is ignored. A previous window that was already
    // unloaded gets no Form_Deactivate.
    void activated(QWidget* window) {
        if (lastActive == window)
            return;
        QPointer<QWidget> previous = lastActive;
        lastActive = window;
        if (Form* form = previous ? formOf(previous) : nullptr)
            form->Form_Deactivate();
        if (Form* form = formOf(window))
            form->Form_Activate();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        // Windows that are not registered, including ones already unloaded, pass through
        // untouched.
        if (!window || !formOf(window))
            return false;
        if (event->type() == QEvent::WindowActivate) {
            activated(window);
        } else if (event->type() == QEvent::Hide) {
            windowWentAway();
        } else if (event->type() == QEvent::Close) {
            // Closing with the title-bar button unloads, unless the window keeps itself.
            event->ignore(); // hidden by the unload, or kept as the window chose
            bool cancel = false;
            formOf(window)->Form_QueryUnload(cancel);
            // Form_QueryUnload may unload the window itself; formOf is then null and nothing more
            // is done here.
            if (cancel || !formOf(window))
                return true;
            Forms::unload(window);
            // Ends at once rather than waiting for the timer started by unload.
            if (!anyVisible() && !ended)
                Forms::endProgram(0);
            return true;
        }
        return false;
    }
};

Registry& registry() {
    static Registry* instance = new Registry; // lives as long as the program
    return *instance;
}

} // namespace

QWidget* Forms::find(std::type_index type) {
    auto& entries = registry().entries;
    const auto it = entries.find(type);
    if (it == entries.end())
        return nullptr;
    // A window deleted without unload is dropped from the registry here, on lookup.
    if (!it->second.window) { // deleted behind our back
        entries.erase(it);
        return nullptr;
    }
    return it->second.window;
}

void Forms::add(std::type_index type, QWidget* window, Form* form) {
    // Adding a type that is already present replaces its entry.
    registry().entries[type] = Entry{window, form};
    window->installEventFilter(&registry());
}

bool Forms::isLoaded(const QWidget* window) {
    return window && registry().formOf(window) != nullptr;
}

void Forms::present(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void Forms::unload(QWidget* window) {
    if (!window)
        return;
    auto& entries = registry().entries;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->second.window != window)
            continue;
        // The filter is removed before hiding, so this Hide does not reach eventFilter.
        // windowWentAway is called explicitly instead. deleteLater lets a slot of this window that
        // called unload finish.
        entries.erase(it);
        window->removeEventFilter(&registry());
        window->hide();
        window->deleteLater();
        registry().windowWentAway();
        return;
    }
}

void Forms::endProgram(int exitCode) {
    Registry& r = registry();
    // Only the first call's exit code counts; later calls keep it.
    if (!r.ended)
        r.exitCode = exitCode;
    r.ended = true;
    r.endCheck.stop();
    // The map is emptied first, so any formOf or find call during the hides already sees no
    // windows.
    auto entries = std::move(r.entries);
    r.entries.clear();
    for (auto& [type, entry] : entries) {
        if (!entry.window)
            continue;
        entry.window->removeEventFilter(&r);
        entry.window->hide();
        entry.window->deleteLater();
    }
    // Without a handler only the state changes; main then checks programEnded itself.
    if (r.quit)
        r.quit(r.exitCode);
}

bool Forms::programEnded() {
    return registry().ended;
}
int Forms::exitCode() {
    return registry().exitCode;
}
void Forms::setQuitHandler(std::function<void(int)> quit) {
    registry().quit = std::move(quit);
}

void Forms::reset() {
    Registry& r = registry();
    while (!r.entries.empty()) {
        QPointer<QWidget> window = r.entries.begin()->second.window;
        r.entries.erase(r.entries.begin());
        // Deleted at once rather than later. The QPointer is null if the widget was already gone,
        // and deleting null does nothing.
        delete window.data();
    }
    r.endCheck.stop();
    r.lastActive = nullptr;
    r.ended = false;
    r.exitCode = 0;
}
