// The crossword worksheet's assembly: from "Edit as Worksheet" on an accepted build of the 40 ordinary words
// to "All done!", offscreen: both grid pages laid out, their pictures taken and pasted, the texts and clue
// lists written; with the timers as the program runs them, and with every wait cut to 1 ms.
#include "BenchSupport.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/RandomSource.h"
#include "platform/Twips.h"
#include "puzzles/CrossPrint.h"
#include "puzzles/CrossWord.h"
#include "puzzles/CrosswordTiming.h"
#include "puzzles/CrosswordWorksheet.h"
#include "puzzles/PleaseWait.h"
#include "state/Module1.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// Answers every box with OK (or Yes) and ends the waiting loop at "All done!".
class QuietDialogs : public DialogService {
public:
    QEventLoop* loop = nullptr;
    bool allDone = false;
    void message(const QString&, const QString& title) override {
        if (title == QLatin1String("All done!")) {
            allDone = true;
            if (loop)
                loop->quit();
        }
    }
    Answer yesNo(const QString&, const QString&) override { return Answer::Yes; }
    Answer yesNoCancel(const QString&, const QString&) override { return Answer::Yes; }
    std::optional<QString> input(const QString&, const QString&, const QString& d) override { return d; }
    void beep() override {}
    std::optional<PrinterChoice> choosePrinter(QPrinter&, const PrinterOptions&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

QStringList benchWords() {
    QFile file(QStringLiteral(TAVRELO_BENCH_WORDS "/words-40.txt"));
    QStringList words;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                words << QString::fromLatin1(line.trimmed());
    return words;
}

// An accepted build of every word, as "Make Best Puzzle" leaves it: the result window.
CrossPrint* acceptedBuild(const QStringList& words) {
    Forms::reset();
    Module1 = Module1State{};
    Module1.WorksheetTitle = QStringLiteral("Benchmark Crossword");
    Module1.ListWordCount = static_cast<std::int16_t>(words.size());
    Module1.ChosenWordCount = static_cast<std::int16_t>(words.size());
    Module1.CrosswordQuality = 120;
    Module1.CrosswordBestMode = 1;
    for (int i = 1; i <= int(words.size()); ++i) {
        Module1.ListWords[std::size_t(i)] = words[i - 1];
        Module1.ListMeanings[std::size_t(i)] = QStringLiteral("what %1 means").arg(words[i - 1]);
        Module1.ChosenFlags[std::size_t(i)] = 1;
    }
    Forms::load<CrossWord>();
    Forms::show<PleaseWait>();
    return Forms::show<CrossPrint>();
}

void AssembleCrosswordWorksheet(benchmark::State& state) {
    benchApplication();
    const QStringList words = benchWords();
    if (words.size() != 40) {
        state.SkipWithError("words-40.txt not found");
        return;
    }
    // 0: the timers as the program runs them; 1: every wait 1 ms, which leaves the assembly's own work.
    if (state.range(0) == 1)
        CrosswordTiming::intervals() = {1, 1, 1, 1, 1};
    else
        CrosswordTiming::intervals() = CrosswordTiming::Intervals{};
    QTemporaryDir folder;
    Twips::setScreenSizeForTesting(800, 600);
    RandomSource::global().setSeed(40);
    auto owned = std::make_unique<QuietDialogs>();
    QuietDialogs* dialogs = owned.get();
    Dialogs::install(std::move(owned));
    for (auto _ : state) {
        CrossPrint* result = acceptedBuild(words);
        Module1.ProgramPath = folder.path();
        if (!result) {
            state.SkipWithError("the build gave up");
            return;
        }
        QEventLoop loop;
        dialogs->loop = &loop;
        dialogs->allDone = false;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        result->Command5_Click();
        if (!dialogs->allDone)
            loop.exec();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        dialogs->loop = nullptr;
        if (!dialogs->allDone) {
            state.SkipWithError("\"All done!\" never came");
            return;
        }
    }
    Forms::reset();
}
BENCHMARK(AssembleCrosswordWorksheet)
    ->ArgName("waits_1ms")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
