#pragma once

#include <QString>
#include <QWidget>

// Window captions that show a text exactly, such as a list's name: Qt reads "[*]" in a title as the
// "modified" mark and would hide it, so it is doubled on the way in and undone on the way out.
namespace Caption {

inline void set(QWidget* window, const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    window->setWindowTitle(escaped);
}

inline QString get(const QWidget* window) {
    QString text = window->windowTitle();
    text.replace(QLatin1String("[*][*]"), QLatin1String("[*]"));
    return text;
}

} // namespace Caption
