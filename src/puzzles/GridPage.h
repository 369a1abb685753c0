#pragma once

#include "platform/Forms.h"
#include "puzzles/CrosswordLayout.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

class ClickableLabel;
class QTimer;
class clsKeyboard;

// What the two grid pages of the crossword share: a label for every grid cell (the array Square), the
// background picture CrossImage under them, and the timer whose ticks take the page's picture for the
// worksheet and then hand over to it.
class GridPage : public QWidget, public Form {
    Q_OBJECT
public:
    // `loadsWorksheet`: the hand-over loads the crossword worksheet when it is not loaded yet (the first
    // page does; the second hands back to the worksheet that started it).
    GridPage(const char* name, int squareCount, bool loadsWorksheet);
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
    // when the page shows no square.
    QImage picture();
    // Shown windows stay within the screen's free area, frame included.
    void keepOnScreen();
    // The capture: the next tick takes the picture (when CapturePending is set), the one after it hands
    // over to the worksheet.
    void startCapture();

    static QRect pixelRect(const TwipsRect& rect);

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

    // What the squares and the background picture stand on, in the page's colour: as large as the window
    // or the grid, whichever is larger, so the grid's picture is whole whatever the window's size.
    QWidget* surface_ = nullptr;
    bool loadsWorksheet_;
    bool tickRunning_ = false;
    std::unique_ptr<clsKeyboard> keyboard_;
};
