#pragma once

#include "platform/Forms.h"

#include <QWidget>

class QLabel;
class QPushButton;
class SpinScrollBar;

// The word search's grid size: width and height, 10 to 30 each, on two spin-like scroll bars whose upper
// arrow raises the value.
class PuzzleSize : public QWidget, public Form {
    Q_OBJECT
public:
    PuzzleSize();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Labelx = nullptr;
    SpinScrollBar* VScrollx = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Labely = nullptr;
    SpinScrollBar* VScrolly = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

public slots:
    void VScrollx_Change();
    void VScrolly_Change();
    void Command1_Click();
    void Command2_Click();
};
