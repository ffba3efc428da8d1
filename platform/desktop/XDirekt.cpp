#include "platform/desktop/XDirekt.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {
xcb_connection_t* verbindung() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
} // namespace

std::optional<QPoint> xPlatz(QWidget& fenster) {
    xcb_connection_t* c = verbindung();
    if (!c) return std::nullopt;
    const xcb_window_t w = xcb_window_t(fenster.winId());
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_translate_coordinates_reply_t* r =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, wurzel, 0, 0), nullptr);
    if (!r) return std::nullopt;
    const QPoint p(r->dst_x, r->dst_y);
    std::free(r);
    return p;
}

void xVerschieben(QWidget& fenster, QPoint p) {
    xcb_connection_t* c = verbindung();
    if (!c) return;
    const uint32_t werte[] = {uint32_t(p.x()), uint32_t(p.y())};
    xcb_configure_window(c, xcb_window_t(fenster.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, werte);
    xcb_flush(c);
}

bool unterXWayland() {
    xcb_connection_t* c = verbindung();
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

void xHintergrund(QWidget& fenster, const QImage& bild) {
    xcb_connection_t* c = verbindung();
    if (!c || bild.isNull()) return;
    const xcb_window_t w = xcb_window_t(fenster.winId());
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!g) return;
    const uint8_t tiefe = g->depth;
    std::free(g);
    // 32 bits a pixel, blue first: what QImage's RGB32 is on this machine's byte order.
    if ((tiefe != 24 && tiefe != 32) ||
        xcb_get_setup(c)->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return;
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    const xcb_pixmap_t p = xcb_generate_id(c);
    xcb_create_pixmap(c, tiefe, p, w, uint16_t(b.width()), uint16_t(b.height()));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, p, 0, nullptr);
    // In strips that each fit into one request.
    const int zeilen =
        std::max(1, int((xcb_get_maximum_request_length(c) * 4 - 64) / uint32_t(b.bytesPerLine())));
    for (int y = 0; y < b.height(); y += zeilen) {
        const int h = std::min(zeilen, b.height() - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, p, gc, uint16_t(b.width()), uint16_t(h), 0,
                      int16_t(y), 0, tiefe, uint32_t(h * b.bytesPerLine()), b.constScanLine(y));
    }
    xcb_free_gc(c, gc);
    const uint32_t wert = p;
    xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXMAP, &wert);
    xcb_free_pixmap(c, p);
    xcb_flush(c);
}
