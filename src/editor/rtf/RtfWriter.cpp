/*
 * Turns a QTextDocument into RTF bytes in two passes inside Writer. writeFrame() walks the
 * document and fills body_, and on the way fontIndex() and colorIndex() collect the fonts and
 * colours that runs use; write() then puts the header, the font table, the colour table and the
 * optional page words in front of the body. Character formatting is tracked as a RunStyle, and
 * switchTo() writes only the control words that differ from the previous run. delimiterDue_
 * records that a control word was just written, so that literal() can insert the blank a reader
 * takes as its end before plain text.
 */
#include "editor/rtf/RtfWriter.h"

#include "editor/rtf/FontName.h"
#include "editor/rtf/RtfPicture.h"
#include "editor/rtf/RtfTable.h"
#include "platform/TextCodec.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <algorithm>
#include <optional>
#include <vector>

namespace Rtf {

namespace {

// The character formatting a run is written with. Comparing two of these lets switchTo() skip
// unchanged words; halfPoints is in the unit of \fs, so 24 is 12 points.
struct RunStyle {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int color = 0; // index in the colour table; 0 is the automatic colour

    bool operator==(const RunStyle&) const = default;
};

// The family word and pitch that tell a word processor without the font what to use instead.
QByteArray familyWords(const QString& name) {
    // Only these six names get a family word and a pitch; any other name gets \fnil.
    if (name == QLatin1String("Courier New") || name == QLatin1String("Liberation Mono"))
        return "\\fmodern\\fprq1";
    if (name == QLatin1String("Times New Roman") || name == QLatin1String("Liberation Serif"))
        return "\\froman\\fprq2";
    if (name == QLatin1String("Arial") || name == QLatin1String("Liberation Sans"))
        return "\\fswiss\\fprq2";
    return "\\fnil";
}

// Document lengths are pixels of 15 twips.
constexpr double kTwipsPerPixel = 15;

// Clamping before rounding keeps the result within ±kLongestLength, so it fits an int: 10 pixels
// give 150 twips.
int toTwips(double pixels) {
    return int(
        std::lround(std::clamp(pixels * kTwipsPerPixel, double(-kLongestLength), double(kLongestLength))));
}

// The page group: paper, orientation and margins.
QByteArray pageWords(const PageLayout& page) {
    // The layout's fields are written as they stand, with no conversion. The closing line end is
    // ignored by a reader and also ends the last control word.
    QByteArray out =
        "\\paperw" + QByteArray::number(page.paperWidth) + "\\paperh" + QByteArray::number(page.paperHeight);
    if (page.landscape)
        out += "\\landscape";
    out += "\\margl" + QByteArray::number(page.marginLeft) + "\\margr" +
           QByteArray::number(page.marginRight) + "\\margt" + QByteArray::number(page.marginTop) + "\\margb" +
           QByteArray::number(page.marginBottom) + "\n";
    return out;
}

class Writer {
public:
    Writer(const QTextDocument& document, const std::optional<PageLayout>& page)
        : document_(document), page_(page), defaultFont_(document.defaultFont()),
          defaultName_(familyName(defaultFont_.family())) {
        // A font table entry never goes without a name.
        if (defaultName_.isEmpty())
            defaultName_ = QStringLiteral("Times New Roman");
        // Registered first, so it gets index 0, the font that \deff0 in the header names and the
        // one that fontIndex() falls back to.
        fontIndex(defaultName_); // \deff0
    }

    QByteArray write() {
        // Only a capacity guess for the body; the text it ends up holding is unaffected.
        body_.reserve(document_.characterCount() * 2 + 4096);
        // The body is written first because the fonts and colours the tables list are only known
        // once every run has been styled.
        writeFrame(*document_.rootFrame());

        QByteArray out;
        out.reserve(body_.size() + 1024);
        out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + familyWords(fonts_[i]) + "\\fcharset0 ";
            appendFontName(out, fonts_[i]);
            out += ";}";
        }
        // The colour table opens with an empty entry, the automatic colour at index 0, so the
        // first colour that colorIndex() hands out is 1.
        out += "}\n{\\colortbl;";
        for (QRgb rgb : colors_)
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) +
                   "\\blue" + QByteArray::number(qBlue(rgb)) + ";";
        out += "}\n";
        if (page_)
            out += pageWords(*page_);
        out += body_;
        out += "}\n";
        return out;
    }

private:
    // Names are kept in the form the reader gives them back, so that entries, families and names agree
    // from one save to the next, and by their family alone, as word processors know them; a name that is
    // nothing in that form is the document's own font.
    int fontIndex(const QString& family) {
        // Every name is first brought into familyName() form, so two spellings that give the same
        // name share one entry. A name that is empty in that form maps to the default font and so
        // to index 0.
        QString name = familyName(family);
        if (name.isEmpty())
            name = defaultName_;
        const auto it = fontIndexes_.constFind(name);
        if (it != fontIndexes_.constEnd())
            return *it;
        const int index = int(fonts_.size());
        fonts_.append(name);
        fontIndexes_.insert(name, index);
        return index;
    }

    int colorIndex(QRgb rgb) {
        const auto it = colorIndexes_.constFind(rgb);
        if (it != colorIndexes_.constEnd())
            return *it;
        // The colour is appended before the index is taken, so an index is the table size after
        // adding: the first colour is 1, the second 2.
        colors_.append(rgb);
        const int index = int(colors_.size());
        colorIndexes_.insert(rgb, index);
        return index;
    }

    // Each property the format does not set falls back to the document's default font.
    RunStyle styleOf(const QTextCharFormat& format) {
        RunStyle style;
        QString family;
        if (format.hasProperty(QTextFormat::FontFamilies))
            family = format.fontFamilies().toStringList().value(0);
        style.font = fontIndex(family);

        double points = defaultFont_.pointSizeF();
        if (format.hasProperty(QTextFormat::FontPointSize))
            points = format.fontPointSize();
        else if (format.hasProperty(QTextFormat::FontPixelSize))
            points = format.intProperty(QTextFormat::FontPixelSize) * 0.75;
        if (points <= 0)
            points = 12;
        // Doubling gives half points, for instance 10.5 points become 21, kept within 2 to 3276.
        style.halfPoints = std::clamp(int(std::lround(points * 2)), 2, 3276);

        // Any weight from DemiBold up is written as bold.
        style.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold
                                                                 : defaultFont_.bold();
        style.italic =
            format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : defaultFont_.italic();
        style.underline = format.hasProperty(QTextFormat::TextUnderlineStyle) ||
                                  format.hasProperty(QTextFormat::FontUnderline)
                              ? format.fontUnderline()
                              : defaultFont_.underline();
        const QBrush foreground = format.foreground();
        // With no brush the colour stays 0, the automatic colour. The alpha byte is masked off, so
        // colours that differ only in transparency share one entry.
        if (foreground.style() != Qt::NoBrush)
            style.color = colorIndex(foreground.color().rgb() & 0xFFFFFF);
        return style;
    }

    // Nothing is written after the word itself; delimiterDue_ leaves it to literal() to add the
    // blank only when plain text follows, since a following backslash, brace or line end ends the
    // word by itself.
    void word(const char* controlWord, std::optional<int> parameter = std::nullopt) {
        body_ += '\\';
        body_ += controlWord;
        if (parameter)
            body_ += QByteArray::number(*parameter);
        delimiterDue_ = true;
    }

    void switchTo(const RunStyle& style) {
        const bool all = !current_;
        const RunStyle before = current_.value_or(RunStyle{});
        if (all || style.font != before.font)
            word("f", style.font);
        if (all || style.halfPoints != before.halfPoints)
            word("fs", style.halfPoints);
        if (all || style.bold != before.bold)
            style.bold ? word("b") : word("b", 0);
        if (all || style.italic != before.italic)
            style.italic ? word("i") : word("i", 0);
        if (all || style.underline != before.underline)
            style.underline ? word("ul") : word("ulnone");
        if (all || style.color != before.color)
            word("cf", style.color);
        current_ = style;
    }

    // A reader consumes one blank after a control word, so without it "\b" followed by "old" would
    // read as the word "bold".
    void literal(char c) {
        if (delimiterDue_) {
            body_ += ' ';
            delimiterDue_ = false;
        }
        body_ += c;
    }

    // A font name is written whole: cleanFontName() left nothing in it that the body would drop.
    void escaped(QByteArray& out, const QString& text, bool fontName) {
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            // Printable ASCII goes out as itself. In the body it goes through literal() so the
            // delimiter is handled; in other buffers such as the font table it is appended
            // directly. Backslash and braces become control symbols, which need no delimiter.
            if (u >= 0x20 && u < 0x7F) {
                if (u == '\\' || u == '{' || u == '}') {
                    out += '\\';
                    out += char(u);
                    delimiterDue_ = false;
                } else if (&out == &body_) {
                    literal(char(u));
                } else {
                    out += char(u);
                }
                continue;
            }
            delimiterDue_ = false;
            // Tab and line separator are written as control words with their own blank, and the
            // no-break space as a control symbol.
            if (u == '\t') {
                out += "\\tab ";
            } else if (u == 0x2028) {
                out += "\\line ";
            } else if (u == 0x00A0) {
                out += "\\~";
            } else if (u < 0x20 || (u == QChar::ObjectReplacementCharacter && !fontName)) {
                continue;
            } else if (u > 0x7F && Cp1252::canEncode(ch)) {
                static const char hex[] = "0123456789abcdef";
                const QByteArray byte = Cp1252::encode(QString(ch));
                const auto b = static_cast<unsigned char>(byte[0]);
                out += "\\'";
                out += hex[b >> 4];
                out += hex[b & 15];
            } else {
                // \uN counts in signed 16 bits; surrogate pairs go as two units, each with its stand-in.
                out += "\\u" + QByteArray::number(int(static_cast<std::int16_t>(u))) + "?";
            }
        }
    }

    void appendFontName(QByteArray& out, const QString& name) { escaped(out, name, true); }

    // A line end is ignored by a reader and ends a control word itself, so no blank is owed after
    // it.
    void lineEnd() {
        body_ += '\n';
        delimiterDue_ = false;
    }

    // Child frames are written in place: tables through writeTable(), any other frame by walking
    // it the same way.
    void writeFrame(const QTextFrame& frame) {
        for (auto it = frame.begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                if (const auto* table = qobject_cast<const QTextTable*>(child))
                    writeTable(*table);
                else
                    writeFrame(*child);
                continue;
            }
            const QTextBlock block = it.currentBlock();
            if (!block.isValid())
                continue;
            // A document cannot begin with a table: the empty line in front of one is no line of the file.
            auto next = it;
            ++next;
            // Only the document's first block is skipped, and only when it is empty (its length 1
            // is just the block separator) and a table comes directly after it.
            if (block == document_.begin() && block.length() == 1 && !next.atEnd() &&
                qobject_cast<const QTextTable*>(next.currentFrame()))
                continue;
            writeBlock(block, false, false);
        }
    }

    // A break-after on one block is written as \pagebb on the next block outside a table. Inside a
    // table neither kind of break is written, and breakDue_ is cleared there as well.
    void writeParagraphFormat(const QTextBlockFormat& format, bool inTable) {
        const bool breakBefore = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        if (!inTable && (breakBefore || breakDue_))
            word("pagebb");
        breakDue_ = !inTable && (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter);
        const std::pair<QTextFormat::Property, const char*> lengths[] = {
            {QTextFormat::BlockLeftMargin, "li"},
            {QTextFormat::BlockRightMargin, "ri"},
            {QTextFormat::TextIndent, "fi"},
            {QTextFormat::BlockTopMargin, "sb"},
            {QTextFormat::BlockBottomMargin, "sa"}};
        // A length that rounds to zero twips is left out.
        for (const auto& [property, name] : lengths)
            if (format.hasProperty(property))
                if (const int twips = toTwips(format.doubleProperty(property)); twips != 0)
                    word(name, twips);
        if (!format.hasProperty(QTextFormat::LineHeightType))
            return;
        const double height = format.lineHeight();
        switch (format.lineHeightType()) {
        // \sl with \slmult1 counts in 240ths of a single line, so 100% gives 240 and 150% gives
        // 360; the percentage is first kept within 1 to 1000.
        case QTextBlockFormat::ProportionalHeight:
            word("sl", int(std::lround(std::clamp(height, 1.0, 1000.0) * 2.4)));
            word("slmult", 1);
            break;
        // A minimum height is a positive \sl, and a fixed height a negative one; both are at least
        // one twip.
        case QTextBlockFormat::MinimumHeight:
            word("sl", std::max(toTwips(height), 1));
            word("slmult", 0);
            break;
        case QTextBlockFormat::FixedHeight:
            word("sl", -std::max(toTwips(height), 1));
            word("slmult", 0);
            break;
        default:
            break;
        }
    }

    // Each block starts with \pard, so no paragraph formatting carries over from the block before.
    // An alignment word always follows it, so the \pard needs no blank of its own.
    void writeBlock(const QTextBlock& block, bool inTable, bool endsCell) {
        body_ += "\\pard";
        if (inTable)
            word("intbl");
        const Qt::Alignment alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (alignment & Qt::AlignHCenter)
            word("qc");
        else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
            word("qr");
        else if (alignment & Qt::AlignJustify)
            word("qj");
        else
            word("ql");
        writeParagraphFormat(block.blockFormat(), inTable);

        bool empty = true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            empty = false;
            const QTextCharFormat format = fragment.charFormat();
            // Each position in an image fragment is one object character, so the picture is
            // written once for each.
            if (format.isImageFormat()) {
                switchTo(styleOf(format));
                for (int i = 0; i < fragment.length(); ++i)
                    writePicture(format.toImageFormat());
                continue;
            }
            switchTo(styleOf(format));
            escaped(body_, fragment.text(), false);
        }
        // An empty line keeps its size through the format of its paragraph mark.
        if (empty)
            switchTo(styleOf(block.charFormat()));
        // Inside a table the last block of a cell ends with \cell and every other block with \par.
        body_ += endsCell ? "\\cell" : "\\par";
        lineEnd();
    }

    // Cell edges in twips from the margin: fixed widths as they are, percentages of the text width, and
    // what is left shared among the columns of no set width. An edge that no cell ends at is not in the
    // file, so the columns on both sides of it read back as one: they get the width that one column gets.
    std::vector<int> columnEdges(const QTextTable& table) const {
        // No column is written narrower than kNarrowest or wider than kMaxColumnWidth.
        constexpr int kNarrowest = 60;
        const int columns = table.columns();
        // Without a page layout a fixed text width is assumed.
        const int textWidth = page_ ? page_->paperWidth - page_->marginLeft - page_->marginRight : 9360;
        const QList<QTextLength> constraints = table.format().columnWidthConstraints();
        std::vector<int> widths(std::size_t(columns), 0);
        int used = 0, open = 0;
        for (int c = 0; c < columns; ++c) {
            const QTextLength length = c < constraints.size() ? constraints[c] : QTextLength();
            if (length.type() == QTextLength::FixedLength)
                widths[std::size_t(c)] = toTwips(length.rawValue());
            else if (length.type() == QTextLength::PercentageLength)
                widths[std::size_t(c)] =
                    int(std::lround(textWidth * std::clamp(length.rawValue(), 0.0, 100.0) / 100));
            else
                ++open;
            used += widths[std::size_t(c)];
        }
        // What the set widths leave over is split evenly among the open columns, at least 720
        // twips each: with a text width of 9360, one fixed column of 2000 and two open ones, each
        // open column gets 3680.
        const int share = open > 0 ? std::max((textWidth - used) / open, 720) : 0;
        // cellEnds[i] is true when a cell in some row ends before column i; the right edge of the
        // table always counts.
        std::vector<bool> cellEnds(std::size_t(columns) + 1, false);
        cellEnds.back() = true;
        for (int r = 0; r < table.rows(); ++r)
            for (int c = 0; c < columns;) {
                c += std::max(table.cellAt(r, c).columnSpan(), 1);
                cellEnds[std::size_t(std::min(c, columns))] = true;
            }
        std::vector<int> edges{0};
        int start = 0, run = 0; // the columns since the last edge in the file
        // run adds up the columns since the last edge that is in the file. At each such edge start
        // moves on by run, capped at one column's maximum, while columns inside a run keep the
        // previous edge. Two columns of 1000 that every row merges give edges 0, 0, 2000.
        for (int c = 0; c < columns; ++c) {
            const int width = widths[std::size_t(c)] > 0 ? widths[std::size_t(c)] : share;
            run += std::clamp(width, kNarrowest, kMaxColumnWidth);
            if (cellEnds[std::size_t(c) + 1]) {
                start += std::min(run, kMaxColumnWidth);
                run = 0;
            }
            edges.push_back(start);
        }
        return edges;
    }

    // Each row as RTF gives one: its cells' edges and merges, then each cell's paragraphs. A cell spanning
    // columns is one wide cell; one spanning rows starts a vertical merge that the cells below continue.
    void writeTable(const QTextTable& table) {
        const QTextTableFormat format = table.format();
        const int columns = table.columns();
        const std::vector<int> edges = columnEdges(table);
        const bool borders =
            format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_None;
        const int padding = toTwips(format.cellPadding());
        const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
        for (int r = 0; r < table.rows(); ++r) {
            body_ += "\\trowd";
            // \trowd is appended without word(), so the delimiter is owed here.
            delimiterDue_ = true;
            if (padding > 0)
                word("trgaph", padding);
            if (alignment & Qt::AlignHCenter)
                word("trqc");
            else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
                word("trqr");
            for (int c = 0; c < columns;) {
                const QTextTableCell cell = table.cellAt(r, c);
                const int span = std::max(cell.columnSpan(), 1);
                // A cell that started in a row above continues its vertical merge here; a cell
                // starting here that spans rows opens one.
                if (cell.row() < r)
                    word("clvmrg");
                else if (cell.rowSpan() > 1)
                    word("clvmgf");
                if (borders)
                    for (const char* side : {"clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr"}) {
                        word(side);
                        word("brdrs");
                        word("brdrw", 10);
                    }
                // A cell spanning columns gets one \cellx at the right edge of its last column.
                word("cellx", edges[std::size_t(std::min(c + span, columns))]);
                c += span;
            }
            lineEnd();
            // The second pass writes the cells' text. A cell covered from above gets an empty
            // paragraph ending in \cell, so each \cellx of the row is matched by one \cell.
            for (int c = 0; c < columns;) {
                const QTextTableCell cell = table.cellAt(r, c);
                c += std::max(cell.columnSpan(), 1);
                if (cell.row() < r) {
                    body_ += "\\pard";
                    word("intbl");
                    body_ += "\\cell";
                    lineEnd();
                    continue;
                }
                writeCell(cell);
            }
            body_ += "\\row";
            lineEnd();
        }
    }

    void writeCell(const QTextTableCell& cell) {
        // Every block of the cell in order; a table inside it gives its paragraphs.
        const QTextBlock last = document_.findBlock(cell.lastPosition());
        // Blocks of a nested table lie between the cell's first and last positions, so they come
        // out as paragraphs of this cell; the block holding the last position closes the cell.
        for (QTextBlock block = document_.findBlock(cell.firstPosition()); block.isValid();
             block = block.next()) {
            const bool isLast = block == last;
            writeBlock(block, true, isLast);
            if (isLast)
                break;
        }
    }

    void writePicture(const QTextImageFormat& format) {
        const Pictures::Stored picture = Pictures::stored(&document_, format.name());
        // A picture with no stored bytes writes nothing.
        if (picture.bytes.isEmpty())
            return;
        // The size the document shows, or the picture's own pixel size when the format gives none.
        QSize shown(int(std::lround(format.width())), int(std::lround(format.height())));
        if (shown.width() <= 0 || shown.height() <= 0)
            shown = picture.pixels;
        body_ += "{\\pict";
        // Only "jpeg" gets \jpegblip; any other stored format is written as \pngblip.
        body_ += picture.format == "jpeg" ? "\\jpegblip" : "\\pngblip";
        body_ += "\\picw" + QByteArray::number(picture.pixels.width());
        body_ += "\\pich" + QByteArray::number(picture.pixels.height());
        // Goal sizes are in twips, at 15 twips per pixel.
        body_ += "\\picwgoal" + QByteArray::number(shown.width() * 15);
        body_ += "\\pichgoal" + QByteArray::number(shown.height() * 15);
        body_ += '\n';
        // The hex text is broken into lines of 128 characters, since a reader ignores line ends.
        const QByteArray hex = picture.bytes.toHex();
        constexpr qsizetype kLine = 128;
        for (qsizetype i = 0; i < hex.size(); i += kLine) {
            body_.append(hex.constData() + i, std::min(kLine, hex.size() - i));
            body_ += '\n';
        }
        body_ += '}';
        // The closing brace ends the group, so no blank is owed after it.
        delimiterDue_ = false;
    }

    const QTextDocument& document_;
    const std::optional<PageLayout> page_;
    const QFont defaultFont_;
    QString defaultName_; // the name of the document's own font, \f0
    // A name's position here is its \f number.
    QStringList fonts_;
    QHash<QString, int> fontIndexes_;
    // A colour's position here plus one is its \cf number.
    QList<QRgb> colors_;
    QHash<QRgb, int> colorIndexes_;
    QByteArray body_;
    // Empty until the first run, so that the first switchTo() writes every word.
    std::optional<RunStyle> current_;
    bool delimiterDue_ = false;
    bool breakDue_ = false; // the block before asked for a page break after it
};

} // namespace

// A new Writer for each call, so the font and colour tables start empty at every save.
QByteArray write(const QTextDocument& document, const std::optional<PageLayout>& page) {
    return Writer(document, page).write();
}

} // namespace Rtf
