#include "activities/StudyGuideForm.h"

#include "activities/StudyGenerators.h"
#include "editor/WorksheetEditor.h"
#include "state/Module1.h"

namespace {

TextStyle times(double points, bool bold, int alignment) {
    TextStyle style;
    style.fontName = QStringLiteral("Times New Roman");
    style.fontSize = points;
    style.bold = bold;
    style.alignment = alignment;
    return style;
}

} // namespace

StudyGuideForm::StudyGuideForm() : Editor(new WorksheetEditor(this, WorksheetWindow::StudyGuideForm)) {}

void StudyGuideForm::Form_Load() {
    Editor->PrepareEditorWindow();
    RichTextDocument* quiz = Editor->QuizBox;
    quiz->SetText(QString());
    quiz->AppendStyledText(StyledRun{QString(), times(10, false, Alignment::Centre)});
    Editor->WriteNameDateLine();
    quiz->AppendStyledText(StyledRun{QLatin1Char('\n') + Module1.WorksheetTitle + QLatin1Char('\n'),
                                     times(18, true, Alignment::Centre)});
    // No directions on a study sheet.
    quiz->AppendStyledText(StyledRun{QString(), times(12, false, Alignment::Left)});
    WriteStudyList();
    Editor->FinishEditorSetup();
}

void StudyGuideForm::WriteStudyList() {
    WordSheet sheet;
    takeFromModule1(sheet, Editor->LineWidth);
    Editor->QuizBox->AppendStyledText(::WriteStudyList(sheet));
    // Only the word arrays change: the marks, counts and item order stay as the picker left them.
    Module1.ListWords = sheet.listWords;
    Module1.ListMeanings = sheet.listMeanings;
}
