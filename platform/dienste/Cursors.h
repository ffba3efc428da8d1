#pragma once
// The screen's cursor table: cursors by number, as every window asks for them. A control
// may ask for a number before it is registered; it hears of the registration and shows
// the cursor from then on.
#include <QCursor>
#include <QObject>
#include <functional>
#include <map>
#include <optional>

class TCursorTabelle : public QObject {
    Q_OBJECT
public:
    void eintragen(int nr, const QCursor& c);
    // A cursor whose picture is made when it is first asked for.
    void eintragen(int nr, std::function<QCursor()> machen);
    bool hat(int nr) const { return FTabelle.count(nr) != 0; }
    // An unknown number gives the system arrow.
    QCursor cursor(int nr) const;

signals:
    void eingetragen(int nr);

private:
    struct TEintrag {
        mutable std::optional<QCursor> cursor;
        std::function<QCursor()> machen;
    };
    std::map<int, TEintrag> FTabelle;
};
