// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uebergaenge.h"

#include "conversions.h"
#include "simulation.h"

#include <cmath>

namespace {

bool gleich(const Simulation &s, std::size_t t)
{
    return std::abs(s.uebergang_ab()[t] - s.uebergang_ba()[t]) < 0.5;
}

std::string im_spielzug(const Simulation &s, std::size_t t)
{
    return "Spielzug " + std::to_string(t) + ": " + format_zwei_stellen(s.uebergang_ab()[t]) + " von A nach B, "
        + format_zwei_stellen(s.uebergang_ba()[t]) + " von B nach A";
}

} // namespace

std::vector<GleichSchnell> gleich_schnell(const Simulation &simulation)
{
    std::vector<GleichSchnell> strecken;
    const auto last = std::size_t(simulation.spielzug());
    std::size_t von = 1;
    const auto strecke = [&](std::size_t bis) {
        GleichSchnell g{von, bis, std::nullopt};
        if (von <= bis && gleich(simulation, bis)) {
            std::size_t ab = bis;
            while (ab > von && gleich(simulation, ab - 1))
                --ab;
            // As the counts are said: what holds for the stretch's last turn
            // alone is no claim of its own.
            if (ab < bis)
                g.ab = ab;
        }
        strecken.push_back(g);
    };
    for (const Sprung &sprung : simulation.spruenge()) {
        strecke(std::size_t(sprung.stoerung.nach_spielzug));
        von = std::size_t(sprung.stoerung.nach_spielzug) + 1;
    }
    strecke(last);
    return strecken;
}

double gleichgewichtskonstante(double k1, double k2, Regel regel)
{
    return regel == Regel::gleichzeitig ? k1 / k2 : k1 * (1.0 - k2) / k2;
}

std::string uebergaenge_in_worten(const Simulation &simulation)
{
    const auto last = std::size_t(simulation.spielzug());
    if (last == 0)
        return {};
    std::string text = "Übergänge je Spielzug: " + im_spielzug(simulation, 1);
    if (last > 1)
        text += "; " + im_spielzug(simulation, last);
    text += ".";
    const std::vector<GleichSchnell> strecken = gleich_schnell(simulation);
    for (std::size_t i = 0; i < strecken.size(); ++i) {
        const GleichSchnell &g = strecken[i];
        if (i == 0)
            text += g.ab ? " Gleich schnell ab Spielzug " + std::to_string(*g.ab) + "."
                         : " Bis Spielzug " + std::to_string(g.bis) + " noch nicht gleich schnell.";
        else
            text += " Nach der Störung nach Spielzug " + std::to_string(g.von - 1)
                + (g.ab ? " wieder gleich schnell ab Spielzug " + std::to_string(*g.ab) + "."
                        : " bis Spielzug " + std::to_string(g.bis) + " noch nicht wieder gleich schnell.");
    }
    return text;
}

std::string regel_in_worten(Regel regel)
{
    if (regel == Regel::nacheinander)
        return {};
    return "Regel gleichzeitig: beide Übergänge vom Stand zu Beginn des Spielzugs, wie mit zwei Glasrohren.";
}

std::string regel_gewaehlt_in_worten(Regel regel)
{
    return std::string("Regel ")
        + (regel == Regel::gleichzeitig ? "gleichzeitig: wie mit zwei Glasrohren" : "nacheinander: k2 vom vermehrten B")
        + ". Sie gilt ab der nächsten Berechnung.";
}
