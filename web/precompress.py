#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes FILE.gz beside FILE, compressed as far as gzip goes, for web
servers that send a precompressed copy (nginx's gzip_static): without a
name or a time inside, so that the same file gives the same bytes.

    python3 precompress.py FILE"""

import gzip
import pathlib
import sys

source = pathlib.Path(sys.argv[1])
target = source.with_name(source.name + ".gz")
target.write_bytes(gzip.compress(source.read_bytes(), compresslevel=9, mtime=0))
