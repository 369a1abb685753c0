/*
 * Builds the program's main window and runs its start-up sequence, then sends the user on to the
 * chosen activity or list tool. The constructor lays out a toolbar, seven activity buttons plus an
 * alphabetize button, and two lower buttons. Form_Load then checks the screen width, fixes the
 * program path, loads the settings lines, makes sure a worksheets folder exists, reads the
 * QuickWord setting and clears the shared word arrays, all in that order. Most handlers write
 * their choice into Module1 and show the next form before unloading this window, so the next form
 * can read Module1 when it loads. Open Saved Worksheet and Info keep this window open.
 */
#include "app/Title.h"

#include "app/AboutForm.h"
#include "app/JustForFun.h"
#include "app/OpenWorksheet.h"
#include "app/ProgramFolder.h"
#include "app/ProgramOptions.h"
#include "lists/ChooseList.h"
#include "lists/CreateList.h"
#include "lists/DeleteList.h"
#include "lists/EditChooseList.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QAction>
#include <QDir>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The position of each caption is the value Command1_Click stores in ActivityKind, so reordering
// these captions changes which activity each button starts.
const char* const kActivityCaptions[7] = {
    "Create a Word Search", "Create a Crossword Puzzle",     "Create a Scramble Worksheet", "Create a Quiz",
    "Create Study Sheet",   "Create a Secret Code Activity", "Create a Riddle Worksheet",
};

struct ToolButton {
    const char* caption;
    const char* key;
    const char* tip;
    const char* icon;
};

// Toolbar1_ButtonClick picks the action by its caption text, so a caption changed here must also
// be changed there.
const ToolButton kToolButtons[] = {
    {"Create List", "Create", "Make a New Vocabulary List", ":/icons/create.png"},
    {"View/Edit List", "Edit", "View or Edit a Vocabulary List", ":/icons/edit.png"},
    {"Delete List", "Delete", "Delete a Vocabulary List", ":/icons/delete.png"},
    {"Options", "Opts", "Change Program Options", ":/icons/options.png"},
    {"Info", "Info", "Version 2.3", ":/icons/info.png"},
    {"Quit", "Quit", "Exit Tavrelo", ":/icons/quit.png"},
};

// Screens narrower than this many twips get the resolution tip.
constexpr int kNarrowScreenTwips = 9601;

} // namespace

Title::Title() {
    setObjectName(QStringLiteral("Title"));
    setWindowTitle(QStringLiteral("Tavrelo"));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setIconSize(QSize(32, 32));
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const ToolButton& b : kToolButtons) {
        QAction* action =
            Toolbar1->addAction(QIcon(QString::fromLatin1(b.icon)), QString::fromLatin1(b.caption));
        action->setData(QString::fromLatin1(b.key));
        action->setToolTip(QString::fromLatin1(b.tip));
    }
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    connect(Toolbar1, &QToolBar::actionTriggered, this, &Title::Toolbar1_ButtonClick);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    Image1 = new QLabel(central);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFixedHeight(150);
    layout->addWidget(Image1);

    auto* grid = new QGridLayout;
    // Two buttons per row: i / 2 gives the row and i % 2 the column. For example, i = 6 lands at
    // row 3, column 0, which leaves cell (3, 1) for Command4.
    for (int i = 0; i < 7; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(kActivityCaptions[i]), central);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setMinimumHeight(34);
        grid->addWidget(Command1[i], i / 2, i % 2);
        // i is captured by value, so each button passes its own index.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command4 = new QPushButton(QStringLiteral("Create Alphabetize Sheet"), central);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setMinimumHeight(34);
    grid->addWidget(Command4, 3, 1);
    layout->addLayout(grid);

    auto* lower = new QGridLayout;
    Command2 = new QPushButton(QStringLiteral("Open Saved Worksheet"), central);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Just For Fun"), central);
    Command3->setObjectName(QStringLiteral("Command3"));
    for (QPushButton* b : {Command2, Command3})
        b->setMinimumHeight(34);
    lower->addWidget(Command2, 0, 0);
    lower->addWidget(Command3, 0, 1);
    layout->addSpacing(8);
    layout->addLayout(lower);
    setCentralWidget(central);

    connect(Command2, &QPushButton::clicked, this, &Title::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Title::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Title::Command4_Click);

    setFixedSize(560, 470);
}

// The order matters. LoadSettings needs ProgramPath to resolve the list file, and
// ReadQuickWordSetting indexes Data, which is filled only when LoadSettings succeeds.
void Title::Form_Load() {
    if (Twips::screenWidth() < kNarrowScreenTwips)
        Dialogs::message(
            QStringLiteral("Tavrelo was created to run at a minimum 800x600 resolution. For best "
                           "results, you should change the resolution of your computer."),
            QStringLiteral("Tip:"));
    Twips::centre(this);
    // This is reset at every return to the title window, so no later form takes a stale caller
    // key.
    Module1.CallingForm = CallingFormKey::None;
    GetProgramPath();
    if (!LoadSettings())
        return;
    EnsureWorksheetsFolder();
    ReadQuickWordSetting();
    ClearWordArrays();
    Pictures::show(Image1, ProgramFolder::file(QStringLiteral("titleback.jpg")));
}

void Title::GetProgramPath() {
    // The path is the current working directory, not the folder the executable is in.
    Module1.ProgramPath = QDir::currentPath();
}

bool Title::LoadSettings() {
    const LineFile::ReadResult settings = LoadSettingsLines();
    // At least four lines are required because Data[2] and Data[3] are indexed later. On failure
    // the program ends with code 1, and false makes Form_Load stop before anything reads Data.
    if (!settings.ok || settings.lines.size() < 4) {
        Dialogs::message(
            QStringLiteral("Some required files cannot be found by the program. This could have been "
                           "caused if the program's directory has been changed or if some files "
                           "have been deleted. Please re-install the program to correct these "
                           "errors."),
            QStringLiteral("Error!"));
        Forms::endProgram(1);
        return false;
    }
    Data = settings.lines;
    // The fourth settings line names the list file and is resolved against ProgramPath.
    Module1.ListFilePath =
        ProgramFolder::existingListFile(ProgramFolder::listFilePathFromSetting(Data[3], Module1.ProgramPath));
    return true;
}

void Title::EnsureWorksheetsFolder() {
    // A folder that cannot be made is not fatal here: saving reports it when it happens.
    if (ProgramFolder::findWorksheetsFolder(Module1.ProgramPath).isEmpty())
        QDir(Module1.ProgramPath).mkdir(QStringLiteral("worksheets"));
}

void Title::ReadQuickWordSetting() {
    // The third line holds "*****" when QuickWord is off. Any other text turns it on and is taken
    // as the word processor's path.
    if (Data[2] != QLatin1String("*****")) {
        Module1.QuickWordOn = true;
        Module1.QuickWordPath = Data[2];
    } else {
        Module1.QuickWordOn = false;
    }
}

// Each visit to the title window starts the next activity from empty word arrays and no pending
// clip-art request.
void Title::ClearWordArrays() {
    Module1.ListWords.fill(QString());
    Module1.ListMeanings.fill(QString());
    Module1.ChosenFlags.fill(0);
    Module1.WorksheetOrder.fill(0);
    Module1.ClipArtPending = false;
}

void Title::Command1_Click(int Index) {
    // Index runs from 0 to 6 and matches the position in kActivityCaptions.
    Module1.ActivityKind = static_cast<std::int16_t>(Index);
    Forms::show<ChooseList>();
    Forms::unload(this);
}

void Title::Command4_Click() {
    // The alphabetize sheet sets both the quiz format and the activity kind before the list
    // chooser opens.
    Module1.QuizFormat = QuizFormatValue::Alphabetize;
    Module1.ActivityKind = ActivityKindValue::Alphabetize;
    Forms::show<ChooseList>();
    Forms::unload(this);
}

void Title::Command2_Click() {
    // The title window stays loaded behind the worksheet opener.
    Forms::show<OpenWorksheet>();
}

void Title::Command3_Click() {
    Forms::show<JustForFun>();
    Forms::unload(this);
}

// Info shows its form over this window, Quit ends the program without an exit code, and an
// unmatched caption does nothing.
void Title::Toolbar1_ButtonClick(QAction* Button) {
    const QString caption = Button->text();
    if (caption == QLatin1String("Create List")) {
        Forms::show<CreateList>();
        Forms::unload(this);
    } else if (caption == QLatin1String("View/Edit List")) {
        Forms::show<EditChooseList>();
        Forms::unload(this);
    } else if (caption == QLatin1String("Delete List")) {
        Forms::show<DeleteList>();
        Forms::unload(this);
    } else if (caption == QLatin1String("Options")) {
        Forms::show<ProgramOptions>();
        Forms::unload(this);
    } else if (caption == QLatin1String("Info")) {
        Forms::show<AboutForm>();
    } else if (caption == QLatin1String("Quit")) {
        Forms::endProgram();
    }
}
