#pragma once

#include <QByteArray>

class QTextDocument;

// Writes a document as Rich Text Format that word processors open with the same text, fonts, sizes,
// bold, italic, underline, colours, alignment and pictures. The file holds only what the document uses:
// a font table, a colour table, and each picture as PNG or JPEG.
namespace Rtf {

QByteArray write(const QTextDocument& document);

} // namespace Rtf
