#pragma once
// A private PulseAudio server for one test: a null sink whose monitor is recorded, in a
// folder of its own, never the machine's own server or sound card.
//
//     TKlangServer server(ordner);
//     server.starten();                       // pulseaudio -n with a null sink "zelvor"
//     server.aufnehmen();                     // parec on its monitor, once data flows
//     QProcess spiel;
//     spiel.setProcessEnvironment(server.spielerUmgebung());
//     spiel.start(...); spiel.waitForFinished();
//     const hoeren::TSpur aufnahme = server.aufnahme();
//
// The address is fixed by the folder, so a program can be started before the server and
// find it once it is there. Works as root and as a normal user; needs the Debian packages
// pulseaudio and pulseaudio-utils.
#include "support/Hoeren.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <memory>

class TKlangServer {
public:
    explicit TKlangServer(QString ordner);
    ~TKlangServer();

    // Whether the programs needed are installed; otherwise names the missing one.
    static bool vorhanden(QString* fehlt);

    // Starts the server and returns once it answers.
    bool starten(QString* fehler = nullptr);
    // Ends it at once, without a word to its clients: a server gone in the middle.
    void abschiessen();
    bool laeuft() const;

    // Starts recording the sink and returns once the first samples arrive (the null sink
    // takes up to two seconds to settle to a short latency; before, it would squeeze time).
    bool aufnehmen(QString* fehler = nullptr);
    // Ends the recording and returns it (at `rate`). What arrived before a server was
    // killed is kept.
    hoeren::TSpur aufnahme();

    // The environment for a program that plays into this server and nowhere else.
    QProcessEnvironment
    spielerUmgebung(QProcessEnvironment basis = QProcessEnvironment::systemEnvironment()) const;
    QString adresse() const;
    // The server's own messages, for a failure's message.
    QString protokoll() const;

    static constexpr int rate = 44100;

private:
    QString pfad(const QString& name) const;
    bool antwortet() const;

    QString FOrdner;
    std::unique_ptr<QProcess> FServer;
    std::unique_ptr<QProcess> FRekorder;
};
