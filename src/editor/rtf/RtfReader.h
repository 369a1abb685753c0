#pragma once

#include "editor/rtf/RtfContent.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads Rich Text Format: what our writer writes and what word processors write. The whole file is read
// before anything changes, so a file that is not RTF or is damaged leaves the document as it was and
// gives a sentence for the user in errorString().
namespace Rtf {

class Reader {
public:
    // Groups nested deeper than this make a file unreadable; real files stay far below it.
    static constexpr int kMaxDepth = 500;
    // Larger files are refused before they are read.
    static constexpr qsizetype kMaxFileBytes = 256 * 1024 * 1024;

    bool parse(const QByteArray& bytes);
    const Content& content() const { return content_; }

    // Parses `bytes` and, when that succeeds, replaces the content of `document` with it in one edit
    // block.
    bool read(const QByteArray& bytes, QTextDocument* document);

    QString errorString() const { return error_; }

private:
    Content content_;
    QString error_;
};

// Replaces the content of `document` with `content`.
void apply(const Content& content, QTextDocument* document);

} // namespace Rtf
