# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line as a shell or a script meets it: help and the
# version on standard output with status 0, a mistake with the help on
# standard error and status 2, all without a window (here there is no
# display, so a window would end in the message that says so); an empty
# argument or a lone "#" starts the window as no argument does.
#   cmake -DPROGRAM=... [-DEMULATOR=wine] -P check_command_line.cmake
#   expect(STATUS OUT_PATTERN ERR_PATTERN ARGUMENT...), "EMPTY" for an empty argument
function(expect status out_pattern err_pattern)
    set(environment --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY)
    if(NOT EMULATOR)
        list(APPEND environment --unset=DISPLAY)
    endif()
    set(command ${CMAKE_COMMAND} -E env ${environment} ${EMULATOR} "${PROGRAM}")
    if(ARGN STREQUAL "EMPTY")
        execute_process(COMMAND ${command} "" RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    else()
        execute_process(COMMAND ${command} ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    endif()
    string(REPLACE "\r\n" "\n" out "${out}")
    string(REPLACE "\r\n" "\n" err "${err}")
    string(REGEX REPLACE "QStandardPaths: [^\n]*\n" "" err "${err}")
    if(NOT got STREQUAL "${status}" OR NOT out MATCHES "${out_pattern}" OR NOT err MATCHES "${err_pattern}")
        message(FATAL_ERROR "dornavel ${ARGN}: status ${got} (expected ${status})\nstandard output:\n${out}\nstandard error:\n${err}")
    endif()
endfunction()

set(usage "^Aufruf: dornavel \\[AUFGABENLINK\\] \\[DATEI\\.dornavel \\.\\.\\.\\]\n.*dornavel '#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1'.*--version")
expect(0 "${usage}" "^$" --help)
expect(0 "${usage}" "^$" -h)
expect(0 "^dornavel [0-9]+\\.[0-9]+\n" "^$" --version)
expect(2 "^$" "^dornavel: unbekannte Option [^\n]*--farbe[^\n]*\nAufruf: dornavel" --farbe)
expect(2 "^$" "^dornavel: nur ein Aufgabenlink ist m[^\n]*glich\nAufruf: dornavel" "#a=1" "#a=2")
if(NOT EMULATOR)
    # Without a display a window cannot open: these try to.
    expect(1 "^$" "^dornavel: keine grafische Anzeige erreichbar" EMPTY)
    expect(1 "^$" "^dornavel: keine grafische Anzeige erreichbar" "#")
endif()
message(STATUS "the command line as a shell meets it")
