#pragma once

#include "platform/Forms.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

// The rename pop-up of both list editors: asks for a new name and gives it back to the editor that opened it
// (MakeNewList when CallingForm is "create", else EditList). It closes, dropping the rename, as soon as
// another window of the program is activated.
class ChangeListName : public QWidget, public Form {
    Q_OBJECT
public:
    ChangeListName();
    void Form_Load() override;
    void Form_Deactivate() override;

    QLineEdit* TheName = nullptr;
    QPushButton* Command1 = nullptr; // "OK"
    QPushButton* Command2 = nullptr; // "Cancel"

public slots:
    void Command1_Click();
    void Command2_Click();
    void TheName_KeyPress(int KeyAscii);

private:
    void TakeName();
};
