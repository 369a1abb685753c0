#pragma once

#include "platform/Forms.h"

#include <QWidget>

class ForeignPalette;
class QLabel;
class QLineEdit;
class QPushButton;

// The list editor's pop-up for a new word and its meaning, with its own foreign-character palette. It hands
// the pair over through Module1 and closes; it also closes, dropping what was typed, as soon as another
// window of the program is activated.
class AddWord : public QWidget, public Form {
    Q_OBJECT
public:
    AddWord();
    void Form_Load() override;
    void Form_Deactivate() override;

    QLabel* Label1 = nullptr; // "Word:"
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr; // "Meaning:"
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr; // "Add"
    QPushButton* Command2 = nullptr; // "Cancel"
    QPushButton* Command3 = nullptr; // "Foreign Characters..."
    ForeignPalette* Frame1 = nullptr;

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text1_KeyPress(int KeyAscii);
    void Text2_KeyPress(int KeyAscii);
    void FLButton_Click(int Index);

private:
    void AddThisWord();
};
