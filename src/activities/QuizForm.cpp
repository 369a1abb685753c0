#include "activities/QuizForm.h"

#include "activities/QuizGenerators.h"
#include "activities/QuizOptions3.h"
#include "activities/SheetHeading.h"
#include "app/Title.h"
#include "editor/WorksheetEditor.h"
#include "editor/WorksheetFiles.h"
#include "platform/Dialogs.h"
#include "platform/RandomSource.h"
#include "state/Module1.h"

#include <QAction>

namespace {

// Multiple choice needs four wrong choices that differ from each other and from the right one.
QString notEnoughChoices(int quizFormat) {
    const QString what =
        quizFormat == QuizFormatValue::ChooseMeaning ? QStringLiteral("meanings") : QStringLiteral("words");
    return QStringLiteral("There are not enough different %1 on this list for this multiple choice quiz. It "
                          "needs at least five different %1. Please choose a longer list or another type "
                          "of quiz.")
        .arg(what);
}

} // namespace

QString QuizDirections(int quizFormat) {
    switch (quizFormat) {
    case QuizFormatValue::ChooseWord:
        return QStringLiteral("Directions: Choose the word that best matches the meaning.");
    case QuizFormatValue::Matching:
        return QStringLiteral(
            "Directions: Write the number of each word beside the meaning it best matches.");
    case QuizFormatValue::FillIn:
        return QStringLiteral("Directions: Fill in the word that best matches the meaning provided.");
    case QuizFormatValue::FillInWordBank:
        return QStringLiteral(
            "Directions: Using the words provided, fill in each blank with the most appropriate answer.");
    case QuizFormatValue::ChooseMeaning:
        return QStringLiteral("Directions: Choose the meaning that best matches the word.");
    case QuizFormatValue::Alphabetize:
        return QStringLiteral("Directions: Put the words below in alphabetical order.");
    default:
        return {};
    }
}

QuizForm::QuizForm() : Editor(new WorksheetEditor(this, WorksheetWindow::QuizForm)) {
    // "Back to Quiz Options" goes back to the format step of a quiz; the alphabetize sheet and a reopened
    // worksheet have no such step, and Form_Load disables the entry for them.
    Editor->ShowQuizOptions = [] {
        Forms::show<QuizOptions3>();
    };
}

void QuizForm::Form_Load() {
    Editor->PrepareEditorWindow();
    if (Module1.ActivityKind == ActivityKindValue::OpenSaved) {
        ReopenSavedWorksheet();
        return;
    }
    if (!hasEnoughChoices(Module1.QuizFormat, Module1.ListWords, Module1.ListMeanings,
                          Module1.ListWordCount)) {
        GiveUp(notEnoughChoices(Module1.QuizFormat), QStringLiteral("Oops!"));
        return;
    }
    ComposeQuiz();
    Editor->QZBack->setEnabled(Module1.ActivityKind != ActivityKindValue::Alphabetize);
    Editor->FinishEditorSetup();
}

void QuizForm::ComposeQuiz() {
    Editor->LineWidth = Editor->Row.lineWidth;
    WriteHeader();
    WriteBodyAndKey();
}

void QuizForm::WriteHeader() {
    WriteSheetHeading(*Editor, Module1.WorksheetTitle);
    Editor->QuizBox->AppendStyledText(StyledRun{QString(), timesStyle(12, true, true, Alignment::Centre)});
    WriteDirections();
}

void QuizForm::WriteDirections() {
    const QString directions = QuizDirections(Module1.QuizFormat);
    if (directions.isEmpty())
        return;
    Editor->QuizBox->AppendStyledText(
        StyledRun{QLatin1Char('\n') + directions + QStringLiteral("\n\n\n"), TextStyle{}});
}

void QuizForm::WriteBodyAndKey() {
    QuizSheet sheet;
    takeFromModule1(sheet, Editor->LineWidth);
    sheet.quizFormat = Module1.QuizFormat;

    // The body starts from plain 12 pt text on the left, whatever the format.
    Editor->QuizBox->AppendStyledText(StyledRun{QString(), timesStyle(12, false, false, Alignment::Left)});
    Editor->QuizBox->AppendStyledText(WriteQuizBody(sheet, RandomSource::global()));
    handBackToModule1(sheet);

    // The key keeps the answer box's own font, Times New Roman.
    Editor->AnswerBox->SetText(QString());
    Editor->AnswerBox->AppendStyledText(WriteAnswerKey(sheet));
}

void QuizForm::ReopenSavedWorksheet() {
    const QString path = WorksheetFiles::pathOf(Module1.SavedWorksheetName);
    if (!Editor->QuizBox->LoadFile(path)) {
        GiveUp(QStringLiteral("The worksheet \"%1\" could not be opened. %2")
                   .arg(Module1.SavedWorksheetName, Editor->QuizBox->LastError()),
               QStringLiteral("Error!"));
        return;
    }
    Editor->QZBack->setEnabled(false);
    Editor->FinishEditorSetup();
    setWindowTitle(Module1.SavedWorksheetName);
}

void QuizForm::GiveUp(const QString& text, const QString& title) {
    Dialogs::message(text, title);
    // The main window may still be loaded behind a reopened worksheet; then it is only brought forward.
    Forms::show<Title>();
    Forms::unload(this);
}
