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

version=$(apt-cache show "$binary_package" 2>/dev/null | sed -n 's/^Version: //p' | head -n 1)
if [ -z "$version" ]; then
    source "$(dirname "$0")/packages.sh"
    as_root apt-get update -qq
    version=$(apt-cache show "$binary_package" | sed -n 's/^Version: //p' | head -n 1)
fi
folder=$cache_root/source-$source_package-$version
if [ -f "$folder/.complete" ]; then
    echo "$folder"
    exit 0
fi

work=$(mktemp -d "$cache_root.fetch.XXXXXX" 2>/dev/null || { mkdir -p "$cache_root"; mktemp -d "$cache_root/fetch.XXXXXX"; })
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.list.d"
apt_private=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache"
    -o "APT::Sandbox::User=root"
)
: > "$work/apt/sources.list"
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb\( \|\t\)/deb-src\1/p' /etc/apt/sources.list >> "$work/apt/sources.list"
fi
for sources in /etc/apt/sources.list.d/*.sources; do
    [ -e "$sources" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$sources" > "$work/apt/sources.list.d/$(basename "$sources")"
done
for list in /etc/apt/sources.list.d/*.list; do
    [ -e "$list" ] || continue
    sed -n 's/^deb\( \|\t\)/deb-src\1/p' "$list" >> "$work/apt/sources.list"
done

echo "debian-source: fetching Debian's source of $source_package $version" >&2
apt-get "${apt_private[@]}" -qq update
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
