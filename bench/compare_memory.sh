#!/usr/bin/env bash
# Prints the window's resident memory beside two yardsticks, each run alike
# on Qt's offscreen platform and measured after its first paint:
#   ÷bare   an empty Qt window; goals: at most 1.25 x idle with the starter
#           files, 1.5 x after a search of over 100,000 hits, and the same
#           after each of five such searches
#   ÷label  an empty window showing one line of Japanese, which loads the
#           fonts as the program's window does: what any window that shows
#           Japanese costs
# and, for the record, an empty window of the program window's size showing
# each of its faces at each of its sizes: the least any window like it costs.
# Usage: bench/compare_memory.sh [BUILD_DIR]    (default build-bench, a Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUMETORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target make_kana_files window_memory starter_dictionary >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/make_kana_files" "$work/kana"
mkdir "$work/starter"
cp "$build"/share/sumetora/sample/*.txt "$work/starter"

# window_memory's output, run in folder with its arguments.
measure() {
  local folder=$1
  shift
  (cd "$work/$folder" && QT_QPA_PLATFORM=offscreen "$OLDPWD/$build/bench/app/window_memory" "$@" 2>/dev/null)
}
idle_kb() { measure "$@" | awk '$1 == "idle" { print $2 }'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3g", a / b }'; }
row() { printf '  %-40s %10s %8s %8s %8s\n' "$@"; }

bare_kb=$(idle_kb kana bare)
label_kb=$(idle_kb kana label)
fonts_kb=$(idle_kb kana fonts)
starter_kb=$(idle_kb starter)
echo "Resident memory (KB), offscreen, after the first paint and after each search of the phrase 検地:"
row measure KB "÷bare" "÷label" target
row "bare window" "$bare_kb"
row "bare window with a line of Japanese" "$label_kb" "$(ratio "$label_kb" "$bare_kb")"
row "bare window, the window's size and fonts" "$fonts_kb" "$(ratio "$fonts_kb" "$bare_kb")" \
  "$(ratio "$fonts_kb" "$label_kb")"
row "window, starter files, idle" "$starter_kb" "$(ratio "$starter_kb" "$bare_kb")" \
  "$(ratio "$starter_kb" "$label_kb")" "≤ 1.25"
measure kana | while read -r what count kb; do
  [ "$what" = idle ] && { kb=$count; count=""; }
  row "window, full files, $what $count" "$kb" "$(ratio "$kb" "$bare_kb")" "$(ratio "$kb" "$label_kb")" \
    "$([ "$what" = search ] && echo "≤ 1.5")"
done
