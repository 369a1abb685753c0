// The word search: a typical puzzle (the 40 shared words at 20 x 20 and 15 x 15, easy and not), grid and
// rows as the window writes them, every word placed; and the give-up, 75 words of 17 letters from 10 x 10,
// rebuilt at every size up to 36 x 36.
#include "BenchSupport.h"
#include "platform/RandomSource.h"
#include "puzzles/WordSearchGenerator.h"

#include <benchmark/benchmark.h>

namespace {

const QString kWordsFolder = QStringLiteral(TAVRELO_BENCH_WORDS);

void TypicalPuzzle(benchmark::State& state) {
    const QStringList words = benchWords(QStringLiteral("words-40.txt"));
    if (words.isEmpty()) {
        state.SkipWithError(
            qPrintable(QStringLiteral("no word set at %1/words-40.txt; configure with "
                                      "-DTAVRELO_BENCH_WORDS=<folder of the shared word sets>")
                           .arg(kWordsFolder)));
        return;
    }
    const int size = static_cast<int>(state.range(0));
    const bool easy = state.range(1) != 0;
    RandomSource random;
    double placed = 0, cells = 0, grown = 0;
    for (auto _ : state) {
        const WordSearchPuzzle puzzle = MakeWordSearch(words, size, size, easy, random);
        QString rows = WordSearchRows(puzzle, random);
        benchmark::DoNotOptimize(rows);
        placed += double(puzzle.placements.size());
        cells += double(puzzle.width * puzzle.height);
        grown += puzzle.width > size ? 1 : 0;
    }
    const double n = double(state.iterations());
    state.counters["words_placed"] = placed / n;
    state.counters["grid_cells"] = cells / n;
    state.counters["share_grown"] = grown / n;
}
BENCHMARK(TypicalPuzzle)
    ->ArgNames({"size", "easy"})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Args({15, 0})
    ->Args({15, 1})
    ->Unit(benchmark::kMicrosecond);

// The most a teacher can mark: 75 words of the longest length, which no grid holds.
void GiveUp(benchmark::State& state) {
    RandomSource letters;
    letters.setSeed(17);
    QStringList words;
    for (int i = 0; i < 75; ++i) {
        QString word;
        for (int j = 0; j < 17; ++j)
            word += QChar(char16_t(u'a' + letters.draw(26) - 1));
        words << word;
    }
    RandomSource random;
    double gaveUp = 0;
    for (auto _ : state) {
        const WordSearchPuzzle puzzle = MakeWordSearch(words, 10, 10, false, random);
        gaveUp += puzzle.gaveUp ? 1 : 0;
        benchmark::DoNotOptimize(puzzle.width);
    }
    state.counters["share_given_up"] = gaveUp / double(state.iterations());
}
BENCHMARK(GiveUp)->Unit(benchmark::kMillisecond);

} // namespace
