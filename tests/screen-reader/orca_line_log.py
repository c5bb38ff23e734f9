# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the installed Orca as it is, but with its --debug-file written line
by line, so that what it says can be read while it speaks."""
import builtins
import runpy
import sys

debug_file = sys.argv[sys.argv.index("--debug-file") + 1]
opened = builtins.open


def open_line_buffered(file, mode="r", buffering=-1, *arguments, **options):
    if file == debug_file and "w" in mode:
        buffering = 1
    return opened(file, mode, buffering, *arguments, **options)


builtins.open = open_line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
