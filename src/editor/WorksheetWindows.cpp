/*
 * Builds, on first use, one EditorRow for each of the seven WorksheetWindow values and hands them
 * out by the enum's value. Each row starts from standard(), which sets the window's names and the
 * layout most windows share, and then overrides only what differs for that window; every field it
 * leaves alone keeps EditorRow's own default. editorRow indexes the array by the enumerator, so
 * makeRows must list the rows in the enum's declaration order. documentPage and clipArtWindow both
 * read from this same table.
 */
#include "editor/WorksheetWindows.h"

namespace {

// The shared quiz box: CodeForm and WordSearchForm change only its left edge (-15, -45) and
// StudyGuideForm and CrosswordWorksheet only its top (810), so the rest of it is common to all
// seven rows.
constexpr TwipsRect kQuizBox{0, 855, 0, 0};
// Bold, italic and underline stacked at the left of the lists.
constexpr std::array<TwipsRect, 3> kStackedButtons{
    {{5895, 45, 375, 240}, {5895, 315, 375, 240}, {5895, 585, 375, 240}}};
// StudyGuideForm alone replaces these three; in the shared layout the size box starts at 8145,
// just right of the colour box, which ends at 6795 + 1275 = 8070.
constexpr TwipsRect kFontName{6795, 135, 2220, 315};
constexpr TwipsRect kFontColor{6795, 495, 1275, 315};
constexpr TwipsRect kFontSize{8145, 495, 870, 315};

// Sets only the identity and the shared layout; flags, texts and sizes keep EditorRow's member
// defaults unless makeRows sets them.
EditorRow standard(WorksheetWindow window, const char* name, const char* caption) {
    EditorRow row;
    row.window = window;
    row.name = name;
    row.caption = caption;
    row.quizBox = kQuizBox;
    row.styleButtons = kStackedButtons;
    row.fontName = kFontName;
    row.fontColor = kFontColor;
    row.fontSize = kFontSize;
    return row;
}

std::array<EditorRow, 7> makeRows() {
    EditorRow quiz = standard(WorksheetWindow::QuizForm, "QuizForm", "Quiz Form");
    // Only the quiz row offers a reopened worksheet and leads back to the quiz options.
    quiz.offersReopenedWorksheet = true;
    quiz.nameDateSpaces = 28;
    quiz.saveOpening = "This quiz has been saved in the ";
    quiz.saveClosing = ".";
    quiz.clipArtKey = "quizform";
    quiz.backToQuizOptions = true;

    EditorRow scramble = standard(WorksheetWindow::Scramble, "Scramble", "Scamble Worksheet");
    scramble.saveOpening = "This activity has been saved in the ";
    scramble.saveClosing = " .";
    scramble.clipArtKey = "scramble";
    scramble.aboutCaption = "About this program";
    scramble.aboutShowsAboutForm = false;

    EditorRow code = standard(WorksheetWindow::CodeForm, "CodeForm", "Secret Code Worksheet");
    code.quizBox.left = -15;
    code.saveOpening = "This activity has been saved in the ";
    code.saveClosing = " .  You can now open it with a word processor for further editing.";
    code.clipArtKey = "codeform";
    code.aboutShowsAboutForm = false;

    // This key is in mixed case; clipArtWindow compares keys in lower case, so it still matches
    // "wordsearchform".
    EditorRow search = standard(WorksheetWindow::WordSearchForm, "WordSearchForm", "WordSearch");
    search.quizBox.left = -45;
    search.answerFontName = "Courier New";
    search.answerFontSize = 12;
    search.answerPlacement = EditorRow::AnswerPlacement::Leave;
    search.lineWidth = 90;
    search.saveOpening = "This word search has been saved in the ";
    search.saveClosing = " . ";
    search.clipArtKey = "WordSearchForm";
    search.aboutCaption = "About this program";

    EditorRow riddle = standard(WorksheetWindow::RiddleForm, "RiddleForm", "Riddle Worksheet");
    riddle.lineWidth = 90;
    riddle.saveOpening = "This activity has been saved in the ";
    riddle.saveClosing = " .";
    riddle.clipArtKey = "riddleform";

    EditorRow study = standard(WorksheetWindow::StudyGuideForm, "StudyGuideForm", "Study Guide");
    // With no answer key there is also no Key view button on the toolbar, and the answer document
    // is neither moved nor resized.
    study.hasAnswerKey = false;
    study.answerPlacement = EditorRow::AnswerPlacement::Leave;
    study.resizeAnswer = false;
    study.quizBox.top = 810;
    // One row instead of the stack.
    study.styleButtons = {{{5040, 135, 375, 240}, {5535, 135, 375, 240}, {6075, 135, 375, 240}}};
    // All three font boxes move to one line at top 450, with the colour box now first, to the left
    // of the name box.
    study.fontColor = {4725, 450, 1275, 315};
    study.fontName = {6120, 450, 2040, 315};
    study.fontSize = {8280, 450, 870, 315};
    study.nameDateSpaces = 36;
    study.saveOpening = "This Study Sheet has been saved in the ";
    study.saveClosing = " . ";
    study.clipArtKey = "studyform";

    EditorRow crossword =
        standard(WorksheetWindow::CrosswordWorksheet, "CrosswordWorksheet", "Crossword Puzzle Worksheet");
    // Only the crossword row keeps its key in AnswerBox1, prints that key on a sideways page (see
    // documentPage) and has no menu bar.
    crossword.answerIsAnswerBox1 = true;
    crossword.answerFontName = "Courier New";
    crossword.answerFontSize = 9.75;
    crossword.answerPlacement = EditorRow::AnswerPlacement::TakeAllAndHide;
    crossword.keyPrintsLandscape = true;
    crossword.quizBox.top = 810;
    // The stacked buttons stand 225 twips apart here instead of 270.
    crossword.styleButtons = {{{5895, 45, 375, 240}, {5895, 270, 375, 240}, {5895, 495, 375, 240}}};
    crossword.resizeMargin = 350;
    crossword.nameDateSpaces = 28;
    crossword.smallestFontSize = 6;
    crossword.viewButtonTip = "Print the Crossword Answer Key";
    crossword.saveOpening = "This crossword worksheet has been saved in the ";
    crossword.saveClosing = " . ";
    crossword.clipArtKey = "crossform";
    crossword.hasMenuBar = false;

    // Must follow the enum's order, QuizForm first and CrosswordWorksheet last, because editorRow
    // uses the enumerator as the index.
    return {quiz, scramble, code, search, riddle, study, crossword};
}

} // namespace

const EditorRow& editorRow(WorksheetWindow window) {
    // A function-local static: built once on the first call, with initialisation that C++ makes
    // thread-safe, and the returned references stay valid for the rest of the program.
    static const std::array<EditorRow, 7> rows = makeRows();
    return rows[static_cast<std::size_t>(window)];
}

// Only the answer key of a window with keyPrintsLandscape, which only CrosswordWorksheet sets,
// gets the sideways page; every other document gets the upright one.
PageLayout documentPage(WorksheetWindow window, bool answerKey) {
    // The crossword's key is a wide grid picture: it goes on a page turned sideways.
    return PageLayout::standard(answerKey && editorRow(window).keyPrintsLandscape);
}

std::optional<WorksheetWindow> clipArtWindow(const QString& key) {
    // In the order the chooser tries them.
    static constexpr WorksheetWindow order[] = {
        WorksheetWindow::WordSearchForm, WorksheetWindow::Scramble, WorksheetWindow::RiddleForm,
        WorksheetWindow::CodeForm,       WorksheetWindow::QuizForm, WorksheetWindow::CrosswordWorksheet,
        WorksheetWindow::StudyGuideForm,
    };
    // Both sides are compared in lower case: "WORDSEARCHFORM" and "wordsearchform" both find
    // WordSearchForm. The seven keys still differ in lower case, so at most one window can match.
    const QString lower = key.toLower();
    for (WorksheetWindow window : order)
        if (QString::fromLatin1(editorRow(window).clipArtKey).toLower() == lower)
            return window;
    // This includes the empty key, since every row sets a non-empty clipArtKey.
    return std::nullopt;
}
