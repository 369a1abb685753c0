#pragma once

#include "platform/Forms.h"

#include <QMainWindow>
#include <QString>

class WorksheetEditor;

// The worksheet window of the quiz and the alphabetize sheet, and the window in which a saved worksheet is
// reopened. Everything is composed (or loaded) in Form_Load, before the window is first seen; a new quiz
// needs a new load.
class QuizForm : public QMainWindow, public Form {
    Q_OBJECT
public:
    QuizForm();
    void Form_Load() override;

    WorksheetEditor* const Editor;

    // Appends the directions of the current QuizFormat to QuizBox, between its line feeds; nothing for a
    // value outside the six formats.
    void WriteDirections();

private:
    void ComposeQuiz();
    void WriteHeader();
    void WriteBodyAndKey();
    void ReopenSavedWorksheet();
    // Says why the quiz cannot be made, then goes back to the main window and unloads this one.
    void GiveUp(const QString& text, const QString& title);
};

// The directions line of a quiz format; empty outside 1 to 6.
QString QuizDirections(int quizFormat);
