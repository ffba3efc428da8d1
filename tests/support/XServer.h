#pragma once
// An X server of the test's own (Xvfb on the first free display, which it names itself),
// ended with the object. Needs the Debian package xvfb.
#include <QProcess>
#include <QRect>
#include <QString>

class TXServer {
public:
    TXServer() = default;
    ~TXServer();
    TXServer(const TXServer&) = delete;
    TXServer& operator=(const TXServer&) = delete;

    // Starts it with one screen of that size ("1920x1080") and colour depth, and with
    // options of its own ("-extension", "MIT-SHM" leaves one out); returns false when it does
    // not come up.
    bool starten(const QString& groesse = QStringLiteral("1280x1024"), int tiefe = 24,
                 const QStringList& weitere = {});
    // ":N", for DISPLAY.
    QString anzeige() const { return FAnzeige; }
    // Announces a work area on the root window (_NET_WORKAREA) as a desktop's panel would
    // leave it, where no window manager announces one; false when xprop fails.
    bool arbeitsbereichSetzen(const QRect& r) const;

private:
    QProcess FServer;
    QString FAnzeige;
};
