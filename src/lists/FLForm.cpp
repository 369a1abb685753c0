/*
 * Hosts a ForeignPalette and sends the letter it shows to the word box (Index 0) or the meaning
 * box (Index 1) of the window named by Module1.CallingForm, then closes. The target window is
 * looked up when a button is pressed, not when the palette opens.
 */
#include "lists/FLForm.h"

#include "lists/EditWord.h"
#include "lists/ForeignPalette.h"
#include "lists/MakeNewList.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The letter is appended at the end of the box, wherever the cursor is.
void appendTo(QLineEdit* box, const QString& letter) {
    box->setText(box->text() + letter);
}

} // namespace

FLForm::FLForm() {
    setObjectName(QStringLiteral("FLForm"));
    setWindowTitle(QStringLiteral("Foreign Language Characters"));
    auto* layout = new QVBoxLayout(this);
    Frame1 = new ForeignPalette(this);
    layout->addWidget(Frame1);
    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(Frame1, &ForeignPalette::FLButton_Click, this, &FLForm::FLButton_Click);
    connect(Command1, &QPushButton::clicked, this, &FLForm::Command1_Click);
    resize(300, 200);
}

void FLForm::Form_Load() {
    Twips::centre(this);
}

void FLForm::FLButton_Click(int Index) {
    const QString letter = Frame1->Letter();
    // A window that was closed meanwhile gets nothing.
    if (Module1.CallingForm == CallingFormKey::EditWord) {
        if (EditWord* target = Forms::find<EditWord>())
            appendTo(Index == 0 ? target->TheWord : target->TheMeaning, letter);
    } else if (MakeNewList* target = Forms::find<MakeNewList>()) {
        appendTo(Index == 0 ? target->TheWord : target->TheMeaning, letter);
    }
    // The palette closes after one letter, whether or not a target window was found.
    Forms::unload(this);
}

void FLForm::Command1_Click() {
    Forms::unload(this);
}
