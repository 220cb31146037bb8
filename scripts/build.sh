#!/usr/bin/env bash
# Installs what is missing, configures build/ and builds into it. Every mode
# configures with the same compile flags (warnings as errors), so a later
# mode builds only what the earlier ones did not.
#   scripts/build.sh           everything: the program, the tests, the benchmarks
#   scripts/build.sh tests     the program and the tests (scripts/test.sh)
#   scripts/build.sh program   only the program, with only the packages it needs
set -euo pipefail
cd "$(dirname "$0")/.."
cache=build/CMakeCache.txt
# Configures when an option differs from what build/ holds (none of them
# changes a compile flag).
configure() {
  local option
  for option in "$@"; do
    grep -qs "^${option%%=*}:BOOL=${option#*=}\$" "$cache" && continue
    echo "Configuring build/ (about a minute)"
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUMETORA_WERROR=ON \
      "${@/#/-D}" >build/configure.log 2>&1 || { cat build/configure.log >&2; exit 1; }
    return
  done
}

case ${1:-all} in
  all)
    scripts/install-deps.sh
    mkdir -p build
    configure SUMETORA_BUILD_TESTS=ON SUMETORA_BUILD_BENCH=ON
    echo "Building everything in build/ (about 15 minutes the first time on 2 cores)"
    cmake --build build -j"$(nproc)"
    ;;
  tests)
    scripts/install-deps.sh
    mkdir -p build
    # A new build/ leaves out the benchmarks, which the suite does not run.
    if [ -f "$cache" ]; then configure SUMETORA_BUILD_TESTS=ON; else configure SUMETORA_BUILD_TESTS=ON SUMETORA_BUILD_BENCH=OFF; fi
    cmake --build build -j"$(nproc)"
    ;;
  program)
    scripts/install-deps.sh run build
    mkdir -p build
    # Tests and benchmarks stay as build/ has them: building only the
    # program's targets leaves them alone.
    [ -f "$cache" ] || configure SUMETORA_BUILD_TESTS=OFF SUMETORA_BUILD_BENCH=OFF
    echo "Building the program in build/ (a few minutes the first time on 2 cores, seconds after)"
    cmake --build build -j"$(nproc)" --target sumetora starter_dictionary
    ;;
  *)
    echo "usage: $0 [all|program|tests]" >&2
    exit 2
    ;;
esac
