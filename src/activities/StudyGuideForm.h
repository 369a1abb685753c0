#pragma once

#include "platform/Forms.h"

#include <QMainWindow>

class WorksheetEditor;

// The study sheet's window: the marked words with their meanings in list order, without directions and
// without an answer key. Composed in Form_Load, before the window is first seen.
class StudyGuideForm : public QMainWindow, public Form {
    Q_OBJECT
public:
    StudyGuideForm();
    void Form_Load() override;

    WorksheetEditor* const Editor;

    // Packs the marked words to the front of ListWords and ListMeanings and appends the numbered list.
    void WriteStudyList();
};
