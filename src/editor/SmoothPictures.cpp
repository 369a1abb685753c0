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
#include <algorithm>

namespace {

QVariant resourceOf(QTextDocument* document, const QTextImageFormat& format) {
    return document->resource(QTextDocument::ImageResource, QUrl(format.name()));
}

QImage imageOf(const QVariant& resource) {
    if (resource.canConvert<QImage>())
        return resource.value<QImage>();
    if (resource.canConvert<QPixmap>())
        return resource.value<QPixmap>().toImage();
    return {};
}

// Screens and pictures of windows, drawn without rotation or mirroring. Printers and PDF writers take every
// pixel, and so do recordings, which may be replayed on paper.
bool drawsOnScreen(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const int type = device ? device->devType() : int(QInternal::UnknownDevice);
    if (type != QInternal::Widget && type != QInternal::Pixmap && type != QInternal::Image)
        return false;
    const QTransform& toDevice = painter.deviceTransform();
    return toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0;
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
    const QSizeF pixels = imageOf(resourceOf(document, image)).size();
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
    const QVariant picture = resourceOf(document, format.toImageFormat());
    // Images and pixmaps (all the pictures we add) carry the key under which their copy is kept.
    const bool keyed = picture.userType() == QMetaType::QImage || picture.userType() == QMetaType::QPixmap;
    if (keyed && drawsOnScreen(*painter)) {
        drawOnScreen(*painter, rect, picture);
        return;
    }
    const QImage image = imageOf(picture);
    if (image.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Printed without JPEG compression, which would blur a grid's lines and numbers.
    painter->setRenderHint(QPainter::LosslessImageRendering);
    painter->drawImage(rect, image);
    painter->restore();
}

void SmoothPictures::drawOnScreen(QPainter& painter, const QRectF& rect, const QVariant& picture) {
    const QTransform toDevice = painter.deviceTransform();
    const QRectF onDevice = toDevice.mapRect(rect);
    // Whole device pixels: the copy is put down as it is, never resampled again.
    const QPoint corner(qRound(onDevice.left()), qRound(onDevice.top()));
    const QSize pixels(qRound(onDevice.right()) - corner.x(), qRound(onDevice.bottom()) - corner.y());
    if (pixels.isEmpty())
        return;
    const QImage copy = screenCopy(picture, pixels);
    if (copy.isNull())
        return;
    painter.save();
    // In device pixels: the world transform undoes the view, the redirection of a grab and the device
    // pixel ratio beneath it.
    const QTransform world = painter.worldMatrixEnabled() ? painter.worldTransform() : QTransform();
    painter.setWorldTransform(toDevice.inverted() * world);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(corner, copy);
    painter.restore();
}

QImage SmoothPictures::screenCopy(const QVariant& picture, QSize pixels) {
    const bool pixmap = picture.userType() == QMetaType::QPixmap;
    const CopyKey key{pixmap ? picture.value<QPixmap>().cacheKey() : picture.value<QImage>().cacheKey(),
                      pixmap, pixels};
    if (const QImage* kept = screenCopies_.object(key))
        return *kept;
    QImage source = imageOf(picture);
    if (source.isNull())
        return {};
    // In these formats QImage always scales smoothly by averaging every pixel a device pixel covers; in
    // others it would only interpolate between the nearest pixels when reducing less than twice.
    source.convertTo(source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QImage copy = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Its pixels are device pixels, whatever ratio the picture was drawn for.
    copy.setDevicePixelRatio(1);
    screenCopies_.insert(key, new QImage(copy), std::max<qsizetype>(copy.sizeInBytes() / 1024, 1));
    return copy;
}
