#!/usr/bin/env bash
# Builds the whole suite and the fuzz targets into build-clang, with clang++,
# warnings as errors, AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# the suite there: clang warns about code that g++ passes, and the first
# sanitizer error fails the run. One tree for the three, so CI compiles once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset clang >/dev/null
if ! cmake --build --preset clang -j"$(nproc)"; then
  echo "The clang++ build failed. Mend each error above at the file and line it names" \
    "(a clang warning counts as an error); build-clang/ holds this build." >&2
  exit 1
fi
ctest --preset clang -j"$(nproc)"
