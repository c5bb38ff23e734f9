#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches and unpacks the upstream source that Debian ships for a package
# (its .orig tarball, checked against the checksum that Debian's source
# index gives), at the version of one of its binary packages in the
# machine's archive, once per machine: into a cache outside the checkout,
# where every later run and every clone finds it. The machine's apt
# configuration stays as it is: its own archives are read as deb-src in a
# private apt state. With --debian-patches, Debian's own patches (its
# security fixes among them) are applied as Debian builds it. Prints the
# unpacked folder last.
#   bash scripts/setup/debian-source.sh SOURCE_PACKAGE BINARY_PACKAGE [--debian-patches]
set -euo pipefail
source_package=$1
binary_package=$2
debian_patches=${3:-}
cache_root=${DORNAVEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/dornavel}
source "$(dirname "$0")/packages.sh"

# A binary package that Debian rebuilt without a new source ("+b1") names
# its source's version beside the source's name.
source_version() {
    apt-cache show "$binary_package" 2>/dev/null | awk '
        /^Source: .*\(/ { gsub(/.*\(|\).*/, ""); source = $0 }
        /^Version: / && !version { version = $2 }
        /^$/ { exit }
        END { print source ? source : version }'
}
version=$(source_version)
if [ -z "$version" ]; then
    as_root apt-get update -qq
    version=$(source_version)
fi
folder=$cache_root/source-$source_package-$version
if [ -f "$folder/.complete" ]; then
    echo "$folder"
    exit 0
fi

mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/fetch.XXXXXX")
trap 'rm -rf "$work"' EXIT
private_source_index "$work"

echo "debian-source: fetching Debian's source of $source_package $version" >&2
apt-get "${apt_private[@]}" -qq source --print-uris "$source_package=$version" > "$work/uris"
# One tarball of the given kind (orig or debian), fetched and checked;
# prints where it is.
fetched() {
    sed -n "s/^'\([^']*\.$1\.tar\.[a-z0-9]*\)' \([^ ]*\) [0-9]* SHA256:\([0-9a-f]*\)$/\1 \2 \3/p" "$work/uris" > "$work/$1"
    [ -s "$work/$1" ] || { echo "debian-source: no $1 tarball of $source_package $version" >&2; exit 1; }
    read -r url name sha256 < "$work/$1"
    curl -sSf --retry 3 -o "$work/$name" "$url"
    echo "$sha256  $work/$name" | sha256sum --quiet -c -
    echo "$work/$name"
}
orig=$(fetched orig)
rm -rf "$folder"
mkdir -p "$folder"
tar -xf "$orig" -C "$folder" --strip-components=1
if [ "$debian_patches" = --debian-patches ]; then
    command -v patch >/dev/null || install_missing patch
    tar -xf "$(fetched debian)" -C "$folder"
    if [ -f "$folder/debian/patches/series" ]; then
        grep -v '^[[:space:]]*\(#\|$\)' "$folder/debian/patches/series" | while read -r patch level; do
            patch -s -d "$folder" ${level:--p1} < "$folder/debian/patches/$patch"
        done
    fi
fi
touch "$folder/.complete"
echo "$folder"
