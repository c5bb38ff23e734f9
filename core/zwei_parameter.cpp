// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zwei_parameter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

double quadratsumme(const std::vector<double> &r)
{
    double s = 0.0;
    for (const double x : r)
        s += x * x;
    return std::isfinite(s) ? s : std::numeric_limits<double>::infinity();
}

} // namespace

std::array<double, 2> zwei_parameter_anpassen(const Residuen &residuen, std::size_t anzahl, std::array<double, 2> x)
{
    std::vector<double> r(anzahl), versuch(anzahl);
    std::array<std::vector<double>, 2> ableitung{std::vector<double>(anzahl), std::vector<double>(anzahl)};
    residuen(x, r);
    double s = quadratsumme(r);
    if (anzahl == 0 || !std::isfinite(s))
        return x;
    const double h_relativ = std::sqrt(std::numeric_limits<double>::epsilon());
    double lambda = 1e-3;
    for (int schritt = 0; schritt < 500; ++schritt) {
        for (std::size_t p = 0; p < 2; ++p) {
            const double h = h_relativ * (x[p] != 0.0 ? std::abs(x[p]) : 1.0);
            std::array<double, 2> daneben = x;
            daneben[p] += h;
            residuen(daneben, ableitung[p]);
            for (std::size_t i = 0; i < anzahl; ++i)
                ableitung[p][i] = (ableitung[p][i] - r[i]) / h;
        }
        // The normal equations JᵀJ δ = −Jᵀr.
        double a00 = 0.0, a01 = 0.0, a11 = 0.0, g0 = 0.0, g1 = 0.0;
        for (std::size_t i = 0; i < anzahl; ++i) {
            a00 += ableitung[0][i] * ableitung[0][i];
            a01 += ableitung[0][i] * ableitung[1][i];
            a11 += ableitung[1][i] * ableitung[1][i];
            g0 += ableitung[0][i] * r[i];
            g1 += ableitung[1][i] * r[i];
        }
        if (!std::isfinite(a00 + a01 + a11 + g0 + g1))
            return x;
        bool besser = false;
        // Damped until a step lowers the sum, or no step can.
        while (!besser && lambda < 1e16) {
            const double d00 = a00 + lambda * std::max(a00, 1e-300), d11 = a11 + lambda * std::max(a11, 1e-300);
            const double det = d00 * d11 - a01 * a01;
            if (!(det > 0.0) || !std::isfinite(det)) {
                lambda *= 10.0;
                continue;
            }
            const std::array<double, 2> delta{(-g0 * d11 + g1 * a01) / det, (-g1 * d00 + g0 * a01) / det};
            const std::array<double, 2> neu{x[0] + delta[0], x[1] + delta[1]};
            residuen(neu, versuch);
            const double s_neu = quadratsumme(versuch);
            if (s_neu < s) {
                besser = true;
                const bool klein = std::abs(delta[0]) <= 1e-12 * (std::abs(x[0]) + 1e-12)
                    && std::abs(delta[1]) <= 1e-12 * (std::abs(x[1]) + 1e-12);
                const bool kaum = s - s_neu <= 1e-14 * s;
                x = neu;
                s = s_neu;
                r.swap(versuch);
                lambda = std::max(lambda / 10.0, 1e-12);
                if (klein || kaum || s == 0.0)
                    return x;
            } else {
                lambda *= 10.0;
            }
        }
        if (!besser)
            return x;
    }
    return x;
}
