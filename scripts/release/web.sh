#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page, dornavel.html: the core compiled to WebAssembly with
# Debian's emscripten, put together with the page's HTML, CSS and JavaScript
# into one file, and a folder for web servers. Then tests it: the core must
# decide as the native build does, and a person's session must pass in
# Chromium, Firefox and WebKitGTK, with the list's lines the desktop window's.
# Installs what is missing with apt (and the test tools with npm, from the
# lockfile). Prints the path of dornavel.html last.
#   --serve      builds, then serves the web server's folder on 127.0.0.1
#   --no-tests   builds only the page and the release files
set -euo pipefail
cd "$(dirname "$0")/../.."
mode=test
case "${1:-}" in
    --serve) mode=serve ;;
    --no-tests) mode=build ;;
    '') ;;
    *) echo "web: unknown option '$1' (known: --serve, --no-tests)" >&2; exit 2 ;;
esac

source scripts/setup/packages.sh
install_missing emscripten terser zopfli libfast-float-dev librsvg2-bin python3 cmake make
command -v node >/dev/null || install_missing nodejs
source scripts/release/source-date.sh
# The release files' modes do not follow the builder's.
umask 022

build=build-web
note_build_folder "$build"
install_missing curl
qrcodegen=$(bash scripts/setup/debian-source.sh qr-code-generator libqrcodegen-dev | tail -n 1)
zbar=$(bash scripts/setup/debian-source.sh zbar libzbar-dev --debian-patches | tail -n 1)
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DDORNAVEL_QRCODEGEN_SOURCE="$qrcodegen" \
    -DDORNAVEL_ZBAR_SOURCE="$zbar" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cmake --build "$build" --target web_release >/dev/null
bash scripts/release/release-manifest.sh web "$build/release" >/dev/null
/usr/bin/python3 scripts/checks/check-sbom.py "$build"/release/dornavel-*-web.spdx >/dev/null
page=$PWD/$build/web/dornavel.html

if [ "$mode" = serve ]; then
    port=${DORNAVEL_PORT:-8765}
    echo "web: serving $PWD/$build/web/site"
    echo "http://127.0.0.1:$port/"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$build/web/site" "$port"
fi

if [ "$mode" = test ]; then
    install_missing chromium chromium-driver firefox-esr webkit2gtk-driver python3-selenium python3-websocket \
        xvfb xauth xclip zbar-tools imagemagick poppler-utils
    command -v npm >/dev/null || install_missing npm
    # The desktop's build, for the native core and the window's lines.
    bash scripts/setup/setup.sh
    (cd tests/web && npm ci --no-audit --no-fund --silent)

    check=$build/check
    mkdir -p "$check"
    /usr/bin/python3 tests/web/same_outcome.py build/tests/core_outcome "$build/tests/core_outcome.js" "$check"
    QT_QPA_PLATFORM=offscreen build/tests/window_lines "$check/cases.all" "$check/window.lines" 2>/dev/null

    export DORNAVEL_PAGE=$page DORNAVEL_CASES=$check/cases.all DORNAVEL_DESKTOP_LINES=$check/window.lines
    export DORNAVEL_AXE=$PWD/tests/web/node_modules/axe-core/axe.min.js DORNAVEL_SHOTS=$PWD/$build/screenshots
    # Chromium headless, with a clipboard of its own; Firefox and WebKitGTK
    # each on a display of its own, whose clipboard another program reads
    # back. The three run side by side; each one's log is shown whole once
    # all are done, so that no two are interleaved.
    engine_tests() {
        if [ "$1" = chromium ]; then
            DORNAVEL_ENGINE=chromium /usr/bin/python3 tests/web/test_page.py
        else
            DORNAVEL_ENGINE=$1 xvfb-run --auto-servernum --server-args='-screen 0 1600x1200x24' \
                /usr/bin/python3 tests/web/test_page.py
        fi
    }
    logs=$build/logs
    mkdir -p "$logs"
    engines=(chromium firefox webkit)
    pids=()
    for engine in "${engines[@]}"; do
        (
            SECONDS=0
            engine_tests "$engine" && status=0 || status=$?
            echo "web: $engine's tests took $((SECONDS / 60)):$(printf %02d $((SECONDS % 60)))"
            exit "$status"
        ) > "$logs/$engine.log" 2>&1 &
        pids+=("$!")
    done
    failed=()
    for i in "${!engines[@]}"; do
        wait "${pids[i]}" || failed+=("${engines[i]}")
    done
    for engine in "${engines[@]}"; do
        echo "web: ----- $engine ($PWD/$logs/$engine.log)"
        cat "$logs/$engine.log"
    done
    if [ "${#failed[@]}" -gt 0 ]; then
        echo "web: the tests failed in ${failed[*]}; each one's log is above" >&2
        exit 1
    fi
    echo "web: screenshots in $PWD/$build/screenshots"
fi
echo "web: $(stat -c %s "$page") bytes"
echo "$page"
