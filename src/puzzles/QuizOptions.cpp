/*
 * Sets up the word-search options: whether the word bank lists the words or their meanings, and
 * whether the puzzle is easy. Each radio button and the check box has a clickable label. makeLabel
 * files each label in Label3 under its index (0 for easy, 3 for words, 4 for meanings) and routes
 * its clicks to Label3_Click with that index. Continue stores both choices in Module1 and moves on
 * to the puzzle-size window. Go Back reopens the word picker, and each step closes this window
 * once the next one is shown.
 */
#include "puzzles/QuizOptions.h"

#include "app/ProgramFolder.h"
#include "lists/PickWords.h"
#include "platform/ClickableLabel.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "puzzles/PuzzleSize.h"
#include "state/Module1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Each label is stored in Label3 under its index, and the lambda keeps a copy of that index, so
// every click reaches Label3_Click with the right number.
ClickableLabel* makeLabel(QuizOptions* window, QWidget* parent, int index, const char* text) {
    auto* label = new ClickableLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QStringLiteral("Label3_%1").arg(index));
    window->Label3[index] = label;
    QObject::connect(label, &ClickableLabel::clicked, window,
                     [window, index] { window->Label3_Click(index); });
    return label;
}

QRadioButton* makeOption(QWidget* parent, const char* name) {
    auto* button = new QRadioButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

QuizOptions::QuizOptions() {
    setObjectName(QStringLiteral("QuizOptions"));
    setWindowTitle(QStringLiteral("Word Search Options"));

    auto* layout = new QHBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The icon is scaled to exactly 64 by 64, whatever its proportions.
    Image1->setPixmap(QPixmap(QStringLiteral(":/icons/tavrelo.png")).scaled(64, 64));
    layout->addWidget(Image1, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    Label1 = new QLabel(QStringLiteral("How would you like the wordbank?"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(Label1, 0, 0, 1, 2);
    WordQuiz = makeOption(Frame1, "WordQuiz");
    grid->addWidget(WordQuiz, 1, 0);
    grid->addWidget(makeLabel(this, Frame1, 3, "Give them the words"), 1, 1);
    DefinitionQuiz = makeOption(Frame1, "DefinitionQuiz");
    grid->addWidget(DefinitionQuiz, 2, 0);
    grid->addWidget(makeLabel(this, Frame1, 4, "Give them the word meanings"), 2, 1);
    grid->setColumnStretch(1, 1);
    // Both radio buttons share Frame1 as their parent, so only one of them is checked at a time;
    // words is the default.
    WordQuiz->setChecked(true);
    right->addWidget(Frame1);

    // The check box stands in the blank part at the start of its label's text.
    auto* easy = new QWidget(this);
    auto* easyGrid = new QGridLayout(easy);
    easyGrid->setContentsMargins(0, 0, 0, 0);
    // The leading blanks leave the space that the check box covers, since both widgets sit in the
    // same cell.
    ClickableLabel* easyLabel = makeLabel(this, easy, 0, "           Make puzzle easy. (No diagnal words.)");
    easyLabel->setTextFormat(Qt::PlainText);
    easyGrid->addWidget(easyLabel, 0, 0);
    Check1 = new QCheckBox(easy);
    Check1->setObjectName(QStringLiteral("Check1"));
    // The check box shares cell 0,0 with its label and is pinned to the left edge, over the blank
    // start of the text.
    easyGrid->addWidget(Check1, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // Raising the box keeps it above the label that shares its cell, so clicks on the box reach
    // the box and not the label.
    Check1->raise();
    right->addWidget(easy);

    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Continue"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Go Back"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    right->addLayout(buttons);
    layout->addLayout(right);

    connect(Command1, &QPushButton::clicked, this, &QuizOptions::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QuizOptions::Command2_Click);
    setFixedSize(440, 250);
}

void QuizOptions::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
}

void QuizOptions::Label3_Click(int Index) {
    // Index 3 selects words and index 0 toggles the easy box; any other index, which here can only
    // be 4, selects meanings.
    switch (Index) {
    case 3:
        WordQuiz->setChecked(true);
        break;
    case 0:
        Check1->setChecked(!Check1->isChecked());
        break;
    default:
        DefinitionQuiz->setChecked(true);
        break;
    }
}

void QuizOptions::Command1_Click() {
    Module1.EasyPuzzle = Check1->isChecked();
    // Meanings are chosen whenever the words button is not checked.
    Module1.WordBankMode = WordQuiz->isChecked() ? WordBankModeValue::Words : WordBankModeValue::Meanings;
    // Both choices are written before the size window opens, and this window closes only after
    // that window has been shown fresh.
    Forms::showFresh<PuzzleSize>();
    Forms::unload(this);
}

void QuizOptions::Command2_Click() {
    Forms::showFresh<PickWords>();
    Forms::unload(this);
}
