#pragma once

#include "editor/StyledText.h"

class WorksheetEditor;

// A style in Times New Roman of the given size, weight, slant and alignment, as worksheet headers use.
TextStyle timesStyle(double points, bool bold, bool italic, int alignment);

// Empties the worksheet and writes its head as most worksheets begin: the name and date line at 10 pt and
// the heading at 18 pt bold between line feeds, both centred in Times New Roman.
void WriteSheetHeading(WorksheetEditor& editor, const QString& worksheetTitle);
