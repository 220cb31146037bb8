#!/bin/sh
# The launcher gives a new data folder the starter dictionary once and never
# copies into an existing one, so the user's deletions and changes stand.
set -eu
launcher=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Stands in for the program: records the folder it was started in.
printf '#!/bin/sh\npwd > "%s/started-in"\n' "$work" > "$work/program"
chmod +x "$work/program"
fail() { echo "FAIL: $*"; exit 1; }

"$launcher" "$work/program" "$sample" "$work/data/nested"
[ "$(cat "$work/started-in")" = "$work/data/nested" ] || fail "not started in the data folder"
for file in "$sample"/*.txt; do
  cmp -s "$file" "$work/data/nested/$(basename "$file")" || fail "$(basename "$file") not copied"
done

rm "$work/data/nested/あい.txt"
printf 'mine' > "$work/data/nested/かこ.txt"
"$launcher" "$work/program" "$sample" "$work/data/nested"
[ ! -e "$work/data/nested/あい.txt" ] || fail "a deleted file came back"
[ "$(cat "$work/data/nested/かこ.txt")" = mine ] || fail "a changed file was overwritten"
echo "first run: 2 passed, 0 failed"
