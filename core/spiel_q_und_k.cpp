// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spiel_q_und_k.h"

#include "reaktion_rechnung.h"
#include "uebergaenge.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kein_wert = std::numeric_limits<double>::quiet_NaN();

std::optional<double> quotient(double a, double b)
{
    if (a < 0.0 || b < 0.0 || (a == 0.0 && b == 0.0))
        return kein_wert;
    if (a == 0.0)
        return std::nullopt;
    return b / a;
}

double konstante(double k1, double k2, Regel regel)
{
    const double k = gleichgewichtskonstante(k1, k2, regel);
    return k > 0.0 && std::isfinite(k) ? k : kein_wert;
}

bool zeichenbar(double x)
{
    return x > 0.0 && std::isfinite(x);
}

bool gleich_k(const std::optional<double> &q, double k)
{
    return q && zeichenbar(k) && std::abs(*q - k) < 1e-3 * k;
}

} // namespace

SpielQundK spiel_q_und_k(const Simulation &simulation, double k1, double k2)
{
    SpielQundK view;
    const auto letzter = std::size_t(simulation.spielzug());
    const Regel regel = simulation.regel();
    for (std::size_t t = 0; t <= letzter; ++t)
        view.q.push_back(quotient(simulation.anzahl_a()[t], simulation.anzahl_b()[t]));
    // K of each turn, changing from the turn after a disturbance.
    view.k.assign(letzter + 1, konstante(k1, k2, regel));
    std::vector<std::pair<std::size_t, double>> k_danach;
    for (const Sprung &sprung : simulation.spruenge()) {
        k1 = sprung.stoerung.k1.value_or(k1);
        k2 = sprung.stoerung.k2.value_or(k2);
        const auto nach = std::size_t(sprung.stoerung.nach_spielzug);
        const double k = konstante(k1, k2, regel);
        std::fill(view.k.begin() + std::ptrdiff_t(std::min(nach + 1, letzter + 1)), view.k.end(), k);
        k_danach.emplace_back(nach, k);
    }
    // The decades every Q and K drawn spans, at least one.
    double klein = 0.0, gross = 0.0;
    const auto dazu = [&](double x) {
        if (!zeichenbar(x))
            return;
        klein = klein > 0.0 ? std::min(klein, x) : x;
        gross = std::max(gross, x);
    };
    for (const std::optional<double> &q : view.q)
        dazu(q.value_or(0.0));
    for (const double k : view.k)
        dazu(k);
    for (const Sprung &sprung : simulation.spruenge())
        dazu(quotient(sprung.a_nachher, sprung.b_nachher).value_or(0.0));
    const int unten = klein > 0.0 ? int(std::floor(std::log10(klein))) : -1;
    const int oben = gross > 0.0 ? std::max(unten + 1, int(std::ceil(std::log10(gross)))) : 1;
    const auto hoehe = [unten, oben](double x) {
        return zeichenbar(x) ? (std::log10(x) - unten) / double(oben - unten) : kein_wert;
    };
    ReaktionsVersuch::Kurve q{"Q", {}, {}, {}};
    for (const std::optional<double> &wert : view.q)
        q.werte.push_back(hoehe(wert.value_or(0.0)));
    for (const Sprung &sprung : simulation.spruenge())
        q.spruenge.push_back({std::size_t(sprung.stoerung.nach_spielzug),
                              hoehe(quotient(sprung.a_nachher, sprung.b_nachher).value_or(0.0))});
    ReaktionsVersuch::Kurve k{"K", {}, {}, {6.0, 3.0}};
    for (const double wert : view.k)
        k.werte.push_back(hoehe(wert));
    for (const auto &[nach, wert] : k_danach)
        k.spruenge.push_back({nach, hoehe(wert)});
    view.kurven.push_back(std::move(q));
    view.kurven.push_back(std::move(k));
    // At most about eight labels, every so many decades.
    const int schritt = std::max(1, (oben - unten + 7) / 8);
    for (int d = unten; d <= oben; d += schritt)
        view.achse.push_back({double(d - unten) / double(oben - unten), zehnerpotenz(d)});
    view.von = zehnerpotenz(unten);
    view.bis = zehnerpotenz(oben);
    return view;
}

namespace {

// Q against K at a stretch's start, which transfer leads, and from when
// Q = K to the stretch's end.
std::string abschnitt_in_worten(const std::optional<double> &q, double k, const std::vector<std::optional<double>> &verlauf,
                                std::size_t von, std::size_t bis)
{
    if (!zeichenbar(k))
        return "Mit diesen Konstanten gibt es kein K über 0: Q strebt keinem Wert zu.";
    const std::string kk = "K = " + vier_stellen(k);
    if (gleich_k(q, k))
        return "Q = " + kk + ": Von A nach B geht so viel wie zurück.";
    std::string text;
    if (!q) {
        text = "Q ist unbegrenzt, A fehlt; " + kk + ": Von B nach A geht mehr als hin";
    } else if (std::isnan(*q)) {
        return "Q = B : A lässt sich nicht bilden (A und B sind 0, oder eine Anzahl ist negativ).";
    } else if (*q == 0.0) {
        text = "Q = 0, noch fehlt B; " + kk + ": Von A nach B geht mehr als zurück";
    } else {
        const bool hin = *q < k;
        text = "Q = " + vier_stellen(*q) + (hin ? " < " : " > ") + kk
            + (hin ? ": Von A nach B geht mehr als zurück" : ": Von B nach A geht mehr als hin");
    }
    std::size_t ab = bis + 1;
    while (ab > von + 1 && gleich_k(verlauf[ab - 1], k))
        --ab;
    if (ab <= bis)
        return text + ", bis Q = K ab Spielzug " + std::to_string(ab) + ".";
    return text + "; bis Spielzug " + std::to_string(bis) + " ist Q noch nicht K.";
}

} // namespace

std::string spiel_q_und_k_in_worten(const Simulation &simulation, const SpielQundK &view)
{
    const auto letzter = std::size_t(simulation.spielzug());
    std::string text = "Q = B : A";
    text += " gegen K auf einer logarithmischen Achse von " + view.von + " bis " + view.bis + ". ";
    std::size_t von = 0;
    std::optional<double> q = view.q[0];
    double k = view.k[0];
    const std::vector<Sprung> &spruenge = simulation.spruenge();
    for (std::size_t i = 0; i <= spruenge.size(); ++i) {
        const std::size_t bis = i < spruenge.size() ? std::size_t(spruenge[i].stoerung.nach_spielzug) : letzter;
        if (i > 0)
            text += " Nach der Störung nach Spielzug " + std::to_string(von) + ": ";
        text += abschnitt_in_worten(q, k, view.q, von, bis);
        if (i < spruenge.size()) {
            von = bis;
            q = quotient(spruenge[i].a_nachher, spruenge[i].b_nachher);
            k = view.k[std::min(bis + 1, letzter)];
        }
    }
    return text;
}
