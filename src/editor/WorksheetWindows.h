#pragma once

#include "editor/PageLayout.h"
#include "platform/Twips.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The seven worksheet windows share one editor; this table holds everything in which they differ, so a
// window only names its row.

enum class WorksheetWindow {
    QuizForm,
    Scramble,
    CodeForm,
    WordSearchForm,
    RiddleForm,
    StudyGuideForm,
    CrosswordWorksheet,
};

struct EditorRow {
    WorksheetWindow window = WorksheetWindow::QuizForm;
    const char* name = ""; // the window's class and object name
    const char* caption = "";

    // Answer key
    bool hasAnswerKey = true;             // also: the toolbar has the view button "Key"
    bool answerIsAnswerBox1 = false;      // CrosswordWorksheet keeps its key in AnswerBox1
    bool offersReopenedWorksheet = false; // QuizForm: ActivityKind 99 has no answer key anywhere
    const char* answerFontName = "Times New Roman";
    double answerFontSize = 14.25;
    // Where PrepareEditorWindow puts the answer document.
    enum class AnswerPlacement {
        TakeLeftTop,
        TakeAllAndHide,
        Leave
    } answerPlacement = AnswerPlacement::TakeLeftTop;
    bool resizeAnswer = true; // ResizeBoxes sizes the answer document too
    bool keyPrintsLandscape = false;

    // Layout, in twips
    TwipsRect quizBox;
    std::array<TwipsRect, 3> styleButtons; // Bold, Italic, Underline
    TwipsRect fontName, fontColor, fontSize;
    int resizeMargin = 650;

    // Texts and values
    int nameDateSpaces = 5;
    int smallestFontSize = 8;
    std::int16_t lineWidth = 70;
    const char* viewButtonTip = "Switch Views Beween Worksheet and Answer Key";
    const char* saveOpening = "";
    const char* saveClosing = "";
    const char* clipArtKey = "";

    // Menus
    bool hasMenuBar = true;
    bool backToQuizOptions = false;
    const char* aboutCaption = "About This Program";
    bool aboutShowsAboutForm = true;
};

const EditorRow& editorRow(WorksheetWindow window);

// The page a window's worksheet, or its answer key, is printed on and saved for.
PageLayout documentPage(WorksheetWindow window, bool answerKey);

// The window whose worksheet receives clip art for a key written into CallingForm: the keys compared in
// lower case ("WordSearchForm" finds WordSearchForm), nothing for a key no window writes.
std::optional<WorksheetWindow> clipArtWindow(const QString& key);
