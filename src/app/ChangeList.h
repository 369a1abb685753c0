#pragma once

#include "platform/Forms.h"

#include <QStringList>
#include <QWidget>
#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Points the program at a list file TheLists.dat in another folder by changing the list-folder entry (line
// 4) of the settings file; the main window's next load reads the lists from there.
class ChangeList : public QWidget, public Form {
    Q_OBJECT
public:
    ChangeList();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr; // "OK"
    QPushButton* Command2 = nullptr; // "Cancel"
    QListWidget* TestPath = nullptr; // hidden: the file names of the folder being tested
    QStringList Data;                // the settings file's lines

    std::int16_t ListFileFound = 0;

public slots:
    void Command1_Click();
    void Command2_Click();

private:
    // Fills TestPath with the files of `folder`; false when the folder cannot be listed.
    bool ListFolder(const QString& folder);

    bool SettingsLoaded = false; // a settings file that failed to load is never written back
};
