/*
 * Builds a crossword when the result window loads, then offers what can be done with it. Form_Load
 * runs BuildCrossword with the PleaseWait window as its progress display. It then fills the
 * CrossWord answer grid, the NewCross1 numbered grid and the CrossWordFill clue boxes from
 * result_. The first timer tick hides the progress window and unloads the word picker. The
 * background options recolour those three pages, and Preview, Remake, Edit as Worksheet and Quit
 * each hand over to other windows, with Module1 flags marking what is pending.
 */
#include "puzzles/CrossPrint.h"

#include "app/ProgramFolder.h"
#include "app/Title.h"
#include "editor/AddPic.h"
#include "editor/RichTextDocument.h"
#include "lists/PickWords.h"
#include "platform/ClickableLabel.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/RandomSource.h"
#include "platform/ReentryGuard.h"
#include "platform/Twips.h"
#include "puzzles/CrossWord.h"
#include "puzzles/CrossWordFill.h"
#include "puzzles/CrosswordBuilder.h"
#include "puzzles/CrosswordLayout.h"
#include "puzzles/CrosswordNumbering.h"
#include "puzzles/CrosswordTiming.h"
#include "puzzles/CrosswordWorksheet.h"
#include "puzzles/NewCross1.h"
#include "puzzles/PleaseWait.h"
#include "state/Module1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// One background choice: the text beside its radio button and the colour it gives the pages.
struct BackgroundOption {
    const char* label;
    int red, green, blue;
};

// Indexed like the radio buttons and labels the constructor builds; BackgroundColor reads the
// colour only for indexes below kPictureOption.
const BackgroundOption kBackgrounds[CrossPrint::kBackgroundOptions] = {
    {"No Color", 255, 255, 255}, {"Black", 0, 0, 0},      {"Grey", 192, 192, 192},
    {"Green", 0, 192, 0},        {"Blue", 0, 0, 255},     {"Red", 255, 128, 128},
    {"Yellow", 255, 255, 128},   {"Purple", 255, 0, 255}, {"Add Background Graphic", 255, 255, 255},
};

// The progress window as the build reports to it. It repaints itself (only itself) when the bar has moved,
// so a long build shows its progress without any other handler running in between.
class ProgressWindow : public CrosswordProgress {
public:
    // Only points at the PleaseWait window; every progress call from the build passes straight to
    // its ProgressBar1.
    explicit ProgressWindow(PleaseWait* window) : window_(window) {}
    int maximum() const override { return window_->ProgressBar1->maximum(); }
    int value() const override { return window_->ProgressBar1->value(); }
    // Out-of-range values are pinned to the bar: with a maximum of 100, 130 shows as 100 and -5 as
    // 0.
    void setValue(int value) override { window_->ProgressBar1->setValue(std::clamp(value, 0, maximum())); }
    void attemptFinished() override {
        // painted_ starts at -1, so the first finished attempt paints. Later attempts paint only
        // when the bar has moved, which keeps repaints from slowing a build of many attempts.
        if (value() == painted_)
            return;
        painted_ = value();
        // repaint paints at once, without the event loop, which does not run while the build holds
        // control.
        window_->repaint();
    }

private:
    PleaseWait* window_;
    int painted_ = -1;
};

} // namespace

// Index 1 gives black (0, 0, 0). A negative index, or one from kPictureOption on, gives nothing,
// and the pages stay white.
std::optional<QColor> CrossPrint::BackgroundColor(int index) {
    if (index < 0 || index >= kPictureOption)
        return std::nullopt;
    const BackgroundOption& option = kBackgrounds[index];
    return QColor(option.red, option.green, option.blue);
}

// result_ exists from the start, so RunBuild can assign the build's result into it and the fill
// steps can read it.
CrossPrint::CrossPrint() : result_(std::make_unique<CrosswordResult>()) {
    setObjectName(QStringLiteral("CrossPrint"));
    setWindowTitle(QStringLiteral("Success!"));

    auto* layout = new QHBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("Puzzle Background"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QGridLayout(Frame1);
    for (int i = 0; i < kBackgroundOptions; ++i) {
        auto* option = new QRadioButton(Frame1);
        option->setObjectName(QStringLiteral("Coloroption_%1").arg(i));
        auto* label = new ClickableLabel(QString::fromLatin1(kBackgrounds[i].label), Frame1);
        label->setObjectName(QStringLiteral("ColorLabel_%1").arg(i));
        options->addWidget(option, i, 0);
        options->addWidget(label, i, 1);
        Coloroption[std::size_t(i)] = option;
        ColorLabel[std::size_t(i)] = label;
        // Each lambda keeps its own i, so a button or label reports which option it stands for.
        connect(option, &QRadioButton::clicked, this, [this, i] { Coloroption_Click(i); });
        connect(label, &ClickableLabel::clicked, this, [this, i] { ColorLabel_Click(i); });
    }
    // setChecked does not emit clicked, so this marks the first option without running
    // Coloroption_Click.
    Coloroption[0]->setChecked(true);
    Command4 = new QPushButton(QStringLiteral("Choose picture..."), Frame1);
    Command4->setObjectName(QStringLiteral("Command4"));
    // Hidden until the picture option is chosen; ApplyPuzzleBackground shows it then.
    Command4->hide();
    options->addWidget(Command4, kBackgroundOptions, 0, 1, 2);
    // The stretch row below the button keeps the options packed at the top of the frame.
    options->setRowStretch(kBackgroundOptions + 1, 1);
    layout->addWidget(Frame1);

    auto* right = new QVBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Preview Puzzle"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command6 = new QPushButton(QStringLiteral("Remake Puzzle"), this);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command5 = new QPushButton(QStringLiteral("Edit as Worksheet"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command3 = new QPushButton(QStringLiteral("Quit"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    for (QPushButton* button : {Command1, Command6, Command5, Command3})
        right->addWidget(button);
    AutoS = new QCheckBox(QStringLiteral("Autosize Squares (Make squares bigger to fit worksheet)  "), this);
    AutoS->setObjectName(QStringLiteral("AutoS"));
    right->addWidget(AutoS);
    Label2 = new QLabel(QStringLiteral("Note: Once you choose \"Edit as Worksheet\", you will not be able to "
                                       "change the puzzle background or use the \"Remake Puzzle\" option for "
                                       "this puzzle."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    right->addWidget(Label2);
    right->addStretch();
    WordsUsedLabel = new QLabel(this);
    WordsUsedLabel->setObjectName(QStringLiteral("WordsUsedLabel"));
    right->addWidget(WordsUsedLabel);
    layout->addLayout(right, 1);

    // Started only by Form_Load, once the build has succeeded.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    connect(Command4, &QPushButton::clicked, this, &CrossPrint::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &CrossPrint::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &CrossPrint::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &CrossPrint::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &CrossPrint::Command3_Click);
    connect(Timer1, &QTimer::timeout, this, &CrossPrint::Timer1_Timer);
    setFixedSize(600, 400);
}

CrossPrint::~CrossPrint() = default;

void CrossPrint::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    // Cleared before the build, so a flag left from an earlier puzzle cannot bring up the orphans
    // message in Form_Activate.
    Module1.PuzzleHasOrphans = false;
    // Reset on each load; RunBuild sets it to 1 when the build fails.
    BuildFailed = 0;
    RunBuild();
    if (BuildFailed == 1) {
        // The progress window says why and offers its OK; a result window without a result would only
        // offer buttons that act on nothing, so it goes at once.
        Forms::unload(this);
        return;
    }
    // The order matters: NumberClues works on result_ before NumberedSquares and FillClueLists
    // read it.
    FillPreviewGrid();
    NumberClues(*result_);
    ShowClueNumbers();
    WriteClueLists();
    Timer1->setInterval(CrosswordTiming::intervals().resultTick);
    Timer1->start();
}

void CrossPrint::RunBuild() {
    PleaseWait* wait = Forms::get<PleaseWait>();
    // The progress adapter lives only in this call, so it never outlasts the build it reports on.
    ProgressWindow progress(wait);
    const CrosswordInput input = CrosswordInputFromModule1();
    *result_ = BuildCrossword(input, RandomSource::global(), progress);
    // The input and result are stored before the failure check, so a failed build is stored too.
    StoreCrosswordResult(input, *result_);
    if (!result_->BuildFailed)
        return;
    // On failure the progress window shows why and the two grid pages are unloaded. Form_Load
    // learns of the failure through BuildFailed.
    wait->ShowFailure();
    Forms::unload<CrossWord>();
    Forms::unload<CrossWordFill>();
    BuildFailed = 1;
}

void CrossPrint::FillPreviewGrid() {
    CrossWord* page = Forms::get<CrossWord>();
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(10);
    font.setBold(true);
    // The screen size is read once for the whole grid rather than once per square.
    const int screenWidth = Twips::screenWidth();
    const int screenHeight = Twips::screenHeight();
    // Columns and rows count from 1, and LetterGrid is indexed [column][row].
    for (int x = 1; x <= CrosswordLayout::kColumns; ++x) {
        for (int y = 1; y <= CrosswordLayout::kRows; ++y) {
            ClickableLabel* square = page->Square[std::size_t(CrosswordLayout::squareIndex(x, y))];
            if (!result_->hasLetter(x, y)) {
                // A square without a letter is hidden, so only the puzzle's letters appear on the
                // page.
                square->hide();
                continue;
            }
            square->show();
            square->setFont(font);
            square->setText(QString(result_->LetterGrid[std::size_t(x)][std::size_t(y)]));
            // previewSquare gives the square's place in twips from its column, its row and the
            // screen size; pixelRect gives the pixel rectangle setGeometry needs.
            square->setGeometry(
                GridPage::pixelRect(CrosswordLayout::previewSquare(x, y, screenWidth, screenHeight)));
        }
    }
}

void CrossPrint::ShowClueNumbers() {
    NewCross1* page = Forms::get<NewCross1>();
    const EmptyGridSquares squares = NumberedSquares(*result_);
    for (std::size_t i = 0; i < squares.size(); ++i) {
        // Squares not marked visible are left as they are; the others are shown with their number
        // as caption.
        if (!squares[i].visible)
            continue;
        page->Square[i]->show();
        page->Square[i]->setText(squares[i].caption);
    }
}

void CrossPrint::WriteClueLists() {
    // FillClueLists takes the list's meanings and the worksheet title from Module1. Its two texts
    // go to the two clue boxes, and its caption goes to this window.
    const CrosswordClueLists lists = FillClueLists(*result_, Module1.ListMeanings, Module1.WorksheetTitle);
    CrossWordFill* fill = Forms::get<CrossWordFill>();
    fill->ClueBox->SetText(lists.ClueBox);
    fill->ClueBox2->SetText(lists.ClueBox2);
    fill->ClueBox->SetSelStart(1);
    WordsUsedLabel->setText(lists.wordsUsedCaption);
}

void CrossPrint::Form_Activate() {
    if (!Module1.PuzzleHasOrphans)
        return;
    // The flag is cleared before the message box opens, so activation on its closing does not show
    // the message again.
    Module1.PuzzleHasOrphans = false;
    Dialogs::message(
        QStringLiteral("Because of the words selected, this puzzle contains \"orphans\" (uncrossed "
                       "words). You can click the <Remake Puzzle> button to try making the "
                       "puzzle again if you wish. For the best results, you may need to use less "
                       "words. If the orphans don't bother you, then proceed as usual."),
        QStringLiteral("Puzzle Made"));
}

// Closing the result window closes the whole crossword. The timer stops first, so no tick runs
// during the unloads. The title window comes back, and every crossword window still loaded goes.
void CrossPrint::Form_QueryUnload(bool&) {
    // Before its first tick the progress window is still up and the word picker loaded behind it; the grid
    // pages belong to this puzzle alone.
    Timer1->stop();
    Forms::show<Title>();
    Forms::unload<PleaseWait>();
    Forms::unload<PickWords>();
    Forms::unload<NewCross1>();
    Forms::unload<CrossWord>();
    Forms::unload<CrossWordFill>();
}

// --- Background

void CrossPrint::Coloroption_Click(int Index) {
    // Stored first because ApplyPuzzleBackground reads BackgroundChoice.
    BackgroundChoice = static_cast<std::int16_t>(Index);
    ApplyPuzzleBackground();
}

void CrossPrint::ColorLabel_Click(int Index) {
    // Indexes outside the options are ignored, so no radio button is looked up past the array.
    if (Index < 0 || Index >= kBackgroundOptions)
        return;
    // The button's click takes the choice and applies it.
    Coloroption[std::size_t(Index)]->click();
}

void CrossPrint::ApplyPuzzleBackground() {
    CrossWordFill* fill = Forms::get<CrossWordFill>();
    CrossWord* solved = Forms::get<CrossWord>();
    NewCross1* empty = Forms::get<NewCross1>();
    // All three pages go back to white first, so moving from a colour to the picture option leaves
    // no colour behind.
    fill->setBackgroundColor(Qt::white);
    solved->setBackgroundColor(Qt::white);
    empty->setBackgroundColor(Qt::white);
    const bool picture = BackgroundChoice == kPictureOption;
    Command4->setVisible(picture);
    fill->CrossImage->setVisible(picture);
    solved->CrossImage->setVisible(picture);
    empty->CrossImage->setVisible(picture);
    // The fill page takes the colour as its shape colour; the other two take it as their
    // background.
    if (const std::optional<QColor> color = BackgroundColor(BackgroundChoice)) {
        fill->setShapeColor(*color);
        solved->setBackgroundColor(*color);
        empty->setBackgroundColor(*color);
    }
}

void CrossPrint::Command4_Click() {
    // The pending clip-art flag is cleared before the picture chooser opens.
    Module1.ClipArtPending = false;
    // In its crossword mode the chooser hands the picture to the grid pages, which take it themselves.
    Forms::show<AddPic>();
}

// --- Preview, remake, worksheet, quit

void CrossPrint::Command1_Click() {
    CrossWord* page = Forms::get<CrossWord>();
    // The page is maximised before it is shown, so it opens at full screen; its picture is then
    // sized to the screen.
    page->setWindowState(page->windowState() | Qt::WindowMaximized);
    Forms::show<CrossWord>();
    page->sizeBackgroundPicture(Twips::screenWidth(), Twips::screenHeight());
}

void CrossPrint::Command6_Click() {
    // Remake unloads every page of this puzzle and the worksheet, then marks the remake as
    // pending. It shows the progress window with its bar at 0 and starts that window's own timer
    // at the remake interval. This window's timer stops before the window unloads.
    Forms::unload<NewCross1>();
    Forms::unload<CrosswordWorksheet>();
    Forms::unload<CrossWord>();
    Forms::unload<CrossWordFill>();
    Module1.RemakePending = true;
    PleaseWait* wait = Forms::show<PleaseWait>();
    wait->ProgressBar1->setValue(0);
    wait->Timer1->start(CrosswordTiming::intervals().remakeTick);
    Timer1->stop();
    Forms::unload(this);
}

void CrossPrint::LayOutAnswerGrid() {
    CrossWord* page = Forms::get<CrossWord>();
    // The answer grid is laid out at the square size derived from the screen; unlike the puzzle
    // grid, it is never autosized.
    page->placeSquares(CrosswordLayout::layOutGrid(
        page->shownSquares(),
        CrosswordLayout::captureSquareSize(Twips::screenWidth(), Twips::screenHeight())));
}

void CrossPrint::LayOutPuzzleGrid() {
    NewCross1* page = Forms::get<NewCross1>();
    const int screenWidth = Twips::screenWidth();
    const int screenHeight = Twips::screenHeight();
    // Squares of the numbered grid show only their clue number, small and in the top-left corner.
    QFont numbers(QStringLiteral("Courier New"));
    numbers.setPointSizeF(6);
    page->setSquareFont(numbers);
    page->setSquareAlignment(Qt::AlignLeft | Qt::AlignTop);
    const CrosswordLayout::Shown shown = page->shownSquares();
    std::vector<TwipsRect> squares =
        CrosswordLayout::layOutGrid(shown, CrosswordLayout::captureSquareSize(screenWidth, screenHeight));
    // Autosize replaces the squares with a layout at the size autoSize derives, and it records the
    // columns and rows used in Module1.
    if (AutoS->isChecked()) {
        const CrosswordLayout::AutoSize autoSize =
            CrosswordLayout::autoSize(shown, screenWidth, screenHeight);
        Module1.UsedColumns = autoSize.usedColumns;
        Module1.UsedRows = autoSize.usedRows;
        squares = CrosswordLayout::layOutGrid(shown, autoSize.size);
    }
    page->placeSquares(squares);

    // Back to its normal size, as high as its grid, centred.
    page->sizeBackgroundPicture(screenWidth, screenHeight);
    page->setWindowState(page->windowState() & ~Qt::WindowMaximized);
    Forms::show<NewCross1>();
    // The height is set after the page is shown, from the laid-out squares converted from twips.
    // The page is then centred and kept on screen at that size.
    page->resize(page->width(), Twips::toPixels(CrosswordLayout::pageHeight(squares, shown)));
    Twips::centre(page);
    page->keepOnScreen();
}

void CrossPrint::Command5_Click() {
    // The message box waits for OK before anything is laid out.
    Dialogs::message(
        QStringLiteral("It will take a few seconds to compile the worksheet. During that time, do "
                       "not use the keyboard or mouse. Click OK when you are ready to begin."),
        QStringLiteral("Create Worksheet"));
    LayOutAnswerGrid();
    LayOutPuzzleGrid();
    // This window hides, and CapturePending is set before NewCross1 starts the capture.
    hide();
    Module1.CapturePending = true;
    Forms::get<NewCross1>()->startCapture();
}

void CrossPrint::Command3_Click() {
    // Quit ends the whole program, not only the crossword.
    Forms::endProgram();
}

void CrossPrint::Timer1_Timer() {
    // The guard skips a tick that arrives while the previous one is still running.
    ReentryGuard guard(tickRunning_);
    if (!guard)
        return;
    // A window whose build failed is unloaded instead of finishing the hand-over.
    if (BuildFailed == 1) {
        Forms::unload(this);
        return;
    }
    // The progress window is hidden only if it is there.
    if (PleaseWait* wait = Forms::find<PleaseWait>())
        wait->hide();
    Forms::unload<PickWords>();
    // Later ticks would find nothing left to do.
    Timer1->stop();
}
