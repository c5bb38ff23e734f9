// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "curve_geometry.h"
#include "reaktion_rechnung.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The region "Reaktion": a typed reaction's experiment as the core holds it,
// and everything about it that the front ends show. The front ends draw the
// fields it describes, hand over what is typed and what is clicked, and draw
// what an action changed; they hold no rule of their own.
class ReaktionsVersuch
{
public:
    // A field of the region, as the front ends lay it out: its name (the
    // control's objectName: "anfang_0" to "anfang_3", "volumen", then the
    // heat's "ea", "delta_h" and "temperatur", empty unless an example or
    // the class fills them), its caption, and the text it holds.
    struct Feld
    {
        std::string name;
        std::string beschriftung;
        std::string text;
    };

    // What an action changed.
    enum Teil : unsigned {
        nichts = 0,
        felder_geaendert = 1u << 0, // the fields: their number, captions or texts
        lauf = 1u << 1,             // the run: list, curves, words
        reihe = 1u << 2,            // the Messreihe's rows
    };
    struct Antwort
    {
        std::string meldung;
        unsigned geaendert = nichts;
    };

    // The equation typed into "Reaktion": the fields follow it, one start
    // amount a species and the volume. A species the equation had before
    // keeps its text; a new one starts at "0", the first educts at "1". An
    // equation that cannot be read changes nothing and says why.
    Antwort gleichung_setzen(std::string_view text);
    // One of beispiele(): its equation, amounts and volume into the fields,
    // and the texts the main fields k1, k2 and "Spielzüge" take.
    Antwort beispiel_waehlen(std::size_t beispiel);
    const std::string &gleichung() const { return gleichung_; }
    const std::optional<Reaktion> &reaktion() const { return reaktion_; }
    const std::vector<Feld> &felder() const { return felder_; }
    void feld_tippen(std::size_t feld, std::string text);
    // The texts an example gives k1, k2 and "Spielzüge", after
    // beispiel_waehlen: the front end puts them into those fields.
    const std::array<std::string, 3> &hauptfelder() const { return hauptfelder_; }
    // The units of k1 and k2 for the reaction typed, as the region shows
    // them beside the main fields: "k1 in L/(mol·Spielzug)".
    std::string k1_einheit() const;
    std::string k2_einheit() const;

    // A click on "Berechnung" with the main fields' texts of k1, k2 and the
    // turns and the disturbances typed: the run, added to the Messreihe
    // unless it repeats its last row; or the message, and the run shown
    // before stays.
    Antwort berechnen(std::string_view k1, std::string_view k2, std::string_view spielzuege,
                      std::vector<ReaktionsStoerungFelder> stoerungen = {});
    const std::optional<ReaktionsRechnung> &rechnung() const { return rechnung_; }

    // The run's list (heading, a line a turn and each disturbance), its
    // words, and what the reading rule passed over.
    std::vector<std::vector<std::string>> liste() const;
    std::string worte() const;
    const std::string &lesehinweis() const { return lesehinweis_; }

    // The curves: one a species, its name as the plot's key writes it, its
    // amounts turn by turn, where it jumps, and its dash pattern ("" for a
    // solid line, else lengths of dash and gap in units of the line's
    // width), so that they are told apart by more than colour; all on one
    // scale in mol.
    struct Kurve
    {
        std::string name;
        std::vector<double> werte;
        std::vector<Sprungstelle> spruenge;
        std::vector<double> striche;
    };
    std::vector<Kurve> kurven() const;
    // The amount at the plot's full height: the largest amount of the run.
    double skala() const;

    // The Messreihe of reaction runs: a row a run, each with its own headings,
    // so that rows of different reactions are never mixed up.
    const std::vector<ReaktionsZeile> &zeilen() const { return zeilen_; }
    Antwort leeren();

private:
    void felder_anlegen(const Reaktion &neu, const std::vector<std::string> &anfang, std::string volumen,
                        std::array<std::string, 3> waerme);
    const Feld &feld(std::string_view name) const;

    std::string gleichung_;
    std::optional<Reaktion> reaktion_;
    std::vector<Feld> felder_;
    std::array<std::string, 3> hauptfelder_;
    std::optional<ReaktionsRechnung> rechnung_;
    std::string lesehinweis_;
    std::vector<ReaktionsZeile> zeilen_;
};
