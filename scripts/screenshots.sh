#!/usr/bin/env bash
# Makes the screenshots the package ships and its metainfo names
# (packaging/screenshots/), from the built program on the starter dictionary,
# on a private Xvfb: the window as it opens, and a 全項目検索 started from the
# command line. Builds the program first (a few minutes the first time).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh program
out=packaging/screenshots
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

echo "Starting a private X server"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
export DISPLAY

# Shoots the one window of the program once it has drawn.
shoot() {
  local name=$1 wid=""
  shift
  build/bin/sumetora --data "$work/data-$name" "$@" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do
    wid=$(xdotool search --onlyvisible --name '^Sumetora' 2>/dev/null | head -n 1) && [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "the window of $name did not open" >&2; exit 1; }
  sleep 2  # the search and the first paint
  import -window "$wid" "$out/$name.png"
  kill "${pids[-1]}"
  echo "Wrote $out/$name.png"
}

shoot main
shoot search --mode all 江戸
