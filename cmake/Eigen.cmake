# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Eigen fits the model to measured values (its Levenberg–Marquardt
# minimiser) in every build: Linux, Windows and WebAssembly. It is
# header-only and comes from Debian's libeigen3-dev, under the MPL-2.0; only
# its MPL-2.0 parts may be used. Its folders are copied into the build tree,
# so that a cross build sees these headers and not the rest of /usr/include.
# Without vectorising, its sums are added in the same order everywhere, so
# the fit gives the same bits natively and in WebAssembly.
find_path(DORNAVEL_EIGEN_INCLUDE Eigen/Core unsupported/Eigen/LevenbergMarquardt
    PATHS /usr/include/eigen3 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT DORNAVEL_EIGEN_INCLUDE)
    message(FATAL_ERROR "Eigen/Core not found: install Debian's libeigen3-dev (scripts/setup/setup.sh does).")
endif()
set(eigen_copy ${CMAKE_BINARY_DIR}/third_party/eigen3)
file(COPY ${DORNAVEL_EIGEN_INCLUDE}/Eigen ${DORNAVEL_EIGEN_INCLUDE}/unsupported DESTINATION ${eigen_copy})
add_library(eigen INTERFACE)
target_include_directories(eigen SYSTEM INTERFACE ${eigen_copy})
target_compile_definitions(eigen INTERFACE EIGEN_MPL2_ONLY EIGEN_DONT_VECTORIZE EIGEN_NO_DEBUG)
