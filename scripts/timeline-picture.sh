#!/usr/bin/env bash
# Makes the picture of the 年表 window for the user guide: the starter
# dictionary's group あい, then Ctrl+T, on a private X server.
# Usage: scripts/timeline-picture.sh BUILD_DIR OUT.png
set -euo pipefail
build=$(realpath "$1")
out=$(realpath "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'kill "$program" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

mkdir "$work/data" "$work/config"
"$build/src/csv_tool/sumetora-csv" import "$root/sample/starter.csv" "$work/data" >/dev/null
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp &
xvfb=$!
sleep 1
cd "$work/data"
DISPLAY=$display XDG_CONFIG_HOME="$work/config" "$build/bin/sumetora" &
program=$!
export DISPLAY=$display
main=$(xdotool search --sync --onlyvisible --name 'Sumetora' | head -1)
xdotool windowfocus "$main"
sleep 1
xdotool key --window "$main" ctrl+t
sleep 2
timeline=$(xdotool search --onlyvisible --name '^年表' | head -1)
xdotool windowmove "$timeline" 0 0
sleep 1
import -window "$timeline" "$out"
