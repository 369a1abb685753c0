#include "platform/Pictures.h"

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

} // namespace Pictures
