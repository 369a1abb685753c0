#pragma once

#include "platform/Forms.h"
#include "puzzles/CrosswordLayout.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

class ClickableLabel;
class QLabel;
class QPainter;
class QTimer;
class clsKeyboard;

// What the two grid pages of the crossword share: a label for every grid cell (the array Square), the
// background picture CrossImage under them, and the timer whose ticks take the page's picture for the
// worksheet and then hand over to it.
class GridPage : public QWidget, public Form {
    Q_OBJECT
public:
    // Where the page's picture goes. The puzzle's stands on the worksheet at the size the grid has on the
    // screen, at most the width and height of the sheet's text; its hand-over loads the worksheet. The
    // answer key's fills the text of the key's page; its hand-over goes back to the worksheet that started
    // it.
    enum class Role { Puzzle, AnswerKey };
    GridPage(const char* name, int squareCount, Role role);
    ~GridPage() override;

    std::vector<ClickableLabel*> Square;
    ClickableLabel* CrossImage = nullptr;
    QTimer* Timer1 = nullptr;

    // Which squares are shown, by index.
    CrosswordLayout::Shown shownSquares() const;
    // Places squares 0 to rects.size() - 1 (twips).
    void placeSquares(const std::vector<TwipsRect>& rects);
    void setSquareFont(const QFont& font);
    void setSquareAlignment(Qt::Alignment alignment);
    // The page's own colour, behind the squares.
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;
    // The background picture covers the page from its top left corner, `size` in twips.
    void sizeBackgroundPicture(int widthTwips, int heightTwips);

    // The page as laid out, from its top left corner to 100 twips below the last row of the grid and just
    // right of its rightmost column, the whole grid also when the window is smaller than it; a null image
    // when the page shows no square. Drawn afresh from the layout in twips, not taken from the screen,
    // with enough pixels to print at kPrintDotsPerInch or more at the size at which it stands on its
    // document's page; that size is its device-independent size. Every line of the page is as many pixels
    // wide everywhere, and the squares stay apart by at least one pixel, as their 10 twips say.
    // The text of a square prints at no less than its label's point size where the square holds that (see
    // SquareText).
    QImage picture();
    // The same, drawn to stand at `standing` (pixels of 15 twips), as when its page has fitted it smaller.
    QImage picture(QSizeF standing);
    static constexpr int kPrintDotsPerInch = 300;
    // Shown windows stay within the screen's free area, frame included.
    void keepOnScreen();
    // The capture: the next tick takes the picture (when CapturePending is set), the one after it hands
    // over to the worksheet.
    void startCapture();

    static QRect pixelRect(const TwipsRect& rect);
    // `rect` in pixels of a picture drawn `perTwip` pixels to the twip, each edge rounded on its own.
    static QRect scaledRect(const TwipsRect& rect, double perTwip);

    // The title-bar button does nothing while the page's picture is being taken: the hand-over hides the
    // page, and the worksheet gets its picture.
    void Form_QueryUnload(bool& Cancel) override;

public slots:
    void Timer1_Timer();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    clsKeyboard& keyboard();
    // The rectangle of the grid's picture, in pixels; empty when no square is shown.
    QRect content() const;
    // The surface under the squares covers the window and every square.
    void fitSurface();
    // Where a control stands in twips: as it was placed, unless it has been moved in pixels since.
    TwipsRect twipsOf(const QWidget* control, const TwipsRect* placed) const;
    // The shown squares where they stand in twips, and in `whole` the page from its corner to just past them.
    std::vector<std::pair<const QLabel*, TwipsRect>> shownLayout(TwipsRect& whole) const;
    // The page from its corner to just past the grid, in pixels of 15 twips.
    static QSizeF naturalSize(const TwipsRect& whole);
    // How many pixels of a picture standing at `shown` go to a pixel of the page, for kPrintDotsPerInch.
    static double scaleFor(QSizeF natural, QSizeF shown);
    // The pixels of a picture of `whole` at `scale`.
    static QSize pixelsFor(const TwipsRect& whole, double scale);
    // The page's colour, background picture and `squares` within `whole`, `scale` pixels to a pixel of the
    // page, `ratio` pixels to a pixel of 15 twips where it stands.
    QImage drawPicture(const std::vector<std::pair<const QLabel*, TwipsRect>>& squares,
                       const TwipsRect& whole, double scale, double ratio) const;
    // Draws a square with its frame, `frame` pixels wide, and its text where the label puts it, `scale`
    // pixels to a pixel of the page and `pointsPerPixel` printed points to a pixel.
    static void drawSquare(QPainter& painter, const QLabel& square, const QRect& box, double scale, int frame,
                           double pointsPerPixel);

    // What the squares and the background picture stand on, in the page's colour: as large as the window
    // or the grid, whichever is larger.
    QWidget* surface_ = nullptr;
    // The rectangles the squares and the background picture were placed at, in twips.
    std::vector<TwipsRect> placed_;
    TwipsRect backgroundPlaced_;
    Role role_;
    bool tickRunning_ = false;
    std::unique_ptr<clsKeyboard> keyboard_;
};
