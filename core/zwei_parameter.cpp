// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zwei_parameter.h"

#include <Eigen/Core>
#include <unsupported/Eigen/LevenbergMarquardt>
#include <unsupported/Eigen/NumericalDiff>

namespace {

struct Funktion : Eigen::DenseFunctor<double>
{
    Funktion(const Residuen &residuen, std::size_t anzahl)
        : Eigen::DenseFunctor<double>(2, int(anzahl))
        , residuen(residuen)
    {
    }

    int operator()(const InputType &x, ValueType &r) const
    {
        residuen({x[0], x[1]}, std::span<double>(r.data(), std::size_t(r.size())));
        return 0;
    }

    const Residuen &residuen;
};

} // namespace

std::array<double, 2> zwei_parameter_anpassen(const Residuen &residuen, std::size_t anzahl, std::array<double, 2> start)
{
    Funktion funktion(residuen, anzahl);
    Eigen::NumericalDiff<Funktion> ableitungen(funktion);
    Eigen::LevenbergMarquardt<Eigen::NumericalDiff<Funktion>> minimierer(ableitungen);
    minimierer.setXtol(1e-12);
    minimierer.setFtol(1e-14);
    minimierer.setMaxfev(2000);
    Eigen::VectorXd x(2);
    x << start[0], start[1];
    minimierer.minimize(x);
    return {x[0], x[1]};
}
