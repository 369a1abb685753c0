/*
 * Builds and checks the fixture around each test function; Qt Test calls init before each one and
 * cleanup after it.
 */
#include "WindowTestCase.h"

#include "platform/Forms.h"
#include "platform/RandomSource.h"
#include "platform/Twips.h"
#include "state/Module1.h"

void WindowTestCase::init() {
    Forms::reset();
    // Lets the windows unloaded by the reset be deleted before fresh state is set.
    Waits::dueEvents();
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
    Waits::dueEvents();
    const QStringList failures = dialogs->failures();
    const int pending = dialogs->pending();
    // Dropped before the checks because a failing QVERIFY2 returns at once, which would leave the
    // current directory inside the old folder.
    folder.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    QVERIFY2(pending == 0, qPrintable(QStringLiteral("%1 expected dialog(s) never came").arg(pending)));
}
