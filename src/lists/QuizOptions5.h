#pragma once

#include "platform/Forms.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The heading step shared by every activity: the heading printed at the top of the worksheet, proposed
// from the list's name and the activity.
class QuizOptions5 : public QWidget, public Form {
    Q_OBJECT
public:
    QuizOptions5();
    void Form_Load() override;

    QLabel* Label7 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr; // "Continue"
    QPushButton* Command2 = nullptr; // "Go Back"

public slots:
    void Command1_Click();
    void Command2_Click();

private:
    // Where "Continue" and "Go Back" lead for the activity; false while that window is not part of the
    // program yet, and the heading step then stays open.
    bool ShowNextWindow();
    bool ShowPreviousWindow();
};

// The heading proposed for an activity: the list name followed by the activity's name; the coded-riddle and
// crypto-quip sheets have fixed names (see FixedSheetName).
QString DefaultHeading(int activityKind, const QString& listName);
// The fixed name the coded-riddle and crypto-quip sheets use in place of a list name; empty for the others.
QString FixedSheetName(int activityKind);
