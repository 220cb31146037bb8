#!/usr/bin/env bash
# Fails when a C++ file under src, tests, bench or fuzz is not formatted as
# .clang-format says, and names each place clang-format would change.
#   scripts/check-format.sh        check
#   scripts/check-format.sh fix    format those files in place
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
case ${1:-check} in
  check) options=(--dry-run --Werror) ;;
  fix) options=(-i) ;;
  *)
    echo "usage: $0 [check|fix]" >&2
    exit 2
    ;;
esac
git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' |
  xargs -0 clang-format "${options[@]}"
