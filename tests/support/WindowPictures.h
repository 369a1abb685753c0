#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

// What a person notices at once in the picture of a window: a toolbar, menu bar or frame painted as a solid
// black or empty strip, a caption whose text does not stand out from what is behind it, and a window whose
// content does not fit it. Each check returns its findings as sentences, empty when all is well.
namespace WindowPictures {

// The window as the screen shows it (without the title bar).
QImage grab(QWidget* window);

// Toolbars, menu bars and frames (group boxes) whose strip is near black or has nothing drawn on it.
QStringList darkOrEmptyStrips(QWidget* window, const QImage& picture);

// Labels, buttons, toolbar buttons, frame titles and menu titles whose text is missing or does not differ
// clearly from the pixels behind it. Found by painting each caption again with its text transparent (what
// is behind it) and in a probe colour (where its letters are), and comparing the letters' pixels.
QStringList unreadableCaptions(QWidget* window);

// The window larger than the screen, smaller than its layout needs, controls that stand outside it or are
// smaller than their text, toolbars and menu bars that hide entries behind their overflow arrow.
QStringList cutOff(QWidget* window);

// The contrast ratio of two colours by their relative luminance (1 = the same, 21 = black on white).
double contrast(QRgb a, QRgb b);

} // namespace WindowPictures
