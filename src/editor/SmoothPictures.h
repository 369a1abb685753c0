#pragma once

#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;

// Draws a document's pictures smoothly scaled. A picture shown smaller than its pixels (a crossword grid
// fitted to the page, a large clip-art picture) would otherwise lose its one-pixel lines on screen.
class SmoothPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // Takes over the drawing of `document`'s pictures for as long as the document lives.
    static void install(QTextDocument* document);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    using QObject::QObject;
    static QSizeF unscaledSize(QTextDocument* document, int position, const QTextFormat& format);
};
