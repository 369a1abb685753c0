#include "activities/Scramble.h"

#include "editor/WorksheetEditor.h"
#include "platform/RandomSource.h"
#include "state/Module1.h"

namespace {

TextStyle times(double points, bool bold, bool italic, int alignment) {
    TextStyle style;
    style.fontName = QStringLiteral("Times New Roman");
    style.fontSize = points;
    style.bold = bold;
    style.italic = italic;
    style.alignment = alignment;
    return style;
}

} // namespace

Scramble::Scramble() : Editor(new WorksheetEditor(this, WorksheetWindow::Scramble)) {}

void Scramble::Form_Load() {
    Editor->PrepareEditorWindow();
    RichTextDocument* quiz = Editor->QuizBox;
    quiz->SetText(QString());
    quiz->AppendStyledText(StyledRun{QString(), times(10, false, false, Alignment::Centre)});
    Editor->WriteNameDateLine();
    quiz->AppendStyledText(StyledRun{QLatin1Char('\n') + Module1.WorksheetTitle + QLatin1Char('\n'),
                                     times(18, true, false, Alignment::Centre)});
    quiz->AppendStyledText(StyledRun{QString(), times(12, true, true, Alignment::Centre)});
    WriteDirections();
    quiz->AppendStyledText(StyledRun{QString(), times(12, false, false, Alignment::Left)});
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
