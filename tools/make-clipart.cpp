// Draws the clip art shipped in data/clipart: small pictures for worksheets, as bitmaps (the kind a
// worksheet's "Clipart" lists), and light backgrounds for the crossword's grid pages, as JPEG.
// Build and run by hand when the clip art changes:
//   g++ -std=c++20 -fPIC tools/make-clipart.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make-clipart
//   QT_QPA_PLATFORM=offscreen /tmp/make-clipart .
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <functional>

namespace {

// Side of every worksheet bitmap. The drawing functions below work in this 160 by 160 space,
// mostly around (80, 80).
constexpr int kSide = 160;

const QColor kOutline(0x33, 0x2b, 0x22);

// Round caps and joins soften the outline's ends and corners. The width is 3 unless a caller asks
// for another.
QPen outline(double width = 3) {
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A worksheet picture on white, saved as an 8-bit bitmap: flat colours keep it small.
void bitmap(const QString& path, const std::function<void(QPainter&)>& draw) {
    QImage img(kSide, kSide, QImage::Format_RGB32);
    // White fill first, since a new QImage's contents are undefined.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    // Drawn in full colour with antialiasing, then reduced to an 8-bit palette for the BMP.
    // AvoidDither asks Qt to dither only when the picture uses more colours than the palette
    // holds.
    img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither).save(path, "BMP");
}

// Like bitmap, but at any size and saved as full-colour JPEG at quality 82.
void background(const QString& path, int width, int height, const std::function<void(QPainter&)>& draw) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    img.save(path, "JPG", 82);
}

// Alternates outer and inner radius over 2 × points vertices, starting straight up at −π/2 because
// y grows downward, and stepping π/points. With 5 points the step is 36°: vertex 0 sits at (cx, cy
// − outer) and vertex 1 lies 36° further round on the inner radius. Zero or fewer points leave the
// path empty.
QPainterPath star(QPointF centre, double outer, double inner, int points = 5) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / points;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void apple(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0xd8, 0x2b, 0x2b));
    QPainterPath body;
    // Four curves run from the notch at (80, 50) round the left side to the bottom dip at (80,
    // 132), then up the right side and back to the start.
    body.moveTo(80, 50);
    body.cubicTo(40, 25, 10, 70, 35, 115);
    body.cubicTo(50, 145, 70, 140, 80, 132);
    body.cubicTo(90, 140, 110, 145, 125, 115);
    body.cubicTo(150, 70, 120, 25, 80, 50);
    p.drawPath(body);
    p.setBrush(QColor(0x6b, 0x45, 0x1f));
    p.drawRoundedRect(QRectF(76, 22, 8, 30), 3, 3);
    p.setBrush(QColor(0x4c, 0xa3, 0x3c));
    QPainterPath leaf;
    leaf.moveTo(86, 34);
    leaf.cubicTo(100, 14, 125, 18, 128, 26);
    leaf.cubicTo(118, 40, 98, 42, 86, 34);
    p.drawPath(leaf);
    // The highlight is drawn last with no outline, at alpha 150 so the body shows through.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(42, 62, 14, 26));
}

void sun(QPainter& p) {
    p.setPen(QPen(QColor(0xf0, 0x9a, 0x12), 6, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, one every 30 degrees, run from radius 48 to 70. The radius-40 face drawn
    // afterwards leaves an 8 px gap before each ray.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(80 + 48 * std::cos(a), 80 + 48 * std::sin(a)),
                   QPointF(80 + 70 * std::cos(a), 80 + 70 * std::sin(a)));
    }
    p.setPen(outline());
    p.setBrush(QColor(0xff, 0xd2, 0x2e));
    p.drawEllipse(QPointF(80, 80), 40, 40);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(66, 72), 4, 5);
    p.drawEllipse(QPointF(94, 72), 4, 5);
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, counter-clockwise from three o'clock, so 200 to
    // 340 degrees is the lower part of the circle: a smile.
    p.drawArc(QRectF(62, 72, 36, 26), 200 * 16, 140 * 16);
}

void starPicture(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0xff, 0xc8, 0x1e));
    p.drawPath(star(QPointF(80, 86), 68, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 140));
    // A smaller star offset up and left, in translucent white, serves as a highlight.
    p.drawPath(star(QPointF(70, 74), 14, 6));
}

void book(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0x2f, 0x6d, 0xb5));
    p.drawRoundedRect(QRectF(18, 34, 124, 96), 6, 6);
    p.setBrush(Qt::white);
    // The two pages meet at the spine at x 80 and mirror each other about it.
    QPainterPath left;
    left.moveTo(80, 44);
    left.cubicTo(62, 34, 40, 34, 26, 40);
    left.lineTo(26, 122);
    left.cubicTo(40, 116, 62, 116, 80, 126);
    left.closeSubpath();
    p.drawPath(left);
    QPainterPath right;
    right.moveTo(80, 44);
    right.cubicTo(98, 34, 120, 34, 134, 40);
    right.lineTo(134, 122);
    right.cubicTo(120, 116, 98, 116, 80, 126);
    right.closeSubpath();
    p.drawPath(right);
    p.setPen(QPen(QColor(0x9a, 0xa8, 0xc0), 2));
    // Five lines per page at y 56 to 104, each 2 px lower at its spine end.
    for (int y = 56; y <= 104; y += 12) {
        p.drawLine(QPointF(36, y), QPointF(70, y + 2));
        p.drawLine(QPointF(90, y + 2), QPointF(124, y));
    }
}

void pencil(QPainter& p) {
    // The pencil is drawn lying along the x axis around the origin; this transform moves that
    // origin to the picture's centre and turns it 40 degrees.
    p.translate(80, 80);
    p.rotate(-40);
    p.setPen(outline());
    p.setBrush(QColor(0xf7, 0xc4, 0x31));
    p.drawRect(QRectF(-50, -13, 90, 26));
    p.setBrush(QColor(0xf0, 0x9c, 0xa8));
    p.drawRoundedRect(QRectF(-68, -13, 14, 26), 4, 4);
    p.setBrush(QColor(0xb8, 0xb8, 0xb8));
    // The band is drawn after the eraser and body, covering both joins: the eraser ends at −54 and
    // the body starts at −50.
    p.drawRect(QRectF(-56, -13, 8, 26));
    p.setBrush(QColor(0xf3, 0xd9, 0xae));
    QPainterPath tip;
    tip.moveTo(40, -13);
    tip.lineTo(68, 0);
    tip.lineTo(40, 13);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setBrush(kOutline);
    QPainterPath lead;
    lead.moveTo(59, -4);
    lead.lineTo(68, 0);
    lead.lineTo(59, 4);
    lead.closeSubpath();
    p.drawPath(lead);
    // Resets the transform so anything painted afterwards with this painter is unrotated.
    p.resetTransform();
}

void house(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0xf2, 0xe2, 0xb8));
    p.drawRect(QRectF(32, 70, 96, 70));
    p.setBrush(QColor(0xc0, 0x39, 0x2b));
    QPainterPath roof;
    roof.moveTo(20, 74);
    roof.lineTo(80, 22);
    roof.lineTo(140, 74);
    roof.closeSubpath();
    // The roof's base at y 74 lies 4 px below the wall top at 70, and drawing it second puts it
    // over the walls.
    p.drawPath(roof);
    p.setBrush(QColor(0x8b, 0x5a, 0x2b));
    p.drawRect(QRectF(68, 100, 24, 40));
    p.setBrush(QColor(0x9f, 0xd3, 0xf0));
    p.drawRect(QRectF(40, 84, 20, 18));
    p.drawRect(QRectF(100, 84, 20, 18));
}

void tree(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0x8b, 0x5a, 0x2b));
    // The trunk starts at y 96; the crown ellipses drawn next reach down to y 98 and 106 and hide
    // its top.
    p.drawRect(QRectF(70, 96, 20, 50));
    p.setBrush(QColor(0x3f, 0x9b, 0x3f));
    p.drawEllipse(QPointF(80, 58), 44, 40);
    p.drawEllipse(QPointF(52, 82), 28, 24);
    p.drawEllipse(QPointF(108, 82), 28, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0x2b, 0x2b));
    for (QPointF at : {QPointF(66, 50), QPointF(96, 64), QPointF(58, 84), QPointF(108, 86), QPointF(84, 36)})
        p.drawEllipse(at, 5, 5);
}

void cat(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0xf0, 0x9a, 0x3e));
    // Two open triangles share one path. Filling treats each subpath as closed, while the stroke
    // leaves their bases open, and the head drawn next covers those.
    QPainterPath ears;
    ears.moveTo(40, 64);
    ears.lineTo(46, 22);
    ears.lineTo(72, 46);
    ears.moveTo(120, 64);
    ears.lineTo(114, 22);
    ears.lineTo(88, 46);
    p.drawPath(ears);
    p.drawEllipse(QPointF(80, 84), 52, 48);
    p.setBrush(QColor(0x6c, 0xb8, 0x4a));
    p.drawEllipse(QPointF(60, 76), 9, 11);
    p.drawEllipse(QPointF(100, 76), 9, 11);
    p.setBrush(kOutline);
    // Narrow pupils with radii 3 by 8 sit inside eyes with radii 9 by 11.
    p.drawEllipse(QPointF(60, 76), 3, 8);
    p.drawEllipse(QPointF(100, 76), 3, 8);
    p.setBrush(QColor(0xe8, 0x74, 0x8a));
    QPainterPath nose;
    nose.moveTo(74, 94);
    nose.lineTo(86, 94);
    nose.lineTo(80, 101);
    nose.closeSubpath();
    p.drawPath(nose);
    p.setPen(QPen(kOutline, 2));
    // For dy −4 the whisker runs from (66, 96) to (30, 88); for 4 it runs from (66, 104) to (30,
    // 104). The pair spreads apart outward, and the right side mirrors it.
    for (int dy : {-4, 4}) {
        p.drawLine(QPointF(66, 100 + dy), QPointF(30, 96 + 2 * dy));
        p.drawLine(QPointF(94, 100 + dy), QPointF(130, 96 + 2 * dy));
    }
}

void fish(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0x2e, 0x9c, 0xc8));
    QPainterPath tail;
    tail.moveTo(112, 80);
    tail.lineTo(148, 52);
    tail.lineTo(148, 108);
    tail.closeSubpath();
    // The tail comes first so the body ellipse, reaching x 130, overlaps the tail's base at x 112.
    p.drawPath(tail);
    p.setBrush(QColor(0x45, 0xb8, 0xe0));
    p.drawEllipse(QPointF(74, 80), 56, 36);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(44, 72), 9, 9);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(42, 72), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x1d, 0x6e, 0x94), 2.5));
    // Start −60°, span 120°: each scale is the right-hand part of its ellipse, centred on three
    // o'clock.
    for (int x : {74, 90})
        p.drawArc(QRectF(x - 12, 62, 24, 36), -60 * 16, 120 * 16);
}

void flower(QPainter& p) {
    p.setPen(QPen(QColor(0x3f, 0x8b, 0x3a), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(80, 82), QPointF(80, 150));
    p.setPen(outline());
    p.setBrush(QColor(0x4c, 0xa3, 0x3c));
    p.drawEllipse(QRectF(84, 112, 34, 16));
    p.setBrush(QColor(0xe5, 0x5b, 0xa0));
    // Six petals, one every 60 degrees, 28 px from the centre at (80, 60). The radius-18 centre
    // disc drawn last covers their inner parts.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.drawEllipse(QPointF(80 + 28 * std::cos(a), 60 + 28 * std::sin(a)), 18, 18);
    }
    p.setBrush(QColor(0xff, 0xd2, 0x2e));
    p.drawEllipse(QPointF(80, 60), 18, 18);
}

void globe(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0x8b, 0x5a, 0x2b));
    p.drawRect(QRectF(56, 136, 48, 10));
    p.drawRect(QRectF(76, 120, 8, 18));
    p.setBrush(QColor(0x4a, 0x90, 0xd9));
    p.drawEllipse(QPointF(80, 70), 52, 52);
    p.setBrush(QColor(0x5c, 0xb0, 0x4a));
    QPainterPath land;
    land.moveTo(50, 40);
    land.cubicTo(70, 30, 84, 44, 74, 58);
    land.cubicTo(66, 70, 78, 84, 64, 98);
    land.cubicTo(52, 92, 40, 70, 50, 40);
    // A second subpath starts here, so both land masses fill in one drawPath.
    land.moveTo(96, 56);
    land.cubicTo(116, 50, 128, 66, 118, 84);
    land.cubicTo(110, 96, 96, 90, 96, 56);
    p.drawPath(land);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    // A meridian ellipse and an equator line, both spanning the globe's 104 px diameter in
    // translucent white.
    p.drawEllipse(QPointF(80, 70), 24, 52);
    p.drawLine(QPointF(28, 70), QPointF(132, 70));
}

void bus(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0xf7, 0xc1, 0x1e));
    p.drawRoundedRect(QRectF(12, 42, 136, 76), 10, 10);
    p.setBrush(QColor(0x9f, 0xd3, 0xf0));
    // Windows sit at x 22, 48, 74 and 100, each 20 px wide. The taller pane at 122 is drawn
    // separately.
    for (int x = 22; x < 118; x += 26)
        p.drawRect(QRectF(x, 52, 20, 24));
    p.drawRect(QRectF(122, 52, 18, 34));
    p.setPen(QPen(kOutline, 3));
    p.drawLine(QPointF(12, 92), QPointF(148, 92));
    p.setPen(outline());
    p.setBrush(QColor(0x44, 0x44, 0x44));
    // Wheels centred at y 120 straddle the body's bottom edge at 118.
    p.drawEllipse(QPointF(44, 120), 14, 14);
    p.drawEllipse(QPointF(118, 120), 14, 14);
    p.setBrush(QColor(0xcc, 0xcc, 0xcc));
    p.drawEllipse(QPointF(44, 120), 5, 5);
    p.drawEllipse(QPointF(118, 120), 5, 5);
}

void alphabet(QPainter& p) {
    const QColor colours[] = {QColor(0xd8, 0x2b, 0x2b), QColor(0x2f, 0x6d, 0xb5), QColor(0x3f, 0x9b, 0x3f)};
    const QString letters = QStringLiteral("ABC");
    QFont f(QStringLiteral("Liberation Sans"), 30, QFont::Bold);
    p.setFont(f);
    for (int i = 0; i < 3; ++i) {
        // Blocks step 46 right and 30 up, making a staircase: x 12, 58, 104 and y 96, 66, 36, with
        // 2 px between neighbours.
        const QRectF block(12 + i * 46, 96 - i * 30, 44, 44);
        p.setPen(outline());
        // Each block's fill is a lighter form, and its letter a darker form, of the same colour.
        p.setBrush(colours[i].lighter(150));
        p.drawRoundedRect(block, 5, 5);
        p.setPen(colours[i].darker(130));
        p.drawText(block, Qt::AlignCenter, letters.mid(i, 1));
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QDir root(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // Creates data/clipart under the root if it is missing. out keeps the trailing slash so file
    // names append directly.
    root.mkpath(QStringLiteral("data/clipart"));
    const QString out = root.filePath(QStringLiteral("data/clipart/"));

    bitmap(out + "apple.bmp", apple);
    bitmap(out + "sun.bmp", sun);
    bitmap(out + "star.bmp", starPicture);
    bitmap(out + "book.bmp", book);
    bitmap(out + "pencil.bmp", pencil);
    bitmap(out + "house.bmp", house);
    bitmap(out + "tree.bmp", tree);
    bitmap(out + "cat.bmp", cat);
    bitmap(out + "fish.bmp", fish);
    bitmap(out + "flower.bmp", flower);
    bitmap(out + "globe.bmp", globe);
    bitmap(out + "school bus.bmp", bus);
    bitmap(out + "abc blocks.bmp", alphabet);

    // Backgrounds for the crossword's grid pages: pale enough for the letters to stay readable.
    background(out + "sky.jpg", 400, 300, [](QPainter& p) {
        QLinearGradient sky(0, 0, 0, 300);
        sky.setColorAt(0, QColor(0xcf, 0xe6, 0xf7));
        sky.setColorAt(1, QColor(0xf4, 0xfa, 0xff));
        p.fillRect(QRect(0, 0, 400, 300), sky);
        p.setPen(Qt::NoPen);
        // Each cloud is three overlapping ellipses in white at alpha 220 over the gradient.
        p.setBrush(QColor(255, 255, 255, 220));
        for (QPointF at : {QPointF(80, 70), QPointF(280, 50), QPointF(200, 190), QPointF(340, 240)}) {
            p.drawEllipse(at, 38, 16);
            p.drawEllipse(at + QPointF(-22, 6), 24, 12);
            p.drawEllipse(at + QPointF(24, 5), 26, 13);
        }
    });
    background(out + "stars.jpg", 400, 300, [](QPainter& p) {
        p.fillRect(QRect(0, 0, 400, 300), QColor(0xfd, 0xfa, 0xef));
        // A fixed seed, as in the other seeded backgrounds, yields the same numbers each run.
        // Outer radii fall in 7 to 14 and inner radii in 3 to 5.
        QRandomGenerator rng(2024);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            p.setBrush(QColor(0xf6, 0xe2, 0x9c));
            p.drawPath(
                star(QPointF(rng.bounded(400), rng.bounded(300)), 7 + rng.bounded(8), 3 + rng.bounded(3)));
        }
    });
    background(out + "leaves.jpg", 400, 300, [](QPainter& p) {
        p.fillRect(QRect(0, 0, 400, 300), QColor(0xf5, 0xfb, 0xf1));
        QRandomGenerator rng(77);
        p.setPen(QPen(QColor(0xc8, 0xe3, 0xbc), 1.5));
        for (int i = 0; i < 30; ++i) {
            // save and restore start each leaf's translate and rotate from the untransformed
            // painter.
            p.save();
            p.translate(rng.bounded(400), rng.bounded(300));
            p.rotate(rng.bounded(360));
            p.setBrush(QColor(0xdc, 0xef, 0xd2));
            QPainterPath leaf;
            leaf.moveTo(-16, 0);
            leaf.cubicTo(-6, -10, 8, -10, 16, 0);
            leaf.cubicTo(8, 10, -6, 10, -16, 0);
            p.drawPath(leaf);
            // The vein uses the leaf outline's pen and stops 2 px short of each tip.
            p.drawLine(QPointF(-14, 0), QPointF(14, 0));
            p.restore();
        }
    });
    background(out + "letters.jpg", 400, 300, [](QPainter& p) {
        p.fillRect(QRect(0, 0, 400, 300), QColor(0xf7, 0xf4, 0xfb));
        QRandomGenerator rng(12);
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 0; i < 60; ++i) {
            // Point sizes range over 14 to 29; x falls in 0 to 389 and the baseline in 20 to 309.
            QFont f(QStringLiteral("Liberation Serif"), 14 + rng.bounded(16), QFont::Bold);
            p.setFont(f);
            p.setPen(QColor(0xe2, 0xda, 0xee));
            p.drawText(QPointF(rng.bounded(390), 20 + rng.bounded(290)), letters.mid(rng.bounded(26), 1));
        }
    });
    return 0;
}
