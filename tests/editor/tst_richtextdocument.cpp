// The rich-text document operations the worksheet windows rely on: text and positions, selection formats
// (mixed selections give no value), composing with AppendStyledText, the selection-change notification,
// loading and saving, pictures, printing and placing in twips.
#include "DocumentDump.h"
#include "FramedPicture.h"
#include "PdfFiles.h"
#include "Waits.h"
#include "editor/RichTextDocument.h"
#include "platform/QtDialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <functional>

namespace {

TextStyle sized(double points) {
    TextStyle s;
    s.fontName = QStringLiteral("Times New Roman");
    s.fontSize = points;
    return s;
}

void select(RichTextDocument& doc, int start, int length) {
    doc.SetSelStart(start);
    doc.SetSelLength(length);
}

QString writePicture(const QTemporaryDir& dir, const QString& name, const char* format) {
    QImage image(24, 12, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = dir.filePath(name);
    image.save(path, format);
    return path;
}

// The size at which the picture at `position` stands.
QSize shownAt(RichTextDocument& doc, int position) {
    QTextCursor cursor(doc.document());
    cursor.setPosition(position + 1);
    const QTextImageFormat format = cursor.charFormat().toImageFormat();
    return format.isValid() ? QSize(qRound(format.width()), qRound(format.height())) : QSize();
}

// The first page of a PDF as pdftoppm draws it, a pixel a point.
QImage pageImage(const QString& pdf) {
    QProcess p;
    p.start("pdftoppm", {"-r", "72", "-singlefile", "-png", pdf, pdf + "-page"});
    p.waitForFinished(Waits::kDeadline);
    return QImage(pdf + "-page.png").convertToFormat(QImage::Format_RGB32);
}

QString pdfText(const QString& path) {
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(Waits::kDeadline);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Three pages, each known by its text.
void writeThreePages(RichTextDocument& doc) {
    doc.AppendStyledText(StyledRun{"Page one\nPage two\nPage three", sized(12)});
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    for (QTextBlock block = doc.document()->begin().next(); block.isValid(); block = block.next())
        QTextCursor(block).mergeBlockFormat(breakBefore);
}

// A crossword grid as drawn for print at 300 dpi: 2-pixel lines every 75 pixels round `columns` x `rows`
// squares, shown `reduction` times smaller than its pixels.
constexpr int kGridCell = 75;
constexpr int kGridLine = 2;
QImage printedGrid(int columns, int rows, double reduction) {
    QImage grid(columns * kGridCell + kGridLine, rows * kGridCell + kGridLine, QImage::Format_RGB32);
    grid.fill(Qt::white);
    QPainter painter(&grid);
    for (int i = 0; i <= columns; ++i)
        painter.fillRect(i * kGridCell, 0, kGridLine, grid.height(), Qt::black);
    for (int j = 0; j <= rows; ++j)
        painter.fillRect(0, j * kGridCell, grid.width(), kGridLine, Qt::black);
    painter.end();
    grid.setDevicePixelRatio(reduction);
    return grid;
}

// Shows the picture at `position` at `size`, as fitting it to its page does.
void setShownSize(RichTextDocument& doc, int position, QSize size) {
    QTextCursor cursor(doc.document());
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    QTextImageFormat format = cursor.charFormat().toImageFormat();
    format.setWidth(size.width());
    format.setHeight(size.height());
    cursor.setCharFormat(format);
}

// Where the picture at `position` stands in the document's viewport, in its pixels.
QRectF shownRect(RichTextDocument& doc, int position) {
    const QTextBlock block = doc.document()->findBlock(position);
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    const QSize size = shownAt(doc, position);
    const QPointF corner =
        doc.document()->documentLayout()->blockBoundingRect(block).topLeft() +
        QPointF(line.cursorToX(position - block.position()), line.y() + line.ascent() - size.height());
    return QRectF(corner, size);
}

// The viewport as the screen shows it at device pixel ratio `ratio` (QWidget::grab on such a screen).
QImage grabbed(RichTextDocument& doc, double ratio) {
    QPixmap pixmap(doc.viewport()->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    doc.viewport()->render(&pixmap);
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// How dark a pixel is, from 0 (white) to 1 (black).
double darkness(const QImage& image, int x, int y) {
    return (255 - qGray(image.pixel(x, y))) / 255.0;
}

// The lines of a grid of printedGrid() that a picture of the screen loses where it shows the grid at
// `where` (device pixels): across each line, on every row or column of the grid, the ink summed over the
// pixels near it must come to a third of a pixel at least; and the middle of every square stays white.
QStringList lostLines(const QImage& shown, const QRectF& where, int columns, int rows) {
    const double scale = where.width() / (columns * kGridCell + kGridLine);
    const double reach = kGridCell * scale / 3;
    QStringList lost;
    // The ink across the line whose middle is at `middle` along one axis, at `at` along the other.
    const auto inkAcross = [&](bool vertical, double middle, int at) {
        double ink = 0;
        const int end = vertical ? shown.width() : shown.height();
        for (int i = std::max(int(std::floor(middle - reach)), 0);
             i <= std::min(int(middle + reach), end - 1); ++i)
            if (std::abs(i + 0.5 - middle) <= reach)
                ink += vertical ? darkness(shown, i, at) : darkness(shown, at, i);
        return ink;
    };
    for (const bool vertical : {true, false}) {
        const int lines = (vertical ? columns : rows) + 1;
        const double origin = vertical ? where.left() : where.top();
        const int first = int(std::ceil(vertical ? where.top() : where.left())) + 1;
        const int last = int(std::floor(vertical ? where.bottom() : where.right())) - 2;
        for (int n = 0; n < lines; ++n) {
            const double middle = origin + (n * kGridCell + kGridLine / 2.0) * scale;
            for (int at = first; at <= last; ++at)
                if (const double ink = inkAcross(vertical, middle, at); ink < 1.0 / 3) {
                    lost << QString("%1 line %2: %3 of a pixel at %4")
                                .arg(vertical ? "vertical" : "horizontal")
                                .arg(n)
                                .arg(ink, 0, 'f', 2)
                                .arg(at);
                    break;
                }
        }
    }
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const QPointF middle =
                where.topLeft() + QPointF((i + 0.5) * kGridCell, (j + 0.5) * kGridCell) * scale;
            if (darkness(shown, int(middle.x()), int(middle.y())) > 0.1)
                lost << QString("square %1,%2 is not white").arg(i).arg(j);
        }
    return lost;
}

// The lines that the screen loses of a grid of printedGrid() standing at the start of `doc`, on a screen of
// device pixel ratio `ratio`.
QStringList lostOnScreen(RichTextDocument& doc, double ratio, int columns, int rows) {
    const QRectF where = shownRect(doc, 0);
    return lostLines(grabbed(doc, ratio), QRectF(where.topLeft() * ratio, where.size() * ratio), columns,
                     rows);
}

} // namespace

// What follows the last line of text of a two-page document.
enum class Tail {
    EmptyLines,        // empty paragraphs
    BlankLine,         // empty paragraphs, then a line of blanks
    UnderlinedBlanks,  // empty paragraphs, then a line of underlined blanks
    Picture,           // empty paragraphs, then a picture
    BorderedTable,     // empty paragraphs, then an empty table with borders
    BorderlessTable,   // empty paragraphs, then an empty table without borders
    PageBreakAndText,  // a page break, then a line of text
    PageBreakAndEmpty, // a page break, then an empty paragraph
    Nothing,           // no text at all: empty paragraphs alone
};
Q_DECLARE_METATYPE(Tail)

class TestRichTextDocument : public QObject {
    Q_OBJECT
private slots:
    void textAndPositions();
    void selTextLineFeedsStartParagraphs();
    void emptiedDocumentTakesDefaultFont();
    void selectionFormats_data();
    void selectionFormats();
    void formatAtCaretAppliesToWhatIsTypedNext();
    void caretOnAnEmptyFirstLineStandsOnItsBreak_data();
    void caretOnAnEmptyFirstLineStandsOnItsBreak();
    void formatSetOnAnEmptyFirstLineIsKept();
    void keysThatTypeNothingLeaveTheView();
    void whatReplacesASelectionTakesItsFirstFormat_data();
    void whatReplacesASelectionTakesItsFirstFormat();
    void hiddenDocumentTakesNoInput_data();
    void hiddenDocumentTakesNoInput();
    void hiddenDocumentHandsOnTheFocus();
    void colourValues_data();
    void colourValues();
    void alignment();
    void fontSizeAsText();
    void appendStyledText();
    void appendStyledTextIgnoresSelection();
    void selChange();
    void loadAndSave();
    void loadFailureLeavesDocument_data();
    void loadFailureLeavesDocument();
    void pageFollowsTheFile();
    void saveFailure();
    void insertPicture();
    void insertPictureRefusesOtherFiles();
    void pasteAtCaret();
    void picturesFitTheDocumentsPage_data();
    void picturesFitTheDocumentsPage();
    void pictureFitsTheRoomOnItsPage();
    void pictureFitsTheRoomOnItsPage_data();
    void picturePrintsAtItsSizeOnPaper_data();
    void picturePrintsAtItsSizeOnPaper();
    void shrunkPictureKeepsItsLines();
    void printedGridKeepsItsLinesOnScreen_data();
    void printedGridKeepsItsLinesOnScreen();
    void screenCopyFollowsSizeAndRatio();
    void selPrint();
    void loadedPicturesDrawAndPrint();
    void printsInTheChosenColours_data();
    void printsInTheChosenColours();
    void printsThePagesChosen_data();
    void printsThePagesChosen();
    void choicesInQtsDialogReachThePdf();
    void trailingBlankPagesAreNotPrinted_data();
    void trailingBlankPagesAreNotPrinted();
    void pagesChosenCountOnlyPagesThatShow_data();
    void pagesChosenCountOnlyPagesThatShow();
    void emptyFirstLinePrintsAtItsHeight();
    void printedPagesHoldOnlyTheTextTheyShow();
    void placingInTwips();
};

void TestRichTextDocument::textAndPositions() {
    RichTextDocument doc;
    doc.SetText("ab\ncd");
    QCOMPARE(doc.Text(), QString("ab\ncd"));
    QCOMPARE(doc.document()->blockCount(), 2);
    doc.SetSelStart(100);
    QCOMPARE(doc.SelStart(), 5); // the length of Text is the end position
    doc.SetSelStart(1);
    doc.SetSelLength(3);
    QCOMPARE(doc.SelText(), QString("b\nc"));
    doc.SetSelLength(50);
    QCOMPARE(doc.SelLength(), 4);
    doc.SetSelLength(-2);
    QCOMPARE(doc.SelLength(), 0);
    QCOMPARE(doc.SelStart(), 1);
    doc.SetSelStart(-4);
    QCOMPARE(doc.SelStart(), 0);
    doc.SetText(QString());
    QCOMPARE(doc.Text(), QString());
    QCOMPARE(doc.SelStart(), 0);
}

void TestRichTextDocument::selTextLineFeedsStartParagraphs() {
    RichTextDocument doc;
    doc.SetText("one two");
    select(doc, 3, 1);
    doc.SetSelText("\n\nthree\n");
    QCOMPARE(doc.Text(), QString("one\n\nthree\ntwo"));
    QCOMPARE(doc.document()->blockCount(), 4);
    QCOMPARE(doc.SelStart(), 11); // behind the inserted text
    QCOMPARE(doc.SelLength(), 0);
}

void TestRichTextDocument::emptiedDocumentTakesDefaultFont() {
    RichTextDocument doc;
    doc.SetDefaultFont("Courier New", 9.75);
    doc.AppendStyledText(
        StyledRun{"bold big", TextStyle{"Arial", 30, true, true, true, 0xFF, Alignment::Right}});
    doc.SetText(QString());
    QTest::keyClicks(&doc, "x");
    select(doc, 0, 1);
    QCOMPARE(doc.SelFontName(), std::optional<QString>("Courier New"));
    QCOMPARE(doc.SelFontSize(), std::optional<double>(9.75));
    QCOMPARE(doc.SelBold(), std::optional<bool>(false));
    QCOMPARE(doc.SelItalic(), std::optional<bool>(false));
    QCOMPARE(doc.SelUnderline(), std::optional<bool>(false));
    QCOMPARE(doc.SelColor(), std::optional<std::uint32_t>(0));
    QCOMPARE(doc.SelAlignment(), std::optional<int>(Alignment::Left));
}

void TestRichTextDocument::selectionFormats_data() {
    QTest::addColumn<TextStyle>("second");
    QTest::addColumn<QString>("property");
    QTest::addRow("font name") << TextStyle{"Arial", {}, {}, {}, {}, {}, {}} << "name";
    QTest::addRow("font size") << TextStyle{{}, 20, {}, {}, {}, {}, {}} << "size";
    QTest::addRow("bold") << TextStyle{{}, {}, true, {}, {}, {}, {}} << "bold";
    QTest::addRow("italic") << TextStyle{{}, {}, {}, true, {}, {}, {}} << "italic";
    QTest::addRow("underline") << TextStyle{{}, {}, {}, {}, true, {}, {}} << "underline";
    QTest::addRow("colour") << TextStyle{{}, {}, {}, {}, {}, 0xFF00, {}} << "colour";
}

void TestRichTextDocument::selectionFormats() {
    QFETCH(TextStyle, second);
    QFETCH(QString, property);
    RichTextDocument doc;
    doc.AppendStyledText(StyledRun{"aaa", TextStyle{"Times New Roman", 12, false, false, false, 0, {}}});
    doc.AppendStyledText(StyledRun{"bbb", second});
    auto has = [&](int start, int length) {
        select(doc, start, length);
        if (property == "name")
            return doc.SelFontName().has_value();
        if (property == "size")
            return doc.SelFontSize().has_value();
        if (property == "bold")
            return doc.SelBold().has_value();
        if (property == "italic")
            return doc.SelItalic().has_value();
        if (property == "underline")
            return doc.SelUnderline().has_value();
        return doc.SelColor().has_value();
    };
    QVERIFY(has(0, 3));
    QVERIFY(has(3, 3));
    QVERIFY(!has(2, 2)); // mixed: no value
    QVERIFY(has(1, 0));
    // The other properties are the same over the whole text.
    select(doc, 0, 6);
    if (property != "size")
        QCOMPARE(doc.SelFontSize(), std::optional<double>(12));
    if (property != "bold")
        QCOMPARE(doc.SelBold(), std::optional<bool>(false));
    if (property != "colour")
        QCOMPARE(doc.SelColor(), std::optional<std::uint32_t>(0));
}

void TestRichTextDocument::formatAtCaretAppliesToWhatIsTypedNext() {
    RichTextDocument doc;
    doc.AppendStyledText(StyledRun{"abc", sized(12)});
    doc.SetSelStart(1);
    doc.SetSelBold(true);
    doc.SetSelFontSize(30);
    doc.SetSelColor(0xFF0000);
    QCOMPARE(doc.SelBold(), std::optional<bool>(true)); // the caret reads what comes next
    QTest::keyClicks(&doc, "X");
    QCOMPARE(doc.Text(), QString("aXbc"));
    select(doc, 1, 1);
    QCOMPARE(doc.SelBold(), std::optional<bool>(true));
    QCOMPARE(doc.SelFontSize(), std::optional<double>(30));
    QCOMPARE(doc.SelColor(), std::optional<std::uint32_t>(0xFF0000));
    select(doc, 2, 2);
    QCOMPARE(doc.SelBold(), std::optional<bool>(false));
    QCOMPARE(doc.SelFontSize(), std::optional<double>(12));
}

void TestRichTextDocument::caretOnAnEmptyFirstLineStandsOnItsBreak_data() {
    QTest::addColumn<QString>("how");
    QTest::addRow("typed") << "typed";
    QTest::addRow("pasted with Ctrl+V") << "Ctrl+V";
    QTest::addRow("pasted from the context menu") << "menu";
    QTest::addRow("from an input method") << "input method";
    QTest::addRow("SelText") << "SelText";
}

// A document that begins with an empty line, as every worksheet does: the caret at its start stands on the
// break that ends that line, reads as that break and puts text in in its format, not the document's
// default.
void TestRichTextDocument::caretOnAnEmptyFirstLineStandsOnItsBreak() {
    QFETCH(QString, how);
    RichTextDocument doc;
    doc.SetDefaultFont("Courier New", 9.75);
    doc.AppendStyledText(StyledRun{"\nName", TextStyle{"Times New Roman", 10, true, false, true, 0xFF, {}}});
    doc.SetSelStart(0);
    const auto readsAsTheBreak = [&doc] {
        QCOMPARE(doc.SelFontName(), std::optional<QString>("Times New Roman"));
        QCOMPARE(doc.SelFontSize(), std::optional<double>(10));
        QCOMPARE(doc.SelBold(), std::optional<bool>(true));
        QCOMPARE(doc.SelItalic(), std::optional<bool>(false));
        QCOMPARE(doc.SelUnderline(), std::optional<bool>(true));
        QCOMPARE(doc.SelColor(), std::optional<std::uint32_t>(0xFF));
    };
    readsAsTheBreak();
    if (QTest::currentTestFailed())
        return;
    if (how == "typed") {
        QTest::keyClicks(&doc, "ab");
    } else if (how == "Ctrl+V") {
        QApplication::clipboard()->setText("ab");
        QTest::keyClick(&doc, Qt::Key_V, Qt::ControlModifier);
    } else if (how == "menu") {
        QApplication::clipboard()->setText("ab");
        doc.paste(); // what the menu's "Paste" does
    } else if (how == "input method") {
        QInputMethodEvent composed;
        composed.setCommitString("ab");
        QApplication::sendEvent(&doc, &composed);
    } else {
        doc.SetSelText("ab");
    }
    QCOMPARE(doc.Text(), QString("ab\nName"));
    select(doc, 0, 2);
    readsAsTheBreak();
}

// Keys that type nothing leave the view where the teacher scrolled it, also with the caret on an empty first
// line; what is typed there next still takes the break's format.
void TestRichTextDocument::keysThatTypeNothingLeaveTheView() {
    RichTextDocument doc;
    doc.SetDefaultFont("Courier New", 9.75);
    doc.resize(300, 100);
    doc.show();
    doc.AppendStyledText(StyledRun{"\n" + QString("line\n").repeated(200), sized(10)});
    doc.SetSelStart(0);
    doc.verticalScrollBar()->setValue(500);
    QTest::keyClick(&doc, Qt::Key_Shift);
    QTest::keyClick(&doc, Qt::Key_Control);
    QCOMPARE(doc.verticalScrollBar()->value(), 500);
    QCOMPARE(doc.SelStart(), 0);
    QTest::keyClicks(&doc, "x");
    select(doc, 0, 1);
    QCOMPARE(doc.SelFontName(), std::optional<QString>("Times New Roman"));
    QCOMPARE(doc.SelFontSize(), std::optional<double>(10));
}

void TestRichTextDocument::whatReplacesASelectionTakesItsFirstFormat_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("font");
    QTest::addColumn<double>("size");
    const struct {
        const char* name;
        const char* font;
        double size;
    } selections[] = {
        {"an item line with its break", "Times New Roman", 10},
        {"an item line without its break", "Times New Roman", 10},
        {"text from a run of another format on", "Arial", 14},
        {"nothing, on an empty line", "Times New Roman", 10},
    };
    for (const char* key : {"letter", "Enter", "Shift+Enter", "Ctrl+V", "menu paste"})
        for (const auto& selection : selections)
            QTest::addRow("%s over %s", key, selection.name)
                << QString(key) << QString(selection.name) << QString(selection.font) << selection.size;
}

// A key or paste that replaces the selection, and what is typed after it, come in the format of the
// selection's first character: not the base font of the document, the format of the text before the
// selection or that of its last character. With nothing selected on an empty line, in the format the caret
// reads there. One undo takes back the whole replacement.
void TestRichTextDocument::whatReplacesASelectionTakesItsFirstFormat() {
    QFETCH(QString, key);
    QFETCH(QString, selected);
    QFETCH(QString, font);
    QFETCH(double, size);
    RichTextDocument doc;
    doc.SetDefaultFont("Courier New", 9.75); // the worksheet's base font
    doc.AppendStyledText(StyledRun{"Code ", TextStyle{"Courier New", 12, {}, {}, {}, {}, {}}});
    doc.AppendStyledText(StyledRun{"Key:", TextStyle{"Arial", 14, {}, {}, {}, {}, {}}});
    TextStyle items = sized(10);
    items.alignment = Alignment::Centre;
    doc.AppendStyledText(StyledRun{"\n\n 1) ____ -- [20][8]\n\n 2) ____ -- [3]\n", items});
    const QString before = doc.Text();
    const int item = before.indexOf(" 1)");
    const int itemEnd = before.indexOf("\n", item);
    int start = item;
    int length = itemEnd + 1 - item;
    if (selected.contains("without"))
        length = itemEnd - item;
    else if (selected.contains("another format"))
        start = before.indexOf("Key:"), length = item + 3 - start;
    else if (selected.startsWith("nothing"))
        start = itemEnd + 1, length = 0;
    const QString html = doc.document()->toHtml();
    const QString put = key == "letter" ? "x" : key.contains("Enter") ? "\n" : "pasted";
    QApplication::clipboard()->setText("pasted");
    const auto replace = [&] {
        select(doc, start, length);
        if (key == "letter")
            QTest::keyClick(&doc, Qt::Key_X);
        else if (key == "Enter")
            QTest::keyClick(&doc, Qt::Key_Return);
        else if (key == "Shift+Enter")
            QTest::keyClick(&doc, Qt::Key_Return, Qt::ShiftModifier);
        else if (key == "Ctrl+V")
            QTest::keyClick(&doc, Qt::Key_V, Qt::ControlModifier);
        else
            doc.paste(); // what the menu's "Paste" does
    };
    const auto inItsFormat = [&] {
        QCOMPARE(doc.SelFontName(), std::optional<QString>(font));
        QCOMPARE(doc.SelFontSize(), std::optional<double>(size));
    };

    replace();
    QCOMPARE(doc.Text(), before.left(start) + put + before.mid(start + length));
    QCOMPARE(doc.SelStart(), start + int(put.size()));
    QCOMPARE(doc.SelLength(), 0);
    inItsFormat(); // the caret reads as it types
    if (QTest::currentTestFailed())
        return;
    QTest::keyClick(&doc, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(doc.document()->toHtml(), html);

    replace();
    QTest::keyClicks(&doc, "abc");
    inItsFormat();
    if (QTest::currentTestFailed())
        return;
    select(doc, start, int(put.size()) + 3);
    QCOMPARE(doc.SelText(), put + "abc");
    inItsFormat();
    QCOMPARE(doc.SelAlignment(), std::optional<int>(Alignment::Centre));
}

void TestRichTextDocument::hiddenDocumentTakesNoInput_data() {
    QTest::addColumn<QString>("input");
    for (const char* input : {"typed", "Enter", "Ctrl+Z", "Ctrl+V", "menu paste", "input method"})
        QTest::addRow("%s", input) << QString(input);
}

// A document hidden in its window takes nothing, however it is sent: keys, undo, pastes, an input method.
// Shown again, the same input goes in.
void TestRichTextDocument::hiddenDocumentTakesNoInput() {
    QFETCH(QString, input);
    QWidget window;
    auto* doc = new RichTextDocument(&window);
    window.show();
    doc->AppendStyledText(StyledRun{"answer key", sized(12)});
    QTest::keyClicks(doc, "s"); // something of the teacher's to undo
    select(*doc, 0, 6);
    QApplication::clipboard()->setText("pasted");
    const auto send = [&] {
        if (input == "typed") {
            QTest::keyClicks(doc, "word");
        } else if (input == "Enter") {
            QTest::keyClick(doc, Qt::Key_Return);
        } else if (input == "Ctrl+Z") {
            QTest::keyClick(doc, Qt::Key_Z, Qt::ControlModifier);
        } else if (input == "Ctrl+V") {
            QTest::keyClick(doc, Qt::Key_V, Qt::ControlModifier);
        } else if (input == "menu paste") {
            doc->paste();
        } else {
            QInputMethodEvent composed;
            composed.setCommitString("word");
            QApplication::sendEvent(doc, &composed);
        }
    };
    doc->SetVisible(false);
    const QString html = doc->document()->toHtml();
    send();
    QCOMPARE(doc->document()->toHtml(), html);
    QCOMPARE(doc->SelStart(), 0);
    QCOMPARE(doc->SelLength(), 6);
    doc->SetVisible(true);
    send();
    QVERIFY(doc->document()->toHtml() != html);
}

// Hidden with the keyboard focus, a document hands it on, and it takes none while it is hidden.
void TestRichTextDocument::hiddenDocumentHandsOnTheFocus() {
    QWidget window;
    auto* doc = new RichTextDocument(&window);
    auto* field = new QLineEdit(&window);
    field->move(0, 200);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, Waits::kDeadline));
    doc->SetFocus();
    QCOMPARE(QApplication::focusWidget(), doc);
    doc->SetVisible(false);
    QCOMPARE(QApplication::focusWidget(), field);
    doc->SetFocus();
    QCOMPARE(QApplication::focusWidget(), field);
    doc->SetVisible(true); // nor does it take the focus later, for having been asked while hidden
    QCOMPARE(QApplication::focusWidget(), field);
    doc->SetFocus();
    QCOMPARE(QApplication::focusWidget(), doc);
}

void TestRichTextDocument::formatSetOnAnEmptyFirstLineIsKept() {
    RichTextDocument doc;
    doc.SetDefaultFont("Courier New", 9.75);
    doc.AppendStyledText(StyledRun{"\nName", TextStyle{"Times New Roman", 10, {}, {}, {}, {}, {}}});
    doc.SetSelStart(0);
    doc.SetSelFontName("Arial");
    doc.SetSelBold(true);
    // The caret's own format, set on what it stood on.
    QCOMPARE(doc.SelFontName(), std::optional<QString>("Arial"));
    QCOMPARE(doc.SelFontSize(), std::optional<double>(10));
    QCOMPARE(doc.SelBold(), std::optional<bool>(true));
    QTest::keyClicks(&doc, "X");
    select(doc, 0, 1);
    QCOMPARE(doc.SelFontName(), std::optional<QString>("Arial"));
    QCOMPARE(doc.SelFontSize(), std::optional<double>(10));
    QCOMPARE(doc.SelBold(), std::optional<bool>(true));
    // The text after it is as it was.
    QCOMPARE(dumpDocument(*doc.document(), false).value(1), QString("left|{Times New Roman 10 - auto}Name"));
}

void TestRichTextDocument::colourValues_data() {
    QTest::addColumn<quint32>("bgr");
    QTest::addColumn<QColor>("color");
    QTest::addRow("black") << quint32(0) << QColor(0, 0, 0);
    QTest::addRow("blue") << quint32(0xFF0000) << QColor(0, 0, 255);
    QTest::addRow("red") << quint32(0xFF) << QColor(255, 0, 0);
    QTest::addRow("green") << quint32(0xFF00) << QColor(0, 255, 0);
    QTest::addRow("mixed") << quint32(0x123456) << QColor(0x56, 0x34, 0x12);
}

void TestRichTextDocument::colourValues() {
    QFETCH(quint32, bgr);
    QFETCH(QColor, color);
    QCOMPARE(RichTextDocument::colorFromBgr(bgr), color);
    QCOMPARE(RichTextDocument::bgrFromColor(color), bgr);
    RichTextDocument doc;
    doc.SetText("text");
    select(doc, 0, 4);
    doc.SetSelColor(bgr);
    QCOMPARE(doc.SelColor(), std::optional<std::uint32_t>(bgr));
    QCOMPARE(doc.textCursor().charFormat().foreground().color(), color);
}

void TestRichTextDocument::alignment() {
    RichTextDocument doc;
    doc.SetText("one\ntwo\nthree");
    select(doc, 2, 4); // "e\ntw": two paragraphs
    doc.SetSelAlignment(Alignment::Centre);
    QCOMPARE(doc.SelAlignment(), std::optional<int>(Alignment::Centre));
    QCOMPARE(dumpDocument(*doc.document(), false).join('|').count("centre"), 2);
    select(doc, 0, 10); // centred and left
    QCOMPARE(doc.SelAlignment(), std::optional<int>());
    doc.SetSelStart(9);
    doc.SetSelAlignment(Alignment::Right);
    QCOMPARE(doc.SelAlignment(), std::optional<int>(Alignment::Right));
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    QTextCursor cursor = doc.textCursor();
    cursor.mergeBlockFormat(justified);
    doc.setTextCursor(cursor);
    QCOMPARE(doc.SelAlignment(), std::optional<int>());
}

void TestRichTextDocument::fontSizeAsText() {
    RichTextDocument doc;
    doc.SetText("x");
    select(doc, 0, 1);
    doc.SetSelFontSize(QString("12"));
    QCOMPARE(doc.SelFontSize(), std::optional<double>(12));
    doc.SetSelFontSize(QString("9.75"));
    QCOMPARE(doc.SelFontSize(), std::optional<double>(9.75));
    doc.SetSelFontSize(QString("big"));
    doc.SetSelFontSize(QString(""));
    doc.SetSelFontSize(QString("-3"));
    QCOMPARE(doc.SelFontSize(), std::optional<double>(9.75));
}

void TestRichTextDocument::appendStyledText() {
    RichTextDocument doc;
    doc.SetDefaultFont("Courier New", 9.75);
    doc.SetText(QString());
    doc.AppendStyledText(
        StyledRun{"Title\n", TextStyle{"Times New Roman", 18, true, {}, {}, {}, Alignment::Centre}});
    // Unnamed values stay as the text before left them.
    doc.AppendStyledText(StyledRun{"Sub", TextStyle{{}, 12, {}, true, {}, {}, {}}});
    doc.AppendStyledText(StyledRun{"", TextStyle{{}, {}, false, false, {}, {}, Alignment::Left}});
    doc.AppendStyledText(StyledRun{"\nbody", TextStyle{"Courier New", {}, {}, {}, {}, {}, {}}});
    QCOMPARE(doc.Text(), QString("Title\nSub\nbody"));
    QCOMPARE(dumpDocument(*doc.document()),
             QStringList({"centre|{Times New Roman 18 B auto}Title", "left|{Times New Roman 12 BI auto}Sub",
                          "left|{Courier New 12 - auto}body"}));
    QCOMPARE(doc.SelStart(), 14);
    // A format set at the end, with nothing typed, is what the next append starts from.
    doc.SetSelStart(14);
    doc.SetSelBold(true);
    doc.AppendStyledText(StyledRun{"", TextStyle{{}, {}, {}, true, {}, {}, {}}});
    doc.AppendStyledText(StyledRun{"!", {}});
    select(doc, 14, 1);
    QCOMPARE(doc.SelBold(), std::optional<bool>(true));
    QCOMPARE(doc.SelItalic(), std::optional<bool>(true));
    doc.SetSelText(QString());

    StyledText runs{{"a", sized(8)}, {"b\n", TextStyle{{}, {}, {}, {}, true, 0xFF, {}}}};
    doc.AppendStyledText(runs);
    QCOMPARE(doc.Text(), QString("Title\nSub\nbodyab\n"));
    QCOMPARE(
        dumpDocument(*doc.document()).value(2),
        QString("left|{Courier New 12 - auto}body{Times New Roman 8 - auto}a{Times New Roman 8 U #ff0000}b"));
}

void TestRichTextDocument::appendStyledTextIgnoresSelection() {
    RichTextDocument doc;
    doc.SetText("keep this");
    select(doc, 0, 4);
    doc.AppendStyledText(StyledRun{" end", sized(10)});
    QCOMPARE(doc.Text(), QString("keep this end"));
    QCOMPARE(doc.SelStart(), 13);
    QCOMPARE(doc.SelLength(), 0);
}

void TestRichTextDocument::selChange() {
    RichTextDocument doc;
    doc.show();
    QSignalSpy spy(&doc, &RichTextDocument::SelChange);
    doc.SetText("hello world");
    QCOMPARE(spy.count(), 1); // new content: always
    doc.SetSelStart(3);
    QCOMPARE(spy.count(), 2);
    doc.SetSelStart(3); // no change, no notification
    QCOMPARE(spy.count(), 2);
    doc.SetSelLength(4);
    QCOMPARE(spy.count(), 3);
    doc.SetSelBold(true); // formats do not move the selection
    doc.SetSelAlignment(Alignment::Centre);
    QCOMPARE(spy.count(), 3);
    doc.AppendStyledText(StyledText{{"a", {}}, {"b", {}}, {"c", {}}});
    QCOMPARE(spy.count(), 4); // once for the whole append
    doc.SetSelText("x");
    QCOMPARE(spy.count(), 5);
    QTest::keyClick(&doc, Qt::Key_Left); // the user moving the caret
    QCOMPARE(spy.count(), 6);
    QTest::keyClick(&doc, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(spy.count(), 7);
    QTest::keyClicks(&doc, "yz");
    QCOMPARE(spy.count(), 9);
}

void TestRichTextDocument::loadAndSave() {
    QTemporaryDir dir;
    RichTextDocument doc;
    doc.AppendStyledText(StyledRun{"Saved\n", TextStyle{"Arial", 16, true, {}, {}, 0xFF, Alignment::Right}});
    doc.AppendStyledText(StyledRun{"second", sized(10)});
    const QString path = dir.filePath("out.rtf");
    QVERIFY(doc.SaveFile(path, 0));
    QVERIFY(QFile(path).size() > 0);

    RichTextDocument reloaded;
    reloaded.SetText("old content");
    QSignalSpy spy(&reloaded, &RichTextDocument::SelChange);
    QVERIFY(reloaded.LoadFile(path));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(reloaded.Text(), doc.Text());
    QCOMPARE(dumpDocument(*reloaded.document()), dumpDocument(*doc.document()));
    QCOMPARE(reloaded.SelStart(), 0);
    QVERIFY(!reloaded.document()->isUndoAvailable());

    // Saving again replaces the file.
    doc.SetText("replaced");
    QVERIFY(doc.SaveFile(path));
    QVERIFY(reloaded.LoadFile(path));
    QCOMPARE(reloaded.Text(), QString("replaced"));
}

void TestRichTextDocument::loadFailureLeavesDocument_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::addRow("missing file") << QByteArray() << QString();
    QTest::addRow("not RTF") << QByteArray("plain words") << "The file is not a Rich Text Format file.";
    QTest::addRow("damaged") << QByteArray("{\\rtf1 {\\b half")
                             << "The file is damaged: it ends before all of its groups are closed.";
}

void TestRichTextDocument::loadFailureLeavesDocument() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("in.rtf");
    if (!error.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    RichTextDocument doc;
    doc.AppendStyledText(StyledRun{"worksheet", TextStyle{"Arial", 14, true, {}, {}, {}, {}}});
    const PageLayout sideways = PageLayout::standard(true);
    doc.SetPage(sideways);
    const QStringList before = dumpDocument(*doc.document());
    QVERIFY(!doc.LoadFile(path));
    QCOMPARE(dumpDocument(*doc.document()), before);
    QCOMPARE(doc.Page(), sideways);
    if (error.isEmpty())
        QVERIFY(doc.LastError().startsWith("The file \"" + path + "\" cannot be opened: "));
    else
        QCOMPARE(doc.LastError(), error);
}

// A document is on the program's page until it is loaded from a file that gives its own; saving writes the
// page it is on.
void TestRichTextDocument::pageFollowsTheFile() {
    QTemporaryDir dir;
    RichTextDocument doc;
    QCOMPARE(doc.Page(), PageLayout::standard());
    const QString own = dir.filePath("own.rtf"), none = dir.filePath("none.rtf"),
                  saved = dir.filePath("saved.rtf");
    QFile file(own);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\paperw12240\\paperh15840\\margl720\\margr720\\margt360\\margb360 x}");
    file.close();
    QFile plain(none);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("{\\rtf1 x}");
    plain.close();

    const PageLayout letter{12240, 15840, 720, 720, 360, 360, false};
    QVERIFY(doc.LoadFile(own));
    QCOMPARE(doc.Page(), letter);
    QVERIFY(doc.SaveFile(saved));
    RichTextDocument reloaded;
    QVERIFY(reloaded.LoadFile(saved));
    QCOMPARE(reloaded.Page(), letter);

    QVERIFY(doc.LoadFile(none));
    QCOMPARE(doc.Page(), PageLayout::standard());
}

void TestRichTextDocument::saveFailure() {
    QTemporaryDir dir;
    RichTextDocument doc;
    doc.SetText("text");
    QVERIFY(!doc.SaveFile(dir.filePath("no such folder/out.rtf")));
    QVERIFY(!doc.LastError().isEmpty());
    QVERIFY(!QDir(dir.path()).exists("no such folder"));
    QCOMPARE(doc.Text(), QString("text"));
}

void TestRichTextDocument::insertPicture() {
    QTemporaryDir dir;
    RichTextDocument doc;
    doc.SetText("ab");
    doc.SetSelStart(1);
    QVERIFY(doc.InsertPictureAtCaret(writePicture(dir, "pic.bmp", "BMP")));
    QCOMPARE(doc.Text(), QString("a") + QChar::ObjectReplacementCharacter + "b");
    QCOMPARE(doc.SelStart(), 2);
    QCOMPARE(dumpDocument(*doc.document(), false).value(0).contains("[picture 24x12]"), true);
    QVERIFY(doc.InsertPictureAtCaret(writePicture(dir, "pic.jpg", "JPEG")));
    QCOMPARE(doc.Text().count(QChar::ObjectReplacementCharacter), 2);
}

void TestRichTextDocument::insertPictureRefusesOtherFiles() {
    QTemporaryDir dir;
    QFile text(dir.filePath("notes.bmp"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    RichTextDocument doc;
    doc.SetText("ab");
    QVERIFY(!doc.InsertPictureAtCaret(text.fileName()));
    QVERIFY(!doc.InsertPictureAtCaret(dir.filePath("missing.png")));
    QCOMPARE(doc.Text(), QString("ab"));
}

void TestRichTextDocument::pasteAtCaret() {
    RichTextDocument doc;
    doc.SetText("Directions\nAcross:");
    RichTextDocument::SetPastePicture(QImage());
    QVERIFY(!doc.PasteAtCaret(10));
    QCOMPARE(doc.Text(), QString("Directions\nAcross:"));

    QImage grid(40, 30, QImage::Format_RGB32);
    grid.fill(Qt::white);
    RichTextDocument::SetPastePicture(grid);
    doc.SetSelStart(11);
    doc.SetSelText("\n");
    doc.SetSelStart(11);
    doc.SetSelAlignment(Alignment::Centre);
    QVERIFY(doc.PasteAtCaret(11));
    QCOMPARE(doc.Text(), QString("Directions\n") + QChar::ObjectReplacementCharacter + "\nAcross:");
    QCOMPARE(dumpDocument(*doc.document(), false).value(1), QString("centre|[picture 40x30]"));
    RichTextDocument::SetPastePicture(QImage());
}

void TestRichTextDocument::picturesFitTheDocumentsPage_data() {
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QSize>("shown");
    // A4 with 10 pt margins: a text of 767.07 x 1095.87 pixels upright, 1095.87 x 767.07 sideways.
    QTest::addRow("small file") << false << QSize(40, 30) << 1.0 << false << QSize(40, 30);
    QTest::addRow("small picture handed over") << false << QSize(40, 30) << 1.0 << true << QSize(40, 30);
    QTest::addRow("wide file, upright page") << false << QSize(2000, 100) << 1.0 << false << QSize(767, 38);
    QTest::addRow("wide file, page sideways") << true << QSize(2000, 100) << 1.0 << false << QSize(1095, 54);
    QTest::addRow("tall picture handed over") << false << QSize(300, 3000) << 1.0 << true << QSize(109, 1095);
    QTest::addRow("sharp picture, upright page")
        << false << QSize(4000, 400) << 4.0 << true << QSize(767, 76);
    QTest::addRow("sharp picture, page sideways")
        << true << QSize(4000, 400) << 4.0 << true << QSize(1000, 100);
}

// Files and handed-over pictures alike stand within the text area of the document's own page, in
// proportion, their pixels kept.
void TestRichTextDocument::picturesFitTheDocumentsPage() {
    QFETCH(bool, landscape);
    QFETCH(QSize, pixels);
    QFETCH(double, ratio);
    QFETCH(bool, pasted);
    QFETCH(QSize, shown);
    RichTextDocument doc;
    doc.SetPage(PageLayout::onPaper(QPageSize(QPageSize::A4), landscape));
    doc.SetText("ab");
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.setDevicePixelRatio(ratio);
    QTemporaryDir dir;
    if (pasted) {
        RichTextDocument::SetPastePicture(picture);
        QVERIFY(doc.PasteAtCaret(1));
        RichTextDocument::SetPastePicture(QImage());
    } else {
        const QString path = dir.filePath("picture.png");
        QVERIFY(picture.save(path));
        doc.SetSelStart(1);
        QVERIFY(doc.InsertPictureAtCaret(path));
    }
    QCOMPARE(shownAt(doc, 1), shown);
    QTextCursor cursor(doc.document());
    cursor.setPosition(2);
    const QVariant kept = doc.document()->resource(QTextDocument::ImageResource,
                                                   QUrl(cursor.charFormat().toImageFormat().name()));
    QCOMPARE(kept.value<QImage>().size(), pixels);
}

void TestRichTextDocument::pictureFitsTheRoomOnItsPage_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("withFollowing");
    QTest::addColumn<bool>("shrinks");
    // As large as the text area sideways: the heading and the two lines after it push it off the page.
    QTest::addRow("with the lines after it") << QSize(1095, 767) << true << true;
    // Text after the picture may go on to the next page.
    QTest::addRow("on the first page") << QSize(1095, 767) << false << true;
    QTest::addRow("room enough") << QSize(1095, 400) << true << false;
}

// The picture becomes as large as the page leaves it, in proportion, and the document prints as it says.
void TestRichTextDocument::pictureFitsTheRoomOnItsPage() {
    QFETCH(QSize, pixels);
    QFETCH(bool, withFollowing);
    QFETCH(bool, shrinks);
    RichTextDocument doc;
    doc.SetPage(PageLayout::onPaper(QPageSize(QPageSize::A4), true));
    doc.AppendStyledText(StyledRun{"\nHeading\n\n", sized(16)});
    const int position = doc.SelStart();
    RichTextDocument::SetPastePicture(framedPicture(pixels * 3, 3));
    QVERIFY(doc.PasteAtCaret(position));
    RichTextDocument::SetPastePicture(QImage());
    QCOMPARE(shownAt(doc, position), pixels);
    doc.AppendStyledText(
        StyledRun{withFollowing ? QString("\n\n") : QString("\nmore text").repeated(40), {}});

    QVERIFY(doc.FitPictureToPage(position, withFollowing));
    const QSize shown = shownAt(doc, position);
    const QSizeF area = doc.Page().textArea();
    if (!shrinks) {
        QCOMPARE(shown, pixels);
    } else {
        // Smaller, in proportion, and not by more than the heading: four lines of 16 pt and the lines after.
        const double line = QFontMetricsF(QFont("Times New Roman", 16)).lineSpacing();
        QVERIFY2(shown.height() < pixels.height() && shown.height() >= area.height() - 6 * line,
                 qPrintable(QString("%1 x %2").arg(shown.width()).arg(shown.height())));
        QVERIFY(std::abs(shown.width() - pixels.width() * shown.height() / double(pixels.height())) <= 1);
    }
    QVERIFY(!doc.FitPictureToPage(0, withFollowing));

    if (!PdfFiles::available())
        QSKIP("poppler-utils (pdfimages) is not installed");
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("fitted.pdf"));
    doc.Page().applyTo(printer);
    QVERIFY(doc.SelPrint(printer));
    // The picture on the first page; with the lines after it, nothing else on another page.
    const QList<PdfFiles::Picture> pictures = PdfFiles::pictures(printer.outputFileName());
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures[0].page, 1);
    if (withFollowing)
        QCOMPARE(PdfFiles::pageCount(printer.outputFileName()), 1);
}

void TestRichTextDocument::picturePrintsAtItsSizeOnPaper_data() {
    QTest::addColumn<int>("resolution");
    QTest::addRow("the screen's resolution") << int(QPrinter::ScreenResolution);
    QTest::addRow("a high resolution") << int(QPrinter::HighResolution);
}

// A picture as wide as the page's text prints as wide as the text, with every pixel and without JPEG
// compression, whatever the printer's resolution.
void TestRichTextDocument::picturePrintsAtItsSizeOnPaper() {
    QFETCH(int, resolution);
    if (!PdfFiles::available())
        QSKIP("poppler-utils (pdfimages) is not installed");
    RichTextDocument doc;
    const PageLayout page = PageLayout::onPaper(QPageSize(QPageSize::A4), false);
    doc.SetPage(page);
    doc.SetText("Grid:\n");
    RichTextDocument::SetPastePicture(framedPicture(QSize(3068, 300), 4));
    QVERIFY(doc.PasteAtCaret(6));
    RichTextDocument::SetPastePicture(QImage());
    QCOMPARE(shownAt(doc, 6), QSize(767, 75));

    QTemporaryDir dir;
    QPrinter printer{QPrinter::PrinterMode(resolution)};
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("picture.pdf"));
    page.applyTo(printer);
    QVERIFY(doc.SelPrint(printer));
    const QList<PdfFiles::Picture> pictures = PdfFiles::pictures(printer.outputFileName());
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures[0].pixels, QSize(3068, 300));
    QCOMPARE(pictures[0].encoding, QString("image"));
    const double textWidth = (page.paperWidth - page.marginLeft - page.marginRight) / 20.0;
    QVERIFY2(std::abs(pictures[0].shownPoints().width() - textWidth) <= 1,
             qPrintable(
                 QString("%1 pt for a text of %2 pt").arg(pictures[0].shownPoints().width()).arg(textWidth)));
}

// A crossword grid wider than the page is shown smaller than its pixels: each of its one-pixel lines must
// still be seen.
void TestRichTextDocument::shrunkPictureKeepsItsLines() {
    QImage grid(800, 60, QImage::Format_RGB32);
    grid.fill(Qt::white);
    for (int x = 0; x < grid.width(); x += 20)
        for (int y = 0; y < grid.height(); ++y)
            grid.setPixel(x, y, qRgb(0, 0, 0));
    // Shown 576 pixels wide, as the crossword worksheet fits its grids to the page.
    grid.setDevicePixelRatio(800.0 / 576.0);
    RichTextDocument doc;
    doc.resize(700, 200);
    RichTextDocument::SetPastePicture(grid);
    QVERIFY(doc.PasteAtCaret(0));
    RichTextDocument::SetPastePicture(QImage());
    doc.show();
    QVERIFY(QTest::qWaitForWindowExposed(&doc, Waits::kDeadline));

    const QImage shown = doc.viewport()->grab().toImage();
    const int margin = int(doc.document()->documentMargin());
    const int y = margin + 30;
    int lines = 0;
    bool inLine = false;
    for (int x = margin; x < margin + 576; ++x) {
        const bool dark = qGray(shown.pixel(x, y)) < 225;
        lines += dark && !inLine;
        inLine = dark;
    }
    QCOMPARE(lines, grid.width() / 20);
}

void TestRichTextDocument::printedGridKeepsItsLinesOnScreen_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("reduction");
    QTest::addColumn<double>("ratio");
    // Grids at 300 dpi are shown at a third to a quarter of their pixels; on a screen of device pixel
    // ratio 2, at twice that.
    QTest::addRow("2.3 times smaller") << 20 << 2.3 << 1.0;
    QTest::addRow("3.1 times smaller") << 30 << 3.1 << 1.0;
    QTest::addRow("3.9 times smaller") << 38 << 3.9 << 1.0;
    QTest::addRow("3.9 times smaller, device pixel ratio 2") << 38 << 3.9 << 2.0;
}

// A crossword grid pasted at print resolution shows every line of its squares on the screen, however far
// it is reduced; printed, it keeps every pixel.
void TestRichTextDocument::printedGridKeepsItsLinesOnScreen() {
    QFETCH(int, columns);
    QFETCH(double, reduction);
    QFETCH(double, ratio);
    const int rows = columns / 2;
    const QImage grid = printedGrid(columns, rows, reduction);
    RichTextDocument doc;
    RichTextDocument::SetPastePicture(grid);
    QVERIFY(doc.PasteAtCaret(0));
    RichTextDocument::SetPastePicture(QImage());
    const QSize shown = shownAt(doc, 0);
    QVERIFY2(std::abs(grid.width() / double(shown.width()) - reduction) < 0.02,
             qPrintable(QString("shown %1 pixels wide").arg(shown.width())));
    doc.resize(shown + QSize(60, 60));
    doc.show();
    QVERIFY(QTest::qWaitForWindowExposed(&doc, Waits::kDeadline));

    const QStringList lost = lostOnScreen(doc, ratio, columns, rows);
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join("\n")));

    if (!PdfFiles::available())
        QSKIP("poppler-utils (pdfimages) is not installed");
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("grid.pdf"));
    QVERIFY(doc.SelPrint(printer));
    const QList<PdfFiles::Picture> pictures = PdfFiles::pictures(printer.outputFileName());
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures[0].pixels, grid.size());
    QCOMPARE(pictures[0].encoding, QString("image"));
}

// What the screen shows follows the picture's size and the device pixel ratio as they change.
void TestRichTextDocument::screenCopyFollowsSizeAndRatio() {
    constexpr int columns = 38;
    constexpr int rows = 19;
    const QImage grid = printedGrid(columns, rows, 3.9);
    RichTextDocument doc;
    RichTextDocument::SetPastePicture(grid);
    QVERIFY(doc.PasteAtCaret(0));
    RichTextDocument::SetPastePicture(QImage());
    const QSize reduced = shownAt(doc, 0);
    const QSize larger = (QSizeF(grid.size()) / 2.3).toSize();
    doc.resize(larger + QSize(60, 60));
    doc.show();
    QVERIFY(QTest::qWaitForWindowExposed(&doc, Waits::kDeadline));

    const std::pair<QSize, double> steps[] = {
        {reduced, 1.0}, {reduced, 2.0}, {larger, 2.0}, {larger, 1.0}, {reduced, 1.0}};
    for (const auto& [size, ratio] : steps) {
        setShownSize(doc, 0, size);
        const QStringList lost = lostOnScreen(doc, ratio, columns, rows);
        QVERIFY2(
            lost.isEmpty(),
            qPrintable(QString("%1 x %2 at ratio %3:\n").arg(size.width()).arg(size.height()).arg(ratio) +
                       lost.join("\n")));
    }
}

void TestRichTextDocument::selPrint() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    RichTextDocument doc;
    doc.AppendStyledText(StyledRun{"First line\nSecond line\nThird line", sized(12)});
    for (int i = 0; i < 120; ++i)
        doc.AppendStyledText(StyledRun{QString("\nitem %1").arg(i), {}});

    QPrinter whole;
    whole.setOutputFormat(QPrinter::PdfFormat);
    whole.setOutputFileName(dir.filePath("whole.pdf"));
    QVERIFY(doc.SelPrint(whole));
    const QString all = pdfText(dir.filePath("whole.pdf"));
    QVERIFY(all.contains("First line"));
    QVERIFY(all.contains("item 119"));
    QVERIFY(all.contains('\f')); // more than one page
    QVERIFY(!all.contains(QRegularExpression("^\\s*1\\s*$", QRegularExpression::MultilineOption)));

    select(doc, 6, 11); // "line\nSecond"
    QPrinter part;
    part.setOutputFormat(QPrinter::PdfFormat);
    part.setOutputFileName(dir.filePath("part.pdf"));
    QVERIFY(doc.SelPrint(part));
    QCOMPARE(pdfText(dir.filePath("part.pdf")).simplified(), QString("line Second"));
    QCOMPARE(doc.SelLength(), 11); // printing leaves the document as it was

    QPrinter broken;
    broken.setOutputFormat(QPrinter::PdfFormat);
    broken.setOutputFileName(dir.filePath("missing/part.pdf"));
    QVERIFY(!doc.SelPrint(broken));
}

void TestRichTextDocument::loadedPicturesDrawAndPrint() {
    QTemporaryDir dir;
    RichTextDocument source;
    source.SetText("picture: ");
    source.SetSelStart(9);
    QVERIFY(source.InsertPictureAtCaret(writePicture(dir, "p.png", "PNG")));
    const QString path = dir.filePath("with picture.rtf");
    QVERIFY(source.SaveFile(path));

    RichTextDocument doc;
    QVERIFY(doc.LoadFile(path));
    QTextCursor cursor(doc.document());
    cursor.setPosition(10);
    const QTextImageFormat format = cursor.charFormat().toImageFormat();
    QVERIFY(format.isValid());
    const QVariant picture = doc.document()->resource(QTextDocument::ImageResource, QUrl(format.name()));
    QCOMPARE(picture.value<QPixmap>().size(), QSize(24, 12));

    if (QStandardPaths::findExecutable("pdfimages").isEmpty())
        QSKIP("pdfimages (poppler-utils) is not installed");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("picture.pdf"));
    QVERIFY(doc.SelPrint(printer));
    QProcess list;
    list.start("pdfimages", {"-list", dir.filePath("picture.pdf")});
    list.waitForFinished(Waits::kDeadline);
    QCOMPARE(QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size(), 3);
}

void TestRichTextDocument::printsInTheChosenColours_data() {
    QTest::addColumn<bool>("greyscale");
    QTest::addColumn<bool>("framedTable"); // else a picture, coloured text on a background, a coloured cell
    QTest::addRow("colour") << false << false;
    QTest::addRow("greyscale") << true << false;
    QTest::addRow("table border and background in colour") << false << true;
    QTest::addRow("table border and background in greyscale") << true << true;
}

// A print into a PDF file keeps the colours, or makes everything grey when the printer is set to greyscale
// (text, its background, a table's cells, its border and background, pictures), each as light as its colour;
// the document keeps its colours either way.
void TestRichTextDocument::printsInTheChosenColours() {
    QFETCH(bool, greyscale);
    QFETCH(bool, framedTable);
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    RichTextDocument doc;
    doc.SetPage(PageLayout::onPaper(QPageSize(QPageSize::A4), false));
    if (framedTable) {
        // The colours are the table's own, held in its frame's format.
        QTextTableFormat framed;
        framed.setBorder(4);
        framed.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        framed.setBorderBrush(QColor(255, 0, 0));
        framed.setBackground(QColor(0, 0, 255));
        framed.setCellPadding(20);
        framed.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 200)});
        QTextCursor(doc.document()).insertTable(1, 1, framed);
    } else {
        QImage blue(96, 96, QImage::Format_RGB32);
        blue.fill(QColor(0, 0, 255));
        RichTextDocument::SetPastePicture(blue);
        QVERIFY(doc.PasteAtCaret(0));
        RichTextDocument::SetPastePicture(QImage());
        TextStyle green = sized(24);
        green.color = 0x00A000; // 0x00BBGGRR
        doc.AppendStyledText(StyledRun{"\nGreen on red\n", green});
        QTextCursor cursor(doc.document());
        cursor.setPosition(2);
        cursor.setPosition(14, QTextCursor::KeepAnchor);
        QTextCharFormat red;
        red.setBackground(QColor(255, 0, 0));
        cursor.mergeCharFormat(red);
        cursor.movePosition(QTextCursor::End);
        // Wider than its text: the cell's own background shows beside it.
        QTextTableFormat wide;
        wide.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 200)});
        QTextTable* table = cursor.insertTable(1, 1, wide);
        QTextTableCellFormat yellow;
        yellow.setBackground(QColor(255, 255, 0));
        table->cellAt(0, 0).setFormat(yellow);
        table->cellAt(0, 0).firstCursorPosition().insertText("cell", QTextCharFormat());
    }
    const QStringList before = dumpDocument(*doc.document());

    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("colours.pdf"));
    printer.setColorMode(greyscale ? QPrinter::GrayScale : QPrinter::Color);
    doc.Page().applyTo(printer);
    QVERIFY(doc.SelPrint(printer));
    const QImage page = pageImage(printer.outputFileName());
    QVERIFY(!page.isNull());

    // Every colour, or none at all.
    QSet<QString> hues;
    bool grey = true;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor colour(page.pixel(x, y));
            grey = grey && std::abs(colour.red() - colour.green()) <= 1 &&
                   std::abs(colour.green() - colour.blue()) <= 1;
            if (colour.hsvSaturation() > 200 && colour.value() > 150)
                hues.insert(colour.hsvHue() < 30    ? "red"
                            : colour.hsvHue() < 90  ? "yellow"
                            : colour.hsvHue() < 150 ? "green"
                                                    : "blue");
        }
    QCOMPARE(grey, greyscale);
    const QSet<QString> printed =
        framedTable ? QSet<QString>({"red", "blue"}) : QSet<QString>({"red", "yellow", "green", "blue"});
    QCOMPARE(hues, greyscale ? QSet<QString>() : printed);
    QCOMPARE(dumpDocument(*doc.document()), before);
    if (framedTable)
        return;

    // The picture stands at the margins' corner, 10 pt in, an inch square.
    const QRgb picture = page.pixel(46, 46);
    QCOMPARE(picture,
             greyscale ? qRgb(qGray(0, 0, 255), qGray(0, 0, 255), qGray(0, 0, 255)) : qRgb(0, 0, 255));
    if (greyscale) {
        // The red background and the yellow cell as light as their colours.
        const QList<int> levels = {qGray(255, 0, 0), qGray(255, 255, 0)};
        for (const int level : levels) {
            int found = 0;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    found += qRed(page.pixel(x, y)) == level;
            QVERIFY2(found > 50, qPrintable(QString("grey %1: %2 pixels").arg(level).arg(found)));
        }
    }
    QTextCursor atPicture(doc.document());
    atPicture.setPosition(1);
    const QVariant kept = doc.document()->resource(QTextDocument::ImageResource,
                                                   QUrl(atPicture.charFormat().toImageFormat().name()));
    QCOMPARE(kept.value<QImage>().pixel(10, 10), qRgb(0, 0, 255));
}

void TestRichTextDocument::printsThePagesChosen_data() {
    QTest::addColumn<QString>("range"); // as the print dialog's "Pages:" field takes it; empty: all pages
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QStringList>("pages"); // none: nothing to print, the earlier file kept
    QTest::addColumn<QString>("told");      // why nothing was printed
    const QString one = "Page one", two = "Page two", three = "Page three";
    QTest::addRow("all") << "" << 1 << true << false << QStringList{one, two, three} << "";
    QTest::addRow("2 to 2") << "2-2" << 1 << true << false << QStringList{two} << "";
    QTest::addRow("2 to 3") << "2-3" << 1 << true << false << QStringList{two, three} << "";
    QTest::addRow("2 to 5") << "2-5" << 1 << true << false << QStringList{two, three} << "";
    QTest::addRow("1 and 3") << "1,3" << 1 << true << false << QStringList{one, three} << "";
    QTest::addRow("5 to 6") << "5-6" << 1 << true << false << QStringList()
                            << "Its last page is page 3, but pages 5 to 6 were chosen in the print dialog.";
    QTest::addRow("5") << "5" << 1 << true << false << QStringList()
                       << "Its last page is page 3, but page 5 was chosen in the print dialog.";
    QTest::addRow("4, 6 to 7 and 9")
        << "4,6-7,9" << 1 << true << false << QStringList()
        << "Its last page is page 3, but pages 4, 6 to 7 and 9 were chosen in the "
           "print dialog.";
    QTest::addRow("two copies collated")
        << "" << 2 << true << false << QStringList{one, two, three, one, two, three} << "";
    QTest::addRow("two copies not collated")
        << "" << 2 << false << false << QStringList{one, one, two, two, three, three} << "";
    QTest::addRow("reverse") << "" << 1 << true << true << QStringList{three, two, one} << "";
    QTest::addRow("1 to 2 reversed in two collated copies")
        << "1-2" << 2 << true << true << QStringList{two, one, two, one} << "";
}

// A print into a PDF file holds what a printer would print for the print dialog's choices: the pages of the
// range that the document has, in the order asked, with the copies, which a PDF file does not make itself.
// A range past the document's last page prints nothing, says why, and leaves the earlier file as it was.
void TestRichTextDocument::printsThePagesChosen() {
    QFETCH(QString, range);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, reverse);
    QFETCH(QStringList, pages);
    QFETCH(QString, told);
    if (!PdfFiles::available())
        QSKIP("poppler-utils is not installed");
    RichTextDocument doc;
    writeThreePages(doc);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("pages.pdf");
    const QByteArray earlier = "an earlier print";
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    file.close();

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    doc.Page().applyTo(printer);
    if (!range.isEmpty()) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setPageRanges(QPageRanges::fromString(range));
    }
    printer.setCopyCount(copies);
    printer.setCollateCopies(collate);
    printer.setPageOrder(reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    const bool printed = doc.SelPrint(printer);
    if (pages.isEmpty()) {
        QVERIFY(!printed);
        QCOMPARE(doc.LastError(), told);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
        return;
    }
    QVERIFY2(printed, qPrintable(doc.LastError()));
    QCOMPARE(PdfFiles::pageTexts(pdf), pages);
}

// Qt's own print dialog, printing into a PDF file: the range, copies, collating and order chosen there reach
// the printer, and so the file. The "Pages:" field, which only the printing system acts on, stays off for a
// file.
void TestRichTextDocument::choicesInQtsDialogReachThePdf() {
    if (!PdfFiles::available())
        QSKIP("poppler-utils is not installed");
    RichTextDocument doc;
    writeThreePages(doc);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("dialog.pdf");
    QPrinter printer;
    doc.Page().applyTo(printer);
    QString problem;
    bool collateShown = false, pagesFieldOn = true;
    QTimer driver;
    driver.setInterval(20);
    connect(&driver, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* printers = dialog->findChild<QComboBox*>("printers");
        auto* fileName = dialog->findChild<QLineEdit*>("filename");
        auto* fromTo = dialog->findChild<QRadioButton*>("printRange");
        auto* from = dialog->findChild<QSpinBox*>("from");
        auto* to = dialog->findChild<QSpinBox*>("to");
        auto* copies = dialog->findChild<QSpinBox*>("copies");
        auto* collate = dialog->findChild<QCheckBox*>("collate");
        auto* reverse = dialog->findChild<QCheckBox*>("reverse");
        auto* pagesField = dialog->findChild<QRadioButton*>("pagesRadioButton");
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!printers || !fileName || !fromTo || !from || !to || !copies || !collate || !reverse ||
            !pagesField || !buttons) {
            problem = "a control of the print dialog is missing";
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
        fileName->setText(pdf);
        fromTo->click();
        from->setValue(2);
        to->setValue(3);
        copies->setValue(2);
        collate->setChecked(true);
        reverse->setChecked(true);
        collateShown = !collate->isHidden();
        pagesFieldOn = pagesField->isEnabled();
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    driver.start();
    QtDialogs dialogs;
    const std::optional<PrinterChoice> choice = dialogs.choosePrinter(printer, PrinterOptions{true, false});
    driver.stop();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(choice);
    QVERIFY(!choice->selectionOnly);
    QVERIFY(collateShown);
    QVERIFY(!pagesFieldOn);
    QCOMPARE(printer.outputFileName(), pdf);
    QCOMPARE(printer.printRange(), QPrinter::PageRange);
    QCOMPARE(printer.fromPage(), 2);
    QCOMPARE(printer.toPage(), 3);
    QVERIFY2(doc.SelPrint(printer), qPrintable(doc.LastError()));
    QCOMPARE(PdfFiles::pageTexts(pdf), (QStringList{"Page three", "Page two", "Page three", "Page two"}));
}

namespace {

// "Page one", then "Page two" on a page of its own, then `tail` with `emptyLines` empty paragraphs before it;
// or `emptyLines` empty paragraphs alone.
void writeTwoPagesAndTail(RichTextDocument& doc, Tail tail, int emptyLines) {
    doc.SetPage(PageLayout::onPaper(QPageSize(QPageSize::A4), false));
    if (tail == Tail::Nothing) {
        doc.AppendStyledText(StyledRun{QString("\n").repeated(emptyLines), sized(12)});
        return;
    }
    doc.AppendStyledText(StyledRun{"Page one\nPage two", sized(12)});
    const auto breakBefore = [&doc](int paragraph) {
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(doc.document()->findBlockByNumber(paragraph)).mergeBlockFormat(format);
    };
    if (tail == Tail::PageBreakAndText || tail == Tail::PageBreakAndEmpty) {
        doc.AppendStyledText(StyledRun{tail == Tail::PageBreakAndText ? "\nPage three" : "\n", {}});
        breakBefore(1);
        breakBefore(2);
        return;
    }
    doc.AppendStyledText(StyledRun{QString("\n").repeated(emptyLines), {}});
    breakBefore(1);
    QTextCursor end(doc.document());
    end.movePosition(QTextCursor::End);
    switch (tail) {
    case Tail::BlankLine:
        doc.AppendStyledText(StyledRun{QString("     \t   ") + QChar(0xA0) + "  ", {}});
        break;
    case Tail::UnderlinedBlanks: {
        TextStyle underlined;
        underlined.underline = true;
        doc.AppendStyledText(StyledRun{QString(20, ' '), underlined});
        break;
    }
    case Tail::Picture: {
        QImage green(96, 96, QImage::Format_RGB32);
        green.fill(Qt::darkGreen);
        RichTextDocument::SetPastePicture(green);
        QVERIFY(doc.PasteAtCaret(end.position()));
        RichTextDocument::SetPastePicture(QImage());
        break;
    }
    case Tail::BorderedTable:
    case Tail::BorderlessTable: {
        QTextTableFormat table;
        table.setBorder(tail == Tail::BorderedTable ? 1 : 0);
        table.setBorderStyle(tail == Tail::BorderedTable ? QTextFrameFormat::BorderStyle_Solid
                                                         : QTextFrameFormat::BorderStyle_None);
        table.setCellSpacing(0);
        table.setCellPadding(4);
        end.insertTable(2, 2, table);
        break;
    }
    default:
        break;
    }
}

// Prints the whole document into `pdf`, laid out on its own page.
bool printInto(RichTextDocument& doc, const QString& pdf, const std::function<void(QPrinter&)>& choose = {}) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    doc.Page().applyTo(printer);
    if (choose)
        choose(printer);
    doc.SetSelLength(0);
    return doc.SelPrint(printer);
}

} // namespace

void TestRichTextDocument::trailingBlankPagesAreNotPrinted_data() {
    QTest::addColumn<Tail>("tail");
    QTest::addColumn<int>("emptyLines");
    QTest::addColumn<int>("laidOut"); // the pages up to the document's end, as a word at its end shows
    QTest::addColumn<int>("printed");
    // A page holds some 59 lines of 12 pt.
    QTest::addRow("empty lines onto one more page") << Tail::EmptyLines << 80 << 3 << 2;
    QTest::addRow("empty lines onto two more pages") << Tail::EmptyLines << 150 << 4 << 2;
    // Blanks leave no ink: a page of nothing else would come out of the printer blank.
    QTest::addRow("a line of blanks on the last page") << Tail::BlankLine << 80 << 3 << 2;
    QTest::addRow("underlined blanks on the last page") << Tail::UnderlinedBlanks << 80 << 3 << 3;
    QTest::addRow("a picture alone on the last page") << Tail::Picture << 80 << 3 << 3;
    QTest::addRow("an empty table with borders on the last page") << Tail::BorderedTable << 80 << 3 << 3;
    QTest::addRow("an empty table without borders on the last page") << Tail::BorderlessTable << 80 << 3 << 2;
    QTest::addRow("a page break and text") << Tail::PageBreakAndText << 0 << 3 << 3;
    QTest::addRow("a page break and an empty line") << Tail::PageBreakAndEmpty << 0 << 3 << 2;
    // Printing a sheet that shows nothing is the teacher's choice: it gives one blank page.
    QTest::addRow("nothing but empty lines") << Tail::Nothing << 150 << 3 << 1;
}

// Pages at the end of a document that hold only empty lines are not printed: the print ends with the last
// page that shows something, text, a picture or a border.
void TestRichTextDocument::trailingBlankPagesAreNotPrinted() {
    QFETCH(Tail, tail);
    QFETCH(int, emptyLines);
    QFETCH(int, laidOut);
    QFETCH(int, printed);
    if (!PdfFiles::available())
        QSKIP("poppler-utils is not installed");
    QTemporaryDir dir;
    RichTextDocument doc;
    writeTwoPagesAndTail(doc, tail, emptyLines);
    const QString pdf = dir.filePath("tail.pdf");
    QVERIFY2(printInto(doc, pdf), qPrintable(doc.LastError()));
    QCOMPARE(PdfFiles::pageCount(pdf), printed);
    const QStringList texts = PdfFiles::pageTexts(pdf);
    const QStringList shown = tail == Tail::Nothing ? QStringList{""} : QStringList{"Page one", "Page two"};
    QCOMPARE(texts.mid(0, 2), shown);
    if (tail == Tail::PageBreakAndText)
        QCOMPARE(texts.value(2), QString("Page three"));
    if (tail == Tail::Picture) {
        const QList<PdfFiles::Picture> pictures = PdfFiles::pictures(pdf);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures[0].page, 3);
    }

    // A word at the end shows how far the document reaches.
    QTextCursor end(doc.document());
    end.movePosition(QTextCursor::End);
    end.insertText("End");
    const QString marked = dir.filePath("marked.pdf");
    QVERIFY2(printInto(doc, marked), qPrintable(doc.LastError()));
    QCOMPARE(PdfFiles::pageCount(marked), laidOut);
    QVERIFY(PdfFiles::pageTexts(marked).constLast().endsWith("End"));
}

void TestRichTextDocument::pagesChosenCountOnlyPagesThatShow_data() {
    QTest::addColumn<QString>("range"); // as the print dialog's "Pages:" field takes it; empty: all pages
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QStringList>("pages"); // none: nothing printed
    QTest::addColumn<QString>("told");
    const QString one = "Page one", two = "Page two";
    QTest::addRow("reversed") << "" << true << QStringList{two, one} << "";
    QTest::addRow("2 to 3") << "2-3" << false << QStringList{two} << "";
    QTest::addRow("1 to 3 reversed") << "1-3" << true << QStringList{two, one} << "";
    QTest::addRow("3") << "3" << false << QStringList()
                       << "Its last page is page 2, but page 3 was chosen in the print dialog.";
    QTest::addRow("3 to 4") << "3-4" << false << QStringList()
                            << "Its last page is page 2, but pages 3 to 4 were chosen in the print dialog.";
}

// A document whose empty lines run onto a third and fourth page has two pages to print: the range and the
// order are taken from those two, and a range of the blank pages prints nothing and says so.
void TestRichTextDocument::pagesChosenCountOnlyPagesThatShow() {
    QFETCH(QString, range);
    QFETCH(bool, reverse);
    QFETCH(QStringList, pages);
    QFETCH(QString, told);
    if (!PdfFiles::available())
        QSKIP("poppler-utils is not installed");
    QTemporaryDir dir;
    RichTextDocument doc;
    writeTwoPagesAndTail(doc, Tail::EmptyLines, 150);
    const QString pdf = dir.filePath("range.pdf");
    const bool printed = printInto(doc, pdf, [&](QPrinter& printer) {
        if (!range.isEmpty()) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setPageRanges(QPageRanges::fromString(range));
        }
        printer.setPageOrder(reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    });
    if (pages.isEmpty()) {
        QVERIFY(!printed);
        QCOMPARE(doc.LastError(), told);
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QVERIFY2(printed, qPrintable(doc.LastError()));
    QCOMPARE(PdfFiles::pageTexts(pdf), pages);
}

// An empty first line keeps the size its file gives it when the document is printed: the text below it
// stands where it stands below a first line of that size that holds a letter.
void TestRichTextDocument::emptyFirstLinePrintsAtItsHeight() {
    if (!PdfFiles::available())
        QSKIP("poppler-utils is not installed");
    QTemporaryDir dir;
    const auto topOfBelow = [&](const QByteArray& firstLine) {
        const QString path = dir.filePath("first.rtf");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return -1.0;
        file.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\paperw11906\\paperh16838"
                   "\\margl1440\\margr1440\\margt1440\\margb1440\n\\pard\\qc\\f0\\fs96 " +
                   firstLine + "\\par\n\\pard\\ql\\fs24 Below\\par\n}");
        file.close();
        RichTextDocument doc;
        if (!doc.LoadFile(path) || !printInto(doc, dir.filePath("first.pdf")))
            return -1.0;
        for (const PdfFiles::Word& word : PdfFiles::words(dir.filePath("first.pdf")))
            if (word.text == "Below")
                return word.box.top();
        return -1.0;
    };
    const double belowLetter = topOfBelow("X");
    QVERIFY(belowLetter > 72 + 48);
    QCOMPARE(std::round(topOfBelow(QByteArray())), std::round(belowLetter));
}

void TestRichTextDocument::placingInTwips() {
    QWidget parent;
    RichTextDocument doc(&parent);
    doc.SetLeft(-45);
    doc.SetTop(855);
    doc.SetWidth(9000);
    doc.SetHeight(3000);
    QCOMPARE(doc.geometry(), QRect(-3, 57, 600, 200));
    QCOMPARE(doc.Left(), -45);
    QCOMPARE(doc.Top(), 855);
    QCOMPARE(doc.Width(), 9000);
    QCOMPARE(doc.Height(), 3000);
    doc.SetVisible(false);
    QVERIFY(!doc.Visible());
    doc.SetVisible(true);
    QVERIFY(doc.Visible());
}

// A worksheet of several pages with pictures and tables, printed into a PDF file: each page holds only the
// text that shows on it, every word of the worksheet once, and none outside the page's text area, where a
// reader's text search and copy would find text hidden under the margins.
void TestRichTextDocument::printedPagesHoldOnlyTheTextTheyShow() {
    if (!PdfFiles::available() || !PdfFiles::canReadAllText())
        QSKIP("poppler-utils or Ghostscript is not installed; ./test.sh installs them");
    RichTextDocument doc;
    int next = 1;
    const auto words = [&next](int count) {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << QString("w%1").arg(next++);
        return list.join(' ');
    };
    doc.AppendStyledText(StyledRun{"Page one\n" + words(400) + "\nPage two", sized(12)});
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(doc.document()->lastBlock()).mergeBlockFormat(breakBefore);
    RichTextDocument::SetPastePicture(framedPicture(QSize(1200, 900), 2));
    QVERIFY(doc.PasteAtCaret(doc.Text().size()));
    doc.AppendStyledText(StyledRun{"\n" + words(30), {}});
    QTextCursor end(doc.document());
    end.movePosition(QTextCursor::End);
    QTextTableFormat table;
    table.setBorder(1);
    table.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    table.setCellPadding(4);
    QTextTable* grid = end.insertTable(30, 2, table);
    for (int row = 0; row < grid->rows(); ++row)
        for (int column = 0; column < grid->columns(); ++column)
            grid->cellAt(row, column).firstCursorPosition().insertText(words(row == 20 ? 80 : 3));
    doc.AppendStyledText(StyledRun{"\nPage three", {}});
    QTextCursor(doc.document()->lastBlock()).mergeBlockFormat(breakBefore);
    QVERIFY(doc.PasteAtCaret(doc.Text().size()));
    RichTextDocument::SetPastePicture(QImage());
    doc.AppendStyledText(StyledRun{"\n" + words(20), {}});

    QTemporaryDir dir;
    const QString pdf = dir.filePath("worksheet.pdf");
    QVERIFY2(printInto(doc, pdf), qPrintable(doc.LastError()));
    QVERIFY(PdfFiles::pageCount(pdf) >= 5);
    QPrinter printer;
    doc.Page().applyTo(printer);
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    QStringList printed, outside;
    for (const PdfFiles::TextRun& run : PdfFiles::textRuns(pdf)) {
        printed << run.text.split(' ', Qt::SkipEmptyParts);
        if (run.baseline < area.top() || run.baseline > area.bottom())
            outside << QString("page %1 at %2: %3").arg(run.page).arg(run.baseline).arg(run.text);
    }
    QVERIFY2(outside.isEmpty(), qPrintable("text outside its page's text area: " + outside.join("; ")));
    QStringList written = doc.Text()
                              .remove(QChar::ObjectReplacementCharacter)
                              .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    written.sort();
    printed.sort();
    QCOMPARE(printed, written);
    // The pages start where the worksheet's page breaks put them.
    const QStringList pages = PdfFiles::pageTexts(pdf);
    QVERIFY(pages.first().startsWith("Page one"));
    QCOMPARE(std::count_if(pages.begin(), pages.end(),
                           [](const QString& page) { return page.startsWith("Page two"); }),
             1);
    QCOMPARE(std::count_if(pages.begin(), pages.end(),
                           [](const QString& page) { return page.startsWith("Page three"); }),
             1);
}

QTEST_MAIN(TestRichTextDocument)
#include "tst_richtextdocument.moc"
