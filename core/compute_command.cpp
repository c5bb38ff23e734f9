// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compute_command.h"

#include "conversions.h"
#include "messreihe.h"
#include "run_in_words.h"
#include "simulation.h"

#include <algorithm>
#include <cmath>

namespace {

// Decides whether typed texts can be computed, and gives either a German message for the first
// fault or a finished run. The texts pass through stages that rely on each other: the five fields
// must be filled and in range, then the disturbances are checked as text, then converted, then
// played to see that no count is overdrawn, and last the simulation runs. For a fit, the same text
// checks and conversion are used without the playing stage. Disturbances are counted from 0 in the
// code and from 1 in the messages.
std::string nummer(std::size_t i)
{
    return "Störung " + std::to_string(i + 1);
}

// Where the disturbances must lie: before the last turn of the run, or of
// the measured values a fit is made from.
struct Bezug
{
    int spielzuege;
    bool gemessen;
};

std::string vor_dem_letzten(const Bezug &bezug)
{
    return bezug.gemessen ? "vor dem letzten gemessenen Spielzug (" + std::to_string(bezug.spielzuege) + ")"
                          : "vor dem letzten Spielzug des Laufs";
}

// What is wrong with the disturbances as typed, before the run: the first
// fault, named by its disturbance.
std::optional<std::string> stoerungen_pruefen(std::span<const StoerungTexts> texte, double k1, double k2,
                                              const Bezug &bezug)
{
    if (texte.size() > max_stoerungen)
        return "Höchstens " + std::to_string(max_stoerungen) + " Störungen sind möglich: bitte eine entfernen.";
    const int spielzuege = bezug.spielzuege;
    int vorige = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const StoerungTexts &t = texte[i];
        if (std::all_of(t.begin(), t.end(), [](std::string_view text) { return text.empty(); }))
            return nummer(i) + " ist leer: bitte den Spielzug und eine Änderung eingeben oder die Störung entfernen.";
        if (t[0].empty())
            return nummer(i) + ": Bitte den Spielzug eingeben, nach dem sie geschieht.";
        if (spielzuege < 2)
            return bezug.gemessen
                ? nummer(i) + ": Messwerte bis Spielzug " + std::to_string(spielzuege)
                    + " lassen keinen Spielzug für eine Störung. Bitte Werte späterer Spielzüge eingeben oder die "
                      "Störung entfernen."
                : nummer(i) + ": Ein Lauf mit nur einem Spielzug kann nicht gestört werden. Bitte mehr Spielzüge "
                              "eingeben oder die Störung entfernen.";
        const double nach = text_zu_zahl(t[0]);
        if (!(nach >= 1.0 && nach <= spielzuege - 1 && nach == std::floor(nach)))
            return nummer(i) + ": Der Spielzug muss eine ganze Zahl von 1 bis " + std::to_string(spielzuege - 1)
                + " sein, " + vor_dem_letzten(bezug) + ".";
        if (static_cast<int>(nach) <= vorige)
            return nummer(i) + ": Der Spielzug muss nach dem der " + nummer(i - 1) + " (Spielzug "
                + std::to_string(vorige) + ") liegen.";
        vorige = static_cast<int>(nach);
        for (const auto &[feld, name] : {std::pair{1, "A"}, {2, "B"}}) {
            if (!t[std::size_t(feld)].empty() && !zu_ganzzahl16(text_zu_zahl(t[std::size_t(feld)])))
                return nummer(i) + ": Die Änderung von " + name + " muss zwischen -32768 und 32767 liegen.";
        }
        // Where the constants are not known yet (a fit's), a typed one
        // counts as a change.
        const bool neues_k1 = !t[3].empty() && !(text_zu_zahl(t[3]) == k1);
        const bool neues_k2 = !t[4].empty() && !(text_zu_zahl(t[4]) == k2);
        if (text_zu_zahl(t[1]) == 0.0 && text_zu_zahl(t[2]) == 0.0 && !neues_k1 && !neues_k2)
            return nummer(i) + " ändert nichts: bitte eine Änderung von A oder B oder ein neues k1 oder k2 "
                               "eingeben oder die Störung entfernen.";
        k1 = neues_k1 ? text_zu_zahl(t[3]) : k1;
        k2 = neues_k2 ? text_zu_zahl(t[4]) : k2;
    }
    return std::nullopt;
}

// A disturbance that takes away more than there is, found by playing the
// run up to each one. A count may be taken away whole as the list shows
// it, rounded: the model then empties it.
std::optional<std::string> entnahme_pruefen(std::span<const Stoerung> stoerungen, const std::array<double, 5> &werte,
                                            Regel regel)
{
    const auto staende = stand_vor_stoerungen(werte[0], werte[1], werte[2], werte[3], stoerungen, regel);
    for (std::size_t i = 0; i < stoerungen.size(); ++i) {
        const Stoerung &s = stoerungen[i];
        struct Zahl
        {
            double aenderung;
            double anzahl;
            const char *name;
        };
        for (const Zahl &z : {Zahl{s.aenderung_a, staende[i][0], "A"}, Zahl{s.aenderung_b, staende[i][1], "B"}}) {
            const auto [aenderung, anzahl, name] = z;
            if (aenderung < 0.0 && !(-aenderung <= std::round(anzahl)))
                return nummer(i) + ": Nach Spielzug " + std::to_string(s.nach_spielzug) + " sind nur "
                    + format_zwei_stellen(anzahl) + " Teilchen " + name + " da; es können nicht "
                    + format_kuerzest(-aenderung, ',', false) + " weggenommen werden. Bitte höchstens "
                    + format_ganzzahl(std::max(0.0, std::round(anzahl))) + " wegnehmen.";
        }
    }
    return std::nullopt;
}

bool ist_spielzahl(double z)
{
    return z >= 1.0 && z <= max_spielzuege && z == std::floor(z);
}

} // namespace

std::optional<std::string> berechnung_auswerten(Simulation &simulation, const FieldTexts &texts)
{
    // An empty list passes the disturbance checks at once, so both overloads share one path.
    return berechnung_auswerten(simulation, texts, {});
}

std::optional<std::string> berechnung_auswerten(Simulation &simulation, const FieldTexts &texts,
                                                std::span<const StoerungTexts> stoerungen, Regel regel)
{
    if (std::any_of(texts.begin(), texts.end(), [](std::string_view text) { return text.empty(); }))
        return "Werte eingeben!";
    const std::array<double, 5> werte = gelesene_werte(texts);
    std::vector<Stoerung> gelesen;
    // The five fields' own rules come first; a disturbance only counts in a
    // run that may be computed.
    if (zu_ganzzahl16(werte[0]) && ist_spielzahl(werte[4])) {
        if (std::optional<std::string> message
            = stoerungen_pruefen(stoerungen, werte[2], werte[3], {static_cast<int>(werte[4]), false}))
            return message;
        gelesen = gelesene_stoerungen(stoerungen);
        if (std::optional<std::string> message = entnahme_pruefen(gelesen, werte, regel))
            return message;
    }
    switch (simulation.berechne_spielzuege(werte[0], werte[1], werte[2], werte[3], werte[4], gelesen, regel)) {
    case RunOutcome::turns_refused:
        return "Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein.";
    case RunOutcome::initial_a_refused:
        return "Die Anzahl der Teilchen A muss zwischen -32768 und 32767 liegen.";
    case RunOutcome::stoerung_refused: // checked above
    case RunOutcome::computed:
        break;
    }
    return std::nullopt;
}

std::vector<Stoerung> gelesene_stoerungen(std::span<const StoerungTexts> stoerungen)
{
    std::vector<Stoerung> gelesen;
    for (const StoerungTexts &t : stoerungen) {
        Stoerung s;
        // Checked before a run; a turn beyond the tables reads as none.
        const double nach = text_zu_zahl(t[0]);
        s.nach_spielzug = nach >= 0.0 && nach <= max_spielzuege ? static_cast<int>(nach) : 0;
        s.aenderung_a = text_zu_zahl(t[1]);
        s.aenderung_b = text_zu_zahl(t[2]);
        if (!t[3].empty())
            s.k1 = text_zu_zahl(t[3]);
        if (!t[4].empty())
            s.k2 = text_zu_zahl(t[4]);
        gelesen.push_back(s);
    }
    return gelesen;
}

std::variant<std::vector<Stoerung>, std::string> stoerungen_fuer_anpassung(std::span<const StoerungTexts> stoerungen,
                                                                          int spielzuege)
{
    if (std::optional<std::string> message
        = stoerungen_pruefen(stoerungen, std::nan(""), std::nan(""), {spielzuege, true}))
        return *message;
    return gelesene_stoerungen(stoerungen);
}

std::variant<std::vector<Stoerung>, std::string> stoerungen_fuer_link(std::span<const StoerungTexts> stoerungen,
                                                                     std::string_view spielzuege)
{
    if (stoerungen.empty())
        return std::vector<Stoerung>();
    const double z = text_zu_zahl(spielzuege);
    if (!ist_spielzahl(z))
        return std::string("Die Störungen gehen erst mit einer ganzen Zahl von 1 bis 10000 im Feld „Spielzüge“ in "
                           "den Link: bitte die Spielzüge eingeben oder die Störungen entfernen.");
    if (std::optional<std::string> message
        = stoerungen_pruefen(stoerungen, std::nan(""), std::nan(""), {static_cast<int>(z), false}))
        return *message;
    return gelesene_stoerungen(stoerungen);
}

std::optional<std::string> lauf_abgelehnt(const std::array<double, 5> &werte, std::span<const Stoerung> stoerungen,
                                          Regel regel)
{
    if (!zu_ganzzahl16(werte[0]))
        return "Die Anzahl der Teilchen A muss zwischen -32768 und 32767 liegen.";
    if (!ist_spielzahl(werte[4]))
        return "Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein.";
    for (std::size_t i = 0; i < stoerungen.size(); ++i) {
        if (stoerungen[i].nach_spielzug >= werte[4])
            return nummer(i) + ": Der Spielzug muss eine ganze Zahl von 1 bis "
                + std::to_string(static_cast<int>(werte[4]) - 1) + " sein, vor dem letzten Spielzug des Laufs.";
    }
    return entnahme_pruefen(stoerungen, werte, regel);
}

std::array<double, 5> gelesene_werte(const FieldTexts &texts)
{
    return {text_zu_zahl(texts[0]), text_zu_zahl(texts[1]), text_zu_zahl(texts[2]), text_zu_zahl(texts[3]),
            text_zu_zahl(texts[4])};
}

namespace {

// At most ten characters of a text, cut between characters, as a message
// quotes what was typed.
std::string kurz(std::string_view text)
{
    std::size_t zeichen = 0, ende = 0;
    while (ende < text.size() && zeichen < 10) {
        ++ende;
        while (ende < text.size() && (static_cast<unsigned char>(text[ende]) & 0xc0) == 0x80)
            ++ende;
        ++zeichen;
    }
    return std::string(text.substr(0, ende)) + (ende < text.size() ? "…" : "");
}

std::string digits_at_start(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9')
        ++n;
    return std::string(text.substr(0, n));
}

// Why a field's text was not read whole and how to write it; empty where
// it was.
std::string nicht_ganz(std::string_view name, std::string_view text)
{
    if (text.empty())
        return {};
    const Lesung lesung = gelesen(text);
    if (!lesung.zahl.empty() && lesung.rest.empty())
        return {};
    std::string hinweis = std::string(name) + " gelesen als " + zahl_deutsch(text_zu_zahl(text)) + ": ";
    const std::string nachkomma = lesung.rest.starts_with(',') ? digits_at_start(lesung.rest.substr(1)) : "";
    if (!nachkomma.empty() && lesung.zahl.find_first_of(".eE") == std::string::npos)
        return hinweis + "ein Komma beendet die Zahl, bitte " + (lesung.zahl.empty() ? "0" : lesung.zahl) + "."
            + nachkomma + " schreiben";
    if (!nachkomma.empty())
        return hinweis + "ein Komma beendet die Zahl, bitte einen Punkt vor die Nachkommastellen schreiben";
    if (lesung.zahl.empty() && lesung.rest.empty())
        return hinweis + "im Feld stehen nur Leerzeichen, bitte eine Zahl schreiben";
    if (lesung.zahl.empty())
        return hinweis + "„" + kurz(lesung.rest) + "“ beginnt nicht mit einer Zahl, bitte eine Zahl schreiben";
    return hinweis + "„" + kurz(lesung.rest) + "“ nach der Zahl zählt nicht, bitte nur die Zahl schreiben";
}

} // namespace

constexpr std::array<std::string_view, 5> feldnamen{"A", "B", "k1", "k2", "Spielzüge"};

std::string feld_lesehinweis(std::size_t feld, std::string_view text)
{
    return feld < feldnamen.size() ? nicht_ganz(feldnamen[feld], text) : std::string();
}

std::string benannter_lesehinweis(std::string_view name, std::string_view text)
{
    return nicht_ganz(name, text);
}

std::string lesehinweis(const FieldTexts &texts, std::span<const StoerungTexts> stoerungen)
{
    constexpr std::array<std::string_view, 5> stoerungsfelder{"nach Spielzug", "A ändern um", "B ändern um",
                                                              "neues k1", "neues k2"};
    std::string text;
    const auto dazu = [&text](std::string hinweis) {
        if (!hinweis.empty())
            text.append(text.empty() ? "" : "; ").append(hinweis);
    };
    for (std::size_t i = 0; i < feldnamen.size(); ++i)
        dazu(nicht_ganz(feldnamen[i], texts[i]));
    for (std::size_t s = 0; s < stoerungen.size(); ++s) {
        for (std::size_t i = 0; i < stoerungsfelder.size(); ++i)
            dazu(nicht_ganz(nummer(s) + ", " + std::string(stoerungsfelder[i]), stoerungen[s][i]));
    }
    return text.empty() ? text : text + ".";
}

std::string run_announcement(const Simulation &simulation)
{
    // The tables are indexed with the last turn played, so the announcement belongs after a
    // successful run.
    const int last = simulation.spielzug();
    return "Berechnung fertig: " + turns_in_words(std::size_t(last)) + ". Nach Spielzug " + std::to_string(last)
        + " A " + format_ganzzahl(simulation.anzahl_a()[std::size_t(last)]) + " und B "
        + format_ganzzahl(simulation.anzahl_b()[std::size_t(last)]) + ".";
}

std::string stoerungen_voll_in_worten()
{
    return "Höchstens " + std::to_string(max_stoerungen) + " Störungen sind möglich: Für eine weitere bitte eine "
        "entfernen.";
}
