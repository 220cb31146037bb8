#!/usr/bin/env bash
# Runs the benchmarks, times the reference commands with hyperfine in the same
# run, and prints each goal's ratio (benchmark median / reference median):
#   a Register or Delete rewrite    at most 2 x  cp FILE copy && sync copy, and
#                                   at most 1.5 x  through the window's logic
#   start-up to the first paint     at most 1.5 x  an empty Qt window, timed alike,
#                                   offscreen and on Xvfb, with starter files and full files;
#                                   an empty window with one line of Japanese is timed
#                                   too, for the part that any Japanese text costs
#   every search over the nine files at most 0.15 x  ripgrep, in the search library and
#                                   through the window's logic (List2 filled, the title)
#   CSV export of the nine files    at most 1.5 x  iconv -f CP932 -t UTF-8 FILES > one file
#   CSV import into an empty folder at most 2 x  iconv -f UTF-8 -t CP932 CSV > one file && sync it
#   the window's resident memory    at most 1.5 x  an empty Qt window after a search of
#                                   over 100,000 hits, 1.25 x idle with the starter files,
#                                   the same after each of five searches (compare_memory.sh,
#                                   which also runs alone)
# cat and a raw-byte grep are timed too, for scale.
# Usage: bench/compare.sh [BUILD_DIR [PART...]]    (default build-bench, a Release build)
# PART is store, startup, search, csv or memory; without one, all of them run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
parts=("${@:2}")
[ ${#parts[@]} -gt 0 ] || parts=(store startup search csv memory)
wants() { [[ " ${parts[*]} " == *" $1 "* ]]; }

targets=(make_kana_files)
wants store && targets+=(store_bench window_save_bench)
wants startup && targets+=(bare_window bare_label_window window_first_paint starter_dictionary)
wants search && targets+=(search_bench window_search_bench)
wants csv && targets+=(csv_bench sumetora-csv)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUMETORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The same generator, count and seed as the benchmarks: the same bytes.
"$build/bench/make_kana_files" "$work/kana"
files=()
for name in あい うお かこ さそ たと なひ ふほ まも やわ; do files+=("$work/kana/$name.txt"); done
store_file=${files[0]}

# Median wall time in ms of one command, as hyperfine times it. Output goes
# through a pipe: grep writing to /dev/null stops at its first match.
median_ms() {
  hyperfine --style none --warmup 2 --min-runs 10 --output pipe --export-csv "$work/timing.csv" "$@" \
    >/dev/null 2> >(grep -v -e 'Warning:' -e '^ *$' >&2)
  awk -F, 'NR == 2 { printf "%.1f", $4 * 1000 }' "$work/timing.csv"
}

# Median of one benchmark in ms.
bench_median() {
  awk -F, -v name="\"$2_median\"" '$1 == name {
    scale = $5 == "ns" ? 1e-6 : $5 == "us" ? 1e-3 : $5 == "s" ? 1e3 : 1
    printf "%.4g", $3 * scale }' "$1"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3g", a / b }'; }

goal() { printf '  %-40s %10s %10s %8s\n' "$@"; }

# Five repetitions of a benchmark program, its medians as CSV added to a file.
run_bench() {
  "$build/bench/$1" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null >>"$work/$2"
}

if wants store; then
run_bench store_bench store.csv
run_bench window_save_bench store.csv

echo "Store, one file of $(($(stat -c %s "$store_file") / 522)) records ($(stat -c %s "$store_file") bytes):"
cat_one=$(median_ms -N "cat $store_file")
cp_sync=$(median_ms "cp $store_file $work/copy && sync $work/copy")
echo "  cat FILE                        $cat_one ms"
echo "  cp FILE copy && sync copy       $cp_sync ms"
goal benchmark "median ms" "÷cp+sync" target
# The window's rows are the click's whole event, List1 showing the change included.
for row in "BM_RewriteInsert ≤ 2" "BM_RewriteDrop ≤ 2" "BM_WindowRegister ≤ 1.5" "BM_WindowDelete ≤ 1.5"; do
  read -r b target <<<"$row"
  m=$(bench_median "$work/store.csv" "$b")
  goal "$b" "$m" "$(ratio "$m" "$cp_sync")" "$target"
done
for b in BM_Loadnames BM_ReadOneRecord; do
  goal $b "$(bench_median "$work/store.csv" $b)"
done
fi

if wants startup; then
mkdir "$work/starter"
cp "$build"/share/sumetora/sample/*.txt "$work/starter"
fi

if wants startup; then
# Start-up on Qt's offscreen platform and on an X display of its own (Xvfb).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb; rm -rf "$work"' EXIT
until [ -s "$work/display" ]; do
  kill -0 $xvfb 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
x_display=:$(cat "$work/display")
echo "Start-up to the first paint, in a folder of the starter files and of the nine full files:"
goal "program, folder, platform" "median ms" "÷bare" target
for platform in offscreen xcb; do
  for folder in starter kana; do
    (
      cd "$work/$folder"
      export QT_QPA_PLATFORM=$platform DISPLAY=$x_display
      bare=$(median_ms -N "$OLDPWD/$build/bench/app/bare_window")
      label=$(median_ms -N "$OLDPWD/$build/bench/app/bare_label_window")
      window=$(median_ms -N "$OLDPWD/$build/bench/app/window_first_paint")
      goal "bare_window, $folder, $platform" "$bare"
      goal "bare_label_window, $folder, $platform" "$label" "$(ratio "$label" "$bare")"
      goal "window_first_paint, $folder, $platform" "$window" "$(ratio "$window" "$bare")" "≤ 1.5"
      goal "  the same ÷ bare_label_window" "" "$(ratio "$window" "$label")"
    )
  done
done

fi

if wants search; then
run_bench search_bench search.csv
run_bench window_search_bench search.csv
echo "Search, nine files:"
echo "  cat FILES                       $(median_ms -N "cat ${files[*]}") ms"
printf '  %-24s %10s %10s %10s %8s %8s %8s\n' benchmark "median ms" "rg ms" "grep ms" "÷rg" target "÷grep"
while read -r bench query; do
  m=$(bench_median "$work/search.csv" "$bench")
  # hyperfine takes UTF-8 commands only, so grep reads its CP932 pattern from a file.
  printf '%s\n' "$query" | iconv -t CP932 >"$work/pattern"
  grep_ms=$(LC_ALL=C median_ms -N "grep -cF -f $work/pattern ${files[*]}")
  rg_ms=$(median_ms -N "rg -E shift_jis -c -- $query ${files[*]}")
  printf '  %-24s %10s %10s %10s %8s %8s %8s   query %s\n' "$bench" "$m" "$rg_ms" "$grep_ms" \
    "$(ratio "$m" "$rg_ms")" "≤ 0.15" "$(ratio "$m" "$grep_ms")" "$query"
done <<'QUERIES'
BM_TextSearch/name 織田
BM_TextSearch/phrase 検地
BM_TextSearch/alias 丸
BM_TextSearch/works 政宗
BM_TextSearch/all_fields 検地
BM_Erasearch 安土桃山
BM_WindowSearch/name 織田
BM_WindowSearch/phrase 検地
BM_WindowSearch/alias 丸
BM_WindowSearch/works 政宗
BM_WindowSearch/all_fields 検地
BM_WindowEraSearch 安土桃山
QUERIES
for b in BM_TextSearch/reading BM_FindMovedRecord; do
  goal "$b" "$(bench_median "$work/search.csv" "$b")"
done
name_ms=$(bench_median "$work/search.csv" BM_TextSearch/name)
pasted_ms=$(bench_median "$work/search.csv" BM_TextSearch/name_pasted_list)
goal "BM_TextSearch/name_pasted_list" "$pasted_ms" "$(ratio "$pasted_ms" "$name_ms") ÷name" "≤ 2"
fi

if wants csv; then
run_bench csv_bench csv.csv
echo "CSV, the nine files:"
"$build/src/csv_tool/sumetora-csv" export "$work/kana" "$work/all.csv" >/dev/null
# iconv has no CP932 code for the byte order mark: its reference reads the rows alone.
tail -c +4 "$work/all.csv" >"$work/rows.csv"
iconv_export=$(median_ms "iconv -f CP932 -t UTF-8 ${files[*]} >$work/iconv.csv")
iconv_import=$(median_ms "iconv -f UTF-8 -t CP932 $work/rows.csv >$work/iconv.txt && sync $work/iconv.txt")
echo "  iconv -f CP932 -t UTF-8 FILES   $iconv_export ms"
echo "  iconv -f UTF-8 -t CP932 + sync  $iconv_import ms"
goal benchmark "median ms" "÷iconv" target
m=$(bench_median "$work/csv.csv" BM_ExportCsv)
goal BM_ExportCsv "$m" "$(ratio "$m" "$iconv_export")" "≤ 1.5"
m=$(bench_median "$work/csv.csv" BM_ImportCsv)
goal BM_ImportCsv "$m" "$(ratio "$m" "$iconv_import")" "≤ 2"
fi

if wants memory; then
  bench/compare_memory.sh "$build"
fi
