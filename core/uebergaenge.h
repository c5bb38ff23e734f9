// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "simulation.h"

// What makes an equilibrium dynamic: both transfers of a turn go on, and
// from some turn on equally fast, though the counts differ. A stretch of a
// run is the run up to its first disturbance, or from the turn after one
// up to the next one or the run's end.
struct GleichSchnell
{
    // The stretch's turns, first and last.
    std::size_t von = 0;
    std::size_t bis = 0;
    // The first turn from which, up to the stretch's end, A -> B and B -> A
    // differ by less than half a particle; none where they still differ by
    // that at its end (and where they are beyond every number).
    std::optional<std::size_t> ab;
};

// For each stretch of the run, in order: the first before any disturbance,
// then one after each.
std::vector<GleichSchnell> gleich_schnell(const Simulation &simulation);

// The ratio B : A at which a run with these constants settles: k1 (1 - k2)
// / k2, as the return flow comes from the increased B; k1 / k2 where both
// transfers are taken at once.
double gleichgewichtskonstante(double k1, double k2, Regel regel = Regel::nacheinander);

// The transfers in words for a screen reader and the plot's description:
// those of turn 1 and of the last turn, two decimals, and from which turn
// they are equally fast, after each disturbance again.
std::string uebergaenge_in_worten(const Simulation &simulation);

// What a run's words add for its rule: nothing for the program's own, and
// for "gleichzeitig" that both transfers come from the counts at the turn's
// start.
std::string regel_in_worten(Regel regel);

// What a screen reader hears when a rule is chosen: which, and that it
// applies at the next run.
std::string regel_gewaehlt_in_worten(Regel regel);
