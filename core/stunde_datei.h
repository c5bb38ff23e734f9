// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messwerte.h"
#include "model_fit.h"
#include "reaktion_rechnung.h"
#include "simulation.h"
#include "vorhersage.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A whole lesson as the program keeps it on the device and writes it into a
// file: what was typed, what was chosen, the Messreihe, the measured values
// and the fit, and the run shown by the texts it was read from (it is
// computed again, not stored).
//
// The file is UTF-8 text, one record a line, ending in a line feed:
//
//     Dornavel-Stunde 1
//     felder a=100&b=0&k1=0.1&k2=0.05&z=60
//     stoerung n=20&a=20&b=&k1=&k2=
//     regel gleichzeitig
//     uebergaenge 1
//     lauf a=100&b=0&k1=0.1&k2=0.05&z=60&g=1
//     laufstoerung n=20&a=20&b=&k1=&k2=
//     zeile m=100_0_0.1_0.05_60&g=1&d=1&gruppe=Rot&s=20_20___&link=a%3D100...
//     messwerte 0%0910%0935%0A5%0981%09
//     wert 0_100_0
//     anpassung k1=0.1&k2=0.05&k1g=0.1003&k2g=0.0498&a=100&b=0&z=60&q=1.2&n=24&schlecht=0&felder=0&g=0&s=20_20___
//     aufgabe a%3D100%26b%3D0
//     reaktion g=H2+%2B+I2+%E2%87%8C+2+HI&f=1&f=1&f=0&f=1&f=60&f=-9.4&f=723.15
//     reaktionslauf g=H2...&f=1&...&k1=0.3&k2=0.006&z=100
//     reaktionszeile g=H2...&f=1&...&k1=0.3&k2=0.006&z=100
//     ende 17
//
// The first line names the format and its version. After it, each line is
// a word and, after one blank, its value; every text is written as a web
// form encodes it (form_encoded), so that no text holds a line feed, a tab
// or an "&". Numbers are written as a link writes them (zahl_im_link), and
// the pieces "m", "s" and "w" are those of a task link. The records, in
// this order, each at most once unless said:
//
//     felder        the five fields' texts (a, b, k1, k2, z)
//     stoerung      a disturbance as typed: after turn n, the changes of A
//                   and B, the new k1 and k2; one line each, at most three
//     regel         "nacheinander" or "gleichzeitig", for the next run
//     uebergaenge   "1" with the view "Übergänge" on, "0" off
//     ansicht       "q_und_k" with the game's view "Q und K" on; absent
//                   with it off
//     vorhersage    a task that asks for a prediction: its fields' texts
//                   ("a", "b"), the answers chosen ("w1" to "w3": j, n or
//                   w), the prediction given ("v", as a link writes it),
//                   "nach=1" where it came after a result, "fest=1" once
//                   the run fixed it, "warten=1" where a link's run waits
//                   for it; absent for a task that asks for none
//     gesehen       a task whose result was seen: its five numbers; one line
//                   each, only in a lesson with a prediction
//     lauf          the run shown: the texts it was read from, "g=1" under
//                   "gleichzeitig"; laufstoerung lines follow with its
//                   disturbances as typed
//     zeile         a row of the Messreihe: its numbers ("m"), "g=1" under
//                   "gleichzeitig", "d=1" when drawn ("im Diagramm"), the
//                   group, its disturbances ("s", at most three), the
//                   link that brought it and the group's prediction ("v",
//                   "vn=1" where it came after a result); one line each
//     messwerte     the "Messwerte" area's text, as typed
//     wert          a measured value drawn, as a link's piece "w"; one line
//                   each, the turns increasing
//     anpassung     the fit of the values drawn
//     aufgabe       a task link applied here (its part after "#"); one
//                   line each: a link is applied once
//     reaktion      the region "Reaktion": the equation as typed and its
//                   fields' texts in order ("f", one a field), and its
//                   disturbances as typed ("s" begins one, each "d" after
//                   it one of its texts), "q=1" with the view "Q und K"
//                   on; absent for the game
//     reaktionsmesswerte the class's measured values of the reaction as
//                   typed ("t"), "d=1" where they are drawn, "a=1" where
//                   the model was fitted to them
//     reaktionslauf the reaction's run shown, by the equation, the fields
//                   and the main fields' k1, k2 and turns ("z")
//     reaktionszeile a row of the reactions' Messreihe, as reaktionslauf;
//                   one line each
//     ende          the number of lines before it: a file cut short lacks it
//
// A lesson with a reaction is written as version 2, so that a program that
// knows no reactions says that a newer version wrote it; with the game's
// view "Q und K" on, as version 3; with a prediction asked for or held by
// a row, as version 4; with none of these, as version 1.
//
// A reader refuses a file of a later version, one that is larger than
// stunde_datei_bytes, holds more than stunde_datei_zeilen rows, or any line
// it cannot read, and says why.

using StoerungFelder = std::array<std::string, 5>;

struct StundenStand
{
    // A row of the Messreihe by what it was computed from.
    struct Zeile
    {
        std::array<double, 5> werte{};
        std::vector<Stoerung> stoerungen;
        Regel regel = Regel::nacheinander;
        bool im_diagramm = false;
        std::string gruppe;
        // The link whose rows it is ("Ergebnisse sammeln", a camera's code):
        // the link joins again once none of its rows is in the Messreihe.
        std::string herkunft;
        // The group's prediction for its run.
        std::optional<Vorhersage> vorhersage = {};
        bool operator==(const Zeile &) const = default;
    };
    // "Erst vorhersagen": the task asks for a prediction; its fields' texts
    // and answers as typed, the prediction given, whether it came after a
    // result, whether the run fixed it, and whether a link's run waits for
    // it.
    struct Vorhersagen
    {
        std::array<std::string, 2> texte;
        std::array<std::optional<Einschaetzung>, 3> wahl;
        std::optional<Vorhersage> vorhersage;
        bool fest = false;
        bool wartet = false;
        bool operator==(const Vorhersagen &) const = default;
    };
    // The run shown, by its inputs.
    struct Lauf
    {
        std::array<std::string, 5> texte;
        std::vector<StoerungFelder> stoerungen;
        Regel regel = Regel::nacheinander;
        bool operator==(const Lauf &) const = default;
    };

    std::array<std::string, 5> felder{"", "0", "", "", ""};
    std::vector<StoerungFelder> stoerungen;
    Regel regel = Regel::nacheinander;
    bool uebergaenge = false;
    bool q_und_k = false;
    std::optional<Lauf> lauf;
    std::vector<Zeile> zeilen;
    std::string messwerte_text;
    std::vector<Messwert> messwerte;
    std::optional<Anpassung> anpassung;
    std::vector<std::string> aufgaben;
    ReaktionsStand reaktion;
    std::optional<Vorhersagen> vorhersagen;
    // The tasks (their five numbers as a link writes them) whose result was
    // seen.
    std::vector<std::string> gesehen;
};

inline constexpr std::string_view stunde_datei_kopf = "Dornavel-Stunde";
inline constexpr int stunde_datei_version = 4;
inline constexpr std::size_t stunde_datei_bytes = 2 * 1024 * 1024;
inline constexpr std::size_t stunde_datei_zeilen = 10000;
// The longest text a field or a disturbance's field may have in a file, in
// bytes: whatever was typed, within the file's size.
inline constexpr std::size_t stunde_datei_text_bytes = stunde_datei_bytes;

// The file's name for a lesson saved on a day ("2027-01-04") by a group:
// "Messreihe 2027-01-04 Gruppe Rot.dornavel", without the group where it has
// none; characters a file name cannot hold become "_".
std::string stunde_dateiname(std::string_view datum, std::string_view gruppe);
inline constexpr std::string_view stunde_datei_endung = ".dornavel";

// What the line says after "Speichern" wrote the file.
std::string gespeichert_in_worten(std::string_view dateiname, std::size_t zeilen);
// What is said where a file cannot be written (the path as the system shows
// it, and the system's reason).
std::string nicht_geschrieben_in_worten(std::string_view pfad, std::string_view grund);
// Added to the sentence that the work is not kept where the folder it would
// be kept in cannot be written.
std::string ordner_nicht_beschreibbar_in_worten(std::string_view ordner);
// Added to the message that a kept lesson cannot be read: the folder it is
// put aside in before the next change is kept.
std::string beiseite_in_worten(std::string_view ordner);

std::string stunde_als_datei(const StundenStand &stand);
// The lesson in a file's text, or the message that says why it cannot be
// read and what to do.
std::variant<StundenStand, std::string> stunde_aus_datei(std::string_view text);
