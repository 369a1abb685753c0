#pragma once

#include <QString>
#include <QStringList>

// Blocks laid out in columns by filling with blanks, for the fixed-pitch font: word rows, choice lines, keys.
// Columns count from 0 at the line's first character.

// Appends `entry` to `line` so that it starts at `column`, with blanks before it. When the line already
// reaches that column (the entry before ran long), the entry follows after `minGap` blanks instead, so an
// entry never lands in the middle of the one before it.
void placeAtColumn(QString& line, const QString& entry, int column, int minGap);

struct ColumnRowLayout {
    int firstColumn = 1;
    int columnStep = 25;
    int perLine = 4;
    int minGap = 1;
};

// The entries in rows: by default four to a line at columns 1, 26, 51 and 76. Every line, the last one too,
// ends with one line feed right after its last entry; no entries give no text.
QString columnRows(const QStringList& entries, const ColumnRowLayout& layout = {});

// A number as worksheets print item numbers: a blank in the sign position, then the digits (" 7").
QString itemNumber(int number);
