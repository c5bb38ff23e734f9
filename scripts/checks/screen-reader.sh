#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader says: Orca listens while the desktop window, and the
# page in Chromium and in Firefox, are worked with real key presses, each on
# a private desktop of its own (tests/screen-reader/speech_check.py). Needs
# the desktop's build (build/) and the page's (build-web/); installs Orca
# and what it runs on.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup/packages.sh
install_missing orca speech-dispatcher at-spi2-core dbus dconf-gsettings-backend xvfb xdotool \
    chromium firefox-esr
page=build-web/web/dornavel.html
status=0
for front_end in window chromium firefox; do
    target=$page
    [ "$front_end" = window ] && target=build/desktop/dornavel
    # The private D-Bus session says what it starts on standard error.
    /usr/bin/python3 tests/screen-reader/speech_check.py "$front_end" "$target" 2> >(grep -v '^dbus-daemon' >&2) \
        || status=1
done
exit $status
