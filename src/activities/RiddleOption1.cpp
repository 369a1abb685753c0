/*
 * Collects riddles for a worksheet into Module1: Form_Load empties the riddle arrays, loads the
 * riddle file into the chooser's lists and shows the entry at index 0. "Add" checks the riddle in
 * the boxes and stores it in the next slot of RiddleQuestions and RiddleAnswers. A riddle taken
 * from the file is also removed from RiddleList and PunchList, and JustAdded tells the next
 * forward step to make up for that shift. "Continue" needs at least one stored riddle before
 * QuizOptions5 opens, and "Go Back" returns to JustForFun.
 */
#include "activities/RiddleOption1.h"

#include "activities/CodeGenerators.h"
#include "app/JustForFun.h"
#include "lists/CountText.h"
#include "lists/QuizOptions5.h"
#include "platform/ClickableLabel.h"
#include "platform/Dialogs.h"
#include "state/Module1.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kTotal = QStringLiteral("Total Riddles Selected for This WorkSheet: ");

} // namespace

RiddleOption1::RiddleOption1()
    : RiddleChooser(QStringLiteral("RiddleOption1"), QStringLiteral("Coded Riddles Worksheet")) {
    // The add button and the running total go into the chooser's lower area, above a row holding
    // Continue and Go Back.
    Command3 = addButton(QStringLiteral("Command3"), QStringLiteral("Add This Riddle To The WorkSheet"),
                         lowerArea());
    // The label as designed, with one blank; an add writes the count in its leading-blank form.
    TotalLabel = new QLabel(kTotal + QStringLiteral("0"), this);
    TotalLabel->setObjectName(QStringLiteral("TotalLabel"));
    lowerArea()->addWidget(TotalLabel);
    auto* buttons = new QHBoxLayout;
    Command2 = addButton(QStringLiteral("Command2"), QStringLiteral("Continue"), buttons);
    Command1 = addButton(QStringLiteral("Command1"), QStringLiteral("Go Back"), buttons);
    lowerArea()->addLayout(buttons);

    // Each picture shares its slot with its label, so clicking either one steps the same way.
    connect(Image1, &ClickableLabel::clicked, this, &RiddleOption1::Image1_Click);
    connect(Label4, &ClickableLabel::clicked, this, &RiddleOption1::Image1_Click);
    connect(Image2, &ClickableLabel::clicked, this, &RiddleOption1::Image2_Click);
    connect(Label5, &ClickableLabel::clicked, this, &RiddleOption1::Image2_Click);
    connect(Command1, &QPushButton::clicked, this, &RiddleOption1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &RiddleOption1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &RiddleOption1::Command3_Click);
    resize(560, 320);
}

void RiddleOption1::Form_Load() {
    PlaceWindow();
    // Both arrays are emptied before any add, so slots filled on an earlier visit do not carry
    // over.
    Module1.RiddleQuestions.fill(QString());
    Module1.RiddleAnswers.fill(QString());
    JustAdded = 0;
    LoadRiddles();
    // The count is reset here, so the first add writes slot 1.
    Module1.RiddleCount = 0;
    RiddleIndex = 0;
    ShowRiddleAt();
}

void RiddleOption1::Image1_Click() {
    if (JustAdded == 1) {
        // The riddle after the one taken out moved up to RiddleIndex: the step lands there.
        --RiddleIndex;
        JustAdded = 0;
    }
    StepForward();
}

void RiddleOption1::Image2_Click() {
    StepBack();
}

void RiddleOption1::Command1_Click() {
    // The next window is shown before this one is unloaded.
    Forms::show<JustForFun>();
    Forms::unload(this);
}

void RiddleOption1::Command2_Click() {
    // A count of zero only beeps and explains, and the window stays open.
    if (Module1.RiddleCount > 0) {
        Forms::show<QuizOptions5>();
        Forms::unload(this);
        return;
    }
    Dialogs::beep();
    Dialogs::message(QStringLiteral("At least one riddle must be added for this worksheet."),
                     QStringLiteral("Hey!"));
}

QString RiddleOption1::RefusalOf(const QString& answer) const {
    // The limit is checked first, so a full sheet reports the limit whatever the answer is.
    if (Module1.RiddleCount >= kMaxRiddles)
        return QStringLiteral(
                   "A worksheet holds at most %1 riddles, and %1 have been added. Press \"Continue\" "
                   "to make the worksheet.")
            .arg(kMaxRiddles);
    // The riddle worksheet's limit: a longer answer would keep the window frozen while the sheet is composed.
    if (const QString refusal = AnswerLengthRefusal(answer); !refusal.isEmpty())
        return refusal;
    // CodeLetterCount is consulted only for the crypto-quip kind, and fewer than 2 is refused;
    // other kinds skip this test.
    if (Module1.ActivityKind == ActivityKindValue::CryptoQuip && CodeLetterCount(answer) < 2)
        return QStringLiteral(
            "A crypto-quip answer needs at least two different letters from A to Z, because "
            "its hint gives two of them away. Please choose or type another answer.");
    return {};
}

void RiddleOption1::Command3_Click() {
    const QString riddle = RiddleBox->text();
    const QString answer = Punchbox->text();
    // An empty riddle or answer gets a beep and no message.
    if (riddle.isEmpty() || answer.isEmpty()) {
        Dialogs::beep();
        return;
    }
    const QString refusal = RefusalOf(answer);
    if (!refusal.isEmpty()) {
        Dialogs::beep();
        Dialogs::message(refusal, QStringLiteral("Hey!"));
        return;
    }
    // The count is raised before the store, so riddles fill slots 1 to RiddleCount and slot 0
    // stays empty; RefusalOf already refused a full sheet, so the slot index never goes past
    // kMaxRiddles.
    ++Module1.RiddleCount;
    Module1.RiddleQuestions[Module1.RiddleCount] = riddle;
    Module1.RiddleAnswers[Module1.RiddleCount] = answer;
    TotalLabel->setText(kTotal + CountText(Module1.RiddleCount));
    // A riddle of the file, its riddle line unchanged, is offered only once per visit.
    if (RiddleIndex >= 0 && RiddleIndex < RiddleList.size() && riddle == RiddleList[RiddleIndex]) {
        // Both lists lose the same index, so each riddle stays paired with its answer.
        RiddleList.removeAt(RiddleIndex);
        PunchList.removeAt(RiddleIndex);
    }
    // Emptying the boxes means a second click on Add finds them empty and only beeps, so the same
    // riddle cannot be stored twice.
    RiddleBox->clear();
    Punchbox->clear();
    JustAdded = 1;
}
