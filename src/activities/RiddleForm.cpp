/*
 * Composes the riddle worksheet into the editor's quiz document, one section after another, then
 * writes the key. The sections run in order: name and date line, title, directions, then the
 * generator output. Each section first moves the caret to the end and appends an empty run
 * carrying the style its text continues in. The riddle generators work on sheet_, which is loaded
 * from and handed back to Module1 around the letter pick. The numbering step then rewrites its
 * cells for the word items and the key.
 */
#include "activities/RiddleForm.h"

#include "activities/SheetHeading.h"
#include "editor/WorksheetEditor.h"
#include "platform/RandomSource.h"
#include "state/Module1.h"

RiddleForm::RiddleForm() : Editor(new WorksheetEditor(this, WorksheetWindow::RiddleForm)) {}

void RiddleForm::Form_Load() {
    Editor->PrepareEditorWindow();
    // Reset so that a second load starts from an empty sheet.
    sheet_ = RiddleSheet{};
    RichTextDocument* quiz = Editor->QuizBox;
    // A lone line feed gives the caret something to stand before: the name and date line is
    // written at position 0, and later sections append after it.
    quiz->SetText(QStringLiteral("\n"));
    // The name and date line goes in before that line feed, at the caret, in the document's own font.
    quiz->SetSelAlignment(Alignment::Centre);
    quiz->SetSelFontSize(10);
    quiz->SetSelBold(true);
    Editor->WriteNameDateLine();

    CaretToEnd();
    // A run with no text only changes the style that the title line, appended next, continues in.
    quiz->AppendStyledText(StyledRun{QString(), timesStyle(18, true, false, Alignment::Centre)});
    Editor->LineText = Module1.WorksheetTitle;
    WriteCenteredLine();

    CaretToEnd();
    quiz->AppendStyledText(StyledRun{QString(), timesStyle(10, true, true, Alignment::Left)});
    WriteDirections();

    CaretToEnd();
    quiz->AppendStyledText(StyledRun{QString(), timesStyle(12, false, false, Alignment::Left)});
    PickWordLetters();

    // The riddle line that NumberAnswerLetters returns is underlined; underline and bold are then
    // turned off.
    quiz->AppendStyledText(StyledRun{QString(), Style().underline(true)});
    NumberAnswerLetters();
    quiz->AppendStyledText(StyledRun{QString(), Style().underline(false).bold(false)});

    // Courier New 10 gives fixed-width columns, so each word's blank row lines up with its row of
    // cells.
    quiz->AppendStyledText(StyledRun{QString(), Style().font(QStringLiteral("Courier New"), 10)});
    WriteWordItems();
    WriteAnswerKey();
    Editor->FinishEditorSetup();
}

void RiddleForm::CaretToEnd() {
    // Placing the selection start at the text's length puts the caret after everything written so
    // far.
    Editor->QuizBox->SetSelStart(int(Editor->QuizBox->Text().size()));
}

void RiddleForm::WriteCenteredLine() {
    Editor->QuizBox->SetSelAlignment(Alignment::Centre);
    Editor->QuizBox->AppendStyledText(StyledRun{Editor->LineText + QLatin1Char('\n'), TextStyle{}});
}

void RiddleForm::WriteDirections() {
    Editor->QuizBox->AppendStyledText(StyledRun{RiddleDirections(), TextStyle{}});
}

void RiddleForm::PickWordLetters() {
    // The chosen riddle and answer are copied into the sheet before the pick, because the pick
    // splits chosenAnswer into answerChars.
    takeFromModule1(sheet_, Editor->LineWidth);
    sheet_.chosenRiddle = Module1.ChosenRiddle;
    sheet_.chosenAnswer = Module1.ChosenAnswer;
    ::PickWordLetters(sheet_, RandomSource::global());
    handBackToModule1(sheet_);
}

void RiddleForm::NumberAnswerLetters() {
    Editor->QuizBox->AppendStyledText(::NumberAnswerLetters(sheet_, RandomSource::global()));
}

void RiddleForm::WriteWordItems() {
    Editor->QuizBox->AppendStyledText(::WriteWordItems(sheet_));
}

void RiddleForm::WriteAnswerKey() {
    // The key keeps the answer box's own font, Times New Roman.
    Editor->AnswerBox->SetText(QString());
    // Cleared first, so each load replaces the key rather than adding a second one.
    Editor->AnswerBox->AppendStyledText(::WriteAnswerKey(sheet_));
}
