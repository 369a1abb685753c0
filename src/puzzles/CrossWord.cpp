/*
 * Shows the solved crossword grid at full screen size and closes it on any click or typed
 * character. Every way in (a click on the page, a square or the image, a key, or the title-bar
 * button) ends in ClosePreview, which only hides the page and does nothing while Timer1 runs.
 */
#include "puzzles/CrossWord.h"

#include "platform/ClickableLabel.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

CrossWord::CrossWord() : GridPage("CrossWord", CrosswordLayout::kCrossWordSquares, Role::AnswerKey) {
    setWindowTitle(QStringLiteral("Crossword Puzzle"));
    // As large as the screen, as the preview and the answer-key grid need.
    resize(Twips::toPixels(Twips::screenWidth()), Twips::toPixels(Twips::screenHeight()));
    for (std::size_t i = 0; i < Square.size(); ++i) {
        const int index = int(i);
        // The index is captured by value, so each square's click carries its own position.
        connect(Square[i], &ClickableLabel::clicked, this, [this, index] { Square_Click(index); });
    }
    connect(CrossImage, &ClickableLabel::clicked, this, &CrossWord::CrossImage_Click);
}

void CrossWord::Form_Load() {
    Twips::centre(this);
}

void CrossWord::Form_QueryUnload(bool& Cancel) {
    Cancel = true;
    ClosePreview();
}

void CrossWord::ClosePreview() {
    if (Timer1->isActive())
        return;
    hide();
}

void CrossWord::Form_Click() {
    ClosePreview();
}

void CrossWord::Square_Click(int) {
    ClosePreview();
}

void CrossWord::CrossImage_Click() {
    ClosePreview();
}

void CrossWord::Form_KeyPress(int) {
    ClosePreview();
}

void CrossWord::mouseReleaseEvent(QMouseEvent* event) {
    GridPage::mouseReleaseEvent(event);
    // Only a left-button release that ends inside the page counts as a click, so a press dragged
    // off the page does not close it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Form_Click();
}

void CrossWord::keyPressEvent(QKeyEvent* event) {
    // Only keys that type a character; Shift, the arrows and the like leave the preview open.
    if (event->text().isEmpty()) {
        GridPage::keyPressEvent(event);
        return;
    }
    Form_KeyPress(event->text().at(0).unicode());
}
