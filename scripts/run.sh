#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds, then starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup/setup.sh
exec build/desktop/dornavel
