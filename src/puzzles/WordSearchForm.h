#pragma once

#include "platform/Forms.h"
#include "puzzles/WordSearchGenerator.h"

#include <QMainWindow>
#include <QString>

class WorksheetEditor;

// The worksheet window of the word search. Form_Load builds the puzzle and composes the whole worksheet and
// its key before the window is first seen; a puzzle that cannot be made is reported and the main window
// comes back without this window ever appearing.
class WordSearchForm : public QMainWindow, public Form {
    Q_OBJECT
public:
    WordSearchForm();
    void Form_Load() override;

    WorksheetEditor* const Editor;
    // The grid of the last build, which the answer key reads.
    WordSearchPuzzle SearchGrid;

private:
    // Packs the marked words and their meanings to the front of the word arrays, in list order.
    static void PackMarkedWords();
    // Builds the grid over the packed words; false (and the main window back) when it cannot be made.
    bool MakePuzzle(const QStringList& words);
    void GiveUp();
    void WriteCenteredLine();
    void WriteDirections();
    void WriteWordBank(const WordSearchWords& bank);
    void WriteAnswerKey();
};
