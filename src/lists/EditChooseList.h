#pragma once

#include "platform/Forms.h"

#include <QWidget>

class QGroupBox;
class QListWidget;
class QPushButton;

// Lets the teacher pick the list that the list editor opens.
class EditChooseList : public QWidget, public Form {
    Q_OBJECT
public:
    EditChooseList();
    void Form_Load() override;

    QGroupBox* Frame2 = nullptr;
    QListWidget* TheLists = nullptr; // sorted alphabetically
    QPushButton* Command1 = nullptr; // "OK"
    QPushButton* Command2 = nullptr; // "Cancel"

public slots:
    void Command1_Click();
    void Command2_Click();
};
