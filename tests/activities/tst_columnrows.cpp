// Fixed-pitch column layout: rows of four entries, choice lines, the item-number form.
#include "activities/ColumnRows.h"

#include <QTest>

namespace {
// A run of n blanks, used to spell out the expected spacing.
QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}
} // namespace

class TestColumnRows : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void otherLayout();
    void placeAtColumn_data();
    void placeAtColumn();
    void itemNumber_data();
    void itemNumber();
};

void TestColumnRows::rows_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expected");

    // No entries give no text at all, not even a line feed.
    QTest::addRow("none") << QStringList() << QString();
    // Column 0 stays blank, so every line starts with one blank before its first entry.
    QTest::addRow("one entry at column 1") << QStringList{"ant"} << QString(" ant\n");
    // Columns 1, 26, 51, 76: "ant" ends at column 3, so 22 blanks reach column 26, and so on.
    QTest::addRow("four fill one line")
        << QStringList{"ant", "bee", "cat", "dog"}
        << QString(" ant" + blanks(22) + "bee" + blanks(22) + "cat" + blanks(22) + "dog\n");
    // Four entries fill a line, so the fifth starts a new line at column 1.
    QTest::addRow("fifth starts a new line at column 1")
        << QStringList{"ant", "bee", "cat", "dog", "eel"}
        << QString(" ant" + blanks(22) + "bee" + blanks(22) + "cat" + blanks(22) + "dog\n eel\n");
    // After exactly eight entries, the second line ends with its own line feed and no empty third
    // line follows.
    QTest::addRow("eight end after two full lines")
        << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"}
        << QString(" a" + blanks(24) + "b" + blanks(24) + "c" + blanks(24) + "d\n" + " e" + blanks(24) + "f" +
                   blanks(24) + "g" + blanks(24) + "h\n");
    QTest::addRow("short entries still reach column 76")
        << QStringList{"a", "b", "c", "d"}
        << QString(" a" + blanks(24) + "b" + blanks(24) + "c" + blanks(24) + "d\n");
    // 25 characters fill columns 1 to 25; the next entry follows at column 26 with no blank between.
    QTest::addRow("entry of 25 abuts the next")
        << QStringList{QString(25, 'x'), "bee"} << QString(" " + QString(25, 'x') + "bee\n");
    // 26 characters run through column 26, so the next entry cannot start there. After one blank,
    // "bee" starts at column 28.
    QTest::addRow("entry of 26 gets one blank")
        << QStringList{QString(26, 'x'), "bee"} << QString(" " + QString(26, 'x') + " bee\n");
    // A 40-character entry reaches past column 26; the second follows it after a blank (column 42), the
    // third is back at column 51.
    QTest::addRow("overlong entry pushes only what it reaches")
        << QStringList{QString(40, 'x'), "bee", "cat", "dog"}
        << QString(" " + QString(40, 'x') + " bee" + blanks(6) + "cat" + blanks(22) + "dog\n");
    // Both entries overrun their columns, so each following entry comes after a single blank.
    // "cat" lands at column 63 instead of 51.
    QTest::addRow("overlong entries in a row")
        << QStringList{QString(30, 'x'), QString(30, 'y'), "cat"}
        << QString(" " + QString(30, 'x') + " " + QString(30, 'y') + " cat\n");
    // A long fourth entry is neither cut nor wrapped, and the fifth still starts the next line.
    QTest::addRow("overlong last entry of a line")
        << QStringList{"ant", "bee", "cat", QString(30, 'z'), "eel"}
        << QString(" ant" + blanks(22) + "bee" + blanks(22) + "cat" + blanks(22) + QString(30, 'z') +
                   "\n eel\n");
    // "ant" ends at column 3 and the empty entry takes column 26, so 47 blanks bring "cat" to
    // column 51.
    QTest::addRow("empty entry keeps its column")
        << QStringList{"ant", "", "cat"} << QString(" ant" + blanks(47) + "cat\n");
    // The 13-character entry ends at column 13, and 12 blanks bring the second to column 26. Its
    // own leading blank is kept.
    QTest::addRow("entries keep their inner blanks")
        << QStringList{" 1) ice cream", " 2) tea"} << QString("  1) ice cream" + blanks(12) + " 2) tea\n");
}

void TestColumnRows::rows() {
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);
    QCOMPARE(columnRows(entries), expected);
}

// "ab" takes columns 2 and 3, and 8 blanks bring "cd" to column 12. On the second line, the 12 x's
// pass column 12, so the minimum gap of 3 puts "ef" at column 17.
void TestColumnRows::otherLayout() {
    ColumnRowLayout layout;
    layout.firstColumn = 2;
    layout.columnStep = 10;
    layout.perLine = 2;
    layout.minGap = 3;
    QCOMPARE(columnRows({"ab", "cd", QString(12, 'x'), "ef"}, layout),
             QString("  ab" + blanks(8) + "cd\n  " + QString(12, 'x') + "   ef\n"));
}

void TestColumnRows::placeAtColumn_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("expected");
    // A choice line: "A) " and its text from column 10, "B) " and its text from column 40.
    QTest::addRow("short") << "A) cat" << QString(blanks(10) + "A) cat" + blanks(24) + "B) dog");
    // "A) " plus 27 x's is 30 characters, columns 10 to 39. "B) " then starts exactly at 40 with
    // no gap.
    QTest::addRow("27 characters end at column 39")
        << QString("A) " + QString(27, 'x')) << QString(blanks(10) + "A) " + QString(27, 'x') + "B) dog");
    // One character more reaches column 40, so the minimum gap of two blanks applies.
    QTest::addRow("28 characters reach column 40")
        << QString("A) " + QString(28, 'x')) << QString(blanks(10) + "A) " + QString(28, 'x') + "  B) dog");
    QTest::addRow("far past column 40")
        << QString("A) " + QString(60, 'x')) << QString(blanks(10) + "A) " + QString(60, 'x') + "  B) dog");
}

void TestColumnRows::placeAtColumn() {
    QFETCH(QString, first);
    QFETCH(QString, expected);
    // Each call appends to `line`, aiming at the given column and keeping at least two blanks
    // after earlier text.
    QString line;
    ::placeAtColumn(line, first, 10, 2);
    ::placeAtColumn(line, "B) dog", 40, 2);
    QCOMPARE(line, expected);
}

void TestColumnRows::itemNumber_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    // A non-negative number gets one leading blank.
    QTest::addRow("one digit") << 7 << " 7";
    QTest::addRow("two digits") << 42 << " 42";
    QTest::addRow("largest list") << 300 << " 300";
    QTest::addRow("zero") << 0 << " 0";
    // The minus sign replaces the leading blank, so the width matches " 3".
    QTest::addRow("negative takes the sign place") << -3 << "-3";
}

void TestColumnRows::itemNumber() {
    QFETCH(int, number);
    QFETCH(QString, expected);
    QCOMPARE(::itemNumber(number), expected);
}

QTEST_GUILESS_MAIN(TestColumnRows)
#include "tst_columnrows.moc"
