#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes SHA256SUMS and an SPDX document next to the release files of one
# kind: what each file is, what it contains (the program at its commit with
# every source file, as `reuse spdx` lists them, fast_float, and the font
# embedded in the desktop program) and what it is made with or needs (the
# Debian packages the .deb depends on; Qt and the compiler's runtime linked
# into the Windows files; Emscripten's runtime compiled into the page), each
# with licence and supplier. The same release files give the same document.
#   bash scripts/release/release-manifest.sh deb|windows|web FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
kind=${1:-}
folder=${2:-}
case "$kind" in
    deb) pattern=(-name 'dornavel_*.deb') ;;
    windows) pattern=(-name 'dornavel-*-x64.*') ;;
    web) pattern=(-name dornavel.html -o -name 'dornavel-*-web.zip') ;;
    *) echo "usage: release-manifest.sh deb|windows|web FOLDER" >&2; exit 2 ;;
esac
source scripts/release/source-date.sh

version=$(sed -n 's/^project(dornavel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
commit=$(git -c safe.directory='*' rev-parse HEAD 2>/dev/null || echo unknown)
mapfile -t releases < <(cd "$folder" && find . -maxdepth 1 \( "${pattern[@]}" \) -printf '%P\n' | LC_ALL=C sort)
[ ${#releases[@]} -gt 0 ] || { echo "release-manifest: no release files in $folder" >&2; exit 1; }
(cd "$folder" && sha256sum "${releases[@]}") > "$folder/SHA256SUMS"

debian_version() { dpkg-query -W -f='${Version}' "$1"; }
team='Organization: Dornavel-Team (team@dornavel.de)'
debian='Organization: Debian (https://www.debian.org)'
spdx=$folder/dornavel-$version-$kind.spdx
fingerprint=$(sha256sum "$folder/SHA256SUMS" | cut -c1-32)

# One package without analysed files.
package() { # id name version supplier licence copyright comment [file checksum]
    printf '\nPackageName: %s\nSPDXID: SPDXRef-%s\nPackageVersion: %s\n' "$2" "$1" "$3"
    [ -n "${8:-}" ] && printf 'PackageFileName: %s\n' "$8"
    printf 'PackageSupplier: %s\nPackageDownloadLocation: NOASSERTION\nFilesAnalyzed: false\n' "$4"
    [ -n "${9:-}" ] && printf 'PackageChecksum: SHA256: %s\n' "$9"
    printf 'PackageLicenseConcluded: NOASSERTION\nPackageLicenseDeclared: %s\n' "$5"
    printf 'PackageCopyrightText: %s\n' "$6"
    printf 'PackageComment: <text>%s</text>\n' "$7"
}

{
    printf 'SPDXVersion: SPDX-2.2\nDataLicense: CC0-1.0\nSPDXID: SPDXRef-DOCUMENT\n'
    printf 'DocumentName: dornavel-%s-%s\n' "$version" "$kind"
    printf 'DocumentNamespace: https://dornavel.de/spdx/dornavel-%s-%s-%s\n' "$version" "$kind" "$fingerprint"
    printf 'Creator: %s\nCreator: Tool: %s\n' "$team" "$(reuse --version | tr ' ' '-')"
    printf 'Created: %s\n' "$(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%dT%H:%M:%SZ)"

    # The release files.
    n=0
    for release in "${releases[@]}"; do
        n=$((n + 1))
        case "$kind" in
            web) licenses="GPL-3.0-or-later AND MIT AND LGPL-2.1-or-later AND (Apache-2.0 WITH LLVM-exception)"
                 parts="Dornavel fast-float qrcodegen ZBar Emscripten-runtime" ;;
            windows) licenses="GPL-3.0-or-later AND OFL-1.1"
                     parts="Dornavel fast-float Font Qt MinGW-w64 GCC-runtime" ;;
            *) licenses="GPL-3.0-or-later AND OFL-1.1"
               parts="Dornavel fast-float Font" ;;
        esac
        package "Release-$n" "$release" "$version" "$team" "$licenses" "<text>2026 Dornavel-Team</text>" \
            "Release file, built from commit $commit." \
            "$release" "$(sha256sum "$folder/$release" | cut -d' ' -f1)"
        printf 'Relationship: SPDXRef-DOCUMENT DESCRIBES SPDXRef-Release-%s\n' "$n"
        for part in $parts; do
            printf 'Relationship: SPDXRef-Release-%s CONTAINS SPDXRef-%s\n' "$n" "$part"
        done
    done

    # The number reader compiled into every program, header-only.
    package fast-float "fast_float" "$(debian_version libfast-float-dev | sed 's/-[^-]*$//')" "$debian" \
        "MIT OR Apache-2.0" "<text>2020-2023 Daniel Lemire and the fast_float authors</text>" \
        "Header-only, compiled into the program, from Debian's libfast-float-dev $(debian_version libfast-float-dev)."
    printf 'PackageOriginator: Person: Daniel Lemire\n'

    if [ "$kind" = web ]; then
        # The QR code maker of the page's "Aufgabe teilen".
        qrcodegen=$(apt-cache show libqrcodegen-dev | sed -n 's/^Version: //p' | head -n 1)
        package qrcodegen "QR Code generator library (C)" "${qrcodegen%-*}" \
            "$debian" MIT "<text>Copyright (c) Project Nayuki</text>" \
            "Compiled into the page's WebAssembly from the upstream source that Debian ships as qr-code-generator $qrcodegen."
        printf 'PackageOriginator: Person: Project Nayuki\n'
        # The QR code reader of "Ergebnisse sammeln" with the camera.
        zbar=$(apt-cache show libzbar-dev | sed -n 's/^Source: .*(\(.*\))$/\1/p; s/^Version: //p' | head -n 1)
        package ZBar "ZBar bar code reader (its QR code reader)" "${zbar%-*}" \
            "$debian" LGPL-2.1-or-later \
            "<text>2007-2011 Jeff Brown; QR code reader 1999-2009 Timothy B. Terriberry; parts of the bit stream reader 1994-2008 Xiph.Org Foundation (BSD-style)</text>" \
            "Compiled into the page's second WebAssembly module, started only with the camera, from the upstream source that Debian ships as zbar $zbar, with Debian's patches."
        printf 'PackageOriginator: Person: Jeff Brown\n'
        # What Emscripten compiles into the page besides the program.
        package Emscripten-runtime "Emscripten runtime (musl, emmalloc, libc++, libc++abi, compiler-rt, JavaScript loader)" \
            "$(debian_version emscripten | sed 's/~.*//')" "$debian" \
            "MIT AND (Apache-2.0 WITH LLVM-exception) AND CC0-1.0" \
            "<text>2010-2022 The Emscripten Authors; 2005-2020 Rich Felker, et al.; the LLVM project's contributors</text>" \
            "Compiled into the page's WebAssembly and JavaScript by Debian's emscripten $(debian_version emscripten): musl (MIT), emmalloc (MIT), libc++, libc++abi and compiler-rt (Apache-2.0 WITH LLVM-exception), Emscripten's loader (MIT)."
        printf 'PackageOriginator: Organization: The Emscripten Authors\n'
    fi

    if [ "$kind" != web ]; then
        # The font embedded in the desktop program.
        package Font "Liberation Sans Regular" "$(debian_version fonts-liberation2 | sed 's/-[^-]*$//')" \
            "$debian" OFL-1.1 \
            "<text>Digitized data copyright (c) 2010 Google Corporation with Reserved Font Arimo, Tinos and Cousine. Copyright (c) 2012 Red Hat, Inc. with Reserved Font Name Liberation.</text>" \
            "Built into the program as a resource, from Debian's fonts-liberation2 $(debian_version fonts-liberation2)."
        printf 'PackageOriginator: Organization: Red Hat, Inc.\n'
    fi

    if [ "$kind" = deb ]; then
        # What the package depends on: Debian 12's own packages.
        n=0
        dpkg-deb -f "$folder/${releases[0]}" Depends | tr ',' '\n' | sed 's/^ *//' | while IFS= read -r need; do
            name=${need%% *}
            case "$name" in
                libc6) license=LGPL-2.1-or-later ;;
                libgcc-s1|libstdc++6) license='GPL-3.0-or-later WITH GCC-exception-3.1' ;;
                libqt6*|qt6-*) license='LGPL-3.0-only OR GPL-2.0-only' ;;
                *) license=NOASSERTION ;;
            esac
            id=Debian-$(printf '%s' "$name" | tr -c 'A-Za-z0-9.-' '-')
            package "$id" "$name" "$(debian_version "$name")" "$debian" "$license" NOASSERTION \
                "Debian 12 package that the .deb depends on ($need); the version is the one it was built against. Its copyright file: /usr/share/doc/$name/copyright."
            printf 'Relationship: SPDXRef-Release-1 DEPENDS_ON SPDXRef-%s\n' "$id"
        done
    else
        # What is linked into dornavel.exe besides the program.
        qt=$(debian_version qt6-base-dev)
        package Qt "Qt (qtbase: Core, Gui, Widgets, windows platform plugin)" "${qt%%+*}" "$debian" \
            'LGPL-3.0-only OR GPL-2.0-only' "<text>2016-2022 The Qt Company Ltd. and other contributors</text>" \
            "Linked statically, built unchanged from Debian's source package qt6-base $qt, which also names the third-party parts that Qt brings (FreeType, HarfBuzz, libpng, zlib, PCRE2 and others); used under LGPL-3.0-only."
        printf 'PackageOriginator: Organization: The Qt Company Ltd.\n'
        package MinGW-w64 "MinGW-w64 runtime (C runtime start-up code, winpthreads)" \
            "$(debian_version mingw-w64-x86-64-dev)" "$debian" 'ZPL-2.1 AND MIT' \
            "<text>2009-2016 the mingw-w64 project</text>" \
            "Linked statically, from Debian's mingw-w64-x86-64-dev."
        package GCC-runtime "GCC runtime (libstdc++, libgcc)" "$(debian_version gcc-mingw-w64-base)" "$debian" \
            'GPL-3.0-or-later WITH GCC-exception-3.1' "<text>Free Software Foundation, Inc.</text>" \
            "Linked statically, from Debian's g++-mingw-w64-x86-64-posix."
    fi

    # The program at its commit, with every source file.
    printf '\nPackageName: dornavel\nSPDXID: SPDXRef-Dornavel\nPackageVersion: %s\n' "$version"
    printf 'PackageSupplier: %s\nPackageDownloadLocation: NOASSERTION\n' "$team"
    printf 'PackageSourceInfo: <text>Git commit %s</text>\n' "$commit"
    files=$(reuse spdx | awk '/^FileName:/ { show = 1 } show')
    verification=$(printf '%s\n' "$files" | sed -n 's/^FileChecksum: SHA1: //p' | LC_ALL=C sort | tr -d '\n' | sha1sum | cut -d' ' -f1)
    printf 'FilesAnalyzed: true\nPackageVerificationCode: %s\n' "$verification"
    printf 'PackageLicenseConcluded: NOASSERTION\n'
    printf '%s\n' "$files" | sed -n 's/^LicenseInfoInFile: /PackageLicenseInfoFromFiles: /p' | LC_ALL=C sort -u
    printf 'PackageLicenseDeclared: GPL-3.0-or-later\nPackageCopyrightText: <text>2026 Dornavel-Team</text>\n\n'
    printf '%s\n' "$files"
} > "$spdx"
(cd "$folder" && sha256sum "$(basename "$spdx")") >> "$folder/SHA256SUMS"
echo "release-manifest: $folder/SHA256SUMS, $spdx"
