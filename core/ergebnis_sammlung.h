// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messreihe.h"
#include "reaktions_versuch.h"
#include "simulation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A link's rows, each computed again with its disturbances (one list a row,
// where given), after those the Messreihe holds. A row that a typed run
// would refuse stays out, and the message names it and why; neu tells
// whether a row joined. A row joins with its prediction, where one went
// with it.
std::string zeilen_nachrechnen(Messreihe &reihe, std::span<const std::array<double, 5>> zeilen,
                               std::span<const std::vector<Stoerung>> stoerungen, std::span<const Regel> regeln,
                               const std::string &gruppe, const std::string &herkunft, bool &neu,
                               std::span<const std::optional<Vorhersage>> vorhersagen = {});

// "Ergebnisse sammeln" and the camera: the groups' links whose rows join the
// game's Messreihe and the reactions' tables, and the last collection, which
// one undo takes back whole while the Messreihe has not changed otherwise.
class ErgebnisSammlung
{
public:
    struct Ergebnis
    {
        std::string meldung;
        bool reihe = false;      // the game's Messreihe changed
        bool reaktionen = false; // the reactions' tables changed
    };

    // Every link in the text, in its order, adds its rows under its group's
    // name, or "Link n" where it names none; the same link again, now or
    // later, adds none. One message names each link that cannot be read or
    // holds no rows, while the others join; in_worten() says what joined.
    Ergebnis sammeln(std::string_view text, Messreihe &reihe, ReaktionsVersuch &reaktion);
    const std::string &in_worten() const { return worte_; }

    // Every code after kamera_beginnen() joins one collection; a code seen
    // since then is passed over: none. code_in_worten() says what the last
    // code brought, empty where it could not be read.
    void kamera_beginnen();
    std::optional<Ergebnis> code_sammeln(std::string_view text, Messreihe &reihe, ReaktionsVersuch &reaktion);
    const std::string &code_in_worten() const { return code_worte_; }
    std::string kamera_aus_in_worten() const;

    bool zuruecknehmbar() const { return letzte_.zeilen > 0; }
    // Takes the rows of the last collection back at once and forgets its
    // links, so that they join again.
    Ergebnis zuruecknehmen(Messreihe &reihe, ReaktionsVersuch &reaktion);
    // The Messreihe changed otherwise: the last collection can no longer be
    // taken back.
    void abschliessen() { letzte_ = {}; }
    // A lesson put in place: nothing collected, the camera as at the start.
    void zuruecksetzen();

private:
    // The last collection: where its rows begin, how many, and its links.
    struct Letzte
    {
        std::size_t ab = 0;
        std::size_t zeilen = 0; // the game's and the reactions' together
        std::vector<std::string> links;
        std::size_t reaktionszeilen = 0; // of them the reactions'; the links name them
    };
    // One link's rows into the collection under the name; false where they
    // cannot join, and the message says why.
    bool link_sammeln(const std::string &link, const std::string &name, Letzte &sammlung, Ergebnis &ergebnis,
                      Messreihe &reihe, ReaktionsVersuch &reaktion);
    bool reaktion_sammeln(const ReaktionsAufgabe &aufgabe, const std::string &link, const std::string &name,
                          Letzte &sammlung, Ergebnis &ergebnis, ReaktionsVersuch &reaktion);

    Letzte letzte_;
    std::string worte_;
    bool kamera_neu_ = true;
    std::size_t kamera_codes_ = 0; // the codes read since the camera began
    std::set<std::string, std::less<>> kamera_gesehen_; // every code's text seen since then
    std::string code_worte_;
};

// The highest n of the rows' groups named "Link n": links without a group's
// name go on from there.
std::size_t links_vorher(const Messreihe &reihe);
