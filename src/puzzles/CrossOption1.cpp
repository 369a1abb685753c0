/*
 * Shows the first crossword option window: an explanation, Speed and Quality labels at the ends of
 * a horizontal scroll bar, and Continue and Go Back buttons. Continue stores the bar's value in
 * Module1.CrosswordQuality and moves on to CrossOption2; Go Back returns to QuizOptions5. In both
 * cases the next window is shown before this one is unloaded.
 */
#include "puzzles/CrossOption1.h"

#include "app/ProgramFolder.h"
#include "lists/QuizOptions5.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "puzzles/CrossOption2.h"
#include "state/Module1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

CrossOption1::CrossOption1() {
    setObjectName(QStringLiteral("CrossOption1"));
    setWindowTitle(QStringLiteral("Crossword Option"));

    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(
        QStringLiteral("To build your crossword puzzle, Tavrelo will experiment until it finds the best "
                       "placement of words. Depending on the speed of your computer and the number of words "
                       "you choose, this could be time consuming, but will result in a better looking "
                       "puzzle. Use the sliding bar below to set your preference of speed vs. quality."),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    layout->addStretch();

    auto* ends = new QHBoxLayout;
    Label2 = new QLabel(QStringLiteral("Speed"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("Quality"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    ends->addWidget(Label2);
    ends->addStretch();
    ends->addWidget(Label3);
    layout->addLayout(ends);

    // The bar runs from 20 to 200, and an arrow or page click moves it by 20, so from the starting
    // 120 the right end is four clicks away. Dragging the thumb can stop on values between the
    // steps.
    QualityBar = new QScrollBar(Qt::Horizontal, this);
    QualityBar->setObjectName(QStringLiteral("QualityBar"));
    QualityBar->setRange(kLeastQuality, kMostQuality);
    QualityBar->setSingleStep(20);
    QualityBar->setPageStep(20);
    // The arrow keys move the thumb the way they point: right towards quality.
    QualityBar->setInvertedControls(false);
    QualityBar->setValue(kDesignQuality);
    layout->addWidget(QualityBar);

    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Continue"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Go Back"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &CrossOption1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &CrossOption1::Command2_Click);
    // The size is fixed in pixels, and Form_Load centres the window from it.
    setFixedSize(460, 230);
}

void CrossOption1::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    // Each load puts the bar back at 120, so an earlier choice is not carried into a new showing.
    QualityBar->setValue(kDesignQuality);
}

void CrossOption1::Command1_Click() {
    // The value is at most 200, so it fits the 16-bit field.
    Module1.CrosswordQuality = static_cast<std::int16_t>(QualityBar->value());
    Forms::show<CrossOption2>();
    Forms::unload(this);
}

void CrossOption1::Command2_Click() {
    Forms::show<QuizOptions5>();
    Forms::unload(this);
}
