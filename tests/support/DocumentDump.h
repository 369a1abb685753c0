#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>

// A readable line per paragraph of a document, with every run's resolved format, so tests compare whole
// documents (text, fonts, sizes, styles, colours, alignment, pictures) in one QCOMPARE.
inline QString describeFormat(const QTextCharFormat& f, const QFont& defaults) {
    QString family = f.fontFamilies().toStringList().value(0);
    if (family.isEmpty())
        family = defaults.family();
    const double size = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : defaults.pointSizeF();
    const bool bold =
        f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : defaults.bold();
    const bool italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : defaults.italic();
    const QString color =
        f.foreground().style() == Qt::NoBrush ? QStringLiteral("auto") : f.foreground().color().name();
    QString flags;
    if (bold)
        flags += QLatin1Char('B');
    if (italic)
        flags += QLatin1Char('I');
    if (f.fontUnderline())
        flags += QLatin1Char('U');
    return QStringLiteral("%1 %2 %3 %4")
        .arg(family)
        .arg(size)
        .arg(flags.isEmpty() ? QStringLiteral("-") : flags, color);
}

inline QString alignmentName(Qt::Alignment a) {
    a &= Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        return QStringLiteral("centre");
    if (a & (Qt::AlignRight | Qt::AlignTrailing))
        return QStringLiteral("right");
    if (a & Qt::AlignJustify)
        return QStringLiteral("justify");
    return QStringLiteral("left");
}

// The spacing, indents and page break a paragraph has, in twips: " pagebb li1440 ri720 fi-360 sb360
// sa180 sl360m" (m: a multiple of a line; a negative sl: exactly), nothing for a plain paragraph.
inline QString paragraphFormatName(const QTextBlockFormat& f) {
    QString text;
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        text += QStringLiteral(" pagebb");
    const std::pair<QTextFormat::Property, const char*> lengths[] = {{QTextFormat::BlockLeftMargin, "li"},
                                                                     {QTextFormat::BlockRightMargin, "ri"},
                                                                     {QTextFormat::TextIndent, "fi"},
                                                                     {QTextFormat::BlockTopMargin, "sb"},
                                                                     {QTextFormat::BlockBottomMargin, "sa"}};
    for (const auto& [property, name] : lengths)
        if (f.hasProperty(property) && qRound(f.doubleProperty(property) * 15) != 0)
            text +=
                QStringLiteral(" %1%2").arg(QLatin1String(name)).arg(qRound(f.doubleProperty(property) * 15));
    if (f.hasProperty(QTextFormat::LineHeightType)) {
        if (f.lineHeightType() == QTextBlockFormat::ProportionalHeight)
            text += QStringLiteral(" sl%1m").arg(qRound(f.lineHeight() * 2.4));
        else if (f.lineHeightType() == QTextBlockFormat::MinimumHeight)
            text += QStringLiteral(" sl%1").arg(qRound(f.lineHeight() * 15));
        else if (f.lineHeightType() == QTextBlockFormat::FixedHeight)
            text += QStringLiteral(" sl-%1").arg(qRound(f.lineHeight() * 15));
    }
    return text;
}

// "[cell row,column]" for a paragraph in a table cell, with "rowsxcolumns" for a merged cell.
inline QString cellName(const QTextBlock& block) {
    QTextTable* table = QTextCursor(block).currentTable();
    if (!table)
        return {};
    const QTextTableCell cell = table->cellAt(block.position());
    QString text = QStringLiteral("[cell %1,%2").arg(cell.row()).arg(cell.column());
    if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
        text += QStringLiteral(" %1x%2").arg(cell.rowSpan()).arg(cell.columnSpan());
    return text + QLatin1Char(']');
}

// One entry per paragraph: "<alignment>|{format}text{format}text...", with the paragraph's spacing and
// indents after the alignment and its cell before it. `withMarks` adds the format of empty paragraphs,
// which sets the height of an empty line.
inline QStringList dumpDocument(const QTextDocument& doc, bool withMarks = true) {
    QStringList lines;
    const QFont defaults = doc.defaultFont();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QString line = cellName(block) + alignmentName(block.blockFormat().alignment()) +
                       paragraphFormatName(block.blockFormat()) + QLatin1Char('|');
        QString previous;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                const QTextImageFormat image = format.toImageFormat();
                line += QStringLiteral("[picture %1x%2]").arg(image.width()).arg(image.height());
                previous.clear();
                continue;
            }
            const QString described = describeFormat(format, defaults);
            if (described != previous)
                line += QLatin1Char('{') + described + QLatin1Char('}');
            previous = described;
            line += fragment.text();
        }
        if (withMarks && block.length() == 1)
            line += QLatin1Char('{') + describeFormat(block.charFormat(), defaults) + QLatin1Char('}');
        lines << line;
    }
    return lines;
}

// The pictures of a document in order, as images.
inline QList<QImage> picturesOf(const QTextDocument& doc) {
    QList<QImage> pictures;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures << doc.resource(QTextDocument::ImageResource,
                                         QUrl(it.fragment().charFormat().toImageFormat().name()))
                                .value<QImage>();
    return pictures;
}
// The same for a rich-text box.
template <class Box> QList<QImage> picturesOf(const Box* box) {
    return picturesOf(*box->document());
}
