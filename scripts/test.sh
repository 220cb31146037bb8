#!/usr/bin/env bash
# Checks the formatting, builds everything and runs every test (the window
# tests start their own Xvfb, the layer check reads the sources), then the
# whole suite again built with clang++, clang-tidy over src/, the whole suite
# under the sanitizers, then each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-format.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/test-clang.sh
scripts/clang-tidy.sh
scripts/test-sanitize.sh
scripts/fuzz.sh
