#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QTextDocument;

// Pictures in RTF files and in documents: recognising PNG and JPEG by their bytes, checking their size
// before decoding, and keeping the original bytes beside a document's image so that saving writes them
// unchanged.
namespace Rtf::Pictures {

// The largest picture we accept, in pixels and in bytes; bigger ones make a file unreadable.
constexpr qint64 kMaxPixels = 40'000'000;
constexpr int kMaxSide = 20'000;
constexpr qsizetype kMaxBytes = 64 * 1024 * 1024;

// "png", "jpeg" or empty, by the first bytes.
QByteArray formatOf(const QByteArray& bytes);

enum class Decoded { Ok, Unsupported, TooLarge };
// Reads the size from the picture's header, refusing pictures over the bounds above.
Decoded probe(const QByteArray& bytes, QSize& pixels);
// Probes, then decodes.
Decoded decode(const QByteArray& bytes, QImage& image);

// Adds a picture to `document` and returns the name for a QTextImageFormat. PNG or JPEG bytes are kept
// for writing and decoded when the picture is first drawn; an image added as such is encoded as PNG at
// once and kept in both forms.
QString add(QTextDocument* document, const QByteArray& bytes);
QString add(QTextDocument* document, const QImage& image);

// Drops the kept bytes of every picture of `document`, when its content is replaced.
void forget(QTextDocument* document);

// What to write for an image of `document`: the stored PNG or JPEG, else the image encoded as PNG.
// Empty bytes when the document has no such image.
struct Stored {
    QByteArray bytes;
    QByteArray format;
    QSize pixels;
};
Stored stored(const QTextDocument* document, const QString& name);

} // namespace Rtf::Pictures
