/*
 * Builds Times New Roman styles and writes a worksheet's head into a cleared QuizBox.
 */
#include "activities/SheetHeading.h"

#include "editor/WorksheetEditor.h"

TextStyle timesStyle(double points, bool bold, bool italic, int alignment) {
    return Style().font(QStringLiteral("Times New Roman"), points).bold(bold).italic(italic).align(alignment);
}

void WriteSheetHeading(WorksheetEditor& editor, const QString& worksheetTitle) {
    RichTextDocument* quiz = editor.QuizBox;
    // Clearing first makes the head the start of the document.
    quiz->SetText(QString());
    // An empty run sets the 10 pt centred style before the name and date line is written.
    quiz->AppendStyledText(StyledRun{QString(), timesStyle(10, false, false, Alignment::Centre)});
    editor.WriteNameDateLine();
    quiz->AppendStyledText(StyledRun{QLatin1Char('\n') + worksheetTitle + QLatin1Char('\n'),
                                     timesStyle(18, true, false, Alignment::Centre)});
}
