# A 1000 x 700 screen is refused: only the message, centred, and Enter ends the program.
source "$(dirname "$0")/gemeinsam.sh"
x_starten 1000x700

zelvor_starten
meldung_da() { [ -n "$(fenster_der_groesse 364x228)" ]; }
warte_auf meldung_da || fehler "no message"
meldung=$(fenster_der_groesse 364x228)
xwininfo -id "$meldung" | grep -q 'upper-left X:  318' || fehler "not centred"
xwininfo -id "$meldung" | grep -q 'upper-left Y:  236' || fehler "not centred"
[ -z "$(fenster_der_groesse 1024x580)" ] || fehler "a main window was made"
sleep 0.2
xdotool key --window "$meldung" Return
ende_abwarten "$zpid"
[ "$rc" = 0 ] || fehler "the program did not end with 0"
echo "ok"
