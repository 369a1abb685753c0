/*
 * Builds the scramble worksheet in a fixed order during Form_Load: the heading, the directions,
 * the scrambled items, then the answer key. WriteScrambledWords copies Module1 into sheet_ and
 * passes the hint choice to the generator. It then hands the updated marks, count and item order
 * back to Module1. WriteAnswerKey reads the item order from sheet_, so it has to run after
 * WriteScrambledWords.
 */
#include "activities/Scramble.h"

#include "activities/SheetHeading.h"
#include "editor/WorksheetEditor.h"
#include "platform/RandomSource.h"
#include "state/Module1.h"

Scramble::Scramble() : Editor(new WorksheetEditor(this, WorksheetWindow::Scramble)) {}

void Scramble::Form_Load() {
    Editor->PrepareEditorWindow();
    WriteSheetHeading(*Editor, Module1.WorksheetTitle);
    RichTextDocument* quiz = Editor->QuizBox;
    // An empty run only sets the style for the next text, here centred bold italic 12 pt for the
    // directions.
    quiz->AppendStyledText(StyledRun{QString(), timesStyle(12, true, true, Alignment::Centre)});
    WriteDirections();
    quiz->AppendStyledText(StyledRun{QString(), timesStyle(12, false, false, Alignment::Left)});
    WriteScrambledWords();
    WriteAnswerKey();
    Editor->FinishEditorSetup();
}

void Scramble::WriteDirections() {
    Editor->QuizBox->AppendStyledText(StyledRun{ScrambleDirections(), TextStyle{}});
}

void Scramble::WriteScrambledWords() {
    sheet_ = ScrambleSheet{};
    takeFromModule1(sheet_, Editor->LineWidth);
    sheet_.scrambleHint = Module1.ScrambleHint;
    Editor->QuizBox->AppendStyledText(::WriteScrambledWords(sheet_, RandomSource::global()));
    handBackToModule1(sheet_);
    // With no items, PendingWord keeps the value it held before.
    if (sheet_.chosenWordCount > 0)
        Module1.PendingWord = sheet_.pendingWord;
}

void Scramble::ScrambleWord() {
    Module1.PendingWord = ::ScrambleWord(Module1.PendingWord, RandomSource::global());
}

void Scramble::WriteAnswerKey() {
    // The key keeps the answer box's own font, Times New Roman.
    Editor->AnswerBox->SetText(QString());
    Editor->AnswerBox->AppendStyledText(::WriteAnswerKey(sheet_));
}
