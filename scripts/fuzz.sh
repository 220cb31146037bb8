#!/usr/bin/env bash
# Builds the libFuzzer targets into build-clang (the tree of
# scripts/test-clang.sh, so after it nothing is compiled) and runs each for
# FUZZ_SECONDS (default 60), as many at a time as there are cores,
# starting from its seeds in fuzz/corpus.
# A crash or a failed check fails the run; the input that showed it is kept
# in build-clang/findings, printed in hex, with the command that replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
scripts/install-deps.sh
targets=(record contains pattern rewritefile)
cmake --preset clang >/dev/null
cmake --build --preset clang -j"$(nproc)" --target "${targets[@]/%/_fuzz}"

# The rewritefile target writes a file on every run: in memory when possible.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=build-clang/findings
rm -rf "$findings"
mkdir -p "$findings"

# One target: its log and exit status go to $work/TARGET.log and .status.
fuzz_one() {
  local target=$1 status=0
  mkdir "$work/$target"
  # New inputs go to the first folder, so the committed seeds stay as they are.
  "build-clang/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/$target-" "$work/$target" "fuzz/corpus/$target" >"$work/$target.log" 2>&1 ||
    status=$?
  echo "$status" >"$work/$target.status"
}

# As many targets at a time as there are cores.
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  fuzz_one "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  if [ "$(cat "$work/$target.status")" -eq 0 ]; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
    echo "fuzz $target: $runs runs in ${seconds} s, no failure"
    continue
  fi
  failed=1
  echo "fuzz $target FAILED:"
  # From the first report of the failure on.
  sed -n '/check failed\|ERROR:\|runtime error/,$p' "$work/$target.log" | head -n 80
  for input in "$findings/$target"-*; do
    [ -e "$input" ] || continue
    echo "Reproducer $input:"
    od -A d -t x1 "$input"
    echo "Replay it with: build-clang/fuzz/${target}_fuzz $input"
  done
done
exit "$failed"
