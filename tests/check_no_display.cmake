# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a reachable display the program says so in one line and exits
# non-zero, whether no display is named or the named one does not answer.
#   cmake -DPROGRAM=... -P check_no_display.cmake
foreach(display "" ":97")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY DISPLAY=${display} "${PROGRAM}"
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 20)
    if(status EQUAL 0)
        message(FATAL_ERROR "DISPLAY='${display}': the program started without a display")
    endif()
    string(REGEX REPLACE "QStandardPaths: [^\n]*\n" "" errors "${errors}")
    if(NOT errors MATCHES "^dornavel: keine grafische Anzeige erreichbar[^\n]*\n$")
        message(FATAL_ERROR "DISPLAY='${display}': expected one line, got:\n${errors}")
    endif()
endforeach()
message(STATUS "one clear line without a display")
