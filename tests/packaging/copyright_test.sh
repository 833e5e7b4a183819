#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# packaging/MakeCopyright.cmake on small content folders: a good one gives a
# Files paragraph per photo with its author, licence and original, and one
# License paragraph per licence used; a photo without a credit, a credit
# without its photo and an unknown licence each stop it.
#
# usage: copyright_test.sh <source tree>
set -u
source_tree=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# make_tree <dir>: a set of two photos with their credits and a collage.
make_tree() {
  mkdir -p "$1/content/sets/ptaki" "$1/content/collage" "$1/LICENSES"
  cp "$source_tree/LICENSES/CC-BY-SA-4.0.txt" "$1/LICENSES/"
  : >"$1/content/sets/ptaki/Teksty.txt"
  : >"$1/content/sets/ptaki/Im1.jpg"
  : >"$1/content/sets/ptaki/Im2.jpg"
  : >"$1/content/collage/owl.jpg"
  cat >"$1/content/sets/ptaki/Autorzy.txt" <<'CREDITS'
Autorzy zdjęć

Zdjęcie 1 (Im1.jpg, SOWA)
  autor: Anna Nowak
  licencja: CC BY 3.0 (uznanie autorstwa)
  oryginał: https://example.org/sowa.jpg

Zdjęcie 2 (Im2.jpg, ŁABĘDŹ)
  autor: Роман Наумов
  licencja: domena publiczna
  oryginał: https://example.org/labedz.jpg
CREDITS
  cat >"$1/content/collage/CREDITS.md" <<'CREDITS'
| file | author | licence | original |
|---|---|---|---|
| owl.jpg | Lepale | CC0-1.0 | https://example.org/owl.jpg |
CREDITS
}

generate() { # generate <tree> <output>
  cmake -DSOURCE="$1" -DOUTPUT="$2" -DCONTACT="Lumora <x@lumora.invalid>" \
        -P "$source_tree/packaging/MakeCopyright.cmake" >"$work/log" 2>&1
}

make_tree "$work/good"
generate "$work/good" "$work/copyright" || { cat "$work/log"; fail "a good tree was refused"; }
grep -Fq "$(printf 'Files: content/sets/ptaki/Im1.jpg\nCopyright: Anna Nowak\nLicense: CC-BY-3.0')" "$work/copyright" \
  || fail "no paragraph for Im1.jpg"
grep -Fq "$(printf 'Files: content/sets/ptaki/Im2.jpg\nCopyright: Роман Наумов\nLicense: public-domain')" "$work/copyright" \
  || fail "no paragraph for Im2.jpg"
grep -Fq "$(printf 'Files: content/collage/owl.jpg\nCopyright: Lepale\nLicense: CC0-1.0')" "$work/copyright" \
  || fail "no paragraph for the collage's photo"
grep -Fq " Original: https://example.org/labedz.jpg" "$work/copyright" || fail "an original address is missing"
for licence in GPL-3+ CC-BY-SA-4.0 CC-BY-3.0 public-domain CC0-1.0; do
  [ "$(grep -c "^License: $licence\$" "$work/copyright")" -ge 1 ] || fail "no License: $licence"
done
# Each licence used has exactly one stand-alone paragraph with its text.
for licence in CC-BY-3.0 public-domain CC0-1.0 CC-BY-SA-4.0 GPL-3+; do
  n=$(grep -A1 "^License: $licence\$" "$work/copyright" | grep -c "^ ")
  [ "$n" -eq 1 ] || fail "License: $licence has $n paragraphs with a text"
done
grep -q "^ Attribution-ShareAlike 4.0 International$" "$work/copyright" || fail "CC BY-SA 4.0 not in full"

# broken <name> <change to a good tree> <expected message>
broken() {
  make_tree "$work/$1"
  (cd "$work/$1" && eval "$2")
  generate "$work/$1" "$work/$1.out" && fail "$1: the generator accepted it"
  grep -q "$3" "$work/log" || { cat "$work/log"; fail "$1: the message does not say '$3'"; }
}
broken photo-without-credit ": >content/sets/ptaki/Im3.jpg" "Im3.jpg: no credit"
broken credit-without-photo "rm content/sets/ptaki/Im2.jpg" "Im2.jpg is not in the set"
broken unknown-licence "sed -i 's/CC BY 3.0/GFDL 1.2/' content/sets/ptaki/Autorzy.txt" "unknown licence"
broken collage-without-credit ": >content/collage/cat.jpg" "cat.jpg: no credit"
broken no-author "sed -i '/Anna Nowak/d' content/sets/ptaki/Autorzy.txt" "needs an author"
echo "PASS: copyright file made from the credits; broken credits refused"
