#!/usr/bin/env bash
# The ordinary suite, on the tree and flags scripts/run.sh builds (build/), so
# nothing it built is compiled again:
#   scripts/test.sh        format check, build the tests, run every test (the
#                          window tests start their own Xvfb; the package test
#                          makes the .deb and checks it with lintian)
#   scripts/test.sh --all  the same, then the further stages CI runs: the suite
#                          built with clang++, clang-tidy over src/, the suite
#                          under the sanitizers, then each fuzz target
set -euo pipefail
cd "$(dirname "$0")/.."
all=false
case ${1:-} in
  "") ;;
  --all) all=true ;;
  *)
    echo "usage: $0 [--all]" >&2
    exit 2
    ;;
esac

step() { echo "== $(date +%T) $*"; }

step "Checking the formatting (a few seconds)"
scripts/check-format.sh
step "Building the program and its tests in build/ (a few minutes on 2 cores; less after run.sh)"
scripts/build.sh tests
step "Running the suite (about 3 minutes on 2 cores; the window tests take the longest)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
$all || exit 0

step "Building and running the suite with clang++ in build-clang/ (about 10 minutes on 2 cores)"
scripts/test-clang.sh
step "clang-tidy over src/ (about 3 minutes on 2 cores)"
scripts/clang-tidy.sh
step "Building and running the suite under the sanitizers in build-sanitize/ (about 10 minutes on 2 cores)"
scripts/test-sanitize.sh
step "Building and running the fuzz targets for ${FUZZ_SECONDS:-30} s each (about 3 minutes on 2 cores)"
FUZZ_SECONDS=${FUZZ_SECONDS:-30} scripts/fuzz.sh
step "Every stage passed"
