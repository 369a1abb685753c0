/*
 * Builds an unshown 600 by 400 page that carries the Across and Down clue texts and the chosen
 * background in layers. The page's white palette is at the bottom, then a full-size ColorShape
 * frame whose colour the setters change, then a full-size CrossImage label that gets its picture
 * through the CrosswordBackground callback but starts hidden. The clue boxes are created last, so
 * they sit above both layers.
 */
#include "puzzles/CrossWordFill.h"

#include "editor/CrosswordBackground.h"
#include "editor/RichTextDocument.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

CrossWordFill::CrossWordFill() {
    setObjectName(QStringLiteral("CrossWordFill"));
    setWindowTitle(QStringLiteral("Crossword Clues"));
    // Without auto-fill, the Window colour that setBackgroundColor puts in the palette would not
    // be painted.
    setAutoFillBackground(true);
    setBackgroundColor(Qt::white);
    resize(600, 400);

    ColorShape = new QFrame(this);
    ColorShape->setObjectName(QStringLiteral("ColorShape"));
    ColorShape->setAutoFillBackground(true);
    ColorShape->setGeometry(0, 0, 600, 400);
    CrossImage = new QLabel(this);
    CrossImage->setObjectName(QStringLiteral("CrossImage"));
    CrossImage->setScaledContents(true);
    CrossImage->setGeometry(0, 0, 600, 400);
    CrossImage->hide();
    // The callback only stores the picture, and scaled contents stretch it over the label's 600 by
    // 400.
    CrosswordBackground::attach(this, [this](const CrosswordBackground::Picture& picture) {
        CrossImage->setPixmap(QPixmap::fromImage(picture.image));
        return true;
    });

    ClueBox = new RichTextDocument(this);
    ClueBox->setObjectName(QStringLiteral("ClueBox"));
    ClueBox2 = new RichTextDocument(this);
    ClueBox2->setObjectName(QStringLiteral("ClueBox2"));
    for (RichTextDocument* box : {ClueBox, ClueBox2}) {
        box->SetDefaultFont(QStringLiteral("Times New Roman"), 9.75);
        box->SetText(QString());
    }
    // With 10-pixel margins and gap, two 285-wide boxes fill the page: 10 + 285 + 10 + 285 + 10 =
    // 600, and 10 + 380 + 10 = 400.
    ClueBox->setGeometry(10, 10, 285, 380);
    ClueBox2->setGeometry(305, 10, 285, 380);
}

void CrossWordFill::setShapeColor(const QColor& color) {
    QPalette colours = ColorShape->palette();
    colours.setColor(QPalette::Window, color);
    ColorShape->setPalette(colours);
}

QColor CrossWordFill::shapeColor() const {
    return ColorShape->palette().color(QPalette::Window);
}

void CrossWordFill::setBackgroundColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

QColor CrossWordFill::backgroundColor() const {
    return palette().color(QPalette::Window);
}
