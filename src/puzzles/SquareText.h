#pragma once

#include <QFont>
#include <QPainterPath>
#include <QSizeF>
#include <QString>

// The text of a crossword grid square as it prints: a clue number at the top left, a key letter centred, at
// the point size the page gives it (its label's font) on paper, as far as the square holds it. A grid shrunk
// to fit its page would otherwise shrink its text with it, below what a pupil can read.
namespace SquareText {

// A clue number stands at the top left of its square, indented as its label indents it; a letter is centred.
enum class Place { TopLeft, Centre };

// A square as it prints, in points: its size, its frame (and margin) inside each edge, and the label's indent
// of text at the top left.
struct Square {
    QSizeF size;
    double inset = 0;
    double indent = 0;
};

// The point size at which `text` prints in `square`: the size of `font`, or where the square does not hold
// that, the largest size it holds: a number's ink within the upper half of the square and, with room for
// three digits after the indent, within its width; a letter's ink within the middle three quarters of its
// height and within its width. Never less than `scaled`, the label's font shrunk or grown with the picture.
double pointSize(const QFont& font, const QString& text, Place place, const Square& square, double scaled);

// The outline of `text` at `points` where its label puts it in `square`, in points from the square's top left
// corner: a number's line from the indent below and right of the frame, a letter's line centred.
QPainterPath outline(const QFont& font, const QString& text, Place place, const Square& square,
                     double points);

} // namespace SquareText
