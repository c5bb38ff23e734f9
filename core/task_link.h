// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messwerte.h"
#include "simulation.h"
#include "vorhersage.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A task that a teacher hands out as a link: the texts for some of the five
// fields, and whether "Berechnung" runs once after they are filled. The link
// carries it in its fragment, as a web form encodes its fields:
//
//     dornavel.html#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1
//
// a, b, k1, k2 and z are the fields text_a, text_b, text_k1, text_k2 and
// text_z; "berechnung=1" runs the computation. Texts are UTF-8,
// percent-encoded, with "+" for a blank. A piece whose name the program does
// not know is passed over, whatever it holds, so that later versions can add
// some; of a name given twice, the last counts.
//
// A Messreihe goes with the task as one piece "m" for each row, in the
// order of the rows: its five numbers as read, joined by "_", written as
// the reading rule reads them back, with a point for the decimals and no
// "+" ("m=100_0_0.5_0.5_60&m=0_100_0.5_0.5_60"). Pages from before the
// Messreihe pass these pieces over.
//
// Measured values go as one piece "w" for each measured turn, in the order
// of the turns: the turn, A and B joined by "_", A or B empty where not
// measured ("w=0_100_0&w=5_81_&w=10__35"); the turns are whole numbers from
// 0 to 10000, increasing from piece to piece.
//
// Disturbances go as one piece "s" each, in their order: the turn after
// which it happens, the change of A, the change of B, the new k1 and the
// new k2, joined by "_", each empty where it changes nothing
// ("s=20_20___&s=40___0.2_"); at most three, their turns whole numbers
// from 1 to 9999 increasing from piece to piece, the changes within
// -32768..32767. Versions before disturbances pass these pieces over.
//
// The view "Übergänge" opens with the piece "u=1" ("u=0" closes it).
//
// The rule "gleichzeitig" (both transfers of a turn from the counts at its
// start) is the piece "g=1" ("g=0" is the program's own rule); a row of the
// Messreihe under it is a piece "mg" with the row's number ("mg=2"). Pages
// from before the rules pass both over and run the task by their own rule.
//
// The group that made the rows goes as "gruppe", a text of at most
// aufgabe_gruppe_zeichen characters ("gruppe=Rot"), written and read as a
// field's text.
//
// A row's disturbances go as one piece "ms" each: the row's number (from
// 1), then the disturbance as in "s" ("ms=2_20_50___"), at most three a
// row, each after the one before.
struct Aufgabe
{
    // In the order text_a, text_b, text_k1, text_k2, text_z; a field the link
    // does not name keeps what it holds.
    std::array<std::optional<std::string>, 5> texte;
    bool berechnen = false;
    // The view "Übergänge" ("u=1"), where the link names it.
    std::optional<bool> uebergaenge;
    // The view "Q und K" ("q=1"), where the link names it.
    std::optional<bool> q_und_k;
    // The rule ("g=1"), where the link names it.
    std::optional<Regel> regel;
    // The rows of a Messreihe handed on with the task: A, B, k1, k2 and the
    // turns of each run, in the order of the rows.
    std::vector<std::array<double, 5>> messreihe;
    // Measured values handed on with the task.
    std::vector<Messwert> messwerte;
    // The disturbances of the task's run.
    std::vector<Stoerung> stoerungen;
    // The disturbances of each row of the Messreihe, one list a row (empty
    // for an undisturbed one); as many lists as rows.
    std::vector<std::vector<Stoerung>> messreihe_stoerungen;
    // The rule of each row; as many as rows.
    std::vector<Regel> messreihe_regeln;
    // The group that made the rows ("gruppe"), where the link names one.
    std::optional<std::string> gruppe;
    // "Erst vorhersagen" ("vh=1"): the task asks for the group's prediction
    // before its run.
    bool erst_vorhersagen = false;
    // The prediction that went with each row ("mv=ROW_" and the prediction
    // as vorhersage_als_piece writes it), where one did, given after a
    // result where "mvn=ROW" says so; as many as rows.
    std::vector<std::optional<Vorhersage>> messreihe_vorhersagen = {};
};

inline constexpr std::array<std::string_view, 5> aufgabe_namen = {"a", "b", "k1", "k2", "z"};

// The longest text a link may give a field, in characters, and the longest
// fragment, in bytes as written.
inline constexpr std::size_t aufgabe_feld_zeichen = 100;
inline constexpr std::size_t aufgabe_link_bytes = 4000;
inline constexpr std::size_t aufgabe_gruppe_zeichen = 40;

// The task in a link, or in only its fragment (the part after "#", with or
// without the "#"). None when the link holds no task the program can read:
// no field, marker or row that the program knows, or one of them with
// broken percent-encoding, text that is not UTF-8 or holds control
// characters, or a text longer than aufgabe_feld_zeichen; a row that is not
// five numbers; a measured value that is not a turn with A, B or both, or
// whose turn is not after the one before; a disturbance that changes
// nothing, whose numbers are out of their range or whose turn is not after
// the one before, or more than three; or a fragment longer than
// aufgabe_link_bytes.
std::optional<Aufgabe> aufgabe_aus_link(std::string_view link);

// The fragment, without "#", that gives all five fields these texts and
// hands on these rows of a Messreihe (with their disturbances, one list a
// row where given, as pieces `ms` that name their row) and these measured
// values, as aufgabe_aus_link reads it back;
// empty when a text cannot travel in a link (too long, or with control
// characters) or the whole is longer than aufgabe_link_bytes.
std::string aufgabe_als_fragment(const std::array<std::string_view, 5> &texte, bool berechnen,
                                 std::span<const std::array<double, 5>> messreihe = {},
                                 std::span<const Messwert> messwerte = {},
                                 std::span<const Stoerung> stoerungen = {},
                                 std::span<const std::vector<Stoerung>> reihe_stoerungen = {},
                                 bool uebergaenge = false, Regel regel = Regel::nacheinander,
                                 std::span<const Regel> reihe_regeln = {}, std::string_view gruppe = {});

// The rows' predictions as a Messreihe link's pieces ("&mv=2_50_50_n_n_j",
// "&mvn=2"), to follow its rows.
std::string vorhersagen_als_pieces(std::span<const std::optional<Vorhersage>> vorhersagen);

// A number as a link writes it, so that the reading rule reads it back the
// same, in as few characters as it takes ("60", "0.5", "1e20").
std::string zahl_im_link(double x);

// A disturbance as the texts of its fields, which the reading rule reads
// back as the same numbers; a change of 0 and a constant kept leave their
// fields empty. A link's piece `s` joins them with "_".
std::array<std::string, 5> stoerung_als_texte(const Stoerung &stoerung);

// The pieces of a link as they are written and read: a disturbance as in
// "s" ("20_20___"), a measured value as in "w" ("5_81_"), a row's numbers as
// in "m"; none where the value is not of that form.
std::string stoerung_als_piece(const Stoerung &stoerung);
std::string messwert_als_piece(const Messwert &wert);
std::optional<std::array<double, 5>> zeile_aus_piece(std::string_view value);
std::optional<Messwert> messwert_aus_piece(std::string_view value);
std::optional<Stoerung> stoerung_aus_piece(std::string_view value);
// A number as zahl_im_link writes it, read into `zahl`; false where the
// text is not one.
bool zahl_aus_link(std::string_view text, double &zahl);

// What the window and the page say about a link they cannot read.
inline constexpr std::string_view aufgabe_unlesbar =
    "Dieser Link enthält keine Aufgabe, die sich lesen lässt. "
    "Bitte den Link prüfen oder die Werte von Hand eingeben.";
