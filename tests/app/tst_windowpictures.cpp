// Every window of the program as a teacher first sees it: opened along its road from the main window in a
// program folder holding the shipped data, under Qt's default style, grabbed to a picture (kept in the
// build folder as window-pictures/<row>.png) and checked for what a person notices at once: a toolbar,
// menu bar or frame painted as a black or empty strip, a caption that cannot be read against what is
// behind it, a window whose content does not fit it.
//
// A new window is one row of kRoads: its name (the PNG's name) and how it is opened as its road would,
// from the main window on, returning the window to look at (nullptr when the road did not get there). The
// steps of ProgramRoads and below cover the shared part of the roads, for instance a worksheet after its word
// picker:
//     {"StudyGuideForm",
//      [](ScriptedDialogs&) -> QWidget* {
//          markAllAndFinish(Activity::StudySheet);
//          return opened<StudyGuideForm>();
//      }},
// Message boxes on the way are queued on `dialogs` as in any window test.
#include "Driving.h"
#include "ProgramRoads.h"
#include "Waits.h"
#include "WindowPictures.h"
#include "WindowTestCase.h"
#include "activities/ChooseRiddle.h"
#include "activities/CodeForm.h"
#include "activities/QuizForm.h"
#include "activities/QuizOptions3.h"
#include "activities/RiddleForm.h"
#include "activities/RiddleOption1.h"
#include "activities/Scramble.h"
#include "activities/ScrambleOption1.h"
#include "activities/StudyGuideForm.h"
#include "app/AboutForm.h"
#include "app/ChangeList.h"
#include "app/ChooseReminder.h"
#include "app/JustForFun.h"
#include "app/OpenWorksheet.h"
#include "app/ProgramOptions.h"
#include "app/QuickWordOption.h"
#include "app/Title.h"
#include "editor/AddPic.h"
#include "editor/WorksheetEditor.h"
#include "lists/AddWord.h"
#include "lists/ChangeListName.h"
#include "lists/ChooseList.h"
#include "lists/CreateList.h"
#include "lists/DeleteList.h"
#include "lists/EditChooseList.h"
#include "lists/EditList.h"
#include "lists/EditWord.h"
#include "lists/FLForm.h"
#include "lists/MakeNewList.h"
#include "lists/PickWords.h"
#include "lists/QuizOptions5.h"
#include "platform/ClickableLabel.h"
#include "platform/Forms.h"
#include "puzzles/CrossOption1.h"
#include "puzzles/CrossOption2.h"
#include "puzzles/CrossPrint.h"
#include "puzzles/CrossWord.h"
#include "puzzles/CrosswordTiming.h"
#include "puzzles/CrosswordWorksheet.h"
#include "puzzles/NewCross1.h"
#include "puzzles/PleaseWait.h"
#include "puzzles/PuzzleSize.h"
#include "puzzles/QuizOptions.h"
#include "puzzles/WordSearchForm.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QTextStream>
#include <QToolBar>
#include <optional>

namespace {

using namespace Driving;
using namespace ProgramRoads;

// ---- Steps of the roads, each from the main window on ----

ProgramOptions* programOptions() {
    clickTool(mainWindow(), "Options");
    return opened<ProgramOptions>();
}

MakeNewList* newListEditor() {
    clickTool(mainWindow(), "Create List");
    CreateList* create = opened<CreateList>();
    if (!create)
        return nullptr;
    typeText(create->findChild<QLineEdit*>("NewName"), "Farm Animals");
    clickButton(create, "Command2");
    MakeNewList* editor = opened<MakeNewList>();
    if (!editor)
        return nullptr;
    typeText(editor->TheWord, "cow");
    pressEnter(editor->TheWord);
    typeText(editor->TheMeaning, "gives milk");
    pressEnter(editor->TheMeaning);
    return editor;
}

EditList* listEditor() {
    clickTool(mainWindow(), "View/Edit List");
    EditChooseList* chooser = opened<EditChooseList>();
    if (!chooser)
        return nullptr;
    clickRow(chooser->findChild<QListWidget*>("TheLists"), kList);
    clickButton(chooser, "Command1");
    return opened<EditList>();
}

// The shipped clip art in the program folder's "clipart" folder, as a fresh install has it.
void copyShippedClipArt() {
    const QDir shipped(QStringLiteral(TAVRELO_SOURCE_DIR "/data/clipart"));
    QDir().mkdir(QStringLiteral("clipart"));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), QDir(QStringLiteral("clipart")).filePath(name));
}

// A list of forty long words that share no letter, added to the list file: no build at the speed end of
// the slider can lay them out.
const QString kLonelyList = QStringLiteral("Lonely Letters");

void addLonelyList() {
    QFile file(QStringLiteral("TheLists.dat"));
    if (!file.open(QIODevice::Append))
        return;
    QTextStream out(&file);
    out << "<New List>\r\n" << kLonelyList << "\r\n";
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN");
    for (int i = 0; i < letters.size(); ++i)
        out << QString(17, letters[i]) << "\r\n"
            << "letter " << letters[i] << "\r\n";
}

// The progress window of a build of the lonely list at the speed end, from "Done" on; the build starts at
// the picker's next tick.
PleaseWait* lonelyBuild() {
    addLonelyList();
    ChooseList* chooser = listChooser(Activity::Crossword);
    if (!chooser)
        return nullptr;
    clickRow(chooser->TheLists, kLonelyList);
    clickButton(chooser, "Command1");
    if (QuizOptions5* heading = opened<QuizOptions5>())
        clickButton(heading, "Command1");
    CrossOption1* quality = opened<CrossOption1>();
    if (!quality)
        return nullptr;
    QTest::keyClick(quality->QualityBar, Qt::Key_Home);
    clickButton(quality, "Command1");
    if (CrossOption2* choice = opened<CrossOption2>())
        clickButton(choice, "Command2");
    PickWords* picker = opened<PickWords>();
    if (!picker)
        return nullptr;
    for (int row = 0; row < picker->TheWords->count(); ++row)
        clickRow(picker->TheWords, row);
    clickButton(picker, "Command2");
    return opened<PleaseWait>();
}

// ---- The windows ----

// What a window shows and what the checks find in it.
struct Look {
    QImage picture;
    QStringList findings;
};

Look look(QWidget* window) {
    Look seen{WindowPictures::grab(window), {}};
    seen.findings = WindowPictures::darkOrEmptyStrips(window, seen.picture);
    seen.findings += WindowPictures::unreadableCaptions(window);
    seen.findings += WindowPictures::cutOff(window);
    return seen;
}

// A window looked at in the middle of its road, where the road cannot stop (the progress window while a
// build holds the thread): the road leaves the look here and returns the window.
std::optional<Look> lookOnTheWay;

struct Road {
    const char* name;
    QWidget* (*open)(ScriptedDialogs& dialogs);
};

const Road kRoads[] = {
    {"Title",
     [](ScriptedDialogs&) -> QWidget* {
         return mainWindow();
     }},
    {"JustForFun",
     [](ScriptedDialogs&) -> QWidget* {
         clickButton(mainWindow(), "Command3");
         return opened<JustForFun>();
     }},
    {"AboutForm",
     [](ScriptedDialogs&) -> QWidget* {
         clickTool(mainWindow(), "Info");
         return opened<AboutForm>();
     }},
    {"OpenWorksheet",
     [](ScriptedDialogs& dialogs) -> QWidget* {
         saveQuiz(dialogs, "Weather Quiz");
         clickButton(mainWindow(), "Command2");
         return opened<OpenWorksheet>();
     }},
    {"ChooseReminder",
     [](ScriptedDialogs&) -> QWidget* {
         ChooseList* chooser = listChooser();
         if (!chooser)
             return nullptr;
         // "Begin!" waits for a first click; a second one with Ctrl takes the choice back.
         clickRow(chooser->TheLists, kList);
         clickRow(chooser->TheLists, kList, Qt::ControlModifier);
         clickButton(chooser, "Command1");
         return opened<ChooseReminder>();
     }},
    {"ProgramOptions",
     [](ScriptedDialogs&) -> QWidget* {
         return programOptions();
     }},
    {"QuickWordOption",
     [](ScriptedDialogs&) -> QWidget* {
         ProgramOptions* options = programOptions();
         if (!options)
             return nullptr;
         clickButton(options, "Command5");
         return opened<QuickWordOption>();
     }},
    {"ChangeList",
     [](ScriptedDialogs&) -> QWidget* {
         ProgramOptions* options = programOptions();
         if (!options)
             return nullptr;
         clickButton(options, "Command3");
         return opened<ChangeList>();
     }},
    {"ChooseList",
     [](ScriptedDialogs&) -> QWidget* {
         return listChooser();
     }},
    {"QuizOptions3",
     [](ScriptedDialogs&) -> QWidget* {
         return quizFormatStep();
     }},
    {"QuizOptions5",
     [](ScriptedDialogs&) -> QWidget* {
         return headingStep();
     }},
    {"PickWords",
     [](ScriptedDialogs&) -> QWidget* {
         return wordPicker();
     }},
    {"QuizForm",
     [](ScriptedDialogs&) -> QWidget* {
         return quiz();
     }},
    {"AddPic",
     [](ScriptedDialogs&) -> QWidget* {
         copyShippedClipArt();
         QuizForm* sheet = quiz();
         if (!sheet)
             return nullptr;
         clickTool(sheet, "Clipart");
         AddPic* chooser = opened<AddPic>();
         if (chooser)
             clickRow(chooser->File1, QStringLiteral("apple.bmp"));
         return chooser;
     }},
    {"ScrambleOption1",
     [](ScriptedDialogs&) -> QWidget* {
         return beginWithTheList(Activity::Scramble) ? opened<ScrambleOption1>() : nullptr;
     }},
    {"Scramble",
     [](ScriptedDialogs&) -> QWidget* {
         return scramble();
     }},
    {"StudyGuideForm",
     [](ScriptedDialogs&) -> QWidget* {
         return studyGuide();
     }},
    {"QuizForm alphabetize",
     [](ScriptedDialogs&) -> QWidget* {
         markAllAndFinish(Activity::Alphabetize);
         return opened<QuizForm>();
     }},
    {"QuizOptions",
     [](ScriptedDialogs& dialogs) -> QWidget* {
         return wordSearchOptions(dialogs);
     }},
    {"PuzzleSize",
     [](ScriptedDialogs& dialogs) -> QWidget* {
         return puzzleSize(dialogs);
     }},
    {"WordSearchForm",
     [](ScriptedDialogs& dialogs) -> QWidget* {
         return wordSearch(dialogs);
     }},
    {"QuizForm reopened",
     [](ScriptedDialogs& dialogs) -> QWidget* {
         return reopenedQuiz(dialogs, "Weather Quiz");
     }},
    {"CreateList",
     [](ScriptedDialogs&) -> QWidget* {
         clickTool(mainWindow(), "Create List");
         return opened<CreateList>();
     }},
    {"MakeNewList",
     [](ScriptedDialogs&) -> QWidget* {
         return newListEditor();
     }},
    {"FLForm",
     [](ScriptedDialogs&) -> QWidget* {
         MakeNewList* editor = newListEditor();
         if (!editor)
             return nullptr;
         clickTool(editor, "Foreign");
         return opened<FLForm>();
     }},
    {"ChangeListName",
     [](ScriptedDialogs&) -> QWidget* {
         EditList* editor = listEditor();
         if (!editor)
             return nullptr;
         clickTool(editor, "Rename List");
         return opened<ChangeListName>();
     }},
    {"DeleteList",
     [](ScriptedDialogs&) -> QWidget* {
         clickTool(mainWindow(), "Delete List");
         return opened<DeleteList>();
     }},
    {"DeleteList asking",
     [](ScriptedDialogs&) -> QWidget* {
         clickTool(mainWindow(), "Delete List");
         DeleteList* dialog = opened<DeleteList>();
         if (!dialog)
             return nullptr;
         clickRow(dialog->TheLists, kList);
         clickButton(dialog, "Command1");
         return dialog;
     }},
    {"EditChooseList",
     [](ScriptedDialogs&) -> QWidget* {
         clickTool(mainWindow(), "View/Edit List");
         return opened<EditChooseList>();
     }},
    {"EditList",
     [](ScriptedDialogs&) -> QWidget* {
         return listEditor();
     }},
    {"AddWord",
     [](ScriptedDialogs&) -> QWidget* {
         EditList* editor = listEditor();
         if (!editor)
             return nullptr;
         clickTool(editor, "Add Word");
         return opened<AddWord>();
     }},
    {"AddWord with its palette",
     [](ScriptedDialogs&) -> QWidget* {
         EditList* editor = listEditor();
         if (!editor)
             return nullptr;
         clickTool(editor, "Add Word");
         AddWord* add = opened<AddWord>();
         if (!add)
             return nullptr;
         clickButton(add, "Command3");
         return add;
     }},
    {"EditWord",
     [](ScriptedDialogs&) -> QWidget* {
         EditList* editor = listEditor();
         if (!editor)
             return nullptr;
         clickTool(editor, "Edit Word");
         return opened<EditWord>();
     }},
    {"FLForm from EditWord",
     [](ScriptedDialogs&) -> QWidget* {
         EditList* editor = listEditor();
         if (!editor)
             return nullptr;
         clickTool(editor, "Edit Word");
         EditWord* edit = opened<EditWord>();
         if (!edit)
             return nullptr;
         QTest::mouseClick(edit->Label3, Qt::LeftButton);
         return opened<FLForm>();
     }},
    {"ChooseRiddle",
     [](ScriptedDialogs&) -> QWidget* {
         return beginWithTheList(Activity::RiddleWorksheet) ? opened<ChooseRiddle>() : nullptr;
     }},
    {"RiddleOption1",
     [](ScriptedDialogs&) -> QWidget* {
         clickButton(mainWindow(), "Command3");
         clickButton(opened<JustForFun>(), "Command2");
         return opened<RiddleOption1>();
     }},
    {"CodeForm",
     [](ScriptedDialogs&) -> QWidget* {
         return secretCode();
     }},
    {"RiddleForm",
     [](ScriptedDialogs&) -> QWidget* {
         return riddleWorksheet();
     }},
    {"CrossOption1",
     [](ScriptedDialogs&) -> QWidget* {
         return crosswordQuality();
     }},
    {"CrossOption2",
     [](ScriptedDialogs&) -> QWidget* {
         return crosswordChoice();
     }},
    {"PleaseWait during a build",
     [](ScriptedDialogs&) -> QWidget* {
         PleaseWait* wait = lonelyBuild();
         if (!wait)
             return nullptr;
         // Half way through the attempts the bar is half full.
         QObject::connect(wait->ProgressBar1, &QProgressBar::valueChanged, wait, [wait](int value) {
             if (value == wait->ProgressBar1->maximum() / 2)
                 lookOnTheWay = look(wait);
         });
         const bool failed =
             QTest::qWaitFor([wait] { return wait->Command1->isVisible(); }, Waits::kDeadline);
         return failed && lookOnTheWay ? wait : nullptr;
     }},
    {"PleaseWait after a failed build",
     [](ScriptedDialogs&) -> QWidget* {
         PleaseWait* wait = lonelyBuild();
         if (!wait || !QTest::qWaitFor([wait] { return wait->Command1->isVisible(); }, Waits::kDeadline))
             return nullptr;
         return wait;
     }},
    {"CrossPrint",
     [](ScriptedDialogs&) -> QWidget* {
         return crosswordResult();
     }},
    {"CrossPrint with a colour",
     [](ScriptedDialogs&) -> QWidget* {
         CrossPrint* result = crosswordResult();
         if (result)
             clickButton(result, "Coloroption_7");
         return result;
     }},
    {"CrossWord preview",
     [](ScriptedDialogs&) -> QWidget* {
         CrossPrint* result = crosswordResult();
         if (!result)
             return nullptr;
         clickButton(result, "Command1");
         return opened<CrossWord>();
     }},
    {"CrossWord preview on black",
     [](ScriptedDialogs&) -> QWidget* {
         CrossPrint* result = crosswordResult();
         if (!result)
             return nullptr;
         clickButton(result, "Coloroption_1");
         clickButton(result, "Command1");
         return opened<CrossWord>();
     }},
    {"AddPic crossword",
     [](ScriptedDialogs&) -> QWidget* {
         copyShippedClipArt();
         CrossPrint* result = crosswordResult();
         if (!result)
             return nullptr;
         clickButton(result, "Coloroption_8");
         clickButton(result, "Command4");
         AddPic* chooser = opened<AddPic>();
         if (chooser)
             clickRow(chooser->File1, QStringLiteral("sky.jpg"));
         return chooser;
     }},
    {"NewCross1",
     [](ScriptedDialogs& dialogs) -> QWidget* {
         CrossPrint* result = crosswordResult();
         if (!result)
             return nullptr;
         // The page stays as laid out for its picture.
         CrosswordTiming::intervals().captureTick = 600000;
         editAsWorksheet(dialogs, result);
         return opened<NewCross1>();
     }},
    {"CrosswordWorksheet",
     [](ScriptedDialogs& dialogs) -> QWidget* {
         return crosswordWorksheet(dialogs);
     }},
    {"CrosswordWorksheet key",
     [](ScriptedDialogs& dialogs) -> QWidget* {
         CrosswordWorksheet* sheet = crosswordWorksheet(dialogs);
         if (sheet)
             clickTool(sheet, "Key");
         return sheet;
     }},
    {"CodeForm crypto-quip",
     [](ScriptedDialogs&) -> QWidget* {
         // The first riddle of the file, then on through the heading step.
         clickButton(mainWindow(), "Command3");
         clickButton(opened<JustForFun>(), "Command3");
         RiddleOption1* riddles = opened<RiddleOption1>();
         if (!riddles)
             return nullptr;
         clickButton(riddles, "Command3");
         clickButton(riddles, "Command2");
         clickButton(opened<QuizOptions5>(), "Command1");
         return opened<CodeForm>();
     }},
};

QString pictureFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("window-pictures"));
}

QString fileNameOf(const QString& row) {
    QString name = row;
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    return name + QStringLiteral(".png");
}

} // namespace

class TestWindowPictures : public WindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void everyWindow_data();
    void everyWindow();
    void checksSeeWhatAPersonSees();
};

void TestWindowPictures::initTestCase() {
    // Qt's own style, as on a desktop without a theme of its own.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QDir().mkpath(pictureFolder());
}

void TestWindowPictures::init() {
    WindowTestCase::init();
    copyShippedData(*folder);
    // The pointer rests outside every window, so no button is drawn as hovered.
    QCursor::setPos(QPoint(-100, -100));
    CrosswordTiming::intervals() = {};
    lookOnTheWay.reset();
}

void TestWindowPictures::everyWindow_data() {
    QTest::addColumn<int>("road");
    for (int i = 0; i < int(std::size(kRoads)); ++i)
        QTest::addRow("%s", kRoads[i].name) << i;
}

void TestWindowPictures::everyWindow() {
    QFETCH(int, road);
    QWidget* window = kRoads[road].open(*dialogs);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(window && window->isVisible(), "the road did not end in the window");
    QVERIFY(QTest::qWaitForWindowExposed(window, Waits::kDeadline));
    Waits::dueEvents();
    const Look seen = lookOnTheWay ? *lookOnTheWay : look(window);
    const QString path = QDir(pictureFolder()).filePath(fileNameOf(QString::fromLatin1(kRoads[road].name)));
    QVERIFY2(seen.picture.save(path), qPrintable(path));

    const QStringList& findings = seen.findings;
    QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("\n  ") + findings.join(QStringLiteral("\n  ")) +
                                            QStringLiteral("\n  picture: ") + path));
}

// The checks themselves, on a window made to show each fault.
void TestWindowPictures::checksSeeWhatAPersonSees() {
    QMainWindow window;
    auto* toolbar = window.addToolBar(QStringLiteral("Tools"));
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->addAction(QStringLiteral("Add Word"));
    auto* central = new QWidget(&window);
    auto* hidden = new QLabel(QStringLiteral("Hidden text"), central);
    hidden->setObjectName(QStringLiteral("Hidden"));
    hidden->move(10, 10);
    QPalette same = hidden->palette();
    same.setColor(QPalette::WindowText, same.color(QPalette::Window));
    hidden->setPalette(same);
    auto* squeezed = new QLabel(QStringLiteral("A label far too long for its place"), central);
    squeezed->setObjectName(QStringLiteral("Squeezed"));
    squeezed->setGeometry(10, 40, 40, 20);
    // A clue number as the empty crossword grid shows it: small antialiased digits in a box just their size.
    auto* number = new QLabel(QStringLiteral(" 4"), central);
    number->setObjectName(QStringLiteral("Number"));
    QFont six(QStringLiteral("Courier New"));
    six.setPointSizeF(6);
    number->setFont(six);
    number->setFrameShape(QFrame::Box);
    number->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    number->setGeometry(200, 10, 20, 20);
    window.setCentralWidget(central);
    window.resize(300, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, Waits::kDeadline));

    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    toolbar->setPalette(black);
    const QStringList strips = WindowPictures::darkOrEmptyStrips(&window, WindowPictures::grab(&window));
    QVERIFY2(strips.join('\n').contains("toolbar QToolBar \"Toolbar1\" is painted near black"),
             qPrintable(strips.join('\n')));
    const QStringList captions = WindowPictures::unreadableCaptions(&window);
    QVERIFY2(captions.join('\n').contains("caption \"Add Word\""), qPrintable(captions.join('\n')));
    QVERIFY2(captions.join('\n').contains("caption \"Hidden text\""), qPrintable(captions.join('\n')));
    QVERIFY2(!captions.join('\n').contains("Squeezed"), qPrintable(captions.join('\n')));
    QVERIFY2(!captions.join('\n').contains("Number"), qPrintable(captions.join('\n')));
    const QStringList cut = WindowPictures::cutOff(&window);
    QVERIFY2(cut.join('\n').contains("label QLabel \"Squeezed\""), qPrintable(cut.join('\n')));
    QVERIFY2(!cut.join('\n').contains("Number"), qPrintable(cut.join('\n')));

    toolbar->setPalette(QPalette());
    hidden->setPalette(QPalette());
    squeezed->adjustSize();
    QCOMPARE(WindowPictures::darkOrEmptyStrips(&window, WindowPictures::grab(&window)), QStringList());
    QCOMPARE(WindowPictures::unreadableCaptions(&window), QStringList());
    QCOMPARE(WindowPictures::cutOff(&window), QStringList());
}

// The offscreen screen is 800 x 600, the smallest screen the program is made for, so that maximised windows
// are grabbed at the size a teacher with that screen sees.
int main(int argc, char* argv[]) {
    QTemporaryFile screens(QDir::temp().filePath(QStringLiteral("tavrelo-screen-XXXXXX.json")));
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.open()) {
        screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 800, "height": 600,)"
                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    QApplication app(argc, argv);
    TestWindowPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowpictures.moc"
