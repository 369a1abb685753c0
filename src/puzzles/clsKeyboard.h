#pragma once

class GridPage;

// The keys a grid page presses to take its picture. Alt held down with PrintScreen takes the picture of
// the page, as laid out, and hands it to the worksheet (RichTextDocument::SetPastePicture); neither the
// screen nor the system clipboard takes part, so nothing in front of the page and nothing the teacher does
// meanwhile can change the picture.
class clsKeyboard {
public:
    explicit clsKeyboard(GridPage* page) : page_(page) {}

    static constexpr int VK_MENU = 18;     // Alt
    static constexpr int VK_SNAPSHOT = 44; // PrintScreen

    // Presses `keyPress` and lets it up again; `bHold` only presses it, `bRelease` only lets it up.
    // `bCompatible` is kept for the callers; no key here needs it.
    void PressKeyVK(int keyPress, bool bHold = false, bool bRelease = false, bool bCompatible = false);

private:
    GridPage* page_;
};
