#pragma once

#include "platform/Forms.h"

#include <QMainWindow>
#include <cstdint>

class GridPage;
class QTimer;
class WorksheetEditor;

// The crossword worksheet: the heading, the directions, the empty grid's picture, the Across and Down clue
// lists, and the answer key with the solved grid's picture. Its load writes the texts; its timer's two
// passes put in the pictures the grid pages take and hand over, and from "All done!" on it is an ordinary
// worksheet window of the editor.
class CrosswordWorksheet : public QMainWindow, public Form {
    Q_OBJECT
public:
    CrosswordWorksheet();
    void Form_Load() override;

    WorksheetEditor* const Editor;
    QTimer* Timer1 = nullptr;
    // Where the puzzle's picture goes: right behind the directions.
    std::int16_t ClueInsertPos = 0;

    void WriteDirections();
    void WriteAnswerKeyHeader();
    void WriteClueLists();

public slots:
    void Timer1_Timer();

private:
    void PastePuzzle();
    void PasteAnswerKeyGrid();
    // Puts the grid picture the page handed over at `position` of `document`, centred; says so and pastes
    // nothing when the picture came out empty.
    bool PasteGrid(class RichTextDocument* document, int position, const QString& missing);
    // Fits the grid picture at `position` of `document` to its page (`withFollowing` as the document's
    // fitting takes it). When that stood it smaller than `page` drew it for, the page draws it again for the
    // size it now stands at, so that its numbers and letters still print at their size.
    void FitGrid(class RichTextDocument* document, int position, bool withFollowing, GridPage* page);

    bool tickRunning_ = false;
};
