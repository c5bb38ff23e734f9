#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds, then runs every test: the suite, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets, the
# Debian package with its metadata through the distribution's checkers and
# the package built twice to show that it comes out the same; then the page:
# its tests in Chromium and WebKitGTK, and it too built twice.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
bash scripts/sanitize.sh
bash scripts/fuzz.sh
package=$(bash scripts/package.sh | tail -n 1)
bash scripts/check-package.sh "$package"
bash scripts/check-reproducible.sh deb
bash scripts/web.sh
bash scripts/check-reproducible.sh web
