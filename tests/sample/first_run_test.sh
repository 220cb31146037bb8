#!/bin/sh
# The launcher gives a new data folder the starter dictionary once, whole or
# not at all, and never copies into an existing one, so the user's deletions
# and changes stand. Every failure is handed to the program to show.
set -eu
launcher=$1
sample=$2
work=$(mktemp -d)
trap 'umount "$work/small" 2>/dev/null; rm -rf "$work"' EXIT
# Stands in for the program: records the folder it was started in and its arguments.
printf '#!/bin/sh\npwd > "%s/started-in"\necho "$*" > "%s/arguments"\n' "$work" "$work" > "$work/program"
chmod +x "$work/program"
fail() { echo "FAIL: $*"; exit 1; }
launch() { rm -f "$work/started-in" "$work/arguments"; "$launcher" "$work/program" "$@" 2> "$work/stderr"; }
passed=0
pass() { passed=$((passed + 1)); }

launch "$sample" "$work/data/nested"
[ "$(cat "$work/started-in")" = "$work/data/nested" ] || fail "not started in the data folder"
[ -z "$(cat "$work/arguments")" ] || fail "an ordinary start was given arguments"
for file in "$sample"/*.txt; do
  cmp -s "$file" "$work/data/nested/$(basename "$file")" || fail "$(basename "$file") not copied"
done
[ "$(ls -A "$work/data")" = nested ] || fail "a temporary folder was left beside the data folder"
pass

rm "$work/data/nested/あい.txt"
printf 'mine' > "$work/data/nested/かこ.txt"
launch "$sample" "$work/data/nested"
[ ! -e "$work/data/nested/あい.txt" ] || fail "a deleted file came back"
[ "$(cat "$work/data/nested/かこ.txt")" = mine ] || fail "a changed file was overwritten"
pass

# A copy that fails half-way: さそ.txt is a link to nothing, so the files
# before it are copied and the rest are not, whoever runs the test.
broken=$work/broken-sample
mkdir "$broken"
cp "$sample"/*.txt "$broken"/
ln -sf "$work/nowhere" "$broken/さそ.txt"
launch "$broken" "$work/fresh/data" || true
[ ! -e "$work/fresh/data" ] || fail "a half-copied data folder was left"
[ -z "$(ls -A "$work/fresh")" ] || fail "the temporary folder was left"
[ "$(cat "$work/arguments")" = "--launch-failure cannot-seed $work/fresh/data" ] || fail "the failed copy not shown"
grep -q さそ.txt "$work/stderr" || fail "the copy's own error not on stderr"
[ ! -e "$work/started-in" ] || [ "$(cat "$work/started-in")" != "$work/fresh/data" ] || fail "started in the folder"
launch "$sample" "$work/fresh/data"
[ "$(cat "$work/started-in")" = "$work/fresh/data" ] || fail "not seeded on the next start"
pass

launch "$work/no-such-sample" "$work/none/data" || true
[ ! -e "$work/none/data" ] || fail "a data folder made without starter files"
[ "$(cat "$work/arguments")" = "--launch-failure no-starter $work/no-such-sample" ] || fail "no starter files not shown"
pass

printf 'not a folder' > "$work/plain"
launch "$sample" "$work/plain" || true
[ "$(cat "$work/plain")" = "not a folder" ] || fail "the file in the data folder's place was changed"
[ "$(cat "$work/arguments")" = "--launch-failure not-a-folder $work/plain" ] || fail "a file in its place not shown"
pass

# A full disk, where a small file system can be mounted (as root, outside
# containers that forbid it).
mkdir "$work/small"
if mount -t tmpfs -o size=64k tmpfs "$work/small" 2>/dev/null; then
  launch "$sample" "$work/small/data" || true
  [ -z "$(ls -A "$work/small")" ] || fail "a full disk kept part of the dictionary"
  [ "$(cat "$work/arguments")" = "--launch-failure cannot-seed $work/small/data" ] || fail "the full disk not shown"
  [ -s "$work/stderr" ] || fail "the copy's own error not on stderr"
  pass
else
  echo "first run: no small file system could be mounted; the full disk is not tried"
fi

echo "first run: $passed passed, 0 failed"
