/*
 * Reads and sets a window's place over Qt's own X connection, and recognises XWayland. Places that
 * come from or go to the server pass through one pair of conversions between Qt's coordinates and
 * native pixels. Without an X11 connection the queries give nothing or false, and a move does
 * nothing.
 */
#include "platform/desktop/XDirekt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <xcb/xcb.h>

xcb_connection_t* xVerbindung() {
    // qGuiApp is null while no application object exists, so an early or late call gets null
    // instead of crashing.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

namespace {
QPoint ursprung(const QWidget& fenster) {
    const QScreen* s = fenster.screen();
    return s ? s->geometry().topLeft() : QPoint();
}
} // namespace

QPoint xNativ(const QWidget& fenster, QPoint p) {
    const QPoint u = ursprung(fenster);
    // With the screen's corner at (1920, 0) and ratio 2, (2020, 50) becomes (100, 50) * 2 + (1920,
    // 0) = (2120, 100).
    return (p - u) * fenster.devicePixelRatio() + u;
}

QPoint xLogisch(const QWidget& fenster, QPoint p) {
    const QPoint u = ursprung(fenster);
    return (p - u) / fenster.devicePixelRatio() + u;
}

std::optional<QPoint> xPlatz(QWidget& fenster) {
    xcb_connection_t* c = xVerbindung();
    if (!c) return std::nullopt;
    const xcb_window_t w = xcb_window_t(fenster.winId());
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Translating the window's own (0, 0) to the root gives its place whatever windows lie
    // between. The call waits for the answer.
    xcb_translate_coordinates_reply_t* r =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, wurzel, 0, 0), nullptr);
    if (!r) return std::nullopt;
    const QPoint p(r->dst_x, r->dst_y);
    std::free(r);
    return xLogisch(fenster, p);
}

void xVerschieben(QWidget& fenster, QPoint p) {
    xcb_connection_t* c = xVerbindung();
    if (!c) return;
    const QPoint n = xNativ(fenster, p);
    const uint32_t werte[] = {uint32_t(n.x()), uint32_t(n.y())};
    xcb_configure_window(c, xcb_window_t(fenster.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, werte);
    // xcb only queues the request; the flush sends it.
    xcb_flush(c);
}

bool unterXWayland() {
    xcb_connection_t* c = xVerbindung();
    if (!c) return false;
    // Its outputs are named so; newer ones also announce an extension of that name.
    const QScreen* s = QGuiApplication::primaryScreen();
    if (s && s->name().startsWith(QLatin1String("XWAYLAND"))) return true;
    static constexpr char name[] = "XWAYLAND";
    xcb_query_extension_reply_t* r =
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr);
    const bool ja = r && r->present;
    std::free(r);
    return ja;
}
