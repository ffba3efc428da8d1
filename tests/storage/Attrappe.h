#pragma once
// A stand-in for the main window's options panel: option groups that behave like the
// radio controls, the other settings as plain values, and a log of what was done to it.
// It takes the settings the way the window does, line by line, and gives them back.
#include "storage/Einstellungen.h"

#include <QMap>
#include <QStringList>

class TPanelAttrappe {
public:
    // The panel before the settings are read.
    QMap<QString, bool> gewaehlt{{"Radio1", true},  {"Radio2", false}, {"Radio3", false},
                                 {"Radio4", true},  {"Radio5", false}, {"Radio6", true},
                                 {"Radio7", false}, {"Radio8", false}};
    QString edit1 = QStringLiteral("99999");
    bool edit1Aktiv = true;
    bool label4Sichtbar = true;
    QString fbzBild = QStringLiteral("FZOE");
    bool oben = true;
    bool tonAn = true;
    QString emerkWert;
    int gesaet = 0;
    QStringList protokoll;

    void setcheck(const QString& radio, bool wert) {
        protokoll << QStringLiteral("%1=%2").arg(radio).arg(wert);
        if (wert)
            for (const QString& r : gruppe(radio)) gewaehlt[r] = false;
        gewaehlt[radio] = wert;
    }
    bool istGewaehlt(const QString& radio) const { return gewaehlt.value(radio); }
    QString Edit1Text() const { return edit1; }
    void setEdit1Text(const QString& text) {
        protokoll << QStringLiteral("Edit1=") + text;
        edit1 = text;
    }
    void zufallZeigen() {
        protokoll << QStringLiteral("zufallZeigen");
        edit1Aktiv = false;
        label4Sichtbar = false;
        fbzBild = QStringLiteral("FZUE");
    }
    void setOben(bool b) {
        protokoll << QStringLiteral("oben=%1").arg(b);
        oben = b;
    }
    void zufallSaeen() {
        protokoll << QStringLiteral("saeen");
        ++gesaet;
    }
    bool ton() const { return tonAn; }
    void setTon(bool b) {
        protokoll << QStringLiteral("ton=%1").arg(b);
        tonAn = b;
    }
    QString emerk() const { return emerkWert; }
    void setEmerk(const QString& s) {
        protokoll << QStringLiteral("emerk=") + s;
        emerkWert = s;
    }

    void anwenden(const TEinstellungen& e) {
        if (e.einfarbig) setcheck(*e.einfarbig ? "Radio6" : "Radio7", true);
        if (e.seite)
            setcheck(*e.seite == 9 ? "Radio2" : *e.seite == 10 ? "Radio3" : "Radio1", true);
        if (e.nummer) {
            setEdit1Text(*e.nummer);
            if (e.zufall()) {
                zufallZeigen();
                setOben(false);
                zufallSaeen();
            }
        }
        if (e.ton) setTon(*e.ton);
        if (e.leichter) setcheck(*e.leichter ? "Radio4" : "Radio5", true);
        if (e.emerk) setEmerk(*e.emerk);
        if (e.zehn) setcheck("Radio8", *e.zehn);
    }
    // The choices to write: of each group the first chosen, the first when none is; an
    // empty box is given, and left, as "0".
    TEinstellungen wert() {
        if (edit1.isEmpty()) edit1 = QStringLiteral("0");
        TEinstellungen e;
        e.einfarbig = gewaehlt.value("Radio6") || !gewaehlt.value("Radio7");
        e.seite = gewaehlt.value("Radio1")   ? 8
                  : gewaehlt.value("Radio2") ? 9
                  : gewaehlt.value("Radio3") ? 10
                                             : 8;
        e.nummer = edit1;
        e.ton = tonAn;
        e.leichter = gewaehlt.value("Radio4") || !gewaehlt.value("Radio5");
        e.emerk = emerkWert;
        e.zehn = gewaehlt.value("Radio8");
        return e;
    }

    // The selected option of each group, in the file's order, and Radio8.
    QString auswahl() const {
        QString r;
        for (const char* g : {"67", "123", "45"})
            for (const char* z = g; *z; ++z)
                if (gewaehlt.value(QStringLiteral("Radio") + QChar(*z))) r += QChar(*z);
        return r + (gewaehlt.value("Radio8") ? QStringLiteral("+8") : QStringLiteral("-8"));
    }

private:
    static QStringList gruppe(const QString& radio) {
        for (const QStringList& g :
             {QStringList{"Radio1", "Radio2", "Radio3"}, QStringList{"Radio4", "Radio5"},
              QStringList{"Radio6", "Radio7"}})
            if (g.contains(radio)) return g;
        return {};
    }
};
