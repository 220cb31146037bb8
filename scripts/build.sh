#!/usr/bin/env bash
# Installs what is missing, configures build/ and builds into it.
#   scripts/build.sh           everything: the program, the tests, the benchmarks,
#                              with every package group (the tests check the .deb too),
#                              with warnings as errors
#   scripts/build.sh program   only the program, with only the packages it needs
# A build/ configured for everything stays so; building the program there
# builds the program's target alone.
set -euo pipefail
cd "$(dirname "$0")/.."
cache=build/CMakeCache.txt
configure() { cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"; }

case ${1:-all} in
  all)
    scripts/install-deps.sh
    for option in SUMETORA_BUILD_TESTS SUMETORA_BUILD_BENCH SUMETORA_WERROR; do
      grep -qs "^$option:BOOL=ON\$" "$cache" ||
        { configure -DSUMETORA_BUILD_TESTS=ON -DSUMETORA_BUILD_BENCH=ON -DSUMETORA_WERROR=ON; break; }
    done
    cmake --build build -j"$(nproc)"
    ;;
  program)
    scripts/install-deps.sh run build
    [ -f "$cache" ] || configure -DSUMETORA_BUILD_TESTS=OFF -DSUMETORA_BUILD_BENCH=OFF
    cmake --build build -j"$(nproc)" --target sumetora starter_dictionary
    ;;
  *)
    echo "usage: $0 [all|program]" >&2
    exit 2
    ;;
esac
