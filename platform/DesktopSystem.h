#pragma once
// The desktop the program runs on, as the windows need it.
#include "platform/System.h"

#include <QObject>
#include <memory>

class QLocalServer;
class QLockFile;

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
    std::unique_ptr<QLockFile> FSperre;
    QLocalServer* FServer = nullptr;
    std::function<void()> FWecken;
    bool FVerborgen = false;
    bool FAktiv = false;
};
