/*
 * Declares the lighter-activities menu window, its label and three buttons, and the slots its
 * constructor connects to them.
 */
#pragma once

#include "platform/Forms.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The less academic activities: coded riddles and crypto-quip.
class JustForFun : public QWidget, public Form {
    Q_OBJECT
public:
    JustForFun();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
