#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

class QWidget;

// The X server the test runs on, reached through a connection of the test's own, as another program
// reaches it: what it holds for a window, and input that comes from it as a teacher's mouse does.
//
// QWidget::grab paints the widget afresh, and QScreen::grabWindow reads Qt's own copy of a window of this
// program: both show the controls where the screen may hold none. Qt Test's clicks are events inside the
// program, which the X server never sees.
namespace XServer {

// The window's pixels, or a null image (and `error` says why).
QImage pixels(const QWidget* window, QString* error = nullptr);

// Moves the pointer over `at` of `widget` and presses and releases the left button `clicks` times, through
// the server's test extension. The program sees the clicks once it reads its events; false when the server
// would not take them.
bool click(const QWidget* widget, QPoint at, int clicks = 1);

} // namespace XServer
