#!/usr/bin/env bash
# Builds everything and runs every test (the window tests start their own Xvfb;
# the package test makes the Debian package and inspects it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run build test package
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
