# Installs the build into a fresh prefix and checks that the program, its
# desktop entry and its icon land in the standard places, and that the
# desktop entry passes desktop-file-validate.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

foreach(file bin/dornavel share/applications/dornavel.desktop share/icons/hicolor/scalable/apps/dornavel.svg)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "missing after install: ${file}")
    endif()
endforeach()

find_program(VALIDATOR desktop-file-validate)
if(NOT VALIDATOR)
    message(FATAL_ERROR "desktop-file-validate not found: install Debian's desktop-file-utils")
endif()
execute_process(COMMAND "${VALIDATOR}" "${PREFIX}/share/applications/dornavel.desktop"
                RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0 OR report MATCHES "error:")
    message(FATAL_ERROR "desktop-file-validate: ${report}")
endif()
message(STATUS "installed and valid: ${PREFIX}")
