# The settings the program writes at its end, here when the desktop ends it, are what the
# next start reads: the board size chosen in one run is the board of the next.
source "$(dirname "$0")/gemeinsam.sh"
x_starten 1920x1080
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1920, 1040"

zelvor_starten
warte_auf hauptfenster_da || fehler "no main window"
# Slid in to 448, 230: the 10 x 10 option at (861, 95) in the window.
warte_auf ruht "$(fenster_der_groesse 1024x580)" 230 \
    || fehler "the window did not slide to 230"
sleep 0.2
xdotool mousemove $((448 + 866)) $((230 + 100)) click 1
sleep 0.3
kill -TERM "$zpid"
ende_abwarten "$zpid"
[ "$rc" = 0 ] || fehler "the program did not end with 0"
[ -s "$HOME/zelvor_qmz.ini" ] || fehler "no settings file"

zelvor_starten
warte_auf hauptfenster_da || fehler "no main window at the second start"
warte_auf ruht "$(fenster_der_groesse 1024x580)" 230
sleep 0.2
# The frame of a 10 x 10 board lies two pixels left of (30, 70).
[ "$(pixel $((448 + 28)) $((230 + 300)))" = "204,160,255" ] || fehler "the board is not 10 x 10"
kill -TERM "$zpid"
ende_abwarten "$zpid"
[ "$rc" = 0 ] || fehler "the second run did not end with 0"
echo "ok"
