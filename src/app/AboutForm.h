#pragma once

#include "platform/Forms.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The about box; it closes on "OK" or as soon as another window of the program is activated.
class AboutForm : public QWidget, public Form {
    Q_OBJECT
public:
    AboutForm();
    void Form_Load() override;
    void Form_Deactivate() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;

public slots:
    void Command1_Click();
};
