#pragma once

#include "editor/RichTextDocument.h"
#include "editor/WorksheetWindows.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QComboBox;
class QMainWindow;
class QMenu;
class QPushButton;
class QToolBar;

// The editor every worksheet window embeds: the worksheet document QuizBox and the answer key (AnswerBox,
// or AnswerBox1 in the crossword worksheet) one over the other, the toolbar, the font name, size and colour
// lists, the bold, italic and underline buttons and the menus.
//
// A worksheet window creates it in its constructor with its own row of the table (it becomes the window's
// central widget and fills its menu bar), and its Form_Load runs PrepareEditorWindow, empties and writes
// QuizBox (beginning with WriteNameDateLine) and the answer key, then FinishEditorSetup.
class WorksheetEditor : public QWidget {
    Q_OBJECT
public:
    WorksheetEditor(QMainWindow* window, WorksheetWindow which);
    ~WorksheetEditor() override;

    const EditorRow& Row;
    QMainWindow* const Window;

    RichTextDocument* QuizBox = nullptr;
    RichTextDocument* AnswerBox = nullptr;
    RichTextDocument* AnswerBox1 = nullptr; // CrosswordWorksheet only
    QToolBar* Toolbar1 = nullptr;
    QComboBox* cmbFontName = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QComboBox* cmbFontColor = nullptr;
    QPushButton* BoldButton = nullptr;
    QPushButton* ItalicButton = nullptr;
    QPushButton* UnderlineButton = nullptr;
    QMenu* Go = nullptr; // no menu bar in CrosswordWorksheet
    QMenu* Help = nullptr;
    QAction* QZBack = nullptr; // QuizForm only
    QAction* Back = nullptr;
    QAction* Quit = nullptr;
    QAction* About = nullptr;

    // Per-window fields the activity generators read.
    std::int16_t LineWidth;
    QString LineText;

    // What "Back to Quiz Options" shows before QuizForm unloads; QuizForm sets it.
    std::function<void()> ShowQuizOptions;

    // The answer-key document of this window (AnswerBox, or AnswerBox1 in CrosswordWorksheet).
    RichTextDocument* answerDocument() const;
    // Toolbar button by its index, counted from 1.
    QAction* toolbarButton(int index) const;
    QAction* viewButton() const { return viewButton_; }

    // Set-up steps, for the window's Form_Load.
    void PrepareEditorWindow();
    void WriteNameDateLine();
    void FinishEditorSetup();
    // What the program composed is no edit of the teacher's: from here on, undo takes back only what the
    // teacher does. Run once the documents hold the whole worksheet.
    void forgetComposition();
    void FillFontCombos();
    void ResizeBoxes();
    void SyncFontCombos();

    // Toolbar commands.
    void ToolbarCommand(const QString& caption);
    void SwitchKeyView();
    void SaveWorksheet();
    void PrintActivity();
    void OpenInWordProcessor();
    void AddClipart();
    void EndProgram();

public slots:
    void Form_Resize();
    void cmbFontName_Click();
    void cmbFontSize_Click();
    void cmbFontColor_Click();
    void BoldButton_Click();
    void ItalicButton_Click();
    void UnderlineButton_Click();
    void QuizBox_SelChange();
    void Toolbar1_ButtonClick(QAction* Button);
    void Back_Click();
    void QZBack_Click();
    void Quit_Click();
    void About_Click();

    void ApplyFontName();
    void ApplyFontSize();
    void ApplyFontColor();
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildStyleControls();
    void buildMenus();
    static void place(QWidget* widget, const TwipsRect& rect);
    // Shows one of the two documents, which takes the keyboard focus when it comes into view; the style
    // controls act on the worksheet, so they rest while the answer key is in view.
    void showAnswerKey(bool shown);
    void restoreWorksheetView();
    bool answerKeyOffered() const;
    // Writes the worksheet document; a failure is reported and nothing more is written.
    bool writeDocument(RichTextDocument* document, const QString& path);
    // Writes the answer key after the worksheet went to `worksheetPath`; a failure is reported with what
    // was saved and what was not.
    bool writeAnswerKey(const QString& path, const QString& worksheetPath);
    // The name a print of the worksheet goes by in the printing queue and as a PDF file's title.
    QString printName() const;

    QAction* viewButton_ = nullptr;
    // A worksheet reopened from its file, and that file's name, as they were when the window was set up:
    // the main window stays usable under it, so Module1 may have moved on to another activity since.
    bool reopened_ = false;
    QString reopenedFile_;
    // The name of the file the worksheet was reopened from or last written to, without ".rtf"; empty while
    // the worksheet has no file.
    QString fileName_;
};
