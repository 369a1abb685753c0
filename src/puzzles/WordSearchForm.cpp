#include "puzzles/WordSearchForm.h"

#include "app/Title.h"
#include "editor/WorksheetEditor.h"
#include "platform/Dialogs.h"
#include "platform/RandomSource.h"
#include "state/Module1.h"

#include <algorithm>

namespace {

const QString kCourier = QStringLiteral("Courier New");
const QString kTimes = QStringLiteral("Times New Roman");

} // namespace

WordSearchForm::WordSearchForm() : Editor(new WorksheetEditor(this, WorksheetWindow::WordSearchForm)) {}

void WordSearchForm::Form_Load() {
    Editor->PrepareEditorWindow();
    PackMarkedWords();
    Editor->LineWidth = Editor->Row.lineWidth;

    // The words keep their blank-free form in the list; a word with nothing left is no word to find.
    const int count = std::clamp(int(Module1.ChosenWordCount), 0, kMaxWords);
    QStringList words, meanings;
    for (int i = 1; i <= count; ++i) {
        Module1.ListWords[i].remove(QLatin1Char(' '));
        words << Module1.ListWords[i];
        meanings << Module1.ListMeanings[i];
    }
    const WordSearchWords bank = WithoutBlanks(words, meanings);

    // The grid first: a puzzle given up leaves nothing half made.
    if (!MakePuzzle(bank.words))
        return;

    RichTextDocument* quiz = Editor->QuizBox;
    quiz->SetText(QString());
    quiz->AppendStyledText(
        StyledRun{QString(), Style().font(kCourier, 10).regular().bold(true).align(Alignment::Centre)});
    Editor->WriteNameDateLine();
    quiz->AppendStyledText(StyledRun{QStringLiteral("\n"), TextStyle{}});
    Editor->LineText = Module1.WorksheetTitle;
    WriteCenteredLine();
    WriteDirections();
    QString rows = WordSearchRows(SearchGrid, RandomSource::global());
    rows.chop(1); // the last row's line feed is the word bank's
    quiz->AppendStyledText(StyledRun{rows, Style().font(kCourier, 12).regular().align(Alignment::Centre)});
    WriteWordBank(bank);
    WriteAnswerKey();
    quiz->AppendStyledText(
        StyledRun{QStringLiteral("\n"), Style().font(kCourier, 10).regular().align(Alignment::Left)});
    Editor->FinishEditorSetup();
}

void WordSearchForm::PackMarkedWords() {
    int n = 1;
    for (int i = 1; i <= kMaxWords; ++i) {
        if (Module1.ChosenFlags[i] != 1)
            continue;
        Module1.ListWords[n] = Module1.ListWords[i];
        Module1.ListMeanings[n] = Module1.ListMeanings[i];
        ++n;
    }
}

bool WordSearchForm::MakePuzzle(const QStringList& words) {
    SearchGrid = MakeWordSearch(words, Module1.PuzzleAcross, Module1.PuzzleDown, Module1.EasyPuzzle,
                                RandomSource::global());
    // The key and any later look at the sizes see the grid as it was built.
    Module1.PuzzleAcross = static_cast<std::int16_t>(SearchGrid.width);
    Module1.PuzzleDown = static_cast<std::int16_t>(SearchGrid.height);
    if (!SearchGrid.gaveUp)
        return true;
    GiveUp();
    return false;
}

void WordSearchForm::GiveUp() {
    Dialogs::message(QStringLiteral("Unable to create this puzzle. Try using less words."),
                     QStringLiteral("Error!"));
    Forms::show<Title>();
    Forms::unload(this);
}

// A line feed gives its format to the empty line after it: the heading's own line feed is in the
// worksheet's base font, so the empty line under the heading keeps the base size, not the heading's.
void WordSearchForm::WriteCenteredLine() {
    RichTextDocument* quiz = Editor->QuizBox;
    quiz->AppendStyledText(
        StyledRun{Editor->LineText, Style().font(kTimes, 18).regular().bold(true).align(Alignment::Centre)});
    quiz->AppendStyledText(
        StyledRun{QStringLiteral("\n"), Style().font(kCourier, 9.75).regular().align(Alignment::Centre)});
}

// Opens with the line feed that ends the empty line under the heading.
void WordSearchForm::WriteDirections() {
    Editor->QuizBox->AppendStyledText(StyledRun{
        QStringLiteral("\n\nDirections: Find and circle each of the words listed below the puzzle.\n\n\n"),
        Style().font(kCourier, 9.75).regular().bold(true).italic(true).align(Alignment::Centre)});
}

void WordSearchForm::WriteWordBank(const WordSearchWords& bank) {
    const WordBankContent content = Module1.WordBankMode == WordBankModeValue::Meanings
                                        ? WordBankContent::Meanings
                                        : WordBankContent::Words;
    // The last row's line feed in the bank's heading format, so the empty line above the heading is as
    // high as the heading; the bank's own alignment then applies from that empty line on.
    Editor->QuizBox->AppendStyledText(
        StyledRun{QStringLiteral("\n"), Style().font(kCourier, 10).bold(true).underline(true)});
    Editor->QuizBox->AppendStyledText(WordSearchBank(bank.words, bank.meanings, content, Editor->LineWidth));
}

void WordSearchForm::WriteAnswerKey() {
    Editor->AnswerBox->SetText(QString());
    Editor->AnswerBox->AppendStyledText(WordSearchKey(SearchGrid, Module1.WorksheetTitle));
}
