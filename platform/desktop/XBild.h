#pragma once
// A window of the program's own on the X server, made beside Qt on Qt's connection, that
// shows a widget's picture. No window manager handles it (override-redirect), it stays
// above the others, takes no focus, and a click goes through it to whatever lies below.
// The picture is the window's background: the server keeps it and fills whatever of the
// window comes into sight at once, so the program keeps no copy of it, draws nothing for
// it, and handles no event of it.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstdint>
#include <memory>

class QWidget;
struct xcb_connection_t;

class TXBild {
public:
    // For vorbild, once it has its native window: the new window carries that one's class,
    // process, machine and icon, by which desktops and their compositors tell windows
    // apart. Nothing off X11, or where the server's screen lays out its pixels as no
    // QImage does (anything but true colour in 15, 16, 24, 30 or 32 bits).
    static std::unique_ptr<TXBild> fuer(QWidget& vorbild);
    ~TXBild();
    TXBild(const TXBild&) = delete;
    TXBild& operator=(const TXBild&) = delete;

    // Takes the widget's picture as it is drawn now, at its device pixel ratio. False when
    // there was no memory for it.
    bool aufnehmen();
    // Shows the picture above every other window with its top left corner at p, where the
    // widget's own would be (in Qt's coordinates, as the widget's pos()).
    void zeigen(QPoint p);
    void verschieben(QPoint p);
    // Hides it; the server lets go of the picture.
    void verbergen();
    bool sichtbar() const { return FSichtbar; }

    // How the server keeps a picture for the window's depth, as a QImage lays it out.
    struct TFormat {
        QImage::Format bild = QImage::Format_Invalid;
        std::uint8_t tiefe = 0, bitsProPixel = 0, zeilenraster = 0;
    };

private:
    TXBild(QWidget& vorbild, xcb_connection_t* c, std::uint32_t fenster, TFormat format,
           bool geteilt);

    QWidget& FVorbild;
    xcb_connection_t* FX;
    std::uint32_t FFenster;
    TFormat FFormat;
    QSize FGroesse;
    bool FSichtbar = false;
    // The server reads the picture from memory shared with it, until that once fails.
    bool FGeteilt;
};
