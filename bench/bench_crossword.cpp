// Building crosswords from the shared word sets: the program's builder and the step-by-step reference it
// must match, on the same words, quality and seeds. Each iteration builds with the next seed, so a figure is
// the mean over many different builds, the same builds for both.
#include "../tests/puzzles/PlainCrosswordBuilder.h"
#include "BenchSupport.h"
#include "platform/RandomSource.h"
#include "puzzles/CrosswordBuilder.h"
#include "puzzles/CrosswordNumbering.h"

#include <benchmark/benchmark.h>

namespace {

// Copies at most kMaxWords words into the 1-based slots, marking each one chosen; a set of 40
// fills slots 1 to 40, and a set longer than kMaxWords is cut at kMaxWords.
CrosswordInput inputFor(const QStringList& words, int quality, bool bestMode) {
    CrosswordInput input;
    input.listWordCount = static_cast<int>(std::min<qsizetype>(words.size(), kMaxWords));
    for (int i = 1; i <= input.listWordCount; ++i) {
        input.listWords[i] = words[i - 1];
        input.chosenFlags[i] = 1;
    }
    input.chosenWordCount = input.listWordCount;
    input.quality = quality;
    input.bestMode = bestMode;
    return input;
}

// Plain is fixed at compile time by if constexpr, so the builder and the reference run the same
// loop, input and counters and differ only in the one call.
template <bool Plain> void Build(benchmark::State& state, const char* file, int quality, bool bestMode) {
    const QStringList words = benchWords(QLatin1String(file));
    // An empty list means the word set file could not be opened or held only blank lines; the
    // benchmark is skipped rather than timed on no words.
    if (words.isEmpty()) {
        state.SkipWithError(
            qPrintable(QStringLiteral("word set %1 not found in %2").arg(file, TAVRELO_BENCH_WORDS)));
        return;
    }
    const CrosswordInput input = inputFor(words, quality, bestMode);
    // Each call of Build starts again at 0 and the pre-increment seeds the first iteration with 1,
    // the second with 2, and so on, so both variants see the same seed sequence.
    std::uint64_t seed = 0;
    std::int64_t attempts = 0, failed = 0;
    for (auto _ : state) {
        // A fresh source each iteration, so only the seed, and nothing left from the previous
        // build, decides the draws.
        RandomSource random;
        random.setSeed(++seed);
        QuietProgress progress(quality);
        CrosswordResult result;
        if constexpr (Plain)
            result = PlainCrosswordBuilder(input, random, progress).Form_Load();
        else
            result = BuildCrossword(input, random, progress);
        // Both totals are divided by the iteration count through kAvgIterations, so the report
        // shows mean attempts per build and mean BuildFailed per build.
        attempts += result.totalAttempts;
        failed += result.BuildFailed;
        benchmark::DoNotOptimize(result);
    }
    state.counters["attempts"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
    state.counters["failed"] =
        benchmark::Counter(static_cast<double>(failed), benchmark::Counter::kAvgIterations);
}

void Program(benchmark::State& state, const char* file, int quality, bool bestMode) {
    Build<false>(state, file, quality, bestMode);
}

void Reference(benchmark::State& state, const char* file, int quality, bool bestMode) {
    Build<true>(state, file, quality, bestMode);
}

// Builds once, outside the timed loop, with seed 1, quality 200 and best mode; each iteration
// numbers a copy of that build, so every pass starts from the same unnumbered grid and only
// numbering and clue lists are timed.
void NumberAndList(benchmark::State& state) {
    const QStringList words = benchWords(QStringLiteral("words-300.txt"));
    if (words.isEmpty()) {
        state.SkipWithError("word set words-300.txt not found");
        return;
    }
    CrosswordInput input = inputFor(words, 200, true);
    RandomSource random;
    random.setSeed(1);
    QuietProgress progress(200);
    const CrosswordResult built = BuildCrossword(input, random, progress);
    // Value-initialised, so slots past listWordCount stay empty strings.
    WordTexts meanings{};
    for (int i = 1; i <= input.listWordCount; ++i)
        meanings[i] = QStringLiteral("the meaning of %1, in a few words").arg(words[i - 1]);
    for (auto _ : state) {
        CrosswordResult result = built;
        NumberClues(result);
        benchmark::DoNotOptimize(NumberedSquares(result));
        benchmark::DoNotOptimize(FillClueLists(result, meanings, QStringLiteral("Unit 4 Crossword")));
    }
}

} // namespace

// Each Program line has a Reference line with the same file, quality and mode, so the two figures
// compare directly.
BENCHMARK_CAPTURE(Program, words40_q120, "words-40.txt", 120, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reference, words40_q120, "words-40.txt", 120, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Program, words40_q200, "words-40.txt", 200, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reference, words40_q200, "words-40.txt", 200, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Program, two_alphabets_q120, "words-50-two-alphabets.txt", 120, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reference, two_alphabets_q120, "words-50-two-alphabets.txt", 120, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Program, two_alphabets_q200, "words-50-two-alphabets.txt", 200, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reference, two_alphabets_q200, "words-50-two-alphabets.txt", 200, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Program, words300_best_q200, "words-300.txt", 200, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reference, words300_best_q200, "words-300.txt", 200, true)->Unit(benchmark::kMillisecond);
BENCHMARK(NumberAndList)->Unit(benchmark::kMillisecond);
