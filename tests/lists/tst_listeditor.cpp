// The list editor and its word pop-ups: loading, the selection rule, adding, deleting and editing words with
// the hand-over at activation, renaming, "Save and Quit" and "Cancel", and the pop-ups' own rules.
#include "Driving.h"
#include "ListFileLines.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "app/Title.h"
#include "lists/AddWord.h"
#include "lists/ChangeListName.h"
#include "lists/EditChooseList.h"
#include "lists/EditList.h"
#include "lists/EditWord.h"
#include "lists/FLForm.h"
#include "lists/ForeignPalette.h"
#include "lists/ListBox.h"
#include "lists/ListText.h"
#include "platform/Caption.h"
#include "platform/ClickableLabel.h"
#include "platform/Forms.h"
#include "state/Module1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

using namespace Driving;

namespace {

// Farm Animals (3 pairs), Colors (1), Empty (none).
QList<ListContent> sampleLists() {
    return {{"Farm Animals", {{"cow", "gives milk"}, {"hen", "lays eggs"}, {"pig", "likes mud"}}},
            {"Colors", {{"red", "the colour of blood"}}},
            {"Empty", {}}};
}

// Builds the expected total label: the fixed prefix already ends in a blank, and one more blank is
// added for any n of 0 or more, so total(3) gives "Total Words In This List:  3" with two blanks.
// A negative n gets no extra blank, so total(-1) gives "Total Words In This List: -1".
QString total(int n) {
    return QStringLiteral("Total Words In This List: ") + (n < 0 ? "" : " ") + QString::number(n);
}

} // namespace

// Each test writes TheLists.dat into the test folder and drives the windows as a user would. It
// then checks the widgets, the shared Module1 state, the dialogs recorded by `dialogs` and the
// lines written back to the file.
class TestListEditor : public WindowTestCase {
    Q_OBJECT
private:
    // Goes through listFileLines so that the file a test starts from and the lines it expects
    // afterwards are built in one format.
    void writeLists(const QList<ListContent>& lists) const {
        folder->writeLines("TheLists.dat", listFileLines(lists));
    }
    // Reads the list file back line by line. Save tests compare the result with listFileLines of
    // the lists they expect, in the order they expect.
    QStringList listFile() const { return folder->readLines("TheLists.dat"); }
    // Opens the editor on `name` the way the teacher does: main window, "View/Edit List", the list, "OK".
    EditList* openEditor(const QString& name);
    // Opens the Add pop-up, types both boxes and clicks "Add". It returns the pop-up, or nullptr
    // when none is shown or it never becomes active within Waits::kDeadline. It does not wait for
    // the new row: rows only reach the editor at its next activation, so callers poll with QTRY.
    AddWord* addWord(EditList* editor, const QString& word, const QString& meaning);

private slots:
    void opensWithTheListAndTheFirstRowSelected();
    void emptyListOpensWithNothingSelected();
    void selectionFollowsMouseAndKeys();

    void addWordAppendsAtActivation();
    void addToEmptyListSelectsTheNewRow();
    void addWordKeys_data();
    void addWordKeys();
    void addWithABoxEmptyOnlyBeeps_data();
    void addWithABoxEmptyOnlyBeeps();
    void addWordClosesWhenEditorIsClicked();
    void addWordPalette();

    void deleteWordAsksAndSelectsANeighbour_data();
    void deleteWordAsksAndSelectsANeighbour();
    void deleteAnsweredNoKeepsTheWord();
    void addedThenDeletedLeavesTheCount();
    void noRowNotices_data();
    void noRowNotices();

    void editWordWritesAtActivation_data();
    void editWordWritesAtActivation();
    void editWordWithBothBoxesEmptied();
    void editWordStaysOpenAndWritesIntoTheEditedRow();
    void editedRowDeletedDropsTheEdit();
    void editWordAgainKeepsItsBoxes();
    void editWordLeftFromAnEarlierEditing();
    void editAndAddBothArrive();
    void paletteFromEditWord();
    void lastOfThePopupsToCloseEndsTheProgram();

    void reservedWordsAreRefused_data();
    void reservedWordsAreRefused();
    void popupsOfAClosedEditorWriteNothing_data();
    void popupsOfAClosedEditorWriteNothing();

    void renameShowsTheNameAndSavesUnderIt();
    void renameTwice();
    void renameByEnter();
    void renamePopupClosesWhenEditorIsClicked();
    void renameRefusesNamesTheFileCannotKeep_data();
    void renameRefusesNamesTheFileCannotKeep();

    void saveAndQuitAnswers_data();
    void saveAndQuitAnswers();
    void savedFirstListMovesToTheEnd();
    void namesakesAreEditedFirstToLast();
    void foreignLettersSurviveTheEditor();
    void cancelAsks_data();
    void cancelAsks();
    void closingDiscardsChanges();
    void unreadableListGoesBack();
};

// Returns nullptr when the chooser never appears, without clicking anything. The editor is
// activated before it is returned because pending added or edited words are handed over at
// activation, and later steps count on that.
EditList* TestListEditor::openEditor(const QString& name) {
    clickTool(Forms::show<Title>(), "View/Edit List");
    EditChooseList* chooser = Forms::find<EditChooseList>();
    if (!chooser)
        return nullptr;
    // Picks the list by its shown name. Where two lists share a name, the test of namesakes shows
    // that the first of them in the file is opened.
    clickRow(chooser->TheLists, name);
    clickButton(chooser, "Command1");
    EditList* editor = Forms::find<EditList>();
    if (editor)
        activate(editor);
    return editor;
}

AddWord* TestListEditor::addWord(EditList* editor, const QString& word, const QString& meaning) {
    clickTool(editor, "Add Word");
    AddWord* popup = shown<AddWord>();
    if (!popup || !QTest::qWaitForWindowActive(popup, Waits::kDeadline))
        return nullptr;
    retype(popup->Text1, word);
    retype(popup->Text2, meaning);
    clickButton(popup, "Command1");
    return popup;
}

// ---- Loading and selection ----

void TestListEditor::opensWithTheListAndTheFirstRowSelected() {
    // Besides the rows, this checks that opening the editor unloads both the chooser and the main
    // window. It also checks that the hidden meaning list stays row for row in step with the word
    // list, and that the toolbar buttons appear in a fixed order.
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    QVERIFY(editor && editor->isVisible());
    QVERIFY(!Forms::isLoaded<EditChooseList>());
    QVERIFY(!Forms::isLoaded<Title>());
    QCOMPARE(editor->windowTitle(), QString("Farm Animals"));
    QCOMPARE(Module1.EditedListName, QString("Farm Animals"));
    QCOMPARE(rowTexts(editor->WordList), (QStringList{"cow", "hen", "pig"}));
    QCOMPARE(rowTexts(editor->DefList), (QStringList{"gives milk", "lays eggs", "likes mud"}));
    // DefList is a hidden twin of WordList: the meaning of row i is read from its row i, and
    // DefLabel shows it.
    QVERIFY(!editor->DefList->isVisible());
    QCOMPARE(editor->WordList->selectedRow(), 0);
    QCOMPARE(editor->DefList->currentRow(), 0);
    QCOMPARE(editor->DefLabel->text(), QString("gives milk"));
    QCOMPARE(editor->TotalLabel->text(), total(3));
    // Pins the literal text once, with its double blank, so that a change to total() cannot hide a
    // change in the label.
    QCOMPARE(editor->TotalLabel->text(), QString("Total Words In This List:  3"));
    QCOMPARE(Module1.ListWordCount, std::int16_t(3));
    QCOMPARE(Module1.SelectedWordIndex, std::int16_t(0));

    QCOMPARE(toolCaptions(editor),
             (QStringList{"Add Word", "Delete Word", "Edit Word", "Rename List", "Save and Quit", "Cancel"}));
    const QList<QAction*> actions = editor->Toolbar1->actions();
    const QStringList keys = {"Add", "Del", "Edit", "ChgList", "Save", "Cancel"};
    const QStringList tips = {"Add a word to the list", "Delete Selected word",
                              "Edit selected word",     "Rename this vocabulary list",
                              "Save changes and quit",  "Quit without saving changes"};
    // keys and tips are indexed by the position of each action, so the toolbar's action order must
    // match the captions compared above.
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->data().toString(), keys[i]);
        QCOMPARE(actions[i]->toolTip(), tips[i]);
        QVERIFY(!actions[i]->icon().pixmap(32).isNull());
        QVERIFY(editor->Toolbar1->widgetForAction(actions[i])->isVisible()); // none behind the overflow arrow
    }
}

// An empty list opens with no selected row (-1). The meaning label keeps its "Meaning" text, and
// the count is 0.
void TestListEditor::emptyListOpensWithNothingSelected() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Empty");
    QCOMPARE(editor->WordList->count(), 0);
    QCOMPARE(editor->WordList->selectedRow(), -1);
    QCOMPARE(editor->DefLabel->text(), QString("Meaning"));
    QCOMPARE(editor->TotalLabel->text(), total(0));
    QCOMPARE(Module1.ListWordCount, std::int16_t(0));
}

// Both a mouse click and the Up arrow must update the selected row, the meaning label, the hidden
// list's current row and Module1.SelectedWordIndex together. Up from row 2 lands on row 1.
void TestListEditor::selectionFollowsMouseAndKeys() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    clickRow(editor->WordList, 2);
    QCOMPARE(editor->DefLabel->text(), QString("likes mud"));
    QCOMPARE(editor->DefList->currentRow(), 2);
    QCOMPARE(Module1.SelectedWordIndex, std::int16_t(2));
    editor->WordList->setFocus();
    QTest::keyClick(editor->WordList, Qt::Key_Up);
    QCOMPARE(editor->WordList->selectedRow(), 1);
    QCOMPARE(editor->DefLabel->text(), QString("lays eggs"));
    QCOMPARE(editor->DefList->currentRow(), 1);
    QCOMPARE(Module1.SelectedWordIndex, std::int16_t(1));
}

// ---- Adding ----

void TestListEditor::addWordAppendsAtActivation() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    // Seeded so the check below can prove that opening the Add pop-up clears PendingWord.
    Module1.PendingWord = "left over";
    clickTool(editor, "Add Word");
    AddWord* popup = shown<AddWord>();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->windowTitle(), QString("Add A Word To This List"));
    QCOMPARE(control<QLabel>(popup, "Label1")->text(), QString("Word:"));
    QCOMPARE(control<QLabel>(popup, "Label2")->text(), QString("Meaning:"));
    QCOMPARE(control<QPushButton>(popup, "Command1")->text(), QString("Add"));
    QCOMPARE(control<QPushButton>(popup, "Command2")->text(), QString("Cancel"));
    QCOMPARE(control<QPushButton>(popup, "Command3")->text(), QString("Foreign Characters..."));
    QVERIFY(!control<ForeignPalette>(popup, "Frame1")->isVisible());
    QCOMPARE(Module1.PendingWord, QString());
    // WordAdded is 0 until "Add" is clicked. It marks a pair waiting for the editor's next
    // activation.
    QCOMPARE(Module1.WordAdded, std::int16_t(0));
    // The pop-up must be the active window before typing, because activating the editor closes an
    // Add pop-up without adding.
    QVERIFY(QTest::qWaitForWindowActive(popup, Waits::kDeadline));

    retype(popup->Text1, "goat");
    retype(popup->Text2, "eats anything");
    clickButton(popup, "Command1");
    QVERIFY(!Forms::isLoaded<AddWord>());
    // The count and the total label change as soon as "Add" is clicked, while the rows themselves
    // only arrive when the editor becomes active again.
    QCOMPARE(Module1.ListWordCount, std::int16_t(4));
    QCOMPARE(editor->TotalLabel->text(), total(4));
    // The pair waits in Module1 until the editor is active again.
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(editor->WordList), (QStringList{"cow", "hen", "pig", "goat"}),
                              Waits::kDeadline);
    // Once the pair has been written into the rows, the WordAdded flag is back at 0.
    QCOMPARE(Module1.WordAdded, std::int16_t(0));
    QCOMPARE(rowTexts(editor->DefList).last(), QString("eats anything"));
    // The added row is the one selected afterwards: with three rows already present it lands at
    // index 3, and the meaning label shows its meaning.
    QCOMPARE(editor->WordList->selectedRow(), 3);
    QCOMPARE(editor->DefLabel->text(), QString("eats anything"));
    QCOMPARE(Module1.SelectedWordIndex, std::int16_t(3));
}

void TestListEditor::addToEmptyListSelectsTheNewRow() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Empty");
    addWord(editor, "one", "the first");
    // QTRY because the row only appears after the editor regains activation. In an empty list the
    // new row becomes row 0 and is selected.
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(editor->WordList), QStringList{"one"}, Waits::kDeadline);
    QCOMPARE(editor->WordList->selectedRow(), 0);
    QCOMPARE(editor->DefLabel->text(), QString("the first"));
    QCOMPARE(editor->TotalLabel->text(), total(1));
}

// The Enter rule these rows pin down is as follows. With both boxes typed, Enter in either box
// adds. With a box empty, Enter in the word box moves focus to the meaning box without beeping,
// while Enter in the meaning box beeps once and keeps focus. A single blank counts as typed text.
void TestListEditor::addWordKeys_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("enterIn");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("focusAfter");
    QTest::addRow("word box, both typed") << "goat"
                                          << "eats"
                                          << "Text1" << true << 0 << "";
    QTest::addRow("meaning box, both typed") << "goat"
                                             << "eats"
                                             << "Text2" << true << 0 << "";
    QTest::addRow("word box, meaning empty: to the meaning") << "goat"
                                                             << ""
                                                             << "Text1" << false << 0 << "Text2";
    QTest::addRow("word box, word empty: to the meaning") << ""
                                                          << "eats"
                                                          << "Text1" << false << 0 << "Text2";
    QTest::addRow("meaning box, word empty: beep") << ""
                                                   << "eats"
                                                   << "Text2" << false << 1 << "Text2";
    QTest::addRow("meaning box, meaning empty: beep") << "goat"
                                                      << ""
                                                      << "Text2" << false << 1 << "Text2";
    QTest::addRow("blanks are text") << " "
                                     << " "
                                     << "Text2" << true << 0 << "";
}

void TestListEditor::addWordKeys() {
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QFETCH(QString, enterIn);
    QFETCH(bool, added);
    QFETCH(int, beeps);
    QFETCH(QString, focusAfter);
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    clickTool(editor, "Add Word");
    AddWord* popup = shown<AddWord>();
    QVERIFY(QTest::qWaitForWindowActive(popup, Waits::kDeadline));
    retype(popup->Text1, word);
    retype(popup->Text2, meaning);
    // The data column names the box by its object name, "Text1" or "Text2", and Enter is sent
    // there with focus set first.
    auto* box = control<QLineEdit>(popup, enterIn);
    box->setFocus();
    pressEnter(box);
    QCOMPARE(dialogs->beeps(), beeps);
    // The pop-up is unloaded exactly when the pair was added.
    QCOMPARE(!Forms::isLoaded<AddWord>(), added);
    if (added) {
        QTRY_COMPARE_WITH_TIMEOUT(rowTexts(editor->WordList), (QStringList{"red", word}), Waits::kDeadline);
        QCOMPARE(rowTexts(editor->DefList), (QStringList{"the colour of blood", meaning}));
    } else {
        // When nothing was added, focus must sit in the box given by focusAfter, and neither the
        // flag nor the count may move.
        QCOMPARE(popup->focusWidget(), control<QWidget>(popup, focusAfter));
        QCOMPARE(Module1.WordAdded, std::int16_t(0));
        QCOMPARE(Module1.ListWordCount, std::int16_t(1));
    }
}

// Clicking "Add" with either box empty, or both, must beep exactly once and change nothing.
void TestListEditor::addWithABoxEmptyOnlyBeeps_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addRow("no meaning") << "goat"
                                << "";
    QTest::addRow("no word") << ""
                             << "eats";
    QTest::addRow("nothing") << ""
                             << "";
}

void TestListEditor::addWithABoxEmptyOnlyBeeps() {
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    AddWord* popup = addWord(editor, word, meaning);
    QCOMPARE(dialogs->beeps(), 1);
    // The pop-up stays open with its texts, so the user can fill the missing box.
    QVERIFY(Forms::isLoaded<AddWord>() && popup->isVisible());
    QCOMPARE(Module1.WordAdded, std::int16_t(0));
    QCOMPARE(Module1.ListWordCount, std::int16_t(1));
    QCOMPARE(editor->TotalLabel->text(), total(1));
}

// Activating the editor while an Add pop-up is open closes the pop-up and drops whatever was
// typed. Neither the rows, the count nor the flag change.
void TestListEditor::addWordClosesWhenEditorIsClicked() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    clickTool(editor, "Add Word");
    AddWord* popup = shown<AddWord>();
    QVERIFY(QTest::qWaitForWindowActive(popup, Waits::kDeadline));
    retype(popup->Text1, "goat");
    retype(popup->Text2, "eats anything");
    QVERIFY(activate(editor));
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::isLoaded<AddWord>(), Waits::kDeadline);
    QCOMPARE(rowTexts(editor->WordList), (QStringList{"cow", "hen", "pig"}));
    QCOMPARE(Module1.ListWordCount, std::int16_t(3));
    QCOMPARE(editor->TotalLabel->text(), total(3));
    QCOMPARE(Module1.WordAdded, std::int16_t(0));
}

// "Foreign Characters..." shows the palette frame inside the pop-up and hides its own button. The
// frame's scroll bar runs from 191 to 255 and starts at 191, and its two buttons append the shown
// letter to the word or the meaning. The frame stays open for further letters.
void TestListEditor::addWordPalette() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    clickTool(editor, "Add Word");
    AddWord* popup = shown<AddWord>();
    auto* palette = control<ForeignPalette>(popup, "Frame1");
    clickButton(popup, "Command3");
    QVERIFY(palette->isVisible());
    QVERIFY(!control<QPushButton>(popup, "Command3")->isVisible());
    QCOMPARE(palette->title(), QString("Foreign Language Characters"));
    auto* scroll = control<QScrollBar>(palette, "LScroll");
    auto* shown = control<QLabel>(palette, "CharLabel");
    QCOMPARE(scroll->minimum(), 191);
    QCOMPARE(scroll->maximum(), 255);
    QCOMPARE(scroll->value(), 191);
    QCOMPARE(shown->text(), QString("A"));
    QVERIFY(shown->font().bold());
    QCOMPARE(control<QPushButton>(palette, "FLButton_0")->text(), QString("Add to word"));
    QCOMPARE(control<QPushButton>(palette, "FLButton_1")->text(), QString("Add to definition"));

    retype(popup->Text1, "ni");
    // Before the bar is moved the label reads "A", and that is the letter appended, not the letter
    // of the bar's starting value.
    clickButton(palette, "FLButton_0"); // before the bar moves: "A"
    QCOMPARE(popup->Text1->text(), QString("niA"));
    // After any move the label shows QChar of the bar's value. Here 241 is appended once to the
    // word and twice to the meaning.
    scroll->setValue(241);
    QCOMPARE(shown->text(), QString(QChar(241)));
    clickButton(palette, "FLButton_0");
    clickButton(palette, "FLButton_1");
    clickButton(palette, "FLButton_1");
    QCOMPARE(popup->Text1->text(), QString("niA") + QChar(241));
    QCOMPARE(popup->Text2->text(), QString(2, QChar(241)));
    // Moving back to 191 shows QChar(191) rather than the "A" shown at opening.
    scroll->setValue(191);
    QCOMPARE(shown->text(), QString(QChar(191)));
    // End moves the bar to its maximum, 255.
    QTest::keyClick(scroll, Qt::Key_End);
    QCOMPARE(shown->text(), QString(QChar(255)));
    clickButton(palette, "FLButton_0");
    QVERIFY(palette->isVisible()); // stays for further letters
    clickButton(popup, "Command1");
    // The letters typed through the palette reach the saved row: "niA", then 241, then 255.
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(editor->WordList).last(), QString("niA") + QChar(241) + QChar(255),
                              Waits::kDeadline);
}

// ---- Deleting ----

void TestListEditor::deleteWordAsksAndSelectsANeighbour_data() {
    // Each row deletes one row and gives the rows and selection expected afterwards. A middle row
    // is replaced at the same index by the row below it. The last row passes the selection to the
    // row above. Deleting the only row leaves no selection (-1) and an empty meaning label.
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QString>("labelAfter");
    QTest::addRow("middle row: the next moves up")
        << "Farm Animals" << 1 << QStringList{"cow", "pig"} << 1 << "likes mud";
    QTest::addRow("first row") << "Farm Animals" << 0 << QStringList{"hen", "pig"} << 0 << "lays eggs";
    QTest::addRow("last row: the row above")
        << "Farm Animals" << 2 << QStringList{"cow", "hen"} << 1 << "lays eggs";
    QTest::addRow("only row: nothing left") << "Colors" << 0 << QStringList{} << -1 << "";
}

void TestListEditor::deleteWordAsksAndSelectsANeighbour() {
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QStringList, after);
    QFETCH(int, selectedAfter);
    QFETCH(QString, labelAfter);
    writeLists(sampleLists());
    EditList* editor = openEditor(list);
    clickRow(editor->WordList, row);
    // The word is read before deleting, because the confirmation text embeds it and PendingWord
    // must hold it afterwards.
    const QString word = editor->WordList->item(row)->text();
    dialogs->expectYesNo(Answer::Yes, "Are you sure you want to delete the word " + word + "?",
                         "Confirm Delete");
    clickTool(editor, "Delete Word");
    // Deleting leaves the deleted word in Module1.PendingWord.
    QCOMPARE(Module1.PendingWord, word);
    QCOMPARE(rowTexts(editor->WordList), after);
    QCOMPARE(editor->DefList->count(), after.size());
    QCOMPARE(editor->WordList->selectedRow(), selectedAfter);
    QCOMPARE(editor->DefLabel->text(), labelAfter);
    QCOMPARE(Module1.ListWordCount, std::int16_t(after.size()));
    QCOMPARE(editor->TotalLabel->text(), total(int(after.size())));
    // The index checks apply only while a row remains. With none left, selectedAfter is -1 and
    // these fields are not compared.
    if (selectedAfter >= 0) {
        QCOMPARE(Module1.SelectedWordIndex, std::int16_t(selectedAfter));
        QCOMPARE(editor->DefList->currentRow(), selectedAfter);
    }
}

// Answering No must keep the word and the count.
void TestListEditor::deleteAnsweredNoKeepsTheWord() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    clickRow(editor->WordList, 1);
    dialogs->expectYesNo(Answer::No, "Are you sure you want to delete the word hen?", "Confirm Delete");
    clickTool(editor, "Delete Word");
    QCOMPARE(rowTexts(editor->WordList), (QStringList{"cow", "hen", "pig"}));
    QCOMPARE(Module1.ListWordCount, std::int16_t(3));
}

void TestListEditor::addedThenDeletedLeavesTheCount() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    // The added word becomes the selected row once it arrives. Waiting for four rows makes sure
    // "Delete Word" acts on "goat", and the count then returns to 3.
    addWord(editor, "goat", "eats anything");
    QTRY_COMPARE_WITH_TIMEOUT(editor->WordList->count(), 4, Waits::kDeadline);
    dialogs->expectYesNo(Answer::Yes, "Are you sure you want to delete the word goat?", "Confirm Delete");
    clickTool(editor, "Delete Word");
    QCOMPARE(rowTexts(editor->WordList), (QStringList{"cow", "hen", "pig"}));
    QCOMPARE(Module1.ListWordCount, std::int16_t(3));
    QCOMPARE(editor->TotalLabel->text(), total(3));
}

// "Delete Word" and "Edit Word" show different notices when no row exists. A double-click on the
// empty part of the list shows the same notice as "Edit Word". An empty command in the data means
// that double-click.
void TestListEditor::noRowNotices_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("notice");
    const QString edit = "You need to choose a word to edit from the list below.";
    QTest::addRow("Delete Word") << "Delete Word"
                                 << "You must first choose a word to delete from the list below.";
    QTest::addRow("Edit Word") << "Edit Word" << edit;
    QTest::addRow("double-click") << "" << edit;
}

void TestListEditor::noRowNotices() {
    QFETCH(QString, command);
    QFETCH(QString, notice);
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    // Colors has a single row, so deleting "red" leaves the list empty before the command under
    // test is given.
    dialogs->expectYesNo(Answer::Yes, "Are you sure you want to delete the word red?", "Confirm Delete");
    clickTool(editor, "Delete Word"); // the list is empty now
    dialogs->expectMessage(notice, "Hey!");
    if (command.isEmpty())
        doubleClickEmptyPart(editor->WordList);
    else
        clickTool(editor, command);
    // The notice is all that happens: no Edit pop-up opens and the list stays empty.
    QVERIFY(!Forms::isLoaded<EditWord>());
    QCOMPARE(editor->WordList->count(), 0);
    QCOMPARE(Module1.ListWordCount, std::int16_t(0));
}

// ---- Editing ----

void TestListEditor::editWordWritesAtActivation_data() {
    QTest::addColumn<bool>("doubleClick");
    QTest::addRow("Edit Word") << false;
    QTest::addRow("double-click") << true;
}

// Double-clicking a row and selecting it then clicking "Edit Word" must both open the same pop-up,
// filled from PendingWord and PendingMeaning, which hold the row's pair.
void TestListEditor::editWordWritesAtActivation() {
    QFETCH(bool, doubleClick);
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    if (doubleClick) {
        doubleClickRow(editor->WordList, 1);
    } else {
        clickRow(editor->WordList, 1);
        clickTool(editor, "Edit Word");
    }
    EditWord* popup = shown<EditWord>();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->windowTitle(), QString("Edit"));
    QCOMPARE(control<QLabel>(popup, "Label1")->text(), QString("Word:"));
    QCOMPARE(control<QLabel>(popup, "Label2")->text(), QString("Meaning:"));
    QCOMPARE(control<ClickableLabel>(popup, "Label3")->text(), QString("Insert Foreign Language Character"));
    QCOMPARE(control<QPushButton>(popup, "Command1")->text(), QString("Done"));
    QCOMPARE(control<QPushButton>(popup, "Command2")->text(), QString("Cancel"));
    QCOMPARE(Module1.PendingWord, QString("hen"));
    QCOMPARE(Module1.PendingMeaning, QString("lays eggs"));
    QCOMPARE(popup->TheWord->text(), QString("hen"));
    QCOMPARE(popup->TheMeaning->text(), QString("lays eggs"));

    retype(popup->TheWord, "hens");
    retype(popup->TheMeaning, "lay eggs");
    clickButton(popup, "Command1");
    // "Done" closes the pop-up at once, but the row is rewritten only when the editor is active
    // again. The row stays selected afterwards and WordEdited returns to 0.
    QVERIFY(!Forms::isLoaded<EditWord>());
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(editor->WordList), (QStringList{"cow", "hens", "pig"}),
                              Waits::kDeadline);
    QCOMPARE(rowTexts(editor->DefList), (QStringList{"gives milk", "lay eggs", "likes mud"}));
    QCOMPARE(editor->WordList->selectedRow(), 1);
    QCOMPARE(editor->DefLabel->text(), QString("lay eggs"));
    QCOMPARE(Module1.WordEdited, std::int16_t(0));
    QCOMPARE(Module1.ListWordCount, std::int16_t(3));
}

// Unlike Add, Edit accepts both boxes empty. The row becomes two empty texts, and saving writes
// them as two empty lines.
void TestListEditor::editWordWithBothBoxesEmptied() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    clickTool(editor, "Edit Word");
    EditWord* popup = shown<EditWord>();
    popup->TheWord->clear();
    popup->TheMeaning->clear();
    clickButton(popup, "Command1");
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(editor->WordList), (QStringList{"", "hen", "pig"}), Waits::kDeadline);
    QCOMPARE(rowTexts(editor->DefList).first(), QString());
    dialogs->expectYesNoCancel(Answer::Yes, "Save changes to list?", "Save and quit?");
    clickTool(editor, "Save and Quit");
    // In the expected file each list is its name followed by word and meaning lines, with "<New
    // List>" between lists. The saved list goes last, so its name is the 7th line and the two
    // empty lines follow it.
    QCOMPARE(listFile().mid(0, 7), (QStringList{"Colors", "red", "the colour of blood", "<New List>", "Empty",
                                                "<New List>", "Farm Animals"}));
    QCOMPARE(listFile().mid(7), (QStringList{"", "", "hen", "lays eggs", "pig", "likes mud"}));
}

// The pop-up stays open when the editor is activated. "Done" writes into the row it was opened for
// (row 0), not the row selected meanwhile (row 2), and the selection goes back to row 0.
void TestListEditor::editWordStaysOpenAndWritesIntoTheEditedRow() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    clickRow(editor->WordList, 0);
    clickTool(editor, "Edit Word");
    EditWord* popup = shown<EditWord>();
    QVERIFY(QTest::qWaitForWindowActive(popup, Waits::kDeadline));
    QVERIFY(activate(editor));
    QVERIFY(Forms::isLoaded<EditWord>() && popup->isVisible()); // losing activation does not close it
    clickRow(editor->WordList, 2);
    QVERIFY(activate(popup));
    retype(popup->TheWord, "calf");
    clickButton(popup, "Command1");
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(editor->WordList), (QStringList{"calf", "hen", "pig"}),
                              Waits::kDeadline);
    QCOMPARE(rowTexts(editor->DefList), (QStringList{"gives milk", "lays eggs", "likes mud"}));
    QCOMPARE(editor->WordList->selectedRow(), 0);
}

// Once the row under edit is deleted, "Done" writes nothing: the remaining rows are untouched and
// WordEdited settles back to 0.
void TestListEditor::editedRowDeletedDropsTheEdit() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    clickRow(editor->WordList, 1);
    clickTool(editor, "Edit Word");
    EditWord* popup = shown<EditWord>();
    QVERIFY(activate(editor));
    dialogs->expectYesNo(Answer::Yes, "Are you sure you want to delete the word hen?", "Confirm Delete");
    clickTool(editor, "Delete Word");
    QVERIFY(activate(popup));
    retype(popup->TheWord, "rooster");
    clickButton(popup, "Command1");
    QVERIFY(!Forms::isLoaded<EditWord>());
    // Polled, because any hand-over only runs once the editor is active again.
    QTRY_COMPARE_WITH_TIMEOUT(Module1.WordEdited, std::int16_t(0), Waits::kDeadline);
    QCOMPARE(rowTexts(editor->WordList), (QStringList{"cow", "pig"}));
    QCOMPARE(rowTexts(editor->DefList), (QStringList{"gives milk", "likes mud"}));
}

// Clicking "Edit Word" again while its pop-up is open reuses the same window. The typed word
// "calf" is kept, the meaning still comes from row 0, and "Done" writes into row 0 although row 2
// was selected at the second click.
void TestListEditor::editWordAgainKeepsItsBoxes() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    clickTool(editor, "Edit Word");
    EditWord* popup = shown<EditWord>();
    retype(popup->TheWord, "calf");
    QVERIFY(activate(editor));
    clickRow(editor->WordList, 2);
    clickTool(editor, "Edit Word");
    QCOMPARE(Forms::find<EditWord>(), popup);
    QCOMPARE(popup->TheWord->text(), QString("calf"));
    QCOMPARE(popup->TheMeaning->text(), QString("gives milk"));
    QVERIFY(activate(popup));
    clickButton(popup, "Command1");
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(editor->WordList), (QStringList{"calf", "hen", "pig"}),
                              Waits::kDeadline);
    QCOMPARE(rowTexts(editor->DefList), (QStringList{"gives milk", "lays eggs", "likes mud"}));
}

// A word pop-up left open when its editor went back to the main window holds a word of that editing; the
// next editor's "Edit Word" opens it afresh with its own word, and "Done" writes there.
void TestListEditor::editWordLeftFromAnEarlierEditing() {
    writeLists(sampleLists());
    EditList* first = openEditor("Colors");
    clickTool(first, "Edit Word");
    // After the first editor is cancelled this pop-up is still loaded. The second editor's "Edit
    // Word" must refill it with the new row's pair instead of keeping "crimson".
    EditWord* stale = shown<EditWord>();
    retype(stale->TheWord, "crimson");
    QVERIFY(activate(first));
    dialogs->expectYesNo(Answer::Yes, "Quit without saving changes?", "Quit?");
    clickTool(first, "Cancel");
    QVERIFY(Forms::isLoaded<EditWord>());

    EditList* editor = openEditor("Farm Animals");
    clickRow(editor->WordList, 1);
    clickTool(editor, "Edit Word");
    EditWord* popup = shown<EditWord>();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->TheWord->text(), QString("hen"));
    QCOMPARE(popup->TheMeaning->text(), QString("lays eggs"));
    retype(popup->TheWord, "chicken");
    clickButton(popup, "Command1");
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(editor->WordList), (QStringList{"cow", "chicken", "pig"}),
                              Waits::kDeadline);
    // Only the word of row 1 changes. Its meaning, "lays eggs", comes from the refill and is
    // written back unchanged.
    QCOMPARE(rowTexts(editor->DefList), (QStringList{"gives milk", "lays eggs", "likes mud"}));
}

// With an add and an edit both waiting, a single activation of the editor must deliver both: the
// edit into row 0 and the new pair appended as row 3.
void TestListEditor::editAndAddBothArrive() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    clickTool(editor, "Edit Word");
    EditWord* edit = shown<EditWord>();
    retype(edit->TheWord, "calf");
    QVERIFY(activate(editor));
    // "Add" and then "Done", with no activation of the editor in between.
    clickTool(editor, "Add Word");
    AddWord* add = shown<AddWord>();
    retype(add->Text1, "goat");
    retype(add->Text2, "eats anything");
    clickButton(add, "Command1");
    // The added pair is flagged and waiting, because the editor has not been active since "Add".
    QCOMPARE(Module1.WordAdded, std::int16_t(1));
    clickButton(edit, "Command1");
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(editor->WordList), (QStringList{"calf", "hen", "pig", "goat"}),
                              Waits::kDeadline);
    QCOMPARE(rowTexts(editor->DefList),
             (QStringList{"gives milk", "lays eggs", "likes mud", "eats anything"}));
    QCOMPARE(Module1.ListWordCount, std::int16_t(4));
}

// The Edit pop-up uses a separate palette window. Clicking Label3 opens it and sets
// Module1.CallingForm to "editword". Each letter button appends one letter and closes the window,
// so every letter needs a fresh opening, and Command1 closes it without adding anything.
void TestListEditor::paletteFromEditWord() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    clickTool(editor, "Edit Word");
    EditWord* popup = shown<EditWord>();
    QTest::mouseClick(control<ClickableLabel>(popup, "Label3"), Qt::LeftButton);
    QCOMPARE(Module1.CallingForm, QString("editword"));
    FLForm* palette = Forms::find<FLForm>();
    QVERIFY(palette && palette->isVisible());
    // 233 is appended to the meaning, the second button's box.
    control<QScrollBar>(palette, "LScroll")->setValue(233);
    clickButton(palette, "FLButton_1");
    QVERIFY(!Forms::isLoaded<FLForm>()); // one letter per opening
    QCOMPARE(popup->TheMeaning->text(), QString("the colour of blood") + QChar(233));
    QTest::mouseClick(control<ClickableLabel>(popup, "Label3"), Qt::LeftButton);
    clickButton(Forms::find<FLForm>(), "FLButton_0");
    // A fresh palette starts again at "A", which the first button appends to the word.
    QCOMPARE(popup->TheWord->text(), QString("redA"));
    QTest::mouseClick(control<ClickableLabel>(popup, "Label3"), Qt::LeftButton);
    clickButton(Forms::find<FLForm>(), "Command1");
    QVERIFY(!Forms::isLoaded<FLForm>());
    QCOMPARE(popup->TheWord->text(), QString("redA"));

    // The palette of a word pop-up that closed meanwhile writes nothing anywhere.
    QTest::mouseClick(control<ClickableLabel>(popup, "Label3"), Qt::LeftButton);
    // The palette is kept open while its Edit pop-up is cancelled. Its letter button must then
    // close it without changing any box or row.
    palette = Forms::find<FLForm>();
    clickButton(popup, "Command2");
    QVERIFY(!Forms::isLoaded<EditWord>());
    clickButton(palette, "FLButton_0");
    QVERIFY(!Forms::isLoaded<FLForm>());
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(editor->WordList), QStringList{"red"}, Waits::kDeadline);
}

// With the editor closed, the program keeps running while either the Edit pop-up or its palette is
// still open, and ends only when the last of them closes. Nothing was saved, so the file is
// unchanged.
void TestListEditor::lastOfThePopupsToCloseEndsTheProgram() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    clickTool(editor, "Edit Word");
    EditWord* popup = shown<EditWord>();
    QTest::mouseClick(control<ClickableLabel>(popup, "Label3"), Qt::LeftButton);
    FLForm* palette = Forms::find<FLForm>();
    // Closing the editor this way neither asks anything nor saves.
    editor->close();
    clickButton(popup, "Command2");
    QVERIFY(!Forms::isLoaded<EditWord>());
    Waits::dueEvents();              // the end check that the close started
    QVERIFY(!Forms::programEnded()); // the palette is still open
    clickButton(palette, "Command1");
    QVERIFY(!Forms::isLoaded<FLForm>());
    QTRY_VERIFY_WITH_TIMEOUT(Forms::programEnded(), Waits::kDeadline);
    QCOMPARE(listFile(), listFileLines(sampleLists()));
}

// ---- Texts the list file cannot keep ----

void TestListEditor::reservedWordsAreRefused_data() {
    QTest::addColumn<bool>("inAddWord");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addRow("add: word") << true << "<New List>"
                               << "a separator";
    QTest::addRow("add: meaning") << true << "sep"
                                  << "<New List>";
    QTest::addRow("edit: word") << false << "<New List>"
                                << "a separator";
    QTest::addRow("edit: meaning") << false << "sep"
                                   << "<New List>";
}

void TestListEditor::reservedWordsAreRefused() {
    QFETCH(bool, inAddWord);
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    // Refusal shows the reserved-word notice with caption "Hey!" and beeps once. The pop-up stays
    // open and neither flag, the rows nor the count change.
    dialogs->expectMessage(ListText::ReservedWordNotice(), "Hey!");
    // Held as QWidget so both branches share the checks that follow.
    QWidget* popup = nullptr;
    if (inAddWord) {
        popup = addWord(editor, word, meaning);
    } else {
        clickTool(editor, "Edit Word");
        auto* edit = shown<EditWord>();
        popup = edit;
        retype(edit->TheWord, word);
        retype(edit->TheMeaning, meaning);
        clickButton(edit, "Command1");
    }
    QCOMPARE(dialogs->beeps(), 1);
    QVERIFY(Forms::isLoaded(popup) && popup->isVisible());
    QCOMPARE(Module1.WordAdded, std::int16_t(0));
    QCOMPARE(Module1.WordEdited, std::int16_t(0));
    QCOMPARE(rowTexts(editor->WordList), QStringList{"red"});
    QCOMPARE(Module1.ListWordCount, std::int16_t(1));
}

// Each of the three pop-ups is closed with its first button, which accepts, and with Command2,
// Cancel. That gives six rows.
void TestListEditor::popupsOfAClosedEditorWriteNothing_data() {
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("button");
    for (const char* popup : {"AddWord", "EditWord", "ChangeListName"}) {
        QTest::addRow("%s, its first button", popup) << popup << "Command1";
        QTest::addRow("%s, Cancel", popup) << popup << "Command2";
    }
}

// The pop-up was the last window left, so closing it ends the program.
void TestListEditor::popupsOfAClosedEditorWriteNothing() {
    QFETCH(QString, popup);
    QFETCH(QString, button);
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    // Maps the pop-up's class name to the toolbar caption that opens it.
    const QString command = popup == "AddWord"    ? "Add Word"
                            : popup == "EditWord" ? "Edit Word"
                                                  : "Rename List";
    clickTool(editor, command);
    QWidget* window = nullptr;
    if (popup == "AddWord") {
        auto* add = shown<AddWord>();
        retype(add->Text1, "blue");
        retype(add->Text2, "the sky");
        window = add;
    } else if (popup == "EditWord") {
        window = shown<EditWord>();
        retype(static_cast<EditWord*>(window)->TheWord, "blue");
    } else {
        window = shown<ChangeListName>();
        retype(static_cast<ChangeListName*>(window)->TheName, "Shades");
    }
    editor->close(); // the title-bar close box
    QVERIFY(!Forms::isLoaded<EditList>());
    Waits::dueEvents();              // the end check that the close started
    QVERIFY(!Forms::programEnded()); // the pop-up is still open
    // A copy of the shared state, so the fields the pop-up might write can be compared before and
    // after its button.
    const Module1State before = Module1;
    clickButton(window, button);
    QVERIFY(!Forms::isLoaded(window));
    QTRY_VERIFY_WITH_TIMEOUT(Forms::programEnded(), Waits::kDeadline);
    QCOMPARE(Module1.WordAdded, std::int16_t(0));
    QCOMPARE(Module1.WordEdited, std::int16_t(0));
    QCOMPARE(Module1.ListWordCount, before.ListWordCount);
    // Even an accepted rename ("Shades") must leave the list name as it was once the editor has
    // gone. The file also stays as written at the start.
    QCOMPARE(Module1.EditedListName, QString("Colors"));
    QCOMPARE(Module1.CurrentListName, before.CurrentListName);
    QCOMPARE(listFile(), listFileLines(sampleLists()));
}

// ---- Renaming ----

void TestListEditor::renameShowsTheNameAndSavesUnderIt() {
    // Renaming shows the current name, sets EditedListName, CurrentListName and NewListName at
    // once, and updates the editor's title at its next activation. The list is then saved under
    // the new name, placed last in the file.
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    clickTool(editor, "Rename List");
    ChangeListName* popup = shown<ChangeListName>();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->windowTitle(), QString("Change List Name"));
    QCOMPARE(control<QPushButton>(popup, "Command1")->text(), QString("OK"));
    QCOMPARE(control<QPushButton>(popup, "Command2")->text(), QString("Cancel"));
    QCOMPARE(popup->TheName->text(), QString("Farm Animals"));
    QCOMPARE(Module1.CurrentListName, QString("Farm Animals"));
    retype(popup->TheName, "Farm");
    clickButton(popup, "Command1");
    QVERIFY(!Forms::isLoaded<ChangeListName>());
    QCOMPARE(Module1.EditedListName, QString("Farm"));
    QCOMPARE(Module1.CurrentListName, QString("Farm"));
    QCOMPARE(Module1.NewListName, QString("Farm"));
    QTRY_COMPARE_WITH_TIMEOUT(editor->windowTitle(), QString("Farm"), Waits::kDeadline);

    dialogs->expectYesNoCancel(Answer::Yes, "Save changes to list?", "Save and quit?");
    clickTool(editor, "Save and Quit");
    QCOMPARE(listFile(),
             listFileLines({sampleLists()[1], sampleLists()[2], {"Farm", sampleLists()[0].pairs}}));
}

// Each rename opens the pop-up with the name from the rename before it, so the second round starts
// from "Hues". Only the last name reaches the file.
void TestListEditor::renameTwice() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    for (const QString& name : {QString("Hues"), QString("Shades")}) {
        clickTool(editor, "Rename List");
        ChangeListName* popup = shown<ChangeListName>();
        QCOMPARE(popup->TheName->text(), Caption::get(editor)); // the latest name
        retype(popup->TheName, name);
        clickButton(popup, "Command1");
        QTRY_COMPARE_WITH_TIMEOUT(editor->windowTitle(), name, Waits::kDeadline);
    }
    dialogs->expectYesNoCancel(Answer::Yes, "Save changes to list?", "Save and quit?");
    clickTool(editor, "Save and Quit");
    QCOMPARE(listFile(),
             listFileLines({sampleLists()[0], sampleLists()[2], {"Shades", sampleLists()[1].pairs}}));
}

void TestListEditor::renameByEnter() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    clickTool(editor, "Rename List");
    ChangeListName* popup = shown<ChangeListName>();
    // Enter in the name box accepts as "OK" does, and the leading and trailing blanks are kept in
    // both the name and the title.
    retype(popup->TheName, "  Hues  ");
    pressEnter(popup->TheName);
    QVERIFY(!Forms::isLoaded<ChangeListName>());
    QCOMPARE(Module1.EditedListName, QString("  Hues  ")); // as typed, blanks kept
    QTRY_COMPARE_WITH_TIMEOUT(editor->windowTitle(), QString("  Hues  "), Waits::kDeadline);
}

// Activating the editor closes the rename pop-up without renaming. Saving then writes Colors under
// its old name, moved to the end of the file.
void TestListEditor::renamePopupClosesWhenEditorIsClicked() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    clickTool(editor, "Rename List");
    ChangeListName* popup = shown<ChangeListName>();
    QVERIFY(QTest::qWaitForWindowActive(popup, Waits::kDeadline));
    retype(popup->TheName, "Hues");
    QVERIFY(activate(editor));
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::isLoaded<ChangeListName>(), Waits::kDeadline);
    QCOMPARE(editor->windowTitle(), QString("Colors"));
    QCOMPARE(Module1.EditedListName, QString("Colors"));
    dialogs->expectYesNoCancel(Answer::Yes, "Save changes to list?", "Save and quit?");
    clickTool(editor, "Save and Quit");
    QCOMPARE(listFile(), listFileLines({sampleLists()[0], sampleLists()[2], sampleLists()[1]}));
}

// An empty name only beeps. "No Lists" and "<New List>" also show a notice built from the refused
// name. In every case the pop-up stays open with the typed text.
void TestListEditor::renameRefusesNamesTheFileCannotKeep_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notice");
    QTest::addRow("empty: beep only") << ""
                                      << "";
    QTest::addRow("No Lists") << "No Lists" << ListText::ReservedNameNotice("No Lists");
    QTest::addRow("<New List>") << "<New List>" << ListText::ReservedNameNotice("<New List>");
}

void TestListEditor::renameRefusesNamesTheFileCannotKeep() {
    QFETCH(QString, name);
    QFETCH(QString, notice);
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    clickTool(editor, "Rename List");
    ChangeListName* popup = shown<ChangeListName>();
    retype(popup->TheName, name);
    // A notice is expected only for the reserved names. With an empty name the only effect is the
    // beep counted below.
    if (!notice.isEmpty())
        dialogs->expectMessage(notice, "Hey!");
    clickButton(popup, "Command1");
    QCOMPARE(dialogs->beeps(), 1);
    QVERIFY(Forms::isLoaded<ChangeListName>() && popup->isVisible());
    QCOMPARE(Module1.EditedListName, QString("Colors"));
    QCOMPARE(popup->TheName->text(), name);
}

// ---- Leaving ----

void TestListEditor::saveAndQuitAnswers_data() {
    // Yes saves and returns to the main window. No returns without saving. Cancel keeps the editor
    // open with its unsaved rows and leaves the file as it was.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("stays");
    QTest::addRow("Yes") << int(Answer::Yes) << true << false;
    QTest::addRow("No") << int(Answer::No) << false << false;
    QTest::addRow("Cancel") << int(Answer::Cancel) << false << true;
}

void TestListEditor::saveAndQuitAnswers() {
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, stays);
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    addWord(editor, "blue", "the sky");
    QTRY_COMPARE_WITH_TIMEOUT(editor->WordList->count(), 2, Waits::kDeadline);
    // The answer is stored as int in the data column and is turned back into an Answer here.
    dialogs->expectYesNoCancel(Answer(answer), "Save changes to list?", "Save and quit?");
    clickTool(editor, "Save and Quit");
    const ListContent edited{"Colors", {{"red", "the colour of blood"}, {"blue", "the sky"}}};
    QCOMPARE(listFile(), saved ? listFileLines({sampleLists()[0], sampleLists()[2], edited})
                               : listFileLines(sampleLists()));
    QCOMPARE(Forms::isLoaded<EditList>(), stays);
    QCOMPARE(Forms::isLoaded<Title>(), !stays);
    if (stays)
        QCOMPARE(rowTexts(editor->WordList), (QStringList{"red", "blue"}));
    else
        QVERIFY(Forms::find<Title>()->isVisible());
}

// Saving always moves the edited list to the end, even unchanged, so Colors becomes the file's
// first line.
void TestListEditor::savedFirstListMovesToTheEnd() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Farm Animals");
    dialogs->expectYesNoCancel(Answer::Yes, "Save changes to list?", "Save and quit?");
    clickTool(editor, "Save and Quit");
    QCOMPARE(listFile().first(), QString("Colors"));
    QCOMPARE(listFile(), listFileLines({sampleLists()[1], sampleLists()[2], sampleLists()[0]}));
}

// Two lists share the name "Words". Opening by name takes the first of them, and saving moves it
// after the second, so the next opening finds the other copy with "b".
void TestListEditor::namesakesAreEditedFirstToLast() {
    const ListContent first{"Words", {{"a", "first copy"}}};
    const ListContent second{"Words", {{"b", "second copy"}}};
    writeLists({first, {"Other", {}}, second});
    EditList* editor = openEditor("Words");
    QCOMPARE(rowTexts(editor->WordList), QStringList{"a"});
    dialogs->expectYesNoCancel(Answer::Yes, "Save changes to list?", "Save and quit?");
    clickTool(editor, "Save and Quit");
    QCOMPARE(listFile(), listFileLines({{"Other", {}}, second, first}));
    editor = openEditor("Words");
    QCOMPARE(rowTexts(editor->WordList), QStringList{"b"});
}

// The word holds every character from 191 to 255, and the list name contains QChar(231). Both must
// survive loading, adding and saving unchanged.
void TestListEditor::foreignLettersSurviveTheEditor() {
    QString letters;
    for (int code = 191; code <= 255; ++code)
        letters += QChar(code);
    // The meaning of the existing pair is the first ten of those characters.
    writeLists({{QString("Fran") + QChar(231) + "ais", {{letters, letters.left(10)}}}, {"Colors", {}}});
    EditList* editor = openEditor(QString("Fran") + QChar(231) + "ais");
    QCOMPARE(rowTexts(editor->WordList), QStringList{letters});
    addWord(editor, QString(QChar(191)) + "Qu" + QChar(233) + "?", QString(QChar(255)));
    QTRY_COMPARE_WITH_TIMEOUT(editor->WordList->count(), 2, Waits::kDeadline);
    dialogs->expectYesNoCancel(Answer::Yes, "Save changes to list?", "Save and quit?");
    clickTool(editor, "Save and Quit");
    QCOMPARE(listFile(),
             listFileLines({{"Colors", {}},
                            {QString("Fran") + QChar(231) + "ais",
                             {{letters, letters.left(10)},
                              {QString(QChar(191)) + "Qu" + QChar(233) + "?", QString(QChar(255))}}}}));
}

void TestListEditor::cancelAsks_data() {
    QTest::addColumn<bool>("yes");
    QTest::addRow("Yes") << true;
    QTest::addRow("No") << false;
}

void TestListEditor::cancelAsks() {
    QFETCH(bool, yes);
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    addWord(editor, "blue", "the sky");
    QTRY_COMPARE_WITH_TIMEOUT(editor->WordList->count(), 2, Waits::kDeadline);
    dialogs->expectYesNo(yes ? Answer::Yes : Answer::No, "Quit without saving changes?", "Quit?");
    clickTool(editor, "Cancel");
    QCOMPARE(Forms::isLoaded<EditList>(), !yes);
    QCOMPARE(Forms::isLoaded<Title>(), yes);
    QCOMPARE(listFile(), listFileLines(sampleLists()));
}

void TestListEditor::closingDiscardsChanges() {
    writeLists(sampleLists());
    EditList* editor = openEditor("Colors");
    addWord(editor, "blue", "the sky");
    QTRY_COMPARE_WITH_TIMEOUT(editor->WordList->count(), 2, Waits::kDeadline);
    editor->close();
    QVERIFY(!Forms::isLoaded<EditList>());
    QVERIFY(Forms::programEnded());
    QCOMPARE(listFile(), listFileLines(sampleLists()));
}

void TestListEditor::unreadableListGoesBack() {
    writeLists(sampleLists());
    Forms::show<Title>();
    // TheLists.dat is replaced by a directory of the same name, so reading the lists must fail.
    QVERIFY(QFile::remove(folder->filePath("TheLists.dat")));
    QVERIFY(QDir(folder->path()).mkdir("TheLists.dat"));
    // Set directly, because the chooser is not used here.
    Module1.CurrentListName = "Colors";
    dialogs->expectMessage({}, "Error!");
    // Showing the editor must fail and return null. An "Error!" message is shown instead, and the
    // main window stays visible.
    QVERIFY(!Forms::show<EditList>());
    // Only the opening words of the first recorded message are compared.
    QVERIFY(dialogs->calls().first().text.startsWith("The vocabulary lists could not be read"));
    QVERIFY(!Forms::isLoaded<EditList>());
    QVERIFY(Forms::find<Title>()->isVisible());
}

QTEST_MAIN(TestListEditor)
#include "tst_listeditor.moc"
