#pragma once

#include "platform/Forms.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// Removes lists from the list file, each after a confirmation inside the window. The window keeps its own
// copy of the file (Data) in step with it, so several lists can go in one visit.
class DeleteList : public QWidget, public Form {
    Q_OBJECT
public:
    DeleteList();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* TheLists = nullptr; // file order
    QPushButton* Command1 = nullptr; // "Delete"
    QPushButton* Command2 = nullptr; // "Finished"
    QLabel* Sure = nullptr;
    QPushButton* Yes = nullptr;
    QPushButton* No = nullptr;
    QStringList Data; // the list file's lines

public slots:
    void Command1_Click();
    void Yes_Click();
    void No_Click();
    void Command2_Click();

private:
    void ShowConfirmation(bool confirming);

    bool DataLoaded = false; // no delete may rewrite the file from a copy that failed to load
    int PendingRow = -1;     // the row "Delete" was pressed on; locked while the question stands
};
