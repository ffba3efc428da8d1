# Without a window manager nobody but the program hands the focus back: once the best-times
# window has closed, the main window has the focus again, so Esc reaches it wherever the
# pointer is, and the program ends with 0.
source "$(dirname "$0")/gemeinsam.sh"
x_starten 1920x1080

bis_zur_ruhe
sleep 0.3
# The best-times picture at (917, 7), 25 x 25, in the window at (448, 250).
xdotool mousemove $((448 + 929)) $((250 + 19)) click 1
warte_auf sh -c "[ -n \"\$(xwininfo -root -tree | grep -F 650x355+ | grep Zelvor)\" ]" ||
    fehler "no best-times window"
sleep 0.3
# Its close picture at (618, 7), in the window centred on the main window.
xdotool mousemove $((448 + 187 + 630)) $((250 + 112 + 19)) click 1
fokus_haupt() { [ $(($(xdotool getwindowfocus))) = $((haupt)) ]; }
warte_auf fokus_haupt || fehler "the main window did not get the focus back"
xdotool mousemove 5 5
sleep 0.2
xdotool key Escape
warte_auf beendet "$zpid" || fehler "Esc did not end the program"
ende_abwarten "$zpid"
[ "$rc" = 0 ] || fehler "the program did not end with 0 (rc $rc)"
echo "ok"
