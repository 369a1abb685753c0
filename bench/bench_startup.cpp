// The start-up sequence: the main window's Form_Load with a settings file and a worksheets folder.
#include "app/Title.h"
#include "platform/Forms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void StartUp(benchmark::State& state) {
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QFile settings(dir.filePath("tvdata.dat"));
    settings.open(QIODevice::WriteOnly);
    settings.write("a\r\nb\r\n*****\r\nlistpath\r\n");
    settings.close();
    for (auto _ : state) {
        Forms::get<Title>();
        Forms::reset();
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);
