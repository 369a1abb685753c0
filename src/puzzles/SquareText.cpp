#include "puzzles/SquareText.h"

#include <QFontMetricsF>
#include <QTransform>
#include <algorithm>
#include <limits>

namespace SquareText {

namespace {

// Outlines and metrics are taken at this many pixels to the em, then scaled: a size in points is then
// exact, whatever the screen's dots per inch.
constexpr double kEm = 1000;

// One line of text, its lengths per point of size.
struct Line {
    QPainterPath path; // at kEm pixels to the em, its baseline starting at (0, 0)
    QRectF ink;        // from the start of the baseline
    double ascent = 0;
    double descent = 0;
    double advance = 0;
    // A number's width: at least three digits, as the largest clue number and its blank take.
    double room = 0;
};

Line lineOf(const QFont& font, const QString& text) {
    QFont em(font);
    em.setPixelSize(int(kEm));
    const QFontMetricsF metrics(em);
    Line line;
    line.path.addText(0, 0, em, text);
    const QRectF ink = line.path.boundingRect();
    line.ink = QRectF(ink.topLeft() / kEm, ink.size() / kEm);
    line.ascent = metrics.ascent() / kEm;
    line.descent = metrics.descent() / kEm;
    line.advance = metrics.horizontalAdvance(text) / kEm;
    line.room = std::max(line.advance, metrics.horizontalAdvance(QStringLiteral("000")) / kEm);
    return line;
}

// Where the line's baseline starts at `points`, from the square's top left corner: the top of a number's
// line at the indent inside the frame, a letter's line centred on the square as a label centres it.
QPointF origin(const Line& line, Place place, const Square& square, double points) {
    if (place == Place::TopLeft) {
        const double start = square.inset + square.indent;
        return {start, start + line.ascent * points};
    }
    return {(square.size.width() - line.advance * points) / 2,
            (square.size.height() + (line.ascent - line.descent) * points) / 2};
}

// The most points at which something reaching `reach` per point stays within `room`.
double most(double room, double reach) {
    return reach > 0 ? room / reach : std::numeric_limits<double>::infinity();
}

} // namespace

double pointSize(const QFont& font, const QString& text, Place place, const Square& square, double scaled) {
    const double page = font.pointSizeF();
    if (text.isEmpty() || page <= 0)
        return scaled;
    const Line line = lineOf(font, text);
    const double width = square.size.width();
    const double height = square.size.height();
    double fits = page;
    if (place == Place::TopLeft) {
        const double start = square.inset + square.indent;
        fits = std::min({fits, most(height / 2 - start, line.ascent + line.ink.bottom()),
                         most(width - square.inset - start, std::max(line.room, line.ink.right()))});
    } else {
        const double top = std::max(height / 8, square.inset);
        const double bottom = std::min(height * 7 / 8, height - square.inset);
        const double baseline = (line.ascent - line.descent) / 2;
        fits = std::min({fits, most(width / 2 - square.inset, line.ink.right() - line.advance / 2),
                         most(width / 2 - square.inset, line.advance / 2 - line.ink.left()),
                         most(height / 2 - top, -(baseline + line.ink.top())),
                         most(bottom - height / 2, baseline + line.ink.bottom())});
    }
    return std::max(scaled, fits);
}

QPainterPath outline(const QFont& font, const QString& text, Place place, const Square& square,
                     double points) {
    const Line line = lineOf(font, text);
    const QPointF start = origin(line, place, square, points);
    QTransform transform;
    transform.translate(start.x(), start.y());
    transform.scale(points / kEm, points / kEm);
    return transform.map(line.path);
}

} // namespace SquareText
