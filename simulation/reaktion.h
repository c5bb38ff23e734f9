// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// A reaction a A + b B ⇌ c C + d D: one or two species on each side, each
// with its coefficient (1 to 4).
struct Stoff
{
    std::string name;
    int koeffizient = 1;
    bool operator==(const Stoff &) const = default;
};

struct Reaktion
{
    std::vector<Stoff> links;  // the educts
    std::vector<Stoff> rechts; // the products
    bool operator==(const Reaktion &) const = default;

    // Every species, the educts first.
    std::size_t stoffe() const { return links.size() + rechts.size(); }
    const Stoff &stoff(std::size_t i) const { return i < links.size() ? links[i] : rechts[i - links.size()]; }
    // -ν for an educt, +ν for a product.
    int vorzeichen_koeffizient(std::size_t i) const
    {
        return i < links.size() ? -links[i].koeffizient : rechts[i - links.size()].koeffizient;
    }
    // Δν: the products' coefficients less the educts'.
    int delta_nu() const;
    int summe_links() const;
    int summe_rechts() const;
};

// A change in the middle of a run, after turn `nach_spielzug`: amounts added
// or taken away (one a species, in mol, 0 where it stays), and the rate
// constants given in force from the next turn on.
struct ReaktionsStoerung
{
    int nach_spielzug = 0;
    std::vector<double> aenderung;
    std::optional<double> k1;
    std::optional<double> k2;
    // The volume from then on, in L: the amounts stay, the concentrations
    // change.
    std::optional<double> volumen;
    // The temperature from then on, in K: both constants change by
    // Arrhenius (the run's ReaktionsWaerme gives their activation energies).
    std::optional<double> temperatur;
    // A catalyst that lowers both activation energies by this much, in
    // kJ/mol: both constants grow by the same factor, K_c stays.
    std::optional<double> katalysator;
    bool operator==(const ReaktionsStoerung &) const = default;
};

// The heat of a reaction: the activation energy of the forward reaction and
// ΔH, in kJ/mol (the back reaction's activation energy is Ea − ΔH), and the
// temperature of the start, in K.
struct ReaktionsWaerme
{
    double ea_hin = 0.0;
    double delta_h = 0.0;
    double temperatur = 298.15;
    bool operator==(const ReaktionsWaerme &) const = default;
};

// R in J/(mol·K).
inline constexpr double gaskonstante = 8.314;

// e^x by the basic operations alone, in a fixed order: every build gives
// the same last digits (the libraries' exp need not).
double exp_gleich(double x);

// A rate constant at `t2` from its value at `t1` (in K) by Arrhenius, for an
// activation energy in kJ/mol: k · e^(−Ea / R · (1/t2 − 1/t1)).
double arrhenius(double k, double ea, double t1, double t2);

// A disturbance as the run met it: the amounts the turn ended with, and
// those the next turn starts from.
struct ReaktionsSprung
{
    ReaktionsStoerung stoerung;
    std::vector<double> vorher;
    std::vector<double> nachher;
};

// A run of the model of mass action, from the amounts at each turn's start:
// in every turn ξ_hin = k1 · V · Π c^ν over the educts and ξ_rück = k2 · V ·
// Π c^ν over the products (c = n / V); each educt loses ν · (ξ_hin − ξ_rück),
// each product gains as much. Amounts in mol, V in L.
struct ReaktionsLauf
{
    std::vector<std::vector<double>> n; // [species][turn], turns 0 to the last
    std::vector<double> xi_hin;         // [turn]: the turn's ξ_hin, turn 0 none (0)
    std::vector<double> xi_rueck;
    std::vector<ReaktionsSprung> spruenge; // in their order
    double k1_ende = 0.0;                  // the constants in force at the end
    double k2_ende = 0.0;
    double volumen_ende = 0.0;             // and the volume and temperature
    double temperatur_ende = 0.0;
    // The volume and K_c = k1 / k2 in force in each turn (turn 0: at the
    // start): a disturbance's take effect from the next turn.
    std::vector<double> volumen;
    std::vector<double> kc;
    int spielzuege() const { return int(xi_hin.size()) - 1; }
};

// A turn the model refuses: it would take more of a species than there is,
// or carry Q past K_c (by more than 10⁻⁹ of K_c), so that the run would
// swing around its equilibrium.
struct ReaktionVerweigert
{
    // Or a disturbance that takes away more than there is: more than the
    // amount as three decimals write it; as much as that empties it,
    // whatever the rounding left over.
    enum class Grund { zu_viel, ueber_gleichgewicht, stoerung_zu_viel };
    int spielzug = 0;
    std::size_t stoff = 0; // the species it would take too much of, or the first educt
    Grund grund = Grund::zu_viel;
    std::size_t stoerung = 0; // which disturbance, for stoerung_zu_viel
    double da = 0.0;          // how much of the species there was then
    double weg = 0.0;         // and how much it would take away
};

// The largest number of turns and the bounds of the volume and the amounts
// a run takes.
inline constexpr int reaktion_max_spielzuege = 10000;

// The disturbances in the order of their turns, each from turn 1 to the
// last but one.
std::variant<ReaktionsLauf, ReaktionVerweigert> berechne_reaktion(const Reaktion &reaktion,
                                                                   std::span<const double> anfang, double volumen,
                                                                   double k1, double k2, int spielzuege,
                                                                   std::span<const ReaktionsStoerung> stoerungen = {},
                                                                   const ReaktionsWaerme &waerme = {});

// The reaction quotient Q = Π c^ν over the products / Π c^ν over the educts
// of these amounts: 0 where a product is missing, none (an unbounded Q)
// where an educt is.
std::optional<double> reaktionsquotient(const Reaktion &reaktion, std::span<const double> n, double volumen);

// The equilibrium a class computes by hand from K_c and the start amounts:
// the amounts where Q = K_c, reached from the start by one extent of
// reaction ξ (a root of the polynomial in ξ, found by halving the range of
// ξ that keeps every amount at least 0). None where no extent is possible
// (a species of each side missing).
std::optional<std::vector<double>> gleichgewicht(const Reaktion &reaktion, std::span<const double> anfang,
                                                 double volumen, double kc);

// The Ausbeute of the first product in %: its amount over the most of it
// that the start amounts allow (its start amount and what the limiting
// educt gives). None where that most is 0.
std::optional<double> ausbeute(const Reaktion &reaktion, std::span<const double> anfang, std::span<const double> n);

// The first turn from which every amount stays, to the end, as three
// decimals write it.
int gleichgewicht_ab(const ReaktionsLauf &lauf);
