#include "puzzles/GridPage.h"

#include "editor/CrosswordBackground.h"
#include "platform/ClickableLabel.h"
#include "platform/ReentryGuard.h"
#include "platform/Twips.h"
#include "puzzles/CrosswordTiming.h"
#include "puzzles/CrosswordWorksheet.h"
#include "puzzles/clsKeyboard.h"
#include "state/Module1.h"

#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

int roundedPixels(int twips) {
    return static_cast<int>(std::lround(twips / double(Twips::kPerPixel)));
}

} // namespace

GridPage::GridPage(const char* name, int squareCount, bool loadsWorksheet) : loadsWorksheet_(loadsWorksheet) {
    setObjectName(QString::fromLatin1(name));
    setAutoFillBackground(true);
    setBackgroundColor(Qt::white);

    surface_ = new QWidget(this);
    surface_->setAutoFillBackground(true);
    surface_->setGeometry(rect());

    // Under the squares.
    CrossImage = new ClickableLabel(QString(), surface_);
    CrossImage->setObjectName(QStringLiteral("CrossImage"));
    CrossImage->setCursor(Qt::ArrowCursor);
    CrossImage->setScaledContents(true);
    CrossImage->hide();
    sizeBackgroundPicture(Twips::screenWidth(), Twips::screenHeight());
    // The picture "Choose picture..." finds; shown when the background option is the picture.
    CrosswordBackground::attach(this, [this](const CrosswordBackground::Picture& picture) {
        CrossImage->setPixmap(QPixmap::fromImage(picture.image));
        return true;
    });

    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Square.reserve(std::size_t(squareCount));
    for (int i = 0; i < squareCount; ++i) {
        auto* square = new ClickableLabel(QString(), surface_);
        square->setObjectName(QStringLiteral("Square_%1").arg(i));
        square->setCursor(Qt::ArrowCursor);
        square->setFrameShape(QFrame::Box);
        square->setLineWidth(1);
        square->setAlignment(Qt::AlignCenter);
        square->setAutoFillBackground(true);
        square->setPalette(white);
        square->setFont(font);
        square->hide();
        Square.push_back(square);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &GridPage::Timer1_Timer);
}

GridPage::~GridPage() = default;

QRect GridPage::pixelRect(const TwipsRect& rect) {
    // Edges rounded each on its own, so neighbouring squares stay as far apart as their twips say.
    const int left = roundedPixels(rect.left);
    const int top = roundedPixels(rect.top);
    return QRect(left, top, std::max(roundedPixels(rect.right()) - left, 0),
                 std::max(roundedPixels(rect.bottom()) - top, 0));
}

CrosswordLayout::Shown GridPage::shownSquares() const {
    CrosswordLayout::Shown shown(Square.size());
    for (std::size_t i = 0; i < Square.size(); ++i)
        shown[i] = !Square[i]->isHidden();
    return shown;
}

void GridPage::placeSquares(const std::vector<TwipsRect>& rects) {
    const std::size_t count = std::min(rects.size(), Square.size());
    for (std::size_t i = 0; i < count; ++i)
        Square[i]->setGeometry(pixelRect(rects[i]));
    fitSurface();
}

void GridPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitSurface();
}

void GridPage::fitSurface() {
    surface_->setGeometry(QRect(QPoint(0, 0), size().expandedTo(content().size())));
}

void GridPage::keepOnScreen() {
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize most = free.size() - frame;
    if (width() > most.width() || height() > most.height())
        resize(size().boundedTo(most));
    QRect outer = frameGeometry();
    outer.moveLeft(
        std::clamp(outer.left(), free.left(), std::max(free.left(), free.right() - outer.width() + 1)));
    outer.moveTop(
        std::clamp(outer.top(), free.top(), std::max(free.top(), free.bottom() - outer.height() + 1)));
    move(outer.topLeft());
}

void GridPage::setSquareFont(const QFont& font) {
    for (ClickableLabel* square : Square)
        square->setFont(font);
}

void GridPage::setSquareAlignment(Qt::Alignment alignment) {
    for (ClickableLabel* square : Square)
        square->setAlignment(alignment);
}

void GridPage::setBackgroundColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

QColor GridPage::backgroundColor() const {
    return palette().color(QPalette::Window);
}

void GridPage::sizeBackgroundPicture(int widthTwips, int heightTwips) {
    CrossImage->setGeometry(pixelRect(TwipsRect{0, 0, widthTwips, heightTwips}));
}

QRect GridPage::content() const {
    int right = 0;
    int bottom = 0;
    bool any = false;
    for (const ClickableLabel* square : Square) {
        if (square->isHidden())
            continue;
        right = std::max(right, square->geometry().right() + 1);
        bottom = std::max(bottom, square->geometry().bottom() + 1);
        any = true;
    }
    if (!any)
        return {};
    return QRect(0, 0, right + roundedPixels(10), bottom + roundedPixels(100));
}

QImage GridPage::picture() {
    const QRect grid = content();
    if (grid.isEmpty())
        return {};
    fitSurface();
    return surface_->grab(grid).toImage();
}

void GridPage::Form_QueryUnload(bool& Cancel) {
    Cancel = Timer1->isActive();
}

void GridPage::startCapture() {
    Timer1->setInterval(CrosswordTiming::intervals().captureTick);
    Timer1->start();
}

clsKeyboard& GridPage::keyboard() {
    if (!keyboard_)
        keyboard_ = std::make_unique<clsKeyboard>(this);
    return *keyboard_;
}

void GridPage::Timer1_Timer() {
    ReentryGuard guard(tickRunning_);
    if (!guard)
        return;
    if (Module1.CapturePending) {
        Module1.CapturePending = false;
        Timer1->setInterval(CrosswordTiming::intervals().handOverTick);
        keyboard().PressKeyVK(clsKeyboard::VK_MENU, true, false, false);
        keyboard().PressKeyVK(clsKeyboard::VK_SNAPSHOT, false, false, false);
        keyboard().PressKeyVK(clsKeyboard::VK_MENU, false, true, false);
        return;
    }
    Timer1->stop();
    hide();
    // A worksheet closed by the teacher while its answer key was being made is not made afresh.
    if (loadsWorksheet_ || Forms::isLoaded<CrosswordWorksheet>())
        Forms::show<CrosswordWorksheet>();
}
