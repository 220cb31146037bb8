#!/usr/bin/env bash
# Builds the program and makes its Debian package in build/package/.
# Install it with:  sudo apt install ./build/package/sumetora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
scripts/build.sh program
rm -f build/package/*.deb
cpack --config build/CPackConfig.cmake -B build/package
