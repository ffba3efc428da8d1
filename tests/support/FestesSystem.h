#pragma once
// A desktop whose answers the caller sets: its own folders, a chosen work area, a pointer
// that is only a variable, and activation on request. No lock: every test is a first copy.
#include "platform/dienste/System.h"

class TFestesSystem : public TSystem {
public:
    // Folders below wurzel: "dokumente", "oeffentlich" and "daten", created here.
    explicit TFestesSystem(const QString& wurzel, QRect arbeitsbereich = QRect(0, 0, 1920, 1040));

    QString dokumente() const override { return FDokumente; }
    QString oeffentlich() const override { return FOeffentlich; }
    QString eigeneDaten() const override { return FDaten; }
    QRect arbeitsbereich() const override { return FArbeitsbereich; }
    // The work area and the panels around it; without one set, the work area alone.
    QRect bildschirm() const override {
        return FBildschirm.isNull() ? FArbeitsbereich : FBildschirm;
    }
    QString anmeldename() const override { return name; }

    QPoint zeiger() const override {
        ++zeigerGefragt;
        return zeigerPos;
    }
    void setZeiger(QPoint p) override {
        ++zeigerGesetzt;
        zeigerPos = p;
    }
    void zeigerVerbergen() override { zeigerVerborgen = true; }
    void zeigerZeigen() override { zeigerVerborgen = false; }

    void minimieren(QWidget& fenster) override;
    void hervorholen(QWidget& fenster) override;
    bool alleinStarten(std::function<void()> wecken) override;

    // What the desktop would do: another program takes or gives back the focus.
    void aktivieren() { aktiviert(); }
    void deaktivieren() { deaktiviert(); }

    void setArbeitsbereich(QRect r) { FArbeitsbereich = r; }
    void setBildschirm(QRect r) { FBildschirm = r; }

    QString name = QStringLiteral("spieler");
    QPoint zeigerPos;
    // How often the pointer was asked for and set: each would be a round trip to a display.
    mutable int zeigerGefragt = 0;
    int zeigerGesetzt = 0;
    bool zeigerVerborgen = false;
    int minimiert = 0;
    int hervorgeholt = 0;
    // A second start would call this.
    std::function<void()> wecken;

private:
    QString FDokumente, FOeffentlich, FDaten;
    QRect FArbeitsbereich;
    QRect FBildschirm;
};
