// Writing and reading back a 300-item worksheet with two grid pictures, as Save and a reopened worksheet
// do. Target: each direction under 20 ms.
#include "BenchSupport.h"
#include "editor/RichTextDocument.h"
#include "editor/rtf/RtfPicture.h"
#include "editor/rtf/RtfReader.h"
#include "editor/rtf/RtfWriter.h"

#include <QBuffer>
#include <QPainter>
#include <QTextCursor>
#include <QTextImageFormat>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A crossword-like grid the size of a captured screen page.
QByteArray gridPicture(bool solved) {
    // 37 columns of 26 pixels and 29 rows of 23 pixels, offset by 10, end at x 972 and y 677,
    // inside the 1000 x 700 image.
    QImage image(1000, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    for (int row = 0; row < 29; ++row)
        for (int column = 0; column < 37; ++column)
            if ((row * 7 + column * 3) % 5 != 0) {
                painter.drawRect(column * 26 + 10, row * 23 + 10, 26, 23);
                if (solved)
                    painter.drawText(column * 26 + 18, row * 23 + 28,
                                     QString(QChar('A' + (row + column) % 26)));
            }
    // The painter is ended before the image is encoded into the PNG buffer.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Builds a TextStyle positionally; the fifth field is always false and the sixth left empty.
TextStyle style(const char* font, double size, bool bold = false, bool italic = false, int alignment = 0) {
    return TextStyle{QString::fromLatin1(font), size, bold, italic, false, {}, alignment};
}

// A multiple-choice quiz of 300 items, a picture under the directions and one at the end.
std::unique_ptr<RichTextDocument> worksheet() {
    auto doc = std::make_unique<RichTextDocument>();
    doc->SetDefaultFont(QStringLiteral("Courier New"), 9.75);
    doc->AppendStyledText(
        StyledRun{QString(), style("Times New Roman", 10, false, false, Alignment::Centre)});
    // An empty brace gives this run a default-constructed TextStyle.
    doc->AppendStyledText(
        StyledRun{QStringLiteral("\nName_____________________________                            "
                                 "Date_______________\n"),
                  {}});
    doc->AppendStyledText(
        StyledRun{QStringLiteral("\nBenchmark Quiz\n"), style("Times New Roman", 18, true, false, 2)});
    doc->AppendStyledText(
        StyledRun{QStringLiteral("\nDirections: Choose the word that best matches the meaning.\n\n"),
                  style("Times New Roman", 12, true, true, 2)});
    // Rtf::Pictures::add registers the PNG bytes with the document and returns the name the image
    // format refers to; the moved cursor is set back on the document after the image is inserted.
    const auto addPicture = [&](bool solved) {
        QTextCursor cursor = doc->textCursor();
        cursor.movePosition(QTextCursor::End);
        QTextImageFormat format;
        format.setName(Rtf::Pictures::add(doc->document(), gridPicture(solved)));
        // Width and height match the 1000 x 700 pixels of gridPicture.
        format.setWidth(1000);
        format.setHeight(700);
        cursor.insertImage(format);
        doc->setTextCursor(cursor);
    };
    addPicture(false);
    doc->AppendStyledText(StyledRun{QStringLiteral("\n\n"), style("Times New Roman", 12, false, false, 0)});
    // Each item appends two runs, 600 in all besides the heading and picture runs.
    for (int i = 1; i <= 300; ++i) {
        // arg(i, 3) fills both %1 with the number right-aligned to width 3, so item 7 reads "  7)
        // a meaning of word number   7".
        doc->AppendStyledText(
            StyledRun{QStringLiteral("%1) a meaning of word number %1, with a few words more\n").arg(i, 3),
                      style("Times New Roman", 12)});
        // arg(i) replaces all four %1, giving "alpha7", "beta7" and so on for item 7.
        doc->AppendStyledText(StyledRun{
            QStringLiteral("     a. alpha%1      b. beta%1       c. gamma%1      d. delta%1\n\n").arg(i),
            style("Courier New", 12)});
    }
    addPicture(true);
    return doc;
}

// Composing the worksheet run by run, as a generator's window does (no target; it shows that appending
// stays linear).
void ComposeWorksheet(benchmark::State& state) {
    benchApplication();
    // A new document is composed each iteration, and its character count is passed to
    // DoNotOptimize so the work is not discarded.
    for (auto _ : state)
        benchmark::DoNotOptimize(worksheet()->document()->characterCount());
}
BENCHMARK(ComposeWorksheet)->Unit(benchmark::kMillisecond);

void WriteWorksheet(benchmark::State& state) {
    benchApplication();
    // Built once outside the loop, so only Rtf::write is timed.
    const auto doc = worksheet();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = Rtf::write(*doc->document());
        // The size of the last write is kept and reported as file_kB.
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.counters["file_kB"] = double(bytes) / 1024;
}
BENCHMARK(WriteWorksheet)->Unit(benchmark::kMillisecond);

void ReadWorksheet(benchmark::State& state) {
    benchApplication();
    // The RTF is written once; every iteration reads it into a fresh QTextDocument, so reading
    // never starts from leftover content.
    const QByteArray rtf = Rtf::write(*worksheet()->document());
    for (auto _ : state) {
        QTextDocument document;
        Rtf::Reader reader;
        if (!reader.read(rtf, &document))
            state.SkipWithError("the worksheet did not read back");
        benchmark::DoNotOptimize(document.characterCount());
    }
}
BENCHMARK(ReadWorksheet)->Unit(benchmark::kMillisecond);

} // namespace
