#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the MSI as a school's deployment tool would, in a fresh Wine prefix
# on a virtual display: a silent install, the installed program typed into
# with the keyboard alone, its list copied to the clipboard, a refused run,
# then a silent removal, which must leave nothing behind. Screenshots go to
# build-windows/check/. Run after scripts/release/windows.sh; not part of the tests.
#   bash scripts/checks/check-windows-install.sh [LOGPIXELS]   (96 = 100 %, 144 = 150 %)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup/packages.sh
install_missing xdotool xclip imagemagick x11-utils

msi=$(ls "$PWD"/build-windows/release/dornavel-*-x64.msi)
dpi=${1:-96}
out=$PWD/build-windows/check
rm -rf "$out"
mkdir -p "$out"
export WINEPREFIX=$out/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver --kill 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1

wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver --wait

echo "check-windows-install: msiexec /i $(basename "$msi") /qn"
wine msiexec /i "$msi" /qn
wineserver --wait
program="$WINEPREFIX/drive_c/Program Files/Dornavel/dornavel.exe"
[ -f "$program" ] || { echo "check-windows-install: the program was not installed" >&2; exit 1; }
find "$WINEPREFIX/drive_c" -iname 'Dornavel*' -not -path '*/windows/*' | sed "s|$WINEPREFIX/||" > "$out/installed.txt"
find "$WINEPREFIX/drive_c" -iname 'Dornavel.lnk' | sed "s|$WINEPREFIX/||" >> "$out/installed.txt"
cat "$out/installed.txt"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null \
    | grep -iE 'DisplayName|Publisher|DisplayVersion|DisplayIcon' | tr -d '\r' | tee "$out/installed-apps.txt"

wine "$program" &
window=
for _ in $(seq 60); do
    window=$(xdotool search --name '^Dornavel$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || { echo "check-windows-install: no window" >&2; exit 1; }
sleep 2
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
import -window root "$out/started.png"

# 100, Tab, 0 (already there: select and retype), 0.1, 0.05, then Space on
# "Berechnung"; the turns field comes after the list in the focus order.
type_and_tab() { xdotool key ctrl+a; xdotool type --delay 30 "$1"; xdotool key Tab; }
type_and_tab 100; type_and_tab 0; type_and_tab 0.1; type_and_tab 0.05
xdotool key Tab Tab          # past "Berechnung" and the list to the turns
xdotool type --delay 30 60
xdotool key shift+Tab shift+Tab space
sleep 2
import -window root "$out/run.png"

xdotool key Tab ctrl+a ctrl+c
sleep 1
xclip -o -selection clipboard -t TARGETS > "$out/targets.txt" || true
xclip -o -selection clipboard > "$out/clipboard.txt" || true
xclip -o -selection clipboard -t text/html > "$out/clipboard.html" 2>/dev/null || true
echo "check-windows-install: clipboard targets: $(tr '\n' ' ' < "$out/targets.txt")"
echo "check-windows-install: clipboard lines: $(wc -l < "$out/clipboard.txt")"

# A refused run: 2.5 turns.
xdotool key Tab
xdotool key ctrl+a
xdotool type --delay 30 2.5
xdotool key shift+Tab shift+Tab space
sleep 2
import -window root "$out/refused.png"
xdotool key Return
sleep 1
xdotool key alt+F4 2>/dev/null || true
wineserver --kill 2>/dev/null || true
sleep 1

echo "check-windows-install: msiexec /x $(basename "$msi") /qn"
wine msiexec /x "$msi" /qn
wineserver --wait
# The lesson the program kept in the user's data folder is the user's work,
# which no removal takes away.
left=$(find "$WINEPREFIX/drive_c" -iname '*dornavel*' -not -path '*/windows/Installer/*' \
    -not -path '*/AppData/Roaming/dornavel_ab' -not -path '*/AppData/Roaming/dornavel_ab/stunde*.dornavel' \
    | sed "s|$WINEPREFIX/||")
if [ -n "$left" ]; then
    echo "check-windows-install: left behind:" >&2
    echo "$left" >&2
    exit 1
fi
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | grep -qi dornavel \
    && { echo "check-windows-install: still under Installed Apps" >&2; exit 1; }
echo "check-windows-install: removed without a trace; screenshots in $out"
