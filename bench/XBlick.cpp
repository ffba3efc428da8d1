/*
 * Watches and operates the screen from outside through one X connection: windows are found among
 * the root's children, pixels are read from the root window, and mouse input is faked with the
 * XTEST extension. The queries wait for the server's answer, while the input calls only send;
 * abgleichen() after them makes sure the server has taken them. Without a connection FVerbindung
 * is null, and the other calls must not be made.
 */
#include "XBlick.h"

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {
template <class T> struct TFrei {
    void operator()(T* p) const { std::free(p); }
};
// xcb hands out replies allocated with malloc, which the caller has to free.
template <class T> using TAntwort = std::unique_ptr<T, TFrei<T>>;
} // namespace

TXBlick::TXBlick() {
    int nr = 0;
    FVerbindung = xcb_connect(nullptr, &nr);
    // xcb_connect returns an object even on failure, and that too must be released with
    // xcb_disconnect.
    if (xcb_connection_has_error(FVerbindung)) {
        xcb_disconnect(FVerbindung);
        FVerbindung = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(FVerbindung));
    // nr is the screen named in DISPLAY; with nr = 1 the iterator moves on once, from the first
    // screen to the second.
    for (int i = 0; i < nr && it.rem; ++i) xcb_screen_next(&it);
    FWurzel = it.data->root;
    FBreite = it.data->width_in_pixels;
    FHoehe = it.data->height_in_pixels;
}

TXBlick::~TXBlick() {
    if (FVerbindung) xcb_disconnect(FVerbindung);
}

// Only direct children of the root, mapped or not; empty when the query fails.
std::set<std::uint32_t> TXBlick::fenster() {
    std::set<std::uint32_t> f;
    TAntwort<xcb_query_tree_reply_t> baum(
        xcb_query_tree_reply(FVerbindung, xcb_query_tree(FVerbindung, FWurzel), nullptr));
    if (!baum) return f;
    const xcb_window_t* k = xcb_query_tree_children(baum.get());
    for (int i = 0; i < xcb_query_tree_children_length(baum.get()); ++i) f.insert(k[i]);
    return f;
}

// Nothing for a window that is unmapped or already destroyed. The position is relative to the
// parent, thus a screen position for the root's children, and may be negative.
std::optional<TXRechteck> TXBlick::ort(std::uint32_t fenster) {
    TAntwort<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(
        FVerbindung, xcb_get_window_attributes(FVerbindung, fenster), nullptr));
    if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
    TAntwort<xcb_get_geometry_reply_t> g(
        xcb_get_geometry_reply(FVerbindung, xcb_get_geometry(FVerbindung, fenster), nullptr));
    if (!g) return std::nullopt;
    return TXRechteck{g->x, g->y, g->width, g->height};
}

std::optional<std::pair<std::uint32_t, TXRechteck>>
TXBlick::neuesFenster(const std::set<std::uint32_t>& bekannt, int w, int h) {
    for (std::uint32_t f : fenster()) {
        // The snapshot taken before the start rules out windows that were already there, even
        // those of the same size.
        if (bekannt.count(f)) continue;
        const auto r = ort(f);
        if (r && r->w == w && r->h == h) return std::pair{f, *r};
    }
    return std::nullopt;
}

// Row by row from the top left, w * h values, or empty on failure. The rectangle must lie within
// the screen, or the server refuses the whole request.
std::vector<std::uint32_t> TXBlick::pixel(TXRechteck r) {
    std::vector<std::uint32_t> p;
    if (r.w <= 0 || r.h <= 0) return p;
    TAntwort<xcb_get_image_reply_t> b(xcb_get_image_reply(
        FVerbindung,
        xcb_get_image(FVerbindung, XCB_IMAGE_FORMAT_Z_PIXMAP, FWurzel, std::int16_t(r.x),
                      std::int16_t(r.y), std::uint16_t(r.w), std::uint16_t(r.h), ~0u),
        nullptr));
    // The copy below reads four bytes per pixel, so shallower screens are turned away.
    if (!b || b->depth < 24) return p;
    const auto* d = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(b.get()));
    p.assign(d, d + std::size_t(r.w) * std::size_t(r.h));
    // The top byte carries no colour; clearing it makes values comparable with 0xRRGGBB.
    for (std::uint32_t& q : p) q &= 0xFFFFFFu;
    return p;
}

// 0 stands for black as well as for a failed read.
std::uint32_t TXBlick::pixel(int x, int y) {
    const auto p = pixel(TXRechteck{x, y, 1, 1});
    return p.empty() ? 0 : p[0];
}

void TXBlick::bewegen(int x, int y) {
    // Detail 0 makes the coordinates absolute on the root, not relative to the pointer.
    xcb_test_fake_input(FVerbindung, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, FWurzel,
                        std::int16_t(x), std::int16_t(y), 0);
    xcb_flush(FVerbindung);
}

// Presses button 1 wherever the pointer is, so bewegen() has to come first.
void TXBlick::druecken() {
    xcb_test_fake_input(FVerbindung, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(FVerbindung);
}

void TXBlick::loslassen() {
    xcb_test_fake_input(FVerbindung, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(FVerbindung);
}

// The server handles a connection's requests in order, so any reply proves the earlier ones were
// processed; the focus itself is not used. It does not show that the program has reacted yet.
void TXBlick::abgleichen() {
    TAntwort<xcb_get_input_focus_reply_t> r(
        xcb_get_input_focus_reply(FVerbindung, xcb_get_input_focus(FVerbindung), nullptr));
}
