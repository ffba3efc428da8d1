/*
 * Follows a program's windows on an X server by polling it. Each lesen() first takes in map events
 * and, at intervals, walks the window tree, where sammeln() and pruefen() call each other and put
 * matches into FBekannt; messen() then asks for the present place of each window known there. A
 * reading is added to FLagen only when it differs from the one before. The other public calls put
 * single questions or requests to the server over the same connection, and they give up at once
 * when FWeg says that the server has gone.
 */
#include "support/Lagen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {
std::int64_t jetztMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
std::string klein(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
// A window that is gone between two requests is no failure.
int still(Display*, XErrorEvent*) {
    // Xlib's own handler would end the process; with this one the failed call just reports its
    // failure to the caller.
    return 0;
}
// The 32-bit values of a property, as Xlib hands them out (in longs).
std::vector<long> werte(Display* d, Window w, const char* name) {
    std::vector<long> v;
    Atom typ;
    int format;
    unsigned long n = 0, rest = 0;
    unsigned char* daten = nullptr;
    // A missing property also comes back as Success, but with format 0, so it gives an empty list
    // just as a failed request does.
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1 << 22, False, AnyPropertyType,
                           &typ, &format, &n, &rest, &daten) == Success &&
        daten && format == 32) {
        const long* l = reinterpret_cast<const long*>(daten);
        v.assign(l, l + n);
    }
    // Freed outside the check above, since data of another format has been allocated too.
    if (daten) XFree(daten);
    return v;
}
} // namespace

TLagenLeser::TLagenLeser(const QString& anzeige, const QString& klasse, int breite, int hoehe)
    : FKlasse(klein(klasse.toStdString())), FBreite(breite), FHoehe(hoehe) {
    // Both handlers hold for the whole process, not just for this connection, and are in place
    // before it is opened.
    XSetErrorHandler(still);
    XSetIOErrorHandler([](Display*) { return 0; });
    FAnzeige = XOpenDisplay(anzeige.toLocal8Bit().constData());
    // This mask on the root reports only its direct children, which is why lesen() hands such
    // windows to pruefen() at level 1.
    if (FAnzeige) XSelectInput(FAnzeige, DefaultRootWindow(FAnzeige), SubstructureNotifyMask);
    // A server that goes away (XWayland ends with its last program) ends the readings, not
    // the test.
    if (FAnzeige)
        XSetIOErrorExitHandler(
            FAnzeige, [](Display*, void* leser) { static_cast<TLagenLeser*>(leser)->FWeg = true; },
            this);
    FBeginn = jetztMs();
}

TLagenLeser::~TLagenLeser() {
    // Closing would still talk to the server, so a connection that has broken is left alone.
    if (FAnzeige && !FWeg) XCloseDisplay(FAnzeige);
}

// FKlasse need only occur somewhere in either part: "abc" also matches "My-Abc-2". The strings
// belong to the caller after XGetClassHint and are freed here.
bool TLagenLeser::vonUns(unsigned long w) {
    XClassHint k{};
    if (!XGetClassHint(FAnzeige, w, &k)) return false;
    const bool ja = klein(k.res_name ? k.res_name : "").find(FKlasse) != std::string::npos ||
                    klein(k.res_class ? k.res_class : "").find(FKlasse) != std::string::npos;
    if (k.res_name) XFree(k.res_name);
    if (k.res_class) XFree(k.res_class);
    return ja;
}

bool TLagenLeser::messen(unsigned long w, TLage& l) {
    XWindowAttributes a;
    // IsViewable means that the ancestors are mapped as well, so a window inside a hidden frame
    // does not count.
    if (!XGetWindowAttributes(FAnzeige, w, &a) || a.map_state != IsViewable || a.width != FBreite ||
        a.height != FHoehe)
        return false;
    int x = 0, y = 0;
    Window kind;
    // A window that went meanwhile has no place.
    if (!XTranslateCoordinates(FAnzeige, w, DefaultRootWindow(FAnzeige), 0, 0, &x, &y, &kind))
        return false;
    l = {int(jetztMs() - FBeginn), FLesung, w, x, y, !a.override_redirect};
    return true;
}

void TLagenLeser::sammeln(unsigned long w, int tiefe) {
    Window wurzel, eltern, *kinder = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(FAnzeige, w, &wurzel, &eltern, &kinder, &n)) return;
    for (unsigned int i = 0; i < n; ++i) pruefen(kinder[i], tiefe + 1);
    if (kinder) XFree(kinder);
}

void TLagenLeser::pruefen(unsigned long w, int tiefe) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(FAnzeige, w, &a) || a.map_state != IsViewable) return;
    // A match is not searched any further. Children of the root are level 1, and a window at level
    // 4 is still checked but its children are not, which bounds the recursion.
    if (a.width == FBreite && a.height == FHoehe && vonUns(w))
        FBekannt.insert(w);
    else if (tiefe < 4)
        sammeln(w, tiefe);
}

std::vector<TLage> TLagenLeser::lesen() {
    std::vector<TLage> jetzt;
    if (!FAnzeige || FWeg) return jetzt;
    ++FLesung;
    // A window that has just come on the root (one of ours, or a manager's frame around one)
    // is looked at at once: it may have moved on before the next look at the whole tree.
    while (XPending(FAnzeige)) {
        XEvent e;
        XNextEvent(FAnzeige, &e);
        if (e.type == MapNotify) pruefen(e.xmap.window, 1);
    }
    // The whole tree now and then, for windows that have come within it; in between only
    // the windows known to be ours, a few requests each, so that no step of a slide is
    // missed.
    const std::int64_t t = jetztMs();
    // FGesucht starts far enough back for the first reading to search at once.
    if (t - FGesucht >= 20) {
        sammeln(DefaultRootWindow(FAnzeige), 0);
        FGesucht = t;
    }
    // Windows that have closed stay in the set and simply fail in messen(). The set is sorted, so
    // unchanged windows come out in the same order each time, which the comparison below relies
    // on.
    for (unsigned long w : FBekannt)
        if (TLage l; messen(w, l)) jetzt.push_back(l);
    // ms and lesung differ from reading to reading and are left out, or every reading would count
    // as a change. A window seen at x = 10 three times and then at 20 leaves two entries.
    const auto gleich = [](const TLage& a, const TLage& b) {
        return a.fenster == b.fenster && a.x == b.x && a.y == b.y;
    };
    if (!std::equal(jetzt.begin(), jetzt.end(), FLetzte.begin(), FLetzte.end(), gleich)) {
        // An entry with window 0 marks the moment when the last window vanished; without it the
        // list would not show that.
        if (jetzt.empty()) FLagen.push_back({int(t - FBeginn), FLesung, 0, 0, 0, false});
        FLagen.insert(FLagen.end(), jetzt.begin(), jetzt.end());
        FLetzte = jetzt;
    }
    return jetzt;
}

TLagenLeser::TBereich TLagenLeser::arbeitsbereich() {
    if (FWeg) return {};
    const std::vector<long> v = werte(FAnzeige, DefaultRootWindow(FAnzeige), "_NET_WORKAREA");
    // The property holds four values for each desktop; the first desktop's are taken.
    if (v.size() >= 4) return {int(v[0]), int(v[1]), int(v[2]), int(v[3])};
    const Screen* s = DefaultScreenOfDisplay(FAnzeige);
    return {0, 0, s->width, s->height};
}

std::vector<std::string> TLagenLeser::symbole(unsigned long fenster) {
    if (FWeg) return {};
    const std::vector<long> v = werte(FAnzeige, fenster, "_NET_WM_ICON");
    std::vector<std::string> groessen;
    // Each icon is its width, its height and then one value per pixel: after a 48x48 icon at 0 the
    // next starts at 2 + 2304 = 2306. An icon that claims more than is left ends the list.
    for (std::size_t i = 0; i + 2 <= v.size();) {
        const long b = v[i], h = v[i + 1];
        if (b <= 0 || h <= 0 || i + 2 + std::size_t(b * h) > v.size()) break;
        groessen.push_back(std::to_string(b) + "x" + std::to_string(h));
        i += 2 + std::size_t(b * h);
    }
    return groessen;
}

long TLagenLeser::prozess(unsigned long fenster) {
    if (FWeg) return 0;
    const std::vector<long> v = werte(FAnzeige, fenster, "_NET_WM_PID");
    return v.empty() ? 0 : v[0];
}

std::vector<std::string> TLagenLeser::atomNamen(unsigned long fenster, const char* eigenschaft) {
    std::vector<std::string> namen;
    if (FWeg) return namen;
    for (long a : werte(FAnzeige, fenster, eigenschaft)) {
        char* n = XGetAtomName(FAnzeige, Atom(a));
        namen.emplace_back(n ? n : "");
        if (n) XFree(n);
    }
    return namen;
}

bool TLagenLeser::nimmtFokus(unsigned long fenster) {
    if (FWeg) return false;
    XWMHints* h = XGetWMHints(FAnzeige, fenster);
    // The input field means something only when InputHint is set in the flags.
    const bool ja = !h || !(h->flags & InputHint) || h->input;
    if (h) XFree(h);
    return ja;
}

unsigned long TLagenLeser::fensterUnter(int x, int y) {
    if (FWeg) return 0;
    int nx = 0, ny = 0;
    Window kind = 0;
    const Window wurzel = DefaultRootWindow(FAnzeige);
    // From root to root the coordinates stay as they are; what is wanted is the child that the
    // call reports at that point.
    XTranslateCoordinates(FAnzeige, wurzel, wurzel, x, y, &nx, &ny, &kind);
    return kind;
}

bool TLagenLeser::verwalterDa() {
    if (FWeg) return false;
    return !werte(FAnzeige, DefaultRootWindow(FAnzeige), "_NET_SUPPORTING_WM_CHECK").empty();
}

void TLagenLeser::schliessen(unsigned long fenster) {
    if (FWeg) return;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = fenster;
    e.xclient.message_type = XInternAtom(FAnzeige, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(FAnzeige, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // Without an event mask the message goes to the client that created the window. It is only
    // queued here, hence the flush.
    XSendEvent(FAnzeige, fenster, False, NoEventMask, &e);
    XFlush(FAnzeige);
}

std::vector<std::uint32_t> TLagenLeser::pixel(int x, int y, int breite, int hoehe,
                                              const std::function<bool()>& noch) {
    std::vector<std::uint32_t> p;
    if (FWeg || breite <= 0 || hoehe <= 0) return p;
    // A rectangle that reaches beyond the screen makes the request fail, and the result is then
    // empty.
    XImage* b = XGetImage(FAnzeige, DefaultRootWindow(FAnzeige), x, y, unsigned(breite),
                          unsigned(hoehe), AllPlanes, ZPixmap);
    if (!b) return p;
    // Asked only after the copy is made: a yes from before could have become outdated by the time
    // the pixels were read.
    if (noch && !noch()) {
        XDestroyImage(b);
        return p;
    }
    // Each channel widened to 8 bits, whatever the screen's depth.
    struct TKanal {
        unsigned long maske;
        int unten = 0;
        unsigned long voll = 1;
    };
    TKanal k[] = {{b->red_mask}, {b->green_mask}, {b->blue_mask}};
    for (TKanal& c : k) {
        while (c.maske && !((c.maske >> c.unten) & 1)) ++c.unten;
        c.voll = std::max(1ul, c.maske >> c.unten);
    }
    p.resize(std::size_t(breite) * std::size_t(hoehe));
    std::uint32_t* z = p.data();
    for (int j = 0; j < hoehe; ++j)
        for (int i = 0; i < breite; ++i) {
            const unsigned long w = XGetPixel(b, i, j);
            std::uint32_t rgb = 0;
            for (const TKanal& c : k)
                rgb = rgb << 8 | std::uint32_t(((w & c.maske) >> c.unten) * 255 / c.voll);
            *z++ = rgb;
        }
    XDestroyImage(b);
    return p;
}

double TLagenLeser::schwarz(int x, int y, int breite) {
    if (FWeg || breite <= 0) return 0;
    XImage* b = XGetImage(FAnzeige, DefaultRootWindow(FAnzeige), x, y, unsigned(breite), 1,
                          AllPlanes, ZPixmap);
    if (!b) return 0;
    int n = 0;
    // Only the lower 24 bits decide, so whatever a 32-bit pixel carries above them does not
    // matter. 3 black pixels out of 12 give 0.25.
    for (int i = 0; i < breite; ++i) n += (XGetPixel(b, i, 0) & 0xffffff) == 0;
    XDestroyImage(b);
    return double(n) / breite;
}
