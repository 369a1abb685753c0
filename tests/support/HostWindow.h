#pragma once

#include "activities/SheetHeading.h"
#include "editor/WorksheetEditor.h"
#include "platform/Forms.h"
#include "state/Module1.h"

#include <QMainWindow>
#include <QTest>
#include <functional>

// The header of a quiz and two items, and its answer key.
inline void writeQuiz(WorksheetEditor& editor) {
    RichTextDocument* quiz = editor.QuizBox;
    quiz->SetText(QString());
    quiz->AppendStyledText(StyledRun{QString(), timesStyle(10, false, false, Alignment::Centre)});
    editor.WriteNameDateLine();
    quiz->AppendStyledText(StyledRun{QStringLiteral("\n") + Module1.WorksheetTitle + QStringLiteral("\n"),
                                     timesStyle(18, true, false, Alignment::Centre)});
    quiz->AppendStyledText(
        StyledRun{QStringLiteral("\nDirections: Choose the word that best matches the meaning.\n\n\n"),
                  timesStyle(12, true, true, Alignment::Centre)});
    quiz->AppendStyledText(StyledRun{QString(), timesStyle(12, false, false, Alignment::Left)});
    quiz->AppendStyledText(StyledRun{QStringLiteral(" 1) a small house\n\n 2) to run quickly\n"), {}});

    RichTextDocument* key = editor.answerDocument();
    key->SetText(QString());
    key->AppendStyledText(
        StyledRun{QStringLiteral("\nAnswer Key\n\n"), timesStyle(16, true, false, Alignment::Centre)});
    key->AppendStyledText(
        StyledRun{QStringLiteral(" 1) hut\n 2) dash\n"), timesStyle(12, false, false, Alignment::Left)});
}

// Rows of a table with the columns "window" and "key": each worksheet window and the clip-art key it writes.
inline void addClipArtKeyRows() {
    QTest::addRow("QuizForm") << WorksheetWindow::QuizForm << "quizform";
    QTest::addRow("Scramble") << WorksheetWindow::Scramble << "scramble";
    QTest::addRow("CodeForm") << WorksheetWindow::CodeForm << "codeform";
    QTest::addRow("WordSearchForm") << WorksheetWindow::WordSearchForm << "WordSearchForm";
    QTest::addRow("RiddleForm") << WorksheetWindow::RiddleForm << "riddleform";
    QTest::addRow("StudyGuideForm") << WorksheetWindow::StudyGuideForm << "studyform";
    QTest::addRow("CrosswordWorksheet") << WorksheetWindow::CrosswordWorksheet << "crossform";
}

// A worksheet window built the way the activity windows build theirs: a QMainWindow and Form that creates
// the editor with its row, and whose Form_Load prepares the editor, writes the worksheet and its answer
// key, and finishes the editor. What it writes is a small quiz, or whatever a test puts in `compose`
// before the window loads.
template <WorksheetWindow Which> class HostWindow : public QMainWindow, public Form {
public:
    HostWindow() : Editor(new WorksheetEditor(this, Which)) {}

    void Form_Load() override {
        Editor->PrepareEditorWindow();
        if (compose())
            compose()(*Editor);
        else
            writeQuiz(*Editor);
        Editor->FinishEditorSetup();
    }

    // Set by a test before the window loads; cleared with std::function{}.
    static std::function<void(WorksheetEditor&)>& compose() {
        static std::function<void(WorksheetEditor&)> f;
        return f;
    }

    WorksheetEditor* const Editor;
};

// Opens the host window of `which` as Forms::show would.
inline WorksheetEditor* showHost(WorksheetWindow which) {
    switch (which) {
    case WorksheetWindow::QuizForm:
        return Forms::show<HostWindow<WorksheetWindow::QuizForm>>()->Editor;
    case WorksheetWindow::Scramble:
        return Forms::show<HostWindow<WorksheetWindow::Scramble>>()->Editor;
    case WorksheetWindow::CodeForm:
        return Forms::show<HostWindow<WorksheetWindow::CodeForm>>()->Editor;
    case WorksheetWindow::WordSearchForm:
        return Forms::show<HostWindow<WorksheetWindow::WordSearchForm>>()->Editor;
    case WorksheetWindow::RiddleForm:
        return Forms::show<HostWindow<WorksheetWindow::RiddleForm>>()->Editor;
    case WorksheetWindow::StudyGuideForm:
        return Forms::show<HostWindow<WorksheetWindow::StudyGuideForm>>()->Editor;
    case WorksheetWindow::CrosswordWorksheet:
        return Forms::show<HostWindow<WorksheetWindow::CrosswordWorksheet>>()->Editor;
    }
    return nullptr;
}

inline void setHostComposition(std::function<void(WorksheetEditor&)> compose) {
    HostWindow<WorksheetWindow::QuizForm>::compose() = compose;
    HostWindow<WorksheetWindow::Scramble>::compose() = compose;
    HostWindow<WorksheetWindow::CodeForm>::compose() = compose;
    HostWindow<WorksheetWindow::WordSearchForm>::compose() = compose;
    HostWindow<WorksheetWindow::RiddleForm>::compose() = compose;
    HostWindow<WorksheetWindow::StudyGuideForm>::compose() = compose;
    HostWindow<WorksheetWindow::CrosswordWorksheet>::compose() = compose;
}
