#include "editor/rtf/RtfPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QTextDocument>
#include <QUrl>
#include <QVariantHash>
#include <atomic>

namespace Rtf::Pictures {

namespace {

// The original bytes of a document's pictures, by resource name, kept as a property of the document.
constexpr const char* kBytesProperty = "tavreloPictureBytes";

QString newName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("tavrelo-picture-%1").arg(++counter);
}

} // namespace

QByteArray formatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("\xff\xd8\xff"))
        return "jpeg";
    return {};
}

Decoded probe(const QByteArray& bytes, QSize& pixels) {
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return Decoded::Unsupported;
    if (bytes.size() > kMaxBytes)
        return Decoded::TooLarge;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    pixels = reader.size();
    if (!pixels.isValid() || pixels.isEmpty())
        return Decoded::Unsupported;
    if (pixels.width() > kMaxSide || pixels.height() > kMaxSide ||
        qint64(pixels.width()) * pixels.height() > kMaxPixels)
        return Decoded::TooLarge;
    return Decoded::Ok;
}

Decoded decode(const QByteArray& bytes, QImage& image) {
    QSize pixels;
    const Decoded probed = probe(bytes, pixels);
    if (probed != Decoded::Ok)
        return probed;
    if (!image.loadFromData(bytes, formatOf(bytes).constData()) || image.isNull())
        return Decoded::Unsupported;
    return Decoded::Ok;
}

QString add(QTextDocument* document, const QByteArray& bytes) {
    // Decoded when the document first draws the picture (it keeps the decoded picture from then on), so
    // reading a file with large pictures stays quick.
    if (!document->resourceProvider()) {
        document->setResourceProvider([document](const QUrl& name) -> QVariant {
            const QByteArray kept =
                document->property(kBytesProperty).toHash().value(name.toString()).toByteArray();
            if (kept.isEmpty())
                return {};
            QImage image;
            if (decode(kept, image) != Decoded::Ok) {
                // A damaged picture shows as nothing, and is not decoded again at every repaint.
                image = QImage(1, 1, QImage::Format_ARGB32);
                image.fill(Qt::transparent);
            }
            document->addResource(QTextDocument::ImageResource, name, image);
            return image;
        });
    }
    const QString name = newName();
    QVariantHash kept = document->property(kBytesProperty).toHash();
    kept.insert(name, bytes);
    document->setProperty(kBytesProperty, kept);
    return name;
}

QString add(QTextDocument* document, const QImage& image) {
    // Encoded once, here, so that saving writes the bytes as they are. A picture in shades of grey only (a
    // crossword grid) is kept as such: a third of the pixels to encode, and a smaller file.
    const QImage kept = !image.hasAlphaChannel() && image.allGray()
                            ? image.convertToFormat(QImage::Format_Grayscale8)
                            : image;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!kept.save(&buffer, "PNG"))
        png.clear();
    const QString name = png.isEmpty() ? newName() : add(document, png);
    document->addResource(QTextDocument::ImageResource, QUrl(name), kept);
    return name;
}

void forget(QTextDocument* document) {
    document->setProperty(kBytesProperty, QVariant());
}

Stored stored(const QTextDocument* document, const QString& name) {
    const QByteArray bytes = document->property(kBytesProperty).toHash().value(name).toByteArray();
    if (!bytes.isEmpty()) {
        QSize pixels;
        probe(bytes, pixels);
        return {bytes, formatOf(bytes), pixels};
    }
    const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(name));
    QImage image;
    if (resource.userType() == QMetaType::QImage)
        image = resource.value<QImage>();
    else if (resource.userType() == QMetaType::QPixmap)
        image = resource.value<QPixmap>().toImage();
    else if (resource.userType() == QMetaType::QByteArray)
        image.loadFromData(resource.toByteArray());
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {png, "png", image.size()};
}

} // namespace Rtf::Pictures
