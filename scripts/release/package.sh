#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package for classroom machines into build-package/ and
# prints its path as the last line. Compiler and linker flags are Debian's
# own (dpkg-buildflags, with every hardening option). The same commit gives
# the same package, bit for bit, wherever and whenever it is built; SHA256SUMS
# and an SPDX document go next to it.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/setup/setup.sh --package
source scripts/release/source-date.sh
# As dpkg-buildpackage does: the package's modes do not follow the builder's.
umask 022

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Debian's flags but -g: the package's files are stripped (CPACK_STRIP_FILES),
# and the same code without debugging information compiles a quarter faster.
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS | sed -E 's/(^| )-g( |$)/ /') $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS

rm -rf build-package/package
note_build_folder build-package
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF >/dev/null
cmake --build build-package --parallel "$(nproc)"
# The compilers' banners serve nobody on a classroom machine.
objcopy --remove-section=.comment build-package/desktop/dornavel
(cd build-package && cpack >/dev/null)
package=$(find "$PWD/build-package/package" -maxdepth 1 -name 'dornavel_*.deb')
[ -f "$package" ] || { echo "package: no .deb was made" >&2; exit 1; }
bash scripts/release/release-manifest.sh deb build-package/package
echo "$package"
