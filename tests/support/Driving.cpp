/*
 * Drives Qt widgets from tests the way a user would, finding buttons, toolbar actions, and list,
 * tree and combo box entries by name or text, then sending mouse and key events through QTest. A
 * lookup that finds nothing records a test failure with QTest::qFail and returns without sending
 * any event. Toolbar helpers search only the child toolbar named "Toolbar1". Window activation
 * waits at most Waits::kDeadline.
 */
#include "Driving.h"

#include "Waits.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace Driving {

void clickButton(QObject* window, const QString& name) {
    auto* button = window ? window->findChild<QAbstractButton*>(name) : nullptr;
    if (!button) {
        // Returning after qFail keeps a null button from being clicked.
        QTest::qFail(qPrintable("no button " + name), __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void clickTool(QObject* window, const QString& caption) {
    // A null window or a missing toolbar falls through to the failure below.
    auto* toolbar = window ? window->findChild<QToolBar*>(QStringLiteral("Toolbar1")) : nullptr;
    if (toolbar)
        for (QAction* action : toolbar->actions())
            if (action->text() == caption) {
                // Clicks the widget the toolbar made for the action, so the button's own click
                // handling runs rather than a direct trigger.
                QTest::mouseClick(toolbar->widgetForAction(action), Qt::LeftButton);
                return;
            }
    QTest::qFail(qPrintable("no toolbar button " + caption), __FILE__, __LINE__);
}

QStringList toolCaptions(QObject* window) {
    QStringList captions;
    if (auto* toolbar = window ? window->findChild<QToolBar*>(QStringLiteral("Toolbar1")) : nullptr)
        for (QAction* action : toolbar->actions())
            captions << action->text();
    return captions;
}

QStringList rowTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

namespace {

// An out-of-range row gives a default point. Scrolling first makes the item's rectangle visible,
// so a click there lands on it.
QPoint rowCentre(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    if (!item)
        return {};
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

} // namespace

void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers) {
    if (row < 0 || row >= list->count()) {
        QTest::qFail(qPrintable(QStringLiteral("no row %1").arg(row)), __FILE__, __LINE__);
        return;
    }
    // Clicks go to the viewport because visualItemRect is in viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rowCentre(list, row));
}

namespace {
int rowOf(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) {
        QTest::qFail(qPrintable("no row " + text), __FILE__, __LINE__);
        return -1;
    }
    // With duplicate texts the first match wins. A -1 return tells callers to skip the click after
    // the failure.
    return list->row(found.first());
}
} // namespace

void clickRow(QListWidget* list, const QString& text, Qt::KeyboardModifiers modifiers) {
    const int row = rowOf(list, text);
    if (row >= 0)
        clickRow(list, row, modifiers);
}

void doubleClickRow(QListWidget* list, int row) {
    const QPoint at = rowCentre(list, row);
    // mouseDClick sends only the double-click event, so a single click comes first, as it would in
    // a real double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void doubleClickRow(QListWidget* list, const QString& text) {
    const int row = rowOf(list, text);
    if (row >= 0)
        doubleClickRow(list, row);
}

void doubleClickEmptyPart(QListWidget* list) {
    // Horizontally centred, two pixels above the viewport's bottom edge. This is empty space only
    // when the rows do not fill the viewport.
    const QPoint at(list->viewport()->width() / 2, list->viewport()->height() - 2);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void chooseEntry(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    if (index < 0) {
        QTest::qFail(qPrintable("no entry " + text), __FILE__, __LINE__);
        return;
    }
    // Opening the popup and pressing Return in its view selects the entry the way a user's choice
    // would.
    list->showPopup();
    QAbstractItemView* view = list->view();
    view->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

QStringList treeTexts(const QTreeWidget* tree) {
    QStringList texts;
    // The iterator takes a non-const tree. It walks every item depth-first, parents before
    // children, reading column 0.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

void doubleClickTreeRow(QTreeWidget* tree, const QString& text) {
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty()) {
        QTest::qFail(qPrintable("no row " + text), __FILE__, __LINE__);
        return;
    }
    tree->scrollToItem(found.first());
    const QPoint at = tree->visualItemRect(found.first()).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

void typeText(QWidget* box, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Printable ASCII from 0x20 to 0x7e goes as ordinary key clicks. For example, 'a' (0x61)
        // is sent as that key.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(box, c.toLatin1());
            continue;
        }
        // Letters beyond ASCII (and characters outside the code page) arrive as the text of a key event.
        QString one(c);
        // A character such as U+1F600 is two QChars, and both go in one event so the box receives
        // the whole character.
        if (c.isHighSurrogate() && i + 1 < text.size())
            one += text[++i];
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, one, Qt::NoModifier);
    }
}

void retype(QLineEdit* box, const QString& text) {
    // Clearing first makes the typed text replace the old contents instead of being inserted into
    // them.
    box->clear();
    typeText(box, text);
}

void pressEnter(QWidget* box) {
    QTest::keyClick(box, Qt::Key_Return);
}

QStringList visibleWindows() {
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->objectName().isEmpty())
            names << window->objectName();
    return names;
}

bool activate(QWidget* window) {
    window->activateWindow();
    // Returns false if the window is not active before the deadline.
    return QTest::qWaitForWindowActive(window, Waits::kDeadline);
}

} // namespace Driving
