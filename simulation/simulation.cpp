// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulation.h"

#include "conversions.h"

#include <cmath>

namespace {

// Plays particles back and forth between A and B turn by turn and records the counts each turn
// leaves, before a disturbance due at that turn changes them. A run checks its inputs before it
// overwrites any member, then spiele advances the counts and aendere applies a disturbance, which
// takes effect from the next turn. stand_vor_stoerungen repeats these two steps on local values,
// without a Simulation.
bool is_turn_count(double wert_z)
{
    // NaN fails the comparisons, and the upper bound keeps the callers' later cast to int in
    // range.
    return wert_z >= 1.0 && wert_z <= max_spielzuege && wert_z == std::floor(wert_z);
}

bool in_order(std::span<const Stoerung> stoerungen, int spielzuege)
{
    // Starting at 0 refuses turn 0 and negative turns. In a run of 10 turns, 3 then 9 passes; 3
    // then 3, or a 10, does not.
    int vorige = 0;
    for (const Stoerung &s : stoerungen) {
        if (s.nach_spielzug <= vorige || s.nach_spielzug >= spielzuege)
            return false;
        vorige = s.nach_spielzug;
    }
    return stoerungen.size() <= max_stoerungen;
}

struct Stand
{
    double a;
    double b;
};

struct Uebergang
{
    double ab = 0.0;
    double ba = 0.0;
};

// One turn: the fraction k1 of A goes over to B, then the fraction k2 of
// the B count that already holds these arrivals goes back to A; or, at the
// same time, both fractions of the counts at the turn's start.
Stand spiele(Stand s, double k1, double k2, Regel regel, Uebergang &uebergang)
{
    if (regel == Regel::gleichzeitig) {
        uebergang.ab = k1 * s.a;
        uebergang.ba = k2 * s.b;
        return {(s.a - uebergang.ab) + uebergang.ba, (s.b + uebergang.ab) - uebergang.ba};
    }
    uebergang.ab = k1 * s.a;
    double b = s.b + uebergang.ab;
    uebergang.ba = k2 * b;
    b = b - uebergang.ba;
    return {(s.a - uebergang.ab) + uebergang.ba, b};
}

Stand spiele(Stand s, double k1, double k2, Regel regel)
{
    Uebergang uebergang;
    return spiele(s, k1, k2, regel, uebergang);
}

void aendere(Stand &stand, double &k1, double &k2, const Stoerung &s)
{
    stand.a = nach_stoerung(stand.a, s.aenderung_a);
    stand.b = nach_stoerung(stand.b, s.aenderung_b);
    k1 = s.k1.value_or(k1);
    k2 = s.k2.value_or(k2);
}

} // namespace

double nach_stoerung(double anzahl, double aenderung)
{
    if (aenderung < 0.0 && anzahl >= 0.0 && -aenderung >= std::round(anzahl))
        return 0.0;
    return anzahl + aenderung;
}

RunOutcome Simulation::berechne_spielzuege(double wert_a, double wert_b, double wert_k1, double wert_k2,
                                           double wert_z, std::span<const Stoerung> stoerungen, Regel regel)
{
    const auto rounded_a = zu_ganzzahl16(wert_a);
    if (!rounded_a)
        return RunOutcome::initial_a_refused;
    if (!is_turn_count(wert_z))
        return RunOutcome::turns_refused;

    if (!in_order(stoerungen, static_cast<int>(wert_z)))
        return RunOutcome::stoerung_refused;

    anfang_a_ = *rounded_a;
    spielzug_ = static_cast<int>(wert_z);
    spruenge_.clear();
    anzahl_a_[0] = wert_a;
    anzahl_b_[0] = wert_b;
    uebergang_ab_[0] = 0.0;
    uebergang_ba_[0] = 0.0;
    Stand stand{wert_a, wert_b};
    double k1 = wert_k1, k2 = wert_k2;
    auto naechste = stoerungen.begin();
    for (int t = 1; t <= spielzug_; ++t) {
        Uebergang uebergang;
        stand = spiele(stand, k1, k2, regel, uebergang);
        uebergang_ab_[std::size_t(t)] = uebergang.ab;
        uebergang_ba_[std::size_t(t)] = uebergang.ba;
        anzahl_a_[std::size_t(t)] = stand.a;
        anzahl_b_[std::size_t(t)] = stand.b;
        if (naechste != stoerungen.end() && naechste->nach_spielzug == t) {
            Sprung sprung{*naechste, stand.a, stand.b, 0.0, 0.0};
            aendere(stand, k1, k2, *naechste++);
            sprung.a_nachher = stand.a;
            sprung.b_nachher = stand.b;
            spruenge_.push_back(sprung);
        }
    }
    k1_ende_ = k1;
    k2_ende_ = k2;
    regel_ = regel;
    return RunOutcome::computed;
}

std::vector<std::array<double, 2>> stand_vor_stoerungen(double wert_a, double wert_b, double wert_k1,
                                                        double wert_k2, std::span<const Stoerung> stoerungen,
                                                        Regel regel)
{
    std::vector<std::array<double, 2>> staende;
    Stand stand{wert_a, wert_b};
    double k1 = wert_k1, k2 = wert_k2;
    int t = 0;
    for (const Stoerung &s : stoerungen) {
        for (; t < s.nach_spielzug && t < max_spielzuege; ++t)
            stand = spiele(stand, k1, k2, regel);
        staende.push_back({stand.a, stand.b});
        aendere(stand, k1, k2, s);
    }
    return staende;
}
