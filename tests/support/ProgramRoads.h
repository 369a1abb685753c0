#pragma once

#include "ScriptedDialogs.h"
#include "platform/Forms.h"

#include <QList>
#include <QString>

class ChooseList;
class CodeForm;
class CrossOption1;
class CrossOption2;
class CrossPrint;
class CrosswordWorksheet;
class PickWords;
class PuzzleSize;
class QuizForm;
class QuizOptions;
class QuizOptions3;
class QuizOptions5;
class RiddleForm;
class Scramble;
class StudyGuideForm;
class TestProgramFolder;
class Title;
class WordSearchForm;

// The roads from the main window to the program's windows, driven as a teacher drives them, in a program
// folder holding the shipped data. A step returns the window it leads to once it is visible, or nullptr when
// the road did not get there. Message boxes on the way are queued on the scripted dialogs passed in.
namespace ProgramRoads {

// The activities by the main window's button that starts them.
namespace Activity {
inline constexpr const char* WordSearch = "Command1_0";
inline constexpr const char* Crossword = "Command1_1";
inline constexpr const char* Scramble = "Command1_2";
inline constexpr const char* Quiz = "Command1_3";
inline constexpr const char* StudySheet = "Command1_4";
inline constexpr const char* SecretCode = "Command1_5";
inline constexpr const char* RiddleWorksheet = "Command1_6";
inline constexpr const char* Alphabetize = "Command4";
} // namespace Activity

// The list of the shipped list file that the roads choose.
inline const QString kList = QStringLiteral("Weather Words");

// The shipped settings, lists, riddles and pictures, as a fresh install has them.
void copyShippedData(const TestProgramFolder& folder);

Title* mainWindow();

// The visible window T after a step, or nullptr.
template <class T> T* opened() {
    T* window = Forms::find<T>();
    return window && window->isVisible() ? window : nullptr;
}

// The list chooser of the activity started by `activity`.
ChooseList* listChooser(const char* activity = Activity::Quiz);
// "Begin!" with kList chosen: the window after the list chooser is then the active one.
bool beginWithTheList(const char* activity);
QuizOptions3* quizFormatStep();

// The quiz formats by their option on the format step.
namespace QuizFormat {
inline constexpr const char* ChooseWord = "MC";
inline constexpr const char* ChooseMeaning = "MC2";
inline constexpr const char* Matching = "Match";
inline constexpr const char* FillIn = "FillNo";
inline constexpr const char* FillInWordBank = "FillYes";
} // namespace QuizFormat

// The heading step of the activity; a quiz passes its format step with the option `format`.
QuizOptions5* headingStep(const char* activity = Activity::Quiz, const char* format = QuizFormat::ChooseWord);
// The word picker after the heading step has been passed with the proposed heading.
PickWords* wordPicker(const char* activity = Activity::Quiz, const char* format = QuizFormat::ChooseWord);
// Every word of the picker marked with "Choose All", then "Done": the activity's window follows.
void markAllAndFinish(const char* activity = Activity::Quiz, const char* format = QuizFormat::ChooseWord);
// The word-search options after every word of the list was marked; the picker first says that blanks were
// taken out of the words.
QuizOptions* wordSearchOptions(ScriptedDialogs& dialogs);
PuzzleSize* puzzleSize(ScriptedDialogs& dialogs);

// The worksheet windows, composed.
QuizForm* quiz(const char* format = QuizFormat::ChooseWord);
Scramble* scramble();
StudyGuideForm* studyGuide();
CodeForm* secretCode();
RiddleForm* riddleWorksheet();
WordSearchForm* wordSearch(ScriptedDialogs& dialogs);
// A quiz saved under `name` (without its key), then back on the main window.
void saveQuiz(ScriptedDialogs& dialogs, const QString& name);
// That quiz reopened through "Open a Saved Worksheet".
QuizForm* reopenedQuiz(ScriptedDialogs& dialogs, const QString& name);
// The saved worksheet `name` (without ".rtf") opened from the main window through "Open a Saved Worksheet".
QuizForm* savedWorksheet(const QString& name);

// The crossword's quality question after the heading step.
CrossOption1* crosswordQuality();
// Its word-choice question, the slider moved by `keys` first.
CrossOption2* crosswordChoice(const QList<Qt::Key>& keys = {});
// The result window of "Make Best Puzzle" once its first tick has closed the progress window.
CrossPrint* crosswordResult();
// "Edit as Worksheet" on a built crossword, its notice answered.
void editAsWorksheet(ScriptedDialogs& dialogs, CrossPrint* result);
// The crossword worksheet after "All done!".
CrosswordWorksheet* crosswordWorksheet(ScriptedDialogs& dialogs);

} // namespace ProgramRoads
