# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the text of one stand-alone "License:" paragraph of a Debian
# copyright file as plain text.
#   cmake -DCOPYRIGHT=... -DLICENSE=OFL-1.1 -DOUTPUT=... -P extract_license.cmake
file(READ "${COPYRIGHT}" content)
set(heading "\nLicense: ${LICENSE}\n")
string(FIND "${content}" "${heading}" start)
if(start EQUAL -1)
    message(FATAL_ERROR "no paragraph 'License: ${LICENSE}' in ${COPYRIGHT}")
endif()
string(LENGTH "${heading}" length)
math(EXPR start "${start} + ${length}")
string(SUBSTRING "${content}" ${start} -1 rest)
# The paragraph's lines start with a blank; a lone full stop is an empty line.
string(REGEX MATCH "^( [^\n]*\n)+" text "${rest}")
string(REGEX REPLACE "(^|\n) \\.\n" "\\1\n" text "${text}")
string(REGEX REPLACE "(^|\n) \\.\n" "\\1\n" text "${text}")
string(REGEX REPLACE "(^|\n) " "\\1" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
