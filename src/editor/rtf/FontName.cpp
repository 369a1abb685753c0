#include "editor/rtf/FontName.h"

namespace Rtf {

QString cleanFontName(const QString& name) {
    QString kept;
    kept.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            kept += c;
            kept += name[++i];
        } else if (c.isSpace()) {
            kept += QLatin1Char(' ');
        } else if (c.category() != QChar::Other_Control && !c.isSurrogate() && c != QLatin1Char(';')) {
            kept += c;
        }
    }
    return kept.simplified();
}

} // namespace Rtf
