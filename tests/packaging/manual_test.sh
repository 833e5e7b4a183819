#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built manual pages as man shows them: no groff warnings, a NAME line
# that whatis can read, the same sections in both languages; and every line
# of `lumora-pak --help` in the Polish page of lumora-pak.
#
# usage: manual_test.sh <folder with en/ and pl/ pages> <lumora-pak>
set -u
pages=$1
pak=$2
for tool in man lexgrog col; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool (package man-db)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export LC_ALL=C.UTF-8 MANWIDTH=300

# The page as text on one line, with groff's typographic hyphens and minus
# signs back to plain ones, so that it compares with plain text.
render() {
  man --warnings -l "$1" 2>"$work/warnings" | col -bx | sed 's/\xe2\x80\x90/-/g; s/\xe2\x88\x92/-/g' \
    | tr -s ' \t\n' '   '
}

count=0
for page in "$pages"/en/*.1 "$pages"/pl/*.1; do
  [ -f "$page" ] || fail "no pages in $pages"
  render "$page" >/dev/null
  [ -s "$work/warnings" ] && fail "$page: $(cat "$work/warnings")"
  lexgrog "$page" >/dev/null || fail "$page: whatis cannot read its NAME line"
  other=${page/\/en\//\/pl\/}
  [ "$other" = "$page" ] && other=${page/\/pl\//\/en\/}
  [ -f "$other" ] || fail "$page has no page in the other language"
  [ "$(grep -c '^\.SH' "$page")" -eq "$(grep -c '^\.SH' "$other")" ] \
    || fail "$page and $other have different numbers of sections"
  count=$((count + 1))
done

help=$("$pak" --help) || fail "lumora-pak --help failed"
polish=$(render "$pages/pl/lumora-pak.1")
lines=0
while IFS= read -r line; do
  [ "$line" = "Użycie:" ] && continue
  # "  lumora-pak create ZESTAW.dat FOLDER     spakuj ..." is shown in the
  # page as "create ZESTAW.dat FOLDER spakuj ...".
  entry=$(sed 's/^ *lumora-pak //' <<<"$line" | tr -s ' ')
  grep -Fq -- "$entry" <<<"$polish" || fail "the Polish page of lumora-pak lacks '$entry'"
  lines=$((lines + 1))
done <<<"$help"
[ "$lines" -ge 6 ] || fail "lumora-pak --help listed only $lines commands"
echo "PASS: $count manual pages without warnings; the $lines lines of lumora-pak --help are in its page"
