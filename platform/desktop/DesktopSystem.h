#pragma once
// The desktop the program runs on, as the windows need it.
#include "platform/dienste/System.h"

#include <QObject>
#include <memory>

class TSperre;
class TWeckruf;

class TDesktopSystem : public QObject, public TSystem {
    Q_OBJECT
public:
    // name: what the single-copy lock and its socket are called; oeffentlich: the folder all
    // players share; helfer: the program that writes there, with its arguments.
    TDesktopSystem(const QString& name, const QString& oeffentlich, const QStringList& helfer,
                   QObject* parent = nullptr);
    ~TDesktopSystem() override;

    QString dokumente() const override;
    QString oeffentlich() const override;
    QString eigeneDaten() const override;
    QStringList bestzeitenHelfer() const override { return FHelfer; }
    QRect arbeitsbereich() const override;
    QRect bildschirm() const override;
    QString anmeldename() const override;

    QPoint zeiger() const override;
    void setZeiger(QPoint p) override;
    void zeigerVerbergen() override;
    void zeigerZeigen() override;

    void minimieren(QWidget& fenster) override;
    void hervorholen(QWidget& fenster) override;
    bool alleinStarten(std::function<void()> wecken) override;

private:
    QString FName;
    QString FOeffentlich;
    QStringList FHelfer;
    std::unique_ptr<TSperre> FSperre;
    TWeckruf* FRuf = nullptr;
    // The activation token of the last second start, for the next raise.
    QByteArray FMarke;
    // How long a raised window has to become active before it asks for attention instead.
    static constexpr int anmeldenMs = 300;
    std::function<void()> FWecken;
    bool FVerborgen = false;
    bool FAktiv = false;
};
