/*
 * Shows the crossword's progress window and waits for a remake the result window asks for.
 * Form_Load starts Timer1, and the tick checks Module1.RemakePending. If no remake is pending, the
 * tick just stops the timer. If one is pending, the tick waits until ReadyForBuild allows it,
 * restores the saved word choices, loads CrossWord and then shows CrossPrint. ShowProgress and
 * ShowFailure are driven from outside while a build runs, and the OK that ShowFailure reveals
 * leads back to the title window.
 */
#include "puzzles/PleaseWait.h"

#include "app/Title.h"
#include "lists/PickWords.h"
#include "platform/ReentryGuard.h"
#include "platform/Twips.h"
#include "puzzles/CrossPrint.h"
#include "puzzles/CrossWord.h"
#include "puzzles/CrosswordBuilder.h"
#include "puzzles/CrosswordTiming.h"
#include "state/Module1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

const QString PleaseWait::kWaitingText = QStringLiteral(
    "Please wait while Tavrelo tries to build this crossword. This could take up to several minutes...");

PleaseWait::PleaseWait() {
    setObjectName(QStringLiteral("PleaseWait"));
    setWindowTitle(QStringLiteral("Working..."));

    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(kWaitingText, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    layout->addWidget(ProgressBar1);
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->hide();
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addStretch();
    layout->addLayout(buttons);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    connect(Command1, &QPushButton::clicked, this, &PleaseWait::Command1_Click);
    connect(Timer1, &QTimer::timeout, this, &PleaseWait::Timer1_Timer);
    setFixedSize(420, 170);
}

void PleaseWait::Form_Load() {
    Twips::centre(this);
    // The bar's range becomes 0 to the chosen quality, and a negative quality gives 0, so the
    // range never ends below its minimum.
    ProgressBar1->setMaximum(std::max<int>(Module1.CrosswordQuality, 0));
    Timer1->setInterval(CrosswordTiming::intervals().remakeTick);
    Timer1->start();
}

void PleaseWait::ShowProgress(int value) {
    // The value is held inside the current range, so a quality of 40 and a value of 55 show as 40;
    // repaint, not update, draws it without waiting for the event loop.
    ProgressBar1->setValue(std::clamp(value, ProgressBar1->minimum(), ProgressBar1->maximum()));
    repaint();
}

void PleaseWait::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each new showing clears the painted flag and restarts the clock, so ReadyForBuild waits
    // afresh after every show.
    paintedOnScreen_ = false;
    shown_.start();
}

void PleaseWait::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Widgets paint only once their window is exposed; a paint before that would show nothing.
    if (windowHandle() && windowHandle()->isExposed())
        paintedOnScreen_ = true;
}

bool PleaseWait::ReadyForBuild() const {
    if (!isVisible() || paintedOnScreen_)
        return true;
    // Until the first show the clock is invalid, so this gives false; after that it gives true
    // only once exposeWait has passed since the last show.
    return shown_.isValid() && shown_.hasExpired(CrosswordTiming::intervals().exposeWait);
}

void PleaseWait::ShowFailure() {
    ProgressBar1->hide();
    Label1->setText(kCrosswordFailureText);
    Command1->show();
}

// OK returns to the title window and closes the word picker, the result window and this window.
void PleaseWait::Command1_Click() {
    Forms::show<Title>();
    Forms::unload<PickWords>();
    Forms::unload<CrossPrint>();
    Forms::unload(this);
}

void PleaseWait::Timer1_Timer() {
    // While an earlier tick still holds tickRunning_, a new tick returns at once, so no second
    // remake can start inside the first.
    ReentryGuard guard(tickRunning_);
    if (!guard)
        return;
    // A remake waits, tick by tick, until this window is on the screen again.
    if (Module1.RemakePending && !ReadyForBuild())
        return;
    // The tick stops itself before the rebuild, which holds the thread until it has finished.
    Timer1->stop();
    // A window opened for a plain build ticks once, stops its timer and does nothing more.
    if (!Module1.RemakePending)
        return;
    // The saved choice of words comes back before the rebuild, for at most kMaxWords entries,
    // starting at 1.
    for (int i = 1; i <= Module1.ListWordCount && i <= kMaxWords; ++i)
        Module1.ChosenFlags[std::size_t(i)] = Module1.SavedChosenFlags[std::size_t(i)];
    Forms::load<CrossWord>();
    // The flag stays set for as long as the load runs and is cleared only after it returns.
    Module1.RemakePending = false;
    Forms::show<CrossPrint>();
}
