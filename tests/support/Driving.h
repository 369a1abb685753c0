#pragma once

#include "Waits.h"
#include "platform/Forms.h"

#include <QString>
#include <QStringList>
#include <QTest>

class QComboBox;
class QLineEdit;
class QListWidget;
class QObject;
class QTreeWidget;
class QWidget;

// Driving windows as a user does: buttons by name, toolbar buttons by caption, list rows by text or row,
// typing into text boxes. A control that is not there fails the calling test (QTest's failure state).
namespace Driving {

// Any button: push, option or check box.
void clickButton(QObject* window, const QString& name);
// Clicks the button of the window's toolbar "Toolbar1" whose caption is `caption`.
void clickTool(QObject* window, const QString& caption);
QStringList toolCaptions(QObject* window);

QStringList rowTexts(const QListWidget* list);
void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {});
void clickRow(QListWidget* list, const QString& text, Qt::KeyboardModifiers modifiers = {});
void doubleClickRow(QListWidget* list, int row);
void doubleClickRow(QListWidget* list, const QString& text);
// A double-click below the last row, where no row is.
void doubleClickEmptyPart(QListWidget* list);

// Chooses the entry `text` from a drop-down list: opens it and presses Enter on the entry.
void chooseEntry(QComboBox* list, const QString& text);

// Double-clicks the row of a tree (a folder list) that shows `text`.
void doubleClickTreeRow(QTreeWidget* tree, const QString& text);
QStringList treeTexts(const QTreeWidget* tree);

// Types `text` key by key, any character included.
void typeText(QWidget* box, const QString& text);
// Clears the box and types `text` key by key.
void retype(QLineEdit* box, const QString& text);
void pressEnter(QWidget* box);

// The names of the program's visible windows (their object names), in no particular order.
QStringList visibleWindows();

// Activates `window` as a click on it would, and waits until the program has seen it.
bool activate(QWidget* window);

// The loaded window T once it is the active window, as it is when the teacher starts typing into it.
template <class T> T* shown() {
    T* window = Forms::find<T>();
    if (window && !QTest::qWaitForWindowActive(window, Waits::kDeadline))
        QTest::qFail("window never became active", __FILE__, __LINE__);
    return window;
}

} // namespace Driving
