#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Dornavel for 64-bit Windows on a Debian 12 machine and tests it
# under Wine: installs what is missing, builds a static Qt once into a cache
# outside the checkout (scripts/release/windows-qt.sh), builds the program and its
# tests into build-windows/, runs the tests under Wine, then makes the
# installer package and the zip file. Prints the package's path last.
#   --no-tests   builds only the program and the release files
#   --prepare    only installs what the build needs (CI then builds the
#                static Qt beside the other tests)
set -euo pipefail
cd "$(dirname "$0")/../.."
run_tests=true
prepare_only=false
case "${1:-}" in
    --no-tests) run_tests=false ;;
    --prepare) prepare_only=true ;;
    '') ;;
    *) echo "windows: unknown option '$1' (known: --no-tests, --prepare)" >&2; exit 2 ;;
esac

source scripts/setup/packages.sh
install_missing \
    cmake ninja-build dpkg-dev \
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    qt6-base-dev qt6-base-dev-tools libfast-float-dev fonts-liberation2 librsvg2-bin netpbm icoutils \
    wine wine64 wixl msitools faketime xvfb xauth \
    reuse python3-license-expression
$prepare_only && exit 0

qt=$(bash scripts/release/windows-qt.sh | tail -n 1)
source scripts/release/source-date.sh
# The release files' modes do not follow the builder's.
umask 022

build=build-windows
note_build_folder "$build"
# A build folder configured with another Qt would find that one in its cache.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qF "Qt6_DIR:PATH=$qt/" "$build/CMakeCache.txt"; then
    rm "$build/CMakeCache.txt"
fi
cmake -G Ninja -S . -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DDORNAVEL_CROSS_PREFIXES="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
# The MSI and the zip, with SHA256SUMS and an SPDX document beside them.
release() {
    cmake --build "$build" --target windows_release >/dev/null
    bash scripts/release/release-manifest.sh windows "$build/release"
    /usr/bin/python3 scripts/checks/check-sbom.py "$build"/release/dornavel-*-windows.spdx
    ls "$PWD/$build"/release/*.msi
}
if ! $run_tests; then
    release
    exit 0
fi
cmake --build "$build" --parallel "$(nproc)"

# The tests run in a Wine prefix of their own, made anew for every run, on
# a virtual display; Wine stays out of the Linux desktop's menus. Its
# server keeps running from one test to the next: started anew between
# tests, it made each test wait a second and a half, and one of the first
# two, which start together, 45 seconds.
export WINEPREFIX=$PWD/$build/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
xvfb-run --auto-servernum sh -c 'wineserver --persistent && wineboot --init && \
    ctest --test-dir "$1" --output-on-failure --timeout 300 --parallel "$2"; status=$?; wineserver --kill; exit $status' \
    sh "$build" "$(nproc)"

release
