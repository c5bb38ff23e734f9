// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulation.h"

#include "conversions.h"

#include <cmath>

namespace {

bool is_turn_count(double wert_z)
{
    return wert_z >= 1.0 && wert_z <= max_spielzuege && wert_z == std::floor(wert_z);
}

} // namespace

RunOutcome Simulation::berechne_spielzuege(double wert_a, double wert_b, double wert_k1, double wert_k2,
                                           double wert_z)
{
    const auto rounded_a = zu_ganzzahl16(wert_a);
    if (!rounded_a)
        return RunOutcome::initial_a_refused;
    if (!is_turn_count(wert_z))
        return RunOutcome::turns_refused;

    anfang_a_ = *rounded_a;
    spielzug_ = static_cast<int>(wert_z);
    anzahl_a_[0] = wert_a;
    anzahl_b_[0] = wert_b;
    for (int t = 1; t <= spielzug_; ++t) {
        const double uebergang_ab = wert_k1 * anzahl_a_[t - 1];
        anzahl_b_[t] = anzahl_b_[t - 1] + uebergang_ab;
        const double uebergang_ba = wert_k2 * anzahl_b_[t];
        anzahl_b_[t] = anzahl_b_[t] - uebergang_ba;
        anzahl_a_[t] = (anzahl_a_[t - 1] - uebergang_ab) + uebergang_ba;
    }
    return RunOutcome::computed;
}
