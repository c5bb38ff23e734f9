// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reaktion.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The texts of a disturbance's fields: after which turn, the change of each
// species' amount (in mol), the new k1 and k2.
struct ReaktionsStoerungFelder
{
    std::string_view nach_spielzug;
    std::vector<std::string_view> aenderung;
    std::string_view k1;
    std::string_view k2;
    // "Volumen auf … L", "Temperatur auf … K", "Katalysator: … kJ/mol"
    // lower.
    std::string_view volumen = {};
    std::string_view temperatur = {};
    std::string_view katalysator = {};
};

// The texts of a typed reaction's fields: the equation, one start amount a
// species (in the equation's order, in mol), the volume in L, k1, k2, the
// turns and the disturbances.
struct ReaktionsFelder
{
    std::string_view gleichung;
    std::vector<std::string_view> anfang;
    std::string_view volumen;
    std::string_view k1;
    std::string_view k2;
    std::string_view spielzuege;
    std::vector<ReaktionsStoerungFelder> stoerungen = {};
    // The reaction's heat: Ea of the forward reaction and ΔH in kJ/mol and
    // the start's temperature in K; all three, or none where no
    // temperature or catalyst is asked for.
    std::string_view ea = {};
    std::string_view delta_h = {};
    std::string_view temperatur = {};
};

// What a reaction's run is computed from, as typed and kept: the equation,
// the region's field texts in its order (the start amounts, the volume, Ea,
// ΔH and the temperature), and the main fields' k1, k2 and turns.
struct ReaktionsEingabe
{
    std::string gleichung;
    std::vector<std::string> felder;
    std::string k1;
    std::string k2;
    std::string spielzuege;
    // The disturbances as typed, each in the region's columns: the turn, a
    // change a species, new k1 and k2, volume, temperature, catalyst.
    std::vector<std::vector<std::string>> stoerungen;
    bool operator==(const ReaktionsEingabe &) const = default;
};

// The region "Reaktion" as a lesson keeps it: the equation and the fields
// as typed (none for the game), the run shown and the Messreihe's rows, each
// by what it is computed from.
struct ReaktionsStand
{
    std::string gleichung;
    std::vector<std::string> felder;
    std::vector<std::vector<std::string>> stoerungen;
    std::optional<ReaktionsEingabe> lauf;
    std::vector<ReaktionsEingabe> zeilen;
    bool q_und_k = false; // the view "Q und K"
    bool uebergaenge = false; // the view "Übergänge"
    std::vector<bool> verglichen; // each row's: compared in the plot
    std::vector<std::string> gruppen; // each row's group, where collected
    std::vector<std::string> herkunft; // and the link's fragment it came in
    // The measured values' text as typed, whether they are drawn, and
    // whether the model was fitted to them.
    std::string messwerte;
    bool gezeichnet = false;
    bool angepasst = false;
    bool operator==(const ReaktionsStand &) const = default;
};

// A reaction's run as a click on "Berechnung" computed it, with what it was
// computed from.
struct ReaktionsRechnung
{
    Reaktion reaktion;
    std::vector<double> anfang;
    double volumen = 1.0;
    double k1 = 0.0;
    double k2 = 0.0;
    std::vector<ReaktionsStoerung> stoerungen;
    std::optional<ReaktionsWaerme> waerme;
    ReaktionsLauf lauf;
    // For each disturbance with a catalyst (its place in stoerungen): the
    // turn from which the run without that catalyst is in equilibrium, or
    // none where it would not be by its end or be refused.
    struct OhneKatalysator
    {
        std::size_t stoerung = 0;
        std::optional<int> ab;
    };
    std::vector<OhneKatalysator> ohne_katalysator = {};

    double kc() const { return k1 / k2; }
    // K_c of the constants in force at the end.
    double kc_ende() const { return lauf.k1_ende / lauf.k2_ende; }
    std::vector<double> am_ende() const;
};

// Four significant digits with a decimal comma: K_c and Q, which span
// decades ("4", "50", "0,25", "170").
std::string vier_stellen(double x);
// A power of ten as a label: "1", "10", "10²", "10⁻³".
std::string zehnerpotenz(int d);

// The field's caption for a species' start amount: "n(H₂) am Anfang in mol".
std::string anfang_feldname(const Stoff &stoff);
inline constexpr std::string_view volumen_feldname = "Volumen in L";
// The heat's fields: their names and captions.
inline constexpr std::array<std::string_view, 3> waerme_namen = {"ea", "delta_h", "temperatur"};
inline constexpr std::array<std::string_view, 3> waerme_feldnamen = {"Ea der Hinreaktion in kJ/mol", "ΔH in kJ/mol",
                                                                     "Temperatur in K"};

// What a click on "Berechnung" decides for a typed reaction: the run, or the
// message that says which field is wrong and what to write. The numbers are
// read by the five fields' rule; an empty field asks for values, as there.
// Amounts from 0 to 10⁶ mol, a volume above 0 up to 10⁶ L, k1 and k2 above
// 0 up to 10⁶, turns a whole number from 1 to 10000; the model's refusal of
// a turn names it. A disturbance is read as the game's are: at most
// max_stoerungen, each after a turn before the last and not before the one
// before (several after one turn apply in their order), a change of at most
// 10⁶ mol either way, a new k1 or k2 above 0, a volume above 0 up to 10⁶ L,
// a temperature above 0 up to 5000 K, or a catalyst lowering both
// activation energies by more than 0 and less than the lower of them; it
// may take away a species' amount whole as the list writes it, and no
// more. Where a catalyst makes a turn overshoot, the message names the
// largest lowering the run allows. Ea from 0 to 1000 kJ/mol, ΔH of at most
// 1000 kJ/mol either way with Ea − ΔH at least 0, T above 0 up to 5000 K.
std::variant<ReaktionsRechnung, std::string> reaktion_berechnen(const ReaktionsFelder &felder);

// What the reading rule passed over in the fields' texts, in one sentence
// (as for the five fields), empty where every text was read whole.
std::string reaktion_lesehinweis(const Reaktion &reaktion, const ReaktionsFelder &felder);

// What a disturbance changes, in words: "n(Ethanol) + 1, k1 = 0,2".
std::string reaktions_stoerung_in_worten(const Reaktion &reaktion, const ReaktionsStoerung &stoerung);

// The list: its heading ("Spielzug", then each species' amount, "in mol")
// and one line a turn, each a row of cells; after a disturbance's turn a
// line that names it ("Störung nach Spielzug 40: n(Ethanol) + 1") with the
// amounts it leaves.
std::vector<std::vector<std::string>> reaktion_liste(const ReaktionsRechnung &rechnung);
// The same a line at a time, for a list that draws only the lines in view:
// its heading, the place of each line (a turn, or a disturbance after it),
// and a line's cells.
struct ReaktionsListenplatz
{
    int spielzug = 0;
    std::optional<std::size_t> sprung; // the disturbance's line after the turn
};
std::vector<std::string> reaktion_listenkopf(const ReaktionsRechnung &rechnung);
std::vector<ReaktionsListenplatz> reaktion_listenplaetze(const ReaktionsRechnung &rechnung);
std::vector<std::string> reaktion_listenzeile(const ReaktionsRechnung &rechnung, const ReaktionsListenplatz &platz);

// The run in words, as a screen reader hears it when it is done and the
// plot describes it: each species' concentration at the end, Q against
// K_c = k1 / k2 with its unit, the turn from which it is in equilibrium,
// and the equilibrium as a class computes it from K_c and the start
// amounts ("Aus K_c = 4 und den Anfangsstoffmengen: 0,667 mol
// Ethylethanoat im Gleichgewicht.").
std::string reaktion_in_worten(const ReaktionsRechnung &rechnung);

// The view "Q und K": Q at the end of each turn (turn 0 the start), from
// the amounts and the volume then in force; none where it is unbounded (an
// educt used up), 0 where a product is missing. And K_c = k1 / k2 in force
// at each turn.
std::vector<std::optional<double>> q_verlauf(const ReaktionsRechnung &rechnung);
std::vector<double> k_verlauf(const ReaktionsRechnung &rechnung);

// The view's words: Q against K_c at the start and again after each
// disturbance, which reaction leads, and from which turn Q = K_c ("Q =
// 0,25 < K_c = 4: Die Hinreaktion überwiegt, bis Q = K_c ab Spielzug 31.";
// "Nach der Störung nach Spielzug 40: Q = 8,3 > K_c = 4: Die Rückreaktion
// überwiegt, …"). Q = K_c where they differ by less than a thousandth of
// K_c, to the end of the stretch.
std::string q_und_k_in_worten(const ReaktionsRechnung &rechnung);

// The view "Übergänge" in words: from which turn ξ_hin and ξ_rück differ by
// less than 0,0005 mol to the end, at the start and again after each
// disturbance, with both in the stretch's last turn ("Gleich schnell ab
// Spielzug 75; im Spielzug 150 ξ_hin = 0,031 mol und ξ_rück = 0,031 mol: die
// Übergänge gehen weiter.").
std::string reaktion_uebergaenge_in_worten(const ReaktionsRechnung &rechnung);

// For a reaction of gases, each change of the volume as the pressure at the
// same temperature (p ∝ n / V): right after it and at the end of its
// stretch, each against the pressure before it ("Druck bei gleicher
// Temperatur (p ∝ n / V): nach der Störung nach Spielzug 150 das 2,00-Fache
// des Drucks davor, bis Spielzug 300 wieder das 1,85-Fache."); empty
// otherwise.
std::string druck_in_worten(const ReaktionsRechnung &rechnung);

// The Messreihe's row of a reaction's run: its headings and cells, one
// number a cell (the reaction, the start amounts, V, k1, k2, the end
// concentrations, K_c from them and from k1 / k2, the first product's
// amount at the exact equilibrium, the Ausbeute in %, the settling turn).
// After disturbances K_c is that of the constants in force at the end, and
// the equilibrium and the Ausbeute are those of the amounts the last one
// left.
struct ReaktionsZeile
{
    std::vector<std::string> spalten;
    std::vector<std::string> zellen;
    // For the figure of ln K_c against 1/T: the temperature at the end (where
    // the run has one) and K_c from the end concentrations (where bounded),
    // for a settled run.
    std::string reaktion;
    std::optional<double> temperatur;
    std::optional<double> kc_am_ende;
    std::optional<double> ausbeute; // in %
    bool eingependelt = false;
};
// With the reaction's heat, a column "T in K" (the temperature at the end)
// after V.
ReaktionsZeile reaktion_zeile(const ReaktionsRechnung &rechnung);

// The Messreihe's settled rows of one reaction at different temperatures:
// ln K_c against 1/T, the line through them (least squares) and the ΔH its
// slope gives by van 't Hoff (ΔH = −slope · R), in kJ/mol. None with fewer
// than two temperatures.
struct VantHoff
{
    std::vector<std::pair<double, double>> punkte; // (1/T in 1/K, ln K_c)
    double steigung = 0.0;
    double achsenabschnitt = 0.0;
    double delta_h = 0.0;
};
std::optional<VantHoff> van_t_hoff(std::span<const ReaktionsZeile> zeilen, std::string_view reaktion);
