#pragma once

#include <optional>

class QWidget;

// A control's place in twips.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TwipsRect&) const = default;
};

// Window geometry in twips (15 to a pixel), and the screen's size in twips.
namespace Twips {

constexpr int kPerPixel = 15;
// Pixels of 15 twips to the inch: the unit in which documents size their pictures and pages their text.
constexpr int kPixelsPerInch = 1440 / kPerPixel;

inline int toPixels(int twips) {
    return twips / kPerPixel;
}
inline int fromPixels(int pixels) {
    return pixels * kPerPixel;
}

int screenWidth();
int screenHeight();

// Tests pretend to have a screen of this size in pixels; nullopt goes back to the real screen.
void setScreenSizeForTesting(std::optional<int> widthPixels, std::optional<int> heightPixels);

// left = (screen width / 2) - (window width / 2), top likewise.
void centre(QWidget* window);

// Puts a control at `rect`.
void place(QWidget* widget, const TwipsRect& rect);

} // namespace Twips
