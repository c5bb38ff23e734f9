// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "curve_geometry.h"
#include "messwerte.h"
#include "simulation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Messreihe;

// A run's counts as the plot draws them, turns 0 to the last.
struct Verlauf
{
    std::vector<double> a;
    std::vector<double> b;
    // Where the curves jump at the run's disturbances.
    std::vector<Sprungstelle> spruenge_a;
    std::vector<Sprungstelle> spruenge_b;
    // The count that stands for the full height when the run is drawn alone.
    double reference = 0.0;

    std::size_t spielzuege() const { return a.empty() ? 0 : a.size() - 1; }
};

Verlauf verlauf_von(const Simulation &simulation);

// Where a run's curve 0 (A) or 1 (B) jumps at its disturbances.
std::vector<Sprungstelle> sprungstellen(const Simulation &simulation, int kurve);

// The count that stands for the full height when the run is drawn alone:
// for a disturbed run, one that shows every count, those after its jumps
// too.
double eigene_referenz(const Simulation &simulation);

// The run of a Messreihe's row, computed again from its five numbers and
// its disturbances under its rule (the model gives the same counts every
// time); none where the run is refused.
std::optional<Verlauf> verlauf_von(const std::array<double, 5> &werte, std::span<const Stoerung> stoerungen = {},
                                   Regel regel = Regel::nacheinander);

// The scale of a plot: the count at the full height and the turn on the
// right edge.
struct Skala
{
    double reference = 0.0;
    std::size_t right_turn = 0;
};

// The one scale of runs drawn together, from the current run's own scale
// (none before the first run) and the compared runs: the reference of
// largest magnitude and the last turn of the longest run. Alone, a run keeps
// its own.
Skala gemeinsame_skala(Skala eigene, std::span<const Verlauf> verglichen);

// The scale widened for measured values drawn as marks: the largest
// magnitude measured at full height where it exceeds the scale's, the last
// measured turn on the right edge where it lies beyond.
Skala mit_messwerten(Skala skala, std::span<const Messwert> werte);

// A measured value's mark on a plot of the given size: its centre, in the
// plot's own units, and whether it is A's (a square) or B's (a cross).
struct Marke
{
    double x, y;
    bool ist_a;
};
std::vector<Marke> marken(std::span<const Messwert> werte, const Skala &skala, double width, double height);

// The runs of the Messreihe's rows drawn for comparison, in words for a
// screen reader, to follow the plot's description; empty when none is.
std::string vergleich_in_worten(const Messreihe &messreihe);
