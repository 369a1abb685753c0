#pragma once

#include "platform/Forms.h"

#include <QWidget>

class QLabel;
class QPushButton;

// "You need to choose a list!": shown by the windows that act on a chosen list. "OK" hides it; it unloads
// as soon as another window of the program is activated.
class ChooseReminder : public QWidget, public Form {
    Q_OBJECT
public:
    ChooseReminder();
    void Form_Load() override;
    void Form_Deactivate() override;

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;

public slots:
    void Command1_Click();
};
