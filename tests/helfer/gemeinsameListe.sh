# The best-times helper as the players of one computer meet it: its test build installed
# setgid games beside a shared folder set up as the install sets it up, and three throwaway
# accounts in no group of their own. Each player records times that survive the others';
# no player can delete, replace, block or redirect the list; entries that are not a
# player's own, or not entries at all, are refused; three players at the same moment lose
# nothing; a helper killed at any moment leaves the old list or the new one, whole.
set -euo pipefail
pruef=$1
echt=$2
einrichtung=$3
fixturen=$4
[ "$(id -u)" = 0 ] || { echo "skipped: needs root to make accounts and a setgid copy"; exit 77; }
for werkzeug in useradd userdel setpriv perl flock; do
    command -v "$werkzeug" >/dev/null || { echo "skipped: $werkzeug is missing"; exit 77; }
done
getent group games >/dev/null || { echo "skipped: no group games"; exit 77; }

arbeit=$(mktemp -d)
chmod 0755 "$arbeit"
nutzer=()
hintergrund=()
aufraeumen() {
    local p n
    for p in "${hintergrund[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${hintergrund[@]}"; do wait "$p" 2>/dev/null || true; done
    for n in "${nutzer[@]}"; do userdel "$n" >/dev/null 2>&1 || true; done
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
fehler() { echo "FAIL: $*"; exit 1; }

for rolle in a b c; do
    n=zlh$$$rolle
    useradd --no-create-home --no-user-group --gid nogroup --shell /usr/sbin/nologin "$n" \
        || fehler "could not make the account $n"
    nutzer+=("$n")
done
a=${nutzer[0]} b=${nutzer[1]} c=${nutzer[2]}

helfer=$arbeit/zelvor-bestzeiten-pruef
cp "$pruef" "$helfer"
ordner=$arbeit/geteilt
einrichten() { sh -ec ". '$einrichtung'; einrichten \"\$1\" \"\$2\"" sh "$ordner" "$helfer"; }
einrichten
liste=$ordner/zelvor_.blt
[ "$(stat -c '%U:%G %a' "$helfer")" = "root:games 2755" ] || fehler "helper: $(stat -c '%U:%G %a' "$helfer")"

als() {
    local n=$1
    shift
    setpriv --reuid="$n" --regid=nogroup --clear-groups "$@"
}
# eintragen NUTZER MODUS LEVEL ZEIT [DATUM [NAME]]: the helper's exit code in $rc.
eintragen() {
    printf '%s\t%s\t%s\t%s\t%s\n' "$2" "$3" "$4" "${5:-24.12.2026 10:00}" "${6:-$1}" \
        >"$arbeit/auftrag"
    rc=0
    als "$1" "$helfer" "$ordner" <"$arbeit/auftrag" >"$arbeit/antwort" 2>"$arbeit/fehler" || rc=$?
}
erfolgreich() {
    eintragen "$@"
    [ "$rc" = 0 ] || fehler "$1 could not record $*: $rc $(cat "$arbeit/fehler")"
}
# The plain entries: the scrambler flips the low five bits of every character above 31.
# The names here are plain ASCII: each character is one byte of the file.
klar() { perl -CO -pe 's/([^\r\n])/chr(ord($1) ^ 19)/ge; s/\r//' "${1:-$liste}"; }
platz() { klar | sed -n "$1p"; }
eintrag() { printf '%s  %s  %s' "$1" "${3:-24.12.2026 10:00}" "$2"; }
hat() {
    local z
    z=$(platz "$1")
    case "$z" in "$2"*) ;; *) fehler "$3: slot line $1 is '$z', not '$2...'" ;; esac
}
wie_eingerichtet() {
    [ "$(stat -c '%U:%G %a' "$ordner")" = "root:games 2775" ] || fehler "$1: folder mode"
    [ "$(stat -c '%U:%G %a' "$liste")" = "root:games 664" ] || fehler "$1: list mode"
    [ "$(ls -A "$ordner" | tr '\n' ' ')" = "zelvor_.blt zelvor_.neu zelvor_.sperre " ] \
        || fehler "$1: the folder holds $(ls -A "$ordner" | tr '\n' ' ')"
}
wie_eingerichtet "set up"

# Two players, two slots: both survive, the answer is the merged list.
erfolgreich "$a" leichter 3 00:01:00
erfolgreich "$b" anstrengend 2 00:02:00
hat 3 "$(eintrag 00:01:00 "$a")" "two players"
hat 12 "$(eintrag 00:02:00 "$b")" "two players"
[ "$(klar | head -20)" = "$(cat "$arbeit/antwort")" ] || fehler "the answer is not the list"
[ "$(klar | sed -n 21p | tr -d '0-9')" = "" ] || fehler "no check string"
wie_eingerichtet "two players"

# Slot by slot: a slower time and an equal later one leave the entry, a faster one wins.
erfolgreich "$b" leichter 3 00:01:01
erfolgreich "$b" leichter 3 00:01:00 "24.12.2026 11:00"
hat 3 "$(eintrag 00:01:00 "$a")" "slower or equal"
erfolgreich "$b" leichter 3 00:00:59
hat 3 "$(eintrag 00:00:59 "$b")" "faster"
hat 12 "$(eintrag 00:02:00 "$b")" "faster"

# Nobody records in another's name or anything that is not an entry; the list stays.
cp "$liste" "$arbeit/vorher"
eintragen "$a" leichter 5 00:00:01 "24.12.2026 10:00" "$b"
[ "$rc" = 3 ] || fehler "another's name: $rc"
i=0
while IFS= read -r falsch; do
    i=$((i + 1))
    printf '%b' "$falsch" >"$arbeit/auftrag"
    rc=0
    als "$a" "$helfer" "$ordner" <"$arbeit/auftrag" >/dev/null 2>&1 || rc=$?
    [ "$rc" = 3 ] || fehler "input $i ($falsch): $rc"
done <<EINGABEN

leichter\t5\t00:00:01\t24.12.2026 10:00\t$a
leichter\t5\t00:00:01\t24.12.2026 10:00\t$a\r\n
leichter\t11\t00:00:01\t24.12.2026 10:00\t$a\n
leichter\t5\t24:00:01\t24.12.2026 10:00\t$a\n
leichter\t5\t00:00:01\t31.11.2026 10:00\t$a\n
schwer\t5\t00:00:01\t24.12.2026 10:00\t$a\n
leichter\t5\t00:00:01\t24.12.2026 10:00\n
EINGABEN
# A whole list of the player's making, scrambled or plain, or far too much.
for datei in "$fixturen/liste_gueltig.blt" "$arbeit/antwort"; do
    rc=0
    als "$a" "$helfer" "$ordner" <"$datei" >/dev/null 2>&1 || rc=$?
    [ "$rc" = 3 ] || fehler "$datei as input: $rc"
done
rc=0
head -c 100000 /dev/zero | als "$a" "$helfer" "$ordner" >/dev/null 2>&1 || rc=$?
[ "$rc" = 3 ] || fehler "100000 bytes: $rc"
# The installed build takes no folder, nor anything else, from its caller.
rc=0
als "$a" "$echt" "$ordner" </dev/null >/dev/null 2>&1 || rc=$?
[ "$rc" = 2 ] || fehler "the installed build took an argument: $rc"
cmp -s "$liste" "$arbeit/vorher" || fehler "a refused input changed the list"

# What a player may try on the folder with their own rights: all of it fails.
for versuch in "rm -f '$liste'" "mv '$liste' '$ordner/x'" "ln -sf /etc/passwd '$liste'" \
    "mkdir '$ordner/zelvor_.blt.d'" ": >'$liste'" "chmod 0666 '$liste'" \
    ": >'$ordner/zelvor_.neu'" "cat '$ordner/zelvor_.sperre'" "touch '$ordner/.zelvor_.blt.abcdef'" \
    "flock -n '$ordner/zelvor_.sperre' true"; do
    if als "$a" sh -c "$versuch" 2>/dev/null; then fehler "a player could: $versuch"; fi
done
cmp -s "$liste" "$arbeit/vorher" || fehler "a player changed the list"
wie_eingerichtet "a player's attempts"
# A player who holds the list itself open and locked blocks nobody.
als "$a" perl -e 'use Fcntl ":flock"; open(my $f, "<", shift) && flock($f, LOCK_EX) && sleep 30' \
    "$liste" >/dev/null 2>&1 &
hintergrund+=($!)
sleep 0.2
erfolgreich "$b" leichter 6 00:06:00
hat 6 "$(eintrag 00:06:00 "$b")" "a held list"
kill "${hintergrund[-1]}" 2>/dev/null || true

# Should a link ever stand in the folder, the helper writes through none of it.
echo Opfer >"$arbeit/opfer"
for name in zelvor_.neu zelvor_.blt zelvor_.sperre; do
    cp "$liste" "$arbeit/vorher"
    mv "$ordner/$name" "$arbeit/$name.echt"
    ln -s "$arbeit/opfer" "$ordner/$name"
    eintragen "$a" leichter 7 00:07:00
    [ "$rc" = 4 ] || fehler "a link as $name: $rc"
    [ "$(cat "$arbeit/opfer")" = Opfer ] || fehler "written through a link as $name"
    rm "$ordner/$name"
    mv "$arbeit/$name.echt" "$ordner/$name"
    cmp -s "$liste" "$arbeit/vorher" || fehler "the list changed with a link as $name"
done
# Nor is a folder any player could write in, a file a player owns (as a version before the
# helper left the list), one any player could write, or a lock any player could hold.
for aenderung in "chmod 0777 '$ordner'" "chown $a '$liste'" "chmod 0666 '$ordner/zelvor_.neu'" \
    "chmod 0664 '$ordner/zelvor_.sperre'"; do
    cp "$liste" "$arbeit/vorher"
    sh -c "$aenderung"
    eintragen "$a" leichter 7 00:07:00
    [ "$rc" = 4 ] || fehler "after $aenderung: $rc"
    cmp -s "$liste" "$arbeit/vorher" || fehler "the list changed after $aenderung"
    einrichten
done
wie_eingerichtet "set up again"

# What older versions' interrupted writes left, and only that, goes with the next record.
touch "$ordner/.zelvor_.blt.Ab12Cd" "$ordner/.zelvor_.blt.Ab12C"
chown "$a" "$ordner/.zelvor_.blt.Ab12Cd"
erfolgreich "$c" leichter 8 00:08:00
[ ! -e "$ordner/.zelvor_.blt.Ab12Cd" ] || fehler "an old temporary file stayed"
[ -e "$ordner/.zelvor_.blt.Ab12C" ] || fehler "a file of another name went"
rm "$ordner/.zelvor_.blt.Ab12C"

# Three players at the same moment, each with a slot of their own and one they share:
# every own time is kept, the shared slot has the fastest.
for runde in $(seq 30); do
    : >"$liste"
    j=0
    for n in "$a" "$b" "$c"; do
        j=$((j + 1))
        printf 'anstrengend\t%s\t00:00:1%s\t24.12.2026 10:00\t%s\nleichter\t10\t00:00:2%s\t24.12.2026 10:00\t%s\n' \
            "$j" "$j" "$n" "$j" "$n" >"$arbeit/auftrag$j"
    done
    als "$a" "$helfer" "$ordner" <"$arbeit/auftrag1" >/dev/null &
    p1=$!
    als "$b" "$helfer" "$ordner" <"$arbeit/auftrag2" >/dev/null &
    p2=$!
    als "$c" "$helfer" "$ordner" <"$arbeit/auftrag3" >/dev/null &
    p3=$!
    wait "$p1" && wait "$p2" && wait "$p3" || fehler "round $runde: a helper failed"
    hat 11 "$(eintrag 00:00:11 "$a")" "round $runde"
    hat 12 "$(eintrag 00:00:12 "$b")" "round $runde"
    hat 13 "$(eintrag 00:00:13 "$c")" "round $runde"
    hat 10 "$(eintrag 00:00:21 "$a")" "round $runde"
done
wie_eingerichtet "three at once"

# Killed at random moments: the list is the old one or the new one, each readable whole.
neu=0
mitten=0
for runde in $(seq 120); do
    cp "$liste" "$arbeit/vorher"
    cp "$ordner/zelvor_.neu" "$arbeit/ersatz"
    zeit=$(printf '00:%02d:%02d' $(((200 - runde) / 60)) $(((200 - runde) % 60)))
    printf 'leichter\t9\t%s\t24.12.2026 10:00\t%s\n' "$zeit" "$a" >"$arbeit/auftrag"
    als "$a" "$helfer" "$ordner" <"$arbeit/auftrag" >/dev/null 2>&1 &
    p=$!
    sleep "0.00$((RANDOM % 8))"
    kill -9 "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
    if ! cmp -s "$liste" "$arbeit/vorher"; then
        neu=$((neu + 1))
        # The new list: the one slot changed and a check string that the reader accepts.
        [ "$(klar | sed 9d | head -19)" = "$(klar "$arbeit/vorher" | sed 9d | head -19)" ] \
            || fehler "kill $runde: other slots changed"
        hat 9 "$(eintrag "$zeit" "$a")" "kill $runde"
    elif ! cmp -s "$ordner/zelvor_.neu" "$arbeit/ersatz"; then
        # Killed while it wrote the spare: the list stayed as it was.
        mitten=$((mitten + 1))
    fi
    # The next record reads it whole: every slot recorded before is still there.
    erfolgreich "$b" anstrengend 1 23:59:59
    [ "$(cat "$arbeit/antwort")" = "$(klar | head -20)" ] || fehler "kill $runde: not read whole"
    hat 11 "$(eintrag 00:00:11 "$a")" "kill $runde"
    wie_eingerichtet "kill $runde"
done
echo "kills: $neu of 120 after the swap, $mitten while writing the spare"
echo ok
