// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion.h"

#include <algorithm>
#include <cmath>
#include <limits>

int Reaktion::summe_links() const
{
    int summe = 0;
    for (const Stoff &s : links)
        summe += s.koeffizient;
    return summe;
}

int Reaktion::summe_rechts() const
{
    int summe = 0;
    for (const Stoff &s : rechts)
        summe += s.koeffizient;
    return summe;
}

int Reaktion::delta_nu() const
{
    return summe_rechts() - summe_links();
}

namespace {

// Π c^ν over one side, by multiplication alone: every build's library then
// gives the same last digits (pow need not).
double produkt(const std::vector<Stoff> &seite, std::span<const double> n, std::size_t ab, double volumen)
{
    double p = 1.0;
    for (std::size_t i = 0; i < seite.size(); ++i) {
        const double c = n[ab + i] / volumen;
        for (int k = 0; k < seite[i].koeffizient; ++k)
            p *= c;
    }
    return p;
}

// Q as a number: +∞ where an educt is missing (and a product is there), NaN
// where a species of each side is.
double quotient_zahl(const Reaktion &r, std::span<const double> n, double volumen)
{
    const double oben = produkt(r.rechts, n, r.links.size(), volumen);
    const double unten = produkt(r.links, n, 0, volumen);
    if (unten == 0.0)
        return oben == 0.0 ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
    return oben / unten;
}

} // namespace

double exp_gleich(double x)
{
    if (std::isnan(x))
        return x;
    if (x > 709.8)
        return std::numeric_limits<double>::infinity();
    if (x < -745.2)
        return 0.0;
    // e^x = 2^k · e^r with |r| ≤ ln 2 / 2, e^r by its series; ln 2 in two
    // parts, the first with so few digits that k times it is exact.
    constexpr double ln2 = 0.6931471805599453094;
    constexpr double ln2_hoch = 6.93147180369123816490e-01;
    constexpr double ln2_tief = 1.90821492927058770002e-10;
    const double k = std::round(x / ln2);
    const double r = (x - k * ln2_hoch) - k * ln2_tief;
    double summe = 1.0;
    double glied = 1.0;
    for (int n = 1; n <= 24; ++n) {
        glied = glied * r / n;
        summe = summe + glied;
    }
    return std::ldexp(summe, int(k));
}

double arrhenius(double k, double ea, double t1, double t2)
{
    return k * exp_gleich(-ea * 1000.0 / gaskonstante * (1.0 / t2 - 1.0 / t1));
}

std::optional<double> reaktionsquotient(const Reaktion &reaktion, std::span<const double> n, double volumen)
{
    const double q = quotient_zahl(reaktion, n, volumen);
    if (std::isnan(q) || std::isinf(q))
        return std::nullopt;
    return q;
}

std::variant<ReaktionsLauf, ReaktionVerweigert> berechne_reaktion(const Reaktion &reaktion,
                                                                   std::span<const double> anfang, double volumen,
                                                                   double k1, double k2, int spielzuege,
                                                                   std::span<const ReaktionsStoerung> stoerungen,
                                                                   const ReaktionsWaerme &waerme)
{
    double ea_hin = waerme.ea_hin;
    double ea_rueck = waerme.ea_hin - waerme.delta_h;
    double temperatur = waerme.temperatur;
    const std::size_t stoffe = reaktion.stoffe();
    ReaktionsLauf lauf;
    lauf.n.assign(stoffe, std::vector<double>(std::size_t(spielzuege) + 1));
    lauf.xi_hin.assign(std::size_t(spielzuege) + 1, 0.0);
    lauf.xi_rueck.assign(std::size_t(spielzuege) + 1, 0.0);
    std::vector<double> n(anfang.begin(), anfang.end());
    for (std::size_t s = 0; s < stoffe; ++s)
        lauf.n[s][0] = n[s];
    double kc = k1 / k2; // +∞ for k2 = 0; NaN for both 0, where nothing runs
    std::vector<double> neu(stoffe);
    std::size_t naechste = 0;
    lauf.volumen.assign(std::size_t(spielzuege) + 1, volumen);
    lauf.kc.assign(std::size_t(spielzuege) + 1, kc);
    for (int t = 1; t <= spielzuege; ++t) {
        lauf.volumen[std::size_t(t)] = volumen;
        lauf.kc[std::size_t(t)] = kc;
        const double hin = k1 * volumen * produkt(reaktion.links, n, 0, volumen);
        const double rueck = k2 * volumen * produkt(reaktion.rechts, n, reaktion.links.size(), volumen);
        const double umsatz = hin - rueck;
        for (std::size_t s = 0; s < stoffe; ++s) {
            neu[s] = n[s] + reaktion.vorzeichen_koeffizient(s) * umsatz;
            // What rounding takes below 0 of a species used up is 0; more is
            // more than there is.
            if (neu[s] < 0.0) {
                if (neu[s] < -1e-12 * std::max(1.0, n[s]))
                    return ReaktionVerweigert{t, s, ReaktionVerweigert::Grund::zu_viel};
                neu[s] = 0.0;
            }
        }
        if (!std::isnan(kc) && umsatz != 0.0) {
            const double vorher = quotient_zahl(reaktion, n, volumen);
            const double nachher = quotient_zahl(reaktion, neu, volumen);
            const bool vorbei = umsatz > 0.0 ? (vorher < kc && nachher > kc * (1.0 + 1e-9))
                                             : (vorher > kc && nachher < kc * (1.0 - 1e-9));
            if (vorbei)
                return ReaktionVerweigert{t, 0, ReaktionVerweigert::Grund::ueber_gleichgewicht};
        }
        n = neu;
        for (std::size_t s = 0; s < stoffe; ++s)
            lauf.n[s][std::size_t(t)] = n[s];
        lauf.xi_hin[std::size_t(t)] = hin;
        lauf.xi_rueck[std::size_t(t)] = rueck;
        while (naechste < stoerungen.size() && stoerungen[naechste].nach_spielzug == t) {
            const ReaktionsStoerung &stoerung = stoerungen[naechste];
            ReaktionsSprung sprung{stoerung, n, n};
            for (std::size_t s = 0; s < stoffe && s < stoerung.aenderung.size(); ++s) {
                const double aenderung = stoerung.aenderung[s];
                const auto geschrieben = [](double x) { return std::round(x * 1000.0); };
                if (aenderung >= 0.0 || geschrieben(-aenderung) < geschrieben(n[s])) {
                    sprung.nachher[s] = std::max(0.0, n[s] + aenderung);
                } else if (geschrieben(-aenderung) == geschrieben(n[s])) {
                    sprung.nachher[s] = 0.0; // taken away whole, as the list writes it
                } else {
                    return ReaktionVerweigert{t, s, ReaktionVerweigert::Grund::stoerung_zu_viel, naechste, n[s], -aenderung};
                }
            }
            k1 = stoerung.k1.value_or(k1);
            k2 = stoerung.k2.value_or(k2);
            if (stoerung.volumen)
                volumen = *stoerung.volumen;
            if (stoerung.temperatur) {
                k1 = arrhenius(k1, ea_hin, temperatur, *stoerung.temperatur);
                k2 = arrhenius(k2, ea_rueck, temperatur, *stoerung.temperatur);
                temperatur = *stoerung.temperatur;
            }
            if (stoerung.katalysator) {
                // Both energies lower by the same amount: the same factor.
                const double faktor = exp_gleich(*stoerung.katalysator * 1000.0 / (gaskonstante * temperatur));
                k1 *= faktor;
                k2 *= faktor;
                ea_hin -= *stoerung.katalysator;
                ea_rueck -= *stoerung.katalysator;
            }
            kc = k1 / k2;
            n = sprung.nachher;
            lauf.spruenge.push_back(std::move(sprung));
            ++naechste;
        }
    }
    lauf.k1_ende = k1;
    lauf.k2_ende = k2;
    lauf.volumen_ende = volumen;
    lauf.temperatur_ende = temperatur;
    return lauf;
}

std::optional<std::vector<double>> gleichgewicht(const Reaktion &reaktion, std::span<const double> anfang,
                                                 double volumen, double kc)
{
    const std::size_t stoffe = reaktion.stoffe();
    // ξ from `unten` (every product used up as far as it goes) to `oben`
    // (the limiting educt used up).
    double unten = -std::numeric_limits<double>::infinity();
    double oben = std::numeric_limits<double>::infinity();
    for (std::size_t s = 0; s < stoffe; ++s) {
        const int nu = reaktion.vorzeichen_koeffizient(s);
        if (nu < 0)
            oben = std::min(oben, anfang[s] / -nu);
        else
            unten = std::max(unten, -anfang[s] / nu);
    }
    if (!(unten < oben) || !(kc > 0.0) || std::isinf(kc))
        return std::nullopt;
    const auto mengen = [&](double xi) {
        std::vector<double> n(stoffe);
        for (std::size_t s = 0; s < stoffe; ++s)
            n[s] = std::max(0.0, anfang[s] + reaktion.vorzeichen_koeffizient(s) * xi);
        return n;
    };
    // Q grows with ξ from 0 to +∞ over the range: halved until the range is
    // as narrow as doubles allow, comparing the products' side with K_c times
    // the educts' (by multiplication alone, as the run).
    for (int i = 0; i < 2000; ++i) {
        const double mitte = unten + (oben - unten) / 2;
        if (mitte <= unten || mitte >= oben)
            break;
        const std::vector<double> n = mengen(mitte);
        if (produkt(reaktion.rechts, n, reaktion.links.size(), volumen) < kc * produkt(reaktion.links, n, 0, volumen))
            unten = mitte;
        else
            oben = mitte;
    }
    return mengen(unten + (oben - unten) / 2);
}

std::optional<double> ausbeute(const Reaktion &reaktion, std::span<const double> anfang, std::span<const double> n)
{
    const std::size_t produkt = reaktion.links.size();
    double moeglich = std::numeric_limits<double>::infinity();
    for (std::size_t s = 0; s < reaktion.links.size(); ++s)
        moeglich = std::min(moeglich, anfang[s] / reaktion.links[s].koeffizient);
    const double hoechstens = anfang[produkt] + reaktion.rechts[0].koeffizient * moeglich;
    if (!(hoechstens > 0.0))
        return std::nullopt;
    return 100.0 * n[produkt] / hoechstens;
}

int gleichgewicht_ab(const ReaktionsLauf &lauf)
{
    const int letzter = lauf.spielzuege();
    const auto geschrieben = [](double n) { return std::round(n * 1000.0); };
    int ab = letzter;
    while (ab > 0) {
        bool gleich = true;
        for (const std::vector<double> &stoff : lauf.n)
            gleich = gleich && geschrieben(stoff[std::size_t(ab - 1)]) == geschrieben(stoff[std::size_t(letzter)]);
        if (!gleich)
            break;
        --ab;
    }
    return ab;
}
