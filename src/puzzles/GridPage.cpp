#include "puzzles/GridPage.h"

#include "editor/CrosswordBackground.h"
#include "editor/WorksheetWindows.h"
#include "platform/ClickableLabel.h"
#include "platform/ReentryGuard.h"
#include "platform/Twips.h"
#include "puzzles/CrosswordTiming.h"
#include "puzzles/CrosswordWorksheet.h"
#include "puzzles/SquareText.h"
#include "puzzles/clsKeyboard.h"
#include "state/Module1.h"

#include <QPainter>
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

// The fewest pixels of the picture to a pixel of the page: the 10 twips between two squares stay a pixel
// at least, so no two frames ever touch and make one line twice as wide.
constexpr double kLeastScale = Twips::kPerPixel / 10.0;

} // namespace

GridPage::GridPage(const char* name, int squareCount, Role role) : role_(role) {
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

QRect GridPage::scaledRect(const TwipsRect& rect, double perTwip) {
    const auto scaled = [perTwip](int twips) {
        return static_cast<int>(std::lround(twips * perTwip));
    };
    const int left = scaled(rect.left);
    const int top = scaled(rect.top);
    return QRect(left, top, std::max(scaled(rect.right()) - left, 0),
                 std::max(scaled(rect.bottom()) - top, 0));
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
    placed_.assign(rects.begin(), rects.begin() + std::ptrdiff_t(count));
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
    backgroundPlaced_ = TwipsRect{0, 0, widthTwips, heightTwips};
    CrossImage->setGeometry(pixelRect(backgroundPlaced_));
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

TwipsRect GridPage::twipsOf(const QWidget* control, const TwipsRect* placed) const {
    const QRect shown = control->geometry();
    if (placed && pixelRect(*placed) == shown)
        return *placed;
    return TwipsRect{Twips::fromPixels(shown.x()), Twips::fromPixels(shown.y()),
                     Twips::fromPixels(shown.width()), Twips::fromPixels(shown.height())};
}

std::vector<std::pair<const QLabel*, TwipsRect>> GridPage::shownLayout(TwipsRect& whole) const {
    std::vector<std::pair<const QLabel*, TwipsRect>> squares;
    int right = 0;
    int bottom = 0;
    for (std::size_t i = 0; i < Square.size(); ++i) {
        if (Square[i]->isHidden())
            continue;
        const TwipsRect rect = twipsOf(Square[i], i < placed_.size() ? &placed_[i] : nullptr);
        squares.emplace_back(Square[i], rect);
        right = std::max(right, rect.right());
        bottom = std::max(bottom, rect.bottom());
    }
    whole = TwipsRect{0, 0, right + 10, bottom + 100};
    return squares;
}

QImage GridPage::picture() {
    TwipsRect whole;
    const auto squares = shownLayout(whole);
    if (squares.empty())
        return {};
    // The size at which the picture stands on its document's page.
    const QSizeF natural = naturalSize(whole);
    const bool answerKey = role_ == Role::AnswerKey;
    const PageLayout page = documentPage(WorksheetWindow::CrosswordWorksheet, answerKey);
    const QSize shown =
        page.pictureSize(natural, answerKey ? PageLayout::Fit::Fill : PageLayout::Fit::Within);
    const double scale = scaleFor(natural, shown);
    const QSize pixels = pixelsFor(whole, scale);
    // Its device-independent size is the size it stands at, exactly so along the side that may bind it to
    // the page's text (the other side is within a pixel).
    const QSizeF area = page.textArea();
    const bool widthBinds = area.width() / natural.width() <= area.height() / natural.height();
    return drawPicture(squares, whole, scale,
                       widthBinds ? pixels.width() / double(shown.width())
                                  : pixels.height() / double(shown.height()));
}

QImage GridPage::picture(QSizeF standing) {
    TwipsRect whole;
    const auto squares = shownLayout(whole);
    if (squares.empty() || standing.isEmpty())
        return {};
    const double scale = scaleFor(naturalSize(whole), standing);
    const QSize pixels = pixelsFor(whole, scale);
    // Its device-independent size is `standing`, exactly so along one side and less than a pixel more along
    // the other, so that a document standing it at whole pixels stands it there.
    return drawPicture(squares, whole, scale,
                       std::min(pixels.width() / standing.width(), pixels.height() / standing.height()));
}

QSizeF GridPage::naturalSize(const TwipsRect& whole) {
    return QSizeF(whole.width / double(Twips::kPerPixel), whole.height / double(Twips::kPerPixel));
}

double GridPage::scaleFor(QSizeF natural, QSizeF shown) {
    const double wanted = double(kPrintDotsPerInch) / Twips::kPixelsPerInch *
                          std::max(shown.width() / natural.width(), shown.height() / natural.height());
    return std::max(wanted, kLeastScale);
}

QSize GridPage::pixelsFor(const TwipsRect& whole, double scale) {
    const double perTwip = scale / Twips::kPerPixel;
    return QSize(int(std::ceil(whole.width * perTwip)), int(std::ceil(whole.height * perTwip)));
}

QImage GridPage::drawPicture(const std::vector<std::pair<const QLabel*, TwipsRect>>& squares,
                             const TwipsRect& whole, double scale, double ratio) const {
    const double perTwip = scale / Twips::kPerPixel;
    QImage image(pixelsFor(whole, scale), QImage::Format_RGB32);
    image.fill(backgroundColor());
    QPainter painter(&image);
    if (!CrossImage->isHidden() && !CrossImage->pixmap().isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(scaledRect(twipsOf(CrossImage, &backgroundPlaced_), perTwip),
                           CrossImage->pixmap());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    // One frame width for every square, so that every line of the grid prints alike.
    const int frame = std::max(1, int(std::lround(Square.front()->frameWidth() * scale)));
    const double pointsPerPixel = 72.0 / Twips::kPixelsPerInch / ratio;
    for (const auto& [square, rect] : squares)
        drawSquare(painter, *square, scaledRect(rect, perTwip), scale, square->frameWidth() > 0 ? frame : 0,
                   pointsPerPixel);
    painter.end();
    // Set once it is drawn, as a painter would take it for its own scale.
    image.setDevicePixelRatio(ratio);
    return image;
}

void GridPage::drawSquare(QPainter& painter, const QLabel& square, const QRect& box, double scale, int frame,
                          double pointsPerPixel) {
    const QPalette& colours = square.palette();
    if (square.autoFillBackground())
        painter.fillRect(box, colours.color(square.backgroundRole()));
    const QColor ink = colours.color(square.foregroundRole());
    if (frame > 0) {
        painter.fillRect(QRect(box.left(), box.top(), box.width(), frame), ink);
        painter.fillRect(QRect(box.left(), box.bottom() + 1 - frame, box.width(), frame), ink);
        painter.fillRect(QRect(box.left(), box.top(), frame, box.height()), ink);
        painter.fillRect(QRect(box.right() + 1 - frame, box.top(), frame, box.height()), ink);
    }
    if (square.text().isEmpty())
        return;
    // A framed label without an indent of its own indents by half an "x" on the sides it is aligned to.
    int indent = square.indent();
    if (indent < 0 && square.frameWidth() > 0)
        indent = square.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - square.margin();
    // The text on paper: the square, the frame and the label's indent as the picture prints them, the text
    // at the size the rule gives it there.
    const SquareText::Square printed{QSizeF(box.size()) * pointsPerPixel,
                                     (frame + square.margin() * scale) * pointsPerPixel,
                                     std::max(indent, 0) * scale * pointsPerPixel};
    // The pages align their text one of two ways: clue numbers at the top left, letters centred.
    const SquareText::Place place =
        square.alignment() & Qt::AlignTop ? SquareText::Place::TopLeft : SquareText::Place::Centre;
    const double scaled = square.font().pointSizeF() * scale * pointsPerPixel * Twips::kPixelsPerInch / 72.0;
    const double points = SquareText::pointSize(square.font(), square.text(), place, printed, scaled);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    painter.scale(1 / pointsPerPixel, 1 / pointsPerPixel);
    painter.fillPath(SquareText::outline(square.font(), square.text(), place, printed, points), ink);
    painter.restore();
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
    if (role_ == Role::Puzzle || Forms::isLoaded<CrosswordWorksheet>())
        Forms::show<CrosswordWorksheet>();
}
