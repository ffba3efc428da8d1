#pragma once
// A stand-in for the main window's options panel: option groups that behave like the
// radio controls, the other settings as plain values, and a log of what was done to it.
#include "storage/Einstellungen.h"

#include <QMap>
#include <QStringList>

class TPanelAttrappe : public TEinstellungsZiel {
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

    void setcheck(const QString& radio, bool wert) override {
        protokoll << QStringLiteral("%1=%2").arg(radio).arg(wert);
        if (wert)
            for (const QString& r : gruppe(radio)) gewaehlt[r] = false;
        gewaehlt[radio] = wert;
    }
    bool istGewaehlt(const QString& radio) const override { return gewaehlt.value(radio); }
    QString Edit1Text() const override { return edit1; }
    void setEdit1Text(const QString& text) override {
        protokoll << QStringLiteral("Edit1=") + text;
        edit1 = text;
    }
    void zufallZeigen() override {
        protokoll << QStringLiteral("zufallZeigen");
        edit1Aktiv = false;
        label4Sichtbar = false;
        fbzBild = QStringLiteral("FZUE");
    }
    void setOben(bool b) override {
        protokoll << QStringLiteral("oben=%1").arg(b);
        oben = b;
    }
    void zufallSaeen() override {
        protokoll << QStringLiteral("saeen");
        ++gesaet;
    }
    bool ton() const override { return tonAn; }
    void setTon(bool b) override {
        protokoll << QStringLiteral("ton=%1").arg(b);
        tonAn = b;
    }
    QString emerk() const override { return emerkWert; }
    void setEmerk(const QString& s) override {
        protokoll << QStringLiteral("emerk=") + s;
        emerkWert = s;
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
