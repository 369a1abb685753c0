#pragma once

#include "platform/Forms.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The crossword's progress window: the progress of a build, the failure text with its OK when a build gives
// up, and the remake the result window asks for.
class PleaseWait : public QWidget, public Form {
    Q_OBJECT
public:
    PleaseWait();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr; // "OK", shown when a build gives up
    QTimer* Timer1 = nullptr;

    // What the builder does to this window when a normal build gives up.
    void ShowFailure();
    // The progress of a build: the bar's value, never above its maximum, painted at once (the build holds
    // the only thread, and nothing else may run in between).
    void ShowProgress(int value);
    // Whether a build may start: the build holds the only thread, so the window must be on the screen
    // first (its native window exposed, then painted once since it was last shown). A display that never
    // exposes it stalls nothing: after the wait CrosswordTiming gives, the build starts anyway. A window
    // that is not shown has nothing to wait for.
    bool ReadyForBuild() const;

    static const QString kWaitingText;

public slots:
    void Command1_Click();
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool tickRunning_ = false;
    bool paintedOnScreen_ = false; // since it was last shown
    QElapsedTimer shown_;
};
