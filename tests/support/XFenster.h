#pragma once
// The X server's own view of a program's windows, for tests that drive the program from
// outside, and what a user does through the window manager. A client of the server of its
// own: its answers do not come from the program under test, and it has a small window of
// its own, another program for the window manager to activate. Needs libxcb.
//
//     TXFenster x(":5");
//     for (const TXFenster::TFenster& f : x.fensterVon(pid))
//         if (f.name == caption && f.sichtbar && x.antwortet(f.id, 20000)) ...
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

class TXFenster {
public:
    struct TFenster {
        std::uint32_t id = 0;
        QString name;           // _NET_WM_NAME
        QRect ort;              // on the screen
        bool sichtbar = false;  // mapped, and every window above it too
        bool minimiert = false; // WM_STATE iconic
    };

    explicit TXFenster(const QString& anzeige);
    ~TXFenster();
    TXFenster(const TXFenster&) = delete;
    TXFenster& operator=(const TXFenster&) = delete;

    bool verbunden() const { return FX != nullptr; }

    // The windows the window manager manages for the process (_NET_CLIENT_LIST, by
    // _NET_WM_PID), in its order.
    std::vector<TFenster> fensterVon(std::int64_t pid);
    // Whether the program handles its events: the window manager's ping (_NET_WM_PING),
    // answered within ms.
    bool antwortet(std::uint32_t fenster, int ms);
    // Asks the window manager to close the window (_NET_CLOSE_WINDOW): it sends the
    // program WM_DELETE_WINDOW, as its close button would.
    void schliessen(std::uint32_t fenster);
    // Asks the window manager to activate the window (_NET_ACTIVE_WINDOW, as a taskbar
    // does); a minimised one is restored.
    void aktivieren(std::uint32_t fenster);

    // The own window, shown once at that place; 0 when it could not be made.
    std::uint32_t eigenesFenster(QRect ort);

private:
    std::uint32_t atom(const char* name);
    void anWurzel(std::uint32_t art, std::uint32_t fenster, std::uint32_t d0, std::uint32_t d1);
    void ereignisseVerwerfen();

    xcb_connection_t* FX = nullptr;
    std::uint32_t FWurzel = 0;
    std::uint32_t FEigenes = 0;
    std::uint32_t FZaehler = 0;
};
