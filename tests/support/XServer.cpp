/*
 * Reads a window's pixels and injects mouse clicks through the X server itself. Each call opens
 * its own xcb connection to the display named by DISPLAY and closes it on return, so no state is
 * shared between calls. pixels asks for the window's geometry, then fetches that rectangle as a
 * packed Z-pixmap and copies it row by row into a QImage. click sends a pointer move and button
 * events through the XTest extension, then waits for the server's answer to each.
 */
#include "XServer.h"

#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace XServer {

namespace {

// xcb_connect returns a connection object even when connecting fails, so ok() must be checked
// before any request; the destructor disconnects either way.
struct Connection {
    xcb_connection_t* handle = xcb_connect(nullptr, nullptr);
    ~Connection() { xcb_disconnect(handle); }
    bool ok() const { return xcb_connection_has_error(handle) == 0; }
};

// xcb replies are malloc'd and owned by the caller, so they are held with std::free as the
// deleter.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

void fail(QString* error, const QString& why) {
    if (error)
        *error = why;
}

} // namespace

QImage pixels(const QWidget* window, QString* error) {
    Connection connection;
    if (!connection.ok()) {
        fail(error, QStringLiteral("no X server at DISPLAY"));
        return {};
    }
    const auto id = xcb_window_t(window->winId());
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection.handle, xcb_get_geometry(connection.handle, id), nullptr),
        &std::free);
    if (!geometry) {
        fail(error, QStringLiteral("the X server knows no window %1").arg(id));
        return {};
    }
    xcb_generic_error_t* problem = nullptr;
    Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection.handle,
                            xcb_get_image(connection.handle, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0,
                                          geometry->width, geometry->height, ~0u),
                            &problem),
        &std::free);
    if (!image) {
        fail(error, QStringLiteral("the X server gave no pixels of window %1 (error %2)")
                        .arg(id)
                        .arg(problem ? problem->error_code : 0));
        std::free(problem);
        return {};
    }
    // Depth 24 in 32-bit pixels: the program's windows on a true-colour screen.
    const int width = geometry->width;
    const int height = geometry->height;
    const int length = xcb_get_image_data_length(image.get());
    // A zero height is refused here because the stride below divides by it.
    if (image->depth != 24 || height == 0 || length < width * height * 4) {
        fail(error, QStringLiteral("window %1 has pixels of depth %2, not 24").arg(id).arg(image->depth));
        return {};
    }
    const uchar* data = xcb_get_image_data(image.get());
    // Rows may be padded, so the stride comes from the data length rather than the width. For
    // example, width 10, height 2 and 96 bytes give a stride of 48, and fewer than 80 bytes would
    // have been refused above.
    const int stride = length / height;
    QImage result(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        std::memcpy(line, data + qsizetype(y) * stride, std::size_t(width) * 4);
        for (int x = 0; x < width; ++x)
            line[x] |= 0xff000000u; // the server leaves the pad byte as it likes
    }
    return result;
}

bool click(const QWidget* widget, QPoint at, int clicks) {
    Connection connection;
    if (!connection.ok())
        return false;
    const QPoint global = widget->mapToGlobal(at);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.handle)).data->root;
    std::vector<xcb_void_cookie_t> sent;
    // Detail 0 makes the motion absolute in root-window coordinates, which is why the point is
    // mapped to global first.
    sent.push_back(xcb_test_fake_input_checked(connection.handle, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME,
                                               root, qint16(global.x()), qint16(global.y()), 0));
    for (int i = 0; i < clicks; ++i) {
        for (const quint8 type : {quint8(XCB_BUTTON_PRESS), quint8(XCB_BUTTON_RELEASE)})
            sent.push_back(
                xcb_test_fake_input_checked(connection.handle, type, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0));
    }
    bool ok = true;
    // All requests are sent before any is checked, and xcb_request_check waits for the server's
    // answer, so they have reached the server before the connection closes. A clicks of zero or
    // less sends only the move.
    for (const xcb_void_cookie_t cookie : sent) {
        if (xcb_generic_error_t* problem = xcb_request_check(connection.handle, cookie)) {
            std::free(problem);
            ok = false;
        }
    }
    return ok;
}

} // namespace XServer
