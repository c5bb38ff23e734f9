// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion_anpassung.h"

#include "zwei_parameter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// 10 to the power e, by the model's own exponential: the same on every
// machine, and no second exponential in the page.
double zehn_hoch(double e)
{
    return exp_gleich(e * 2.302585092994045684);
}

constexpr double kleinster_exponent = -6.0;
constexpr double groesster_exponent = 3.0;

double im_bereich(double exponent)
{
    return std::clamp(exponent, kleinster_exponent, groesster_exponent);
}

// The residuals of log10 k1 and log10 k2: a refused run counts as far off,
// so that the minimiser turns back from where the run would overshoot.
void residuen(const Reaktion &r, std::span<const double> anfang, double volumen, std::span<const ReaktionsMesswert> werte,
              int spielzuege, const std::array<double, 2> &x, std::span<double> residuen)
{
    const auto lauf = berechne_reaktion(r, anfang, volumen, zehn_hoch(im_bereich(x[0])),
                                        zehn_hoch(im_bereich(x[1])), spielzuege);
    const auto *gerechnet = std::get_if<ReaktionsLauf>(&lauf);
    for (std::size_t i = 0; i < werte.size(); ++i)
        residuen[i] = gerechnet ? gerechnet->n[werte[i].stoff][std::size_t(werte[i].spielzug)] - werte[i].menge : 1e6;
}

int letzter_spielzug(std::span<const ReaktionsMesswert> werte)
{
    int letzter = 0;
    for (const ReaktionsMesswert &w : werte)
        letzter = std::max(letzter, w.spielzug);
    return letzter;
}

} // namespace

double reaktion_quadratsumme(const Reaktion &reaktion, std::span<const double> anfang, double volumen, double k1,
                             double k2, std::span<const ReaktionsMesswert> werte)
{
    const auto lauf = berechne_reaktion(reaktion, anfang, volumen, k1, k2, letzter_spielzug(werte));
    const auto *gerechnet = std::get_if<ReaktionsLauf>(&lauf);
    if (!gerechnet)
        return std::numeric_limits<double>::infinity();
    double summe = 0.0;
    for (const ReaktionsMesswert &w : werte) {
        const double d = gerechnet->n[w.stoff][std::size_t(w.spielzug)] - w.menge;
        summe += d * d;
    }
    return summe;
}

std::variant<ReaktionsAnpassung, std::string> reaktion_anpassen(const Reaktion &reaktion,
                                                                std::span<const double> anfang, double volumen,
                                                                std::span<const ReaktionsMesswert> werte)
{
    for (const ReaktionsMesswert &w : werte) {
        if (w.stoff >= reaktion.stoffe() || w.spielzug < 0 || w.spielzug > reaktion_max_spielzuege
            || !std::isfinite(w.menge))
            return std::string("Die Messwerte passen nicht zur Reaktion: Bitte nur ihre Stoffe und Spielzüge von 0 "
                               "bis 10000 eingeben.");
    }
    std::vector<int> nach_start;
    for (const ReaktionsMesswert &w : werte) {
        if (w.spielzug > 0 && std::find(nach_start.begin(), nach_start.end(), w.spielzug) == nach_start.end())
            nach_start.push_back(w.spielzug);
    }
    if (nach_start.size() < 2)
        return std::string("Zu wenige Messwerte zum Anpassen: Bitte nach Spielzug 0 mindestens zwei Spielzüge mit "
                           "gemessenen Stoffmengen eingeben.");
    const int spielzuege = letzter_spielzug(werte);

    // A coarse search over the decades first, a quarter decade a step, so
    // that the minimiser starts near the lowest valley.
    struct Punkt
    {
        double summe, e1, e2;
    };
    std::vector<Punkt> gitter;
    for (double e1 = kleinster_exponent; e1 <= groesster_exponent + 1e-9; e1 += 0.25) {
        for (double e2 = kleinster_exponent; e2 <= groesster_exponent + 1e-9; e2 += 0.25)
            gitter.push_back(
                {reaktion_quadratsumme(reaktion, anfang, volumen, zehn_hoch(e1), zehn_hoch(e2), werte), e1, e2});
    }
    const auto ordnen = [](std::vector<Punkt> &punkte) {
        std::sort(punkte.begin(), punkte.end(), [](const Punkt &x, const Punkt &y) {
            return x.summe < y.summe || (x.summe == y.summe && (x.e1 < y.e1 || (x.e1 == y.e1 && x.e2 < y.e2)));
        });
    };
    ordnen(gitter);
    if (!std::isfinite(gitter.front().summe))
        return std::string("Mit keinen Geschwindigkeitskonstanten läuft die Reaktion bis zum letzten gemessenen "
                           "Spielzug: Bitte ein größeres Volumen oder andere Anfangsstoffmengen wählen.");
    // The minimiser starts from the three best points and from the best of
    // each whole decade of k2: where k2 matters little (its reaction slow
    // beside the forward one) the best points lie on a plateau of small k2,
    // away from the narrow valley of its true value.
    std::vector<Punkt> starts(gitter.begin(), gitter.begin() + 3);
    for (double e2 = kleinster_exponent; e2 <= groesster_exponent + 1e-9; e2 += 1.0) {
        const auto spalte = std::find_if(gitter.begin(), gitter.end(), [e2](const Punkt &p) { return p.e2 == e2; });
        if (spalte != gitter.end())
            starts.push_back(*spalte);
    }
    Punkt bester = gitter.front();
    for (const Punkt &start : starts) {
        if (!std::isfinite(start.summe))
            continue;
        const std::array<double, 2> e = zwei_parameter_anpassen(
            [&](const std::array<double, 2> &x, std::span<double> r) {
                residuen(reaktion, anfang, volumen, werte, spielzuege, x, r);
            },
            werte.size(), {start.e1, start.e2});
        const double e1 = im_bereich(e[0]), e2 = im_bereich(e[1]);
        const Punkt gefunden{
            reaktion_quadratsumme(reaktion, anfang, volumen, zehn_hoch(e1), zehn_hoch(e2), werte), e1, e2};
        if (gefunden.summe < bester.summe)
            bester = gefunden;
    }
    ReaktionsAnpassung anpassung;
    anpassung.k1 = zehn_hoch(bester.e1);
    anpassung.k2 = zehn_hoch(bester.e2);
    anpassung.quadratsumme = bester.summe;
    anpassung.anzahl = werte.size();
    anpassung.abweichung = std::sqrt(bester.summe / double(werte.size()));
    return anpassung;
}
