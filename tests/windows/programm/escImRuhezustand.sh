# Esc on the idle screen, with the number box focused as after every start and no window
# manager: the program closes the player's way, ends with 0 and has written its settings.
source "$(dirname "$0")/gemeinsam.sh"
x_starten 1920x1080

bis_zur_ruhe
sleep 0.3
# The pointer rests on the empty board; without a window manager the key goes to the window
# under it, and there to the number box, which has the focus.
xdotool mousemove $((448 + 300)) $((250 + 300))
sleep 0.2
xdotool key Escape
warte_auf beendet "$zpid" || fehler "Esc did not end the program"
ende_abwarten "$zpid"
[ "$rc" = 0 ] || fehler "Esc did not end the program with 0 (rc $rc)"
[ -s "$HOME/zelvor_qmz.ini" ] || fehler "no settings file"
echo "ok"
