#pragma once

#include <QImage>
#include <QSize>

// A white picture of `pixels` with a one-pixel black frame round its edge, shown `ratio` times smaller than
// its pixels, as a crossword grid drawn for print is: a frame line that goes missing or turns grey shows.
inline QImage framedPicture(QSize pixels, double ratio) {
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < pixels.width(); ++x) {
        picture.setPixel(x, 0, qRgb(0, 0, 0));
        picture.setPixel(x, pixels.height() - 1, qRgb(0, 0, 0));
    }
    for (int y = 0; y < pixels.height(); ++y) {
        picture.setPixel(0, y, qRgb(0, 0, 0));
        picture.setPixel(pixels.width() - 1, y, qRgb(0, 0, 0));
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}
