#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <typeindex>

// The handlers every window may have besides those of its controls. Forms calls Form_Load when it creates a
// window, Form_Activate / Form_Deactivate when the user moves between the program's windows (a message box
// in between does neither), and Form_QueryUnload when the user closes the window with its title-bar button
// (only then: an unload by the program does not ask). The window is then unloaded unless the handler sets
// Cancel, having done instead what the window does.
class Form {
public:
    virtual ~Form() = default;
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(bool& /*Cancel*/) {}
};

// The registry that gives every window class at most one instance.
//
// get/load create the window when it is not loaded, running its Form_Load at that moment; show also makes it
// visible. unload removes it at once (a later get makes a fresh one) and deletes it when control returns to
// the event loop, so a window may unload itself inside its own handler and go on running that handler.
// When, after a handler, no window of the program is visible any more, the program ends.
class Forms {
public:
    template <class T> static T* get() {
        if (QWidget* w = find(typeid(T)))
            return static_cast<T*>(w);
        T* window = new T();
        add(typeid(T), window, window);
        window->Form_Load();
        return window;
    }
    template <class T> static T* load() { return get<T>(); }

    // Returns nullptr when the window unloaded itself while loading.
    template <class T> static T* show() {
        T* window = get<T>();
        if (find(typeid(T)) != window)
            return nullptr;
        present(window);
        return window;
    }

    // Shows a new instance: one still loaded is unloaded first, so that Form_Load runs again. A worksheet
    // window composes only in its Form_Load, and showing a loaded one would silently keep the old sheet.
    // Returns nullptr when the new window unloaded itself while loading.
    template <class T> static T* showFresh() {
        unload(find(typeid(T)));
        return show<T>();
    }

    template <class T> static T* find() { return static_cast<T*>(find(typeid(T))); }
    template <class T> static bool isLoaded() { return find(typeid(T)) != nullptr; }
    template <class T> static void unload() { unload(find(typeid(T))); }
    static void unload(QWidget* window);
    static bool isLoaded(const QWidget* window);

    // Ends the program at once: every window is unloaded and the event loop is told to quit with `exitCode`.
    // The caller returns straight away.
    static void endProgram(int exitCode = 0);
    static bool programEnded();
    static int exitCode();
    // What ending does besides unloading; the program quits the application, tests leave it unset.
    static void setQuitHandler(std::function<void(int)> quit);

    // For tests: unloads and deletes every window now and forgets that the program ended.
    static void reset();

private:
    static QWidget* find(std::type_index type);
    static void add(std::type_index type, QWidget* window, Form* form);
    static void present(QWidget* window);
};
