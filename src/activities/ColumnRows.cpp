/*
 * Lays out entries in fixed columns by padding with blanks. placeAtColumn appends one entry at a
 * column, and columnRows repeats it across a row, flushing a line every perLine entries.
 * itemNumber formats worksheet item numbers.
 */
#include "activities/ColumnRows.h"

void placeAtColumn(QString& line, const QString& entry, int column, int minGap) {
    // For example, a line of 5 characters and column 26 takes 21 blanks, while a line of 30
    // characters takes minGap blanks instead.
    if (line.size() <= column)
        line += QString(column - line.size(), QLatin1Char(' '));
    else
        line += QString(minGap, QLatin1Char(' '));
    line += entry;
}

QString columnRows(const QStringList& entries, const ColumnRowLayout& layout) {
    QString text;
    QString line;
    int k = 0;
    for (const QString& entry : entries) {
        placeAtColumn(line, entry, layout.firstColumn + layout.columnStep * k, layout.minGap);
        if (++k == layout.perLine) {
            text += line + QLatin1Char('\n');
            line.clear();
            k = 0;
        }
    }
    // Flushes a part-filled last row; with 6 entries at four per line, this writes the second row
    // of 2.
    if (k > 0)
        text += line + QLatin1Char('\n');
    return text;
}

QString itemNumber(int number) {
    // A negative number takes its minus sign in that place.
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}
