/*
 * Builds the crossword worksheet in two timed passes around the grid pages' pictures. Form_Load
 * writes the heading, the directions and the answer key's heading, records in ClueInsertPos where
 * the puzzle's picture will go, and starts Timer1. Each visible tick runs one pass, chosen by
 * whether AnswerBox1 is hidden. The first pass pastes the empty grid and the clue lists, shows
 * AnswerBox1, sets Module1.CapturePending, hides the worksheet and has the CrossWord page take its
 * picture. The page shows the worksheet again, and the next tick pastes the solved grid into the
 * key and stops the timer. The pictures reach this window through RichTextDocument's shared paste
 * picture.
 */
#include "puzzles/CrosswordWorksheet.h"

#include "activities/SheetHeading.h"
#include "editor/WorksheetEditor.h"
#include "platform/Dialogs.h"
#include "platform/ReentryGuard.h"
#include "puzzles/CrossWord.h"
#include "puzzles/CrossWordFill.h"
#include "puzzles/CrosswordTiming.h"
#include "puzzles/NewCross1.h"
#include "state/Module1.h"

#include <QTextCursor>
#include <QTextImageFormat>
#include <QTimer>

namespace {

// Times New Roman as the clue lists and the key's heading want it, left aligned unless said otherwise.
TextStyle underlined(double points, bool bold, bool underline, int alignment = Alignment::Left) {
    TextStyle style = timesStyle(points, bold, false, alignment);
    style.underline = underline;
    return style;
}

// The size at which the picture at `position` of `document` stands; empty when there is none.
QSizeF standingAt(RichTextDocument* document, int position) {
    // One character is selected from `position`; when there is none, or it is not an image, the
    // result is an empty size.
    QTextCursor cursor(document->document());
    cursor.setPosition(position);
    if (!cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor) ||
        !cursor.charFormat().isImageFormat())
        return {};
    const QTextImageFormat picture = cursor.charFormat().toImageFormat();
    return {picture.width(), picture.height()};
}

} // namespace

CrosswordWorksheet::CrosswordWorksheet()
    : Editor(new WorksheetEditor(this, WorksheetWindow::CrosswordWorksheet)) {
    // The timer is parented to the window, so it goes away with it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &CrosswordWorksheet::Timer1_Timer);
}

void CrosswordWorksheet::Form_Load() {
    Editor->PrepareEditorWindow();
    // The pictures come in later ticks: until "All done!" the worksheet takes no keys or clicks, so nothing
    // the teacher does can move the place where the puzzle's picture goes.
    Editor->setEnabled(false);
    RichTextDocument* quiz = Editor->QuizBox;
    WriteSheetHeading(*Editor, Module1.WorksheetTitle);
    // The run carries no text, only a style.
    quiz->AppendStyledText(StyledRun{QString(), Style().size(12).bold(true).italic(true)});
    WriteDirections();
    quiz->AppendStyledText(StyledRun{QString(), Style().bold(false).italic(false)});
    // Taken right after the directions and before the key's heading, which goes into AnswerBox1,
    // not QuizBox.
    ClueInsertPos = static_cast<std::int16_t>(quiz->SelStart());
    WriteAnswerKeyHeader();
    Editor->FinishEditorSetup();
    Timer1->start(CrosswordTiming::intervals().worksheetTick);
}

void CrosswordWorksheet::WriteDirections() {
    RichTextDocument* quiz = Editor->QuizBox;
    quiz->AppendStyledText(StyledRun{
        QStringLiteral(
            "\nDirections: Use the clues below to fill in the words across and down in the puzzle.\n"),
        Style().align(Alignment::Centre)});
    quiz->AppendStyledText(StyledRun{QString(), Style().align(Alignment::Left)});
}

void CrosswordWorksheet::WriteAnswerKeyHeader() {
    RichTextDocument* key = Editor->AnswerBox1;
    // The key is cleared first, so its heading is the first thing in it.
    key->SetText(QString());
    key->AppendStyledText(
        StyledRun{QLatin1Char('\n') + Module1.WorksheetTitle + QStringLiteral(" Answer Key\n\n"),
                  underlined(16, true, true, Alignment::Centre)});
    key->AppendStyledText(StyledRun{QString(), Style().align(Alignment::Left).underline(false)});
}

void CrosswordWorksheet::WriteClueLists() {
    RichTextDocument* quiz = Editor->QuizBox;
    CrossWordFill* fill = Forms::find<CrossWordFill>();
    // Without a CrossWordFill window both lists are empty. The blank check below then fails, so
    // `fill` is not used.
    QString across = fill ? fill->ClueBox->Text() : QString();
    if (across.startsWith(QLatin1Char(' '))) {
        // FillClueLists starts the Across box with one blank for this, so only that blank is
        // dropped here and no clue line loses its own. The trimmed text is also written back into
        // the fill's box.
        across.remove(0, 1);
        fill->ClueBox->SetText(across);
    }
    const QString down = fill ? fill->ClueBox2->Text() : QString();
    quiz->AppendStyledText(StyledRun{QStringLiteral("Across:\n"), underlined(12, true, true)});
    // Two line feeds leave a blank line between the last Across clue and the Down heading.
    quiz->AppendStyledText(StyledRun{across + QStringLiteral("\n\n"), underlined(10, false, false)});
    quiz->AppendStyledText(StyledRun{QStringLiteral("Down:\n"), underlined(12, true, true)});
    quiz->AppendStyledText(StyledRun{down, underlined(10, false, false)});
    // The fill window is unloaded once its boxes are read, so a second call would write empty
    // lists.
    Forms::unload<CrossWordFill>();
}

bool CrosswordWorksheet::PasteGrid(RichTextDocument* document, int position, const QString& missing) {
    if (RichTextDocument::PastePicture().isNull()) {
        // Nothing is pasted then, and the caller skips fitting.
        Dialogs::message(missing, QStringLiteral("Error!"));
        return false;
    }
    document->SetSelStart(position);
    document->SetSelAlignment(Alignment::Centre);
    const bool pasted = document->PasteAtCaret(position);
    // Each picture goes in once.
    RichTextDocument::SetPastePicture(QImage());
    return pasted;
}

void CrosswordWorksheet::FitGrid(RichTextDocument* document, int position, bool withFollowing,
                                 GridPage* page) {
    const QSizeF pasted = standingAt(document, position);
    document->FitPictureToPage(position, withFollowing);
    const QSizeF fitted = standingAt(document, position);
    // A new picture is drawn only when the fitting changed the size the picture stands at. It is
    // skipped when there is no page or no image at `position`. For example, a picture pasted at
    // 600×400 and fitted to 500×333 is drawn again for 500×333.
    if (!page || fitted.isEmpty() || fitted == pasted)
        return;
    const QImage again = page->picture(fitted);
    if (again.isNull())
        return;
    // The fitted picture, one character, is deleted and the new one is pasted at the same
    // position, unfitted.
    document->SetSelStart(position);
    document->SetSelLength(1);
    document->SetSelText(QString());
    RichTextDocument::SetPastePicture(again);
    document->PasteAtCaret(position);
    RichTextDocument::SetPastePicture(QImage());
}

void CrosswordWorksheet::PastePuzzle() {
    RichTextDocument* quiz = Editor->QuizBox;
    // The puzzle stands on the first page, under the heading and the directions.
    if (PasteGrid(
            quiz, ClueInsertPos,
            QStringLiteral("The picture of the crossword grid could not be made, so the worksheet has no "
                           "puzzle grid. The clues and the answer key are there; you can make the "
                           "crossword again to get its grid.")))
        FitGrid(quiz, ClueInsertPos, false, Forms::find<NewCross1>());
    // Two line feeds after the picture keep the clue lists below it.
    quiz->AppendStyledText(StyledRun{QStringLiteral("\n\n"), TextStyle{}});
    quiz->AppendStyledText(StyledRun{QString(), Style().align(Alignment::Left)});
    WriteClueLists();
    // Showing AnswerBox1 makes the next visible tick run PasteAnswerKeyGrid instead of this pass.
    Editor->AnswerBox1->show();
    quiz->hide();
    // This tells the CrossWord page's timer to take its picture on its next tick. The hidden
    // worksheet's own ticks do nothing until the page shows it again.
    Module1.CapturePending = true;
    hide();
    if (CrossWord* page = Forms::show<CrossWord>()) {
        if (!page->isMaximized())
            page->keepOnScreen();
        page->startCapture();
    }
}

void CrosswordWorksheet::PasteAnswerKeyGrid() {
    RichTextDocument* key = Editor->AnswerBox1;
    // The key's grid goes at the end of the key's text, below its heading.
    const int position = int(key->Text().size());
    const bool pasted = PasteGrid(
        key, position,
        QStringLiteral("The picture of the solved crossword grid could not be made, so the answer key "
                       "has no grid. The worksheet itself is ready."));
    key->AppendStyledText(StyledRun{QStringLiteral("\n\n"), TextStyle{}});
    key->AppendStyledText(StyledRun{QString(), Style().align(Alignment::Left)});
    // The key, its grid as large as the page lets it, prints on one page.
    if (pasted)
        FitGrid(key, position, true, Forms::find<CrossWord>());
    key->SetSelStart(1);
    Editor->QuizBox->show();
    key->hide();
    Editor->QuizBox->SetSelStart(0);
    // No further passes run once both pictures are in.
    Timer1->stop();
    // The pictures and their fitting belong to the composed worksheet, as its texts do.
    Editor->forgetComposition();
    Editor->setEnabled(true);
    Dialogs::message(
        QStringLiteral("Ok! This crossword worksheet is ready for editing, saving, or printing!"),
        QStringLiteral("All done!"));
}

void CrosswordWorksheet::Timer1_Timer() {
    // A tick that comes while another is still running returns at once, so no pass starts twice.
    ReentryGuard guard(tickRunning_);
    if (!guard)
        return;
    // A tick while the worksheet is hidden (a grid page is taking its picture) does nothing, so the
    // passes come in their turn.
    if (!isVisible())
        return;
    if (Editor->AnswerBox1->isHidden())
        PastePuzzle();
    else
        PasteAnswerKeyGrid();
}
