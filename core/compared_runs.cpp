// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compared_runs.h"

#include "turn_lines.h"

#include "conversions.h"
#include "curve_geometry.h"
#include "messreihe.h"
#include "run_in_words.h"
#include "simulation.h"
#include "turn_lines.h"

#include <algorithm>
#include <cmath>
#include <memory>

// Turns computed runs into what a shared plot needs: copied curves with their jumps, one scale,
// marks for measured values and a description in words. A Verlauf is copied from a Simulation at
// hand or from one computed again from its numbers. The scale grows in steps: gemeinsame_skala
// covers the runs, mit_messwerten then covers the measured values. marken does not clip, so it
// needs that widened scale for its marks to stay on the plot.
Verlauf verlauf_von(const Simulation &simulation)
{
    const auto end = std::size_t(simulation.spielzug()) + 1;
    Verlauf verlauf{{simulation.anzahl_a().begin(), simulation.anzahl_a().begin() + std::ptrdiff_t(end)},
                    {simulation.anzahl_b().begin(), simulation.anzahl_b().begin() + std::ptrdiff_t(end)},
                    sprungstellen(simulation, 0),
                    sprungstellen(simulation, 1)};
    verlauf.reference = eigene_referenz(simulation);
    return verlauf;
}

std::vector<Sprungstelle> sprungstellen(const Simulation &simulation, int kurve)
{
    // The order of the run's jumps is kept; any kurve other than 0 selects the counts of B.
    std::vector<Sprungstelle> stellen;
    for (const Sprung &sprung : simulation.spruenge())
        stellen.push_back({std::size_t(sprung.stoerung.nach_spielzug), kurve == 0 ? sprung.a_nachher : sprung.b_nachher});
    return stellen;
}

double eigene_referenz(const Simulation &simulation)
{
    const std::span<const double> a(simulation.anzahl_a().data(), std::size_t(simulation.spielzug()) + 1);
    const std::span<const double> b(simulation.anzahl_b().data(), a.size());
    // Without jumps the three-argument overload applies, where a nonzero initial A sets the scale
    // even if later counts are larger. With jumps the largest magnitude wins: an initial A of 100
    // raised to 250 by a disturbance gives 250, not 100.
    if (simulation.spruenge().empty())
        return vertical_reference(simulation.anfang_a(), a, b);
    std::vector<double> nachher;
    for (const Sprung &sprung : simulation.spruenge())
        nachher.insert(nachher.end(), {sprung.a_nachher, sprung.b_nachher});
    return vertical_reference(simulation.anfang_a(), a, b, nachher);
}

std::optional<Verlauf> verlauf_von(const std::array<double, 5> &werte, std::span<const Stoerung> stoerungen,
                                   Regel regel)
{
    // Two tables of 10001 turns: too large for a thread's stack.
    const auto simulation = std::make_unique<Simulation>();
    if (simulation->berechne_spielzuege(werte[0], werte[1], werte[2], werte[3], werte[4], stoerungen, regel)
        != RunOutcome::computed)
        return std::nullopt;
    return verlauf_von(*simulation);
}

Skala gemeinsame_skala(Skala eigene, std::span<const Verlauf> verglichen)
{
    Skala skala = eigene;
    for (const Verlauf &verlauf : verglichen) {
        // Compared by magnitude but taken with its sign: 100 against -300 gives -300. On a tie the
        // earlier reference stays.
        if (std::fabs(verlauf.reference) > std::fabs(skala.reference))
            skala.reference = verlauf.reference;
        skala.right_turn = std::max(skala.right_turn, verlauf.spielzuege());
    }
    return skala;
}

Skala mit_messwerten(Skala skala, std::span<const Messwert> werte)
{
    for (const Messwert &wert : werte) {
        for (const std::optional<double> &count : {wert.a, wert.b}) {
            if (count && std::fabs(*count) > std::fabs(skala.reference))
                skala.reference = std::fabs(*count);
        }
        skala.right_turn = std::max(skala.right_turn, std::size_t(wert.spielzug));
    }
    return skala;
}

std::vector<Marke> marken(std::span<const Messwert> werte, const Skala &skala, double width, double height)
{
    std::vector<Marke> result;
    // Both values are divisors below; a scale without turns or height has no place for a mark.
    if (skala.right_turn == 0 || skala.reference == 0)
        return result;
    // With width 400, height 200, right_turn 20 and reference 100, sx is 20 and sy is 2, so a
    // count of 25 at turn 5 lies at x 100, y 150.
    const double sx = width / double(skala.right_turn), sy = height / skala.reference;
    for (const Messwert &wert : werte) {
        const double x = double(wert.spielzug) * sx;
        if (wert.a)
            result.push_back({x, height - *wert.a * sy, true});
        if (wert.b)
            result.push_back({x, height - *wert.b * sy, false});
    }
    return result;
}

std::string vergleich_in_worten(const Messreihe &messreihe)
{
    std::string text;
    for (std::size_t zeile = 0; zeile < messreihe.zeilen(); ++zeile) {
        if (!messreihe.im_diagramm(zeile))
            continue;
        const Messung &m = messreihe.messung(zeile);
        text += text.empty() ? "Gestrichelt zum Vergleich: " : "; ";
        text += "Nr. " + std::to_string(zeile + 1) + " mit A " + zahl_deutsch(m.werte[0]) + ", B "
            + zahl_deutsch(m.werte[1]) + ", k1 " + zahl_deutsch(m.werte[2]) + " und k2 " + zahl_deutsch(m.werte[3]);
        // Each row by its own rule and disturbances, as the plot draws it.
        if (m.regel == Regel::gleichzeitig)
            text += ", Regel gleichzeitig";
        for (const Stoerung &s : m.stoerungen)
            text += ", Störung nach Spielzug " + std::to_string(s.nach_spielzug) + ": " + aenderungen_in_worten(s);
        text += ", nach Spielzug " + std::to_string(m.spielzuege) + " A " + format_ganzzahl(m.a_ende) + " und B "
            + format_ganzzahl(m.b_ende);
    }
    return text.empty() ? text : text + ".";
}
