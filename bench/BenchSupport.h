#pragma once

// What the benchmarks share: the application their documents need, and sheets of a full list.
#include "activities/WordSheet.h"

#include <QApplication>

inline QApplication& benchApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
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
