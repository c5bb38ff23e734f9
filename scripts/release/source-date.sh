# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build release files. Every time stamp in them
# is the time of the commit they are built from (or, outside a Git checkout,
# of the newest changelog entry), so that the same sources give the same
# bytes whenever they are built. A SOURCE_DATE_EPOCH set by the caller wins.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -c safe.directory='*' log -1 --format=%ct 2>/dev/null) \
        || SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -STimestamp)
fi
export SOURCE_DATE_EPOCH

# Notes which commit a build folder is first made from. Files built there
# later, at another commit, can keep that first commit's time stamps where
# nothing made them anew, so only a folder made from the commit checked out,
# in a work tree without changes, holds exactly that commit's release files
# (scripts/checks/check-reproducible.sh --built asks).
note_build_folder() {
    [ -d "$1" ] && return 0
    mkdir -p "$1"
    local commit
    commit=$(git -c safe.directory='*' rev-parse HEAD 2>/dev/null) || return 0
    git -c safe.directory='*' diff --quiet HEAD 2>/dev/null || commit="$commit+changes"
    echo "$commit" > "$1/made-from-commit"
}
