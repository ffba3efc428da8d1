#include "platform/desktop/XBild.h"

#include "platform/desktop/XDirekt.h"

#include <QGuiApplication>
#include <QSysInfo>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shape.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace {

struct TFrei {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using TAntwort = std::unique_ptr<T, TFrei>;

// The atoms the window's properties are named and typed with, beyond the predefined ones.
constexpr std::array atomNamen{"UTF8_STRING",
                               "_NET_WM_NAME",
                               "_NET_WM_PID",
                               "_NET_WM_ICON",
                               "WM_CLIENT_LEADER",
                               "_MOTIF_WM_HINTS",
                               "_NET_WM_WINDOW_TYPE",
                               "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE",
                               "_NET_WM_WINDOW_TYPE_NORMAL",
                               "_NET_WM_STATE",
                               "_NET_WM_STATE_ABOVE",
                               "_NET_WM_STATE_STAYS_ON_TOP"};
enum TAtom {
    utf8,
    netName,
    netPid,
    netSymbol,
    leiter,
    motif,
    typ,
    typUeberall,
    typNormal,
    zustand,
    zustandOben,
    zustandObenAuf
};

// WM_HINTS: the input field and the window group are given.
constexpr std::uint32_t eingabeHinweis = 1, gruppenHinweis = 64;

// The screens' pixel layouts that a QImage has too.
struct TGleich {
    std::uint8_t tiefe, bitsProPixel;
    std::uint32_t rot, gruen, blau;
    QImage::Format bild;
};
constexpr TGleich gleiche[] = {
    {24, 32, 0xff0000, 0xff00, 0xff, QImage::Format_RGB32},
    {32, 32, 0xff0000, 0xff00, 0xff, QImage::Format_RGB32},
    {30, 32, 0x3ff00000, 0xffc00, 0x3ff, QImage::Format_RGB30},
    {16, 16, 0xf800, 0x07e0, 0x001f, QImage::Format_RGB16},
    {15, 16, 0x7c00, 0x03e0, 0x001f, QImage::Format_RGB555},
};

// The screen's pixels as a QImage holds them, where the server lays them out so in memory.
std::optional<TXBild::TFormat> formatVon(xcb_connection_t* c, xcb_window_t wurzel) {
    const xcb_setup_t* s = xcb_get_setup(c);
    const std::uint8_t eigeneOrdnung = QSysInfo::ByteOrder == QSysInfo::LittleEndian
                                           ? XCB_IMAGE_ORDER_LSB_FIRST
                                           : XCB_IMAGE_ORDER_MSB_FIRST;
    if (s->image_byte_order != eigeneOrdnung) return std::nullopt;
    for (xcb_screen_iterator_t b = xcb_setup_roots_iterator(s); b.rem; xcb_screen_next(&b)) {
        if (b.data->root != wurzel) continue;
        const xcb_visualtype_t* v = nullptr;
        for (xcb_depth_iterator_t t = xcb_screen_allowed_depths_iterator(b.data); t.rem && !v;
             xcb_depth_next(&t))
            for (xcb_visualtype_iterator_t i = xcb_depth_visuals_iterator(t.data); i.rem;
                 xcb_visualtype_next(&i))
                if (i.data->visual_id == b.data->root_visual) v = i.data;
        const xcb_format_t* f = nullptr;
        for (xcb_format_iterator_t i = xcb_setup_pixmap_formats_iterator(s); i.rem;
             xcb_format_next(&i))
            if (i.data->depth == b.data->root_depth) f = i.data;
        if (!v || !f || v->_class != XCB_VISUAL_CLASS_TRUE_COLOR) return std::nullopt;
        for (const TGleich& g : gleiche)
            if (g.tiefe == f->depth && g.bitsProPixel == f->bits_per_pixel &&
                g.rot == v->red_mask && g.gruen == v->green_mask && g.blau == v->blue_mask)
                return TXBild::TFormat{g.bild, g.tiefe, g.bitsProPixel, f->scanline_pad};
        return std::nullopt;
    }
    return std::nullopt;
}

// Whether the connection is a local socket, over which a descriptor of shared memory can go.
bool lokal(xcb_connection_t* c) {
    sockaddr_storage a{};
    socklen_t l = sizeof a;
    return getsockname(xcb_get_file_descriptor(c), reinterpret_cast<sockaddr*>(&a), &l) == 0 &&
           a.ss_family == AF_UNIX;
}

QSize groesseVon(const QWidget& w) {
    return (QSizeF(w.size()) * w.devicePixelRatio()).toSize().expandedTo(QSize(1, 1));
}

// Memory for one picture, unmapped with the object: shared memory that the server can map
// too where that can be had, else the process's own. Mapped by itself, never kept by the
// allocator once it is given back.
class TSpeicher {
public:
    explicit TSpeicher(std::size_t n) : FLaenge(n) {
        FFd = memfd_create("zelvor-bild", MFD_CLOEXEC);
        if (FFd >= 0 && ftruncate(FFd, off_t(n)) == 0) {
            void* m = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_SHARED, FFd, 0);
            if (m != MAP_FAILED) {
                FDaten = static_cast<unsigned char*>(m);
                return;
            }
        }
        if (FFd >= 0) close(FFd);
        FFd = -1;
        void* m = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m != MAP_FAILED) FDaten = static_cast<unsigned char*>(m);
    }
    ~TSpeicher() {
        if (FDaten) munmap(FDaten, FLaenge);
        if (FFd >= 0) close(FFd);
    }
    TSpeicher(const TSpeicher&) = delete;
    TSpeicher& operator=(const TSpeicher&) = delete;

    unsigned char* daten() const { return FDaten; }
    // The descriptor of the shared memory, -1 for none; the caller owns it then.
    int abgeben() { return std::exchange(FFd, -1); }

private:
    std::size_t FLaenge;
    int FFd = -1;
    unsigned char* FDaten = nullptr;
};

// The server copies the picture out of the memory it maps itself. False where it cannot;
// nothing has then reached the pixmap.
bool geteiltHochladen(xcb_connection_t* c, int fd, xcb_pixmap_t p, xcb_gcontext_t gc, QSize g,
                      std::uint8_t tiefe) {
    const xcb_shm_seg_t seg = xcb_generate_id(c);
    // libxcb closes the descriptor once it has sent it.
    const xcb_void_cookie_t k[] = {
        xcb_shm_attach_fd_checked(c, seg, fd, 1),
        xcb_shm_put_image_checked(c, p, gc, std::uint16_t(g.width()), std::uint16_t(g.height()), 0,
                                  0, std::uint16_t(g.width()), std::uint16_t(g.height()), 0, 0,
                                  tiefe, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, seg, 0),
        xcb_shm_detach_checked(c, seg)};
    bool gut = true;
    for (const xcb_void_cookie_t& i : k)
        if (TAntwort<xcb_generic_error_t> f{xcb_request_check(c, i)}) gut = false;
    return gut;
}

// In strips that each fit into one request.
void streifenHochladen(xcb_connection_t* c, const unsigned char* daten, int zeile, xcb_pixmap_t p,
                       xcb_gcontext_t gc, QSize g, std::uint8_t tiefe) {
    constexpr std::uint32_t kopf = 24; // the request's own bytes before the pixels
    const std::uint32_t hoechstens = xcb_get_maximum_request_length(c) * 4;
    const int zeilen = std::max(1, int((hoechstens - kopf) / std::uint32_t(zeile)));
    for (int y = 0; y < g.height(); y += zeilen) {
        const int h = std::min(zeilen, g.height() - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, p, gc, std::uint16_t(g.width()),
                      std::uint16_t(h), 0, std::int16_t(y), 0, tiefe, std::uint32_t(h * zeile),
                      daten + std::size_t(y) * std::size_t(zeile));
    }
}

using TAtome = std::array<xcb_atom_t, atomNamen.size()>;

// All asked at once, so that the answers take one round trip.
TAtome atome(xcb_connection_t* c) {
    std::array<xcb_intern_atom_cookie_t, atomNamen.size()> k;
    for (std::size_t i = 0; i < k.size(); ++i)
        k[i] = xcb_intern_atom(c, 0, std::uint16_t(std::strlen(atomNamen[i])), atomNamen[i]);
    TAtome a{};
    for (std::size_t i = 0; i < k.size(); ++i)
        if (TAntwort<xcb_intern_atom_reply_t> r{xcb_intern_atom_reply(c, k[i], nullptr)})
            a[i] = r->atom;
    return a;
}

// What the widget's window carries that tells it apart, whatever Qt set there, goes onto w
// too. Its window group (the client leader), 0 for none.
std::uint32_t kennzeichenKopieren(xcb_connection_t* c, xcb_window_t von, xcb_window_t w,
                                  const TAtome& a) {
    const std::array<xcb_atom_t, 6> namen{XCB_ATOM_WM_CLASS, XCB_ATOM_WM_CLIENT_MACHINE,
                                          a[netPid],         a[netSymbol],
                                          a[leiter],         a[motif]};
    std::array<xcb_get_property_cookie_t, namen.size()> k;
    for (std::size_t i = 0; i < k.size(); ++i)
        k[i] = xcb_get_property(c, 0, von, namen[i], XCB_GET_PROPERTY_TYPE_ANY, 0,
                                std::numeric_limits<std::uint32_t>::max() / 4);
    std::uint32_t gruppe = 0;
    for (std::size_t i = 0; i < k.size(); ++i) {
        const TAntwort<xcb_get_property_reply_t> r{xcb_get_property_reply(c, k[i], nullptr)};
        if (!r || r->type == XCB_NONE || r->format == 0) continue;
        const int n = xcb_get_property_value_length(r.get()) / (r->format / 8);
        const void* werte = xcb_get_property_value(r.get());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, namen[i], r->type, r->format,
                            std::uint32_t(n), werte);
        if (namen[i] == a[leiter] && n == 1) gruppe = *static_cast<const std::uint32_t*>(werte);
    }
    return gruppe;
}

// What Qt gives a window above the others that no manager handles and that takes no input.
void kennzeichnen(xcb_connection_t* c, xcb_window_t w, const TAtome& a, std::uint32_t gruppe) {
    const auto setzen = [c, w](xcb_atom_t name, xcb_atom_t art, std::uint8_t format,
                               std::uint32_t n, const void* werte) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, name, art, format, n, werte);
    };
    const QByteArray name = QGuiApplication::applicationDisplayName().toUtf8();
    setzen(a[netName], a[utf8], 8, std::uint32_t(name.size()), name.constData());
    const std::uint32_t typen[] = {a[typUeberall], a[typNormal]};
    setzen(a[typ], XCB_ATOM_ATOM, 32, 2, typen);
    const std::uint32_t zustaende[] = {a[zustandOben], a[zustandObenAuf]};
    setzen(a[zustand], XCB_ATOM_ATOM, 32, 2, zustaende);
    // It takes no focus: the input field says no.
    const std::uint32_t hinweise[9] = {
        eingabeHinweis | (gruppe ? gruppenHinweis : 0), 0, 0, 0, 0, 0, 0, 0, gruppe};
    setzen(XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hinweise);
    // An empty input shape: the pointer's events go to the windows below.
    const xcb_query_extension_reply_t* form = xcb_get_extension_data(c, &xcb_shape_id);
    if (form && form->present)
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, w,
                             0, 0, 0, nullptr);
}

// Shared memory goes with a descriptor (version 1.2), over a local socket only. A request
// of an extension the server lacks would end the connection: it is asked first.
bool geteiltMoeglich(xcb_connection_t* c) {
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
    if (!shm || !shm->present || !lokal(c)) return false;
    const TAntwort<xcb_shm_query_version_reply_t> v{
        xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr)};
    return v && (v->major_version > 1 || v->minor_version >= 2);
}

} // namespace

std::unique_ptr<TXBild> TXBild::fuer(QWidget& vorbild) {
    xcb_connection_t* c = xVerbindung();
    if (!c) return nullptr;
    const xcb_window_t vorlage = xcb_window_t(vorbild.winId());
    xcb_prefetch_extension_data(c, &xcb_shape_id);
    xcb_prefetch_extension_data(c, &xcb_shm_id);
    const xcb_get_geometry_cookie_t geo = xcb_get_geometry(c, vorlage);
    const TAtome a = atome(c);
    const TAntwort<xcb_get_geometry_reply_t> g{xcb_get_geometry_reply(c, geo, nullptr)};
    const std::optional<TFormat> format = g ? formatVon(c, g->root) : std::nullopt;
    if (!format) return nullptr;

    const xcb_window_t w = xcb_generate_id(c);
    const QSize groesse = groesseVon(vorbild);
    const std::uint32_t werte[] = {XCB_BACK_PIXMAP_NONE, 0, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, g->root, 0, 0, std::uint16_t(groesse.width()),
                      std::uint16_t(groesse.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT, werte);
    kennzeichnen(c, w, a, kennzeichenKopieren(c, vorlage, w, a));
    std::unique_ptr<TXBild> b(new TXBild(vorbild, c, w, *format, geteiltMoeglich(c)));
    b->FGroesse = groesse;
    xcb_flush(c);
    return b;
}

TXBild::TXBild(QWidget& vorbild, xcb_connection_t* c, std::uint32_t fenster, TFormat format,
               bool geteilt)
    : FVorbild(vorbild), FX(c), FFenster(fenster), FFormat(format), FGeteilt(geteilt) {}

TXBild::~TXBild() {
    // The connection has gone with the application.
    if (xVerbindung() != FX) return;
    xcb_destroy_window(FX, FFenster);
    xcb_flush(FX);
}

bool TXBild::aufnehmen() {
    const QSize g = groesseVon(FVorbild);
    // A row as the server lays it out: whole units of its scanline pad.
    const int raster = std::max<int>(FFormat.zeilenraster, 8);
    const int zeile = (g.width() * FFormat.bitsProPixel + raster - 1) / raster * raster / 8;
    TSpeicher speicher(std::size_t(zeile) * std::size_t(g.height()));
    if (!speicher.daten()) return false;
    {
        QImage bild(speicher.daten(), g.width(), g.height(), zeile, FFormat.bild);
        bild.setDevicePixelRatio(FVorbild.devicePixelRatio());
        FVorbild.render(&bild, QPoint(), QRegion(),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren |
                            QWidget::IgnoreMask);
    }
    if (g != FGroesse) {
        const std::uint32_t masse[] = {std::uint32_t(g.width()), std::uint32_t(g.height())};
        xcb_configure_window(FX, FFenster, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             masse);
        FGroesse = g;
    }
    const xcb_pixmap_t p = xcb_generate_id(FX);
    xcb_create_pixmap(FX, FFormat.tiefe, p, FFenster, std::uint16_t(g.width()),
                      std::uint16_t(g.height()));
    const xcb_gcontext_t gc = xcb_generate_id(FX);
    xcb_create_gc(FX, gc, p, 0, nullptr);
    if (FGeteilt) {
        const int fd = speicher.abgeben();
        FGeteilt = fd >= 0 && geteiltHochladen(FX, fd, p, gc, g, FFormat.tiefe);
    }
    if (!FGeteilt) streifenHochladen(FX, speicher.daten(), zeile, p, gc, g, FFormat.tiefe);
    xcb_free_gc(FX, gc);
    xcb_change_window_attributes(FX, FFenster, XCB_CW_BACK_PIXMAP, &p);
    // The window holds the pixmap now.
    xcb_free_pixmap(FX, p);
    if (FSichtbar) xcb_clear_area(FX, 0, FFenster, 0, 0, 0, 0);
    xcb_flush(FX);
    return true;
}

void TXBild::zeigen(QPoint p) {
    const QPoint n = xNativ(FVorbild, p);
    const std::uint32_t werte[] = {std::uint32_t(n.x()), std::uint32_t(n.y()),
                                   XCB_STACK_MODE_ABOVE};
    xcb_configure_window(FX, FFenster,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_STACK_MODE,
                         werte);
    xcb_map_window(FX, FFenster);
    xcb_flush(FX);
    FSichtbar = true;
}

void TXBild::verschieben(QPoint p) {
    const QPoint n = xNativ(FVorbild, p);
    const std::uint32_t werte[] = {std::uint32_t(n.x()), std::uint32_t(n.y())};
    xcb_configure_window(FX, FFenster, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, werte);
    xcb_flush(FX);
}

void TXBild::verbergen() {
    xcb_unmap_window(FX, FFenster);
    const std::uint32_t keins = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(FX, FFenster, XCB_CW_BACK_PIXMAP, &keins);
    xcb_flush(FX);
    FSichtbar = false;
}
