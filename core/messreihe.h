// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "simulation.h"
#include "vorhersage.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One run of a Messreihe: the five numbers as the reading rule read them,
// and what the run showed at its end.
struct Messung
{
    // A, B, k1, k2 and the turns, in the order of the fields.
    std::array<double, 5> werte{};
    // The run's disturbances, in order.
    std::vector<Stoerung> stoerungen;
    // The counts after the last turn (after the last disturbance),
    // unrounded.
    double a_ende = 0.0;
    double b_ende = 0.0;
    int spielzuege = 0;
    // The turn from which the rounded counts no longer change.
    int gleich_ab = 0;
    // The rate constants in force at the end, after the last disturbance.
    double k1_ende = 0.0;
    double k2_ende = 0.0;
    // Drawn in the plot beside the current run ("im Diagramm").
    bool im_diagramm = false;
    // How the run took its transfers; a row under "gleichzeitig" says so in
    // its disturbances' cell.
    Regel regel = Regel::nacheinander;
    // The group whose link brought the row; empty for a run made here.
    std::string gruppe;
    // The link that brought the row (its part after "#"); empty for a run
    // made here. A link's rows count as joined while one of them is here.
    std::string herkunft;
    // The group's prediction for the run, where its task asked for one.
    std::optional<Vorhersage> vorhersage = {};
};

// The columns of a Messreihe, as their headings read.
// "K aus k1, k2" is the ratio B : A at which the constants at the end let a
// run settle.
inline constexpr std::array<std::string_view, 12> messreihe_spalten = {
    "Nr.", "A", "B", "k1", "k2", "Spielzüge", "Störung", "A am Ende", "B am Ende", "B : A", "K aus k1, k2",
    "gleich ab Spielzug"};

// The column of the group whose link brought a row: the table, its copies
// and the Protokoll have it after the others while a row has a group.
inline constexpr std::string_view gruppe_spalte = "Gruppe";
// The columns of a group's prediction, after the group's: the table, its
// copies and the Protokoll have them while a row has a prediction. The
// statements are numbered as the task asks them (aussagen).
inline constexpr std::array<std::string_view, 6> vorhersage_spalten = {
    "Vorhersage A", "Vorhersage B", "Aussage 1", "Aussage 2", "Aussage 3", "Vorhersage gegeben"};

// The runs of a lesson, one row for each run shown, to compare them side by
// side. It lives as long as the window or the page; nothing is saved.
class Messreihe
{
public:
    // Adds the run just computed from these five numbers and the
    // disturbances and rule it holds. Adds nothing, and says so, when they
    // are exactly those of the last row: the same run again.
    bool hinzufuegen(const std::array<double, 5> &werte, const Simulation &simulation, std::string gruppe = {},
                     std::string herkunft = {});
    // Adds a row handed on in a link, its run computed again; adds nothing
    // where the run is refused or repeats the last row.
    bool nachrechnen(const std::array<double, 5> &werte, std::span<const Stoerung> stoerungen = {},
                     Regel regel = Regel::nacheinander, std::string gruppe = {}, std::string herkunft = {});
    // Puts back a row as it was kept, its run computed again, also where it
    // repeats the one before; false where the run is refused.
    bool einsetzen(const std::array<double, 5> &werte, std::span<const Stoerung> stoerungen, Regel regel,
                   bool im_diagramm, std::string gruppe, std::string herkunft);
    // Whether a row that the link brought is here.
    bool hat_herkunft(std::string_view link) const;
    void entfernen(std::size_t zeile);
    // Removes the given rows (ascending) at once; an undo brings them back
    // only where they are remembered for it.
    void entfernen(std::span<const std::size_t> zeilen, bool merken = true);
    void leeren();
    // Brings back the rows of the last removal or emptying, each at the
    // place it had, before rows added since; false when there is none.
    bool rueckgaengig();
    bool rueckgaengig_moeglich() const { return !entfernt_.empty(); }
    // The place of the first row the last undo brought back: the focus goes
    // there.
    std::size_t zurueck_ab() const { return zurueck_ab_; }

    bool im_diagramm(std::size_t zeile) const { return messungen_.at(zeile).im_diagramm; }
    void im_diagramm_setzen(std::size_t zeile, bool gezeigt);
    // The five numbers of every row, and the disturbances of every row, as
    // a link hands them on.
    std::vector<std::array<double, 5>> alle_werte() const;
    std::vector<std::vector<Stoerung>> alle_stoerungen() const;
    std::vector<Regel> alle_regeln() const;

    std::size_t zeilen() const { return messungen_.size(); }
    // Whether a row came with a group, and so the column "Gruppe" is shown;
    // the columns then (messreihe_spalten, and "Gruppe" where it is shown).
    bool mit_gruppen() const;
    // Whether a row holds a prediction, and so its columns are shown.
    bool mit_vorhersagen() const;
    std::size_t spalten() const
    {
        return messreihe_spalten.size() + (mit_gruppen() ? 1 : 0) + (mit_vorhersagen() ? vorhersage_spalten.size() : 0);
    }
    // The prediction given for the row's run.
    void vorhersage_setzen(std::size_t zeile, const Vorhersage &vorhersage);
    std::vector<std::string> kopf() const;
    const Messung &messung(std::size_t zeile) const { return messungen_.at(zeile); }

    // The cell as the table shows it, in German notation; the column after
    // messreihe_spalten is the group's, the next ones the prediction's
    // (vorhersage_spalten), whether or not they are shown.
    std::string zelle(std::size_t zeile, std::size_t spalte) const;

    // The rows (ascending), with the headings first: as text with tabs for
    // an editor, and as an HTML table whose cells a spreadsheet reads as
    // numbers.
    std::string als_text(std::span<const std::size_t> zeilen) const;
    std::string als_tabelle(std::span<const std::size_t> zeilen) const;

private:
    std::vector<std::string> zellen(std::size_t zeile) const;

    std::vector<Messung> messungen_;
    // The rows the last removal or emptying took, by their places then,
    // ascending.
    std::vector<std::pair<std::size_t, Messung>> entfernt_;
    std::size_t zurueck_ab_ = 0;
};

// What a screen reader hears after the run's announcement when the run
// added row `nummer` (from 1): one sentence.
std::string neue_zeile_in_worten(std::size_t nummer);

// What a screen reader hears when rows go and come back: `nummer` is the
// removed row's (from 1), or 0 when several rows or all went.
std::string entfernt_in_worten(std::size_t nummer, bool alle);
// What "Messreihe leeren" says: that the rows went, or that there were none.
std::string geleert_in_worten(bool hatte_zeilen);
// What "Messreihe kopieren" says of a Messreihe with these rows, copied.
std::string kopiert_in_worten(std::size_t zeilen);
std::string zurueck_in_worten(std::size_t anzahl);
// A row ticked or unticked "im Diagramm".
std::string im_diagramm_in_worten(std::size_t nummer, bool gezeigt);

// A number as read, in German notation: the shortest digits that give the
// same number back, with a decimal comma; "1,5", "100", "0,05", "1,5e+25".
std::string zahl_deutsch(double x);

// B : A after the last turn, to two decimals with a decimal comma; where it
// has no value, the words for such values: "unendlich", "-unendlich",
// "undefiniert".
std::string verhaeltnis_deutsch(double b, double a);
