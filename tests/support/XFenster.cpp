/*
 * Reads window data and sends requests over its own xcb connection. fensterVon walks the client
 * list on the root window and keeps the entries whose process id matches; the ids it returns are
 * what the other calls take. A ping goes straight to the window, while close and activate requests
 * go to the root for the window manager. The constructor must have selected root events first, or
 * a ping's answer would not arrive here.
 */
#include "support/XFenster.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace {
// The window manager's source for requests from a pager or taskbar, which it always obeys.
constexpr std::uint32_t vomPager = 2;
constexpr std::uint32_t wmStateIconic = 3;

template <class T> struct TFrei {
    void operator()(T* p) const { std::free(p); }
};
template <class T> using TAntwort = std::unique_ptr<T, TFrei<T>>;

// laenge counts 32-bit units: 1024 reads at most 4096 bytes, and a longer value is cut off there.
// The result is null when the request fails, for instance because the window is gone.
TAntwort<xcb_get_property_reply_t> eigenschaft(xcb_connection_t* x, std::uint32_t fenster,
                                               std::uint32_t name, std::uint32_t laenge = 1024) {
    return TAntwort<xcb_get_property_reply_t>(xcb_get_property_reply(
        x, xcb_get_property(x, 0, fenster, name, XCB_GET_PROPERTY_TYPE_ANY, 0, laenge), nullptr));
}

// A property of 32-bit values; empty when the window has none.
std::vector<std::uint32_t> zahlen(xcb_connection_t* x, std::uint32_t fenster, std::uint32_t name) {
    const auto a = eigenschaft(x, fenster, name);
    // A property the window lacks still gets a reply, with format 0, so this test covers that case
    // too.
    if (!a || a->format != 32) return {};
    const auto* d = static_cast<const std::uint32_t*>(xcb_get_property_value(a.get()));
    // The length comes in bytes: 12 bytes make 3 values.
    return {d, d + xcb_get_property_value_length(a.get()) / 4};
}
} // namespace

TXFenster::TXFenster(const QString& anzeige) {
    int bildschirm = 0;
    FX = xcb_connect(anzeige.toLocal8Bit().constData(), &bildschirm);
    // xcb_connect does not return null; failure shows only here, and even a failed connection has
    // to be released. The null FX is what verbunden and the other public methods test.
    if (xcb_connection_has_error(FX)) {
        xcb_disconnect(FX);
        FX = nullptr;
        return;
    }
    // The display name may pick a screen: for ":5.1" bildschirm is 1 and the iterator takes one
    // step.
    xcb_screen_iterator_t s = xcb_setup_roots_iterator(xcb_get_setup(FX));
    for (int i = 0; i < bildschirm; ++i) xcb_screen_next(&s);
    FWurzel = s.data->root;
    // A ping is answered at the root window, to those who listen there for changes of the
    // root (as Qt sends it) or of its children (as the window managers' standard says).
    const std::uint32_t maske =
        XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(FX, FWurzel, XCB_CW_EVENT_MASK, &maske);
    xcb_flush(FX);
}

TXFenster::~TXFenster() {
    if (FX) xcb_disconnect(FX);
}

// Creates the atom if the server does not know the name yet, so 0 means a failed request, not an
// unknown name. Needs a live connection.
std::uint32_t TXFenster::atom(const char* name) {
    const TAntwort<xcb_intern_atom_reply_t> a(xcb_intern_atom_reply(
        FX, xcb_intern_atom(FX, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return a ? a->atom : 0;
}

std::vector<TXFenster::TFenster> TXFenster::fensterVon(std::int64_t pid) {
    std::vector<TFenster> r;
    if (!FX) return r;
    const std::uint32_t pidAtom = atom("_NET_WM_PID"), nameAtom = atom("_NET_WM_NAME"),
                        zustandAtom = atom("WM_STATE");
    for (const std::uint32_t id : zahlen(FX, FWurzel, atom("_NET_CLIENT_LIST"))) {
        const std::vector<std::uint32_t> p = zahlen(FX, id, pidAtom);
        if (p.empty() || std::int64_t(p[0]) != pid) continue;
        // A window that went meanwhile gives no answers and is left out.
        const TAntwort<xcb_get_window_attributes_reply_t> attr(
            xcb_get_window_attributes_reply(FX, xcb_get_window_attributes(FX, id), nullptr));
        const TAntwort<xcb_get_geometry_reply_t> g(
            xcb_get_geometry_reply(FX, xcb_get_geometry(FX, id), nullptr));
        // Geometry gives a position relative to the parent, which may be a window manager's frame;
        // translating the window's own corner 0,0 gives the place on the root.
        const TAntwort<xcb_translate_coordinates_reply_t> o(xcb_translate_coordinates_reply(
            FX, xcb_translate_coordinates(FX, id, FWurzel, 0, 0), nullptr));
        if (!attr || !g || !o) continue;
        TFenster f;
        f.id = id;
        if (const auto n = eigenschaft(FX, id, nameAtom))
            f.name = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(n.get())),
                                       xcb_get_property_value_length(n.get()));
        f.ort = QRect(o->dst_x, o->dst_y, g->width, g->height);
        f.sichtbar = attr->map_state == XCB_MAP_STATE_VIEWABLE;
        const std::vector<std::uint32_t> z = zahlen(FX, id, zustandAtom);
        f.minimiert = !z.empty() && z[0] == wmStateIconic;
        r.push_back(f);
    }
    return r;
}

// Sends a ping and waits until the program returns it to the root window. FZaehler gives each ping
// a new mark, so a late answer to an earlier one is not taken for this one.
bool TXFenster::antwortet(std::uint32_t fenster, int ms) {
    if (!FX) return false;
    ereignisseVerwerfen();
    const std::uint32_t protokolle = atom("WM_PROTOCOLS"), ping = atom("_NET_WM_PING");
    const std::uint32_t marke = ++FZaehler;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = fenster;
    e.type = protokolle;
    e.data.data32[0] = ping;
    e.data.data32[1] = marke;
    e.data.data32[2] = fenster;
    // With an empty event mask the server delivers the message to the client that created the
    // window, whatever that client listens for.
    xcb_send_event(FX, 0, fenster, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    xcb_flush(FX);
    const QDeadlineTimer frist(ms);
    while (!xcb_connection_has_error(FX)) {
        while (xcb_generic_event_t* roh = xcb_poll_for_event(FX)) {
            const TAntwort<xcb_generic_event_t> g(roh);
            // The top bit marks events sent by a client, as an answer is: 161 & 0x7F gives 33, the
            // client message type.
            if ((g->response_type & 0x7F) != XCB_CLIENT_MESSAGE) continue;
            const auto* c = reinterpret_cast<const xcb_client_message_event_t*>(g.get());
            if (c->window == FWurzel && c->type == protokolle && c->data.data32[0] == ping &&
                c->data.data32[1] == marke && c->data.data32[2] == fenster)
                return true;
        }
        // Checked after the queue is drained, so an answer that has already arrived still counts
        // at the deadline.
        if (frist.hasExpired()) return false;
        pollfd p{xcb_get_file_descriptor(FX), POLLIN, 0};
        poll(&p, 1, int(std::min<qint64>(frist.remainingTime(), 100)));
    }
    return false;
}

// The window manager gets the message because it holds the redirect selection on the root. The
// check waits for the X server only; the window manager acts in its own time, and an error is
// dropped.
void TXFenster::anWurzel(std::uint32_t art, std::uint32_t fenster, std::uint32_t d0,
                         std::uint32_t d1) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = fenster;
    e.type = art;
    e.data.data32[0] = d0;
    e.data.data32[1] = d1;
    // Waited for, so that the request has been handled when the caller goes on.
    std::free(xcb_request_check(FX, xcb_send_event_checked(FX, 0, FWurzel,
                                                           XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                                                               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                                                           reinterpret_cast<const char*>(&e))));
}

void TXFenster::schliessen(std::uint32_t fenster) {
    if (FX) anWurzel(atom("_NET_CLOSE_WINDOW"), fenster, XCB_CURRENT_TIME, vomPager);
}

// Here the source comes before the time, the reverse of _NET_CLOSE_WINDOW.
void TXFenster::aktivieren(std::uint32_t fenster) {
    if (FX) anWurzel(atom("_NET_ACTIVE_WINDOW"), fenster, vomPager, XCB_CURRENT_TIME);
}

// Only the first call creates the window; later ones return the same id and ignore ort.
std::uint32_t TXFenster::eigenesFenster(QRect ort) {
    if (!FX || FEigenes) return FEigenes;
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(FX)).data;
    FEigenes = xcb_generate_id(FX);
    const std::uint32_t hintergrund = 0x00308050;
    xcb_create_window(FX, XCB_COPY_FROM_PARENT, FEigenes, FWurzel, std::int16_t(ort.x()),
                      std::int16_t(ort.y()), std::uint16_t(ort.width()),
                      std::uint16_t(ort.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual,
                      XCB_CW_BACK_PIXEL, &hintergrund);
    const auto setzen = [this](std::uint32_t name, std::uint32_t typ, std::uint8_t format,
                               std::uint32_t anzahl, const void* daten) {
        xcb_change_property(FX, XCB_PROP_MODE_REPLACE, FEigenes, name, typ, format, anzahl, daten);
    };
    const char name[] = "andere";
    setzen(XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof name - 1, name);
    // Without WM_DELETE_WINDOW the window manager's close would kill this whole client; the
    // request is simply left unanswered, as a program that refuses to close does.
    const std::uint32_t schliessbar = atom("WM_DELETE_WINDOW");
    setzen(atom("WM_PROTOCOLS"), XCB_ATOM_ATOM, 32, 1, &schliessbar);
    // Input hint: the window manager gives it the focus itself.
    const std::array<std::uint32_t, 9> hinweise{1, 1};
    setzen(XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, hinweise.size(), hinweise.data());
    // The place and size as the user asked for them, so that they are kept.
    std::array<std::uint32_t, 18> groesse{};
    groesse[0] = 1 | 2;
    groesse[1] = std::uint32_t(ort.x());
    groesse[2] = std::uint32_t(ort.y());
    groesse[3] = std::uint32_t(ort.width());
    groesse[4] = std::uint32_t(ort.height());
    setzen(XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, groesse.size(), groesse.data());
    // Mapped last, so that the properties are already there when the window manager takes the
    // window over.
    xcb_map_window(FX, FEigenes);
    xcb_flush(FX);
    return FEigenes;
}

// Drops what has arrived, without waiting for more. That includes copies of anWurzel's messages,
// which this client's own root selection brings back to it.
void TXFenster::ereignisseVerwerfen() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(FX)) std::free(e);
}
