#pragma once

// The crossword's road driven as a teacher drives it, from "Create a Crossword Puzzle" to the result window
// and on to the worksheet; shared by the crossword's window, road and assembly tests.
#include "Driving.h"
#include "ListFileLines.h"
#include "ScriptedDialogs.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "app/Title.h"
#include "editor/RichTextDocument.h"
#include "lists/ChooseList.h"
#include "lists/PickWords.h"
#include "lists/QuizOptions5.h"
#include "platform/ClickableLabel.h"
#include "platform/Forms.h"
#include "puzzles/CrossOption1.h"
#include "puzzles/CrossOption2.h"
#include "puzzles/CrossPrint.h"
#include "puzzles/CrossWord.h"
#include "puzzles/CrossWordFill.h"
#include "puzzles/CrosswordBuilder.h"
#include "puzzles/CrosswordTiming.h"
#include "puzzles/CrosswordWorksheet.h"
#include "puzzles/NewCross1.h"
#include "puzzles/PleaseWait.h"
#include "state/Module1.h"

#include <QCheckBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace CrosswordRoad {

using Driving::clickButton;
using Driving::clickRow;

inline const QString kOrphans =
    "Because of the words selected, this puzzle contains \"orphans\" (uncrossed words). You can click the "
    "<Remake Puzzle> button to try making the puzzle again if you wish. For the best results, you may need "
    "to "
    "use less words. If the orphans don't bother you, then proceed as usual.";
inline const QString kFailure =
    "The program was unable to make this puzzle. To try again, you can either select fewer words, have the "
    "computer choose the words for you by choosing the <Make Best Puzzle> option, or you can move the Speed "
    "Vs. Quality slider further to the right and try again...";
inline const QString kCreateWorksheet =
    "It will take a few seconds to compile the worksheet. During that time, "
    "do not use the keyboard or mouse. Click OK when you are ready to begin.";
inline const QString kAllDone = "Ok! This crossword worksheet is ready for editing, saving, or printing!";
inline const QString kFiftyWords = "There is a limit of 50 words for a crossword puzzle. Would you like to "
                                   "choose the first 50 words on this list?";
inline const QString kFiftyTip = "Tip: If you use the <Make Best Puzzle> option on the previous screen, you "
                                 "will get a much better puzzle with more words in it.";

// Farm words that cross each other readily.
inline const QList<QPair<QString, QString>> kFarm = {
    {"cow", "gives milk"},        {"hen", "lays eggs"},          {"pig", "likes mud"},
    {"goat", "eats anything"},    {"horse", "pulls the plough"}, {"sheep", "gives wool"},
    {"duck", "swims on ponds"},   {"barn", "where hay is kept"}, {"tractor", "farm machine"},
    {"farmer", "works the land"}, {"meadow", "grassy field"},    {"rooster", "wakes the farm"},
};

// Words that share no letter: each only crosses itself, so every other one is an orphan.
inline QList<QPair<QString, QString>> lonelyWords(int count, int length) {
    QList<QPair<QString, QString>> words;
    const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int i = 0; i < count; ++i)
        words.append({QString(length, letters[i % letters.size()]), QString("lonely %1").arg(i + 1)});
    return words;
}

// Short timers, so a whole road takes a fraction of a second.
inline void shortenTimers() {
    CrosswordTiming::intervals() = {20, 10, 10, 10, 20};
}

// From the main window's "Create a Crossword Puzzle" through the list chooser and the heading step to the
// first crossword option; returns it.
inline CrossOption1* openOptions(const QString& listName) {
    Title* title = Forms::find<Title>();
    if (!title)
        title = Forms::show<Title>();
    if (!title || !title->isVisible()) {
        QTest::qFail("no main window", __FILE__, __LINE__);
        return nullptr;
    }
    clickButton(title, "Command1_1");
    ChooseList* chooser = Forms::find<ChooseList>();
    if (!chooser) {
        QTest::qFail("no list chooser", __FILE__, __LINE__);
        return nullptr;
    }
    clickRow(chooser->TheLists, listName);
    clickButton(chooser, "Command1");
    QuizOptions5* heading = Forms::find<QuizOptions5>();
    if (!heading) {
        QTest::qFail("no heading step", __FILE__, __LINE__);
        return nullptr;
    }
    clickButton(heading, "Command1");
    return Forms::find<CrossOption1>();
}

// On the first option: moves the slider with `keys`, then "Continue"; returns the second option.
inline CrossOption2* chooseQuality(CrossOption1* options, const QList<Qt::Key>& keys = {}) {
    auto* bar = options ? options->findChild<QScrollBar*>("QualityBar") : nullptr;
    if (!bar) {
        QTest::qFail("no quality bar", __FILE__, __LINE__);
        return nullptr;
    }
    for (Qt::Key key : keys)
        QTest::keyClick(bar, key);
    clickButton(options, "Command1");
    return Forms::find<CrossOption2>();
}

// The result window once the build has finished and its first tick has closed the progress window.
inline CrossPrint* waitForResult() {
    if (!QTest::qWaitFor(
            [] {
                CrossPrint* result = Forms::find<CrossPrint>();
                return result && result->isVisible() && !Forms::isLoaded<PickWords>();
            },
            Waits::kDeadline)) {
        QTest::qFail("the result window never came", __FILE__, __LINE__);
        return nullptr;
    }
    return Forms::find<CrossPrint>();
}

// The whole road with "Make Best Puzzle": the result window.
inline CrossPrint* bestPuzzle(const QString& listName, const QList<Qt::Key>& keys = {}) {
    CrossOption2* choice = chooseQuality(openOptions(listName), keys);
    if (!choice)
        return nullptr;
    clickButton(choice, "Command1");
    return waitForResult();
}

// The whole road with "Let me choose the words", marking `marked` in the picker: the result window, or
// nullptr when `waitForIt` is false (a build expected to fail).
inline CrossPrint* ownChoice(const QString& listName, const QStringList& marked,
                             const QList<Qt::Key>& keys = {}, bool waitForIt = true) {
    CrossOption2* choice = chooseQuality(openOptions(listName), keys);
    if (!choice)
        return nullptr;
    clickButton(choice, "Command2");
    PickWords* picker = Forms::find<PickWords>();
    if (!picker || !picker->isVisible()) {
        QTest::qFail("no word picker", __FILE__, __LINE__);
        return nullptr;
    }
    for (const QString& word : marked)
        clickRow(picker->TheWords, word);
    clickButton(picker, "Command2");
    return waitForIt ? waitForResult() : nullptr;
}

// Squares shown on a grid page, by index.
inline QList<int> shownSquares(GridPage* page) {
    QList<int> shown;
    for (int i = 0; i < int(page->Square.size()); ++i)
        if (!page->Square[std::size_t(i)]->isHidden())
            shown << i;
    return shown;
}

} // namespace CrosswordRoad
