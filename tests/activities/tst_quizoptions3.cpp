// The quiz-format step: the five formats, their clickable texts, "Continue" and "Go Back".
#include "WindowTestCase.h"
#include "activities/QuizOptions3.h"
#include "lists/ChooseList.h"
#include "lists/QuizOptions5.h"
#include "platform/ClickableLabel.h"
#include "platform/Forms.h"
#include "state/Module1.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Drives the quiz-format step through its real controls and checks what it leaves in
// Module1.QuizFormat and which window follows. Each test shows a fresh QuizOptions3 through Forms
// and clicks a radio button or one of the ClickableLabel texts beside them. It then presses
// Continue (Command1) or Go Back (Command2). Continue writes the format number, while Go Back
// keeps any earlier value and returns to ChooseList. The click helper verifies the widget exists
// before a left click, and a failed QVERIFY there returns only from the helper, not from the
// calling test.
void click(QWidget* w) {
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton);
}
} // namespace

class TestQuizOptions3 : public WindowTestCase {
    Q_OBJECT
private slots:
    void captionsAndTexts();
    void continueStoresTheFormat_data();
    void continueStoresTheFormat();
    void otherLabelIndexDoesNothing();
    void goBackReturnsToTheChooserAndKeepsTheFormat();
    void eachVisitStartsWithTheFirstFormat();
};

void TestQuizOptions3::captionsAndTexts() {
    QuizOptions3* step = Forms::show<QuizOptions3>();
    QCOMPARE(step->windowTitle(), QString("Activity Setup"));
    QCOMPARE(control<QGroupBox>(step, "Frame2")->title(), QString("What Type of Quiz?"));
    // The suffix is the Label3_Click index, not the format number Continue stores: Label3_3 is
    // "Choose the meaning" yet stores 5, and there is no Label3_4.
    const QList<QPair<int, QString>> texts = {{0, "Multiple Choice (Choose the word)"},
                                              {3, "Multiple Choice (Choose the meaning)"},
                                              {1, "Matching"},
                                              {2, "Fill-in WITHOUT a word bank"},
                                              {5, "Fill-in WITH a word bank"}};
    for (const auto& [index, text] : texts)
        QCOMPARE(control<ClickableLabel>(step, QString("Label3_%1").arg(index))->text(), text);
    QCOMPARE(control<QPushButton>(step, "Command1")->text(), QString("Continue"));
    QCOMPARE(control<QPushButton>(step, "Command2")->text(), QString("Go Back"));
    QVERIFY(control<QRadioButton>(step, "MC")->isChecked());
}

void TestQuizOptions3::continueStoresTheFormat_data() {
    // An empty name clicks nothing, so the default MC choice is what Continue stores.
    QTest::addColumn<QString>("clicked"); // a button or a label, or nothing
    QTest::addColumn<int>("format");
    QTest::addRow("untouched") << "" << 1;
    QTest::addRow("MC") << "MC" << 1;
    // MC2 stores 5, not 2: the format numbers do not follow the button names, and Match, FillNo
    // and FillYes take 2, 3 and 4.
    QTest::addRow("MC2") << "MC2" << 5;
    QTest::addRow("Match") << "Match" << 2;
    QTest::addRow("FillNo") << "FillNo" << 3;
    QTest::addRow("FillYes") << "FillYes" << 4;
    // Each label must select the same format as its radio button; for example, Label3_1 selects
    // Match, so Continue stores 2.
    QTest::addRow("text Matching") << "Label3_1" << 2;
    QTest::addRow("text Choose the meaning") << "Label3_3" << 5;
    QTest::addRow("text WITHOUT") << "Label3_2" << 3;
    QTest::addRow("text WITH") << "Label3_5" << 4;
    QTest::addRow("text Choose the word") << "Label3_0" << 1;
}

void TestQuizOptions3::continueStoresTheFormat() {
    QFETCH(QString, clicked);
    QFETCH(int, format);
    QuizOptions3* step = Forms::show<QuizOptions3>();
    if (!clicked.isEmpty())
        click(step->findChild<QWidget*>(clicked));
    click(control<QPushButton>(step, "Command1"));
    // Continue must both store the format and swap the step for QuizOptions5, with the step
    // unloaded, not merely hidden.
    QCOMPARE(int(Module1.QuizFormat), format);
    QVERIFY(!Forms::isLoaded<QuizOptions3>());
    QVERIFY(Forms::find<QuizOptions5>() && Forms::find<QuizOptions5>()->isVisible());
}

void TestQuizOptions3::otherLabelIndexDoesNothing() {
    QuizOptions3* step = Forms::show<QuizOptions3>();
    // Index 1 checks Match, and index 4 matches no format, so it must leave that choice in place
    // rather than clear it.
    step->Label3_Click(1);
    step->Label3_Click(4);
    QVERIFY(step->Match->isChecked());
}

void TestQuizOptions3::goBackReturnsToTheChooserAndKeepsTheFormat() {
    // This is preset to a value other than Match's 2, so a write on Go Back would show up in the
    // check below.
    Module1.QuizFormat = 4;
    QuizOptions3* step = Forms::show<QuizOptions3>();
    click(step->Match);
    click(control<QPushButton>(step, "Command2"));
    QCOMPARE(int(Module1.QuizFormat), 4);
    QVERIFY(!Forms::isLoaded<QuizOptions3>());
    QVERIFY(Forms::find<ChooseList>() && Forms::find<ChooseList>()->isVisible());
}

void TestQuizOptions3::eachVisitStartsWithTheFirstFormat() {
    QuizOptions3* step = Forms::show<QuizOptions3>();
    click(step->FillYes);
    click(control<QPushButton>(step, "Command2"));
    // Pending events run before the second show, so the next visit is judged as a load of its own.
    Waits::dueEvents();
    step = Forms::show<QuizOptions3>();
    // A choice made before Go Back must not carry into the next visit: MC is checked again and
    // FillYes is not.
    QVERIFY(step->MC->isChecked());
    QVERIFY(!step->FillYes->isChecked());
}

QTEST_MAIN(TestQuizOptions3)
#include "tst_quizoptions3.moc"
