#pragma once
// The screen's cursor table: cursors by number, as every window asks for them.
#include <QCursor>
#include <map>

class TCursorTabelle {
public:
    void eintragen(int nr, const QCursor& c) { FTabelle[nr] = c; }
    bool hat(int nr) const { return FTabelle.count(nr) != 0; }
    // An unknown number gives the system arrow.
    QCursor cursor(int nr) const;

private:
    std::map<int, QCursor> FTabelle;
};
