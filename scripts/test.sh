#!/usr/bin/env bash
# Sets up and builds, then runs every test: the suite, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
bash scripts/sanitize.sh
bash scripts/fuzz.sh
