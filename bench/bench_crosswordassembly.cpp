// The crossword worksheet's assembly: from "Edit as Worksheet" on an accepted best-mode build of the 40
// ordinary words to "All done!", offscreen: both grid pages laid out, their pictures drawn and pasted, the
// texts and clue lists written; with the timers as the program runs them, and with every wait cut to 1 ms.
// Then its parts: both grid pictures drawn at their printing resolution, and the worksheet and its key
// saved. On the smallest screen and on a common large one, since the grid pages are laid out from it.
#include "BenchSupport.h"
#include "editor/WorksheetEditor.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/RandomSource.h"
#include "platform/Twips.h"
#include "puzzles/CrossPrint.h"
#include "puzzles/CrossWord.h"
#include "puzzles/CrosswordTiming.h"
#include "puzzles/CrosswordWorksheet.h"
#include "puzzles/NewCross1.h"
#include "puzzles/PleaseWait.h"
#include "state/Module1.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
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

// The screens of the benchmarks' second argument.
QSize screenOf(std::int64_t width) {
    return width >= 1920 ? QSize(1920, 1080) : QSize(800, 600);
}

struct Setup {
    QStringList words;
    std::unique_ptr<QTemporaryDir> folder;
    QuietDialogs* dialogs = nullptr;
};

// The words, a program folder, the dialogs and the screen; the words empty when the set is not there.
Setup prepare(QSize screen) {
    benchApplication();
    Setup setup;
    setup.words = benchWords(QStringLiteral("words-40.txt"));
    setup.folder = std::make_unique<QTemporaryDir>();
    Twips::setScreenSizeForTesting(screen.width(), screen.height());
    RandomSource::global().setSeed(40);
    auto owned = std::make_unique<QuietDialogs>();
    setup.dialogs = owned.get();
    Dialogs::install(std::move(owned));
    return setup;
}

// "Edit as Worksheet" on a fresh accepted build, until "All done!"; the seconds it took, or a negative
// number when it never came.
double assemble(Setup& setup) {
    CrossPrint* result = acceptedBuild(setup.words);
    Module1.ProgramPath = setup.folder->path();
    if (!result)
        return -1;
    QEventLoop loop;
    setup.dialogs->loop = &loop;
    setup.dialogs->allDone = false;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    result->Command5_Click();
    if (!setup.dialogs->allDone)
        loop.exec();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    setup.dialogs->loop = nullptr;
    return setup.dialogs->allDone ? seconds : -1;
}

void AssembleCrosswordWorksheet(benchmark::State& state) {
    // 0: the timers as the program runs them; 1: every wait 1 ms, which leaves the assembly's own work.
    if (state.range(0) == 1)
        CrosswordTiming::intervals() = {1, 1, 1, 1, 1};
    else
        CrosswordTiming::intervals() = CrosswordTiming::Intervals{};
    Setup setup = prepare(screenOf(state.range(1)));
    if (setup.words.size() != 40) {
        state.SkipWithError("words-40.txt not found");
        return;
    }
    for (auto _ : state) {
        const double seconds = assemble(setup);
        if (seconds < 0) {
            state.SkipWithError("\"All done!\" never came");
            return;
        }
        state.SetIterationTime(seconds);
    }
    Forms::reset();
}
BENCHMARK(AssembleCrosswordWorksheet)
    ->ArgNames({"waits_1ms", "screen"})
    ->ArgsProduct({{0, 1}, {800, 1920}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Both grid pictures, drawn from the pages laid out by "Edit as Worksheet" (the chain itself held back).
void MakeGridPictures(benchmark::State& state) {
    Setup setup = prepare(screenOf(state.range(0)));
    if (setup.words.size() != 40) {
        state.SkipWithError("words-40.txt not found");
        return;
    }
    CrosswordTiming::intervals() = CrosswordTiming::Intervals{};
    CrossPrint* result = acceptedBuild(setup.words);
    if (!result) {
        state.SkipWithError("the build gave up");
        return;
    }
    result->Command5_Click();
    NewCross1* puzzle = Forms::find<NewCross1>();
    CrossWord* key = Forms::find<CrossWord>();
    puzzle->Timer1->stop();
    Module1.CapturePending = false;
    qint64 pixels = 0;
    for (auto _ : state) {
        const QImage empty = puzzle->picture();
        const QImage solved = key->picture();
        pixels = qint64(empty.width()) * empty.height() + qint64(solved.width()) * solved.height();
        benchmark::DoNotOptimize(pixels);
    }
    state.counters["megapixels"] = double(pixels) / 1e6;
    Forms::reset();
}
BENCHMARK(MakeGridPictures)->ArgName("screen")->Arg(800)->Arg(1920)->Unit(benchmark::kMillisecond);

// Saving the assembled worksheet and its answer key, each as the toolbar's Save writes it.
void SaveCrosswordWorksheet(benchmark::State& state) {
    Setup setup = prepare(screenOf(state.range(0)));
    if (setup.words.size() != 40) {
        state.SkipWithError("words-40.txt not found");
        return;
    }
    CrosswordTiming::intervals() = {1, 1, 1, 1, 1};
    if (assemble(setup) < 0) {
        state.SkipWithError("\"All done!\" never came");
        return;
    }
    CrosswordWorksheet* sheet = Forms::find<CrosswordWorksheet>();
    const QString worksheet = QDir(setup.folder->path()).filePath(QStringLiteral("worksheet.rtf"));
    const QString answerKey =
        QDir(setup.folder->path()).filePath(QStringLiteral("worksheet(Answer Key).rtf"));
    RichTextDocument* document = state.range(1) == 0 ? sheet->Editor->QuizBox : sheet->Editor->AnswerBox1;
    const QString& path = state.range(1) == 0 ? worksheet : answerKey;
    for (auto _ : state) {
        if (!document->SaveFile(path)) {
            state.SkipWithError("the file could not be saved");
            return;
        }
    }
    state.counters["kilobytes"] = double(QFileInfo(path).size()) / 1024;
    Forms::reset();
}
BENCHMARK(SaveCrosswordWorksheet)
    ->ArgNames({"screen", "answer_key"})
    ->ArgsProduct({{800, 1920}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
