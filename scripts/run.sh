#!/usr/bin/env bash
# Builds the program alone and opens it in its working folder (default: data/
# beside the build; another with SUMETORA_DATA=/some/folder). A folder that
# does not exist yet is created with the starter dictionary; an existing one
# is never touched, so the user's own changes stand.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh program
exec scripts/sumetora-launch "$PWD/build/src/app/sumetora" "$PWD/build/starter" "${SUMETORA_DATA:-$PWD/data}"
