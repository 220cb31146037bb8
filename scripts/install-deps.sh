#!/usr/bin/env bash
# The one list of Debian packages the project uses, in groups, so that each
# script installs only what it needs:
#   run      what the programs need at run time beyond the Qt libraries
#   build    compiler, CMake and the Qt development files (brings the Qt libraries)
#   test     the unit and window tests, the clang build and the fuzzers (clang),
#            the benchmarks, the format check (clang-format) and clang-tidy
#   package  making and checking the Debian package
# Usage: scripts/install-deps.sh [GROUP...]   (no group: all of them)
# Quick when everything is already there: apt runs only for missing packages.
set -euo pipefail

declare -A groups=(
  [run]="qt6-translations-l10n fonts-ipafont-gothic fonts-ipafont-mincho libcsv3
       libxlsxwriter4 libminizip1 libexpat1 libxxhash0 libicu72 libqt6svg6
       libqt6printsupport6"
  [build]="g++ cmake ninja-build pkgconf qt6-base-dev qt6-base-dev-tools libgl-dev libcsv-dev
         libxlsxwriter-dev libminizip-dev libexpat1-dev libxxhash-dev libicu-dev qt6-svg-dev"
  [test]="googletest libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xauth xdotool xclip imagemagick python3 python3-pil
          hyperfine ripgrep
          clang libclang-rt-14-dev clang-format clang-tidy"
  [package]="dpkg-dev file binutils gzip lintian appstream desktop-file-utils man-db"
)

all_groups="run build test package"
# shellcheck disable=SC2086 # the group names are words
[ $# -gt 0 ] || set -- $all_groups
packages=()
for group in "$@"; do
  if [ -z "${groups[$group]+set}" ]; then
    echo "$0: no package group '$group' (groups: $all_groups)" >&2
    exit 2
  fi
  # shellcheck disable=SC2206 # the lists are words separated by blanks
  packages+=(${groups[$group]})
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
echo "Installing ${#missing[@]} system packages: ${missing[*]} (a minute or a few, with apt)"
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
