#pragma once

#include <QFontDatabase>
#include <QStringList>

// The families that Qt's font list shows with their maker's tag ("URW Bookman [UKWN]"), as it does where
// more than one maker supplies a family, each with the family's name alone.
struct TaggedFamily {
    QString listed;
    QString name;
};

inline QList<TaggedFamily> taggedFamilies() {
    QList<TaggedFamily> found;
    for (const QString& family : QFontDatabase::families()) {
        const qsizetype tag = family.lastIndexOf(QLatin1String(" ["));
        if (tag > 0 && family.endsWith(QLatin1Char(']')))
            found.append({family, family.left(tag)});
    }
    return found;
}

// Why a test of tagged families has nothing to test here.
inline const char* const kNoTaggedFamily =
    "no family here is listed with its maker's tag; ./test.sh installs fonts-urw-base35";
