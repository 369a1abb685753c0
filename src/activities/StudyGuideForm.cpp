#include "activities/StudyGuideForm.h"

#include "activities/SheetHeading.h"
#include "activities/StudyGenerators.h"
#include "editor/WorksheetEditor.h"
#include "state/Module1.h"

StudyGuideForm::StudyGuideForm() : Editor(new WorksheetEditor(this, WorksheetWindow::StudyGuideForm)) {}

void StudyGuideForm::Form_Load() {
    Editor->PrepareEditorWindow();
    WriteSheetHeading(*Editor, Module1.WorksheetTitle);
    // No directions on a study sheet.
    Editor->QuizBox->AppendStyledText(StyledRun{QString(), timesStyle(12, false, false, Alignment::Left)});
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
