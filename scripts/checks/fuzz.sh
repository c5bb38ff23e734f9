#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs each for a bounded
# time (DORNAVEL_FUZZ_SECONDS, 60 by default) from its committed seed corpus,
# all at once.
# Inputs that find a fault are left in build-fuzz/ as crash-*, timeout-* or
# leak-* files: fix the fault, then add the input to the seed corpus.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${DORNAVEL_FUZZ_SECONDS:-60}

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DDORNAVEL_SANITIZE=ON -DDORNAVEL_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target fuzz_numbers fuzz_compute fuzz_task_link fuzz_messwerte fuzz_stunde_datei fuzz_reaktion

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
targets=(fuzz_numbers fuzz_compute fuzz_task_link fuzz_messwerte fuzz_stunde_datei fuzz_reaktion)
# One target at a time, in the background; all run side by side, so that
# the whole takes the time of one.
fuzz() {
    local target=$1 found status=0
    found=$(mktemp -d)
    build-fuzz/tests/fuzz/$target "$found" "tests/fuzz/corpus/${target#fuzz_}" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=4096 \
        -artifact_prefix="build-fuzz/$target-" -print_final_stats=1 >"build-fuzz/$target.log" 2>&1 || status=$?
    rm -rf "$found"
    return $status
}
pids=()
for target in "${targets[@]}"; do
    echo "fuzz: $target for $seconds s"
    fuzz "$target" &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    status=0
    wait "${pids[$i]}" || status=$?
    grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::number_of_executed_units|stat::average_exec_per_sec)' \
        "build-fuzz/$target.log" | sed "s/^/$target: /" || true
    if [ "$status" -ne 0 ]; then
        tail -n 60 "build-fuzz/$target.log" >&2
        echo "fuzz: $target failed (exit $status); a faulty input is kept in build-fuzz/$target-*" >&2
        failed=$((failed + 1))
    fi
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
