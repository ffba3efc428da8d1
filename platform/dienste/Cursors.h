#pragma once
// The screen's cursor table: cursors by number, as every window asks for them. A control
// may ask for a number before it is registered; it hears of the registration and shows
// the cursor from then on.
#include <QCursor>
#include <QObject>
#include <map>

class TCursorTabelle : public QObject {
    Q_OBJECT
public:
    void eintragen(int nr, const QCursor& c);
    bool hat(int nr) const { return FTabelle.count(nr) != 0; }
    // An unknown number gives the system arrow.
    QCursor cursor(int nr) const;

signals:
    void eingetragen(int nr);

private:
    std::map<int, QCursor> FTabelle;
};
