#pragma once

#include "platform/Forms.h"

#include <QWidget>

class ClickableLabel;
class QLabel;
class QLineEdit;
class QPushButton;

// The list editor's pop-up for changing the selected word and its meaning. It stays open when another
// window is activated; "Done" hands the pair back through Module1.
class EditWord : public QWidget, public Form {
    Q_OBJECT
public:
    EditWord();
    void Form_Load() override;

    QLabel* Label1 = nullptr; // "Word:"
    QLineEdit* TheWord = nullptr;
    QLabel* Label2 = nullptr; // "Meaning:"
    QLineEdit* TheMeaning = nullptr;
    ClickableLabel* Label3 = nullptr; // "Insert Foreign Language Character"
    QPushButton* Command1 = nullptr;  // "Done"
    QPushButton* Command2 = nullptr;  // "Cancel"

public slots:
    void Command1_Click();
    void Command2_Click();
    void Label3_Click();
};
