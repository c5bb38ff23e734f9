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
bash scripts/setup/setup.sh --tests
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
bash scripts/checks/sanitize.sh
bash scripts/checks/fuzz.sh
package=$(bash scripts/release/package.sh | tail -n 1)
bash scripts/checks/check-package.sh "$package"
bash scripts/checks/check-reproducible.sh deb --built
bash scripts/release/web.sh
bash scripts/checks/check-reproducible.sh web --built
bash scripts/checks/screen-reader.sh
