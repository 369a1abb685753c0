#pragma once

#include "activities/RiddleGenerators.h"
#include "platform/Forms.h"

#include <QMainWindow>

class WorksheetEditor;

// The riddle worksheet's window: the marked words to fill in from their meanings, some letters numbered so
// that they spell the chosen riddle's answer, and the key. Composed in Form_Load, before the window is first
// seen.
class RiddleForm : public QMainWindow, public Form {
    Q_OBJECT
public:
    RiddleForm();
    void Form_Load() override;

    WorksheetEditor* const Editor;

    // Centres the paragraph at the caret and appends the editor's LineText and a line feed.
    void WriteCenteredLine();
    void WriteDirections();
    void PickWordLetters();
    void NumberAnswerLetters();
    void WriteWordItems();
    void WriteAnswerKey();

    // The cells and answer characters, as the numbering left them.
    const RiddleSheet& sheet() const { return sheet_; }

private:
    void CaretToEnd();
    RiddleSheet sheet_;
};
