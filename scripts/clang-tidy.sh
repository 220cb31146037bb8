#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of
# src/, with the compile commands of the clang tree (build-clang). It reads
# the sources alone, so the tree is only configured here, never built: CI runs
# it beside a build or the suite. Any warning fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
[ -f build-clang/compile_commands.json ] || cmake --preset clang >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# The tools of the Debian package, not whichever clang-tidy comes first on PATH.
run-clang-tidy -clang-tidy-binary /usr/bin/clang-tidy -quiet -j"$(nproc)" -p build-clang "^$PWD/src/" >"$log" 2>&1 ||
  status=$?
# run-clang-tidy prints the command of each file it checks, then what
# clang-tidy said, in colour; the counts of warnings in system headers, which
# clang-tidy does not show, are left out.
sed -i 's/\x1b\[[0-9;]*m//g; /^[0-9]* warnings\? generated\.$/d' "$log"
checked=$(grep -c '^/usr/bin/clang-tidy ' "$log" || true)
if [ "$status" -ne 0 ] || [ "$checked" -eq 0 ] || grep -qE '(warning|error):' "$log"; then
  grep -v '^/usr/bin/clang-tidy ' "$log" >&2
  echo "clang-tidy failed on src/ (the checks are listed in .clang-tidy). Mend each warning above at the" \
    "file and line it names; where a check is wrong for this code, turn it off in .clang-tidy and say why." >&2
  exit 1
fi
echo "clang-tidy: no warning in the $checked source files of src/"
