// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A typed reaction's task in a link. Its pieces have names of their own, so
// that a page from before reactions, which fills every piece it knows,
// fills none of them and opens no wrong run:
//
//     dornavel.html#r=N2+%2B+3+H2+%E2%87%8C+2+NH3&rn=1&rn=3&rn=0&rv=1&rk1=0.02&rk2=0.02&rz=100&rb=1
//
// "r" is the equation, "rn" a start amount for each species in the
// equation's order (all or none), "rv" the volume, "rea", "rdh" and "rt"
// the heat's fields, "rk1", "rk2" and "rz" the
// texts of k1, k2 and the turns, "rb=1" runs it at once. Texts as the five
// fields' are written (form-encoded, at most aufgabe_feld_zeichen characters,
// the equation at most reaktion_zeichen); of a name given twice the last
// counts, "rn" excepted.
struct ReaktionsAufgabe
{
    std::string gleichung;
    std::vector<std::string> anfang; // empty: the fields the equation gives
    std::optional<std::string> volumen;
    std::optional<std::string> k1;
    std::optional<std::string> k2;
    std::optional<std::string> spielzuege;
    bool berechnen = false;
    // The Messreihe's rows of this reaction, one "rm" each: its numbers as
    // computed (the start amounts, V, k1, k2 and the turns, then Ea, ΔH and
    // T where the run had them), written as the game's rows are and
    // joined by "_"; and the group's name ("rg") that goes with them.
    std::vector<std::vector<double>> zeilen = {};
    std::optional<std::string> gruppe = {};
    // The disturbances as typed, one "rs" each, in the region's columns
    // (the turn, a change a species, k1, k2, V, T, the catalyst); and each
    // row's disturbances, one "rmd" each after its "rm", their numbers as
    // computed. A piece's cells are joined by "_", each form-encoded with
    // its own "_" as "%5F"; an empty cell is an empty field.
    std::vector<std::vector<std::string>> stoerungen = {};
    std::vector<std::vector<std::vector<std::string>>> zeilen_stoerungen = {};
    // The class's measured values as their table was typed ("rw", at most
    // reaktion_messwerte_zeichen characters), drawn where the task opens.
    std::optional<std::string> messwerte = {};
    // The reaction's heat as typed: Ea, ΔH and T ("rea", "rdh", "rt").
    std::optional<std::string> ea = {};
    std::optional<std::string> delta_h = {};
    std::optional<std::string> temperatur = {};
    bool operator==(const ReaktionsAufgabe &) const = default;
};

// The reaction's task in a link or its fragment: none where it names no
// equation, or a piece of it cannot be read (broken encoding, not UTF-8,
// control characters, too long), the equation cannot be read, or the start
// amounts are not one a species; or the fragment is longer than
// aufgabe_link_bytes.
inline constexpr std::size_t reaktion_messwerte_zeichen = 2000;
std::optional<ReaktionsAufgabe> reaktions_aufgabe_aus_link(std::string_view link);

// The fragment, without "#", that reaktions_aufgabe_aus_link reads back as
// this task; empty where it cannot travel in a link.
std::string reaktions_aufgabe_als_fragment(const ReaktionsAufgabe &aufgabe);
