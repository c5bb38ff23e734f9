// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// The last turn the tables hold: turns 0 to 10000.
inline constexpr int max_spielzuege = 10000;

using TurnTable = std::array<double, max_spielzuege + 1>;

enum class RunOutcome {
    computed,
    turns_refused,     // the number of turns is not a whole number from 1 to 10000
    initial_a_refused, // the initial A count rounds outside -32768..32767 (or is not a number)
};

// The exchange between A and B, played turn by turn. Each turn the fraction
// k1 of A changes over to B, then the fraction k2 of the B count that already
// holds these arrivals changes back to A.
class Simulation
{
public:
    // Replaces the tables for turns 0 to wert_z. A refused run changes nothing.
    RunOutcome berechne_spielzuege(double wert_a, double wert_b, double wert_k1, double wert_k2,
                                   double wert_z);

    const TurnTable &anzahl_a() const { return anzahl_a_; }
    const TurnTable &anzahl_b() const { return anzahl_b_; }
    int spielzug() const { return spielzug_; }
    std::int16_t anfang_a() const { return anfang_a_; }

private:
    // Not filled in advance: entries hold nothing meaningful until a run
    // writes them, and a window that is only looked at leaves their memory
    // untouched.
    TurnTable anzahl_a_;
    TurnTable anzahl_b_;
    int spielzug_ = 0;
    std::int16_t anfang_a_ = 0;
};
