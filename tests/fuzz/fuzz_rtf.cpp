// Feeds arbitrary bytes to the RTF reader. A file that is refused leaves the document as it was and says
// why; a file that is read can be written and read again with the same text, and written again as the same
// file.
// Seeds: files of our own (font-names.rtf: font table entries whose names hold blanks, control characters,
// codes and escapes of every kind), and libreoffice-html-page.rtf, which LibreOffice 7.4 wrote from a page of
// ours with
//   soffice --headless --infilter="HTML (StarWriter)" --convert-to rtf page.html
// (a page like the one tests/editor/tst_libreoffice.cpp writes), and the other libreoffice-*.rtf, which it
// wrote from our documents in tests/data/libreoffice/ (pictures in frames with fills, page breaks, a table
// with merged cells, indents and spacing) with
//   soffice --headless --convert-to rtf libreoffice-*.fodt
#include "editor/rtf/RtfReader.h"
#include "editor/rtf/RtfWriter.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // fonts and image formats for the documents
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    document.setPlainText(QStringLiteral("before"));
    Rtf::Reader reader;
    if (!reader.read(bytes, &document)) {
        if (reader.errorString().isEmpty() || document.toRawText() != QLatin1String("before"))
            __builtin_trap();
        return 0;
    }
    // The pictures decode as the document draws them.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                document.resource(QTextDocument::ImageResource,
                                  QUrl(it.fragment().charFormat().toImageFormat().name()));
    // Written with the page it gave, it reads back as the same text on the same page, and saving what was
    // read back gives the same file: the first save is all the cleaning there is.
    const std::optional<PageLayout> page = reader.content().page;
    const QByteArray first = Rtf::write(document, page);
    QTextDocument again;
    Rtf::Reader second;
    if (!second.read(first, &again) || again.toRawText() != document.toRawText() ||
        second.content().page != page)
        __builtin_trap();
    const QByteArray secondSave = Rtf::write(again, second.content().page);
    if (secondSave != first) {
        std::fprintf(stderr, "second save differs\n--- first\n%s\n--- second\n%s\n", first.constData(),
                     secondSave.constData());
        __builtin_trap();
    }
    return 0;
}
