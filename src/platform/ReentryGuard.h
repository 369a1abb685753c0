#pragma once

// Keeps a handler from running inside itself, as a timer tick would while a message box of the previous
// tick is open:
//     ReentryGuard guard(tickRunning_);
//     if (!guard) return;
class ReentryGuard {
public:
    explicit ReentryGuard(bool& busy) : busy_(busy), entered_(!busy) {
        if (entered_)
            busy_ = true;
    }
    ~ReentryGuard() {
        if (entered_)
            busy_ = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

    explicit operator bool() const { return entered_; }

private:
    bool& busy_;
    bool entered_;
};
