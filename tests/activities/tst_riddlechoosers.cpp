// The riddle file and the two riddle choosers: paging with its beeps, choosing a riddle for the riddle
// worksheet, collecting riddles for the coded sheets (the offer shrinks, the step after an add, the count
// label, the limits and the refused crypto-quip answers), the roads in and out, what the teacher types,
// the shipped riddle file, and riddle files that are missing, empty, cut short or odd.
#include "Driving.h"
#include "ListFileLines.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "activities/ChooseRiddle.h"
#include "activities/RiddleFile.h"
#include "activities/RiddleOption1.h"
#include "app/JustForFun.h"
#include "app/Title.h"
#include "lists/ChooseList.h"
#include "lists/PickWords.h"
#include "lists/QuizOptions5.h"
#include "platform/ClickableLabel.h"
#include "platform/LineFile.h"
#include "platform/TextCodec.h"
#include "state/Module1.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <set>

using namespace Driving;

namespace {

// Checks both riddle choosers, ChooseRiddle for the one-riddle worksheet and RiddleOption1 for the
// coded and crypto-quip sheets, and RiddleFile's reading of Riddles.dat. Both share RiddleChooser:
// RiddleList and PunchList are filled at load, and RiddleIndex marks the riddle shown in RiddleBox
// and Punchbox. The Image1/Label4 and Image2/Label5 clicks step it, beeping at either end.
// RiddleOption1 copies each added riddle into Module1's RiddleQuestions and RiddleAnswers from
// index 1, drops a matching file riddle from the offer, and sets JustAdded, which holds the next
// forward step on its index.
const QStringList kThree = {"What has keys but opens no door?", "A piano.",
                            "What gets wetter as it dries?",    "A towel.",
                            "What has a neck but no head?",     "A bottle."};

// A count of zero shows as ": 0" with one blank, while counts after an add show two, as in ":  1".
// The tests compare both forms exactly.
const QString kTotal = "Total Riddles Selected for This WorkSheet: ";
const QString kNoneAdded = "At least one riddle must be added for this worksheet.";
// This is shown when a 21st riddle is added, and the count of 20 is the limit twentyRiddlesAtMost
// checks.
const QString kTooMany =
    "A worksheet holds at most 20 riddles, and 20 have been added. Press \"Continue\" to make "
    "the worksheet.";
// This applies only to the crypto-quip kind (8). The coded-riddles kind takes any answer.
const QString kTwoLetters =
    "A crypto-quip answer needs at least two different letters from A to Z, because its "
    "hint gives two of them away. Please choose or type another answer.";
// kMissing and kUnpaired come with the title "Oops!", once, when either window opens.
const QString kMissing =
    "The riddle file Riddles.dat is missing from the program folder, so there are no riddles "
    "to choose from. You can still type riddles of your own.";
// This is given whenever the non-blank lines cannot all pair up. In that case no riddle at all is
// offered, not even the pairs before the break.
const QString kUnpaired =
    "The riddle file Riddles.dat has a riddle without its answer (or an answer without its riddle), so its "
    "riddles cannot be matched with their answers and there are no riddles to choose from. You can still "
    "type riddles of your own.";

// A failed QVERIFY here returns only from this helper, so the click is skipped and the caller goes
// on.
void click(QWidget* picture) {
    QVERIFY(picture);
    QTest::mouseClick(picture, Qt::LeftButton);
}

// The two boxes are joined by " / ", so two empty boxes read " / " and an empty offer is easy to
// compare.
QString shown(RiddleChooser* window) {
    return window->RiddleBox->text() + " / " + window->Punchbox->text();
}

} // namespace

class TestRiddleChoosers : public WindowTestCase {
    Q_OBJECT
private:
    // This replaces Riddles.dat before a window is opened, since each window reads the file when
    // it loads.
    void writeRiddles(const QStringList& lines) { folder->writeLines("Riddles.dat", lines); }
    // The window by its name, shown as its road shows it; RiddleOption1 for `kind` (7 or 8).
    RiddleChooser* open(const QString& window, int kind = ActivityKindValue::CodedRiddles);
    // open shows a RiddleOption1 for any name but ChooseRiddle, so the cast matches what was
    // shown.
    RiddleOption1* openCollector(int kind = ActivityKindValue::CodedRiddles) {
        return static_cast<RiddleOption1*>(open("RiddleOption1", kind));
    }
    // Command3 is "Add This Riddle To The WorkSheet", which only RiddleOption1 has.
    void add(RiddleOption1* window) { clickButton(window, "Command3"); }

private slots:
    void windowsAndTheirTexts_data();
    void windowsAndTheirTexts();
    void pagingThroughThreeRiddles_data();
    void pagingThroughThreeRiddles();
    void pagingReplacesWhatWasTyped_data();
    void pagingReplacesWhatWasTyped();

    void chooseThisRiddle_data();
    void chooseThisRiddle();
    void overlongAnswerIsRefused_data();
    void overlongAnswerIsRefused();
    void goBack_data();
    void goBack();
    void riddleWorksheetRoadToTheWordPicker();

    void addingAFileRiddleTakesItOffTheOffer();
    void addingAnEditedRiddleKeepsTheFileRiddle();
    void addingATypedRiddle();
    void anEditedAnswerAloneStillTakesTheRiddle();
    void emptyBoxRefusesWithABeep_data();
    void emptyBoxRefusesWithABeep();
    void backwardStepKeepsTheStepAfterAnAdd();
    void addingTheLastRiddle();
    void addingEveryRiddle();
    void continueWithNoneRefuses();
    void continueOpensTheHeadingStep_data();
    void continueOpensTheHeadingStep();
    void twentyRiddlesAtMost();
    void cryptoQuipAnswerNeedsTwoLetters_data();
    void cryptoQuipAnswerNeedsTwoLetters();
    void everyLoadStartsAfresh();
    void typedTextIsKeptToWhatTheFilesHold_data();
    void typedTextIsKeptToWhatTheFilesHold();

    void theRiddleFile_data();
    void theRiddleFile();
    void emptyOfferOnlyBeeps_data();
    void emptyOfferOnlyBeeps();
    void theShippedRiddles();
};

// ChooseRiddle always opens as the riddle worksheet, whatever kind is passed. The kind is set
// before the show so the window loads for it.
RiddleChooser* TestRiddleChoosers::open(const QString& window, int kind) {
    if (window == "ChooseRiddle") {
        Module1.ActivityKind = ActivityKindValue::RiddleWorksheet;
        return Forms::show<ChooseRiddle>();
    }
    Module1.ActivityKind = static_cast<std::int16_t>(kind);
    return Forms::show<RiddleOption1>();
}

// ---- Both windows ----

void TestRiddleChoosers::windowsAndTheirTexts_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("buttons"); // name=caption
    QTest::addRow("ChooseRiddle") << "ChooseRiddle"
                                  << "Choose a Riddle"
                                  << QStringList{"Command1=Go Back", "Command2=Choose This Riddle"};
    QTest::addRow("RiddleOption1") << "RiddleOption1"
                                   << "Coded Riddles Worksheet"
                                   << QStringList{"Command1=Go Back", "Command2=Continue",
                                                  "Command3=Add This Riddle To The WorkSheet"};
}

void TestRiddleChoosers::windowsAndTheirTexts() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QStringList, buttons);
    // A good three-riddle file gives no notice, which is why the dialogs must stay empty at the
    // end.
    writeRiddles(kThree);
    // The caption stays the same for the crypto-quip.
    RiddleChooser* chooser = open(window, ActivityKindValue::CryptoQuip);
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(chooser->objectName(), window);
    QCOMPARE(chooser->windowTitle(), caption);
    QCOMPARE(control<QLabel>(chooser, "Label1")->text(),
             QString("Choose a riddle for this activity or type your own..."));
    QCOMPARE(control<QLabel>(chooser, "Label4")->text(), QString("Next Riddle"));
    QCOMPARE(control<QLabel>(chooser, "Label5")->text(), QString("Previous Riddle"));
    // Both step pictures must have a pixmap loaded, not only the labels beside them.
    QVERIFY(!control<QLabel>(chooser, "Image1")->pixmap().isNull());
    QVERIFY(!control<QLabel>(chooser, "Image2")->pixmap().isNull());
    for (const QString& button : buttons) {
        const QStringList nameAndCaption = button.split('=');
        QCOMPARE(control<QPushButton>(chooser, nameAndCaption[0])->text(), nameAndCaption[1]);
    }
    QCOMPARE(shown(chooser), QString("What has keys but opens no door? / A piano."));
    QCOMPARE(chooser->RiddleIndex, 0);
    // Even-numbered lines become RiddleList and odd-numbered ones PunchList, at matching indexes.
    QCOMPARE(chooser->RiddleList, (QStringList{kThree[0], kThree[2], kThree[4]}));
    QCOMPARE(chooser->PunchList, (QStringList{kThree[1], kThree[3], kThree[5]}));
    if (window == "RiddleOption1")
        QCOMPARE(control<QLabel>(chooser, "TotalLabel")->text(), kTotal + "0");
    QVERIFY(dialogs->calls().isEmpty());
}

void TestRiddleChoosers::pagingThroughThreeRiddles_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("previous");
    QTest::addRow("ChooseRiddle, pictures") << "ChooseRiddle"
                                            << "Image1"
                                            << "Image2";
    QTest::addRow("ChooseRiddle, labels") << "ChooseRiddle"
                                          << "Label4"
                                          << "Label5";
    QTest::addRow("RiddleOption1, pictures") << "RiddleOption1"
                                             << "Image1"
                                             << "Image2";
    QTest::addRow("RiddleOption1, labels") << "RiddleOption1"
                                           << "Label4"
                                           << "Label5";
}

void TestRiddleChoosers::pagingThroughThreeRiddles() {
    QFETCH(QString, window);
    QFETCH(QString, next);
    QFETCH(QString, previous);
    writeRiddles(kThree);
    RiddleChooser* chooser = open(window);
    // Pictures and labels are both ClickableLabel, and each data row drives one of the two pairs.
    auto* forward = control<ClickableLabel>(chooser, next);
    auto* back = control<ClickableLabel>(chooser, previous);

    click(forward);
    QCOMPARE(shown(chooser), QString("What gets wetter as it dries? / A towel."));
    click(forward);
    QCOMPARE(shown(chooser), QString("What has a neck but no head? / A bottle."));
    QCOMPARE(dialogs->beeps(), 0);
    // A forward step at the last index stays at 2 and beeps once, leaving the boxes as they were.
    click(forward);
    QCOMPARE(shown(chooser), QString("What has a neck but no head? / A bottle."));
    QCOMPARE(chooser->RiddleIndex, 2);
    QCOMPARE(dialogs->beeps(), 1);

    // Two back steps from 2 reach 0 with no beep. A third step at 0 beeps, bringing the total to
    // 2.
    click(back);
    click(back);
    QCOMPARE(shown(chooser), QString("What has keys but opens no door? / A piano."));
    QCOMPARE(dialogs->beeps(), 1);
    click(back);
    QCOMPARE(shown(chooser), QString("What has keys but opens no door? / A piano."));
    QCOMPARE(chooser->RiddleIndex, 0);
    QCOMPARE(dialogs->beeps(), 2);
    QVERIFY(dialogs->calls().isEmpty());
}

void TestRiddleChoosers::pagingReplacesWhatWasTyped_data() {
    QTest::addColumn<QString>("window");
    QTest::addRow("ChooseRiddle") << "ChooseRiddle";
    QTest::addRow("RiddleOption1") << "RiddleOption1";
}

void TestRiddleChoosers::pagingReplacesWhatWasTyped() {
    QFETCH(QString, window);
    writeRiddles(kThree);
    RiddleChooser* chooser = open(window);
    // Typed text in both boxes is thrown away by any step that has a riddle to show, even a step
    // that is refused with a beep.
    retype(chooser->RiddleBox, "My own riddle?");
    retype(chooser->Punchbox, "My own answer.");
    click(chooser->Image2); // already at the first: a beep, and the first riddle is shown again
    QCOMPARE(shown(chooser), QString("What has keys but opens no door? / A piano."));
    QCOMPARE(dialogs->beeps(), 1);
}

// ---- ChooseRiddle ----

void TestRiddleChoosers::chooseThisRiddle_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("riddle"); // empty: leave the box as shown
    QTest::addColumn<QString>("answer"); // empty: leave the box as shown
    // An empty answer column means "leave as shown", so clearing the answer needs a flag of its
    // own.
    QTest::addColumn<bool>("clearAnswer");
    QTest::addColumn<QString>("chosenRiddle");
    QTest::addColumn<QString>("chosenAnswer");
    QTest::addRow("the first riddle") << 0 << ""
                                      << "" << false << kThree[0] << kThree[1];
    QTest::addRow("the second riddle") << 1 << ""
                                       << "" << false << kThree[2] << kThree[3];
    // Edits are stored exactly as typed, including the blanks around the answer.
    QTest::addRow("edited, taken as they stand")
        << 2 << "What has a neck and no head at all?"
        << "  A bottle  " << false << "What has a neck and no head at all?"
        << "  A bottle  ";
    QTest::addRow("an empty answer passes") << 0 << "A riddle without its answer"
                                            << "" << true << "A riddle without its answer"
                                            << "";
    // 300 characters is the longest answer accepted, and overlongAnswerIsRefused checks 301.
    QTest::addRow("an answer of 300 characters")
        << 0 << "Long?" << QString(300, 'x') << false << "Long?" << QString(300, 'x');
}

void TestRiddleChoosers::chooseThisRiddle() {
    QFETCH(int, steps);
    QFETCH(QString, riddle);
    QFETCH(QString, answer);
    QFETCH(bool, clearAnswer);
    QFETCH(QString, chosenRiddle);
    QFETCH(QString, chosenAnswer);
    writeRiddles(kThree);
    // The list name feeds the heading that the next step proposes.
    Module1.CurrentListName = "Farm Animals";
    RiddleChooser* chooser = open("ChooseRiddle");
    for (int s = 0; s < steps; ++s)
        click(chooser->Image1);
    if (!riddle.isEmpty())
        retype(chooser->RiddleBox, riddle);
    if (clearAnswer)
        chooser->Punchbox->clear();
    if (!answer.isEmpty())
        retype(chooser->Punchbox, answer);
    // Command2 is "Choose This Riddle", and it must pass with no dialog and no beep.
    clickButton(chooser, "Command2");

    QCOMPARE(Module1.ChosenRiddle, chosenRiddle);
    QCOMPARE(Module1.ChosenAnswer, chosenAnswer);
    QuizOptions5* heading = Forms::find<QuizOptions5>();
    QVERIFY(heading && heading->isVisible());
    QCOMPARE(heading->Text1->text(), QString("Farm Animals Secret Riddle Worksheet"));
    QVERIFY(!Forms::isLoaded<ChooseRiddle>());
    QVERIFY(dialogs->calls().isEmpty());
    QCOMPARE(dialogs->beeps(), 0);
}

void TestRiddleChoosers::overlongAnswerIsRefused_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fromTheFile");
    // Kind 0 is ignored for ChooseRiddle, since open sets the riddle-worksheet kind itself.
    QTest::addRow("ChooseRiddle, typed") << "ChooseRiddle" << 0 << false;
    QTest::addRow("ChooseRiddle, from the riddle file") << "ChooseRiddle" << 0 << true;
    QTest::addRow("RiddleOption1, coded riddles, typed")
        << "RiddleOption1" << int(ActivityKindValue::CodedRiddles) << false;
    QTest::addRow("RiddleOption1, crypto-quip, typed")
        << "RiddleOption1" << int(ActivityKindValue::CryptoQuip) << false;
    QTest::addRow("RiddleOption1, from the riddle file")
        << "RiddleOption1" << int(ActivityKindValue::CryptoQuip) << true;
}

// Both roads to the riddle sheets keep to one limit on the answer, refused with one text.
void TestRiddleChoosers::overlongAnswerIsRefused() {
    QFETCH(QString, window);
    QFETCH(int, kind);
    QFETCH(bool, fromTheFile);
    // 150 + 1 + 150 = 301 characters, one over the limit.
    const QString answer = QString(150, 'a') + " " + QString(150, 'b'); // 301 characters
    writeRiddles(fromTheFile ? QStringList{"A long one?", answer} : kThree);
    // This is a prior answer that a refused choice must leave untouched.
    Module1.ChosenAnswer = "earlier";
    RiddleChooser* chooser = open(window, kind);
    if (!fromTheFile)
        retype(chooser->Punchbox, answer);
    // An answer from the file arrives unshortened in the box, so the limit is enforced on the
    // press, not on load.
    QCOMPARE(chooser->Punchbox->text(), answer);
    const QString button = window == "ChooseRiddle" ? "Command2" : "Command3";
    dialogs->expectMessage(
        "This answer is 301 characters long. A riddle worksheet can use an answer of at most 300 "
        "characters: please shorten it or choose another riddle.",
        "Hey!");
    clickButton(chooser, button);
    // A refusal gives the message and one beep, and the window stays loaded with both the stored
    // and the typed answer unchanged.
    QCOMPARE(dialogs->beeps(), 1);
    QVERIFY(Forms::isLoaded(chooser) && chooser->isVisible());
    QVERIFY(!Forms::isLoaded<QuizOptions5>());
    QCOMPARE(Module1.ChosenAnswer, QString("earlier"));
    QCOMPARE(Module1.RiddleCount, std::int16_t(0));
    QCOMPARE(chooser->Punchbox->text(), answer);

    // Shortened by one character, it passes.
    QTest::keyClick(chooser->Punchbox, Qt::Key_End);
    // End, then Backspace, removes the final "b" and leaves answer.left(300), exactly at the
    // limit.
    QTest::keyClick(chooser->Punchbox, Qt::Key_Backspace);
    clickButton(chooser, button);
    // On the second press, ChooseRiddle stores the answer and moves on, while RiddleOption1 adds
    // it as riddle 1 and stays open.
    if (window == "ChooseRiddle") {
        QCOMPARE(Module1.ChosenAnswer, answer.left(300));
        QVERIFY(Forms::isLoaded<QuizOptions5>());
    } else {
        QCOMPARE(Module1.RiddleCount, std::int16_t(1));
        QCOMPARE(Module1.RiddleAnswers[1], answer.left(300));
    }
}

void TestRiddleChoosers::goBack_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("previous");
    QTest::addRow("ChooseRiddle to the list chooser") << "ChooseRiddle"
                                                      << "ChooseList";
    QTest::addRow("RiddleOption1 to Just For Fun") << "RiddleOption1"
                                                   << "JustForFun";
}

void TestRiddleChoosers::goBack() {
    QFETCH(QString, window);
    QFETCH(QString, previous);
    writeRiddles(kThree);
    // ListFilePath is pointed at a one-list file for the window that ChooseRiddle's Go Back leads
    // to.
    folder->writeLines("TheLists.dat", listFileLines({{"Farm Animals", {{"cow", "gives milk"}}}}));
    Module1.ListFilePath = folder->filePath("TheLists.dat");
    RiddleChooser* chooser = open(window);
    // Command1 is "Go Back" in both windows, and neither chooser may stay loaded after it.
    clickButton(chooser, "Command1");
    QVERIFY(!Forms::isLoaded<ChooseRiddle>());
    QVERIFY(!Forms::isLoaded<RiddleOption1>());
    QWidget* shownWindow = previous == "ChooseList" ? static_cast<QWidget*>(Forms::find<ChooseList>())
                                                    : static_cast<QWidget*>(Forms::find<JustForFun>());
    QVERIFY(shownWindow && shownWindow->isVisible());
}

void TestRiddleChoosers::riddleWorksheetRoadToTheWordPicker() {
    writeRiddles(kThree);
    folder->writeLines("TheLists.dat",
                       listFileLines({{"Farm Animals", {{"cow", "gives milk"}, {"hen", "lays eggs"}}}}));
    // The test starts at the main window, so the road's own order of windows is what gets checked.
    Title* title = Forms::show<Title>();
    clickButton(title, "Command1_6"); // "Create a Riddle Worksheet"
    ChooseList* chooser = Forms::find<ChooseList>();
    QVERIFY(chooser && chooser->isVisible());
    clickRow(chooser->TheLists, "Farm Animals");
    clickButton(chooser, "Command1");

    ChooseRiddle* riddles = Forms::find<ChooseRiddle>();
    QVERIFY(riddles && riddles->isVisible());
    QVERIFY(!Forms::isLoaded<ChooseList>());
    // One forward step is taken, so the choice is the second riddle, kThree[2].
    click(riddles->Image1);
    clickButton(riddles, "Command2");
    QCOMPARE(Module1.ChosenRiddle, kThree[2]);
    QCOMPARE(Module1.ChosenAnswer, kThree[3]);

    QuizOptions5* heading = Forms::find<QuizOptions5>();
    QVERIFY(heading && heading->isVisible());
    QCOMPARE(heading->Text1->text(), QString("Farm Animals Secret Riddle Worksheet"));
    // Its "Go Back" leads to the list chooser, past the riddle.
    clickButton(heading, "Command2");
    QVERIFY(Forms::find<ChooseList>() && Forms::find<ChooseList>()->isVisible());
    clickRow(Forms::find<ChooseList>()->TheLists, "Farm Animals");
    clickButton(Forms::find<ChooseList>(), "Command1");
    // Without a step, the newly loaded chooser chooses the first riddle, so the earlier visit's
    // index does not carry over.
    clickButton(Forms::find<ChooseRiddle>(), "Command2");
    QCOMPARE(Module1.ChosenRiddle, kThree[0]);
    // Command1 on the heading step is its way forward, to the word picker holding the list's
    // words.
    clickButton(Forms::find<QuizOptions5>(), "Command1");
    PickWords* picker = Forms::find<PickWords>();
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(rowTexts(picker->TheWords), (QStringList{"cow", "hen"}));
}

// ---- RiddleOption1 ----

void TestRiddleChoosers::addingAFileRiddleTakesItOffTheOffer() {
    writeRiddles(kThree);
    RiddleOption1* collector = openCollector();
    // Adding the shown file riddle stores it as riddle 1, empties both boxes, and removes it from
    // RiddleList and PunchList.
    add(collector);
    QCOMPARE(Module1.RiddleCount, std::int16_t(1));
    QCOMPARE(Module1.RiddleQuestions[1], kThree[0]);
    QCOMPARE(Module1.RiddleAnswers[1], kThree[1]);
    // Two blanks stand before the number once a riddle is added; compare with kTotal.
    QCOMPARE(collector->TotalLabel->text(), QString("Total Riddles Selected for This WorkSheet:  1"));
    QCOMPARE(shown(collector), QString(" / "));
    QCOMPARE(collector->JustAdded, 1);
    QCOMPARE(collector->RiddleList, (QStringList{kThree[2], kThree[4]}));
    QCOMPARE(collector->PunchList, (QStringList{kThree[3], kThree[5]}));

    // The next step shows the riddle that followed, at the same index.
    click(collector->Image1);
    QCOMPARE(shown(collector), QString("What gets wetter as it dries? / A towel."));
    // JustAdded holds the index at 0, where the following riddle now sits, and is then cleared.
    QCOMPARE(collector->RiddleIndex, 0);
    QCOMPARE(collector->JustAdded, 0);
    click(collector->Image1);
    QCOMPARE(shown(collector), QString("What has a neck but no head? / A bottle."));
    // The bottle now sits at index 1, and adding it leaves only the towel.
    add(collector);
    QCOMPARE(Module1.RiddleCount, std::int16_t(2));
    QCOMPARE(Module1.RiddleQuestions[2], kThree[4]);
    QCOMPARE(collector->TotalLabel->text(), QString("Total Riddles Selected for This WorkSheet:  2"));
    QCOMPARE(collector->RiddleList, (QStringList{kThree[2]}));
    QCOMPARE(dialogs->beeps(), 0);
}

void TestRiddleChoosers::addingAnEditedRiddleKeepsTheFileRiddle() {
    writeRiddles(kThree);
    RiddleOption1* collector = openCollector();
    click(collector->Image1);
    // typeText appends, so the riddle line no longer equals any file riddle.
    typeText(collector->RiddleBox, " Think!");
    add(collector);
    QCOMPARE(Module1.RiddleQuestions[1], "What gets wetter as it dries? Think!");
    // An edited riddle is stored as typed but removes nothing from the offer.
    QCOMPARE(collector->RiddleList.size(), 3);
    // Nothing was taken out, so the step shows again the file riddle at the index.
    click(collector->Image1);
    QCOMPARE(shown(collector), QString("What gets wetter as it dries? / A towel."));
    // JustAdded still holds the index at 1 once after the add. Since nothing moved into that slot,
    // the same file riddle shows again.
    QCOMPARE(collector->RiddleIndex, 1);
    click(collector->Image1);
    QCOMPARE(collector->RiddleIndex, 2);
}

void TestRiddleChoosers::addingATypedRiddle() {
    writeRiddles(kThree);
    RiddleOption1* collector = openCollector();
    retype(collector->RiddleBox, "What has four legs in the morning?");
    retype(collector->Punchbox, "A puppy, after breakfast.");
    add(collector);
    QCOMPARE(Module1.RiddleCount, std::int16_t(1));
    QCOMPARE(Module1.RiddleAnswers[1], QString("A puppy, after breakfast."));
    // A typed riddle matches no file riddle, so all three stay on offer.
    QCOMPARE(collector->RiddleList.size(), 3);
    click(collector->Image1);
    QCOMPARE(shown(collector), QString("What has keys but opens no door? / A piano."));
}

void TestRiddleChoosers::anEditedAnswerAloneStillTakesTheRiddle() {
    // Only the riddle line is compared with the file.
    writeRiddles(kThree);
    RiddleOption1* collector = openCollector();
    retype(collector->Punchbox, "A grand piano.");
    add(collector);
    // The stored answer is the typed one, yet the offer still loses the piano riddle, because only
    // the riddle line matched.
    QCOMPARE(Module1.RiddleAnswers[1], QString("A grand piano."));
    QCOMPARE(collector->RiddleList, (QStringList{kThree[2], kThree[4]}));
}

void TestRiddleChoosers::emptyBoxRefusesWithABeep_data() {
    QTest::addColumn<QString>("riddle");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("added");
    QTest::addRow("no riddle") << ""
                               << "An answer" << false;
    QTest::addRow("no answer") << "A riddle"
                               << "" << false;
    QTest::addRow("neither") << ""
                             << "" << false;
    // Boxes are not trimmed: a box of blanks counts as filled and is added.
    QTest::addRow("blanks count as filled") << "   "
                                            << " " << true;
}

void TestRiddleChoosers::emptyBoxRefusesWithABeep() {
    QFETCH(QString, riddle);
    QFETCH(QString, answer);
    QFETCH(bool, added);
    writeRiddles(kThree);
    RiddleOption1* collector = openCollector();
    retype(collector->RiddleBox, riddle);
    retype(collector->Punchbox, answer);
    add(collector);
    QCOMPARE(Module1.RiddleCount, std::int16_t(added ? 1 : 0));
    // An empty box is refused with a beep only, no message, and both boxes keep what was typed.
    QCOMPARE(dialogs->beeps(), added ? 0 : 1);
    QVERIFY(dialogs->calls().isEmpty());
    QCOMPARE(collector->JustAdded, added ? 1 : 0);
    if (!added)
        QCOMPARE(shown(collector), riddle + " / " + answer);
}

void TestRiddleChoosers::backwardStepKeepsTheStepAfterAnAdd() {
    writeRiddles(kThree);
    RiddleOption1* collector = openCollector();
    click(collector->Image1);
    add(collector); // takes out the second riddle
    // The backward step goes from index 1, emptied by the add, to 0 without clearing JustAdded.
    click(collector->Image2);
    QCOMPARE(shown(collector), QString("What has keys but opens no door? / A piano."));
    QCOMPARE(collector->JustAdded, 1);
    // The forward step still stays on its index once.
    click(collector->Image1);
    // The forward step after the add stays on index 0 once, so the piano shows again, and only the
    // next step moves on to the bottle.
    QCOMPARE(shown(collector), QString("What has keys but opens no door? / A piano."));
    click(collector->Image1);
    QCOMPARE(shown(collector), QString("What has a neck but no head? / A bottle."));
    QCOMPARE(dialogs->beeps(), 0);
}

void TestRiddleChoosers::addingTheLastRiddle() {
    writeRiddles(kThree);
    RiddleOption1* collector = openCollector();
    click(collector->Image1);
    click(collector->Image1);
    // At index 2, adding removes the last riddle, so the index now points past the two that are
    // left.
    add(collector);
    QCOMPARE(collector->RiddleList.size(), 2);
    // Nothing follows it: the step beeps and shows the new last riddle.
    click(collector->Image1);
    QCOMPARE(dialogs->beeps(), 1);
    // The step brings the index back to the new last riddle, 1, and shows the towel with a beep.
    QCOMPARE(collector->RiddleIndex, 1);
    QCOMPARE(shown(collector), QString("What gets wetter as it dries? / A towel."));
}

void TestRiddleChoosers::addingEveryRiddle() {
    writeRiddles(kThree);
    RiddleOption1* collector = openCollector();
    for (int i = 0; i < 3; ++i) {
        add(collector);
        click(collector->Image1); // the riddle that followed, without a beep; after the last, a beep
    }
    QCOMPARE(Module1.RiddleCount, std::int16_t(3));
    QCOMPARE(collector->RiddleList, QStringList());
    // Only the forward step after the third add beeps, since nothing followed the last riddle.
    QCOMPARE(dialogs->beeps(), 1);
    // An empty offer: the steps only beep, and the index stays in the list's range.
    click(collector->Image1);
    click(collector->Image2);
    // Each step on an empty offer beeps, one forward and one back, for 3 beeps in all, and the
    // index stays at 0.
    QCOMPARE(dialogs->beeps(), 3);
    QCOMPARE(collector->RiddleIndex, 0);
    QCOMPARE(shown(collector), QString(" / "));
    // The riddles are stored in the order they were added, which here is the file's order.
    QCOMPARE(
        (QStringList{Module1.RiddleQuestions[1], Module1.RiddleQuestions[2], Module1.RiddleQuestions[3]}),
        (QStringList{kThree[0], kThree[2], kThree[4]}));
}

void TestRiddleChoosers::continueWithNoneRefuses() {
    writeRiddles(kThree);
    RiddleOption1* collector = openCollector();
    // Continue (Command2) with no riddle added refuses with this message and one beep.
    dialogs->expectMessage(kNoneAdded, "Hey!");
    clickButton(collector, "Command2");
    QCOMPARE(dialogs->beeps(), 1);
    QVERIFY(collector->isVisible() && Forms::isLoaded<RiddleOption1>());
    QVERIFY(!Forms::isLoaded<QuizOptions5>());
}

void TestRiddleChoosers::continueOpensTheHeadingStep_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("heading");
    // Kinds 7 and 8 are the coded-riddles and crypto-quip values of ActivityKindValue, and each
    // sets the heading that is proposed.
    QTest::addRow("coded riddles") << 7 << "Coded Riddles Worksheet";
    QTest::addRow("crypto-quip") << 8 << "Cryptoquip Worksheet";
}

void TestRiddleChoosers::continueOpensTheHeadingStep() {
    QFETCH(int, kind);
    QFETCH(QString, heading);
    writeRiddles(kThree);
    RiddleOption1* collector = openCollector(kind);
    add(collector);
    clickButton(collector, "Command2");
    QuizOptions5* step = Forms::find<QuizOptions5>();
    QVERIFY(step && step->isVisible());
    QVERIFY(!Forms::isLoaded<RiddleOption1>());
    QCOMPARE(step->Text1->text(), heading);
    QCOMPARE(Module1.RiddleCount, std::int16_t(1));
    QCOMPARE(Module1.RiddleQuestions[1], kThree[0]);

    // Going back collects anew.
    clickButton(step, "Command2");
    RiddleOption1* again = Forms::find<RiddleOption1>();
    QVERIFY(again && again->isVisible());
    QVERIFY(!Forms::isLoaded<QuizOptions5>());
    // Going back from the heading step clears the collected riddles and reloads the full offer.
    QCOMPARE(Module1.RiddleCount, std::int16_t(0));
    QCOMPARE(Module1.RiddleQuestions[1], QString());
    QCOMPARE(again->RiddleList.size(), 3);
}

void TestRiddleChoosers::twentyRiddlesAtMost() {
    writeRiddles(kThree);
    RiddleOption1* collector = openCollector();
    // Each typed pair is one add, so twenty adds fill the worksheet.
    for (int i = 1; i <= 20; ++i) {
        retype(collector->RiddleBox, QString("Riddle %1?").arg(i));
        retype(collector->Punchbox, QString("Answer %1.").arg(i));
        add(collector);
    }
    QCOMPARE(Module1.RiddleCount, std::int16_t(20));
    QCOMPARE(collector->TotalLabel->text(), QString("Total Riddles Selected for This WorkSheet:  20"));
    retype(collector->RiddleBox, "Riddle 21?");
    retype(collector->Punchbox, "Answer 21.");
    dialogs->expectMessage(kTooMany, "Hey!");
    // The 21st add is refused with kTooMany and a beep. The count, the 20th riddle and the label
    // stay as they were.
    add(collector);
    QCOMPARE(dialogs->beeps(), 1);
    QCOMPARE(Module1.RiddleCount, std::int16_t(20));
    QCOMPARE(Module1.RiddleQuestions[20], QString("Riddle 20?"));
    QCOMPARE(collector->TotalLabel->text(), QString("Total Riddles Selected for This WorkSheet:  20"));
    QCOMPARE(shown(collector), QString("Riddle 21? / Answer 21."));
    // The refusal leaves JustAdded as the 20th add set it.
    QCOMPARE(collector->JustAdded, 1); // from the 20th
}

void TestRiddleChoosers::cryptoQuipAnswerNeedsTwoLetters_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("added");
    // Letters are counted without regard to case and only from A to Z: "Aaa!" and "a A a" hold one
    // distinct letter, and "42?" holds none.
    QTest::addRow("one letter") << 8 << "Aaa!" << false;
    QTest::addRow("one letter in both cases") << 8 << "a A a" << false;
    QTest::addRow("no letter") << 8 << "42?" << false;
    // Accented letters do not count, so only the plain "a" is counted here.
    QTest::addRow("foreign letters are no letters A to Z") << 8 << QString::fromUtf8("Éé è a") << false;
    QTest::addRow("two letters") << 8 << "No!" << true;
    QTest::addRow("coded riddles take any answer") << 7 << "Aaa!" << true;
}

void TestRiddleChoosers::cryptoQuipAnswerNeedsTwoLetters() {
    QFETCH(int, kind);
    QFETCH(QString, answer);
    QFETCH(bool, added);
    writeRiddles(kThree);
    RiddleOption1* collector = openCollector(kind);
    // Only the answer is retyped, so the file riddle stays shown in RiddleBox.
    retype(collector->Punchbox, answer);
    if (!added)
        dialogs->expectMessage(kTwoLetters, "Hey!");
    add(collector);
    QCOMPARE(Module1.RiddleCount, std::int16_t(added ? 1 : 0));
    QCOMPARE(dialogs->beeps(), added ? 0 : 1);
    if (!added) {
        // A refused answer stays in the box, and the file riddle is neither stored nor taken off
        // the offer.
        QCOMPARE(shown(collector), kThree[0] + " / " + answer);
        QCOMPARE(collector->RiddleList.size(), 3);
        QCOMPARE(collector->TotalLabel->text(), kTotal + "0");
    }
}

void TestRiddleChoosers::everyLoadStartsAfresh() {
    writeRiddles(kThree);
    // The road starts from Title and goes through JustForFun, which both collector kinds are
    // reached from and return to.
    Title* title = Forms::show<Title>();
    clickButton(title, "Command3");
    clickButton(Forms::find<JustForFun>(), "Command3"); // "Crypto-Quip Worksheet"
    RiddleOption1* collector = Forms::find<RiddleOption1>();
    QVERIFY(collector && collector->isVisible());
    QVERIFY(!Forms::isLoaded<JustForFun>());
    QCOMPARE(Module1.ActivityKind, ActivityKindValue::CryptoQuip);
    add(collector);
    add(collector); // the boxes are empty now: a beep
    QCOMPARE(Module1.RiddleCount, std::int16_t(1));
    clickButton(collector, "Command1");
    clickButton(Forms::find<JustForFun>(), "Command2"); // "Coded Riddle Worksheet"
    collector = Forms::find<RiddleOption1>();
    QVERIFY(collector && collector->isVisible());
    QCOMPARE(Module1.ActivityKind, ActivityKindValue::CodedRiddles);
    // Module1 is shared, yet a new load resets the count, the first slots, the offer, JustAdded
    // and the label.
    QCOMPARE(Module1.RiddleCount, std::int16_t(0));
    QCOMPARE(Module1.RiddleQuestions[1], QString());
    QCOMPARE(Module1.RiddleAnswers[1], QString());
    QCOMPARE(collector->RiddleList.size(), 3);
    QCOMPARE(collector->JustAdded, 0);
    QCOMPARE(collector->TotalLabel->text(), kTotal + "0");
    QCOMPARE(shown(collector), QString("What has keys but opens no door? / A piano."));
}

void TestRiddleChoosers::typedTextIsKeptToWhatTheFilesHold_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    // This makes four rows: each window paired with each of its two boxes.
    for (const QString window : {"ChooseRiddle", "RiddleOption1"})
        for (const QString box : {"RiddleBox", "Punchbox"})
            QTest::addRow("%s %s", qPrintable(window), qPrintable(box)) << window << box;
}

void TestRiddleChoosers::typedTextIsKeptToWhatTheFilesHold() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    // An empty riddle file gives no notice, so the only dialog expected is the one about
    // characters.
    writeRiddles({});
    RiddleChooser* chooser = open(window);
    auto* edit = control<QLineEdit>(chooser, box);
    // U+0416 has no byte in the Windows-1252 code page the files use, while é has one, so only
    // U+0416 is dropped and named.
    dialogs->expectMessage("Tavrelo's files cannot hold these characters, so they were left out: \u0416",
                           "Hey!");
    typeText(edit, QString::fromUtf8("Caf\u00e9 \u0416!"));
    // The notice is polled for up to Waits::kDeadline rather than checked at once after typing.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->calls().size(), 1, Waits::kDeadline);
    QCOMPARE(edit->text(), QString::fromUtf8("Caf\u00e9 !"));
    QCOMPARE(dialogs->beeps(), 1);
    // A pasted line break becomes a blank: a riddle is one line of the file.
    edit->clear();
    // insert puts the text in as one edit, not key by key, and the filter still applies.
    edit->insert("two\nlines");
    QCOMPARE(edit->text(), QString("two lines"));
}

// ---- The riddle file ----

void TestRiddleChoosers::theRiddleFile_data() {
    QTest::addColumn<QByteArray>("bytes"); // "-" for no file, "/" for a folder in its place
    QTest::addColumn<QStringList>("riddles");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("notice");
    // Each accepted layout must yield exactly these two pairs.
    const QStringList two = {"R1", "R2"}, twoAnswers = {"A1", "A2"};
    QTest::addRow("CR LF") << QByteArray("R1\r\nA1\r\nR2\r\nA2\r\n") << two << twoAnswers << "";
    QTest::addRow("LF alone, no end on the last line")
        << QByteArray("R1\nA1\nR2\nA2") << two << twoAnswers << "";
    QTest::addRow("CR alone") << QByteArray("R1\rA1\rR2\rA2\r") << two << twoAnswers << "";
    // Doubled line ends must not shift the pairing, whether they are read as one end or as a
    // dropped blank line.
    QTest::addRow("doubled line ends: CR CR LF")
        << QByteArray("R1\r\r\nA1\r\r\nR2\r\r\nA2\r\r\n") << two << twoAnswers << "";
    QTest::addRow("a blank line between two riddles")
        << QByteArray("R1\r\nA1\r\n\r\nR2\r\nA2\r\n") << two << twoAnswers << "";
    // Blank lines, including those of only spaces and tabs, are dropped wherever they stand before
    // pairing.
    QTest::addRow("blank lines first, last, doubled and of blanks only")
        << QByteArray("\r\n \t \r\nR1\r\nA1\r\n\r\n\n\rR2\r\nA2\r\n   \r\n\r\n") << two << twoAnswers << "";
    // A blank line between a riddle and its answer is dropped too, so R1 still pairs with A1.
    QTest::addRow("a blank line between a riddle and its answer")
        << QByteArray("R1\r\n\r\nA1\r\nR2\r\nA2\r\n") << two << twoAnswers << "";
    // Only blank lines are dropped, so blanks and tabs inside a kept line stay.
    QTest::addRow("blanks around a riddle or an answer are kept")
        << QByteArray(" R1 \r\n\tA1\r\n") << QStringList{" R1 "} << QStringList{"\tA1"} << "";
    // Three non-blank lines cannot pair, so the whole file is refused, R1 and A1 included.
    QTest::addRow("cut short: the last riddle has no answer")
        << QByteArray("R1\r\nA1\r\nR2\r\n") << QStringList{} << QStringList{} << kUnpaired;
    // R1, R2, A2, R3, A3 is five lines, and pairing them anyway would make R2 an answer.
    QTest::addRow("an answer missing in the middle")
        << QByteArray("R1\r\nR2\r\nA2\r\nR3\r\nA3\r\n") << QStringList{} << QStringList{} << kUnpaired;
    // Once the blanks are dropped, R1, R2 and A2 are three lines and cannot pair.
    QTest::addRow("a blank line in place of an answer")
        << QByteArray("R1\r\n\r\nR2\r\nA2\r\n\r\n") << QStringList{} << QStringList{} << kUnpaired;
    QTest::addRow("one line") << QByteArray("R1") << QStringList{} << QStringList{} << kUnpaired;
    // An empty file is not a fault: it gives no riddles and no notice.
    QTest::addRow("empty") << QByteArray("") << QStringList{} << QStringList{} << "";
    QTest::addRow("blank lines only")
        << QByteArray("\r\n \r\n\r\r\n") << QStringList{} << QStringList{} << "";
    // Bytes are read as Windows-1252: 0xE9, 0x80, 0xBF and 0xFF give é, €, ¿ and ÿ, while 0x81,
    // unassigned there, comes through as U+0081.
    QTest::addRow("8-bit letters and odd bytes")
        << QByteArray("Caf\xe9 \x81?\r\n\x80 5, \xbf\xff!\r\n")
        << QStringList{QString::fromUtf8("Caf\u00e9 \u0081?")}
        << QStringList{QString::fromUtf8("\u20ac 5, \u00bf\u00ff!")} << "";
    QTest::addRow("missing") << QByteArray("-") << QStringList{} << QStringList{} << kMissing;
    // A folder named Riddles.dat cannot be read as a file, and the notice ends with that reason.
    QTest::addRow("unreadable: a folder of that name")
        << QByteArray("/") << QStringList{} << QStringList{}
        << "The riddle file could not be read, so there are no riddles to choose from. You can still type "
           "riddles "
           "of your own. (Riddles.dat is a folder, not a file.)";
}

void TestRiddleChoosers::theRiddleFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, riddles);
    QFETCH(QStringList, answers);
    QFETCH(QString, notice);
    // "-" writes nothing and "/" makes a folder in the file's place. Any other bytes are written
    // as they stand.
    if (bytes == "/")
        QVERIFY(QDir().mkdir("Riddles.dat"));
    else if (bytes != "-")
        folder->writeBytes("Riddles.dat", bytes);

    // LoadRiddles reports the pairs and the problem text separately, so both are checked before
    // any window shows them.
    const RiddleFile::LoadResult loaded = RiddleFile::LoadRiddles(RiddleFile::path());
    QCOMPARE(loaded.riddles.riddles, riddles);
    QCOMPARE(loaded.riddles.answers, answers);
    QCOMPARE(loaded.problem, notice);

    // Both windows open with what was read; a problem is said once, when the window opens.
    for (const QString window : {"ChooseRiddle", "RiddleOption1"}) {
        // Calls are cleared for each window, so each one must give its own notice.
        dialogs->clear();
        if (!notice.isEmpty())
            dialogs->expectMessage(notice, "Oops!");
        RiddleChooser* chooser = open(window);
        QVERIFY(chooser && chooser->isVisible());
        // A problem is told once, at opening. The steps after it only beep, so the count of calls
        // stays the same.
        QCOMPARE(dialogs->calls().size(), notice.isEmpty() ? 0 : 1);
        QCOMPARE(chooser->RiddleList, riddles);
        QCOMPARE(chooser->PunchList, answers);
        // value(0) gives an empty string on an empty list, so an empty offer expects " / ".
        QCOMPARE(shown(chooser), riddles.value(0) + " / " + answers.value(0));
        click(chooser->Image1);
        click(chooser->Image2);
        QCOMPARE(dialogs->calls().size(), notice.isEmpty() ? 0 : 1);
        // Each window is unloaded, and its events run, before the other one opens.
        Forms::unload(chooser);
        Waits::dueEvents();
    }
}

void TestRiddleChoosers::emptyOfferOnlyBeeps_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("file");
    for (const QString window : {"ChooseRiddle", "RiddleOption1"})
        for (const QString file : {"empty", "missing", "unpaired"})
            QTest::addRow("%s, %s file", qPrintable(window), qPrintable(file)) << window << file;
}

void TestRiddleChoosers::emptyOfferOnlyBeeps() {
    QFETCH(QString, window);
    QFETCH(QString, file);
    if (file == "missing") {
        dialogs->expectMessage(kMissing, "Oops!");
    } else if (file == "unpaired") {
        // Shifted pairs would offer answers as riddles: none is offered, and the notice says why.
        writeRiddles({kThree[0], kThree[1], kThree[2], kThree[4], kThree[5]});
        dialogs->expectMessage(kUnpaired, "Oops!");
    } else {
        writeRiddles({});
    }
    RiddleChooser* chooser = open(window);
    QVERIFY(chooser && chooser->isVisible());
    // An empty file offers nothing without any notice, while a missing or unpaired file gives its
    // notice once.
    QCOMPARE(dialogs->calls().size(), file == "empty" ? 0 : 1);
    QCOMPARE(shown(chooser), QString(" / "));
    retype(chooser->RiddleBox, "What is mine?");
    retype(chooser->Punchbox, "My riddle.");
    for (int i = 0; i < 3; ++i) {
        click(chooser->Image1);
        click(chooser->Image2);
    }
    // With nothing to offer, three forward and three back steps each beep and keep what was typed,
    // for 6 beeps.
    QCOMPARE(dialogs->beeps(), 6);
    QCOMPARE(chooser->RiddleIndex, 0);
    QCOMPARE(shown(chooser), QString("What is mine? / My riddle."));
    // A typed riddle still goes on.
    if (window == "RiddleOption1") {
        add(static_cast<RiddleOption1*>(chooser));
        QCOMPARE(Module1.RiddleCount, std::int16_t(1));
        click(chooser->Image1); // after an add on an empty offer
        QCOMPARE(chooser->RiddleIndex, 0);
        // The forward step after an add on an empty offer still beeps and keeps the index at 0.
        QCOMPARE(dialogs->beeps(), 7);
    }
    clickButton(chooser, "Command2"); // "Continue" or "Choose This Riddle"
    QVERIFY(Forms::find<QuizOptions5>() && Forms::find<QuizOptions5>()->isVisible());
    // With no file riddle, the typed answer is what ChooseRiddle stores.
    if (window == "ChooseRiddle")
        QCOMPARE(Module1.ChosenAnswer, QString("My riddle."));
}

void TestRiddleChoosers::theShippedRiddles() {
    folder->copyShipped("Riddles.dat");
    const QByteArray bytes = folder->readBytes("Riddles.dat");
    // Lines must end with CR LF throughout, the last one included, so every LF and every CR
    // belongs to such a pair.
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\r'));
    const QStringList lines = LineFile::splitLines(bytes);
    // The file must have an even number of lines and at least 50 pairs, and the pair count is
    // printed on failure.
    QCOMPARE(lines.size() % 2, 0);
    QVERIFY2(lines.size() / 2 >= 50, qPrintable(QString::number(lines.size() / 2)));

    // It reads as it always has: its lines two by two, none left out.
    const RiddleFile::LoadResult loaded = RiddleFile::LoadRiddles(RiddleFile::path());
    QCOMPARE(loaded.problem, QString());
    const RiddleFile::Riddles& shipped = loaded.riddles;
    QCOMPARE(shipped.riddles.size(), lines.size() / 2);
    for (int i = 0; i < shipped.riddles.size(); ++i) {
        QCOMPARE(shipped.riddles[i], lines[2 * i]);
        QCOMPARE(shipped.answers[i], lines[2 * i + 1]);
    }
    std::set<QString> distinct;
    for (int i = 0; i < shipped.riddles.size(); ++i) {
        const QString& riddle = shipped.riddles[i];
        const QString& answer = shipped.answers[i];
        // Every riddle must have text and must appear only once.
        QVERIFY2(!riddle.trimmed().isEmpty() && distinct.insert(riddle).second, qPrintable(riddle));
        // Riddles and answers must both fit the files' code page.
        QVERIFY2(Cp1252::canEncode(riddle) && Cp1252::canEncode(answer), qPrintable(riddle));
        // Every answer suits every riddle activity: the crypto-quip's hint and the riddle worksheet's table.
        QVERIFY2(answer.size() <= kMaxRiddleAnswer, qPrintable(answer));
        std::set<QChar> letters;
        // This is the same rule as the crypto-quip check: at least two distinct letters from A to
        // Z after upper-casing.
        for (const QChar c : answer.toUpper())
            if (c >= 'A' && c <= 'Z')
                letters.insert(c);
        QVERIFY2(letters.size() >= 2, qPrintable(answer));
    }

    // The riddle worksheet chooser opens on the first shipped riddle with no notice.
    RiddleChooser* chooser = open("ChooseRiddle");
    QCOMPARE(chooser->RiddleList, shipped.riddles);
    QCOMPARE(shown(chooser), shipped.riddles[0] + " / " + shipped.answers[0]);
    QVERIFY(dialogs->calls().isEmpty());
}

QTEST_MAIN(TestRiddleChoosers)
#include "tst_riddlechoosers.moc"
