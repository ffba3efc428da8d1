# Two players on one computer, as two real accounts: the list one of them leaves is read by
# the other, whose end replaces it although the first one owns the old file. Each new file
# is readable by everybody, even with a umask that lets nobody else read.
source "$(dirname "$0")/gemeinsam.sh"
[ "$(id -u)" = 0 ] || { echo "skipped: needs root to make two throwaway accounts"; exit 77; }
for werkzeug in useradd userdel setpriv; do
    command -v "$werkzeug" >/dev/null || { echo "skipped: $werkzeug is missing"; exit 77; }
done
[ -f "$fixturen/liste_gueltig.blt" ] || fehler "no fixtures at '$fixturen'"

# The accounts and everything they get live only for this test.
nutzer=()
konten_weg() {
    local n
    for n in "${nutzer[@]}"; do userdel "$n" >/dev/null 2>&1 || true; done
    aufraeumen
}
trap konten_weg EXIT
for rolle in a b; do
    n=zlv$$$rolle
    useradd --no-create-home --no-user-group --gid nogroup --shell /usr/sbin/nologin "$n" \
        || fehler "could not make the account $n"
    nutzer+=("$n")
done

# Their program, homes and runtime folders where they can reach them.
chmod 0755 "$arbeit"
cp "$programm" "$arbeit/zelvor"
chmod 0755 "$arbeit/zelvor"
for n in "${nutzer[@]}"; do
    mkdir -p "$arbeit/$n/home" "$arbeit/$n/laufzeit"
    chown -R "$n" "$arbeit/$n"
    chmod 0700 "$arbeit/$n" "$arbeit/$n/laufzeit"
done

x_starten 1920x1080
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1920, 1040"

liste=$ZELVOR_PRUEF_GETEILT/zelvor_.blt
gueltig=$fixturen/liste_gueltig.blt

# als NUTZER: one run of the program as that account, ended the regular way.
als() {
    local n=$1
    (
        umask 077
        export HOME=$arbeit/$n/home XDG_RUNTIME_DIR=$arbeit/$n/laufzeit
        exec setpriv --reuid="$n" --regid=nogroup --clear-groups "$arbeit/zelvor"
    ) >>"$arbeit/zelvor.log" 2>&1 &
    zpid=$!
    gestartet+=($zpid)
    durchlaufen "$n"
}

geschrieben_von() {
    [ -f "$liste" ] && [ ! -L "$liste" ] || fehler "$1: no plain list file"
    [ "$(stat -c %U "$liste")" = "$1" ] || fehler "$1: the list belongs to $(stat -c %U "$liste")"
    [ "$(stat -c %a "$liste")" = 644 ] || fehler "$1: mode $(stat -c %a "$liste"), not 644"
    [ "$(ls -A "$ZELVOR_PRUEF_GETEILT")" = zelvor_.blt ] || fehler "$1: other files left"
    # Read by its player at the start and written back whole: the entries came through.
    cmp -s "$liste" "$gueltig" || fehler "$1: the entries did not come through"
}

cp "$gueltig" "$liste"
chmod 0644 "$liste"
als "${nutzer[0]}"
geschrieben_von "${nutzer[0]}"
als "${nutzer[1]}"
geschrieben_von "${nutzer[1]}"
# And back: the first player reads and replaces the second one's list.
als "${nutzer[0]}"
geschrieben_von "${nutzer[0]}"
echo "ok"
