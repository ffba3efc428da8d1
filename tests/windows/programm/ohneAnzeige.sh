# Without a display, or with one that does not answer, the program says so and ends with 1,
# instead of aborting with Qt's advice to reinstall.
source "$(dirname "$0")/gemeinsam.sh"

for fall in ohne unerreichbar; do
    unset DISPLAY
    [ "$fall" = unerreichbar ] && export DISPLAY=:9999
    rc=0
    "$programm" >"$arbeit/zelvor.log" 2>&1 || rc=$?
    [ "$rc" = 1 ] || fehler "$fall: exit code $rc"
    grep -q "Keine Anzeige erreichbar" "$arbeit/zelvor.log" || fehler "$fall: no message"
    ! grep -q -i "reinstall" "$arbeit/zelvor.log" || fehler "$fall: Qt's advice shown"
done
echo "ok"
