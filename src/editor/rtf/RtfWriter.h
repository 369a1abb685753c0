#pragma once

#include "editor/PageLayout.h"

#include <QByteArray>
#include <optional>

class QTextDocument;

// Writes a document as Rich Text Format that word processors open with the same text, fonts, sizes,
// bold, italic, underline, colours, alignment, paragraph spacing and indents, page breaks, tables and
// pictures, laid out on `page` when one is given. The file holds only what the document uses: a font
// table, a colour table, and each picture as PNG or JPEG.
namespace Rtf {

QByteArray write(const QTextDocument& document, const std::optional<PageLayout>& page = std::nullopt);

} // namespace Rtf
