/*
 * Drives the program's windows as a user would, by their buttons, rows and keys through Driving,
 * each road built on the one before it: the main window leads to the list chooser, kList to the
 * format or heading step, the heading to the word picker, and "Choose All" then "Done" to the
 * activity's window. A road hands back the window it reached through opened, so one that breaks on
 * the way yields nullptr. Message boxes met on the way are queued on the ScriptedDialogs before
 * they show, and a road that must have them answered waits until none are pending.
 */
#include "ProgramRoads.h"

#include "Driving.h"
#include "TestProgramFolder.h"
#include "Waits.h"
#include "activities/ChooseRiddle.h"
#include "activities/CodeForm.h"
#include "activities/QuizForm.h"
#include "activities/QuizOptions3.h"
#include "activities/RiddleForm.h"
#include "activities/Scramble.h"
#include "activities/ScrambleOption1.h"
#include "activities/StudyGuideForm.h"
#include "app/OpenWorksheet.h"
#include "app/Title.h"
#include "editor/WorksheetEditor.h"
#include "lists/ChooseList.h"
#include "lists/PickWords.h"
#include "lists/QuizOptions5.h"
#include "puzzles/CrossOption1.h"
#include "puzzles/CrossOption2.h"
#include "puzzles/CrossPrint.h"
#include "puzzles/CrosswordWorksheet.h"
#include "puzzles/PuzzleSize.h"
#include "puzzles/QuizOptions.h"
#include "puzzles/WordSearchForm.h"

#include <QAction>
#include <QListWidget>
#include <QScrollBar>

namespace ProgramRoads {

using namespace Driving;

// Each of the five shipped files is copied into the test's program folder through copyShipped.
void copyShippedData(const TestProgramFolder& folder) {
    for (const char* file :
         {"tvdata.dat", "TheLists.dat", "Riddles.dat", "titleback.jpg", "tavrelobackground.jpg"})
        folder.copyShipped(QString::fromLatin1(file));
}

// Takes the Title that Forms already has, and shows one only when Forms finds none.
Title* mainWindow() {
    Title* title = Forms::find<Title>();
    return title ? title : Forms::show<Title>();
}

// nullptr when no list chooser became visible after the click.
ChooseList* listChooser(const char* activity) {
    clickButton(mainWindow(), activity);
    return opened<ChooseList>();
}

// Success is judged by the chooser having unloaded, not by what opens next, so callers check that
// window themselves.
bool beginWithTheList(const char* activity) {
    ChooseList* chooser = listChooser(activity);
    if (!chooser)
        return false;
    clickRow(chooser->TheLists, kList);
    clickButton(chooser, "Command1");
    return !Forms::isLoaded<ChooseList>();
}

QuizOptions3* quizFormatStep() {
    return beginWithTheList(Activity::Quiz) ? opened<QuizOptions3>() : nullptr;
}

QuizOptions5* headingStep(const char* activity, const char* format) {
    if (!beginWithTheList(activity))
        return nullptr;
    // When no format step is visible, the road goes straight on to the heading step without
    // clicking anything.
    if (QuizOptions3* step = opened<QuizOptions3>()) {
        clickButton(step, format);
        clickButton(step, "Command1");
    }
    return opened<QuizOptions5>();
}

PickWords* wordPicker(const char* activity, const char* format) {
    QuizOptions5* heading = headingStep(activity, format);
    if (!heading)
        return nullptr;
    // Command1 takes the proposed heading as it stands.
    clickButton(heading, "Command1");
    return opened<PickWords>();
}

void markAllAndFinish(const char* activity, const char* format) {
    // Nothing is clicked when the picker was not reached, so the caller's opened check gives
    // nullptr.
    if (PickWords* picker = wordPicker(activity, format)) {
        clickButton(picker, "ChooseRandom");
        clickButton(picker, "Command2");
    }
}

QuizOptions* wordSearchOptions(ScriptedDialogs& dialogs) {
    // Queued before the picker is reached, as the picker gives this notice first; words are chosen
    // only after the notice has been answered.
    dialogs.expectMessage("For this activity, spaces have been removed to create a better puzzle.",
                          "Notice:");
    PickWords* picker = wordPicker(Activity::WordSearch);
    // Gives up when the picker was not reached or the notice was not answered within the deadline.
    if (!picker || !QTest::qWaitFor([&] { return dialogs.pending() == 0; }, Waits::kDeadline))
        return nullptr;
    clickButton(picker, "ChooseRandom");
    clickButton(picker, "Command2");
    return opened<QuizOptions>();
}

PuzzleSize* puzzleSize(ScriptedDialogs& dialogs) {
    QuizOptions* options = wordSearchOptions(dialogs);
    if (!options)
        return nullptr;
    clickButton(options, "Command1");
    return opened<PuzzleSize>();
}

QuizForm* quiz(const char* format) {
    markAllAndFinish(Activity::Quiz, format);
    return opened<QuizForm>();
}

Scramble* scramble() {
    // The scramble has its own option step where the quiz has its format step, so headingStep is
    // not used here.
    if (!beginWithTheList(Activity::Scramble) || !opened<ScrambleOption1>())
        return nullptr;
    clickButton(opened<ScrambleOption1>(), "Command1"); // with hints
    // The heading step passed with its proposed heading, as on the other roads.
    clickButton(opened<QuizOptions5>(), "Command1");
    if (PickWords* picker = opened<PickWords>()) {
        clickButton(picker, "ChooseRandom");
        clickButton(picker, "Command2");
    }
    return opened<Scramble>();
}

StudyGuideForm* studyGuide() {
    markAllAndFinish(Activity::StudySheet);
    return opened<StudyGuideForm>();
}

CodeForm* secretCode() {
    markAllAndFinish(Activity::SecretCode);
    return opened<CodeForm>();
}

RiddleForm* riddleWorksheet() {
    // The riddle worksheet takes the riddle chooser's first riddle, then its heading and words.
    if (!beginWithTheList(Activity::RiddleWorksheet))
        return nullptr;
    clickButton(opened<ChooseRiddle>(), "Command2");
    clickButton(opened<QuizOptions5>(), "Command1");
    // The picker is checked before its two clicks, and a road that stops here gives nullptr.
    PickWords* picker = opened<PickWords>();
    if (!picker)
        return nullptr;
    clickButton(picker, "ChooseRandom");
    clickButton(picker, "Command2");
    return opened<RiddleForm>();
}

WordSearchForm* wordSearch(ScriptedDialogs& dialogs) {
    // When the size step was not reached nothing is clicked, and opened gives nullptr.
    if (PuzzleSize* size = puzzleSize(dialogs))
        clickButton(size, "Command1");
    return opened<WordSearchForm>();
}

void saveQuiz(ScriptedDialogs& dialogs, const QString& name) {
    // The quiz in the default format, QuizFormat::ChooseWord.
    QuizForm* sheet = quiz();
    if (!sheet)
        return;
    // Queued in the order the save asks: the file name, No to the key, then the success notice,
    // whose text is left null so any text passes.
    dialogs.expectInput(name, "What would you like to call this file?");
    dialogs.expectYesNo(Answer::No, "Also Save Answer Key?");
    dialogs.expectMessage(QString(), "Export Successful");
    clickTool(sheet, "Save");
    // Back leaves the quiz for the main window, where savedWorksheet starts.
    sheet->Editor->Back->trigger();
}

QuizForm* reopenedQuiz(ScriptedDialogs& dialogs, const QString& name) {
    saveQuiz(dialogs, name);
    return savedWorksheet(name);
}

QuizForm* savedWorksheet(const QString& name) {
    // Command2 on the main window opens OpenWorksheet, whose File1 list names the saved files with
    // their .rtf ending.
    clickButton(mainWindow(), "Command2");
    OpenWorksheet* chooser = opened<OpenWorksheet>();
    if (!chooser)
        return nullptr;
    clickRow(chooser->findChild<QListWidget*>("File1"), name + ".rtf");
    clickButton(chooser, "Command1");
    return opened<QuizForm>();
}

CrossOption1* crosswordQuality() {
    QuizOptions5* heading = headingStep(Activity::Crossword);
    if (!heading)
        return nullptr;
    clickButton(heading, "Command1");
    return opened<CrossOption1>();
}

CrossOption2* crosswordChoice(const QList<Qt::Key>& keys) {
    CrossOption1* quality = crosswordQuality();
    if (!quality)
        return nullptr;
    // Each key goes to the quality bar before Command1; {Qt::Key_Right}, for one, moves it a
    // single step.
    for (Qt::Key key : keys)
        QTest::keyClick(quality->QualityBar, key);
    clickButton(quality, "Command1");
    return opened<CrossOption2>();
}

CrossPrint* crosswordResult() {
    CrossOption2* choice = crosswordChoice();
    if (!choice)
        return nullptr;
    clickButton(choice, "Command1");
    // Both must hold within the deadline: the result window visible and the word picker no longer
    // loaded.
    const bool built = QTest::qWaitFor(
        [] {
            CrossPrint* result = Forms::find<CrossPrint>();
            return result && result->isVisible() && !Forms::isLoaded<PickWords>();
        },
        Waits::kDeadline);
    return built ? opened<CrossPrint>() : nullptr;
}

void editAsWorksheet(ScriptedDialogs& dialogs, CrossPrint* result) {
    // Queued before Command5 is clicked, so the notice is answered as soon as it shows.
    dialogs.expectMessage("It will take a few seconds to compile the worksheet. During that time, do not use "
                          "the keyboard or mouse. Click OK when you are ready to begin.",
                          "Create Worksheet");
    clickButton(result, "Command5");
}

CrosswordWorksheet* crosswordWorksheet(ScriptedDialogs& dialogs) {
    CrossPrint* result = crosswordResult();
    if (!result)
        return nullptr;
    editAsWorksheet(dialogs, result);
    // Queued after the click, for a notice that comes only once the worksheet is compiled; the
    // wait below makes sure both notices were answered before the worksheet is looked for.
    dialogs.expectMessage("Ok! This crossword worksheet is ready for editing, saving, or printing!",
                          "All done!");
    if (!QTest::qWaitFor([&] { return dialogs.pending() == 0; }, Waits::kDeadline))
        return nullptr;
    return opened<CrosswordWorksheet>();
}

} // namespace ProgramRoads
