#!/usr/bin/env bash
# Builds the program with Debian's hardening flags (dpkg-buildflags with
# hardening=+all: fortified calls, stack protector, PIE, read-only
# relocations bound at start) in build-package/, and makes its Debian package
# in build/package/. Install it with:  sudo apt install ./build/package/sumetora_*.deb
# The first build takes a few minutes on 2 cores; the flags differ from
# build/'s, so it is a tree of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run build package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
if [ ! -f build-package/build.ninja ]; then
  mkdir -p build-package
  echo "Configuring build-package/ with: $(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    "and $(dpkg-buildflags --get LDFLAGS)"
  CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUMETORA_WERROR=ON \
    -DSUMETORA_BUILD_TESTS=OFF -DSUMETORA_BUILD_BENCH=OFF >build-package/configure.log 2>&1 ||
    { cat build-package/configure.log >&2; exit 1; }
fi
echo "Building the program (a few minutes the first time)"
cmake --build build-package -j"$(nproc)" --target sumetora sumetora-csv starter_dictionary
rm -f build/package/*.deb
echo "Making the package"
cpack --config build-package/CPackConfig.cmake -B build/package
