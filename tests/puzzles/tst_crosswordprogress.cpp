// The progress window during a build: the build, which holds the only thread, starts only once the window
// is on the screen (exposed, then painted), after a bounded wait when the display never shows it; during a
// long build the bar moves on the screen.
#include "CrosswordRoad.h"
#include "Waits.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>

using namespace CrosswordRoad;

namespace {

// What happens to the progress window, in order, each noted with whether a build had started then (the
// result window, whose load runs the build, was loaded). It can also play a display that never shows the
// window: the window's expose events never reach it.
class ProgressWatch : public QObject {
public:
    enum class Kind { Exposed, Painted, BarPainted };
    struct Seen {
        Kind kind;
        bool building;
        int value; // the bar's value
    };

    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    QList<Seen> seen;
    bool neverExposed = false;

    // The index of the first entry of `kind` from `from` on, -1 when none.
    int first(Kind kind, int from = 0) const {
        for (int i = from; i < seen.size(); ++i)
            if (seen[i].kind == kind)
                return i;
        return -1;
    }
    // The bar's values painted while a build ran, in order.
    QList<int> barValuesWhileBuilding() const {
        QList<int> values;
        for (const Seen& s : seen)
            if (s.kind == Kind::BarPainted && s.building)
                values << s.value;
        return values;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        PleaseWait* wait = Forms::find<PleaseWait>();
        if (!wait)
            return false;
        if (event->type() == QEvent::Expose && watched == wait->windowHandle()) {
            if (neverExposed)
                return true;
            if (wait->windowHandle()->isExposed())
                note(Kind::Exposed, wait);
        } else if (event->type() == QEvent::Paint && watched == wait) {
            note(Kind::Painted, wait);
        } else if (event->type() == QEvent::Paint && watched == wait->ProgressBar1) {
            note(Kind::BarPainted, wait);
        }
        return false;
    }

private:
    void note(Kind kind, PleaseWait* wait) {
        seen.append({kind, Forms::isLoaded<CrossPrint>(), wait->ProgressBar1->value()});
    }
};

// The result window once on the screen.
CrossPrint* resultWindow() {
    const bool came = QTest::qWaitFor(
        [] {
            CrossPrint* result = Forms::find<CrossPrint>();
            return result && result->isVisible();
        },
        Waits::kDeadline);
    return came ? Forms::find<CrossPrint>() : nullptr;
}

// The bar as the screen shows it now.
QImage barOnScreen(PleaseWait* wait) {
    return wait->screen()->grabWindow(wait->winId()).toImage().copy(wait->ProgressBar1->geometry());
}

// How far the bar's filled part reaches on `shown`, in pixels from its left edge: the rightmost pixel along
// the bar's middle that differs from the empty bar.
int filledReach(const QImage& shown, const QImage& emptyBar) {
    const int y = emptyBar.height() / 2;
    int reach = 0;
    for (int x = 0; x < std::min(shown.width(), emptyBar.width()); ++x)
        if (shown.pixel(x, y) != emptyBar.pixel(x, y))
            reach = x;
    return reach;
}

} // namespace

class TestCrosswordProgress : public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void buildStartsOnceTheProgressWindowIsPainted_data();
    void buildStartsOnceTheProgressWindowIsPainted();
    void barMovesOnTheScreenDuringALongBuild();
    void displayThatNeverShowsTheWindowDelaysTheBuildOnlySoLong();
    void pickerTakesNoInputUntilTheBuildStarts_data();
    void pickerTakesNoInputUntilTheBuildStarts();
};

void TestCrosswordProgress::init() {
    WindowTestCase::init();
    shortenTimers();
    QList<QPair<QString, QString>> dropped = kFarm;
    dropped.append(qMakePair(QString("antidisestablishment"), QString("too long for a crossword")));
    folder->writeLines("TheLists.dat", listFileLines({{"Farm Animals", kFarm},
                                                      {"Lonely Fifty", lonelyWords(50, 17)},
                                                      {"Farm And A Long Word", dropped}}));
}

void TestCrosswordProgress::buildStartsOnceTheProgressWindowIsPainted_data() {
    QTest::addColumn<QString>("road");
    QTest::addRow("Let me choose the words") << "own";
    QTest::addRow("Make Best Puzzle") << "best";
    QTest::addRow("Remake Puzzle") << "remake";
}

void TestCrosswordProgress::buildStartsOnceTheProgressWindowIsPainted() {
    QFETCH(QString, road);
    // Ticks as soon as they can come, so that nothing but the wait keeps a build from starting early.
    CrosswordTiming::intervals().remakeTick = 0;
    CrossOption2* choice = chooseQuality(openOptions("Farm Animals"));
    QVERIFY(choice);
    std::unique_ptr<ProgressWatch> watch;
    if (road == "remake") {
        clickButton(choice, "Command1");
        CrossPrint* first = resultWindow();
        QVERIFY(first);
        QVERIFY(QTest::qWaitFor([] { return Forms::find<PleaseWait>()->isHidden(); }, Waits::kDeadline));
        watch = std::make_unique<ProgressWatch>();
        clickButton(first, "Command6");
    } else {
        watch = std::make_unique<ProgressWatch>();
        if (road == "best") {
            clickButton(choice, "Command1");
        } else {
            clickButton(choice, "Command2");
            PickWords* picker = Forms::find<PickWords>();
            QVERIFY(picker);
            for (const QString& word : {"cow", "goat", "horse", "tractor", "rooster"})
                clickRow(picker->TheWords, word);
            clickButton(picker, "Command2");
        }
    }
    QVERIFY(!Forms::isLoaded<CrossPrint>());
    QVERIFY(resultWindow());

    // Exposed, then painted, both before the build started.
    const int exposed = watch->first(ProgressWatch::Kind::Exposed);
    QVERIFY(exposed >= 0);
    const int painted = watch->first(ProgressWatch::Kind::Painted, exposed);
    QVERIFY(painted >= 0);
    for (int i = 0; i <= painted; ++i)
        QVERIFY2(!watch->seen[i].building, qPrintable(QString("event %1 came during the build").arg(i)));
    QVERIFY(dialogs->calls().isEmpty());
}

void TestCrosswordProgress::barMovesOnTheScreenDuringALongBuild() {
    // 50 words of 17 letters that cross nothing, at the highest quality: every one of the 200 attempts is
    // rejected, the later ones only after forcing words in.
    CrossOption2* choice = chooseQuality(openOptions("Lonely Fifty"), {Qt::Key_End});
    QVERIFY(choice);
    clickButton(choice, "Command2");
    PickWords* picker = Forms::find<PickWords>();
    QVERIFY(picker);
    clickButton(picker, "ChooseRandom");
    ProgressWatch watch;
    clickButton(picker, "Command2");
    PleaseWait* wait = Forms::find<PleaseWait>();
    QVERIFY(wait);
    QCOMPARE(wait->ProgressBar1->maximum(), 200);
    // What the screen shows of the bar while the build runs, whenever the build sets a new value (the
    // screen then shows the value before it): at the first, the empty bar; then at these marks.
    QImage emptyBar;
    QMap<int, QImage> shownAt;
    const QMetaObject::Connection looking =
        connect(wait->ProgressBar1, &QProgressBar::valueChanged, wait, [&](int value) {
            if (value == 1)
                emptyBar = barOnScreen(wait);
            if (value == 21 || value == 101 || value == 181)
                shownAt[value - 1] = barOnScreen(wait);
        });
    const bool gaveUp = QTest::qWaitFor([wait] { return wait->Command1->isVisible(); }, Waits::kDeadline);
    disconnect(looking);
    QVERIFY(gaveUp);
    QCOMPARE(wait->Label1->text(), kFailure);

    // Painted after every attempt, value by value.
    const QList<int> painted = watch.barValuesWhileBuilding();
    QList<int> expected;
    for (int value = 1; value < 200; ++value)
        expected << value;
    QVERIFY2(painted.size() >= expected.size(), qPrintable(QString::number(painted.size())));
    QList<int> distinct = painted;
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    QCOMPARE(distinct, expected);
    // And the screen shows the bar growing.
    QVERIFY(!emptyBar.isNull());
    QCOMPARE(shownAt.keys(), (QList<int>{20, 100, 180}));
    const int at20 = filledReach(shownAt[20], emptyBar);
    const int at100 = filledReach(shownAt[100], emptyBar);
    const int at180 = filledReach(shownAt[180], emptyBar);
    QVERIFY2(0 < at20 && at20 < at100 && at100 < at180,
             qPrintable(QString("%1 %2 %3").arg(at20).arg(at100).arg(at180)));
}

void TestCrosswordProgress::displayThatNeverShowsTheWindowDelaysTheBuildOnlySoLong() {
    CrosswordTiming::intervals().exposeWait = 400;
    ProgressWatch watch;
    watch.neverExposed = true;
    CrossOption2* choice = chooseQuality(openOptions("Farm And A Long Word"));
    QVERIFY(choice);
    QElapsedTimer waited;
    waited.start();
    // "Make Best Puzzle" starts without the teacher; the picker's ticks meanwhile say nothing of the
    // dropped word.
    clickButton(choice, "Command1");
    QVERIFY(QTest::qWaitFor([] { return Forms::isLoaded<CrossPrint>(); }, Waits::kDeadline));
    QVERIFY2(waited.elapsed() >= 400, qPrintable(QString::number(waited.elapsed())));
    QVERIFY(resultWindow());
    QCOMPARE(watch.first(ProgressWatch::Kind::Painted), -1);
    QVERIFY(dialogs->calls().isEmpty());
}

// From "Done" or "Make Best Puzzle" until the build starts, the picker stays on the screen but takes no
// input: its ways out would leave "Please wait..." with no build and no way on.
void TestCrosswordProgress::pickerTakesNoInputUntilTheBuildStarts_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("wayOut");
    for (const char* road : {"own", "best"}) {
        QTest::addRow("%s, Back to Main Screen", road) << road << "back";
        QTest::addRow("%s, Quit", road) << road << "quit";
        QTest::addRow("%s, title-bar button", road) << road << "close";
        QTest::addRow("%s, Done again", road) << road << "done";
    }
}

void TestCrosswordProgress::pickerTakesNoInputUntilTheBuildStarts() {
    QFETCH(QString, road);
    QFETCH(QString, wayOut);
    // A display that does not show the progress window: the build waits for it until the test lets it go.
    CrosswordTiming::intervals().exposeWait = 24 * 60 * 60 * 1000;
    ProgressWatch watch;
    watch.neverExposed = true;
    CrossOption2* choice = chooseQuality(openOptions("Farm Animals"));
    QVERIFY(choice);
    QPointer<PickWords> picker;
    if (road == "best") {
        clickButton(choice, "Command1");
        picker = Forms::find<PickWords>();
    } else {
        clickButton(choice, "Command2");
        picker = Forms::find<PickWords>();
        QVERIFY(picker);
        for (const QString& word : {"cow", "goat", "horse", "tractor", "rooster"})
            clickRow(picker->TheWords, word);
        clickButton(picker, "Command2");
    }
    QVERIFY(picker);
    const QPointer<PleaseWait> wait = Forms::find<PleaseWait>();
    QVERIFY(wait && wait->isVisible());
    // Its timer ticks on, waiting for the progress window; two more ticks and still no build.
    QVERIFY(Waits::forTicks(picker->Timer1, 2));
    QVERIFY(!Forms::isLoaded<CrossPrint>());

    if (wayOut == "back")
        picker->Back->trigger();
    else if (wayOut == "quit")
        picker->Quit->trigger();
    else if (wayOut == "close")
        picker->windowHandle()->close();
    else
        QTest::mouseClick(picker->Command2, Qt::LeftButton);
    Waits::dueEvents();
    QVERIFY(!Forms::programEnded());
    QVERIFY(Forms::isLoaded<PickWords>() && picker->isVisible());
    QVERIFY(wait && wait->isVisible() && Forms::find<PleaseWait>() == wait);
    QVERIFY(!Forms::isLoaded<Title>());
    QVERIFY(dialogs->calls().isEmpty());

    // Once the build may start, it does: the result window comes and the picker is gone.
    CrosswordTiming::intervals().exposeWait = 0;
    QVERIFY(resultWindow());
    QVERIFY(QTest::qWaitFor([&picker] { return picker.isNull(); }, Waits::kDeadline));
    QVERIFY(!Forms::isLoaded<Title>());
    QVERIFY(!Forms::programEnded());
}

QTEST_MAIN(TestCrosswordProgress)
#include "tst_crosswordprogress.moc"
