#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package the way a distribution and a software centre
# would, and the repository's licensing: lintian, the AppStream metadata,
# the desktop entry, the manual page, REUSE and the package's SPDX document. Any error, warning or hint
# fails.
#   bash scripts/checks/check-package.sh build-package/package/dornavel_1.0_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/../.."
package=$(realpath "${1:?usage: check-package.sh PACKAGE.deb}")
failed=0
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$package" "$tree"

# Prints what a checker said and counts it as a failure when it said anything.
judge() {
    local name=$1 said=$2
    if [ -n "$said" ]; then
        printf 'check-package: %s:\n%s\n' "$name" "$said" >&2
        failed=$((failed + 1))
    else
        echo "check-package: $name: clean"
    fi
}

judge lintian "$(lintian --display-info "$package" 2>&1 | grep -v '^running with root privileges' || true)"
judge appstreamcli "$(appstreamcli validate-tree --no-net "$tree" 2>&1 | grep -E '^ *[EWI]:|✘' || true)"
judge desktop-file-validate "$(desktop-file-validate "$tree"/usr/share/applications/*.desktop 2>&1 || true)"
judge man "$(LC_ALL=C.UTF-8 man --warnings -l "$tree/usr/share/man/man1/dornavel.1.gz" 2>&1 >/dev/null || true)"
judge reuse "$(reuse lint >/dev/null 2>&1 || reuse lint 2>&1 | tail -n 30)"
judge spdx "$(/usr/bin/python3 scripts/checks/check-sbom.py "$(dirname "$package")"/dornavel-*-deb.spdx 2>&1 >/dev/null || true)"

if [ "$failed" -ne 0 ]; then
    echo "check-package: $failed of 6 checks failed" >&2
    exit 1
fi
echo "check-package: 6 passed, 0 failed"
