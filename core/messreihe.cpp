// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messreihe.h"

#include "conversions.h"
#include "html_table.h"
#include "run_in_words.h"
#include "simulation.h"
#include "turn_lines.h"
#include "uebergaenge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>

namespace {

// A number's words where it has no digits, as the list says them.
std::string without_digits(double x)
{
    // Tested first, because NaN < 0 is false and NaN would otherwise be called "unendlich".
    if (std::isnan(x))
        return "undefiniert";
    return x < 0 ? "-unendlich" : "unendlich";
}

// A row's disturbances in its cell: "nach 20: A + 20; nach 40: k1 = 0,2".
std::string stoerungen_kurz(std::span<const Stoerung> stoerungen)
{
    if (stoerungen.empty())
        return "keine";
    std::string text;
    for (const Stoerung &s : stoerungen)
        text.append(text.empty() ? "" : "; ").append("nach " + std::to_string(s.nach_spielzug) + ": " + aenderungen_in_worten(s));
    return text;
}

} // namespace

std::string neue_zeile_in_worten(std::size_t nummer)
{
    return "Neu in der Messreihe: Nr. " + std::to_string(nummer) + ".";
}

std::string zahl_deutsch(double x)
{
    return std::isfinite(x) ? format_kuerzest(x, ',', true) : without_digits(x);
}

std::string verhaeltnis_deutsch(double b, double a)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return "undefiniert";
    const double ratio = b / a;
    if (!std::isfinite(ratio))
        return without_digits(ratio);
    return format_zwei_stellen(ratio);
}

namespace {

// The row of a run computed from these five numbers.
Messung messung_von(const std::array<double, 5> &werte, const Simulation &simulation, std::vector<Stoerung> stoerungen,
                    std::string gruppe, std::string herkunft)
{
    const auto last = std::size_t(simulation.spielzug());
    const std::span<const double> a(simulation.anzahl_a().data(), last + 1);
    const std::span<const double> b(simulation.anzahl_b().data(), last + 1);
    // Settled after the last disturbance: from its turn on, where the
    // counts start anew.
    const std::size_t von = stoerungen.empty() ? 0 : std::size_t(stoerungen.back().nach_spielzug);
    const int gleich = int(von + gleich_ab(a.subspan(von), b.subspan(von)));
    return {werte, std::move(stoerungen), a.back(), b.back(), int(last), gleich, simulation.k1_ende(),
            simulation.k2_ende(), false, simulation.regel(), std::move(gruppe), std::move(herkunft)};
}

// One model to compute rows again in, made once: a model holds the tables
// of 10001 turns, which are cleared when made.
Simulation &rechner()
{
    thread_local const auto simulation = std::make_unique<Simulation>();
    return *simulation;
}

} // namespace

bool Messreihe::einsetzen(const std::array<double, 5> &werte, std::span<const Stoerung> stoerungen, Regel regel,
                          bool im_diagramm, std::string gruppe, std::string herkunft)
{
    Simulation &simulation = rechner();
    if (simulation.berechne_spielzuege(werte[0], werte[1], werte[2], werte[3], werte[4], stoerungen, regel)
        != RunOutcome::computed)
        return false;
    messungen_.push_back(messung_von(werte, simulation, {stoerungen.begin(), stoerungen.end()}, std::move(gruppe),
                                     std::move(herkunft)));
    messungen_.back().im_diagramm = im_diagramm;
    return true;
}

bool Messreihe::hat_herkunft(std::string_view link) const
{
    return std::any_of(messungen_.begin(), messungen_.end(), [link](const Messung &m) { return m.herkunft == link; });
}

bool Messreihe::hinzufuegen(const std::array<double, 5> &werte, const Simulation &simulation, std::string gruppe,
                            std::string herkunft)
{
    std::vector<Stoerung> stoerungen;
    for (const Sprung &sprung : simulation.spruenge())
        stoerungen.push_back(sprung.stoerung);
    if (!messungen_.empty() && messungen_.back().werte == werte && messungen_.back().stoerungen == stoerungen
        && messungen_.back().regel == simulation.regel() && messungen_.back().gruppe == gruppe)
        return false;
    messungen_.push_back(messung_von(werte, simulation, std::move(stoerungen), std::move(gruppe), std::move(herkunft)));
    return true;
}

bool Messreihe::nachrechnen(const std::array<double, 5> &werte, std::span<const Stoerung> stoerungen, Regel regel,
                            std::string gruppe, std::string herkunft)
{
    Simulation &simulation = rechner();
    if (simulation.berechne_spielzuege(werte[0], werte[1], werte[2], werte[3], werte[4], stoerungen, regel)
        != RunOutcome::computed)
        return false;
    return hinzufuegen(werte, simulation, std::move(gruppe), std::move(herkunft));
}

void Messreihe::im_diagramm_setzen(std::size_t zeile, bool gezeigt)
{
    // A row that does not exist is passed over here, while im_diagramm throws for it.
    if (zeile < messungen_.size())
        messungen_[zeile].im_diagramm = gezeigt;
}

std::vector<std::array<double, 5>> Messreihe::alle_werte() const
{
    std::vector<std::array<double, 5>> werte;
    werte.reserve(messungen_.size());
    for (const Messung &m : messungen_)
        werte.push_back(m.werte);
    return werte;
}

std::vector<std::vector<Stoerung>> Messreihe::alle_stoerungen() const
{
    // A row without disturbances gives an empty list, so index n here and in alle_werte means the
    // same row.
    std::vector<std::vector<Stoerung>> stoerungen;
    stoerungen.reserve(messungen_.size());
    for (const Messung &m : messungen_)
        stoerungen.push_back(m.stoerungen);
    return stoerungen;
}

std::vector<Regel> Messreihe::alle_regeln() const
{
    std::vector<Regel> regeln;
    regeln.reserve(messungen_.size());
    for (const Messung &m : messungen_)
        regeln.push_back(m.regel);
    return regeln;
}

void Messreihe::entfernen(std::size_t zeile)
{
    entfernen(std::span(&zeile, 1));
}

void Messreihe::entfernen(std::span<const std::size_t> zeilen, bool merken)
{
    std::vector<std::size_t> sorted;
    for (const std::size_t zeile : zeilen) {
        if (zeile < messungen_.size() && (sorted.empty() || zeile > sorted.back()))
            sorted.push_back(zeile);
    }
    if (sorted.empty())
        return;
    if (merken) {
        entfernt_.clear();
        for (const std::size_t zeile : sorted)
            entfernt_.emplace_back(zeile, messungen_[zeile]);
    }
    for (auto zeile = sorted.rbegin(); zeile != sorted.rend(); ++zeile)
        messungen_.erase(messungen_.begin() + std::ptrdiff_t(*zeile));
}

void Messreihe::leeren()
{
    // Emptying goes through entfernen and can be undone like any removal.
    std::vector<std::size_t> alle(messungen_.size());
    std::iota(alle.begin(), alle.end(), std::size_t(0));
    entfernen(alle);
}

bool Messreihe::rueckgaengig()
{
    if (entfernt_.empty())
        return false;
    zurueck_ab_ = std::min(entfernt_.front().first, messungen_.size());
    for (auto &[zeile, messung] : entfernt_)
        messungen_.insert(messungen_.begin() + std::ptrdiff_t(std::min(zeile, messungen_.size())), std::move(messung));
    entfernt_.clear();
    return true;
}

std::string Messreihe::zelle(std::size_t zeile, std::size_t spalte) const
{
    const Messung &m = messungen_.at(zeile);
    switch (spalte) {
    case 0:
        return std::to_string(zeile + 1);
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        return zahl_deutsch(m.werte[spalte - 1]);
    case 6:
        return m.regel == Regel::gleichzeitig ? "gleichzeitig; " + stoerungen_kurz(m.stoerungen)
                                              : stoerungen_kurz(m.stoerungen);
    case 7:
        return format_ganzzahl(m.a_ende);
    case 8:
        return format_ganzzahl(m.b_ende);
    case 9:
        return verhaeltnis_deutsch(m.b_ende, m.a_ende);
    case 10:
        return format_zwei_stellen(gleichgewichtskonstante(m.k1_ende, m.k2_ende, m.regel));
    case messreihe_spalten.size():
        return m.gruppe;
    case 11:
        return m.gleich_ab == m.spielzuege ? "noch nicht" : std::to_string(m.gleich_ab);
    default:
        break;
    }
    // The prediction's cells.
    const std::size_t i = spalte - messreihe_spalten.size() - 1;
    if (!m.vorhersage || i >= vorhersage_spalten.size())
        return {};
    if (i < 2)
        return i < m.vorhersage->mengen.size() ? zahl_deutsch(m.vorhersage->mengen[i]) : std::string();
    if (i < 5)
        return std::string(antworten[std::size_t(m.vorhersage->antworten[i - 2])]);
    return m.vorhersage->nach_ergebnis ? "nach einem Ergebnis" : "vor dem Lauf";
}

bool Messreihe::mit_vorhersagen() const
{
    return std::any_of(messungen_.begin(), messungen_.end(), [](const Messung &m) { return m.vorhersage.has_value(); });
}

void Messreihe::vorhersage_setzen(std::size_t zeile, const Vorhersage &vorhersage)
{
    if (zeile < messungen_.size())
        messungen_[zeile].vorhersage = vorhersage;
}

bool Messreihe::mit_gruppen() const
{
    return std::any_of(messungen_.begin(), messungen_.end(), [](const Messung &m) { return !m.gruppe.empty(); });
}

std::vector<std::string> Messreihe::kopf() const
{
    std::vector<std::string> kopf(messreihe_spalten.begin(), messreihe_spalten.end());
    if (mit_gruppen())
        kopf.emplace_back(gruppe_spalte);
    if (mit_vorhersagen())
        kopf.insert(kopf.end(), vorhersage_spalten.begin(), vorhersage_spalten.end());
    return kopf;
}

std::vector<std::string> Messreihe::zellen(std::size_t zeile) const
{
    std::vector<std::string> cells;
    for (std::size_t spalte = 0; spalte <= messreihe_spalten.size(); ++spalte) {
        if (spalte < messreihe_spalten.size() || mit_gruppen())
            cells.push_back(zelle(zeile, spalte));
    }
    for (std::size_t i = 0; i < vorhersage_spalten.size() && mit_vorhersagen(); ++i)
        cells.push_back(zelle(zeile, messreihe_spalten.size() + 1 + i));
    return cells;
}

std::string Messreihe::als_text(std::span<const std::size_t> zeilen) const
{
    std::string text;
    const auto append_line = [&text](const std::vector<std::string> &cells) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            text.append(i ? "\t" : "").append(cells[i]);
        text += '\n';
    };
    append_line(kopf());
    for (const std::size_t zeile : zeilen)
        append_line(zellen(zeile));
    return text;
}

std::string Messreihe::als_tabelle(std::span<const std::size_t> zeilen) const
{
    std::string table(html_table_start);
    append_html_row(table, "th", kopf());
    for (const std::size_t zeile : zeilen)
        append_html_row(table, "td", zellen(zeile));
    return table.append(html_table_end);
}

std::string entfernt_in_worten(std::size_t nummer, bool alle)
{
    if (alle)
        return "Die Messreihe ist leer. Strg+Z oder „Rückgängig“ holt die Zeilen zurück.";
    // Row numbers start at 1, which leaves 0 free to mean several rows.
    if (nummer > 0)
        return "Nr. " + std::to_string(nummer) + " ist entfernt. Strg+Z oder „Rückgängig“ holt die Zeile zurück.";
    return "Die Zeilen sind entfernt. Strg+Z oder „Rückgängig“ holt sie zurück.";
}

std::string geleert_in_worten(bool hatte_zeilen)
{
    return hatte_zeilen ? entfernt_in_worten(0, true) : "Die Messreihe ist leer.";
}

std::string kopiert_in_worten(std::size_t zeilen)
{
    return zeilen == 0 ? "Die Messreihe ist leer: Nach einer Berechnung lässt sie sich kopieren."
                       : "Die Messreihe ist in der Zwischenablage.";
}

std::string zurueck_in_worten(std::size_t anzahl)
{
    return anzahl == 1 ? "Die Zeile ist wieder da." : std::to_string(anzahl) + " Zeilen sind wieder da.";
}

std::string im_diagramm_in_worten(std::size_t nummer, bool gezeigt)
{
    return "Nr. " + std::to_string(nummer) + (gezeigt ? " im Diagramm." : " nicht im Diagramm.");
}
