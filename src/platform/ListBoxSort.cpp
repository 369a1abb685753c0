#include "platform/ListBoxSort.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {

QCollator listBoxCollator() {
    // The user's collation: LC_ALL, LC_COLLATE or LANG, or the default locale the program set.
    QCollator collator;
    // The C locale compares code points, which puts every accented letter after "z". English adds no
    // rules of its own to the common Unicode alphabet, so its collation is the language-neutral one.
    if (collator.locale().language() == QLocale::C)
        collator.setLocale(QLocale(QLocale::English, QLocale::World));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

QStringList sortedAsListBox(QStringList entries) {
    const QCollator collator = listBoxCollator();
    std::stable_sort(entries.begin(), entries.end(), [&](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return entries;
}
