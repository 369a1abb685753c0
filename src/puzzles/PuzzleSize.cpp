/*
 * Asks how large the word search should be, with one spin bar for across and one for down, each
 * limited to 10 to 30 and starting at 20. Form_Load and the bars' Change signals keep each value
 * label showing its bar's value. OK stores both values as Module1.PuzzleAcross and PuzzleDown,
 * opens a fresh word-search window and closes this one. Go Back reopens the options window
 * instead.
 */
#include "puzzles/PuzzleSize.h"

#include "activities/ColumnRows.h"
#include "app/ProgramFolder.h"
#include "platform/Pictures.h"
#include "platform/SpinScrollBar.h"
#include "platform/Twips.h"
#include "puzzles/QuizOptions.h"
#include "puzzles/WordSearchForm.h"
#include "state/Module1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSmallest = 10;
constexpr int kLargest = 30;
constexpr int kStart = 20;

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

SpinScrollBar* makeSpin(QWidget* parent, const char* name) {
    // Each bar starts at kStart and stays within kSmallest to kLargest, so both sizes the OK
    // button stores lie between 10 and 30.
    auto* bar = new SpinScrollBar(kSmallest, kLargest, kStart, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setFixedSize(18, 40);
    return bar;
}

} // namespace

PuzzleSize::PuzzleSize() {
    setObjectName(QStringLiteral("PuzzleSize"));
    setWindowTitle(QStringLiteral("Puzzle Size"));

    auto* layout = new QVBoxLayout(this);
    Label1 = makeLabel(this, "Label1", QStringLiteral("How big do you want this puzzle to be?"));
    layout->addWidget(Label1);

    auto* sizes = new QGridLayout;
    Label3 = makeLabel(this, "Label3", QStringLiteral("Across:"));
    Labelx = makeLabel(this, "Labelx");
    VScrollx = makeSpin(this, "VScrollx");
    Label4 = makeLabel(this, "Label4", QStringLiteral("Down:"));
    Labely = makeLabel(this, "Labely");
    VScrolly = makeSpin(this, "VScrolly");
    // Each value label has room for a two-digit size and takes its text as plain text, not markup.
    for (QLabel* value : {Labelx, Labely}) {
        value->setMinimumWidth(30);
        value->setTextFormat(Qt::PlainText);
    }
    sizes->addWidget(Label3, 0, 0);
    sizes->addWidget(Labelx, 0, 1);
    sizes->addWidget(VScrollx, 0, 2);
    sizes->addWidget(Label4, 0, 4);
    sizes->addWidget(Labely, 0, 5);
    sizes->addWidget(VScrolly, 0, 6);
    // The empty column 3 keeps a gap of at least 40 pixels between the across and down groups, and
    // the stretch in column 7 holds both groups at the left.
    sizes->setColumnMinimumWidth(3, 40);
    sizes->setColumnStretch(7, 1);
    layout->addLayout(sizes);

    Label2 =
        makeLabel(this, "Label2",
                  QStringLiteral("Note: The program will use this number as a minimum. The puzzle size may "
                                 "have to be adjusted to make all of the words fit..."));
    Label2->setWordWrap(true);
    layout->addWidget(Label2);

    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Go Back"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    connect(VScrollx, &SpinScrollBar::Change, this, &PuzzleSize::VScrollx_Change);
    connect(VScrolly, &SpinScrollBar::Change, this, &PuzzleSize::VScrolly_Change);
    connect(Command1, &QPushButton::clicked, this, &PuzzleSize::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PuzzleSize::Command2_Click);
    setFixedSize(360, 200);
}

void PuzzleSize::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    // The value labels are created without text, so they show the starting sizes only once this
    // runs; after that only Change updates them.
    Labelx->setText(itemNumber(VScrollx->Value()));
    Labely->setText(itemNumber(VScrolly->Value()));
}

void PuzzleSize::VScrollx_Change() {
    Labelx->setText(itemNumber(VScrollx->Value()));
}

void PuzzleSize::VScrolly_Change() {
    Labely->setText(itemNumber(VScrolly->Value()));
}

void PuzzleSize::Command1_Click() {
    // The casts to 16 bits lose nothing, because the bars never go outside 10 to 30.
    Module1.PuzzleAcross = static_cast<std::int16_t>(VScrollx->Value());
    Module1.PuzzleDown = static_cast<std::int16_t>(VScrolly->Value());
    // The word-search window composes its whole sheet while it loads, or gives up and shows the main window.
    Forms::showFresh<WordSearchForm>();
    Forms::unload(this);
}

void PuzzleSize::Command2_Click() {
    // Go Back discards the sizes, since nothing is written to Module1, and reopens a fresh options
    // window.
    Forms::showFresh<QuizOptions>();
    Forms::unload(this);
}
