#pragma once

#include "platform/Forms.h"

#include <QWidget>

class ForeignPalette;
class QPushButton;

// The foreign-character palette window: appends one chosen letter to the word or meaning box of EditWord
// (when CallingForm is "editword") or of MakeNewList, and closes.
class FLForm : public QWidget, public Form {
    Q_OBJECT
public:
    FLForm();
    void Form_Load() override;

    ForeignPalette* Frame1 = nullptr;
    QPushButton* Command1 = nullptr; // "Cancel"

public slots:
    void FLButton_Click(int Index);
    void Command1_Click();
};
