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
