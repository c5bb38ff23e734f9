#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and every test with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs the tests there.
set -euo pipefail
cd "$(dirname "$0")/../.."
# -O1, as the sanitizers' authors advise, and line tables only (-g1): a
# finding's stack still names every file and line, and the build takes a
# third less time than at -O2 with full debugging information. With clang,
# as the fuzz targets are built, it takes another third less than with g++
# (the release builds' compiler, whose code the plain suite tests).
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=None -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-O1 -g1" -DDORNAVEL_SANITIZE=ON >/dev/null
cmake --build build-sanitize --parallel "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
