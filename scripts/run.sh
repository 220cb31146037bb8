#!/usr/bin/env bash
# Builds Sumetora and opens it in its working folder (default: data/ beside
# the build; another with SUMETORA_DATA=/some/folder). A folder that does
# not exist yet is created with the starter dictionary; an existing one is
# never touched, so the user's own changes stand.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
app="$PWD/build/src/app/sumetora"
if [ ! -x "$app" ]; then
  echo "Built the libraries; the window is not part of this build." >&2
  exit 0
fi
exec scripts/sumetora-launch "$app" "$PWD/sample" "${SUMETORA_DATA:-$PWD/data}"
