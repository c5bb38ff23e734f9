// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "compute_command.h"
#include "curve_geometry.h"
#include "simulation.h"
#include "spiel_q_und_k.h"
#include "stunde_datei.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The game's run shown: the model as it ran, the five numbers and the texts
// it was read from, its disturbances as typed, and both transfers of each
// turn as the view "Übergänge" draws them. Before the first run, the model
// as it starts.
class GezeigterLauf
{
public:
    // The run from these texts, disturbances and rule; nothing changes where
    // it is refused, and the message says why.
    std::optional<std::string> rechnen(const FieldTexts &texte, std::vector<StoerungFelder> stoerungen, Regel regel);
    // The run goes; false where none was shown.
    bool vergessen();

    bool da() const { return werte_.has_value(); }
    const Simulation &simulation() const { return simulation_; }
    const std::optional<std::array<double, 5>> &werte() const { return werte_; }
    // The counts of A and B, turns 0 to the last; empty before the first run.
    std::span<const double> a() const;
    std::span<const double> b() const;
    // Turn 0 holds the transfers at the start, those of turn 1.
    const std::vector<double> &ab() const { return ab_; }
    const std::vector<double> &ba() const { return ba_; }
    // Q against K turn by turn, as the view "Q und K" draws it; made when
    // first asked for.
    const SpielQundK &q_und_k() const;
    // Its disturbances, in order.
    std::vector<Stoerung> stoerungen() const;
    // Where it jumps at its disturbances: curve 0 (A) or 1 (B).
    std::vector<Sprungstelle> sprungstellen(int kurve) const;
    // What the reading rule passed over in its texts, in one line.
    const std::string &lesehinweis() const { return lesehinweis_; }
    const std::array<std::string, 5> &texte() const { return texte_; }
    const std::vector<StoerungFelder> &stoerungsfelder() const { return stoerungsfelder_; }

private:
    Simulation simulation_;
    std::optional<std::array<double, 5>> werte_;
    std::vector<double> ab_;
    std::vector<double> ba_;
    std::string lesehinweis_;
    std::array<std::string, 5> texte_;
    std::vector<StoerungFelder> stoerungsfelder_;
    mutable std::optional<SpielQundK> q_und_k_;
};
