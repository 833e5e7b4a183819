#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the program by keys as a blind pupil does, under Debian's screen
# reader Orca (orca_session.sh), and checks what Orca says: a whole quiz
# series (the question, the numbered answers, every verdict, the grade, and
# no old verdict when the quiz is opened again), the puzzle (the picture's
# name, the time, the cursor, a pick and a swap), the recognition game (its
# fields, the cover's cursor, a verdict) and the continents game (the
# animal's name and the verdict). Skips (exit 77) when a tool is missing.
#
# usage: orca_transcript.sh <program folder> <content folder>
set -u
progdir=$(realpath "$1")
content=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
session=$here/orca_session.sh

for tool in Xvfb openbox orca xdotool dbus-daemon localedef speech-dispatcher espeak-ng; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
[ -x "$progdir/lumora" ] || { echo "FAIL: no program in $progdir"; exit 1; }

work=$(mktemp -d)
display=""
for n in $(seq 150 199); do
  if [ ! -e /tmp/.X$n-lock ] && [ ! -e /tmp/.X11-unix/X$n ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "FAIL: no free display number"; exit 1; }
export ORCA_SPEECH_DIR=$work/orca ORCA_SPEECH_DISPLAY=:$display
cleanup() {
  "$session" stop >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

# A copy of the program folder, so that its settings are the test's own: no
# time limit in the quiz, which a slow machine would otherwise run into.
cp -r "$progdir" "$work/Lumora"
printf '[DATA]\r\nFolder=Data\r\nName=0\r\nTempo=3\r\nBlokada=1\r\nCzasPytania=0\r\n' >"$work/Lumora/Lumo.ini"

# The animals' names of every set, to know a name when Orca says one.
names=$work/names.txt
for f in "$content"/sets/*/Teksty.txt; do
  if iconv -f utf-8 -t utf-8 "$f" >/dev/null 2>&1; then cat "$f"; else iconv -f cp1250 -t utf-8 "$f"; fi
done | sed -E 's/^.{12}//; s/ - .*$//; s/\r$//' | grep -v '^$' >"$names"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# keys WAIT KEY...: presses the keys and keeps what Orca said meanwhile in $said.
keys() {
  said=$("$session" keys "$@" 2>&1)
  printf '%s\n' "$said" | sed 's/^/  | /'
}
expect() { # expect WHAT TEXT: TEXT (a fixed string) was said since the last keys
  printf '%s\n' "$said" | grep -qF -- "$2" || fail "$1: Orca did not say \"$2\""
}
said_name() { # one of the animals' names was said
  printf '%s\n' "$said" | grep -qiF -f "$names"
}

"$session" start "$work/Lumora" ./lumora | sed 's/^/  | /' || { echo "FAIL: Orca did not start"; exit 1; }

echo "== the quiz, a whole series"
keys 3 Return
expect "opening the quiz" "Sprawdź, ile wiesz"
expect "opening the quiz" "By rozpocząć kliknij na strzałkę"
keys 4 Return
expect "the first question" "Pytanie numer: 1."
for n in 1 2 3; do expect "the first question" "$n: "; done
printf '%s\n' "$said" | grep -q "1: .* 2: .* 3: " || fail "the answers were not said with their numbers in one go"
keys 3 Tab
expect "Tab from the question" "1: "
expect "an answer is a button" "przycisk"
keys 3 1
printf '%s\n' "$said" | grep -qE "Dobrze!|Źle\. Dobra odpowiedź: .+" || fail "the first verdict was not said"
for q in 2 3 4 5 6 7 8 9; do
  keys 4 Return
  expect "question $q" "Pytanie numer: $q."
  keys 3 2
  printf '%s\n' "$said" | grep -qE "Dobrze!|Źle\. Dobra odpowiedź: .+" || fail "the verdict of question $q was not said"
done
keys 4 Return
expect "question 10" "Pytanie numer: 10."
keys 9 3
verdict_line=$(printf '%s\n' "$said" | grep -nE "Dobrze!|Źle\. Dobra odpowiedź: .+" | head -1 | cut -d: -f1)
grade_line=$(printf '%s\n' "$said" | grep -nE "odpowiedzi|odpowiedź poprawna" | grep -E "niedostateczny|dopuszczający|dostateczny|dobry|celujący" | tail -1 | cut -d: -f1)
[ -n "$verdict_line" ] || fail "the last verdict was not said"
[ -n "$grade_line" ] || fail "the grade line was not said"
[ -n "$verdict_line" ] && [ -n "$grade_line" ] && [ "$grade_line" -lt "$verdict_line" ] && fail "the grade came before the last verdict"
printf '%s\n' "$said" | grep -qE "Jest|To jest|Jesteś|Sam widzisz" || fail "the grade's comment was not said"
keys 3 w
expect "the score on request" "Pytanie numer"
# The other quiz starts a new series in the same window: nothing of the
# last series may be said.
keys 2 Escape
keys 4 Down Return
expect "the other quiz" "Rekordy w świecie przyrody"
expect "the other quiz" "By rozpocząć kliknij na strzałkę"
printf '%s\n' "$said" | grep -qE "Dobrze!|Źle\.|Koniec czasu|niedostateczny|dopuszczający|dostateczny|dobry|celujący" \
  && fail "something of the last series was said when the quiz opened again"
keys 2 Escape

echo "== the puzzle"
keys 3 Down Down Return
expect "opening the puzzle" "Puzzle"
expect "the puzzle's number box" "Numer obrazka: "
# Tab goes round the window's controls to "Następny", which starts a game.
for _ in 1 2 3 4 5 6; do
  keys 1 Tab
  printf '%s\n' "$said" | grep -q "Następny" && break
done
keys 5 Return
said_name || fail "the puzzle's start did not say the picture's name"
expect "the puzzle's start" "Czas na ułożenie: 180 sekund"
expect "the puzzle's cursor" "Kolumna 1, wiersz 1"
keys 2 Right
expect "the puzzle's cursor" "Kolumna 2, wiersz 1"
keys 2 space
expect "a picked piece" "Wybrany"
keys 2 Down
expect "the puzzle's cursor" "Kolumna 2, wiersz 2"
keys 3 space
printf '%s\n' "$said" | grep -qE "Zamienione|FANTASTYCZNIE" || fail "the swap was not said"
keys 2 Escape

echo "== the recognition game"
keys 4 Up Return
expect "opening the recognition game" "Rozpoznaj to zwierzę"
expect "the recognition game's picture" "Obrazek numer"
expect "the recognition game's name box" "Nazwa zwierzęcia"
keys 3 type:QQQ Return
expect "a wrong name" "NIESTETY NIE"
for _ in 1 2 3 4 5 6 7 8; do
  keys 1 Tab
  printf '%s\n' "$said" | grep -q "Zakryty obrazek" && break
done
keys 2 Right
printf '%s\n' "$said" | grep -qE "Kolumna [0-9], wiersz [0-9], (zakryte|odkryte)" || fail "the cover's cursor did not say whether its field is covered"
keys 2 Escape

echo "== the continents game"
keys 3 Down Down Return
expect "opening the continents game" "Zwierzęta na kontynentach"
for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do
  keys 1 Tab
  printf '%s\n' "$said" | grep -q "Następny" && break
done
keys 5 Return
said_name || fail "the animal's name was not said when its picture appeared"
keys 2 space
keys 4 Return
printf '%s\n' "$said" | grep -qE "DOSKONALE|NIESTETY, BŁĘDNIE" || fail "the continents verdict was not said"
keys 2 Escape

"$session" said >"$work/transcript.txt"
if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s); the whole transcript:"
  cat "$work/transcript.txt"
  exit 1
fi
echo "PASS: Orca said the quiz, the puzzle, the recognition game and the continents game"
