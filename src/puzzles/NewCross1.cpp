#include "puzzles/NewCross1.h"

#include "platform/Twips.h"

NewCross1::NewCross1() : GridPage("NewCross1", CrosswordLayout::kNewCross1Squares, Role::Puzzle) {
    setWindowTitle(QStringLiteral("Crossword Puzzle"));
    // Its normal size: as wide as the screen, so every used column fits; its height follows the grid.
    resize(Twips::toPixels(Twips::screenWidth()), Twips::toPixels(Twips::screenHeight()));
}

void NewCross1::Form_Load() {
    setWindowState(windowState() | Qt::WindowMaximized);
}
