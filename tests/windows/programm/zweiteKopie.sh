# Two starts under a window manager: the second shows nothing and ends; the first copy's
# main window, minimised and covered, is restored, raised and active again.
source "$(dirname "$0")/gemeinsam.sh"
x_starten 1920x1080
fensterverwalter_starten

bis_zur_ruhe
erster=$zpid
xdotool windowminimize "$haupt"
warte_auf sh -c "xprop -id $haupt WM_STATE | grep -q Iconic" || fehler "not minimised"
# Another program's window on top of everything.
command -v xmessage >/dev/null && { xmessage -geometry 800x600+500+200 oben &
    gestartet+=($!); sleep 0.5; }

zelvor_starten
zweiter=$zpid
ende_abwarten "$zweiter"
[ "$rc" = 0 ] || fehler "the second start did not end with 0"
[ "$(fenster_der_groesse 1024x580 | wc -l)" = 1 ] || fehler "more than one main window"
warte_auf sh -c "xprop -id $haupt WM_STATE | grep -q Normal" || fehler "not restored"
oben() {
    local stapel
    stapel=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | tail -1)
    [ $((stapel)) = $((haupt)) ]
}
warte_auf oben || fehler "not raised"
aktiv() { [ $(($(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //'))) = $((haupt)) ]; }
warte_auf aktiv || fehler "not active"
laeuft "$erster" || fehler "the first copy ended"

kill -TERM "$erster"
ende_abwarten "$erster"
[ "$rc" = 0 ] || fehler "the first copy did not end with 0"
echo "ok"
