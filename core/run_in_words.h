// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// What the list and the plot say while they show no run.
inline constexpr std::string_view no_run_yet = "Noch keine Berechnung.";

// What the empty list says: before the first run, or after a message,
// while the plot still shows the last run.
std::string_view leere_liste(bool lauf_gezeigt);

// "1 Spielzug", "3 Spielzüge".
std::string turns_in_words(std::size_t turns);

// The first turn from which the counts of both curves, rounded as the list
// shows them, stay the same up to the last turn: 0 when they never change,
// the last turn when they still change there.
std::size_t settled_from(std::span<const double> a, std::span<const double> b);

// The turn from which a run is in equilibrium, as the Messreihe and the
// words after a disturbance name it: as settled_from, but counts that end
// beyond every number ("unendlich", "undefiniert") never settle, so the
// last turn.
std::size_t gleich_ab(std::span<const double> a, std::span<const double> b);

class Simulation;

// For each disturbance of the run, in words for a screen reader: what it
// changed, from which turn the counts were settled before it and from
// which they settled again after it, and B : A before it and at the end of
// its stretch, so that a student hears whether the ratio changed. Empty
// for a run without one.
std::string stoerungen_in_worten(const Simulation &simulation);

// What the curves show, in words for a screen reader: the turns, the counts
// at the start and at the last turn, and from which turn on they no longer
// change. `a` and `b` hold turns 0 to the last one.
std::string plot_description(std::span<const double> a, std::span<const double> b);
