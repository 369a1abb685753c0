#pragma once

#include "platform/Forms.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class ClickableLabel;
struct CrosswordResult;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

// The crossword's result window ("Success!"). Its load builds the puzzle from the marked words, numbers it
// and writes the clue lists; then the teacher previews it, gives the grid pages a background, remakes it
// from the same words or turns it into a worksheet.
class CrossPrint : public QWidget, public Form {
    Q_OBJECT
public:
    CrossPrint();
    ~CrossPrint() override;
    void Form_Load() override;
    void Form_Activate() override;
    // Closed with its title-bar button, at any moment: the crossword's other windows go with it and the
    // teacher is back at the main window.
    void Form_QueryUnload(bool& Cancel) override;

    static constexpr int kBackgroundOptions = 9;
    static constexpr int kPictureOption = 8;

    QGroupBox* Frame1 = nullptr; // "Puzzle Background"
    std::array<QRadioButton*, kBackgroundOptions> Coloroption{};
    std::array<ClickableLabel*, kBackgroundOptions> ColorLabel{};
    QPushButton* Command4 = nullptr; // "Choose picture..."
    QPushButton* Command1 = nullptr; // "Preview Puzzle"
    QPushButton* Command6 = nullptr; // "Remake Puzzle"
    QPushButton* Command5 = nullptr; // "Edit as Worksheet"
    QPushButton* Command3 = nullptr; // "Quit"
    QCheckBox* AutoS = nullptr;
    QLabel* Label2 = nullptr; // the note about "Edit as Worksheet"
    QLabel* WordsUsedLabel = nullptr;
    QTimer* Timer1 = nullptr;

    // The accepted build, numbered (empty after a build that gave up).
    const CrosswordResult& Result() const { return *result_; }
    std::int16_t BackgroundChoice = 0;
    std::int16_t BuildFailed = 0;

    // The grid pages' colour for a background option; none for the picture option.
    static std::optional<QColor> BackgroundColor(int index);

public slots:
    void Coloroption_Click(int Index);
    void ColorLabel_Click(int Index);
    void Command4_Click();
    void Command1_Click();
    void Command6_Click();
    void Command5_Click();
    void Command3_Click();
    void Timer1_Timer();

private:
    void RunBuild();
    void FillPreviewGrid();
    void ShowClueNumbers();
    void WriteClueLists();
    void ApplyPuzzleBackground();
    void LayOutAnswerGrid();
    void LayOutPuzzleGrid();

    std::unique_ptr<CrosswordResult> result_;
    bool tickRunning_ = false;
};
