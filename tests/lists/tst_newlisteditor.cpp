// The new-list editor and the foreign-character palette: the line store with and without its header row,
// typing pairs with Enter, the toolbar commands with their notices, taking pairs back, renaming, saving and
// quitting, and the palette writing into the window that opened it.
#include "Driving.h"
#include "ListFileLines.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "app/Title.h"
#include "lists/ChangeListName.h"
#include "lists/CreateList.h"
#include "lists/FLForm.h"
#include "lists/ForeignPalette.h"
#include "lists/ListBox.h"
#include "lists/ListText.h"
#include "lists/MakeNewList.h"
#include "platform/Forms.h"
#include "state/Module1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

using namespace Driving;

namespace {

// The row that opens every list except the first one in the list file. A new list keeps it at
// TempList[0] unless it is the first list, and typing it as a word or a meaning is refused.
const QString kSep = "<New List>";

// Two lists; the first has two pairs. Saves are checked as these lines followed by the new list.
QList<ListContent> sampleLists() {
    return {{"Farm Animals", {{"cow", "gives milk"}, {"hen", "lays eggs"}}}, {"Colors", {{"red", "blood"}}}};
}

} // namespace

class TestNewListEditor : public WindowTestCase {
    Q_OBJECT
private:
    // Writes the lists in list-file form at the top of the test folder, which is where the editor
    // reads and saves them in these tests.
    void writeLists(const QList<ListContent>& lists) const {
        folder->writeLines("TheLists.dat", listFileLines(lists));
    }
    QStringList listFile() const { return folder->readLines("TheLists.dat"); }
    // The main window's "Create List", the name typed and "OK".
    MakeNewList* openNewList(const QString& name);
    void typePair(MakeNewList* editor, const QString& word, const QString& meaning);
    QStringList pairsOf(const MakeNewList* editor) const;

private slots:
    void opensWithHeaderAndNameRows();
    void firstListHasNoHeaderRow_data();
    void firstListHasNoHeaderRow();
    void typingPairsWithEnter();
    void enterWithABoxEmptyOnlyMovesTheFocus_data();
    void enterWithABoxEmptyOnlyMovesTheFocus();
    void addWordButton_data();
    void addWordButton();
    void countersFollowAddsAndDeletes();
    void deleteWordAsksWithoutQuestionMark_data();
    void deleteWordAsksWithoutQuestionMark();
    void deleteInAFirstList();
    void takeBackPair_data();
    void takeBackPair();
    void takeBackTheLastPairOfAFirstList();
    void noWordSelectedNotices_data();
    void noWordSelectedNotices();
    void renameChangesCaptionAndNameRow_data();
    void renameChangesCaptionAndNameRow();
    void renamePopupClosesWhenEditorIsClicked();
    void renamePopupOfAClosedEditorWritesNothing();
    void saveAndQuit_data();
    void saveAndQuit();
    void saveAnsweredNoKeepsThePairInTheList();
    void quitAsks_data();
    void quitAsks();
    void listWithoutPairs();
    void namesakeIsAddedBeside();
    void reservedWordsAreRefused_data();
    void reservedWordsAreRefused();
    void closingDiscardsTheList();

    void paletteWritesIntoTheNewList();
    void paletteStaysOpenWhenTheEditorIsActivated();
    void paletteOfAClosedEditorWritesNothing_data();
    void paletteOfAClosedEditorWritesNothing();
};

// Returns null when the create window does not appear, so the caller's check fails there rather
// than on a later window. The editor is activated so that typed keys and focus checks reach it.
MakeNewList* TestNewListEditor::openNewList(const QString& name) {
    clickTool(Forms::show<Title>(), "Create List");
    CreateList* create = shown<CreateList>();
    if (!create)
        return nullptr;
    retype(create->NewName, name);
    clickButton(create, "Command2");
    MakeNewList* editor = Forms::find<MakeNewList>();
    if (editor)
        activate(editor);
    return editor;
}

// Focus is set first so the typed keys land in the word box. Enter there moves the focus to the
// meaning box, and Enter in the meaning box adds the pair and returns the focus, so calls can
// follow one another.
void TestNewListEditor::typePair(MakeNewList* editor, const QString& word, const QString& meaning) {
    editor->TheWord->setFocus();
    typeText(editor->TheWord, word);
    pressEnter(editor->TheWord);
    typeText(editor->TheMeaning, meaning);
    pressEnter(editor->TheMeaning);
}

// Skips the separator and the name row, or only the name row in a first list, leaving word,
// meaning, word, meaning. For example, {kSep, "Weather", "rain", "wet"} gives {"rain", "wet"}.
QStringList TestNewListEditor::pairsOf(const MakeNewList* editor) const {
    return editor->TempList.mid(editor->NoListsYet ? 1 : 2);
}

void TestNewListEditor::opensWithHeaderAndNameRows() {
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    QVERIFY(editor && editor->isVisible());
    QVERIFY(!Forms::isLoaded<CreateList>());
    QVERIFY(!Forms::isLoaded<Title>());
    QCOMPARE(editor->windowTitle(), QString("Weather"));
    QCOMPARE(Module1.NewListName, QString("Weather"));
    QCOMPARE(Module1.CurrentListName, QString("Weather"));
    // The list file already holds lists, so NoListsYet is 0 and TempList starts with the separator
    // before the name.
    QCOMPARE(editor->NoListsYet, std::int16_t(0));
    QCOMPARE(editor->TempList, (QStringList{kSep, "Weather"}));
    QCOMPARE(editor->PairCount, std::int16_t(0));
    // The word number is the next pair's number, one more than PairCount.
    QCOMPARE(editor->WordLabel->text(), QString("Word Number:  1"));
    QCOMPARE(editor->TotalWordsLabel->text(), QString("Total words in this list:  0"));
    QCOMPARE(control<QLabel>(editor, "Label1")->text(), QString("The Meaning of This Word is:"));
    QCOMPARE(editor->WordList1->count(), 0);

    QCOMPARE(toolCaptions(editor), (QStringList{"Add Word", "Delete Word", "Edit Word", "Foreign",
                                                "Rename List", "Save and Quit", "Quit"}));
    // Each action carries a short key in its data, checked in the same order as the captions
    // above.
    const QList<QAction*> actions = editor->Toolbar1->actions();
    const QStringList keys = {"Add", "Del", "Edit", "FL", "ChgList", "Save", "Cancel"};
    const QStringList tips = {"Add a word to the list",
                              "Delete Selected word",
                              "Edit selected word",
                              "Insert Foreign Language Characters",
                              "Rename this vocabulary list",
                              "Save changes and quit",
                              "Quit"};
    // The loop depends on keys and tips being listed in toolbar order.
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->data().toString(), keys[i]);
        QCOMPARE(actions[i]->toolTip(), tips[i]);
        QVERIFY(!actions[i]->icon().pixmap(32).isNull());
        QVERIFY(editor->Toolbar1->widgetForAction(actions[i])->isVisible()); // none behind the overflow arrow
    }
    QCOMPARE(listFile(), listFileLines(sampleLists())); // nothing written yet
}

// Four ways of having no lists yet: a "No Lists" line, no bytes at all, a single empty line, or no
// file. Each must start a first list without a separator.
void TestNewListEditor::firstListHasNoHeaderRow_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    // CRLF line endings, the same as the saved file checked at the end of the palette test.
    QTest::addRow("No Lists") << QByteArray("No Lists\r\n") << true;
    QTest::addRow("empty file") << QByteArray() << true;
    QTest::addRow("empty first line") << QByteArray("\r\n") << true;
    QTest::addRow("missing file") << QByteArray() << false;
}

void TestNewListEditor::firstListHasNoHeaderRow() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    // In the "missing file" row nothing is written, so the editor opens with no TheLists.dat
    // present.
    if (exists)
        folder->writeBytes("TheLists.dat", bytes);
    MakeNewList* editor = openNewList("Weather");
    // In a first list TempList starts at the name row.
    QCOMPARE(editor->NoListsYet, std::int16_t(1));
    QCOMPARE(editor->TempList, QStringList{"Weather"});
    typePair(editor, "rain", "water from the sky");
    typePair(editor, "snow", "frozen rain");
    QCOMPARE(editor->TempList, (QStringList{"Weather", "rain", "water from the sky", "snow", "frozen rain"}));
    dialogs->expectYesNo(Answer::Yes, "Are you sure you want to save this list?", "Confirm Save");
    clickTool(editor, "Save and Quit");
    // The old content is replaced entirely: the file becomes exactly TempList, with no separator
    // and no "No Lists" line.
    QCOMPARE(listFile(), (QStringList{"Weather", "rain", "water from the sky", "snow", "frozen rain"}));
    QVERIFY(!Forms::isLoaded<MakeNewList>());
    QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());
}

void TestNewListEditor::typingPairsWithEnter() {
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    editor->TheWord->setFocus();
    typeText(editor->TheWord, "rain");
    // With the meaning box still empty, Enter only moves the focus, and PairCount stays 0.
    pressEnter(editor->TheWord);
    QCOMPARE(editor->focusWidget(), editor->TheMeaning);
    QCOMPARE(editor->PairCount, std::int16_t(0));
    typeText(editor->TheMeaning, "water from the sky");
    pressEnter(editor->TheMeaning);
    // Only now is the pair stored, appended after the name row as the word and then its meaning.
    QCOMPARE(editor->TempList, (QStringList{kSep, "Weather", "rain", "water from the sky"}));
    QCOMPARE(rowTexts(editor->WordList1), QStringList{"rain"});
    QCOMPARE(editor->TheWord->text(), QString());
    QCOMPARE(editor->TheMeaning->text(), QString());
    QCOMPARE(editor->focusWidget(), editor->TheWord);
    // After one pair, the next word number is 2 and the total is 1.
    QCOMPARE(editor->WordLabel->text(), QString("Word Number:  2"));
    QCOMPARE(editor->TotalWordsLabel->text(), QString("Total words in this list:  1"));
    QCOMPARE(editor->WordList1->selectedRow(), -1); // no row is selected until one is clicked

    // Both boxes typed, Enter in the word box adds too.
    retype(editor->TheWord, "fog");
    retype(editor->TheMeaning, "a low cloud");
    // With both boxes filled, Enter in the word box adds the pair instead of moving the focus.
    pressEnter(editor->TheWord);
    QCOMPARE(pairsOf(editor), (QStringList{"rain", "water from the sky", "fog", "a low cloud"}));
    QCOMPARE(editor->focusWidget(), editor->TheWord);
    // Neither path beeps.
    QCOMPARE(dialogs->beeps(), 0);
}

// Each row names the box that gets Enter and where the focus must go next. In the last row a word
// is typed but the meaning is empty, and Enter in the meaning box still sends the focus back to
// the word box.
void TestNewListEditor::enterWithABoxEmptyOnlyMovesTheFocus_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("enterIn");
    QTest::addColumn<QString>("focusAfter");
    QTest::addRow("word box, no meaning") << "rain"
                                          << ""
                                          << "TheWord"
                                          << "TheMeaning";
    QTest::addRow("word box, nothing") << ""
                                       << ""
                                       << "TheWord"
                                       << "TheMeaning";
    QTest::addRow("meaning box, no word") << ""
                                          << "wet"
                                          << "TheMeaning"
                                          << "TheWord";
    QTest::addRow("meaning box, no meaning") << "rain"
                                             << ""
                                             << "TheMeaning"
                                             << "TheWord";
}

void TestNewListEditor::enterWithABoxEmptyOnlyMovesTheFocus() {
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QFETCH(QString, enterIn);
    QFETCH(QString, focusAfter);
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    retype(editor->TheWord, word);
    retype(editor->TheMeaning, meaning);
    // The box is looked up by the object name given in the row.
    auto* box = control<QLineEdit>(editor, enterIn);
    box->setFocus();
    pressEnter(box);
    QCOMPARE(editor->focusWidget(), control<QWidget>(editor, focusAfter));
    // No row adds a pair, and both boxes keep their text.
    QCOMPARE(editor->TempList, (QStringList{kSep, "Weather"}));
    QCOMPARE(editor->TheWord->text(), word);
    QCOMPARE(editor->TheMeaning->text(), meaning);
    QCOMPARE(dialogs->beeps(), 0);
}

// A box counts as filled if it holds any character, so blanks alone add a pair. An empty box in
// either place gets the "Hey!" notice instead.
void TestNewListEditor::addWordButton_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<bool>("added");
    QTest::addRow("both typed") << "rain"
                                << "wet" << true;
    QTest::addRow("blanks are text") << " "
                                     << "  " << true;
    QTest::addRow("no meaning") << "rain"
                                << "" << false;
    QTest::addRow("no word") << ""
                             << "wet" << false;
}

void TestNewListEditor::addWordButton() {
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QFETCH(bool, added);
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    retype(editor->TheWord, word);
    retype(editor->TheMeaning, meaning);
    // Focus starts in the meaning box, so the check below shows that the command moves it to the
    // word box whether or not it adds.
    editor->TheMeaning->setFocus();
    if (!added)
        dialogs->expectMessage(
            "To add a word, you must first type a word and definition in the spaces below.", "Hey!");
    clickTool(editor, "Add Word");
    QCOMPARE(editor->focusWidget(), editor->TheWord);
    QCOMPARE(pairsOf(editor), (added ? QStringList{word, meaning} : QStringList{}));
    QCOMPARE(editor->PairCount, std::int16_t(added ? 1 : 0));
}

void TestNewListEditor::countersFollowAddsAndDeletes() {
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    typePair(editor, "rain", "wet");
    typePair(editor, "snow", "cold");
    typePair(editor, "sun", "warm");
    // Deletes the middle pair of three.
    clickRow(editor->WordList1, "snow");
    dialogs->expectYesNo(Answer::Yes, "Are you sure you want to delete the word snow", "Confirm Delete");
    clickTool(editor, "Delete Word");
    // Two pairs remain, so the next word number is 3 and the total is 2.
    QCOMPARE(editor->WordLabel->text(), QString("Word Number:  3"));
    QCOMPARE(editor->TotalWordsLabel->text(), QString("Total words in this list:  2"));
    QCOMPARE(editor->PairCount, std::int16_t(2));
}

void TestNewListEditor::deleteWordAsksWithoutQuestionMark_data() {
    QTest::addColumn<bool>("yes");
    QTest::addRow("Yes") << true;
    QTest::addRow("No") << false;
}

void TestNewListEditor::deleteWordAsksWithoutQuestionMark() {
    QFETCH(bool, yes);
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    typePair(editor, "rain", "wet");
    typePair(editor, "snow", "cold");
    typePair(editor, "sun", "warm");
    clickRow(editor->WordList1, "snow");
    // The expected question ends with the word itself, with nothing after it.
    dialogs->expectYesNo(yes ? Answer::Yes : Answer::No, "Are you sure you want to delete the word snow",
                         "Confirm Delete");
    clickTool(editor, "Delete Word");
    // The chosen word is kept in Module1.PendingWord for either answer.
    QCOMPARE(Module1.PendingWord, QString("snow"));
    // "No" leaves all three pairs in place.
    if (!yes) {
        QCOMPARE(pairsOf(editor), (QStringList{"rain", "wet", "snow", "cold", "sun", "warm"}));
        return;
    }
    // "Yes" removes the word and its meaning from TempList and its row from the list box, and
    // clears the selection.
    QCOMPARE(editor->TempList, (QStringList{kSep, "Weather", "rain", "wet", "sun", "warm"}));
    QCOMPARE(rowTexts(editor->WordList1), (QStringList{"rain", "sun"}));
    QCOMPARE(editor->WordList1->selectedRow(), -1);
    // Nothing is selected any more, so a second delete only gets the notice.
    dialogs->expectMessage("You must first choose a word to delete from the list below.", "Hey!");
    clickTool(editor, "Delete Word");
    QCOMPARE(rowTexts(editor->WordList1), (QStringList{"rain", "sun"}));
}

void TestNewListEditor::deleteInAFirstList() {
    MakeNewList* editor = openNewList("Weather"); // no list file yet
    QCOMPARE(editor->NoListsYet, std::int16_t(1));
    typePair(editor, "rain", "wet");
    typePair(editor, "snow", "cold");
    typePair(editor, "sun", "warm");
    // Row 0 is the first pair. In a first list it sits right after the name at TempList[1], with
    // no separator before it, so the delete must remove TempList[1] and TempList[2].
    clickRow(editor->WordList1, 0);
    dialogs->expectYesNo(Answer::Yes, "Are you sure you want to delete the word rain", "Confirm Delete");
    clickTool(editor, "Delete Word");
    QCOMPARE(editor->TempList, (QStringList{"Weather", "snow", "cold", "sun", "warm"}));
    QCOMPARE(rowTexts(editor->WordList1), (QStringList{"snow", "sun"}));
}

void TestNewListEditor::takeBackPair_data() {
    QTest::addColumn<bool>("doubleClick");
    QTest::addRow("Edit Word") << false;
    QTest::addRow("double-click") << true;
}

void TestNewListEditor::takeBackPair() {
    QFETCH(bool, doubleClick);
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    typePair(editor, "rain", "wet");
    // The misspelled word is the pair that gets taken back and corrected.
    typePair(editor, "snwo", "cold");
    typePair(editor, "sun", "warm");
    // Both ways take back row 1.
    if (doubleClick) {
        doubleClickRow(editor->WordList1, 1);
    } else {
        clickRow(editor->WordList1, 1);
        clickTool(editor, "Edit Word");
    }
    // Taking a pair back moves it into the boxes and removes it from TempList and from the list
    // box, so PairCount and the total drop to 2.
    QCOMPARE(editor->TheWord->text(), QString("snwo"));
    QCOMPARE(editor->TheMeaning->text(), QString("cold"));
    QCOMPARE(editor->focusWidget(), editor->TheWord);
    QCOMPARE(pairsOf(editor), (QStringList{"rain", "wet", "sun", "warm"}));
    QCOMPARE(rowTexts(editor->WordList1), (QStringList{"rain", "sun"}));
    QCOMPARE(editor->WordList1->selectedRow(), -1);
    QCOMPARE(editor->PairCount, std::int16_t(2));
    QCOMPARE(editor->TotalWordsLabel->text(), QString("Total words in this list:  2"));
    // After the word is corrected, Enter adds the pair again, now at the end of the list rather
    // than in its old place.
    retype(editor->TheWord, "snow");
    pressEnter(editor->TheWord);
    QCOMPARE(pairsOf(editor), (QStringList{"rain", "wet", "sun", "warm", "snow", "cold"}));
    QCOMPARE(rowTexts(editor->WordList1), (QStringList{"rain", "sun", "snow"}));
}

// In a first list the last pair ends TempList; taking it back leaves only the name and the first
// pair.
void TestNewListEditor::takeBackTheLastPairOfAFirstList() {
    folder->writeLines("TheLists.dat", {"No Lists"});
    MakeNewList* editor = openNewList("Weather");
    typePair(editor, "rain", "wet");
    typePair(editor, "snow", "cold");
    doubleClickRow(editor->WordList1, 1);
    QCOMPARE(editor->TheWord->text(), QString("snow"));
    QCOMPARE(editor->TheMeaning->text(), QString("cold"));
    QCOMPARE(editor->TempList, (QStringList{"Weather", "rain", "wet"}));
}

// The third row has no command. It double-clicks the empty part of the list box and expects the
// same notice as "Edit Word".
void TestNewListEditor::noWordSelectedNotices_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("notice");
    const QString edit = "You need to choose a word to edit from the list below.";
    QTest::addRow("Delete Word") << "Delete Word"
                                 << "You must first choose a word to delete from the list below.";
    QTest::addRow("Edit Word") << "Edit Word" << edit;
    QTest::addRow("double-click on no row") << "" << edit;
}

void TestNewListEditor::noWordSelectedNotices() {
    QFETCH(QString, command);
    QFETCH(QString, notice);
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    typePair(editor, "rain", "wet");
    // The half-typed word shows that the notice leaves the boxes untouched.
    retype(editor->TheWord, "half typed");
    dialogs->expectMessage(notice, "Hey!");
    if (command.isEmpty())
        doubleClickEmptyPart(editor->WordList1);
    else
        clickTool(editor, command);
    QCOMPARE(pairsOf(editor), (QStringList{"rain", "wet"}));
    QCOMPARE(editor->TheWord->text(), QString("half typed"));
}

void TestNewListEditor::renameChangesCaptionAndNameRow_data() {
    QTest::addColumn<bool>("firstList");
    QTest::addColumn<bool>("enter");
    QTest::addRow("with header, OK") << false << false;
    QTest::addRow("with header, Enter") << false << true;
    QTest::addRow("first list, OK") << true << false;
    QTest::addRow("first list, Enter") << true << true;
}

void TestNewListEditor::renameChangesCaptionAndNameRow() {
    QFETCH(bool, firstList);
    QFETCH(bool, enter);
    // The first-list rows write no list file, so the editor has no separator row.
    if (!firstList)
        writeLists(sampleLists());
    // The misspelled name is the one the rename fixes.
    MakeNewList* editor = openNewList("Wether");
    typePair(editor, "rain", "wet");
    clickTool(editor, "Rename List");
    // Opening the rename pop-up sets CallingForm to "create" and keeps the old name in
    // CurrentListName.
    QCOMPARE(Module1.CallingForm, QString("create"));
    QCOMPARE(Module1.CurrentListName, QString("Wether"));
    ChangeListName* popup = shown<ChangeListName>();
    QVERIFY(popup);
    QCOMPARE(popup->TheName->text(), QString("Wether"));
    retype(popup->TheName, "Weather");
    // Both OK (Command1) and Enter in the name box confirm the new name.
    if (enter)
        pressEnter(popup->TheName);
    else
        clickButton(popup, "Command1");
    QVERIFY(!Forms::isLoaded<ChangeListName>());
    // The rename updates the caption, both Module1 names and the name row, which is TempList[0] in
    // a first list and TempList[1] otherwise.
    QCOMPARE(editor->windowTitle(), QString("Weather"));
    QCOMPARE(Module1.NewListName, QString("Weather"));
    QCOMPARE(Module1.EditedListName, QString("Weather"));
    const QStringList pairs{"rain", "wet"};
    QCOMPARE(editor->TempList,
             (firstList ? QStringList{"Weather"} + pairs : QStringList{kSep, "Weather"} + pairs));

    dialogs->expectYesNo(Answer::Yes, "Are you sure you want to save this list?", "Confirm Save");
    clickTool(editor, "Save and Quit");
    const ListContent saved{"Weather", {{"rain", "wet"}}};
    // The list is saved under its new name. In a first list it is the only list in the file;
    // otherwise it follows the sample lists.
    QCOMPARE(listFile(), firstList ? listFileLines({saved}) : listFileLines(sampleLists() + QList{saved}));
}

void TestNewListEditor::renamePopupClosesWhenEditorIsClicked() {
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    clickTool(editor, "Rename List");
    ChangeListName* popup = shown<ChangeListName>();
    retype(popup->TheName, "Climate");
    // Activating the editor closes the pop-up without applying the name typed into it.
    QVERIFY(activate(editor));
    // The close can come through later events, so the check waits up to the deadline.
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::isLoaded<ChangeListName>(), Waits::kDeadline);
    QCOMPARE(editor->windowTitle(), QString("Weather"));
    QCOMPARE(editor->TempList, (QStringList{kSep, "Weather"}));
}

void TestNewListEditor::renamePopupOfAClosedEditorWritesNothing() {
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    clickTool(editor, "Rename List");
    ChangeListName* popup = shown<ChangeListName>();
    retype(popup->TheName, "Climate");
    // The editor is closed while its pop-up is still open.
    editor->close();
    QVERIFY(!Forms::programEnded()); // the pop-up is still open
    // Confirming after the editor is gone changes no name and writes nothing.
    clickButton(popup, "Command1");
    QVERIFY(!Forms::isLoaded<ChangeListName>());
    QTRY_VERIFY_WITH_TIMEOUT(Forms::programEnded(), Waits::kDeadline); // it was the last window
    QCOMPARE(Module1.NewListName, QString("Weather"));
    // EditedListName stays empty, so the new name was never applied.
    QCOMPARE(Module1.EditedListName, QString());
    QCOMPARE(listFile(), listFileLines(sampleLists()));
}

// A pair still in the boxes is added on save only when both boxes are filled; a half pair is
// dropped.
void TestNewListEditor::saveAndQuit_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QStringList>("pairs");
    QTest::addRow("a full pair in the boxes is saved") << "sun"
                                                       << "warm" << QStringList{"rain", "wet", "sun", "warm"};
    QTest::addRow("a word alone is lost") << "sun"
                                          << "" << QStringList{"rain", "wet"};
    QTest::addRow("a meaning alone is lost") << ""
                                             << "warm" << QStringList{"rain", "wet"};
}

void TestNewListEditor::saveAndQuit() {
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QFETCH(QStringList, pairs);
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    typePair(editor, "rain", "wet");
    retype(editor->TheWord, word);
    retype(editor->TheMeaning, meaning);
    dialogs->expectYesNo(Answer::Yes, "Are you sure you want to save this list?", "Confirm Save");
    clickTool(editor, "Save and Quit");
    // "Save and Quit" beeps once in every row, whether or not a pair was left in the boxes.
    QCOMPARE(dialogs->beeps(), 1);
    // The new list is appended after the existing lists, with the separator and the name row
    // before its pairs.
    QCOMPARE(listFile(), (listFileLines(sampleLists()) + QStringList{kSep, "Weather"} + pairs));
    QVERIFY(!Forms::isLoaded<MakeNewList>());
    QVERIFY(Forms::find<Title>()->isVisible());
}

void TestNewListEditor::saveAnsweredNoKeepsThePairInTheList() {
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    retype(editor->TheWord, "sun");
    retype(editor->TheMeaning, "warm");
    // Answering "No" still moves the full pair from the boxes into the list. The file is not
    // written and the editor stays open.
    dialogs->expectYesNo(Answer::No, "Are you sure you want to save this list?", "Confirm Save");
    clickTool(editor, "Save and Quit");
    QVERIFY(Forms::isLoaded<MakeNewList>());
    QCOMPARE(rowTexts(editor->WordList1), QStringList{"sun"});
    QCOMPARE(pairsOf(editor), (QStringList{"sun", "warm"}));
    QCOMPARE(editor->TheWord->text(), QString());
    QCOMPARE(listFile(), listFileLines(sampleLists()));
}

void TestNewListEditor::quitAsks_data() {
    QTest::addColumn<bool>("save");
    QTest::addRow("Yes: saved") << true;
    QTest::addRow("No: dropped") << false;
}

void TestNewListEditor::quitAsks() {
    QFETCH(bool, save);
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    typePair(editor, "rain", "wet");
    retype(editor->TheWord, "sun");
    retype(editor->TheMeaning, "warm");
    // Quitting with a full pair in the boxes asks whether to save. "Yes" saves with that pair
    // included, and "No" drops the whole new list.
    dialogs->expectYesNo(save ? Answer::Yes : Answer::No, "Save this list before leaving?", "Save?");
    clickTool(editor, "Quit");
    QCOMPARE(dialogs->beeps(), 1);
    // Either answer closes the editor and brings back the main window.
    QVERIFY(!Forms::isLoaded<MakeNewList>());
    QVERIFY(Forms::find<Title>()->isVisible());
    QCOMPARE(listFile(),
             (save ? listFileLines(sampleLists()) + QStringList{kSep, "Weather", "rain", "wet", "sun", "warm"}
                   : listFileLines(sampleLists())));
}

// A list with no pairs is still saved, as just the separator and its name.
void TestNewListEditor::listWithoutPairs() {
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Later");
    dialogs->expectYesNo(Answer::Yes, "Are you sure you want to save this list?", "Confirm Save");
    clickTool(editor, "Save and Quit");
    QCOMPARE(listFile(), (listFileLines(sampleLists()) + QStringList{kSep, "Later"}));
}

// A new list may reuse an existing name. It is appended as a second "Colors" list, and the first
// one is left as it was.
void TestNewListEditor::namesakeIsAddedBeside() {
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Colors");
    typePair(editor, "blue", "sky");
    dialogs->expectYesNo(Answer::Yes, "Are you sure you want to save this list?", "Confirm Save");
    clickTool(editor, "Save and Quit");
    QCOMPARE(listFile(), listFileLines(sampleLists() + QList<ListContent>{{"Colors", {{"blue", "sky"}}}}));
}

// The separator typed as a word or as a meaning is refused on every path that adds a pair: Enter,
// "Add Word", "Save and Quit" and "Quit".
void TestNewListEditor::reservedWordsAreRefused_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addRow("Enter, word") << "enter" << kSep << "a separator";
    QTest::addRow("Enter, meaning") << "enter"
                                    << "sep" << kSep;
    QTest::addRow("Add Word") << "add" << kSep << "x";
    QTest::addRow("Save and Quit") << "save"
                                   << "sep" << kSep;
    QTest::addRow("Quit") << "quit" << kSep << kSep;
}

void TestNewListEditor::reservedWordsAreRefused() {
    QFETCH(QString, how);
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    retype(editor->TheWord, word);
    retype(editor->TheMeaning, meaning);
    dialogs->expectMessage(ListText::ReservedWordNotice(), "Hey!");
    // Enter goes to the meaning box with both boxes filled, which would otherwise add the pair.
    if (how == "enter")
        pressEnter(editor->TheMeaning);
    else
        clickTool(editor, how == "add" ? "Add Word" : how == "save" ? "Save and Quit" : "Quit");
    // The refusal beeps once. Nothing reaches TempList, the boxes keep their text, the editor
    // stays open and the file is unchanged.
    QCOMPARE(dialogs->beeps(), 1);
    QCOMPARE(editor->TempList, (QStringList{kSep, "Weather"}));
    QCOMPARE(editor->TheWord->text(), word);
    QVERIFY(Forms::isLoaded<MakeNewList>());
    QCOMPARE(listFile(), listFileLines(sampleLists()));
}

// Closing the window directly drops the new list without asking. As the only open window, its
// close ends the program.
void TestNewListEditor::closingDiscardsTheList() {
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    typePair(editor, "rain", "wet");
    editor->close();
    QVERIFY(!Forms::isLoaded<MakeNewList>());
    QVERIFY(Forms::programEnded());
    QCOMPARE(listFile(), listFileLines(sampleLists()));
}

// ---- The palette ----

void TestNewListEditor::paletteWritesIntoTheNewList() {
    writeLists(sampleLists());
    // A name with a non-ASCII character, used at the end to check how the file stores it.
    MakeNewList* editor = openNewList("Espa\u00f1ol");
    clickTool(editor, "Foreign");
    FLForm* palette = Forms::find<FLForm>();
    QVERIFY(palette && palette->isVisible());
    QCOMPARE(palette->windowTitle(), QString("Foreign Language Characters"));
    QCOMPARE(control<ForeignPalette>(palette, "Frame1")->title(), QString("Foreign Language Characters"));
    QCOMPARE(control<QPushButton>(palette, "Command1")->text(), QString("Cancel"));
    // The scroll bar chooses the character shown in CharLabel. It opens at 191 with the label
    // showing "A".
    auto* scroll = control<QScrollBar>(palette, "LScroll");
    QCOMPARE(scroll->value(), 191);
    QCOMPARE(control<QLabel>(palette, "CharLabel")->text(), QString("A"));
    // The palette closes after a character button, and FLButton_0 writes into the word box.
    clickButton(palette, "FLButton_0"); // the bar has not moved: "A"
    QVERIFY(!Forms::isLoaded<FLForm>());
    QCOMPARE(editor->TheWord->text(), QString("A"));

    clickTool(editor, "Foreign");
    palette = Forms::find<FLForm>();
    scroll = control<QScrollBar>(palette, "LScroll");
    // The arrows at the two ends of the bar.
    QTest::mouseClick(scroll, Qt::LeftButton, {}, QPoint(scroll->width() - 3, scroll->height() / 2));
    // Each arrow click moves the value by one, and the label follows with the character of that
    // code.
    QCOMPARE(scroll->value(), 192);
    QCOMPARE(control<QLabel>(palette, "CharLabel")->text(), QString(QChar(192)));
    QTest::mouseClick(scroll, Qt::LeftButton, {}, QPoint(3, scroll->height() / 2)); // back at its start
    QCOMPARE(scroll->value(), 191);
    QCOMPARE(control<QLabel>(palette, "CharLabel")->text(), QString(QChar(191)));
    // FLButton_1 writes into the meaning box.
    clickButton(palette, "FLButton_1");
    QCOMPARE(editor->TheMeaning->text(), QString(QChar(191)));

    clickTool(editor, "Foreign");
    // "Cancel" closes the palette and leaves both boxes as they were.
    clickButton(Forms::find<FLForm>(), "Command1");
    QVERIFY(!Forms::isLoaded<FLForm>());
    QCOMPARE(editor->TheWord->text(), QString("A"));
    QCOMPARE(editor->TheMeaning->text(), QString(QChar(191)));

    // Adds the pair typed through the palette so that it is saved.
    clickTool(editor, "Add Word");
    dialogs->expectYesNo(Answer::Yes, "Are you sure you want to save this list?", "Confirm Save");
    clickTool(editor, "Save and Quit");
    // The last four lines of the file are the new list.
    QCOMPARE(listFile().mid(listFile().size() - 4),
             (QStringList{kSep, "Espa\u00f1ol", "A", QString(QChar(191))}));
    // In the file each of these characters takes a single byte, and every line ends in CRLF.
    QVERIFY(folder->readBytes("TheLists.dat").endsWith("<New List>\r\nEspa\xf1ol\r\nA\r\n\xbf\r\n"));
}

void TestNewListEditor::paletteStaysOpenWhenTheEditorIsActivated() {
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    clickTool(editor, "Foreign");
    FLForm* palette = shown<FLForm>();
    // The palette stays open when its editor is activated, unlike the rename pop-up.
    QVERIFY(activate(editor));
    QVERIFY(Forms::isLoaded<FLForm>() && palette->isVisible());
    // With the bar set directly to 252, FLButton_0 writes QChar(252) into the word box.
    control<QScrollBar>(palette, "LScroll")->setValue(252);
    clickButton(palette, "FLButton_0");
    QCOMPARE(editor->TheWord->text(), QString(QChar(252)));
}

// Both a character button and "Cancel" are tried after the editor has closed.
void TestNewListEditor::paletteOfAClosedEditorWritesNothing_data() {
    QTest::addColumn<QString>("button");
    QTest::addRow("Add to word") << "FLButton_0";
    QTest::addRow("Cancel") << "Command1";
}

void TestNewListEditor::paletteOfAClosedEditorWritesNothing() {
    QFETCH(QString, button);
    writeLists(sampleLists());
    MakeNewList* editor = openNewList("Weather");
    clickTool(editor, "Foreign");
    FLForm* palette = Forms::find<FLForm>();
    editor->close();
    Waits::dueEvents();              // the end check that the close started
    QVERIFY(!Forms::programEnded()); // the palette is still open
    // The button changes nothing in the closed editor. The palette closes, and as the last window
    // its close ends the program, with the file left as it was.
    clickButton(palette, button);
    QVERIFY(!Forms::isLoaded<FLForm>());
    QTRY_VERIFY_WITH_TIMEOUT(Forms::programEnded(), Waits::kDeadline); // it was the last window
    QCOMPARE(listFile(), listFileLines(sampleLists()));
}

QTEST_MAIN(TestNewListEditor)
#include "tst_newlisteditor.moc"
