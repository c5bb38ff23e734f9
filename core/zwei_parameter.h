// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>

// Two parameters fitted by Eigen's Levenberg–Marquardt minimiser with
// numerical derivatives, from `start`: `residuen(x, r)` fills the `anzahl`
// residuals r for the parameters x. One minimiser for every fit of the
// program, so that its code is there once.
using Residuen = std::function<void(const std::array<double, 2> &x, std::span<double> r)>;
std::array<double, 2> zwei_parameter_anpassen(const Residuen &residuen, std::size_t anzahl, std::array<double, 2> start);
