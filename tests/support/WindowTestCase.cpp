#include "WindowTestCase.h"

#include "platform/Forms.h"
#include "platform/RandomSource.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QCoreApplication>
#include <QEvent>

void WindowTestCase::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowTestCase::init() {
    Forms::reset();
    settle();
    Module1 = Module1State{};
    folder = std::make_unique<TestProgramFolder>();
    folder->writeSettings();
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    Dialogs::install(std::move(scripted));
    Twips::setScreenSizeForTesting(800, 600);
    RandomSource::global().setSeed(20261214);
}

void WindowTestCase::cleanup() {
    Forms::reset();
    settle();
    const QStringList failures = dialogs->failures();
    const int pending = dialogs->pending();
    folder.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    QVERIFY2(pending == 0, qPrintable(QStringLiteral("%1 expected dialog(s) never came").arg(pending)));
}
