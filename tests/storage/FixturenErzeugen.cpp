// Writes the stored-file fixtures from their plain contents. They pin the file format:
// regenerate them only on purpose, since a change here means the players' files change.
//   storage_fixturen tests/storage/fixtures
#include "FixturenInhalt.h"

#include "storage/Crypt.h"
#include "storage/Textdatei.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {
// Replaces a file that is already there. A write that takes fewer bytes than given fails just like
// a file that cannot be opened; empty contents succeed and leave 0 bytes.
bool ablegen(const QDir& ordner, const char* name, const QByteArray& inhalt) {
    QFile f(ordner.filePath(QString::fromLatin1(name)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
        return false;
    std::printf("%s: %lld bytes\n", name, static_cast<long long>(inhalt.size()));
    return true;
}

// Each line goes through Crypt on its own and the line ends are added afterwards, so they stand
// unencrypted in the file and mitZeilenende can swap them.
QByteArray verschluesselt(const QStringList& klar) {
    QStringList z;
    for (const QString& s : klar) z << Crypt(s);
    return textAlsBytes(z);
}

// The same file with other line ends.
QByteArray mitZeilenende(QByteArray crlf, const char* ende) {
    // crlf is a copy, so the caller's bytes stay as they are for the next variant.
    return crlf.replace("\r\n", ende);
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <fixture folder>\n", argv[0]);
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    using namespace Fixturen;
    // &= evaluates its right side even after a failure: the remaining files are still attempted,
    // and one failure is enough for exit code 1.
    bool ok = true;

    const QByteArray liste = verschluesselt(listeMitPruef(gueltigeListe()));
    ok &= ablegen(ordner, "liste_gueltig.blt", liste);
    ok &= ablegen(ordner, "liste_nur_cr.blt", mitZeilenende(liste, "\r"));
    ok &= ablegen(ordner, "liste_nur_lf.blt", mitZeilenende(liste, "\n"));
    ok &= ablegen(ordner, "liste_leer.blt", {});
    ok &= ablegen(ordner, "liste_kurz.blt", verschluesselt(gueltigeListe().mid(0, 12)));
    // The 20 entries alone, without their check string.
    ok &= ablegen(ordner, "liste_ohne_pruef.blt", verschluesselt(gueltigeListe()));
    ok &= ablegen(ordner, "liste_22_zeilen.blt",
                  verschluesselt(listeMitPruef(gueltigeListe()) << QString()));
    {
        // One letter of a name changed in the file itself: "anna" becomes "anne".
        QByteArray b = liste;
        // Looking for the encrypted name inside an encrypted line works only as long as Crypt
        // turns a letter into the same one wherever it stands.
        const QByteArray alt = QString(Crypt(u"anna")).toLatin1();
        const qsizetype i = b.indexOf(alt);
        // Offset 3 is the last of the four letters. The check string still belongs to "anna".
        b[i + 3] = char(QChar(Crypt(u"e")[0]).unicode());
        ok &= i >= 0 && ablegen(ordner, "liste_geaendert.blt", b);
    }
    {
        QStringList bl = gueltigeListe();
        // The time fills the first 8 characters, so mid(8) keeps the rest. listeMitPruef runs
        // after the change: the check string fits, and only the time, one second past 23:59:59, is
        // wrong.
        bl[4] = QStringLiteral("24:00:00") + bl[4].mid(8);
        ok &= ablegen(ordner, "liste_zeit_leicht.blt", verschluesselt(listeMitPruef(bl)));
    }
    {
        QStringList bl = gueltigeListe();
        bl[14] = QStringLiteral("24:00:00") + bl[14].mid(8);
        ok &= ablegen(ordner, "liste_zeit_schwer.blt", verschluesselt(listeMitPruef(bl)));
    }
    ok &= ablegen(ordner, "liste_fremde_zeichen.blt",
                  verschluesselt(listeMitPruef(listeFremdeZeichen())));

    const QByteArray ini = verschluesselt(gueltigeEinstellungen());
    ok &= ablegen(ordner, "einstellungen_gueltig.ini", ini);
    ok &= ablegen(ordner, "einstellungen_nur_cr.ini", mitZeilenende(ini, "\r"));
    ok &= ablegen(ordner, "einstellungen_nur_lf.ini", mitZeilenende(ini, "\n"));
    ok &= ablegen(ordner, "einstellungen_zufall.ini", verschluesselt(zufallsEinstellungen()));
    ok &= ablegen(ordner, "einstellungen_unbekannt.ini", verschluesselt(unbekannteEinstellungen()));
    // Only the first 2 of the 7 values.
    ok &= ablegen(ordner, "einstellungen_kurz.ini",
                  verschluesselt(gueltigeEinstellungen().mid(0, 2)));
    ok &= ablegen(ordner, "einstellungen_leer.ini", {});
    return ok ? 0 : 1;
}
