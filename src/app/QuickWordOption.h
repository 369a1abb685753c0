#pragma once

#include "platform/Forms.h"

#include <QStringList>
#include <QWidget>

class ClickableLabel;
class QCheckBox;
class QLabel;
class QPushButton;

// Turns the QuickWord hand-off on or off and chooses the word processor, by changing the QuickWord entry
// (line 3) of the settings file. Every "Done" but one answered No ends the program, which reads the setting
// again at its next start.
class QuickWordOption : public QWidget, public Form {
    Q_OBJECT
public:
    QuickWordOption();
    void Form_Load() override;

    QLabel* Label2 = nullptr; // the explanation
    QCheckBox* Checks1 = nullptr;
    ClickableLabel* Label1 = nullptr; // "Enable Quick Word Option"; a click toggles the box
    QPushButton* Command1 = nullptr;  // "Done"
    QStringList OptionsList;          // the settings file's lines

    QString WordProcessorPath;
    // What the file dialog FindWord holds: the program chosen while this window is open, or nothing.
    QString FindWordFileName;

public slots:
    void Checks1_Click();
    void Label1_Click();
    void Command1_Click();

private:
    void LoadQuickWordSetting();
    // False when the settings file could not be rewritten (then it is as it was).
    bool SaveQuickWordSetting();
    void FindWord();
    bool IsUsableProgram(const QString& path) const;

    bool SettingsLoaded = false; // a settings file that failed to load is never written back
};
