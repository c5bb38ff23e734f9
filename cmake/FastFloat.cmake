# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# fast_float reads decimal numbers exactly and independently of the locale,
# in every build: Linux, Windows and WebAssembly. It is header-only and comes
# from Debian's libfast-float-dev. Its folder is copied into the build tree,
# so that a cross build sees these headers and not the rest of /usr/include.
find_path(DORNAVEL_FAST_FLOAT_INCLUDE fast_float/fast_float.h
    PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT DORNAVEL_FAST_FLOAT_INCLUDE)
    message(FATAL_ERROR "fast_float/fast_float.h not found: install Debian's libfast-float-dev (scripts/setup/setup.sh does).")
endif()
set(fast_float_copy ${CMAKE_BINARY_DIR}/third_party/include)
file(COPY ${DORNAVEL_FAST_FLOAT_INCLUDE}/fast_float DESTINATION ${fast_float_copy})
add_library(fast_float INTERFACE)
target_include_directories(fast_float SYSTEM INTERFACE ${fast_float_copy})
