#pragma once

#include "puzzles/GridPage.h"

// The solved grid: the letters of the built crossword. It is the result window's preview, which a click or
// a typed character closes, and the page whose picture becomes the answer key's grid.
class CrossWord : public GridPage {
    Q_OBJECT
public:
    CrossWord();
    void Form_Load() override;
    // The title-bar button closes the preview as a click does: the page only hides, and the puzzle stays
    // whole for the next preview and the worksheet.
    void Form_QueryUnload(bool& Cancel) override;

public slots:
    void Form_Click();
    void Square_Click(int Index);
    void CrossImage_Click();
    void Form_KeyPress(int KeyAscii);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The preview closes; while the assembly takes the picture, the page ignores the teacher.
    void ClosePreview();
};
