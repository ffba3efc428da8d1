# Under a window manager, a level running: the window manager's close (Alt+F4) asks whether
# to end the game. A second close of the window manager while the question is up changes
# nothing; after "Nein" the main window is still there and answers, and the game runs on.
source "$(dirname "$0")/gemeinsam.sh"
x_starten 1920x1080
fensterverwalter_starten

bis_zur_ruhe
sleep 0.3
# "Start" at (915, 55) in the window, which rests at (448, 250).
xdotool mousemove $((448 + 950)) $((250 + 70)) click 1
sleep 0.5

frage_da() { [ -n "$(fenster_der_groesse 364x228)" ]; }
sichtbar() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
wm_schliessen() { xdotool windowactivate --sync "$haupt" key alt+F4; }

wm_schliessen
warte_auf frage_da || fehler "the close asked nothing"
wm_schliessen
sleep 0.5
sichtbar "$haupt" || fehler "the second close took the main window"
frage_da || fehler "the second close took the question"
laeuft "$zpid" || fehler "the second close ended the program"

# "Nein" at (208, 171), 100 x 30, in the question centred on the main window.
frage=$(fenster_der_groesse 364x228)
xdotool mousemove $((448 + 330 + 258)) $((250 + 176 + 186)) click 1
warte_auf sh -c "! xwininfo -id $frage 2>/dev/null | grep -q IsViewable" || fehler "Nein did not close"
sleep 0.3
sichtbar "$haupt" || fehler "no main window after Nein"
laeuft "$zpid" || fehler "Nein ended the program"

# The window still answers: Esc asks again, and "Ja" ends the program the regular way.
xdotool windowactivate --sync "$haupt" key Escape
warte_auf frage_da || fehler "the main window no longer answers"
sleep 0.3
xdotool mousemove $((448 + 330 + 104)) $((250 + 176 + 186)) click 1
warte_auf beendet "$zpid" || fehler "Ja did not end the program"
ende_abwarten "$zpid"
[ "$rc" = 0 ] || fehler "the program did not end with 0 (rc $rc)"
[ -s "$HOME/zelvor_qmz.ini" ] || fehler "no settings file"
echo "ok"
