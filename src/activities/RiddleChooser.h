#pragma once

#include "platform/Forms.h"

#include <QStringList>
#include <QWidget>

class ClickableLabel;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// What the two riddle choosers share: the riddles of the riddle file in two hidden lists, the boxes that
// show (and let the teacher type) the current riddle and its answer, and the pictures that page through the
// file. ChooseRiddle picks one riddle for the riddle worksheet; RiddleOption1 collects up to 20 for the
// coded-riddle and crypto-quip sheets.
class RiddleChooser : public QWidget, public Form {
    Q_OBJECT
public:
    // The riddle lines and answer lines in file order: entry i of one belongs to entry i of the other.
    QStringList RiddleList;
    QStringList PunchList;
    // The 0-based index of the riddle last shown from the lists.
    int RiddleIndex = 0;

    QLabel* Label1 = nullptr;
    QLineEdit* RiddleBox = nullptr;
    QLineEdit* Punchbox = nullptr;
    ClickableLabel* Image1 = nullptr; // the next riddle
    ClickableLabel* Image2 = nullptr; // the previous riddle
    ClickableLabel* Label4 = nullptr; // "Next Riddle", beside Image1
    ClickableLabel* Label5 = nullptr; // "Previous Riddle", beside Image2

    // Why `answer` is too long for a worksheet, in the words both choosers refuse it with; empty when it is
    // not. Both roads to the riddle sheets keep to this one limit.
    static QString AnswerLengthRefusal(const QString& answer);

protected:
    RiddleChooser(const QString& name, const QString& caption);

    // The layout below the paging row, where each window puts its own controls.
    QBoxLayout* lowerArea() const { return lowerArea_; }
    QPushButton* addButton(const QString& name, const QString& caption, QBoxLayout* row);

    // Centres the window and shows its background picture.
    void PlaceWindow();
    // Reads the riddle file into the two lists; a file that is missing, unreadable or cannot be paired is
    // said in a notice, and the lists then stay empty.
    void LoadRiddles();
    // RiddleBox and Punchbox take entry RiddleIndex of the lists; past the end they read empty.
    void ShowRiddleAt();
    // One step forward: past the last entry back to it with a beep. An empty list only beeps.
    void StepForward();
    // One step back: below the first entry it stays there with a beep. An empty list only beeps.
    void StepBack();

private:
    QBoxLayout* lowerArea_ = nullptr;
};
