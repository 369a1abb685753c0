// Printing on a real queue, of a printing system the test starts for itself: the choices made in Qt's print
// dialog, what the program sends with the job (its pages, its options, its pictures) and what the printer
// makes of them. The queue makes the copies and collates them; the program sends the pages of the range in
// the order asked, and takes back the range it would otherwise leave for the queue to apply a second time.
#include "FramedPicture.h"
#include "PdfFiles.h"
#include "PrivateCups.h"
#include "Waits.h"
#include "editor/RichTextDocument.h"
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace {

const QSize kPicturePixels(3068, 300);

// Three pages, each known by its text; the last holds a picture shown four times smaller than its pixels.
bool writeWorksheet(RichTextDocument& doc) {
    doc.AppendStyledText(StyledRun{"Page one\nPage two\nPage three", {}});
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    for (QTextBlock block = doc.document()->begin().next(); block.isValid(); block = block.next())
        QTextCursor(block).mergeBlockFormat(breakBefore);
    RichTextDocument::SetPastePicture(framedPicture(kPicturePixels, 4));
    const bool pasted = doc.PasteAtCaret(doc.Text().size());
    RichTextDocument::SetPastePicture(QImage());
    return pasted;
}

// The pages of a PDF by their text ("Page three", "Page two" -> "3 2"; 0 for a page that holds anything else,
// such as the first line of the next page hidden at its foot).
QString pageNumbers(const QString& pdf) {
    const QStringList names = {"Page one", "Page two", "Page three"};
    QStringList pages;
    for (const QString& text : PdfFiles::pageTexts(pdf))
        pages << QString::number(names.indexOf(text) + 1);
    return pages.join(' ');
}

// The pictures of a PDF that lack pixels, or why the PDF has not one on each page that should hold one.
QStringList picturesLackingPixels(const QString& pdf, int expected) {
    const QList<PdfFiles::Picture> pictures = PdfFiles::pictures(pdf);
    QStringList lacking;
    if (pictures.size() != expected)
        lacking << QStringLiteral("%1 pictures, not %2").arg(pictures.size()).arg(expected);
    for (const PdfFiles::Picture& picture : pictures)
        if (picture.pixels != kPicturePixels || picture.encoding != "image")
            lacking << QStringLiteral("page %1: %2 x %3 pixels, %4")
                           .arg(picture.page)
                           .arg(picture.pixels.width())
                           .arg(picture.pixels.height())
                           .arg(picture.encoding);
    return lacking;
}

// How the pages are chosen in the print dialog.
enum class Range { All, FromTo, PagesField };

} // namespace

Q_DECLARE_METATYPE(Range)

class TestPrintingQueue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printsWhatTheDialogAsked_data();
    void printsWhatTheDialogAsked();

private:
    PrivateCups cups_;
};

void TestPrintingQueue::initTestCase() {
    // Before any printer is looked at: Qt's printer support asks the printing system named then.
    const QString why = cups_.start();
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(PdfFiles::available(), "poppler-utils is not installed; ./test.sh installs it");
}

void TestPrintingQueue::printsWhatTheDialogAsked_data() {
    QTest::addColumn<QString>("earlier"); // the range the printer comes with to the dialog
    QTest::addColumn<Range>("range");
    QTest::addColumn<QString>("typed"); // into "Pages:"
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QString>("sent"); // the pages of the job; empty: the dialog refuses the choice
    QTest::addColumn<QString>("printout");
    QTest::addRow("2-3 typed into Pages: over an earlier range, two collated copies, last page first")
        << "1-2" << Range::PagesField << "2-3" << true << "3 2"
        << "3 2 3 2";
    QTest::addRow("2-3 typed into Pages: of a printer with no range")
        << "" << Range::PagesField << "2-3" << true << "3 2"
        << "3 2 3 2";
    QTest::addRow("3 typed into Pages:, two copies page by page")
        << "" << Range::PagesField << "3" << false << "3"
        << "3 3";
    QTest::addRow("from 2 to 3, two copies page by page, last page first")
        << "" << Range::FromTo << "" << false << "3 2"
        << "3 3 2 2";
    QTest::addRow("all pages over an earlier range") << "1-2" << Range::All << "" << true << "3 2 1"
                                                     << "3 2 1 3 2 1";
    QTest::addRow("a range backwards typed into Pages:") << "" << Range::PagesField << "3-2" << true << ""
                                                         << "";
    QTest::addRow("words typed into Pages: over an earlier range")
        << "1-2" << Range::PagesField << "two to three" << true << ""
        << "";
    QTest::addRow("nothing typed into Pages: over an earlier range")
        << "1-2" << Range::PagesField << "" << true << ""
        << "";
}

// Pages chosen in Qt's print dialog for the queue, in two copies, last page first: the job holds those pages
// once, with every pixel of the picture, and asks the queue for two copies and no range of its own, which
// would pick pages from the pages already picked; the queue makes the copies. Pages typed into "Pages:" are
// judged as typed, whatever range the printer came with: a text that names no pages is refused by the
// dialog, which stays open, and nothing is printed.
void TestPrintingQueue::printsWhatTheDialogAsked() {
    QFETCH(QString, earlier);
    QFETCH(Range, range);
    QFETCH(QString, typed);
    QFETCH(bool, collate);
    QFETCH(QString, sent);
    QFETCH(QString, printout);
    RichTextDocument doc;
    QVERIFY(writeWorksheet(doc));
    QPrinter printer;
    doc.Page().applyTo(printer);
    if (!earlier.isEmpty()) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setPageRanges(QPageRanges::fromString(earlier));
    }

    QString problem, refusal;
    bool pagesFieldOn = false, answered = false;
    QTimer driver;
    driver.setInterval(20);
    connect(&driver, &QTimer::timeout, this, [&] {
        // The dialog answers a choice it cannot take with a message box of its own.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (refusal.isEmpty())
                refusal = box->text();
            else
                problem = QStringLiteral("the print dialog said \"%1\" once more").arg(box->text());
            box->accept();
            return;
        }
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (answered) {
            // Its Ok was clicked, and it is still there.
            if (refusal.isEmpty() && problem.isEmpty())
                problem = "the print dialog stayed open";
            dialog->reject();
            return;
        }
        answered = true;
        auto* printers = dialog->findChild<QComboBox*>("printers");
        auto* all = dialog->findChild<QRadioButton*>("printAll");
        auto* fromTo = dialog->findChild<QRadioButton*>("printRange");
        auto* from = dialog->findChild<QSpinBox*>("from");
        auto* to = dialog->findChild<QSpinBox*>("to");
        auto* pages = dialog->findChild<QRadioButton*>("pagesRadioButton");
        auto* pagesText = dialog->findChild<QLineEdit*>("pagesLineEdit");
        auto* copies = dialog->findChild<QSpinBox*>("copies");
        auto* collated = dialog->findChild<QCheckBox*>("collate");
        auto* reverse = dialog->findChild<QCheckBox*>("reverse");
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!printers || !all || !fromTo || !from || !to || !pages || !pagesText || !copies || !collated ||
            !reverse || !buttons) {
            problem = "a control of the print dialog is missing";
            dialog->reject();
            return;
        }
        const int queue = printers->findText(PrivateCups::kQueue);
        if (queue < 0) {
            problem = "the print dialog does not offer the queue";
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(queue);
        pagesFieldOn = pages->isEnabled();
        switch (range) {
        case Range::PagesField:
            pages->click();
            QTest::keyClicks(pagesText, typed);
            break;
        case Range::FromTo:
            fromTo->click();
            from->setValue(2);
            to->setValue(3);
            break;
        case Range::All:
            all->click();
            break;
        }
        copies->setValue(2);
        collated->setChecked(collate);
        reverse->setChecked(true);
        // Once this tick is over, so that the next tick sees a message box the dialog may show: Enter in the
        // "Pages:" field, where the dialog takes what was typed, else a click on the Ok button.
        QTimer::singleShot(0, dialog, [=] {
            if (range == Range::PagesField)
                QTest::keyClick(pagesText, Qt::Key_Return);
            else
                buttons->button(QDialogButtonBox::Ok)->click();
        });
    });
    driver.start();
    QtDialogs dialogs;
    const QList<int> before = cups_.jobs();
    const std::optional<PrinterChoice> choice = dialogs.choosePrinter(printer, PrinterOptions{true, false});
    driver.stop();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(range != Range::PagesField || pagesFieldOn, "the \"Pages:\" field is off for a queue");
    if (sent.isEmpty()) {
        QCOMPARE(refusal, typed +
                              " does not follow the correct syntax. Please use ',' to separate ranges and "
                              "pages, '-' to define ranges and make sure ranges do not intersect with "
                              "each other.");
        QVERIFY(!choice);
        // A cancelled dialog leaves the printer as it came.
        QCOMPARE(printer.pageRanges(), QPageRanges::fromString(earlier));
        QCOMPARE(cups_.jobs(), before);
        return;
    }
    QVERIFY2(refusal.isEmpty(), qPrintable("the print dialog said \"" + refusal + "\""));
    QVERIFY(choice);
    QVERIFY(!choice->selectionOnly);
    QCOMPARE(printer.printerName(), PrivateCups::kQueue);
    QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);

    QVERIFY2(doc.SelPrint(printer), qPrintable(doc.LastError()));
    QList<int> jobs = cups_.jobs();
    for (const int earlier : before)
        jobs.removeAll(earlier);
    QCOMPARE(jobs.size(), 1);
    const int job = jobs.first();
    const QString finished = cups_.waitUntilFinished(job);
    QVERIFY2(finished.isEmpty(), qPrintable(finished));

    // What the program sent.
    const QString document = cups_.jobDocument(job);
    QCOMPARE(pageNumbers(document), sent);
    const QMap<QString, QStringList> options = cups_.jobOptions(job);
    QCOMPARE(options.value("copies"), QStringList{"2"});
    QVERIFY2(!options.contains("page-ranges"),
             qPrintable("the queue was left the range " + options.value("page-ranges").join(',')));
    QStringList lacking = picturesLackingPixels(document, int(sent.count('3')));
    QVERIFY2(lacking.isEmpty(), qPrintable("sent: " + lacking.join("; ")));

    // What the printer made.
    QCOMPARE(pageNumbers(cups_.printout()), printout);
    lacking = picturesLackingPixels(cups_.printout(), int(printout.count('3')));
    QVERIFY2(lacking.isEmpty(), qPrintable("printed: " + lacking.join("; ")));
}

QTEST_MAIN(TestPrintingQueue)
#include "tst_printingqueue.moc"
