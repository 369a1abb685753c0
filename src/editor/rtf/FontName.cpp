/*
 * Brings font names to a single form for RTF font tables, and strips the maker tag that Qt adds so
 * the family name is left.
 */
#include "editor/rtf/FontName.h"

namespace Rtf {

QString cleanFontName(const QString& name) {
    QString kept;
    kept.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // A paired surrogate is copied whole and its low half skipped; a lone surrogate falls
        // through to the last test and is dropped.
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            kept += c;
            kept += name[++i];
        } else if (c.isSpace()) {
            kept += QLatin1Char(' ');
        } else if (c.category() != QChar::Other_Control && !c.isSurrogate() && c != QLatin1Char(';')) {
            kept += c;
        }
    }
    // simplified() merges runs of blanks and trims both ends: "  Times  New " gives "Times New".
    return kept.simplified();
}

QString familyName(const QString& name) {
    const QString clean = cleanFontName(name);
    if (!clean.endsWith(QLatin1Char(']')))
        return clean;
    // open < 1 also keeps a name that is only a tag, such as "[UKWN]", as it is.
    const qsizetype open = clean.lastIndexOf(QLatin1Char('['));
    // Qt writes "family [maker]": a blank before the tag, and no bracket inside it.
    if (open < 1 || clean[open - 1] != QLatin1Char(' ') ||
        clean.indexOf(QLatin1Char(']'), open) != clean.size() - 1)
        return clean;
    const QString family = clean.left(open).trimmed();
    return family.isEmpty() ? clean : family;
}

} // namespace Rtf
