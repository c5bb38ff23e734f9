#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release files of one kind twice from the same commit, in two
# folders of different depth, the second time a day and a half later (by
# faketime), in another time zone and locale and with another umask, and
# compares them byte for byte. A file that differs fails the check and is
# named; diffoscope then shows what differs.
#   bash scripts/checks/check-reproducible.sh deb       the Debian package
#   bash scripts/checks/check-reproducible.sh windows   dornavel.exe, the MSI, the zip
#   bash scripts/checks/check-reproducible.sh web       dornavel.html, the web server's zip
# With --built after the kind, the files that this work tree has just built
# are the first build, and only the second is made: the test command and CI
# check what they built themselves. Where the build's folder was not made
# from the commit that is checked out (its made-from-commit says), or the
# work tree has changes, both are built, as without --built.
# With --beside (windows only), this work tree's build with its tests
# (scripts/release/windows.sh) is the first build, and the second is made at
# the same time: while the tests wait on Wine and the installer is packed,
# one step after the other, the second build has the processor. CI does it so.
set -euo pipefail
cd "$(dirname "$0")/../.."
kind=${1:-}
reuse=false
beside=false
case "${2:-}" in
    --built) reuse=true ;;
    --beside) reuse=true; beside=true ;;
esac
case "$kind" in
    deb) build=(bash scripts/release/package.sh); release=(build-package/package) ;;
    windows) build=(bash scripts/release/windows.sh --no-tests); tested=(bash scripts/release/windows.sh)
             release=(build-windows/release build-windows/packaging/windows/files) ;;
    web) build=(bash scripts/release/web.sh --no-tests); release=(build-web/release) ;;
    *) echo "usage: check-reproducible.sh deb|windows|web [--built], check-reproducible.sh windows --beside" >&2; exit 2 ;;
esac
if $beside && [ "$kind" != windows ]; then
    echo "check-reproducible: --beside is for windows only" >&2
    exit 2
fi

source scripts/setup/packages.sh
install_missing faketime diffoscope-minimal

scratch=$(mktemp -d "${TMPDIR:-/tmp}/dornavel-reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
first=$scratch/first
second=$scratch/second/somewhere/deeper
# Clones of the commit that is checked out; changes not committed are not
# part of a release.
if ! git diff --quiet HEAD; then
    echo "check-reproducible: uncommitted changes are left out" >&2
    reuse=false
fi
if $beside; then
    # Neither build installs anything or builds the Qt while the other runs.
    bash scripts/release/windows.sh --prepare
    bash scripts/release/windows-qt.sh >/dev/null
    if ! $reuse; then
        "${tested[@]}"
    fi
fi
stamp=$(dirname "${release[0]}")/made-from-commit
if $reuse && ! $beside && [ "$(cat "$stamp" 2>/dev/null)" != "$(git rev-parse HEAD)" ]; then
    echo "check-reproducible: $(dirname "$stamp") was not made from this commit alone; building both" >&2
    reuse=false
fi
if $reuse; then
    first=$PWD
    echo "check-reproducible: the first build is the one in $first"
else
    git clone --quiet --no-hardlinks "$PWD" "$first"
    echo "check-reproducible: building $kind in $first"
    (cd "$first" && "${build[@]}" >"$scratch/first.log" 2>&1) || { tail -n 30 "$scratch/first.log"; exit 1; }
fi
git clone --quiet --no-hardlinks "$PWD" "$second"
echo "check-reproducible: building $kind in $second, 36 hours later"
build_second() {
    (cd "$second" && umask 077 && TZ=Pacific/Auckland LC_ALL=de_DE.UTF-8 \
        faketime -f +36h "${build[@]}" >"$scratch/second.log" 2>&1) || { tail -n 30 "$scratch/second.log"; return 1; }
}
if $beside && $reuse; then
    # At a lower priority: the first build's tests wait for its compiling to
    # end, and the second then takes what the tests leave.
    build=(nice "${build[@]}")
    build_second &
    second_build=$!
    # A failed first build waits for the second, whose folder goes with it.
    "${tested[@]}" || { status=$?; wait "$second_build" || true; exit "$status"; }
    wait "$second_build"
else
    build_second
fi

differing=0
while IFS= read -r -d '' file; do
    name=${file#"$first/"}
    if cmp -s "$file" "$second/$name"; then
        echo "check-reproducible: same: $name $(sha256sum "$file" | cut -d' ' -f1)"
    else
        echo "check-reproducible: DIFFERS: $name" >&2
        diffoscope --text - "$file" "$second/$name" 2>&1 | head -n 60 >&2 || true
        differing=$((differing + 1))
    fi
done < <(for folder in "${release[@]}"; do find "$first/$folder" -maxdepth 1 -type f -print0; done | sort -z)

if [ "$differing" -ne 0 ]; then
    echo "check-reproducible: $differing $kind release files differ between two builds" >&2
    exit 1
fi
echo "check-reproducible: every $kind release file is the same in both builds"
