// Printing on a real queue, of a printing system the test starts for itself: the choices made in Qt's print
// dialog, what the program sends with the job (its pages, its options, its pictures) and what the printer
// makes of them. The queue makes the copies and collates them; the program sends the pages of the range in
// the order asked, and takes back the range it would otherwise leave for the queue to apply a second time.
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

// A picture with a frame round its edge, shown `ratio` times smaller than its pixels, as a crossword grid
// drawn for print is.
QImage framedPicture(QSize pixels, double ratio) {
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < pixels.width(); ++x)
        picture.setPixel(x, 0, qRgb(0, 0, 0)), picture.setPixel(x, pixels.height() - 1, qRgb(0, 0, 0));
    for (int y = 0; y < pixels.height(); ++y)
        picture.setPixel(0, y, qRgb(0, 0, 0)), picture.setPixel(pixels.width() - 1, y, qRgb(0, 0, 0));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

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

// The pages of a PDF by the text each starts with ("Page three", "Page two" -> "3 2"; 0 for none). The first
// line of the next page, cut off on paper, may follow in a page's text.
QString pageNumbers(const QString& pdf) {
    const QStringList names = {"Page one", "Page two", "Page three"};
    QStringList pages;
    for (const QString& text : PdfFiles::pageTexts(pdf)) {
        const auto name = std::find_if(names.begin(), names.end(),
                                       [&](const QString& name) { return text.startsWith(name); });
        pages << QString::number(name == names.end() ? 0 : name - names.begin() + 1);
    }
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

} // namespace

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
    QTest::addColumn<bool>("pagesField"); // 2-3 typed into "Pages:", else chosen with "From" and "To"
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QString>("printout");
    // Qt's dialog takes the "Pages:" field only for a printer that comes with a range (it checks the
    // printer's range, not the field's): here one of pages 1 to 2, and 2-3 is typed over it.
    QTest::addRow("2-3 typed into Pages:, two collated copies, last page first")
        << "1-2" << true << true << "3 2 3 2";
    QTest::addRow("from 2 to 3, two copies page by page, last page first")
        << "" << false << false << "3 3 2 2";
}

// Pages 2 to 3 in two copies, last page first, chosen in Qt's print dialog for the queue: the job holds the
// pages 3 2 once, with every pixel of the picture, and asks the queue for two copies and no range of its
// own, which would pick pages from the pages already picked; the queue makes the copies.
void TestPrintingQueue::printsWhatTheDialogAsked() {
    QFETCH(QString, earlier);
    QFETCH(bool, pagesField);
    QFETCH(bool, collate);
    QFETCH(QString, printout);
    RichTextDocument doc;
    QVERIFY(writeWorksheet(doc));
    QPrinter printer;
    doc.Page().applyTo(printer);
    if (!earlier.isEmpty()) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setPageRanges(QPageRanges::fromString(earlier));
    }

    QString problem;
    bool pagesFieldOn = false, answered = false;
    QTimer driver;
    driver.setInterval(20);
    connect(&driver, &QTimer::timeout, this, [&] {
        // The dialog answers a choice it cannot take with a message box of its own.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            problem = QStringLiteral("the print dialog said \"%1\"").arg(box->text());
            box->reject();
            return;
        }
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (answered) {
            // Its Ok was clicked, and it is still there.
            if (problem.isEmpty())
                problem = "the print dialog stayed open";
            dialog->reject();
            return;
        }
        answered = true;
        auto* printers = dialog->findChild<QComboBox*>("printers");
        auto* fromTo = dialog->findChild<QRadioButton*>("printRange");
        auto* from = dialog->findChild<QSpinBox*>("from");
        auto* to = dialog->findChild<QSpinBox*>("to");
        auto* pages = dialog->findChild<QRadioButton*>("pagesRadioButton");
        auto* pagesText = dialog->findChild<QLineEdit*>("pagesLineEdit");
        auto* copies = dialog->findChild<QSpinBox*>("copies");
        auto* collated = dialog->findChild<QCheckBox*>("collate");
        auto* reverse = dialog->findChild<QCheckBox*>("reverse");
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!printers || !fromTo || !from || !to || !pages || !pagesText || !copies || !collated ||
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
        if (pagesField) {
            pages->click();
            QTest::keyClicks(pagesText, "2-3");
        } else {
            fromTo->click();
            from->setValue(2);
            to->setValue(3);
        }
        copies->setValue(2);
        collated->setChecked(collate);
        reverse->setChecked(true);
        // Once this tick is over, so that the next tick sees a message box the dialog may show: Enter in the
        // "Pages:" field, where the dialog takes what was typed, else a click on the Ok button.
        QTimer::singleShot(0, dialog, [=] {
            if (pagesField)
                QTest::keyClick(pagesText, Qt::Key_Return);
            else
                buttons->button(QDialogButtonBox::Ok)->click();
        });
    });
    driver.start();
    QtDialogs dialogs;
    const std::optional<PrinterChoice> choice = dialogs.choosePrinter(printer, PrinterOptions{true, false});
    driver.stop();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(choice);
    QVERIFY(!choice->selectionOnly);
    QCOMPARE(printer.printerName(), PrivateCups::kQueue);
    QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
    QVERIFY2(!pagesField || pagesFieldOn, "the \"Pages:\" field is off for a queue");

    const QList<int> before = cups_.jobs();
    QVERIFY2(doc.SelPrint(printer), qPrintable(doc.LastError()));
    QList<int> jobs = cups_.jobs();
    for (const int earlier : before)
        jobs.removeAll(earlier);
    QCOMPARE(jobs.size(), 1);
    const int job = jobs.first();
    const QString finished = cups_.waitUntilFinished(job);
    QVERIFY2(finished.isEmpty(), qPrintable(finished));

    // What the program sent.
    const QString sent = cups_.jobDocument(job);
    QCOMPARE(pageNumbers(sent), QString("3 2"));
    const QMap<QString, QStringList> options = cups_.jobOptions(job);
    QCOMPARE(options.value("copies"), QStringList{"2"});
    QVERIFY2(!options.contains("page-ranges"),
             qPrintable("the queue was left the range " + options.value("page-ranges").join(',')));
    QStringList lacking = picturesLackingPixels(sent, 1);
    QVERIFY2(lacking.isEmpty(), qPrintable("sent: " + lacking.join("; ")));

    // What the printer made.
    QCOMPARE(pageNumbers(cups_.printout()), printout);
    lacking = picturesLackingPixels(cups_.printout(), int(printout.count('3')));
    QVERIFY2(lacking.isEmpty(), qPrintable("printed: " + lacking.join("; ")));
}

QTEST_MAIN(TestPrintingQueue)
#include "tst_printingqueue.moc"
