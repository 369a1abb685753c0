#pragma once

#include "activities/ScrambleGenerators.h"
#include "platform/Forms.h"

#include <QMainWindow>

class WorksheetEditor;

// The scramble's worksheet window: each marked word with its characters mixed behind an answer blank, the
// meaning as a hint when asked for, and the key. Composed in Form_Load, before the window is first seen.
class Scramble : public QMainWindow, public Form {
    Q_OBJECT
public:
    Scramble();
    void Form_Load() override;

    WorksheetEditor* const Editor;

    void WriteDirections();
    void WriteScrambledWords();
    // Scrambles Module1.PendingWord in place.
    void ScrambleWord();
    void WriteAnswerKey();

private:
    ScrambleSheet sheet_;
};
