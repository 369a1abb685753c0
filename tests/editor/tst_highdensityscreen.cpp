// Pictures in a worksheet on a high-density screen: the whole program runs at a device pixel ratio of 2, as
// on such a screen, and what the window shows is read back from its own pixels on the screen.
#include "Waits.h"
#include "editor/RichTextDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QBackingStore>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QTextLayout>

namespace {

// A picture of 160 x 80 pixels shown at half that size, each of its pixels one device pixel of the screen:
// one-pixel black lines at these columns and rows, on white or on nothing.
const QSize kPixels(160, 80);
const QList<int> kColumns = {0, 37, 80, 121, 159};
const QList<int> kRows = {0, 29, 79};

QImage linedPicture(bool transparent) {
    QImage picture(kPixels, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    picture.fill(transparent ? Qt::transparent : Qt::white);
    for (const int x : kColumns)
        for (int y = 0; y < kPixels.height(); ++y)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    for (const int y : kRows)
        for (int x = 0; x < kPixels.width(); ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    return picture;
}

// Where the picture at `position` stands in the document's viewport, in its pixels.
QRectF shownRect(RichTextDocument& doc, int position) {
    const QTextBlock block = doc.document()->findBlock(position);
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    QTextCursor cursor(doc.document());
    cursor.setPosition(position + 1);
    const QTextImageFormat format = cursor.charFormat().toImageFormat();
    const QSizeF size(format.width(), format.height());
    const QPointF corner =
        doc.document()->documentLayout()->blockBoundingRect(block).topLeft() +
        QPointF(line.cursorToX(position - block.position()), line.y() + line.ascent() - size.height());
    return QRectF(corner, size);
}

// How dark a pixel is, from 0 (white) to 1 (black).
double darkness(const QImage& image, QPoint at) {
    return (255 - qGray(image.pixel(at))) / 255.0;
}

} // namespace

class TestHighDensityScreen : public QObject {
    Q_OBJECT
public:
    // Before the application is made: every screen then has a device pixel ratio of 2.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void initTestCase();
    void picturesStandPixelForPixel_data();
    void picturesStandPixelForPixel();
};

void TestHighDensityScreen::initTestCase() {
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
}

void TestHighDensityScreen::picturesStandPixelForPixel_data() {
    QTest::addColumn<bool>("transparent");
    QTest::addRow("a picture pasted") << false;
    QTest::addRow("clip art with a transparent background, from a PNG file") << true;
}

// A picture shown at half its pixels on a screen of device pixel ratio 2 stands there pixel for pixel: each
// one-pixel line stays one dark device pixel between white ones, not a grey line two pixels wide; and where
// the picture is transparent, the white page shows through.
void TestHighDensityScreen::picturesStandPixelForPixel() {
    QFETCH(bool, transparent);
    RichTextDocument doc;
    const QImage picture = linedPicture(transparent);
    QTemporaryDir dir;
    if (transparent) {
        const QString path = dir.filePath("clipart.png");
        QVERIFY(picture.save(path, "PNG"));
        QVERIFY2(doc.InsertPictureAtCaret(path), qPrintable(doc.LastError()));
        // Shown at half its pixels, as a picture fitted to a page is shown smaller.
        QTextCursor cursor(doc.document());
        cursor.setPosition(1, QTextCursor::KeepAnchor);
        QTextImageFormat format = cursor.charFormat().toImageFormat();
        format.setWidth(kPixels.width() / 2);
        format.setHeight(kPixels.height() / 2);
        cursor.setCharFormat(format);
    } else {
        QImage pasted = picture;
        pasted.setDevicePixelRatio(2);
        RichTextDocument::SetPastePicture(pasted);
        QVERIFY(doc.PasteAtCaret(0));
        RichTextDocument::SetPastePicture(QImage());
    }
    // The caret on the line below, away from the picture.
    doc.AppendStyledText(StyledRun{"\nBelow", {}});
    doc.resize(kPixels / 2 + QSize(80, 80));
    doc.show();
    QVERIFY(QTest::qWaitForWindowExposed(&doc, Waits::kDeadline));
    const QRectF shown = shownRect(doc, 0);
    QCOMPARE(shown.size(), QSizeF(kPixels) / 2);

    // What the window painted for the screen, in device pixels: its backing store's picture. (The offscreen
    // platform's grab of the screen cuts a scaled window down to its size in logical pixels.)
    doc.repaint();
    const QPaintDevice* painted = doc.backingStore()->paintDevice();
    QVERIFY(painted && painted->devType() == QInternal::Image);
    const QImage screen = static_cast<const QImage*>(painted)->convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.size(), doc.size() * 2);
    const QPointF inWindow = QPointF(doc.viewport()->mapTo(&doc, QPoint())) + shown.topLeft();
    const QPoint corner(qRound(inWindow.x() * 2), qRound(inWindow.y() * 2));

    QStringList wrong;
    // Across each line, midway between two others: the line's device pixel dark, those beside it white.
    const auto across = [&](bool vertical, int line, int along) {
        QStringList read;
        bool right = true;
        for (int step = -1; step <= 1; ++step) {
            const int at = line + step;
            if (at < 0 || at >= (vertical ? kPixels.width() : kPixels.height()))
                continue;
            const double dark = darkness(screen, corner + (vertical ? QPoint(at, along) : QPoint(along, at)));
            right = right && (step == 0 ? dark > 0.9 : dark < 0.1);
            read << QString::number(dark, 'f', 2);
        }
        if (!right)
            wrong << QStringLiteral("%1 line %2: darkness %3 across it")
                         .arg(vertical ? "vertical" : "horizontal")
                         .arg(line)
                         .arg(read.join(' '));
    };
    for (const int x : kColumns)
        across(true, x, (kRows[0] + kRows[1]) / 2);
    for (const int y : kRows)
        across(false, y, (kColumns[1] + kColumns[2]) / 2);
    // The middle of every box between the lines shows white.
    for (int i = 0; i + 1 < kColumns.size(); ++i)
        for (int j = 0; j + 1 < kRows.size(); ++j) {
            const QPoint middle((kColumns[i] + kColumns[i + 1]) / 2, (kRows[j] + kRows[j + 1]) / 2);
            if (const double dark = darkness(screen, corner + middle); dark > 0.1)
                wrong << QStringLiteral("box at %1,%2: darkness %3, not the page's white")
                             .arg(middle.x())
                             .arg(middle.y())
                             .arg(dark, 0, 'f', 2);
        }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

QTEST_MAIN(TestHighDensityScreen)
#include "tst_highdensityscreen.moc"
