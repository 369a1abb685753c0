#include "platform/Pictures.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace Pictures {

namespace {

// Paints the picture on the window's own surface just before the window paints itself. The picture never
// enters the palette: toolbars, menu bars, scroll bars and frames that paint from the window colour would
// take a picture brush's colour, which is black, and lose their captions in it.
class BackgroundPicture : public QObject {
public:
    BackgroundPicture(QWidget* window, const QPixmap& picture) : QObject(window), picture_(picture) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            QPainter painter(window);
            painter.drawTiledPixmap(window->rect(), picture_);
        }
        return false;
    }

private:
    QPixmap picture_;
};

} // namespace

bool setBackground(QWidget* window, const QString& path) {
    // A window shows one background picture: the one set last.
    const QObjectList children = window->children();
    for (QObject* child : children)
        delete dynamic_cast<BackgroundPicture*>(child);
    const QPixmap picture(path);
    window->update();
    if (picture.isNull())
        return false;
    window->installEventFilter(new BackgroundPicture(window, picture));
    return true;
}

bool show(QLabel* image, const QString& path) {
    const QPixmap picture(path);
    image->setPixmap(picture);
    return !picture.isNull();
}

QImage read(const QString& path, int maxSide, qint64 maxPixels, QSize fitInto) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize pixels = reader.size();
    if (!pixels.isValid() || pixels.isEmpty() || pixels.width() > maxSide || pixels.height() > maxSide ||
        qint64(pixels.width()) * pixels.height() > maxPixels)
        return {};
    if (fitInto.isValid() && (pixels.width() > fitInto.width() || pixels.height() > fitInto.height()))
        reader.setScaledSize(pixels.scaled(fitInto, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

} // namespace Pictures
