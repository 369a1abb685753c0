#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QTextObjectInterface>

class QTextDocument;

// Draws a document's pictures. A picture shown smaller than its pixels (a crossword grid drawn for print, a
// large clip-art picture) would lose its thin lines on the screen if only the pixels nearest each screen
// pixel were read: the screen shows a copy reduced by averaging every pixel to the device pixels it takes,
// made once for each size. Printers get every pixel.
class SmoothPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // Takes over the drawing of `document`'s pictures for as long as the document lives.
    static void install(QTextDocument* document);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    using QObject::QObject;
    static QSizeF unscaledSize(QTextDocument* document, int position, const QTextFormat& format);
    // Draws `picture` over the device pixels `rect` covers, pixel for pixel, from its copy of their size.
    void drawOnScreen(QPainter& painter, const QRectF& rect, const QVariant& picture);
    QImage screenCopy(const QVariant& picture, QSize pixels);

    // A picture (by its cache key, and whether it is a QPixmap's) at a size in device pixels.
    struct CopyKey {
        qint64 picture;
        bool pixmap;
        QSize pixels;
        bool operator==(const CopyKey&) const = default;
        friend size_t qHash(const CopyKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.picture, key.pixmap, key.pixels.width(), key.pixels.height());
        }
    };
    // Costs in KiB. Enough for the pictures of a few screens; the least recently drawn go first.
    QCache<CopyKey, QImage> screenCopies_{64 * 1024};
};
