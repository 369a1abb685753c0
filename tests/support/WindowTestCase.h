#pragma once

#include "ScriptedDialogs.h"
#include "TestProgramFolder.h"
#include "Waits.h"

#include <QObject>
#include <QTest>
#include <memory>

// Base of the tests that drive windows: before each test function a fresh temporary program folder as the
// current directory (with a four-line settings file), scripted dialogs, an 800 x 600 screen, a seeded
// random source, no window loaded and Module1 as at program start. After each it unloads every window and
// fails the test when a dialog came that the script did not expect, or an expected one never came.
class WindowTestCase : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<TestProgramFolder> folder;
    ScriptedDialogs* dialogs = nullptr;

protected slots:
    void init();
    void cleanup();
};

// Finds a control by name or fails the test.
template <class T> T* control(QObject* window, const QString& name) {
    T* found = window ? window->findChild<T*>(name) : nullptr;
    if (!found)
        qWarning("control %s not found", qPrintable(name));
    return found;
}
