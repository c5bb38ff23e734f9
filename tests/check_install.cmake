# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks that the program, its
# desktop entry, icon, metadata and manual page land in the standard places,
# and that desktop-file-validate accepts the entry without a word.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(id de.dornavel.Dornavel)
foreach(file bin/dornavel share/applications/${id}.desktop share/icons/hicolor/scalable/apps/${id}.svg
             share/metainfo/${id}.metainfo.xml share/man/man1/dornavel.1.gz share/doc/dornavel/copyright)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "missing after install: ${file}")
    endif()
endforeach()

find_program(VALIDATOR desktop-file-validate)
if(NOT VALIDATOR)
    message(FATAL_ERROR "desktop-file-validate not found: install Debian's desktop-file-utils")
endif()
execute_process(COMMAND "${VALIDATOR}" "${PREFIX}/share/applications/${id}.desktop"
                RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0 OR NOT report STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${report}")
endif()
message(STATUS "installed and valid: ${PREFIX}")
