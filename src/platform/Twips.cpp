/*
 * Reports the screen size in twips and places windows with values converted through toPixels and
 * fromPixels. The size comes from the primary screen unless a test has set both dimensions; 800 by
 * 600 pixels is used when there is no primary screen.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
std::optional<int> gWidth;
std::optional<int> gHeight;

QSize screenPixels() {
    if (gWidth && gHeight)
        return {*gWidth, *gHeight};
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}
} // namespace

namespace Twips {

int screenWidth() {
    return fromPixels(screenPixels().width());
}
int screenHeight() {
    return fromPixels(screenPixels().height());
}

void setScreenSizeForTesting(std::optional<int> widthPixels, std::optional<int> heightPixels) {
    gWidth = widthPixels;
    gHeight = heightPixels;
}

void centre(QWidget* window) {
    const QSize size = window->frameGeometry().size();
    // An 800-pixel screen is 12000 twips and a 300-pixel window is 4500, so left = 6000 - 2250 =
    // 3750 twips, which is 250 pixels.
    const int left = screenWidth() / 2 - fromPixels(size.width()) / 2;
    const int top = screenHeight() / 2 - fromPixels(size.height()) / 2;
    window->move(toPixels(left), toPixels(top));
}

void place(QWidget* widget, const TwipsRect& rect) {
    widget->setGeometry(toPixels(rect.left), toPixels(rect.top), toPixels(rect.width), toPixels(rect.height));
}

} // namespace Twips
