#include "editor/SmoothPictures.h"

#include "platform/Twips.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace {

QImage pictureOf(QTextDocument* document, const QTextImageFormat& format) {
    const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(format.name()));
    if (resource.canConvert<QImage>())
        return resource.value<QImage>();
    if (resource.canConvert<QPixmap>())
        return resource.value<QPixmap>().toImage();
    return {};
}

} // namespace

void SmoothPictures::install(QTextDocument* document) {
    document->documentLayout()->registerHandler(QTextFormat::ImageObject, new SmoothPictures(document));
}

QSizeF SmoothPictures::intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) {
    // Sizes are pixels of 15 twips, 96 to the inch, as the page's text area is measured: on a printer of
    // another resolution the picture keeps its size on paper.
    const QPaintDevice* device = document->documentLayout()->paintDevice();
    const double scale = device ? device->logicalDpiX() / double(Twips::kPixelsPerInch) : 1.0;
    return unscaledSize(document, position, format) * scale;
}

QSizeF SmoothPictures::unscaledSize(QTextDocument* document, int, const QTextFormat& format) {
    const QTextImageFormat image = format.toImageFormat();
    const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
    if (hasWidth && hasHeight)
        return QSizeF(image.width(), image.height());
    const QSizeF pixels = pictureOf(document, image).size();
    if (pixels.isEmpty())
        return QSizeF(hasWidth ? image.width() : 0, hasHeight ? image.height() : 0);
    if (hasWidth)
        return QSizeF(image.width(), pixels.height() * image.width() / pixels.width());
    if (hasHeight)
        return QSizeF(pixels.width() * image.height() / pixels.height(), image.height());
    return pixels;
}

void SmoothPictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                                const QTextFormat& format) {
    const QImage picture = pictureOf(document, format.toImageFormat());
    if (picture.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Printed without JPEG compression, which would blur a grid's lines and numbers.
    painter->setRenderHint(QPainter::LosslessImageRendering);
    painter->drawImage(rect, picture);
    painter->restore();
}
