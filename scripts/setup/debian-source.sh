#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches and unpacks the upstream source that Debian ships for a package
# (its .orig tarball, checked against the checksum that Debian's source
# index gives), at the version of one of its binary packages in the
# machine's archive, once per machine: into a cache outside the checkout,
# where every later run and every clone finds it. The machine's apt
# configuration stays as it is: its own archives are read as deb-src in a
# private apt state. Prints the unpacked folder last.
#   bash scripts/setup/debian-source.sh SOURCE_PACKAGE BINARY_PACKAGE
set -euo pipefail
source_package=$1
binary_package=$2
cache_root=${DORNAVEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/dornavel}
source "$(dirname "$0")/packages.sh"

version=$(apt-cache show "$binary_package" 2>/dev/null | sed -n 's/^Version: //p' | head -n 1)
if [ -z "$version" ]; then
    as_root apt-get update -qq
    version=$(apt-cache show "$binary_package" | sed -n 's/^Version: //p' | head -n 1)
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
apt-get "${apt_private[@]}" -qq source --print-uris "$source_package=$version" \
    | sed -n "s/^'\([^']*\.orig\.tar\.[a-z0-9]*\)' \([^ ]*\) [0-9]* SHA256:\([0-9a-f]*\)$/\1 \2 \3/p" > "$work/orig"
[ -s "$work/orig" ] || { echo "debian-source: no upstream tarball of $source_package $version" >&2; exit 1; }
read -r url name sha256 < "$work/orig"
curl -sSf --retry 3 -o "$work/$name" "$url"
echo "$sha256  $work/$name" | sha256sum --quiet -c -
rm -rf "$folder"
mkdir -p "$folder"
tar -xf "$work/$name" -C "$folder" --strip-components=1
touch "$folder/.complete"
echo "$folder"
