// The window registry: one instance per window class, Form_Load at creation, unloading (also from inside
// the window's own handler), ending the program, activation between windows.
#include "Waits.h"
#include "platform/Forms.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Tally of the event handlers the registry calls on one window class. The registry creates the
// windows itself, so the counts live in globals that init clears before each test.
struct Counts {
    int loads = 0;
    int activates = 0;
    int deactivates = 0;
    // Button text read in Command1_Click after the window has unloaded itself. Reading "Go" shows
    // the window's controls were still alive inside its own handler.
    QString seenInHandler;
};

// gFirst counts FirstWindow's events and gSecond counts SecondWindow's. Both are reset to zero
// counts in init.
Counts gFirst;
Counts gSecond;

// Every new instance starts with text "first". After a test changes it, the value tells whether
// get returned the old object or a freshly created one.
class FirstWindow : public QWidget, public Form {
public:
    FirstWindow() {
        auto* layout = new QVBoxLayout(this);
        button = new QPushButton("Go", this);
        layout->addWidget(button);
        // Routing the click to Command1_Click lets QTest::mouseClick run the self-unload from
        // inside a real Qt signal handler.
        QObject::connect(button, &QPushButton::clicked, this, [this] { Command1_Click(); });
    }
    void Form_Load() override { ++gFirst.loads; }
    void Form_Activate() override { ++gFirst.activates; }
    void Form_Deactivate() override { ++gFirst.deactivates; }
    // Unloads itself first and then keeps using its own controls, as handlers do.
    void Command1_Click() {
        Forms::unload(this);
        gFirst.seenInHandler = button->text();
    }
    QPushButton* button;
    QString text = "first";
};

// Only counts load and activation events. It is used as the second visible window in the tests of
// ending and activation.
class SecondWindow : public QWidget, public Form {
public:
    void Form_Load() override { ++gSecond.loads; }
    void Form_Activate() override { ++gSecond.activates; }
    void Form_Deactivate() override { ++gSecond.deactivates; }
};

// Asked when the user closes it with its title-bar button: keeps itself (and only hides) when told to.
class AskedWindow : public QWidget, public Form {
public:
    // Static, so a test can set them before the registry builds the window. asked counts calls to
    // Form_QueryUnload, and keep is handed back as Cancel.
    static inline int asked = 0;
    static inline bool keep = false;
    void Form_QueryUnload(bool& Cancel) override {
        ++asked;
        Cancel = keep;
        // Hiding when kept is why closingAsksTheWindow expects a hidden window in both of its
        // rows.
        if (keep)
            hide();
    }
};

// Unloads itself during Form_Load. show and showFresh must then return nullptr rather than a
// window that is already going away.
class SelfClosingWindow : public QWidget, public Form {
public:
    void Form_Load() override { Forms::unload(this); }
};

} // namespace

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void getCreatesOnceAndRunsFormLoad();
    void showMakesVisible();
    void unloadThenGetMakesAFreshWindow();
    void unloadInsideOwnHandler();
    void windowUnloadingInLoadIsNotShown();
    void showFreshReplacesALoadedWindow();
    void showFreshOfAWindowUnloadingInLoad();
    void endProgramUnloadsEverything();
    void userClosingLastVisibleWindowEndsProgram();
    void hiddenLoadedWindowDoesNotKeepProgramAlive();
    void closingOneOfTwoVisibleWindowsKeepsProgram();
    void closingAsksTheWindow_data();
    void closingAsksTheWindow();
    void unloadByTheProgramDoesNotAsk();
    void lastVisibleWindowGoingAwayEndsProgram_data();
    void lastVisibleWindowGoingAwayEndsProgram();
    void movingOnToTheNextWindowKeepsProgram();
    void openDialogKeepsProgramUntilItCloses();
    void activationCallsDeactivateAndActivate();
    void otherWindowsDoNotCountAsActivation();
};

void TestForms::init() {
    // Resets the registry, then runs the events queued so far, such as deferred deletions from the
    // previous test, before the counters are cleared.
    Forms::reset();
    Waits::dueEvents();
    gFirst = {};
    gSecond = {};
}

void TestForms::cleanup() {
    Forms::reset();
    // Several tests install quit handlers whose lambdas capture locals by reference. Clearing the
    // handler keeps it from outliving those stack frames.
    Forms::setQuitHandler({});
    Waits::dueEvents();
}

void TestForms::getCreatesOnceAndRunsFormLoad() {
    QVERIFY(!Forms::isLoaded<FirstWindow>());
    FirstWindow* a = Forms::get<FirstWindow>();
    FirstWindow* b = Forms::get<FirstWindow>();
    // Two get calls return one instance, and Form_Load runs once. get alone does not show the
    // window.
    QCOMPARE(a, b);
    QCOMPARE(gFirst.loads, 1);
    QVERIFY(Forms::isLoaded<FirstWindow>());
    QVERIFY(!a->isVisible());
}

void TestForms::showMakesVisible() {
    FirstWindow* w = Forms::show<FirstWindow>();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    // Showing an already shown window returns the same instance and does not load it again.
    QCOMPARE(Forms::show<FirstWindow>(), w);
    QCOMPARE(gFirst.loads, 1);
}

void TestForms::unloadThenGetMakesAFreshWindow() {
    // QPointer lets the test watch the deferred deletion without holding a dangling pointer.
    QPointer<FirstWindow> old = Forms::show<FirstWindow>();
    old->text = "changed";
    Forms::unload<FirstWindow>();
    QVERIFY(!Forms::isLoaded<FirstWindow>());
    // unload hides the window at once, but the object is deleted only when events run. So old is
    // still non-null here and null only after dueEvents.
    QVERIFY(!old->isVisible());
    Waits::dueEvents();
    QVERIFY(old.isNull());
    FirstWindow* fresh = Forms::get<FirstWindow>();
    // The default text proves this is a new object and not the old one whose text was changed.
    QCOMPARE(fresh->text, QString("first"));
    QCOMPARE(gFirst.loads, 2);
}

void TestForms::unloadInsideOwnHandler() {
    QPointer<FirstWindow> w = Forms::show<FirstWindow>();
    // The click unloads the window and then reads its button. Getting "Go" back shows the deletion
    // waits until the handler has returned.
    QTest::mouseClick(w->button, Qt::LeftButton);
    QCOMPARE(gFirst.seenInHandler, QString("Go"));
    QVERIFY(!Forms::isLoaded<FirstWindow>());
    Waits::dueEvents();
    QVERIFY(w.isNull());
}

void TestForms::windowUnloadingInLoadIsNotShown() {
    QCOMPARE(Forms::show<SelfClosingWindow>(), nullptr);
    QVERIFY(!Forms::isLoaded<SelfClosingWindow>());
}

void TestForms::showFreshReplacesALoadedWindow() {
    bool quit = false;
    // Records whether replacing the only visible window makes the program try to end.
    Forms::setQuitHandler([&](int) { quit = true; });
    // Nothing loaded: as show.
    QPointer<FirstWindow> old = Forms::showFresh<FirstWindow>();
    QVERIFY(old && old->isVisible());
    QCOMPARE(gFirst.loads, 1);
    old->text = "changed";

    // Loaded and visible, even the only visible window: a new one that loads again, the old one gone.
    FirstWindow* fresh = Forms::showFresh<FirstWindow>();
    QVERIFY(fresh && fresh != old);
    QCOMPARE(gFirst.loads, 2);
    QCOMPARE(fresh->text, QString("first"));
    QVERIFY(fresh->isVisible());
    // The registry now maps FirstWindow to the new instance.
    QCOMPARE(Forms::find<FirstWindow>(), fresh);
    QVERIFY(!old->isVisible());
    Waits::dueEvents();
    QVERIFY(old.isNull());
    // Although old was the only visible window, replacing it does not count as the last window
    // going away.
    QVERIFY(!quit);
    QVERIFY(!Forms::programEnded());
}

void TestForms::showFreshOfAWindowUnloadingInLoad() {
    QCOMPARE(Forms::showFresh<SelfClosingWindow>(), nullptr);
    QVERIFY(!Forms::isLoaded<SelfClosingWindow>());
}

void TestForms::endProgramUnloadsEverything() {
    int quitCode = -1;
    Forms::setQuitHandler([&](int code) { quitCode = code; });
    Forms::show<FirstWindow>();
    Forms::get<SecondWindow>();
    // Stores 3 as the exit code and passes it to the quit handler. It also unloads every loaded
    // window, the hidden SecondWindow included.
    Forms::endProgram(3);
    QVERIFY(Forms::programEnded());
    QCOMPARE(Forms::exitCode(), 3);
    QCOMPARE(quitCode, 3);
    QVERIFY(!Forms::isLoaded<FirstWindow>());
    QVERIFY(!Forms::isLoaded<SecondWindow>());
}

void TestForms::userClosingLastVisibleWindowEndsProgram() {
    FirstWindow* w = Forms::show<FirstWindow>();
    // A close as if by the user. With no other visible window left, the program ends with exit
    // code 0.
    w->close();
    QVERIFY(!Forms::isLoaded<FirstWindow>());
    QVERIFY(Forms::programEnded());
    QCOMPARE(Forms::exitCode(), 0);
}

void TestForms::hiddenLoadedWindowDoesNotKeepProgramAlive() {
    // A hidden window does not count as visible. Ending the program unloads it as well.
    Forms::get<SecondWindow>(); // loaded, never shown
    Forms::show<FirstWindow>()->close();
    QVERIFY(Forms::programEnded());
    QVERIFY(!Forms::isLoaded<SecondWindow>());
}

void TestForms::closingOneOfTwoVisibleWindowsKeepsProgram() {
    Forms::show<FirstWindow>();
    // Closing one of two visible windows unloads only that one.
    Forms::show<SecondWindow>()->close();
    QVERIFY(!Forms::isLoaded<SecondWindow>());
    QVERIFY(Forms::isLoaded<FirstWindow>());
    QVERIFY(!Forms::programEnded());
}

void TestForms::closingAsksTheWindow_data() {
    QTest::addColumn<bool>("keep");
    QTest::addRow("let go: unloaded") << false;
    QTest::addRow("kept: hidden, still loaded") << true;
}

void TestForms::closingAsksTheWindow() {
    QFETCH(bool, keep);
    AskedWindow::asked = 0;
    AskedWindow::keep = keep;
    Forms::show<FirstWindow>();
    QPointer<AskedWindow> window = Forms::show<AskedWindow>();
    // Both rows expect close to return false and the window to be hidden. They differ only in
    // whether the window stays loaded and survives the due events.
    QVERIFY(!window->close());
    QCOMPARE(AskedWindow::asked, 1);
    QCOMPARE(Forms::isLoaded<AskedWindow>(), keep);
    QVERIFY(window->isHidden());
    Waits::dueEvents();
    QCOMPARE(!window.isNull(), keep);
    // FirstWindow stays visible, so neither row ends the program.
    QVERIFY(!Forms::programEnded());
}

void TestForms::unloadByTheProgramDoesNotAsk() {
    AskedWindow::asked = 0;
    AskedWindow::keep = true;
    Forms::show<FirstWindow>();
    // An unload from code skips Form_QueryUnload even when keep is set, so asked stays 0.
    Forms::unload(Forms::show<AskedWindow>());
    QVERIFY(!Forms::isLoaded<AskedWindow>());
    QCOMPARE(AskedWindow::asked, 0);
}

void TestForms::lastVisibleWindowGoingAwayEndsProgram_data() {
    QTest::addColumn<bool>("unload");
    QTest::addRow("unloaded") << true;
    QTest::addRow("hidden, still loaded") << false;
}

// The user closed one window while another was open above it (the about box over the main window); when
// that other one then goes away, nothing is left to end the program with.
void TestForms::lastVisibleWindowGoingAwayEndsProgram() {
    QFETCH(bool, unload);
    int quitCode = -1;
    Forms::setQuitHandler([&](int code) { quitCode = code; });
    Forms::show<FirstWindow>();
    SecondWindow* second = Forms::show<SecondWindow>();
    // Closing FirstWindow while SecondWindow is still visible does not end the program yet.
    Forms::find<FirstWindow>()->close();
    QVERIFY(!Forms::programEnded());
    if (unload)
        Forms::unload(second);
    else
        second->hide();
    // The end check runs from the event queue, so programEnded is tested only after the due
    // events.
    Waits::dueEvents();
    QVERIFY(Forms::programEnded());
    QCOMPARE(quitCode, 0);
    QVERIFY(!Forms::isLoaded<SecondWindow>());
}

void TestForms::movingOnToTheNextWindowKeepsProgram() {
    bool quit = false;
    Forms::setQuitHandler([&](int) { quit = true; });
    FirstWindow* first = Forms::show<FirstWindow>();
    // Within one handler: the next window first, then the caller goes; or the caller hides and then shows
    // the next window.
    Forms::show<SecondWindow>();
    Forms::unload(first);
    // The end check queued by this unload runs here and must see SecondWindow visible.
    Waits::dueEvents();
    SecondWindow* second = Forms::find<SecondWindow>();
    second->hide();
    Forms::show<FirstWindow>();
    // Hide followed by show in one handler: by the time the check runs, FirstWindow is visible
    // again.
    Waits::dueEvents();
    QVERIFY(!quit);
    QVERIFY(!Forms::programEnded());
    QVERIFY(Forms::isLoaded<FirstWindow>() && Forms::isLoaded<SecondWindow>());
}

void TestForms::openDialogKeepsProgramUntilItCloses() {
    Forms::show<FirstWindow>();
    QDialog box; // a message box that a handler opened after its window went away
    box.setModal(true);
    box.show();
    Forms::unload<FirstWindow>();
    Waits::dueEvents(); // runs the end check that the unload started
    QVERIFY(!Forms::programEnded());
    box.hide();
    // Once the dialog is hidden, the end check runs again. QTRY polls until it does, for up to
    // Waits::kDeadline.
    QTRY_VERIFY_WITH_TIMEOUT(Forms::programEnded(), Waits::kDeadline);
}

void TestForms::activationCallsDeactivateAndActivate() {
    FirstWindow* first = Forms::show<FirstWindow>();
    // Activation comes from the window system, so the test waits for it. Form_Activate has then
    // run once.
    QVERIFY(QTest::qWaitForWindowActive(first, Waits::kDeadline));
    QCOMPARE(gFirst.activates, 1);
    SecondWindow* second = Forms::show<SecondWindow>();
    QVERIFY(QTest::qWaitForWindowActive(second, Waits::kDeadline));
    // Activating the second window deactivates the first.
    QCOMPARE(gFirst.deactivates, 1);
    QCOMPARE(gSecond.activates, 1);
    first->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first, Waits::kDeadline));
    QCOMPARE(gSecond.deactivates, 1);
    // Going back to the first window deactivates the second and activates the first a second time.
    QCOMPARE(gFirst.activates, 2);
}

void TestForms::otherWindowsDoNotCountAsActivation() {
    // A message box is not one of the program's windows: going to it and back fires nothing.
    FirstWindow* first = Forms::show<FirstWindow>();
    QVERIFY(QTest::qWaitForWindowActive(first, Waits::kDeadline));
    // A plain widget that is not registered with Forms.
    QWidget box;
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box, Waits::kDeadline));
    first->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first, Waits::kDeadline));
    // Switching to the box and back fires no Deactivate or Activate, so the counts stay at 0 and
    // 1.
    QCOMPARE(gFirst.deactivates, 0);
    QCOMPARE(gFirst.activates, 1);
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
