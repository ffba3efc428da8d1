#include "storage/BestzeitenDienst.h"

#include "storage/Orte.h"
#include "storage/Textdatei.h"

#include <QFileInfo>
#include <QProcess>

namespace {
// Long enough for a helper that waits for another one's lock; a helper that hangs beyond
// it is given up, and the times go into the own folder.
constexpr int helferFrist = 10000;
constexpr qsizetype antwortGrenze = 4096;

} // namespace

TBestzeitenDienst::TBestzeitenDienst(TOrte orte) : FOrte(std::move(orte)) {}

void TBestzeitenDienst::laden() {
    resteEntfernen(FOrte.eigeneDaten, QString::fromLatin1(listenName));
    FMitHelfer = !FOrte.helfer.isEmpty() && QFileInfo(FOrte.helfer).isExecutable() &&
                 QFileInfo(FOrte.oeffentlich).isDir();
    oeff = FMitHelfer ? mitDatei(FOrte.oeffentlich, QString::fromLatin1(listenName))
                      : oeffPfad(FOrte.oeffentlich, FOrte.eigeneDaten);
    BL = Bestzeiten::laden(oeff);
}

std::optional<Bestzeiten::TEintragErgebnis>
TBestzeitenDienst::eintrag(int& ak, int level, bool anstrengend, TDateTime tdtm, TDateTime jetzt,
                           const QString& name) {
    const auto r = Bestzeiten::eintrag(BL, ak, level, anstrengend, tdtm, jetzt, name);
    if (!r || !r->gespeichert) return r;
    const Bestzeiten::TNeuerEintrag e{anstrengend, level, BL[ak].left(8), BL[ak].mid(10, 16),
                                      Bestzeiten::spielerName(name)};
    const QString zeile = BL[ak];
    qsizetype i = 0;
    while (i < FEigene.size() && FEigene[i].platz() != e.platz()) ++i;
    if (i < FEigene.size())
        FEigene[i] = e;
    else
        FEigene << e;
    aufzeichnen();
    if (BL.value(ak) != zeile) ak = -1;
    return r;
}

void TBestzeitenDienst::schreiben() {
    if (FMitHelfer && FEigene.isEmpty()) return;
    aufzeichnen();
}

void TBestzeitenDienst::aufzeichnen() {
    if (!FMitHelfer) {
        BL = direktSchreiben(oeff);
        return;
    }
    if (helferAufrufen()) return;
    // Out of reach this time (another player's helper held the lock too long, say): the
    // times stay with the player as well, and the next record tries the helper again.
    (void)direktSchreiben(oeffPfad(QString(), FOrte.eigeneDaten));
}

bool TBestzeitenDienst::helferAufrufen() {
    QProcess p;
    p.setProgram(FOrte.helfer);
    p.setArguments(FOrte.helferArgumente);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start();
    if (!p.waitForStarted(helferFrist)) return false;
    p.write(Bestzeiten::auftrag(FEigene));
    p.closeWriteChannel();
    if (!p.waitForFinished(helferFrist)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
    const QByteArray antwort = p.readAllStandardOutput();
    if (antwort.size() > antwortGrenze) return false;
    // A helper that recorded but answered oddly: the list shown stays as it was.
    if (const auto liste = Bestzeiten::listeAusText(antwort)) BL = *liste;
    return true;
}

QStringList TBestzeitenDienst::direktSchreiben(const QString& datei) const {
    const QStringList liste = Bestzeiten::mischen(Bestzeiten::laden(datei), FEigene);
    // A failed write is swallowed: this run's results are lost, the old list stays.
    (void)Bestzeiten::schreiben(datei, liste);
    return liste;
}
