#pragma once

// What the benchmarks share: the application their documents need, and sheets of a full list.
#include "activities/WordSheet.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

inline QApplication& benchApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A word set of the shared benchmark folder, one word a line, or an empty list when it is not there.
inline QStringList benchWords(const QString& name) {
    QFile file(QStringLiteral(TAVRELO_BENCH_WORDS "/") + name);
    QStringList words;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    QTextStream in(&file);
    while (!in.atEnd())
        if (const QString line = in.readLine().trimmed(); !line.isEmpty())
            words << line;
    return words;
}

// A sheet of `words` words, every one marked: words of varying length (up to 25 characters and past them,
// some past a column) and meanings of a few words.
template <class Sheet> Sheet fullSheet(int words, const QString& title) {
    Sheet sheet;
    sheet.listWordCount = words;
    sheet.chosenWordCount = words;
    sheet.worksheetTitle = title;
    for (int i = 1; i <= words; ++i) {
        sheet.listWords[i] = QStringLiteral("word%1").arg(i) + QString(i % 31, QLatin1Char('x'));
        sheet.listMeanings[i] = QStringLiteral("the meaning of word number %1, said in a few words").arg(i);
        sheet.chosenFlags[i] = 1;
    }
    return sheet;
}
