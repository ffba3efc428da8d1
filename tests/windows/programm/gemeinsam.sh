# Shared by the tests of the built program: an X server of its own (with or without a
# window manager), a fresh home, and clean-up of everything started here, by process id.
set -euo pipefail

programm=$1
fixturen=${2:-}
for werkzeug in Xvfb xdotool xwininfo xprop; do
    command -v "$werkzeug" >/dev/null || { echo "skipped: $werkzeug is missing"; exit 77; }
done

arbeit=$(mktemp -d)
gestartet=()
aufraeumen() {
    local p
    for p in "${gestartet[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${gestartet[@]}"; do wait "$p" 2>/dev/null || true; done
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

export HOME=$arbeit/home XDG_RUNTIME_DIR=$arbeit/laufzeit
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The folder all players share as installs before the helper made it: writable by all, not
# sticky. The program here has no helper and writes the list there itself.
export ZELVOR_PRUEF_GETEILT=$arbeit/geteilt
mkdir -p "$ZELVOR_PRUEF_GETEILT"
chmod 0777 "$ZELVOR_PRUEF_GETEILT"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_DATA_HOME

# x_starten BREITExHOEHE: a server on the first free display, which it names itself.
x_starten() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -noreset -nolisten tcp 3>"$arbeit/display" \
        >"$arbeit/xvfb.log" 2>&1 &
    gestartet+=($!)
    local i
    for i in $(seq 100); do [ -s "$arbeit/display" ] && break; sleep 0.05; done
    export DISPLAY=:$(cat "$arbeit/display")
}

fensterverwalter_starten() {
    command -v openbox >/dev/null || { echo "skipped: openbox is missing"; exit 77; }
    openbox >"$arbeit/openbox.log" 2>&1 &
    gestartet+=($!)
    local i
    for i in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
        sleep 0.05
    done
    echo "openbox did not come up"; exit 1
}

# zelvor_starten: the program in the background; its id in $zpid.
zelvor_starten() {
    "$programm" >>"$arbeit/zelvor.log" 2>&1 &
    zpid=$!
    gestartet+=($zpid)
}

# Ids of the program's mapped windows of that size (WxH), one a line.
fenster_der_groesse() {
    xwininfo -root -tree | grep -F "$1+" | grep 'Zelvor' | awk '{print $1}' || true
}

# warte_auf BEDINGUNG...: up to 10 s.
warte_auf() {
    local i
    for i in $(seq 200); do "$@" && return 0; sleep 0.05; done
    echo "timed out waiting for: $*"; return 1
}

hauptfenster_da() { [ -n "$(fenster_der_groesse 1024x580)" ]; }
# ruht ID TOP: the window is on the screen with that top, and a window manager, where one
# runs, has taken it (the main window comes onto the screen only where its slide ends).
ruht() {
    local info
    info=$(xwininfo -id "$1") || return 1
    grep -q "upper-left Y:  $2\$" <<<"$info" && grep -q IsViewable <<<"$info" || return 1
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || return 0
    xprop -id "$1" WM_STATE | grep -q Normal
}
laeuft() { kill -0 "$1" 2>/dev/null; }
beendet() { ! laeuft "$1"; }
# bis_zur_ruhe: starts the program and waits until its main window rests at its place,
# whose id is then in $haupt.
bis_zur_ruhe() {
    zelvor_starten
    warte_auf hauptfenster_da || fehler "no main window"
    haupt=$(fenster_der_groesse 1024x580)
    warte_auf ruht "$haupt" 250 || fehler "no slide to 250"
}

# ende_abwarten PID: waits until it has ended; its exit code in $rc.
ende_abwarten() {
    warte_auf beendet "$1" || true
    rc=0
    wait "$1" || rc=$?
}

# durchlaufen NAME: the copy in $zpid shows its main window and is then ended the way the
# desktop ends it (SIGTERM), which it answers with its regular end and exit code 0.
durchlaufen() {
    warte_auf hauptfenster_da || fehler "$1: no main window"
    sleep 0.3
    kill -TERM "$zpid"
    ende_abwarten "$zpid"
    [ "$rc" = 0 ] || fehler "$1: the program did not end with 0"
}

# The colour of one screen pixel as "r,g,b".
pixel() {
    import -window root -crop "1x1+$1+$2" txt:- | tail -1 | sed -E 's/.*srgb\(([0-9,]+)\).*/\1/'
}

fehler() { echo "FAIL: $*"; cat "$arbeit/zelvor.log"; exit 1; }
