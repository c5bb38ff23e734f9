#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Prepares a Debian 12 machine for Dornavel and builds it: installs what is
# missing (as root, or through sudo), then configures and builds into build/.
# When everything is there it only builds.
#   --tests    also installs what the checks need (clang and its sanitizer
#              and fuzzer runtimes, the package and metadata linters) and
#              makes the German locale the tests use
#   --package  installs only what building the Debian package needs, and
#              builds nothing (scripts/release/package.sh builds on its own)
set -euo pipefail

cd "$(dirname "$0")/../.."

packages=(
    g++ cmake make
    qt6-base-dev qt6-qpa-plugins libfast-float-dev
    fonts-liberation2 librsvg2-bin netpbm qt6-translations-l10n
)
packaging=(dpkg-dev file reuse python3-license-expression)
with_tests=false
build=true
case "${1:-}" in
    --tests)
        with_tests=true
        packages+=("${packaging[@]}" clang libclang-rt-14-dev locales
                   desktop-file-utils appstream lintian man-db
                   faketime diffoscope-minimal libreoffice-calc-nogui poppler-utils python3-scipy) ;;
    --package)
        packages+=("${packaging[@]}")
        build=false ;;
    '') ;;
    *) echo "setup: unknown option '$1' (known: --tests, --package)" >&2; exit 2 ;;
esac
german_locale=de_DE.UTF-8

source scripts/setup/packages.sh
install_missing "${packages[@]}"

if $with_tests && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "setup: generating the locale $german_locale"
    as_root sed -i "s/^# *\($german_locale UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$german_locale UTF-8" /etc/locale.gen || echo "$german_locale UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null
fi

if $build; then
    # qrcodegen's source, for the core's QR codes that the tests compare
    # with the page's.
    install_missing curl
    qrcodegen=$(bash scripts/setup/debian-source.sh qr-code-generator libqrcodegen-dev | tail -n 1)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DDORNAVEL_QRCODEGEN_SOURCE="$qrcodegen" >/dev/null
    cmake --build build --parallel "$(nproc)"
fi
