# The best-times list across runs of the built program: a good list is read and written back
# unchanged; an edited list, an oversized one, a link or no file at all give an empty list,
# written afresh at the end. The new file is a plain file readable by all players whatever
# the player's umask, and nothing else is left in the shared folder.
source "$(dirname "$0")/gemeinsam.sh"
[ -f "$fixturen/liste_gueltig.blt" ] || fehler "no fixtures at '$fixturen'"
x_starten 1920x1080
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1920, 1040"
umask 077

liste=$ZELVOR_PRUEF_GETEILT/zelvor_.blt
gueltig=$fixturen/liste_gueltig.blt
# The empty list's file, worked out apart from the program.
leer=$fixturen/liste_leer_gueltig.blt
echt=$arbeit/echt.blt

ein_lauf() {
    zelvor_starten
    durchlaufen "$1"
}

nachher_pruefen() {
    [ -f "$liste" ] && [ ! -L "$liste" ] || fehler "$1: no plain list file"
    [ "$(stat -c %a "$liste")" = 644 ] || fehler "$1: mode $(stat -c %a "$liste"), not 644"
    [ "$(ls -A "$ZELVOR_PRUEF_GETEILT")" = zelvor_.blt ] || fehler "$1: other files left"
}

# A good list comes back byte for byte, in a new file: it was read and written again.
cp "$gueltig" "$liste"
vorher=$(stat -c %i "$liste")
ein_lauf gueltig
nachher_pruefen gueltig
cmp -s "$liste" "$gueltig" || fehler "gueltig: the list was not kept"
[ "$(stat -c %i "$liste")" != "$vorher" ] || fehler "gueltig: the list was not written"

# One letter changed in a name.
cp "$fixturen/liste_geaendert.blt" "$liste"
ein_lauf geaendert
nachher_pruefen geaendert
cmp -s "$liste" "$leer" || fehler "geaendert: not written afresh as an empty list"

# A good list with more than the size limit behind it.
{ cat "$gueltig"; head -c 9000 /dev/zero | tr '\0' 'x'; } >"$liste"
ein_lauf riesig
nachher_pruefen riesig
cmp -s "$liste" "$leer" || fehler "riesig: not written afresh as an empty list"

# A link to a good list is not followed: neither read nor written through.
rm -f "$liste"
cp "$gueltig" "$echt"
ln -s "$echt" "$liste"
ein_lauf link
nachher_pruefen link
cmp -s "$liste" "$leer" || fehler "link: not written afresh as an empty list"
cmp -s "$echt" "$gueltig" || fehler "link: the file behind the link changed"

rm -f "$liste"
ein_lauf fehlt
nachher_pruefen fehlt
cmp -s "$liste" "$leer" || fehler "fehlt: no empty list written"
echo "ok"
