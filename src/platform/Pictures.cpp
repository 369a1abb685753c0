#include "platform/Pictures.h"

#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace Pictures {

bool setBackground(QWidget* window, const QString& path) {
    const QPixmap picture(path);
    if (picture.isNull())
        return false;
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(picture));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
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
