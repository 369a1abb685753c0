#pragma once

#include "platform/Forms.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Chooses a saved worksheet (or answer key) from the worksheets folder to reopen; opens above the main
// window, which stays loaded.
class OpenWorksheet : public QWidget, public Form {
    Q_OBJECT
public:
    OpenWorksheet();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QListWidget* File1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

public slots:
    void Command1_Click();
    void Command2_Click();
    void File1_Click();
    void File1_DblClick();

private:
    void OpenChosenFile();
};
