// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The last turn the tables hold: turns 0 to 10000.
inline constexpr int max_spielzuege = 10000;

using TurnTable = std::array<double, max_spielzuege + 1>;

enum class RunOutcome {
    computed,
    turns_refused,     // the number of turns is not a whole number from 1 to 10000
    initial_a_refused, // the initial A count rounds outside -32768..32767 (or is not a number)
    stoerung_refused,  // a disturbance's turn is outside the run or not after the one before
};

// How the two transfers of a turn are taken: "nacheinander", the program's
// own rule, takes the return flow from the B count that already holds the
// turn's arrivals; "gleichzeitig" takes both from the counts at the turn's
// start, as a class does with two tubes dipped into two cylinders at once.
enum class Regel { nacheinander, gleichzeitig };

// A change in the middle of a run ("Störung"), as the class disturbs its
// equilibrium: after turn `nach_spielzug` the counts change by the given
// amounts, and the rate constants given replace those in force from the
// next turn on.
struct Stoerung
{
    int nach_spielzug = 0;
    double aenderung_a = 0.0;
    double aenderung_b = 0.0;
    std::optional<double> k1;
    std::optional<double> k2;
    bool operator==(const Stoerung &) const = default;
};

inline constexpr std::size_t max_stoerungen = 3;

// A count after a disturbance changed it by `aenderung`: a count taken away
// whole as the list shows it, rounded, is empty, whatever the rounding left
// over (a count of 24.57 less 25 is 0, and so is 25.3 less 25); a count
// already below zero keeps what it is given.
double nach_stoerung(double anzahl, double aenderung);

// A disturbance and the counts at its turn: as the model computed them (the
// turn tables keep these), and after the change, from which the next turn
// starts.
struct Sprung
{
    Stoerung stoerung;
    double a_vorher = 0.0;
    double b_vorher = 0.0;
    double a_nachher = 0.0;
    double b_nachher = 0.0;
};

// The exchange between A and B, played turn by turn. Each turn the fraction
// k1 of A changes over to B, then the fraction k2 of the B count that already
// holds these arrivals changes back to A.
class Simulation
{
public:
    // Replaces the tables for turns 0 to wert_z. A refused run changes nothing.
    // Disturbances apply in their order at turns from 1 to wert_z - 1 that
    // increase from one to the next; any other is refused as a whole.
    RunOutcome berechne_spielzuege(double wert_a, double wert_b, double wert_k1, double wert_k2, double wert_z,
                                   std::span<const Stoerung> stoerungen = {}, Regel regel = Regel::nacheinander);

    const TurnTable &anzahl_a() const { return anzahl_a_; }
    const TurnTable &anzahl_b() const { return anzahl_b_; }
    int spielzug() const { return spielzug_; }
    std::int16_t anfang_a() const { return anfang_a_; }
    // One for each disturbance of the latest run, in order.
    const std::vector<Sprung> &spruenge() const { return spruenge_; }
    // The two transfers of each turn t from 1 on, as the turn computed
    // them: k1 of A at the turn's start to B, and k2 of the increased B
    // back to A (entry 0 holds 0).
    const TurnTable &uebergang_ab() const { return uebergang_ab_; }
    const TurnTable &uebergang_ba() const { return uebergang_ba_; }
    // The rate constants in force at the run's end, after its
    // disturbances.
    double k1_ende() const { return k1_ende_; }
    double k2_ende() const { return k2_ende_; }
    Regel regel() const { return regel_; }

private:
    // Not filled in advance: entries hold nothing meaningful until a run
    // writes them, and a window that is only looked at leaves their memory
    // untouched.
    TurnTable anzahl_a_;
    TurnTable anzahl_b_;
    TurnTable uebergang_ab_;
    TurnTable uebergang_ba_;
    double k1_ende_ = 0.0;
    double k2_ende_ = 0.0;
    Regel regel_ = Regel::nacheinander;
    int spielzug_ = 0;
    std::int16_t anfang_a_ = 0;
    std::vector<Sprung> spruenge_;
};

// The counts A and B at each disturbance's turn, before it changes them, as
// a run with these numbers computes them: what a disturbance can take away.
std::vector<std::array<double, 2>> stand_vor_stoerungen(double wert_a, double wert_b, double wert_k1,
                                                        double wert_k2, std::span<const Stoerung> stoerungen,
                                                        Regel regel = Regel::nacheinander);
