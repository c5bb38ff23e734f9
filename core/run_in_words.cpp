// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_in_words.h"

#include "conversions.h"
#include "messreihe.h"
#include "simulation.h"
#include "turn_lines.h"

#include <cmath>

namespace {

// Puts a run's counts into German sentences for a screen reader. settled_from is the measure
// behind both descriptions: plot_description applies it to the whole run, stoerungen_in_worten to
// the stretch before and the stretch after each disturbance. Counts match when they round to the
// same whole number; equal infinities match as equal values, and NaN matches only NaN.
bool shown_alike(double x, double y)
{
    if (x == y) // a settled run repeats its counts exactly
        return true;
    if (std::isnan(x) || std::isnan(y))
        return std::isnan(x) && std::isnan(y);
    return std::round(x) == std::round(y);
}

} // namespace

std::string_view leere_liste(bool lauf_gezeigt)
{
    return lauf_gezeigt ? "Die Liste ist nach der Meldung leer. Das Diagramm zeigt noch die letzte Berechnung; in "
                          "der Messreihe steht sie zum Kopieren."
                        : no_run_yet;
}

std::string turns_in_words(std::size_t turns)
{
    return std::to_string(turns) + (turns == 1 ? " Spielzug" : " Spielzüge");
}

std::size_t settled_from(std::span<const double> a, std::span<const double> b)
{
    if (a.empty())
        return 0;
    const std::size_t last = a.size() - 1;
    std::size_t first = last;
    // With A at 10, 20, 30.2, 30.4 and B constant, turns 3 and 2 both read 30 and turn 1 reads 20,
    // so the result is 2. b must be at least as long as a.
    while (first > 0 && shown_alike(a[first - 1], a[last]) && shown_alike(b[first - 1], b[last]))
        --first;
    return first;
}

std::size_t gleich_ab(std::span<const double> a, std::span<const double> b)
{
    if (a.empty())
        return 0;
    if (!std::isfinite(a.back()) || !std::isfinite(b.back()))
        return a.size() - 1;
    return settled_from(a, b);
}

std::string plot_description(std::span<const double> a, std::span<const double> b)
{
    if (a.size() < 2)
        return std::string(no_run_yet);
    const std::size_t last = a.size() - 1;
    std::string text = "Zwei Kurven über " + turns_in_words(last) + ". Zu Beginn A " + format_ganzzahl(a.front())
        + " und B " + format_ganzzahl(b.front()) + ", nach Spielzug " + std::to_string(last) + " A "
        + format_ganzzahl(a.back()) + " und B " + format_ganzzahl(b.back()) + ".";

    const std::size_t first = settled_from(a, b);
    const std::string from = first == 0 ? "Von Beginn an" : "Ab Spielzug " + std::to_string(first);
    // Tested first, since a run that ended in infinity or NaN can look settled and would otherwise
    // be called unchanging.
    if (!std::isfinite(a.back()) || !std::isfinite(b.back()))
        text += " " + from + " sind die Zahlen zu groß zum Rechnen.";
    else if (first == last)
        text += " Bis zum letzten Spielzug ändern sich die gerundeten Zahlen noch.";
    else
        text += " " + from + " bleiben A " + format_ganzzahl(a.back()) + " und B " + format_ganzzahl(b.back()) + " gleich.";
    return text;
}

std::string stoerungen_in_worten(const Simulation &simulation)
{
    std::string text;
    const std::vector<Sprung> &spruenge = simulation.spruenge();
    const std::span<const double> a(simulation.anzahl_a().data(), std::size_t(simulation.spielzug()) + 1);
    const std::span<const double> b(simulation.anzahl_b().data(), a.size());
    std::size_t von = 0;
    for (std::size_t i = 0; i < spruenge.size(); ++i) {
        const Sprung &sprung = spruenge[i];
        const auto nach = std::size_t(sprung.stoerung.nach_spielzug);
        const std::size_t bis = i + 1 < spruenge.size() ? std::size_t(spruenge[i + 1].stoerung.nach_spielzug)
                                                        : a.size() - 1;
        const std::size_t vorher = von + gleich_ab(a.subspan(von, nach - von + 1), b.subspan(von, nach - von + 1));
        const std::size_t nachher = nach + gleich_ab(a.subspan(nach, bis - nach + 1), b.subspan(nach, bis - nach + 1));
        text.append(text.empty() ? "" : " ")
            .append("Störung nach Spielzug " + std::to_string(nach) + " (" + aenderungen_in_worten(sprung.stoerung)
                    + "): ")
            .append(vorher < nach ? "vorher gleich ab Spielzug " + std::to_string(vorher) : "vorher noch nicht gleich")
            .append(nachher < bis ? ", wieder gleich ab Spielzug " + std::to_string(nachher)
                                  : ", bis Spielzug " + std::to_string(bis) + " noch nicht wieder gleich")
            .append("; B : A vorher " + verhaeltnis_deutsch(sprung.b_vorher, sprung.a_vorher) + ", nachher "
                    + verhaeltnis_deutsch(b[bis], a[bis]) + ".");
        von = nach;
    }
    return text;
}
