/*
 * Builds the expected lines of a list file from ListContent values. For example, list A holding
 * (w1, m1) followed by an empty list B gives A, w1, m1, <New List>, B. numberedList makes pairs 1
 * to count, and none when count is 0 or less.
 */
#include "ListFileLines.h"

QStringList listFileLines(const QList<ListContent>& lists) {
    if (lists.isEmpty())
        return {QStringLiteral("No Lists")};
    QStringList lines;
    for (const ListContent& list : lists) {
        if (!lines.isEmpty())
            lines << QStringLiteral("<New List>");
        lines << list.name;
        for (const auto& [word, meaning] : list.pairs)
            lines << word << meaning;
    }
    return lines;
}

ListContent numberedList(const QString& name, int count, const QString& stem) {
    ListContent list{name, {}};
    for (int i = 1; i <= count; ++i)
        list.pairs.append({stem + QString::number(i), QStringLiteral("meaning %1").arg(i)});
    return list;
}
