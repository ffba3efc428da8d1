# Every choice of the options panel, made by the mouse and the keyboard in one run, is what
# the next run shows: board size, colours, mode, level count, game number, the sound switch,
# and random mode, whose switching off in a third run brings back the number of the first.
source "$(dirname "$0")/gemeinsam.sh"
x_starten 1920x1080
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1920, 1040"
# The window slides in to 448, 230; every place below is in its client area.
wx=448
wy=230

eingefahren() {
    warte_auf hauptfenster_da || fehler "$1: no main window"
    warte_auf ruht "$(fenster_der_groesse 1024x580)" 230 \
        || fehler "$1: the window did not slide to 230"
    sleep 0.3
}
klick() {
    xdotool mousemove $((wx + $1)) $((wy + $2)) click 1
    sleep 0.3
}
beenden() {
    kill -TERM "$zpid"
    ende_abwarten "$zpid"
    [ "$rc" = 0 ] || fehler "$1: the program did not end with 0"
}
# How many pixels of colour $5 (#RRGGBB) the rectangle x y w h holds.
pixel_der_farbe() {
    import -window root -crop "$3x$4+$((wx + $1))+$((wy + $2))" -depth 8 txt:- | grep -ci " $5 " || true
}
# The rectangle x y w h as text, to compare one run's look with another's.
ausschnitt() {
    import -window root -crop "$3x$4+$((wx + $1))+$((wy + $2))" -depth 8 txt:- | tail -n +2 | md5sum
}

# Option labels: name, top; each is 873 from the left. Checked ones are yellow, the others
# white; the first 28 pixels keep clear of the start button's glow.
etiketten="R1:52 R2:72 R3:92 R6:122 R7:142 R5:177 R4:197 R8:232"
gewaehlt_pruefen() { # $1 the labels that must be yellow, e.g. "R3 R7"
    local e name top
    for e in $etiketten; do
        name=${e%%:*}
        top=${e##*:}
        local gelb weiss
        gelb=$(pixel_der_farbe 873 "$top" 28 17 '#FFFF00')
        weiss=$(pixel_der_farbe 873 "$top" 28 17 '#FFFFFF')
        if [[ " $1 " == *" $name "* ]]; then
            [ "$gelb" -gt 3 ] && [ "$weiss" -eq 0 ] || fehler "$2: Label$name is not yellow ($gelb, $weiss)"
        else
            [ "$gelb" -eq 0 ] && [ "$weiss" -gt 3 ] || fehler "$2: Label$name is not white ($gelb, $weiss)"
        fi
    done
}
# The sound switch: a pixel of the speaker, white in "TON", grey in "NO".
ton_an() { [ "$(pixel_der_farbe 962 20 1 1 "#FFFFFF")" = 1 ]; }
# The game number's first characters, left of where the caret may blink.
nummer() { ausschnitt 877 325 28 20; }
spiel_gezeigt() { [ "$(pixel_der_farbe 900 303 75 18 '#FFFFFF')" -gt 10 ]; }

# ---- First run: a fresh home, everything chosen anew ----
zelvor_starten
eingefahren "first run"
gewaehlt_pruefen "R1 R6 R4" "fresh"
ton_an || fehler "fresh: the sound is not on"
standard=$(nummer)
klick 888 100  # " 10x10"
klick 888 150  # " bunte Steine"
klick 888 185  # " anstrengend"
klick 888 240  # " Levelzahl (5)"
klick 936 335  # into the game number
xdotool key ctrl+a BackSpace
xdotool type --delay 50 "4x7-11"
sleep 0.3
klick 954 19   # the sound switch
sleep 0.3
gewaehlt_pruefen "R3 R7 R5 R8" "first run"
ton_an && fehler "first run: the sound switch did not turn off"
erste_nummer=$(nummer)
[ "$erste_nummer" != "$standard" ] || fehler "first run: the game number did not change"
beenden "first run"

# ---- Second run: all of it back; then random mode on ----
zelvor_starten
eingefahren "second run"
gewaehlt_pruefen "R3 R7 R5 R8" "second run"
ton_an && fehler "second run: the sound is on again"
[ "$(nummer)" = "$erste_nummer" ] || fehler "second run: another game number"
# The frame of a 10 x 10 board lies two pixels left of (30, 70).
[ "$(pixel $((wx + 28)) $((wy + 300)))" = "204,160,255" ] || fehler "the board is not 10 x 10"
spiel_gezeigt || fehler "second run: no \"Spiel:\""
klick 936 362  # random mode on
spiel_gezeigt && fehler "random mode: \"Spiel:\" still shown"
zufall=$(ausschnitt 876 325 121 20)
[ "$(nummer)" != "$erste_nummer" ] || fehler "random mode: the number still shows"
beenden "second run"

# ---- Third run: random mode as left; switched off, the first run's number returns ----
zelvor_starten
eingefahren "third run"
[ "$(ausschnitt 876 325 121 20)" = "$zufall" ] || fehler "third run: not in random mode"
spiel_gezeigt && fehler "third run: \"Spiel:\" shown in random mode"
gewaehlt_pruefen "R3 R7 R5 R8" "third run"
klick 936 362  # random mode off
spiel_gezeigt || fehler "random mode off: no \"Spiel:\""
[ "$(nummer)" = "$erste_nummer" ] || fehler "random mode off: the number did not come back"
beenden "third run"
echo "ok"
