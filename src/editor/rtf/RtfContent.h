#pragma once

#include <QByteArray>
#include <QRgb>
#include <QSize>
#include <QString>
#include <Qt>
#include <memory>
#include <optional>
#include <vector>

// What the reader makes of a file: paragraphs of styled spans and pictures, in plain values, so that a
// file is read whole before anything in a document changes, and tests can look at it directly.
namespace Rtf {

struct CharStyle {
    QString fontName; // empty when the file names no font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<QRgb> color; // empty: the automatic colour (black)

    bool operator==(const CharStyle&) const = default;
};

struct Picture {
    QByteArray bytes;  // PNG or JPEG, as stored in the file
    QByteArray format; // "png" or "jpeg"
    QSize pixels;      // the picture's own size
    QSize size;        // shown size in pixels (15 twips each)
};

struct Span {
    QString text; // empty for a picture
    CharStyle style;
    std::shared_ptr<const Picture> picture;
};

struct Paragraph {
    Qt::Alignment alignment = Qt::AlignLeft;
    std::vector<Span> spans;
    CharStyle markStyle; // the format of the paragraph mark: what an empty line is set in
};

struct Content {
    std::vector<Paragraph> paragraphs;
    QString plainText() const;
};

} // namespace Rtf
