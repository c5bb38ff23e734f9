#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds, then runs every test: the suite, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets, the
# Debian package with its metadata through the distribution's checkers and
# the package built twice to show that it comes out the same; then the page:
# its tests in Chromium, Firefox and WebKitGTK, and it too built twice; last,
# what a screen reader says in the window and on the page.
set -euo pipefail
cd "$(dirname "$0")/.."
# Where the time goes: minutes and seconds since the start, after each step.
# The processor time is that of the steps ended so far, summed over both
# cores: where it grows faster than the time, the steps ran side by side.
stamp() {
    local cpu
    cpu=$(awk -v hz="$(getconf CLK_TCK)" '{ s = ($16 + $17) / hz; printf "%d:%02d", s / 60, s % 60 }' /proc/$$/stat)
    printf 'test: %s after %d:%02d (processor time %s)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60)) "$cpu"
}
bash scripts/setup/setup.sh --tests
stamp "set up and built"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
stamp "the suite passed"
bash scripts/checks/sanitize.sh
stamp "the suite passed with the sanitizers"
bash scripts/checks/fuzz.sh
stamp "the fuzz targets found nothing"
package=$(bash scripts/release/package.sh | tail -n 1)
bash scripts/checks/check-package.sh "$package"
stamp "the package passed its checks"
bash scripts/checks/check-reproducible.sh deb --built
stamp "the package built again the same"
bash scripts/release/web.sh
stamp "the page passed its tests"
bash scripts/checks/check-reproducible.sh web --built
stamp "the page built again the same"
bash scripts/checks/screen-reader.sh
stamp "the screen reader heard it all"
