#include "puzzles/clsKeyboard.h"

#include "editor/RichTextDocument.h"
#include "puzzles/GridPage.h"

void clsKeyboard::PressKeyVK(int keyPress, bool bHold, bool bRelease, bool bCompatible) {
    Q_UNUSED(bHold);
    Q_UNUSED(bCompatible);
    // PrintScreen takes the picture when it goes down. With Alt it would take the active window, which is
    // the page; the whole screen (without Alt) is never wanted here, so Alt changes nothing.
    if (keyPress == VK_SNAPSHOT && !bRelease)
        RichTextDocument::SetPastePicture(page_->picture());
}
