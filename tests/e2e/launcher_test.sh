#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the launcher's per-user program folder without a display: a fake
# installation under a temporary root (with spaces in its path) whose
# "program" only records where it was started and with which arguments.
#
#   launcher_test.sh <configured launcher>

launcher=$1
failures=0
fail() { printf 'FAIL: %s\n' "$*"; failures=$((failures + 1)); }
check() { # check <description> <command...>
    what=$1; shift
    "$@" || fail "$what"
}
link_target() { readlink -- "$1" 2>/dev/null; }
expect_link() { # expect_link <link> <target>
    [ -L "$1" ] || { fail "$1 is not a link"; return; }
    [ "$(link_target "$1")" = "$2" ] || fail "$1 points to '$(link_target "$1")', not '$2'"
}

tmp=$(mktemp -d) || exit 1
trap 'rm -rf -- "$tmp"' EXIT
root="$tmp/root with space"
prefix="$root/usr"
shared="$root/var/lib/lumora/Data"
mkdir -p "$prefix/bin" "$prefix/libexec/lumora" "$prefix/share/lumora/Data" "$prefix/share/lumora/Varia" "$shared"
cp -- "$launcher" "$prefix/bin/lumora" && chmod +x "$prefix/bin/lumora"
cat > "$prefix/libexec/lumora/lumora" <<'PROG'
#!/bin/sh
pwd > "$LUMORA_TEST_LOG"
for a in "$@"; do printf '<%s>\n' "$a" >> "$LUMORA_TEST_LOG"; done
PROG
chmod +x "$prefix/libexec/lumora/lumora"
data="$prefix/share/lumora/Data"
echo set > "$data/Zwierzeta.dat"
echo set > "$data/Zestaw z spacja.dat"
echo set > "$data/STARE.DAT"
echo credits > "$data/Zwierzeta-Autorzy.txt"
echo mens > "$prefix/share/lumora/Varia/Mens.dat"
echo intro > "$prefix/share/lumora/Wstep.txt"
echo help > "$prefix/share/lumora/Lumora.html"
echo teacher > "$shared/Nauczyciel 1.dat"
echo teacher > "$shared/Zwierzeta.dat"

home="$tmp/home"
mkdir -p "$home"
export LUMORA_TEST_LOG="$tmp/log"
run() { # run the launcher as a new user would, with extra environment
    env -i PATH="$PATH" HOME="$home" LUMORA_TEST_LOG="$LUMORA_TEST_LOG" \
        LUMORA_PREFIX="$prefix" LUMORA_SHARED_SETS="$shared" "$@"
}

# First start: the folder is made, every system set is linked, the teacher's
# set replaces the installed one of the same name, credits stay out.
folder="$home/.local/share/lumora"
run "$prefix/bin/lumora" "two words" -x
check "first start succeeds" [ $? -eq 0 ]
check "the program runs in the user's folder" [ "$(head -n 1 "$LUMORA_TEST_LOG")" = "$folder" ]
check "arguments are passed unchanged" [ "$(tail -n +2 "$LUMORA_TEST_LOG")" = "$(printf '<two words>\n<-x>')" ]
expect_link "$folder/Data/Zestaw z spacja.dat" "$data/Zestaw z spacja.dat"
expect_link "$folder/Data/STARE.DAT" "$data/STARE.DAT"
expect_link "$folder/Data/Nauczyciel 1.dat" "$shared/Nauczyciel 1.dat"
expect_link "$folder/Data/Zwierzeta.dat" "$shared/Zwierzeta.dat"
check "credits are not linked" [ ! -e "$folder/Data/Zwierzeta-Autorzy.txt" ]
expect_link "$folder/Varia" "$prefix/share/lumora/Varia"
expect_link "$folder/Wstep.txt" "$prefix/share/lumora/Wstep.txt"
expect_link "$folder/Lumora.html" "$prefix/share/lumora/Lumora.html"
check "no settings are made by the launcher" [ ! -e "$folder/Lumo.ini" ]

# The user's own things: settings, a copied set, a set shadowing a system
# one, a link of their own. Then the teacher changes the shared folder.
printf 'SetIndex=2\r\n' > "$folder/Lumo.ini"
echo mine > "$folder/Data/Moj.dat"
rm "$folder/Data/Zestaw z spacja.dat"
echo mine > "$folder/Data/Zestaw z spacja.dat"
echo elsewhere > "$tmp/usb.dat"
ln -s "$tmp/usb.dat" "$folder/Data/Pendrive.dat"
rm "$folder/Data/STARE.DAT"
ln -s "$tmp/usb.dat" "$folder/Data/STARE.DAT"
rm "$shared/Nauczyciel 1.dat" "$shared/Zwierzeta.dat"
echo teacher > "$shared/Nowy zestaw.dat"
run "$prefix/bin/lumora"
check "second start succeeds" [ $? -eq 0 ]
check "a removed teacher's set loses its link" [ ! -e "$folder/Data/Nauczyciel 1.dat" ] && [ ! -L "$folder/Data/Nauczyciel 1.dat" ]
expect_link "$folder/Data/Zwierzeta.dat" "$data/Zwierzeta.dat"
expect_link "$folder/Data/Nowy zestaw.dat" "$shared/Nowy zestaw.dat"
check "settings are untouched" [ "$(cat "$folder/Lumo.ini")" = "$(printf 'SetIndex=2\r')" ]
check "the user's set is untouched" [ ! -L "$folder/Data/Moj.dat" ] && [ "$(cat "$folder/Data/Moj.dat")" = mine ]
check "a user's file shadowing a system set stays" [ ! -L "$folder/Data/Zestaw z spacja.dat" ] && [ "$(cat "$folder/Data/Zestaw z spacja.dat")" = mine ]
expect_link "$folder/Data/Pendrive.dat" "$tmp/usb.dat"
expect_link "$folder/Data/STARE.DAT" "$tmp/usb.dat"

# A dangling link of any origin would show the pupil a set that cannot be
# opened: it goes. A replaced installation re-points the help link.
ln -s "$tmp/gone.dat" "$folder/Data/Zgubiony.dat"
mv "$prefix/share/lumora/Lumora.html" "$tmp/help.html"
run "$prefix/bin/lumora"
check "a dangling link is removed" [ ! -L "$folder/Data/Zgubiony.dat" ]
check "the help link is kept while the help is missing" [ -L "$folder/Lumora.html" ]
mv "$tmp/help.html" "$prefix/share/lumora/Lumora.html"

# XDG_DATA_HOME counts when absolute and is ignored when relative.
run XDG_DATA_HOME="$tmp/xdg" "$prefix/bin/lumora"
check "an absolute XDG_DATA_HOME is used" [ "$(head -n 1 "$LUMORA_TEST_LOG")" = "$tmp/xdg/lumora" ]
(cd "$tmp" && run XDG_DATA_HOME="relative" "$prefix/bin/lumora")
check "a relative XDG_DATA_HOME is ignored" [ "$(head -n 1 "$LUMORA_TEST_LOG")" = "$folder" ]

# Without LUMORA_PREFIX the launcher finds its installation from where it
# lies, also when started through a link.
ln -s "$prefix/bin/lumora" "$tmp/start lumora"
env -i PATH="$PATH" HOME="$home" LUMORA_TEST_LOG="$LUMORA_TEST_LOG" LUMORA_SHARED_SETS="$shared" \
    XDG_DATA_HOME="$tmp/found" "$tmp/start lumora"
check "the prefix is found from the launcher's place" [ "$(head -n 1 "$LUMORA_TEST_LOG")" = "$tmp/found/lumora" ]
expect_link "$tmp/found/lumora/Data/STARE.DAT" "$data/STARE.DAT"

# Failures end with a message instead of starting nothing silently.
rm -f "$LUMORA_TEST_LOG"
out=$(run LUMORA_PREFIX="$tmp/nowhere" "$prefix/bin/lumora" 2>&1)
check "a missing program fails" [ $? -ne 0 ]
check "a missing program is named" [ "${out#*the program is missing}" != "$out" ]
out=$(env -i PATH="$PATH" LUMORA_PREFIX="$prefix" "$prefix/bin/lumora" 2>&1)
check "a missing HOME fails" [ $? -ne 0 ]
check "a missing HOME is named" [ "${out#*HOME is not set}" != "$out" ]
check "nothing ran after a failure" [ ! -e "$LUMORA_TEST_LOG" ]

[ "$failures" -eq 0 ] && echo "launcher: all checks passed"
[ "$failures" -eq 0 ]
