// The rule for the pages that go to the printer: which pages of the range a document has, in which order,
// how many times; and the choices read from a printer as the print dialog left it.
#include "platform/PrintedPages.h"

#include <QPrinter>
#include <QTest>

Q_DECLARE_METATYPE(std::vector<int>)

class TestPrintedPages : public QObject {
    Q_OBJECT
private slots:
    void sequence_data();
    void sequence();
    void choiceOfAPrinter();
};

void TestPrintedPages::sequence_data() {
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QString>("range"); // as the print dialog's "Pages:" field takes it; empty: all pages
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<std::vector<int>>("pages");
    QTest::addRow("every page") << 3 << "" << 1 << true << false << std::vector{1, 2, 3};
    QTest::addRow("a range beyond the end") << 5 << "3-9" << 1 << true << false << std::vector{3, 4, 5};
    QTest::addRow("ranges in pieces, reversed")
        << 6 << "1-2,5-9" << 1 << true << true << std::vector{6, 5, 2, 1};
    QTest::addRow("three copies page by page, reversed")
        << 2 << "" << 3 << false << true << std::vector{2, 2, 2, 1, 1, 1};
    QTest::addRow("a range of one page in collated copies")
        << 4 << "3" << 3 << true << false << std::vector{3, 3, 3};
    QTest::addRow("one page in copies") << 1 << "" << 2 << true << true << std::vector{1, 1};
    QTest::addRow("a range wholly past the end") << 2 << "3-4" << 2 << true << false << std::vector<int>();
}

void TestPrintedPages::sequence() {
    QFETCH(int, pageCount);
    QFETCH(QString, range);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, reverse);
    QFETCH(std::vector<int>, pages);
    const PrintedPages::Choice choice{QPageRanges::fromString(range), copies, collate, reverse};
    QCOMPARE(PrintedPages::sequence(pageCount, choice), pages);
}

// A PDF file makes no copies, so the program makes them; a range counts only where the dialog's range was
// chosen.
void TestPrintedPages::choiceOfAPrinter() {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setCopyCount(3);
    printer.setCollateCopies(false);
    printer.setPageOrder(QPrinter::LastPageFirst);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 4);
    PrintedPages::Choice choice = PrintedPages::of(printer);
    QCOMPARE(choice.range, QPageRanges::fromString("2-4"));
    QCOMPARE(choice.copies, 3);
    QVERIFY(!choice.collate);
    QVERIFY(choice.reverse);

    printer.setPrintRange(QPrinter::Selection);
    choice = PrintedPages::of(printer);
    QVERIFY(choice.range.isEmpty());
    QCOMPARE(choice.copies, 3);
}

QTEST_MAIN(TestPrintedPages)
#include "tst_printedpages.moc"
