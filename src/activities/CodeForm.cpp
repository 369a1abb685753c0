/*
 * Composes a secret-code, coded-riddle or crypto-quip worksheet in its editor window while the
 * window loads. Form_Load prepares the editor and retitles it for the crypto-quip. It sets
 * LineWidth, copies Module1's state into a CodeSheet, then writes the heading and directions, the
 * body and the answer key. WriteBodyAndKey draws the code key, keeps a copy in CodeKey, and hands
 * the sheet back to Module1 only for the secret code. FinishEditorSetup runs last, once both
 * documents are written.
 */
#include "activities/CodeForm.h"

#include "activities/SheetHeading.h"
#include "editor/WorksheetEditor.h"
#include "platform/RandomSource.h"
#include "state/Module1.h"

namespace {

// The shared word-sheet fields come from takeFromModule1; the kind and the collected riddles are
// copied in on top of them.
CodeSheet sheetFromModule1(int lineWidth) {
    CodeSheet sheet;
    takeFromModule1(sheet, lineWidth);
    sheet.activityKind = Module1.ActivityKind;
    sheet.riddleQuestions = Module1.RiddleQuestions;
    sheet.riddleAnswers = Module1.RiddleAnswers;
    sheet.riddleCount = Module1.RiddleCount;
    return sheet;
}

} // namespace

CodeForm::CodeForm() : Editor(new WorksheetEditor(this, WorksheetWindow::CodeForm)) {}

void CodeForm::Form_Load() {
    Editor->PrepareEditorWindow();
    if (Module1.ActivityKind == ActivityKindValue::CryptoQuip)
        setWindowTitle(QStringLiteral("CryptoQuip Worksheet"));
    // LineWidth must be set before sheetFromModule1, which passes it into the sheet for the rules
    // and the key table.
    Editor->LineWidth = Editor->Row.lineWidth;

    CodeSheet sheet = sheetFromModule1(Editor->LineWidth);
    WriteHeader(sheet);
    WriteBodyAndKey(sheet);
    Editor->FinishEditorSetup();
}

void CodeForm::WriteHeader(const CodeSheet& sheet) {
    RichTextDocument* quiz = Editor->QuizBox;
    WriteSheetHeading(*Editor, sheet.worksheetTitle);
    // The empty run only sets the style that the directions text after it takes on.
    quiz->AppendStyledText(StyledRun{QString(), timesStyle(12, true, true, Alignment::Left)});
    quiz->AppendStyledText(WriteDirections(sheet));
    // Italic and bold are switched off again so that the body does not inherit them from the
    // directions.
    quiz->AppendStyledText(StyledRun{QString(), Style().italic(false).bold(false)});
}

void CodeForm::WriteBodyAndKey(CodeSheet& sheet) {
    RandomSource& random = RandomSource::global();
    // The key must exist before WriteCodeBody encodes each item with it, and MakeCodeKey reseeds,
    // so every load gets a fresh code.
    sheet.codeKey = MakeCodeKey(random);
    CodeKey = sheet.codeKey;
    Editor->QuizBox->AppendStyledText(WriteCodeBody(sheet, random));
    // Only the secret code draws items from the marked words and fills worksheetOrder; the riddle
    // kinds have nothing to write back.
    if (sheet.activityKind != ActivityKindValue::CodedRiddles &&
        sheet.activityKind != ActivityKindValue::CryptoQuip)
        handBackToModule1(sheet);

    // The key keeps the answer box's own font.
    Editor->AnswerBox->SetText(QString());
    Editor->AnswerBox->AppendStyledText(WriteAnswerKey(sheet));
}
