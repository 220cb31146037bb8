#!/usr/bin/env bash
# Builds the program alone and opens it on its data folder (default: data/
# beside the build; another with SUMETORA_DATA=/some/folder). A folder that
# does not exist yet is given the starter dictionary by the program; an
# existing one is never touched, so the user's own changes stand.
# Arguments go to the program: scripts/run.sh 織田 searches for 織田.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh program
exec build/bin/sumetora --data "${SUMETORA_DATA:-$PWD/data}" "$@"
