#pragma once
// What the test build tells a player outside the process: asked on standard input, one
// question a line, answered with one line of JSON on standard output.
//
//     zustand          {"lauf":true,"level":2,"punkte":17,"akt":false,"steine":[true,...],
//                       "orte":[[x,y,w,h],...] (the pieces' place on the screen),
//                       "fenster":{"Form3":{"sichtbar":true,"bereit":true}, ...}, ...}
//     wo Form3.aus     {"x":..,"y":..,"w":..,"h":..}  the control's place on the screen
//     text Form4.RichEdit1   {"text":"..."}          a label's, box's or edit's text
//     klaenge          {"klaenge":[{"ms":812,"was":"joker"}, {"ms":900,"was":""}, ...]}
//                      every sound asked for so far (an empty name: a stop), with the
//                      milliseconds since the answers began; muted sounds are not asked
//
// Only the test build has it; the answers come from the event loop, so also from inside
// the game's own waits: "akt" and "isdown" tell whether a move is still being handled.
#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QObject>

class QSocketNotifier;
class TAnwendung;

class TAuskunft : public QObject {
public:
    TAuskunft(TAnwendung& anwendung, QObject* eltern);
    ~TAuskunft() override;

private:
    void lesen();
    QByteArray antwort(const QByteArray& frage) const;

    TAnwendung& FAnwendung;
    QSocketNotifier* FMelder;
    QByteArray FPuffer;
    QElapsedTimer FUhr;
    QJsonArray FKlaenge;
};
