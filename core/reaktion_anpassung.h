// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reaktion.h"

#include <cstddef>
#include <span>
#include <string>
#include <variant>
#include <vector>

// A class's measured amount of one species at a turn, in mol.
struct ReaktionsMesswert
{
    int spielzug = 0;
    std::size_t stoff = 0; // in the equation's order
    double menge = 0.0;
};

// k1 and k2 fitted to measured amounts: those for which the run from the
// start amounts comes closest to every measured value (least squares on the
// amounts), searched on a logarithmic scale from 10⁻⁶ to 10³, as such
// constants span decades, among the constants whose run does not overshoot.
struct ReaktionsAnpassung
{
    double k1 = 0.0;
    double k2 = 0.0;
    double quadratsumme = 0.0;
    // The root mean square of the differences, and how many values.
    double abweichung = 0.0;
    std::size_t anzahl = 0;
};

// A message where the values are too few (fewer than two after turn 0), a
// value names a species the reaction does not have or a turn outside 1 to
// 10000, or no constants give a run.
std::variant<ReaktionsAnpassung, std::string> reaktion_anpassen(const Reaktion &reaktion,
                                                                std::span<const double> anfang, double volumen,
                                                                std::span<const ReaktionsMesswert> werte);

// The sum of the squared differences between the run with these constants
// and the values; none (infinite) where the run is refused.
double reaktion_quadratsumme(const Reaktion &reaktion, std::span<const double> anfang, double volumen, double k1,
                             double k2, std::span<const ReaktionsMesswert> werte);
