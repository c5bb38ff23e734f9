// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reaktions_versuch.h"
#include "simulation.h"

#include <optional>
#include <string>
#include <vector>

// The game's view "Q und K": Q = B : A of the counts after each turn (turn
// 0 the start) against K, the ratio the run settles at (k1 / k2 under
// "gleichzeitig", k1 · (1 − k2) / k2 under the program's own rule). Where
// Q < K more goes from A to B than back in the next turn, where Q > K more
// from B to A.
struct SpielQundK
{
    // Q at each turn: none where it is unbounded (A is 0, B is not), NaN
    // where the counts give no ratio (both 0, or one below 0).
    std::vector<std::optional<double>> q;
    // K of each turn, the one that took the counts there (turn 0: the
    // first); NaN where the constants give none above 0 and finite.
    std::vector<double> k;
    // The curves on a logarithmic axis of whole decades, 0 at the bottom
    // and 1 at the top (Q solid, K dashed), each jumping at the
    // disturbances; Q = 0, an unbounded Q and no K are left out.
    std::vector<ReaktionsVersuch::Kurve> kurven;
    std::vector<ReaktionsVersuch::Teilstrich> achse;
    // The axis's lowest and highest decade, as "10⁻¹" and "10".
    std::string von;
    std::string bis;
};
SpielQundK spiel_q_und_k(const Simulation &simulation, double k1, double k2);

// Q against K at the start and after each disturbance, which transfer
// leads and from which turn Q = K: "Q = 0 < K = 1,8: Von A nach B geht mehr
// als zurück, bis Q = K ab Spielzug 23."
std::string spiel_q_und_k_in_worten(const Simulation &simulation, const SpielQundK &view);
