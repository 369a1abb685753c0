/*
 * Lets the teacher pick one of five quiz formats, stores the choice in Module1.QuizFormat on
 * Continue, and moves on to QuizOptions5. Go Back returns to ChooseList. The constructor builds a
 * radio button and a clickable caption for each row of kOptions. That table ties each radio-button
 * member to its caption's key in Label3, so a caption click can find and check its button.
 * Form_Load centres the window and paints its background.
 */
#include "activities/QuizOptions3.h"

#include "app/ProgramFolder.h"
#include "lists/ChooseList.h"
#include "lists/QuizOptions5.h"
#include "platform/ClickableLabel.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One row of the format list: a pointer to the QuizOptions3 member that receives the new radio
// button, that button's object name, the caption's Label3 key and click index, and the caption
// text.
struct Option {
    QRadioButton* QuizOptions3::*button;
    const char* name;
    // Not the display position: the keys run 0, 3, 1, 2, 5 down the window. The same number names
    // the caption object, keys Label3 and reaches Label3_Click.
    int labelIndex;
    const char* text;
};

// Top to bottom, as the window shows them.
const Option kOptions[] = {
    {&QuizOptions3::MC, "MC", 0, "Multiple Choice (Choose the word)"},
    {&QuizOptions3::MC2, "MC2", 3, "Multiple Choice (Choose the meaning)"},
    {&QuizOptions3::Match, "Match", 1, "Matching"},
    {&QuizOptions3::FillNo, "FillNo", 2, "Fill-in WITHOUT a word bank"},
    {&QuizOptions3::FillYes, "FillYes", 5, "Fill-in WITH a word bank"},
};

} // namespace

QuizOptions3::QuizOptions3() {
    setObjectName(QStringLiteral("QuizOptions3"));
    setWindowTitle(QStringLiteral("Activity Setup"));

    auto* layout = new QHBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/icons/tavrelo.png")).scaled(64, 64));
    layout->addWidget(Image1, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    Frame2 = new QGroupBox(QStringLiteral("What Type of Quiz?"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(Frame2);
    int row = 0;
    for (const Option& option : kOptions) {
        auto* button = new QRadioButton(Frame2);
        button->setObjectName(QString::fromLatin1(option.name));
        // MC, MC2, Match, FillNo and FillYes are only set here, through the member pointer.
        // Command1_Click relies on all five being filled.
        this->*option.button = button;
        auto* label = new ClickableLabel(QString::fromLatin1(option.text), Frame2);
        label->setObjectName(QStringLiteral("Label3_%1").arg(option.labelIndex));
        Label3[option.labelIndex] = label;
        // Copied so that each caption's lambda reports its own row's key, not the loop variable.
        const int index = option.labelIndex;
        connect(label, &ClickableLabel::clicked, this, [this, index] { Label3_Click(index); });
        grid->addWidget(button, row, 0);
        grid->addWidget(label, row, 1);
        ++row;
    }
    // All five buttons share the parent Frame2, so Qt keeps them mutually exclusive. With MC
    // checked from the start, exactly one is always checked and Command1_Click always sets a
    // format.
    MC->setChecked(true);
    right->addWidget(Frame2);

    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Continue"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Go Back"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    right->addLayout(buttons);
    layout->addLayout(right);

    connect(Command1, &QPushButton::clicked, this, &QuizOptions3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QuizOptions3::Command2_Click);
    setFixedSize(440, 280);
}

void QuizOptions3::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
}

// Checks the button whose row has this key. An Index that no row carries checks nothing.
void QuizOptions3::Label3_Click(int Index) {
    for (const Option& option : kOptions)
        if (option.labelIndex == Index)
            (this->*option.button)->setChecked(true);
}

// Only one button can be checked, so the order of these tests does not change the result.
void QuizOptions3::Command1_Click() {
    if (MC->isChecked())
        Module1.QuizFormat = QuizFormatValue::ChooseWord;
    else if (Match->isChecked())
        Module1.QuizFormat = QuizFormatValue::Matching;
    else if (FillNo->isChecked())
        Module1.QuizFormat = QuizFormatValue::FillIn;
    else if (FillYes->isChecked())
        Module1.QuizFormat = QuizFormatValue::FillInWordBank;
    else if (MC2->isChecked())
        Module1.QuizFormat = QuizFormatValue::ChooseMeaning;
    // The format is stored first, so it is already in Module1 when the heading step appears.
    Forms::show<QuizOptions5>();
    Forms::unload(this);
}

// Going back leaves Module1.QuizFormat as it was.
void QuizOptions3::Command2_Click() {
    Forms::show<ChooseList>();
    Forms::unload(this);
}
