#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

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

// One entry per paragraph: "<alignment>|{format}text{format}text...". `withMarks` adds the format of
// empty paragraphs, which sets the height of an empty line.
inline QStringList dumpDocument(const QTextDocument& doc, bool withMarks = true) {
    QStringList lines;
    const QFont defaults = doc.defaultFont();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QString line = alignmentName(block.blockFormat().alignment()) + QLatin1Char('|');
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
