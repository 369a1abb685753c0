// Random sequences of what a teacher does with the lists, through the windows: create lists (taking back and
// deleting pairs, renaming), edit them (adding, editing, deleting words, renaming), save or drop the changes,
// and delete lists. Names repeat, texts use the letters 191 to 255, blanks and empty texts. After every step
// that writes, the list file is read back and must hold exactly the lists the teacher kept, well formed.
#include "Driving.h"
#include "ListFileLines.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "app/Title.h"
#include "lists/AddWord.h"
#include "lists/ChangeListName.h"
#include "lists/CreateList.h"
#include "lists/DeleteList.h"
#include "lists/EditChooseList.h"
#include "lists/EditList.h"
#include "lists/EditWord.h"
#include "lists/ListBox.h"
#include "lists/ListFile.h"
#include "lists/MakeNewList.h"
#include "platform/Caption.h"
#include "platform/Forms.h"
#include "state/Module1.h"

#include <QLineEdit>
#include <QListWidget>
#include <random>

using namespace Driving;

namespace {

using Pair = QPair<QString, QString>;

// Teacher is the single source of randomness for a run: every choice the test makes draws from one
// Mersenne Twister seeded from the data row. So the same seed replays the same clicks and texts.
class Teacher {
public:
    explicit Teacher(std::uint32_t seed) : rng_(seed) {}

    // Returns 0 for n <= 0 rather than taking a remainder by zero; otherwise it returns the next
    // draw modulo n, so below(10) gives 0 to 9.
    int below(int n) { return n <= 0 ? 0 : int(rng_() % std::uint32_t(n)); }
    // Compares a draw of 0 to 99 against percent, so chance(30) is true for the 30 draws 0 to 29.
    bool chance(int percent) { return below(100) < percent; }

    // A text of letters, blanks and foreign letters; blank-only now and then.
    QString text() {
        // One text in ten is only one to three blanks, from 1 + below(3).
        if (chance(10))
            return QString(1 + below(3), QLatin1Char(' '));
        // Static, so the pool of plain characters is built once; it holds two blanks, so blanks
        // also turn up inside words.
        static const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCXYZ  -'?");
        QString t;
        // Texts are 1 to 8 characters long.
        const int length = 1 + below(8);
        for (int i = 0; i < length; ++i)
            t += chance(30) ? QChar(191 + below(65)) : plain[below(int(plain.size()))];
        return t;
    }
    // Gives an empty QString 15% of the time, for the word edits that may clear a field.
    QString textOrEmpty() { return chance(15) ? QString() : text(); }
    // A new list's name: now and then one that is already used.
    QString name(const QList<ListContent>& lists) {
        // When lists exist, 30% of names reuse an existing one, so duplicate names arise.
        if (!lists.isEmpty() && chance(30))
            return lists[below(int(lists.size()))].name;
        return text();
    }

private:
    std::mt19937 rng_;
};

// Returns the index of the first list with the name, or -1. checkFile and editList both take this
// first match as the list the readers load for a name.
qsizetype firstNamed(const QList<ListContent>& lists, const QString& name) {
    for (qsizetype i = 0; i < lists.size(); ++i)
        if (lists[i].name == name)
            return i;
    return -1;
}

} // namespace

class TestListProperty : public WindowTestCase {
    Q_OBJECT
private:
    // The model of the file, in file order. New and re-saved lists are appended at the end.
    QList<ListContent> kept; // what the list file must hold
    // Points at a Teacher on the stack of the test function, so it is valid only while that
    // function runs.
    Teacher* teacher = nullptr;
    // Counts checkFile calls that reached the end. Any failed check returns before the increment.
    int saves = 0;

    void checkFile();
    void createList();
    void editList();
    void deleteList();

    // Editor steps.
    void addWord(EditList* editor, QList<Pair>& pairs);
    void editWord(EditList* editor, QList<Pair>& pairs);
    void deleteWord(EditList* editor, QList<Pair>& pairs);
    QString renameTo(QWidget* editor, const QString& current);

private slots:
    void randomSequencesKeepTheFileWellFormed_data();
    void randomSequencesKeepTheFileWellFormed();
};

// Checks the raw bytes first, then the lines against listFileLines(kept), then what each reader
// returns.
void TestListProperty::checkFile() {
    const QString path = folder->filePath("TheLists.dat");
    const QByteArray bytes = folder->readBytes("TheLists.dat");
    QVERIFY(!bytes.isEmpty());
    QVERIFY(bytes.endsWith("\r\n"));
    // If the CR LF count equals both the LF count and the CR count, there is no bare LF and no
    // bare CR anywhere.
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n')); // every line ends with CR LF
    QCOMPARE(bytes.count("\r\n"), bytes.count('\r'));
    const QStringList lines = folder->readLines("TheLists.dat");
    QCOMPARE(lines, listFileLines(kept));

    // What the readers make of it.
    const ListFile::LinesResult names = ListFile::LoadListNames(path);
    QVERIFY(names.ok());
    QStringList expectedNames;
    for (const ListContent& list : kept)
        expectedNames << list.name;
    // With no lists the plain name loader reports the single line "No Lists", while the ToEdit
    // form reports no names at all.
    QCOMPARE(names.lines, kept.isEmpty() ? QStringList{"No Lists"} : expectedNames);
    QCOMPARE(ListFile::LoadListNames(path, ListFile::NameForm::ToEdit).lines, expectedNames);
    QCOMPARE(ListFile::CheckNoListsYet(path).noListsYet, std::int16_t(kept.isEmpty() ? 1 : 0));
    const QList<qsizetype> starts = ListFile::NameLines(lines);
    // An empty file still has one start, the "No Lists" line.
    QCOMPARE(starts.size(), kept.isEmpty() ? 1 : kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // A list ends on the line before the next list's start, or at the line count for the last
        // list. The span from the name to that end must be odd.
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] - 1 : lines.size();
        QCOMPARE((end - starts[i]) % 2, 1); // the name and whole pairs
        const ListFile::PairsResult read = ListFile::LoadListWords(path, kept[i].name);
        QVERIFY(read.ok());
        // With duplicate names, LoadListWords is compared with the first kept list of that name.
        // Later namesakes are checked only through the line comparison above.
        const ListContent& first = kept[firstNamed(kept, kept[i].name)];
        QCOMPARE(read.pairs.count(), first.pairs.size());
        for (qsizetype p = 0; p < first.pairs.size(); ++p) {
            QCOMPARE(read.pairs.words[p], first.pairs[p].first);
            QCOMPARE(read.pairs.meanings[p], first.pairs[p].second);
            // A word equal to the separator line would be read as the end of the list.
            QVERIFY(read.pairs.words[p] != ListFile::kSeparator);
        }
    }
    ++saves;
}

// Returns the name the editor should now show. This is the unchanged name when no popup appears or
// the rename is abandoned.
QString TestListProperty::renameTo(QWidget* editor, const QString& current) {
    clickTool(editor, "Rename List");
    ChangeListName* popup = shown<ChangeListName>();
    if (!popup)
        return current;
    // Wrapping QCOMPARE in a lambda makes a failure return only from the lambda. Command2 is then
    // still clicked, so the popup does not stay open.
    if (teacher->chance(20)) { // an empty name only beeps; the teacher gives up
        const int beeps = dialogs->beeps();
        retype(popup->TheName, QString());
        clickButton(popup, "Command1");
        [&] {
            QCOMPARE(dialogs->beeps(), beeps + 1);
        }();
        clickButton(popup, "Command2");
        return current;
    }
    // The new name may repeat an existing list's name.
    const QString name = teacher->name(kept);
    retype(popup->TheName, name);
    clickButton(popup, "Command1");
    return name;
}

// pairs models the editor's word list and name follows any renames. Both are what gets appended to
// kept if the list is saved.
void TestListProperty::createList() {
    clickTool(Forms::show<Title>(), "Create List");
    CreateList* create = shown<CreateList>();
    // Command2 with an empty name must beep once and leave the window open, because typing
    // continues in it.
    if (teacher->chance(10)) { // no name: only a beep
        const int beeps = dialogs->beeps();
        clickButton(create, "Command2");
        QCOMPARE(dialogs->beeps(), beeps + 1);
    }
    QString name = teacher->name(kept);
    typeText(create->NewName, name);
    pressEnter(create->NewName);
    MakeNewList* editor = Forms::find<MakeNewList>();
    QVERIFY(editor);
    QVERIFY(activate(editor));

    QList<Pair> pairs;
    // Zero to six steps. Draws 0 to 5, or any draw on an empty list, add a word (60%); 6 and 7
    // delete one; 8 corrects a meaning; 9 renames.
    const int steps = teacher->below(7);
    for (int step = 0; step < steps; ++step) {
        const int what = teacher->below(10);
        if (what < 6 || pairs.isEmpty()) {
            const Pair pair{teacher->text(), teacher->text()};
            retype(editor->TheWord, pair.first);
            retype(editor->TheMeaning, pair.second);
            // Enter in the meaning box and the Add Word tool are both expected to add the pair.
            if (teacher->chance(50))
                pressEnter(editor->TheMeaning);
            else
                clickTool(editor, "Add Word");
            pairs << pair;
        } else if (what < 8) {
            const int row = teacher->below(int(pairs.size()));
            clickRow(editor->WordList1, row);
            // The expected answer must be registered before the click that raises the question.
            dialogs->expectYesNo(Answer::Yes, "Are you sure you want to delete the word " + pairs[row].first,
                                 "Confirm Delete");
            clickTool(editor, "Delete Word");
            pairs.removeAt(row);
        } else if (what < 9) {
            const int row = teacher->below(int(pairs.size()));
            // A double click is expected to load the pair into the boxes and remove it from the
            // list. Enter in the word box adds it back at the end with the corrected meaning, so
            // the model moves it to the end as well.
            doubleClickRow(editor->WordList1, row);
            const Pair pair = pairs.takeAt(row);
            QCOMPARE(editor->TheWord->text(), pair.first);
            QCOMPARE(editor->TheMeaning->text(), pair.second);
            const QString corrected = teacher->text();
            retype(editor->TheMeaning, corrected);
            pressEnter(editor->TheWord);
            pairs << Pair{pair.first, corrected};
        } else {
            name = renameTo(editor, name);
            QVERIFY(activate(editor));
            QCOMPARE(editor->ListName(), name);
        }
        QCOMPARE(rowTexts(editor->WordList1).size(), pairs.size());
    }
    // A pair left in the boxes is saved with the list.
    if (teacher->chance(30)) {
        const Pair pair{teacher->text(), teacher->text()};
        retype(editor->TheWord, pair.first);
        retype(editor->TheMeaning, pair.second);
        pairs << pair;
    }
    // Whether to save is drawn once. Quit asks about saving before leaving, while Save and Quit
    // asks for confirmation first.
    const bool save = teacher->chance(85);
    if (teacher->chance(50)) {
        dialogs->expectYesNo(save ? Answer::Yes : Answer::No, "Save this list before leaving?", "Save?");
        clickTool(editor, "Quit");
    } else {
        dialogs->expectYesNo(save ? Answer::Yes : Answer::No, "Are you sure you want to save this list?",
                             "Confirm Save");
        clickTool(editor, "Save and Quit");
        // Answering No to Save and Quit keeps the editor open, so a Quit answered No must follow
        // for the form to unload.
        if (!save) { // the editor stays open; the teacher leaves without saving
            dialogs->expectYesNo(Answer::No, "Save this list before leaving?", "Save?");
            clickTool(editor, "Quit");
        }
    }
    QVERIFY(!Forms::isLoaded<MakeNewList>());
    if (save) {
        // The saved list goes at the end of the model, after any list with the same name.
        kept << ListContent{name, pairs};
        checkFile();
    }
}

void TestListProperty::addWord(EditList* editor, QList<Pair>& pairs) {
    clickTool(editor, "Add Word");
    AddWord* popup = shown<AddWord>();
    QVERIFY(popup);
    const Pair pair{teacher->text(), teacher->text()};
    retype(popup->Text1, pair.first);
    retype(popup->Text2, pair.second);
    // Enter in the first box and Command1 are both expected to accept the pair.
    if (teacher->chance(50))
        pressEnter(popup->Text1);
    else
        clickButton(popup, "Command1");
    pairs << pair;
    // Polls the count until Waits::kDeadline instead of reading it once after the click.
    QTRY_COMPARE_WITH_TIMEOUT(editor->WordList->count(), pairs.size(), Waits::kDeadline);
}

void TestListProperty::editWord(EditList* editor, QList<Pair>& pairs) {
    const int row = teacher->below(int(pairs.size()));
    clickRow(editor->WordList, row);
    clickTool(editor, "Edit Word");
    EditWord* popup = shown<EditWord>();
    QVERIFY(popup);
    // Either field may become empty.
    const Pair pair{teacher->textOrEmpty(), teacher->textOrEmpty()};
    retype(popup->TheWord, pair.first);
    retype(popup->TheMeaning, pair.second);
    clickButton(popup, "Command1");
    pairs[row] = pair;
    // WordEdited must return to 0 once the edit is done, and the row must then show the new word.
    QTRY_COMPARE_WITH_TIMEOUT(Module1.WordEdited, std::int16_t(0), Waits::kDeadline);
    QCOMPARE(editor->WordList->item(row)->text(), pair.first);
}

void TestListProperty::deleteWord(EditList* editor, QList<Pair>& pairs) {
    const int row = teacher->below(int(pairs.size()));
    clickRow(editor->WordList, row);
    // This editor's message ends with "?", unlike the one in the create editor.
    dialogs->expectYesNo(Answer::Yes, "Are you sure you want to delete the word " + pairs[row].first + "?",
                         "Confirm Delete");
    clickTool(editor, "Delete Word");
    pairs.removeAt(row);
}

void TestListProperty::editList() {
    clickTool(Forms::show<Title>(), "View/Edit List");
    EditChooseList* chooser = Forms::find<EditChooseList>();
    // The list is picked by name. With duplicates, the loaded pairs are those of the first list
    // with that name.
    const QString loaded = kept[teacher->below(int(kept.size()))].name;
    clickRow(chooser->TheLists, loaded);
    clickButton(chooser, "Command1");
    EditList* editor = Forms::find<EditList>();
    QVERIFY(editor);
    QVERIFY(activate(editor));
    // On saving, this first match is removed and the edited list is appended, so the list moves to
    // the end of the file.
    const qsizetype index = firstNamed(kept, loaded);
    QList<Pair> pairs = kept[index].pairs;
    QCOMPARE(editor->WordList->count(), pairs.size());
    QString name = loaded;

    const int steps = teacher->below(6);
    for (int step = 0; step < steps; ++step) {
        // 40% add, or always when the list is empty; 20% edit; 20% delete; 20% rename.
        const int what = teacher->below(10);
        if (what < 4 || pairs.isEmpty())
            addWord(editor, pairs);
        else if (what < 6)
            editWord(editor, pairs);
        else if (what < 8)
            deleteWord(editor, pairs);
        else
            name = renameTo(editor, name);
        QVERIFY(activate(editor));
        QCOMPARE(Module1.ListWordCount, std::int16_t(pairs.size()));
    }
    QStringList words;
    for (const Pair& pair : pairs)
        words << pair.first;
    QCOMPARE(rowTexts(editor->WordList), words);
    QCOMPARE(Caption::get(editor), name);

    // 70% answer Yes and save. 20% answer No, which must close without touching the file. 10%
    // cancel and confirm quitting.
    const int leave = teacher->below(10);
    if (leave < 7) {
        dialogs->expectYesNoCancel(Answer::Yes, "Save changes to list?", "Save and quit?");
        clickTool(editor, "Save and Quit");
        kept.removeAt(index);
        kept << ListContent{name, pairs};
        checkFile();
    } else if (leave < 9) {
        dialogs->expectYesNoCancel(Answer::No, "Save changes to list?", "Save and quit?");
        clickTool(editor, "Save and Quit");
        QCOMPARE(folder->readLines("TheLists.dat"), listFileLines(kept));
    } else {
        dialogs->expectYesNo(Answer::Yes, "Quit without saving changes?", "Quit?");
        clickTool(editor, "Cancel");
        QCOMPARE(folder->readLines("TheLists.dat"), listFileLines(kept));
    }
    QVERIFY(!Forms::isLoaded<EditList>());
}

void TestListProperty::deleteList() {
    clickTool(Forms::show<Title>(), "Delete List");
    DeleteList* window = Forms::find<DeleteList>();
    // One or two deletions, stopping early once no lists remain.
    const int deletions = 1 + teacher->below(2);
    for (int i = 0; i < deletions && !kept.isEmpty(); ++i) {
        const int row = teacher->below(int(kept.size()));
        clickRow(window->TheLists, row);
        clickButton(window, "Command1");
        // Answering No after Command1 must delete nothing, so the model is left as it is.
        if (teacher->chance(15)) {
            clickButton(window, "No");
            continue;
        }
        // The name is read from the row before confirming. The model then drops the first kept
        // list of that name, and the rows must match the model's names afterwards.
        const QString name = window->TheLists->item(row)->text();
        clickButton(window, "Yes");
        kept.removeAt(firstNamed(kept, name));
        checkFile();
        QStringList names;
        for (const ListContent& list : kept)
            names << list.name;
        QCOMPARE(rowTexts(window->TheLists), names);
    }
    clickButton(window, "Command2");
}

void TestListProperty::randomSequencesKeepTheFileWellFormed_data() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<bool>("startEmpty");
    for (std::uint32_t seed = 1; seed <= 12; ++seed)
        QTest::addRow("seed %u", seed) << seed * 7919u << (seed % 3 == 0);
}

void TestListProperty::randomSequencesKeepTheFileWellFormed() {
    QFETCH(std::uint32_t, seed);
    QFETCH(bool, startEmpty);
    Teacher rng(seed);
    teacher = &rng;
    saves = 0;
    kept.clear();
    if (!startEmpty) {
        // Writing the start through listFileLines makes the file and the model agree before the
        // first step.
        kept = {{"Farm Animals", {{"cow", "gives milk"}, {"hen", "lays eggs"}}},
                {"Colors", {{"red", "blood"}}}};
        folder->writeLines("TheLists.dat", listFileLines(kept));
    } else {
        folder->writeLines("TheLists.dat", {"No Lists"});
    }
    // Thirty steps. Creating happens when no list exists and for draws 0 to 3; editing for 4 to 7;
    // deleting for 8 and 9.
    for (int step = 0; step < 30; ++step) {
        const int what = teacher->below(10);
        if (kept.isEmpty() || what < 4)
            createList();
        else if (what < 8)
            editList();
        else
            deleteList();
        // A failed check inside a helper returns only from that helper, so the run stops here at
        // the first failure.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!Forms::programEnded());
    }
    // More than ten completed file checks are required, so a run that rarely saved does not pass.
    QVERIFY(saves > 10);
    teacher = nullptr;
}

QTEST_MAIN(TestListProperty)
#include "tst_listproperty.moc"
