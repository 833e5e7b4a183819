#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx-headers.sh on a small git tree: --check fails and names the
# files without a line, a run adds the right line in the right comment
# syntax (below a shebang or doctype, keeping the mode), a second run
# changes nothing, and data files stay as they were.
#
# usage: spdx_script_test.sh <spdx-headers.sh>
set -u
script=$(realpath "$1")
command -v git >/dev/null || { echo "SKIP: no git"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cd "$work"
git init -q .
mkdir -p core content/sets/a tests/x/fixtures scripts
printf '#include <x>\n' >core/a.cpp
printf '#pragma once\n' >core/a.h
printf 'add_library(a)\n' >CMakeLists.txt
printf '#!/bin/sh\necho hi\n' >scripts/run.sh
chmod 755 scripts/run.sh
printf '#!/usr/bin/env bash\nexit 0\n' >scripts/noext
printf '# A set\n' >content/sets/a/README.md
printf '<!DOCTYPE html>\n<html></html>\n' >content/help.html
printf '00001000000 LEW - Kot.\n' >content/sets/a/Teksty.txt
printf 'int x;\n' >tests/x/fixtures/data.cpp
printf '// SPDX-License-Identifier: MIT\nint y;\n' >core/own.cpp
# The script itself without its line: it must survive adding its own.
grep -v 'SPDX-License-Identifier: GPL' "$script" >scripts/spdx-headers.sh
chmod 755 scripts/spdx-headers.sh
git add -A

out=$("$script" --check "$work" 2>&1) && fail "--check passed on files without a line"
for f in core/a.cpp core/a.h CMakeLists.txt scripts/run.sh scripts/noext content/sets/a/README.md content/help.html; do
  grep -qx "no SPDX licence line: $f" <<<"$out" || fail "--check did not name $f: $out"
done
grep -q "Teksty.txt\|fixtures\|own.cpp" <<<"$out" && fail "--check named a file that takes no line: $out"

scripts/spdx-headers.sh "$work" >"$work/log" 2>&1 || { cat "$work/log"; fail "the script failed"; }
expect_line() { # expect_line <file> <line number> <text>
  [ "$(sed -n "$2p" "$1")" = "$3" ] || fail "$1, line $2: '$(sed -n "$2p" "$1")', expected '$3'"
}
expect_line core/a.cpp 1 "// SPDX-License-Identifier: GPL-3.0-or-later"
expect_line core/a.cpp 2 "#include <x>"
expect_line core/a.h 1 "// SPDX-License-Identifier: GPL-3.0-or-later"
expect_line CMakeLists.txt 1 "# SPDX-License-Identifier: GPL-3.0-or-later"
expect_line scripts/run.sh 1 "#!/bin/sh"
expect_line scripts/run.sh 2 "# SPDX-License-Identifier: GPL-3.0-or-later"
expect_line scripts/spdx-headers.sh 2 "# SPDX-License-Identifier: GPL-3.0-or-later"
expect_line scripts/noext 2 "# SPDX-License-Identifier: GPL-3.0-or-later"
expect_line content/sets/a/README.md 1 "<!-- SPDX-License-Identifier: CC-BY-SA-4.0 -->"
expect_line content/help.html 1 "<!DOCTYPE html>"
expect_line content/help.html 2 "<!-- SPDX-License-Identifier: CC-BY-SA-4.0 -->"
expect_line core/own.cpp 1 "// SPDX-License-Identifier: MIT"
[ -x scripts/run.sh ] || fail "scripts/run.sh lost its executable mode"
[ "$(cat content/sets/a/Teksty.txt)" = "00001000000 LEW - Kot." ] || fail "a caption file was changed"
[ "$(cat tests/x/fixtures/data.cpp)" = "int x;" ] || fail "a test fixture was changed"

git add -A

git -c user.name=t -c user.email=t@t.invalid commit -qm first
"$script" "$work" >/dev/null || fail "the second run failed"
[ -z "$(git status --porcelain)" ] || fail "a second run changed files: $(git status --porcelain)"
"$script" --check "$work" >/dev/null || fail "--check failed after the run"
echo "PASS: SPDX lines added once, in the right syntax and place"
