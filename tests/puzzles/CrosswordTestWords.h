#pragma once

// Word lists and checks shared by the crossword tests.

#include "puzzles/CrosswordBuilder.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <random>

// Every word marked, in list order.
inline CrosswordInput crosswordInput(const QStringList& words, int quality, bool bestMode) {
    CrosswordInput input;
    input.listWordCount = static_cast<int>(words.size());
    for (int i = 1; i <= input.listWordCount; ++i) {
        input.listWords[i] = words[i - 1];
        input.chosenFlags[i] = 1;
    }
    input.chosenWordCount = input.listWordCount;
    input.quality = quality;
    input.bestMode = bestMode;
    return input;
}

// Made-up words of 2 to 17 letters drawn from the first `letters` letters of the alphabet, so the number of
// letters decides how easily words cross.
inline QStringList madeUpWords(std::uint64_t seed, int count, int letters, int shortest = 2,
                               int longest = 17) {
    std::mt19937_64 engine(seed);
    QStringList words;
    for (int w = 0; w < count; ++w) {
        const int length =
            shortest + static_cast<int>(engine() % static_cast<unsigned>(longest - shortest + 1));
        QString word;
        for (int i = 0; i < length; ++i)
            word += QChar(u'a' + static_cast<char16_t>(engine() % static_cast<unsigned>(letters)));
        words << word;
    }
    return words;
}

// 25 words of the letters a to m, then 25 of n to z: no word of one half crosses a word of the other.
inline QStringList twoAlphabetWords(std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    QStringList words;
    for (int half = 0; half < 2; ++half)
        for (int w = 0; w < 25; ++w) {
            const int length = 4 + static_cast<int>(engine() % 6);
            QString word;
            for (int i = 0; i < length; ++i)
                word += QChar(u'a' + static_cast<char16_t>(13 * half + engine() % 13));
            words << word;
        }
    return words;
}

// Families of words that begin or end with each other, as vocabulary lists have them.
inline QStringList wordFamilies() {
    return {"play",   "player",  "replay", "playing", "teach",  "teacher", "teaching", "read",    "reader",
            "reread", "reading", "work",   "worker",  "rework", "working", "paint",    "painter", "repaint",
            "art",    "artist",  "part",   "partner", "start",  "starter", "restart",  "tart",    "smart"};
}

// A word set of the shared benchmark folder beside the source tree (or beside the folder of work trees), or
// an empty list when it is not there.
inline QStringList sharedBenchWords(const QString& name) {
    QFile file(QStringLiteral(TAVRELO_SOURCE_DIR "/../shared/bench/") + name);
    if (!file.exists())
        file.setFileName(QStringLiteral(TAVRELO_SOURCE_DIR "/../../shared/bench/") + name);
    QStringList words;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            words << line;
    }
    return words;
}

// A progress bar that remembers what the build did to it.
class RecordingProgress : public CrosswordProgress {
public:
    explicit RecordingProgress(int maximum) : maximum_(maximum) {}
    int maximum() const override { return maximum_; }
    int value() const override { return value_; }
    void setValue(int value) override {
        value_ = value;
        values << value;
    }
    void attemptFinished() override { ++attempts; }

    QList<int> values;
    int attempts = 0;

private:
    int maximum_;
    int value_ = 0;
};
