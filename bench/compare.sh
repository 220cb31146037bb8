#!/usr/bin/env bash
# Runs the store and search benchmarks, then times cat, cp, a raw-byte grep
# and ripgrep (when installed) on the same kana files in the same run, and
# prints the medians side by side with the ratios.
# Usage: bench/compare.sh [BUILD_DIR]    (default build-bench, a Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
runs=11

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUMETORA_BUILD_APP=OFF -DSUMETORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target store_bench search_bench make_kana_files >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The same generator, count and seed as the benchmarks: the same bytes.
"$build/bench/make_kana_files" "$work/kana"
files=()
for name in あい うお かこ さそ たと なひ ふほ まも やわ; do files+=("$work/kana/$name.txt"); done
store_file=${files[0]}

# Median wall time in ms of "$@" over $runs runs after one warm-up, its
# output sent to the file given first. grep must not write to /dev/null: it
# stops at the first match there.
median_ms() {
  local out=$1 start times=()
  shift
  "$@" >"$out"
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$@" >"$out"
    times+=($(($(date +%s%N) - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v middle=$((runs / 2 + 1)) 'NR == middle { printf "%.1f", $1 / 1e6 }'
}

# Median of one benchmark in ms.
bench_median() {
  awk -F, -v name="\"$2_median\"" '$1 == name {
    scale = $5 == "ns" ? 1e-6 : $5 == "us" ? 1e-3 : $5 == "s" ? 1e3 : 1
    printf "%.4g", $3 * scale }' "$1"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3g", a / b }'; }

"$build/bench/store_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null >"$work/store.csv"
"$build/bench/search_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null >"$work/search.csv"

echo "Store, one file of $(($(stat -c %s "$store_file") / 522)) records ($(stat -c %s "$store_file") bytes):"
cat_one=$(median_ms /dev/null cat "$store_file")
cp_one=$(median_ms /dev/null cp "$store_file" "$work/copy")
echo "  cat FILE > /dev/null    $cat_one ms"
echo "  cp FILE copy            $cp_one ms"
printf '  %-22s %10s %10s %10s\n' benchmark "median ms" "÷cat" "÷cp"
for b in BM_Loadnames BM_ReadOneRecord BM_RewriteInsert BM_RewriteDrop; do
  m=$(bench_median "$work/store.csv" $b)
  printf '  %-22s %10s %10s %10s\n' $b "$m" "$(ratio "$m" "$cat_one")" "$(ratio "$m" "$cp_one")"
done

echo "Search, nine files:"
cat_all=$(median_ms /dev/null cat "${files[@]}")
echo "  cat FILES > /dev/null   $cat_all ms"
printf '  %-22s %10s %10s %10s %10s %10s\n' benchmark "median ms" "rg ms" "grep ms" "÷rg" "÷grep"
while read -r bench query; do
  m=$(bench_median "$work/search.csv" "$bench")
  bytes=$(printf '%s' "$query" | iconv -t CP932)
  grep_ms=$(LC_ALL=C median_ms "$work/out" grep -cF -- "$bytes" "${files[@]}")
  rg_ms=n/a rg_ratio=n/a
  if command -v rg >/dev/null; then
    rg_ms=$(median_ms "$work/out" rg -E shift_jis -c -- "$query" "${files[@]}")
    rg_ratio=$(ratio "$m" "$rg_ms")
  fi
  printf '  %-22s %10s %10s %10s %10s %10s   query %s\n' "$bench" "$m" "$rg_ms" "$grep_ms" "$rg_ratio" \
    "$(ratio "$m" "$grep_ms")" "$query"
done <<'QUERIES'
BM_TextSearch/name 織田
BM_TextSearch/phrase 検地
BM_TextSearch/alias 丸
BM_TextSearch/works 政宗
BM_Erasearch 安土桃山
QUERIES
for b in BM_TextSearch/reading BM_TextSearch/name_pasted_list BM_OpenResultLocate; do
  printf '  %-22s %10s\n' $b "$(bench_median "$work/search.csv" $b)"
done
