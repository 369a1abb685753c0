#pragma once

#include "platform/Forms.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name of a new list and hands it to the new-list editor.
class CreateList : public QWidget, public Form {
    Q_OBJECT
public:
    CreateList();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QLineEdit* NewName = nullptr;
    QPushButton* Command2 = nullptr; // "OK"
    QPushButton* Command1 = nullptr; // "Cancel"

public slots:
    void Command2_Click();
    void Command1_Click();
    void NewName_KeyPress(int KeyAscii);

private:
    void TakeName();
};
