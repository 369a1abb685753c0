#pragma once

#include <optional>

class QWidget;

// Window geometry in twips (15 to a pixel), and the screen's size in twips.
namespace Twips {

constexpr int kPerPixel = 15;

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

} // namespace Twips
