// Draws the program's own pictures: the title picture, the window background and the toolbar icons.
// Build and run by hand when the artwork changes:
//   g++ -std=c++20 -fPIC tools/make-artwork.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make-artwork
//   QT_QPA_PLATFORM=offscreen /tmp/make-artwork .
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace {

// Paints on an opaque RGB32 image because JPEG keeps no alpha; the gradient fill covers every
// pixel first.
void titlePicture(const QString& path) {
    QImage img(520, 150, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(0x2b, 0x5f, 0x8f));
    sky.setColorAt(1, QColor(0x8f, 0xc3, 0xe6));
    p.fillRect(img.rect(), sky);
    // a row of letter tiles spelling the name
    const QString name = QStringLiteral("TAVRELO");
    QFont f(QStringLiteral("Liberation Serif"), 34, QFont::Bold);
    p.setFont(f);
    // Tiles step 58 px and are 50 px wide, leaving 8 px gaps: tile 0 starts at x 58 and tile 6 at
    // x 406, ending at 456 inside the 520 px width.
    for (int i = 0; i < name.size(); ++i) {
        QRectF tile(58 + i * 58, 38, 50, 56);
        // The outline pen is set again on each pass because drawText below leaves the pen set to
        // the text colour.
        p.setPen(QPen(QColor(0x6b, 0x4a, 0x1e), 2));
        QLinearGradient wood(tile.topLeft(), tile.bottomRight());
        wood.setColorAt(0, QColor(0xf6, 0xdf, 0xa8));
        wood.setColorAt(1, QColor(0xe0, 0xb8, 0x6c));
        p.setBrush(wood);
        // Odd tiles sit 6 px lower so the row zigzags, and the letter is drawn in the same shifted
        // rectangle so it stays centred on its tile.
        p.drawRoundedRect(tile.translated(0, (i % 2) * 6), 6, 6);
        p.setPen(QColor(0x3a, 0x26, 0x0a));
        p.drawText(tile.translated(0, (i % 2) * 6), Qt::AlignCenter, name.mid(i, 1));
    }
    QFont small(QStringLiteral("Liberation Sans"), 12, QFont::DemiBold);
    p.setFont(small);
    p.setPen(Qt::white);
    // The caption spans the full width from y 112 to 142, below the lowest tile edge at 100 (38 +
    // 56 + 6).
    p.drawText(QRectF(0, 112, 520, 30), Qt::AlignCenter, QStringLiteral("Worksheets from your vocabulary lists"));
    // The painter is ended before saving so all painting has reached the image.
    p.end();
    img.save(path, "JPG", 88);
}

void backgroundPicture(const QString& path) {
    QImage img(256, 256, QImage::Format_RGB32);
    // Every pixel gets the base colour first, since a new QImage's contents are undefined.
    img.fill(QColor(0xf4, 0xf1, 0xe8));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A fixed seed gives the same sequence of numbers on every run.
    QRandomGenerator rng(1923);
    QFont f(QStringLiteral("Liberation Serif"), 18);
    p.setFont(f);
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    for (int i = 0; i < 26; ++i) {
        p.setPen(QColor(0xdd, 0xd6, 0xc4));
        // Each of the 26 draws picks its letter at random, so letters can repeat or be missing. x
        // falls in 0 to 239 and the baseline in 20 to 255.
        p.drawText(QPointF(rng.bounded(240), 20 + rng.bounded(236)), letters.mid(rng.bounded(26), 1));
    }
    p.end();
    img.save(path, "JPG", 85);
}

// The transparent fill means whatever the callback leaves unpainted stays see-through in the PNG.
// Callbacks draw in a 32 by 32 space.
void icon(const QString& path, const std::function<void(QPainter&)>& draw) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    img.save(path, "PNG");
}

// A page outline with four ruled lines at y 9, 13, 17 and 21. Callers draw it first so their own
// marks lie over it.
void page(QPainter& p) {
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 3, 18, 24));
    p.setPen(QPen(QColor(0x88, 0x99, 0xbb), 1.2));
    for (int y = 9; y <= 22; y += 4)
        p.drawLine(QPointF(9, y), QPointF(21, y));
}

// A round button with a white arrow, pointing right (next) or left (previous).
void arrow(QPainter& p, bool right) {
    // The gradient centre at (12, 10) lies up and left of the circle's centre at (16, 16), placing
    // the highlight there.
    QRadialGradient ball(QPointF(12, 10), 18);
    ball.setColorAt(0, QColor(0x6f, 0xc2, 0x6a));
    ball.setColorAt(1, QColor(0x2e, 0x7d, 0x32));
    p.setPen(QPen(QColor(0x1f, 0x5a, 0x24), 1.5));
    p.setBrush(ball);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    QPainterPath head;
    // The right-pointing outline has its tip at x 23, the head's back at x 15, and the shaft from
    // x 15 to 8 between y 12.5 and 19.5.
    head.moveTo(23, 16);
    head.lineTo(15, 8);
    head.lineTo(15, 12.5);
    head.lineTo(8, 12.5);
    head.lineTo(8, 19.5);
    head.lineTo(15, 19.5);
    head.lineTo(15, 24);
    head.closeSubpath();
    if (!right) {
        // Translate then scale maps each x to 32 − x, mirroring across the icon's middle: the tip
        // at 23 moves to 9 and the shaft end at 8 moves to 24.
        QTransform mirror;
        mirror.translate(32, 0);
        mirror.scale(-1, 1);
        head = mirror.map(head);
    }
    p.setPen(QPen(QColor(0x1f, 0x5a, 0x24), 1));
    p.setBrush(Qt::white);
    p.drawPath(head);
}

} // namespace

int main(int argc, char** argv) {
    // The application object has to exist before fonts are built and text is painted.
    QGuiApplication app(argc, argv);
    // The first argument names the project root, defaulting to the working directory. Nothing here
    // creates data or resources/icons beneath it, so they must already exist for the saves to
    // succeed.
    const QDir root(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    titlePicture(root.filePath(QStringLiteral("data/titleback.jpg")));
    backgroundPicture(root.filePath(QStringLiteral("data/tavrelobackground.jpg")));
    // filePath keeps the trailing slash, so file names are appended directly.
    const QString icons = root.filePath(QStringLiteral("resources/icons/"));
    // A plus over the page's lower right, with 12 px arms crossing at (24, 24).
    icon(icons + "create.png", [](QPainter& p) {
        page(p);
        p.setPen(QPen(QColor(0x2e, 0x8b, 0x3a), 4));
        p.drawLine(QPointF(24, 18), QPointF(24, 30));
        p.drawLine(QPointF(18, 24), QPointF(30, 24));
    });
    // A thick round-capped stroke across the page, continued down-left to (12, 30) by a short
    // darker segment.
    icon(icons + "edit.png", [](QPainter& p) {
        page(p);
        p.setPen(QPen(QColor(0xd9, 0x9a, 0x1c), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 28), QPointF(29, 13));
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 2));
        p.drawLine(QPointF(12, 30), QPointF(14, 28));
    });
    icon(icons + "delete.png", [](QPainter& p) {
        page(p);
        p.setPen(QPen(QColor(0xc8, 0x2a, 0x2a), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 18), QPointF(29, 29));
        p.drawLine(QPointF(29, 18), QPointF(18, 29));
    });
    icon(icons + "options.png", [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5a, 0x6b, 0x7d));
        // Each tooth is drawn after translating to the centre and rotating by i × 45 degrees; save
        // and restore stop the rotations from adding up. Teeth span 8 to 14 px from the centre,
        // and the radius-10 disc drawn afterwards covers their inner 2 px.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(16, 16);
            p.rotate(i * 45);
            p.drawRect(QRectF(-3, -14, 6, 6));
            p.restore();
        }
        p.drawEllipse(QPointF(16, 16), 10, 10);
        p.setBrush(QColor(0xee, 0xee, 0xee));
        p.drawEllipse(QPointF(16, 16), 4, 4);
    });
    icon(icons + "info.png", [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2b, 0x6c, 0xb0));
        p.drawEllipse(QPointF(16, 16), 14, 14);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 9), 2.5, 2.5);
        p.drawRoundedRect(QRectF(13.5, 13, 5, 12), 1.5, 1.5);
    });
    // A box with an arrow leaving it to the right; both head strokes meet the shaft's end at (29,
    // 16).
    icon(icons + "quit.png", [](QPainter& p) {
        p.setPen(QPen(QColor(0x6b, 0x4a, 0x1e), 2));
        p.setBrush(QColor(0xb5, 0x83, 0x4a));
        p.drawRect(QRectF(6, 3, 16, 26));
        p.setPen(QPen(QColor(0xc8, 0x2a, 0x2a), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 16), QPointF(29, 16));
        p.drawLine(QPointF(24, 11), QPointF(29, 16));
        p.drawLine(QPointF(24, 21), QPointF(29, 16));
    });
    // Drawing order makes the overlaps. The top sheet spans y 3 to 13 and the body drawn next
    // starts at 12. The output sheet from y 19 then covers the body's lower edge down to 23.
    icon(icons + "print.png", [](QPainter& p) {
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(0x7a, 0x86, 0x94));
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 19, 14, 10));
        p.setPen(QPen(QColor(0x88, 0x99, 0xbb), 1.2));
        p.drawLine(QPointF(11, 23), QPointF(21, 23));
        p.drawLine(QPointF(11, 26), QPointF(19, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3c, 0xc8, 0x5a));
        p.drawEllipse(QPointF(25, 15.5), 1.5, 1.5);
    });
    icon(icons + "clipart.png", [](QPainter& p) {
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
        p.setBrush(QColor(0xcf, 0xe8, 0xf7));
        p.drawRect(QRectF(3, 5, 26, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf2, 0xc1, 0x2e));
        p.drawEllipse(QPointF(22, 11), 3, 3);
        p.setBrush(QColor(0x4a, 0x9a, 0x4e));
        // The outline runs along the frame's bottom from x 4 to 28, so the filled hills close
        // along the base.
        QPainterPath hills;
        hills.moveTo(4, 26);
        hills.lineTo(12, 14);
        hills.lineTo(18, 21);
        hills.lineTo(22, 17);
        hills.lineTo(28, 26);
        hills.closeSubpath();
        p.drawPath(hills);
    });
    icon(icons + "save.png", [](QPainter& p) {
        p.setPen(QPen(QColor(0x1f, 0x3f, 0x73), 1.5));
        p.setBrush(QColor(0x3a, 0x6e, 0xc2));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(0xdd, 0xdd, 0xdd));
        p.drawRect(QRectF(8, 17, 16, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x3f, 0x73));
        p.drawRect(QRectF(18, 6, 3, 5));
    });
    icon(icons + "quickword.png", [](QPainter& p) {
        page(p);
        QFont f(QStringLiteral("Liberation Serif"), 13, QFont::Bold);
        p.setFont(f);
        p.setPen(QColor(0x2b, 0x5f, 0xb0));
        // The letter is centred in a 20 px square reaching the icon's lower-right corner, over the
        // page's ruled lines.
        p.drawText(QRectF(12, 12, 20, 20), Qt::AlignCenter, QStringLiteral("W"));
    });
    icon(icons + "key.png", [](QPainter& p) {
        p.setPen(QPen(QColor(0x8a, 0x63, 0x10), 1.5));
        p.setBrush(QColor(0xe8, 0xb9, 0x2f));
        p.drawEllipse(QPointF(10, 12), 7, 7);
        p.drawRect(QRectF(15, 10.5, 14, 4));
        p.drawRect(QRectF(23, 14, 3, 5));
        p.drawRect(QRectF(18, 14, 3, 4));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(9, 12), 2.5, 2.5);
    });
    icon(icons + "addword.png", [](QPainter& p) {
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
        p.setBrush(QColor(0xf7, 0xf3, 0xe3));
        p.drawRoundedRect(QRectF(3, 6, 20, 16), 3, 3);
        QFont f(QStringLiteral("Liberation Serif"), 11, QFont::Bold);
        p.setFont(f);
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.drawText(QRectF(3, 6, 20, 16), Qt::AlignCenter, QStringLiteral("ab"));
        // The same plus as create.png, over the card's corner.
        p.setPen(QPen(QColor(0x2e, 0x8b, 0x3a), 4));
        p.drawLine(QPointF(24, 18), QPointF(24, 30));
        p.drawLine(QPointF(18, 24), QPointF(30, 24));
    });
    icon(icons + "rename.png", [](QPainter& p) {
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 9, 26, 14));
        QFont f(QStringLiteral("Liberation Sans"), 9, QFont::Bold);
        p.setFont(f);
        p.setPen(QColor(0x2b, 0x5f, 0x8f));
        p.drawText(QRectF(4, 9, 20, 14), Qt::AlignCenter, QStringLiteral("Abc"));
        p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.5));
        p.drawLine(QPointF(25, 6), QPointF(25, 26));
        p.drawLine(QPointF(22, 6), QPointF(28, 6));
        p.drawLine(QPointF(22, 26), QPointF(28, 26));
    });
    icon(icons + "foreign.png", [](QPainter& p) {
        p.setPen(QPen(QColor(0x6b, 0x4a, 0x1e), 1.5));
        p.setBrush(QColor(0xf0, 0xcd, 0x88));
        p.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
        QFont f(QStringLiteral("Liberation Serif"), 17, QFont::Bold);
        p.setFont(f);
        p.setPen(QColor(0x3a, 0x26, 0x0a));
        // The same tile as tavrelo.png below, with a different glyph at 17 points.
        p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QString(QChar(0x00D1)));
    });
    icon(icons + "tavrelo.png", [](QPainter& p) {
        p.setPen(QPen(QColor(0x6b, 0x4a, 0x1e), 1.5));
        p.setBrush(QColor(0xf0, 0xcd, 0x88));
        p.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
        QFont f(QStringLiteral("Liberation Serif"), 18, QFont::Bold);
        p.setFont(f);
        p.setPen(QColor(0x3a, 0x26, 0x0a));
        p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("T"));
    });
    icon(icons + "next.png", [](QPainter& p) { arrow(p, true); });
    icon(icons + "previous.png", [](QPainter& p) { arrow(p, false); });
    return 0;
}
