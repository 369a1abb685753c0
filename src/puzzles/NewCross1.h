#pragma once

#include "puzzles/GridPage.h"

// The empty, numbered grid: the squares of the words with their clue numbers, whose picture becomes the
// puzzle on the worksheet.
class NewCross1 : public GridPage {
    Q_OBJECT
public:
    NewCross1();
    void Form_Load() override;
};
