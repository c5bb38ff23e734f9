#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a school gets: makes a minimal Debian 12 root with debootstrap,
# installs the package there with apt as a teacher would, lists what apt
# pulled in, then starts the installed program inside that root on a
# virtual display, computes a sample run and takes a screenshot.
# Needs root and the network to Debian's mirror; takes some minutes, so it
# is not part of the test command.
#   bash scripts/checks/check-fresh-install.sh [PACKAGE.deb]
# Leaves build-fresh/report.txt and build-fresh/window.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ "$(id -u)" -eq 0 ] || { echo "check-fresh-install: run as root (debootstrap and chroot need it)" >&2; exit 1; }

source scripts/setup/packages.sh
install_missing debootstrap xvfb xdotool imagemagick

package=${1:-$(bash scripts/release/package.sh | tail -n 1)}
package=$(realpath "$package")
out=$PWD/build-fresh
root=$out/root
mirror=http://deb.debian.org/debian
rm -rf "$out"
mkdir -p "$out"

echo "check-fresh-install: debootstrap --variant=minbase bookworm"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$out/debootstrap.log" 2>&1
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -qq
installed() { in_root dpkg-query -W -f='${Package}\t${Installed-Size}\n' | sort; }
installed >"$out/before.tsv"

cp "$package" "$root/tmp/"
echo "check-fresh-install: apt-get install ./$(basename "$package")"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "./tmp/$(basename "$package")" \
    >"$out/install.log" 2>&1
installed >"$out/after.tsv"

join -v 1 -t $'\t' "$out/after.tsv" "$out/before.tsv" >"$out/pulled-in.tsv"
count=$(wc -l <"$out/pulled-in.tsv")
kib=$(awk -F'\t' '{ sum += $2 } END { print sum + 0 }' "$out/pulled-in.tsv")
forbidden=$(cut -f1 "$out/pulled-in.tsv" | grep -E -- '-dev$|^(gcc|g\+\+|cpp|clang|cmake|make)(-[0-9.]+)?$' || true)
{
    echo "package: $(basename "$package")"
    dpkg-deb -f "$package" Depends Recommends Installed-Size
    grep -E '^(Need to get|After this operation)' "$out/install.log"
    echo "packages pulled in: $count, installed size $((kib / 1024)) MiB"
    echo "development packages or compilers among them: ${forbidden:-none}"
} | tee "$out/report.txt"

# The program inside the root draws on a display of the host: Xvfb's
# abstract socket reaches into the chroot.
display=:$((60 + RANDOM % 30))
Xvfb "$display" -screen 0 640x520x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $program $xvfb 2>/dev/null || true' EXIT
program=
for _ in $(seq 50); do DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done
in_root env DISPLAY="$display" dornavel >"$out/program.log" 2>&1 &
program=$!
window=
for _ in $(seq 50); do
    window=$(DISPLAY=$display xdotool search --name '^Dornavel$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "check-fresh-install: no window appeared; see $out/program.log" >&2; exit 1; }
export DISPLAY=$display
xdotool windowfocus --sync "$window"
# Focus order: A, B, k1, k2, Berechnung, list, turns.
xdotool type --delay 50 100; xdotool key Tab; xdotool type 0; xdotool key Tab
xdotool type 0.1; xdotool key Tab; xdotool type 0.05; xdotool key Tab Tab Tab
xdotool type 60; xdotool key shift+Tab shift+Tab space
sleep 1
import -window root "$out/window.png"
echo "check-fresh-install: screenshot in $out/window.png"
