#!/usr/bin/env bash
# The ordinary suite, on the tree and flags scripts/run.sh builds (build/), so
# nothing it built is compiled again:
#   scripts/test.sh        format check, build the tests, run every test (the
#                          window tests start their own Xvfb; the package test
#                          makes the .deb and checks it with lintian)
#   scripts/test.sh --all  the same, with clang-tidy over src/ beside the suite
#                          (it reads the sources alone), then the further
#                          stages CI runs, all in one clang tree (build-clang/):
#                          the suite built with clang++, warnings as errors and
#                          the sanitizers and run under them, then each fuzz
#                          target, built from the same libraries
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
tidy_log=build/clang-tidy.log
if $all; then
  # Configured first, so that clang-tidy and the clang build share one configure.
  step "Configuring build-clang/ for clang-tidy and the clang build (a few seconds)"
  scripts/install-deps.sh
  cmake --preset clang >/dev/null
  # In a process group of its own, so a failed stage ends clang-tidy with the run.
  setsid scripts/clang-tidy.sh >"$tidy_log" 2>&1 &
  tidy=$!
  trap 'kill -- -"$tidy" 2>/dev/null || true' EXIT
  step "Running the suite, with clang-tidy over src/ beside it (clang-tidy takes the longest: about 8 minutes on 2 cores)"
else
  step "Running the suite (about 3 minutes on 2 cores; the window tests take the longest)"
fi
ctest --test-dir build --output-on-failure -j"$(nproc)"
$all || exit 0

step "Waiting for clang-tidy over src/"
if ! wait "$tidy"; then
  cat "$tidy_log" >&2
  exit 1
fi
trap - EXIT
cat "$tidy_log"
step "Building the suite and the fuzz targets with clang++ and the sanitizers in build-clang/ and running the suite under them (about 12 minutes on 2 cores)"
scripts/test-clang.sh
step "Running the fuzz targets for ${FUZZ_SECONDS:-30} s each, built in build-clang/ (about a minute on 2 cores)"
FUZZ_SECONDS=${FUZZ_SECONDS:-30} scripts/fuzz.sh
step "Every stage passed"
