// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>

// Two parameters fitted by least squares from `start`: `residuen(x, r)`
// fills the `anzahl` residuals r for the parameters x; a residual that is
// not finite (a run refused) counts as worse than any other. Levenberg's and
// Marquardt's damped Gauss–Newton steps, with the derivatives by forward
// differences: with two parameters the normal equations are 2 × 2 and solved
// as they stand. One minimiser for every fit of the program; it adds, takes
// away, multiplies, divides and takes square roots only, so that every
// build finds the same numbers.
using Residuen = std::function<void(const std::array<double, 2> &x, std::span<double> r)>;
std::array<double, 2> zwei_parameter_anpassen(const Residuen &residuen, std::size_t anzahl, std::array<double, 2> start);
