#pragma once

#include "platform/Forms.h"

#include <QWidget>
#include <cstdint>

class QLabel;
class QPushButton;

// The scramble's own question after the list chooser: is the meaning printed under each word as a hint?
class ScrambleOption1 : public QWidget, public Form {
    Q_OBJECT
public:
    ScrambleOption1();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr; // "Yes"
    QPushButton* Command2 = nullptr; // "No"
    QPushButton* Command3 = nullptr; // "Go Back"

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    void AnswerHint(std::int16_t hint);
};
