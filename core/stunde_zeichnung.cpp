// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing: what the plot draws and what its words say.

#include "stunde.h"

#include "run_in_words.h"
#include "uebergaenge.h"

#include <algorithm>
#include <cmath>

bool Stunde::bild_kopierbar() const
{
    return hat_lauf() || !verglichen_.empty() || !messwerte_.empty();
}

Stunde::Zeichnung Stunde::zeichnung() const
{
    if (q_und_k_ && hat_lauf()) {
        const SpielQundK &view = lauf_.q_und_k();
        return {view.kurven[0].werte, view.kurven[1].werte, view.kurven[0].spruenge, view.kurven[1].spruenge, {}, {},
                Skala{1.0, std::size_t(lauf_.simulation().spielzug())}, view.achse, true};
    }
    if (!uebergaenge_ || !hat_lauf()) {
        Zeichnung z{a(), b(), sprungstellen(0), sprungstellen(1), verglichen_, messwerte_, skala()};
        if (vorhersage_beantwortet())
            z.vorhersage = std::array<double, 2>{vorhersage_->mengen[0], vorhersage_->mengen[1]};
        return z;
    }
    const auto last = std::size_t(lauf_.simulation().spielzug());
    const std::vector<double> &ab = lauf_.ab(), &ba = lauf_.ba();
    double groesste = 0.0;
    for (const std::vector<double> *kurve : {&ab, &ba}) {
        for (const double x : *kurve) {
            if (std::isfinite(x))
                groesste = std::max(groesste, std::abs(x));
        }
    }
    // The disturbances' marks stay; the transfers do not jump within a turn.
    std::vector<Sprungstelle> marken_a, marken_b;
    for (const Sprung &sprung : lauf_.simulation().spruenge()) {
        const auto t = std::size_t(sprung.stoerung.nach_spielzug);
        marken_a.push_back({t, ab[t]});
        marken_b.push_back({t, ba[t]});
    }
    return {ab, ba, std::move(marken_a), std::move(marken_b), {}, {}, Skala{groesste > 0 ? groesste : 1.0, last}, {},
            true};
}

std::vector<Marke> Stunde::vorhersage_marken(double breite, double hoehe) const
{
    const Zeichnung z = zeichnung();
    if (!z.vorhersage)
        return {};
    const std::array<Messwert, 1> am_ende{
        Messwert{lauf_.simulation().spielzug(), (*z.vorhersage)[0], (*z.vorhersage)[1]}};
    return ::marken(am_ende, z.skala, breite, hoehe);
}

Skala Stunde::skala() const
{
    const Skala eigene = hat_lauf() ? Skala{eigene_referenz(lauf_.simulation()), std::size_t(lauf_.simulation().spielzug())} : Skala{};
    Skala skala = mit_messwerten(gemeinsame_skala(eigene, verglichen_), messwerte_);
    // The prediction's marks in the plot too.
    if (vorhersage_beantwortet())
        skala.reference = std::max({skala.reference, vorhersage_->mengen[0], vorhersage_->mengen[1]});
    return skala;
}

std::string Stunde::diagramm_in_worten() const
{
    if (q_und_k_ && hat_lauf()) {
        const std::string regel = regel_in_worten(lauf_.simulation().regel());
        const std::string verglichen = verglichen_.empty()
            ? std::string()
            : " Die Läufe aus der Messreihe zum Vergleich zeigt das Diagramm der Anzahlen: „Q und K“ ausschalten.";
        return "Q und K: zwei Kurven über " + turns_in_words(std::size_t(lauf_.simulation().spielzug()))
            + ", Q durchgezogen, K gestrichelt. " + (regel.empty() ? "" : regel + " ")
            + spiel_q_und_k_in_worten(lauf_.simulation(), lauf_.q_und_k()) + verglichen;
    }
    if (uebergaenge_ && hat_lauf())
    {
        const std::string regel = regel_in_worten(lauf_.simulation().regel());
        // The view draws the run's transfers alone; the rows ticked stay in
        // the counts' view, and the words say where to find them.
        const std::string verglichen = verglichen_.empty()
            ? std::string()
            : " Die Läufe aus der Messreihe zum Vergleich zeigt das Diagramm der Anzahlen: „Übergänge“ ausschalten.";
        return "Übergänge: zwei Kurven über " + turns_in_words(std::size_t(lauf_.simulation().spielzug()))
            + ", von A nach B durchgezogen, von B nach A gestrichelt. " + (regel.empty() ? "" : regel + " ")
            + uebergaenge_in_worten(lauf_.simulation()) + verglichen;
    }
    return anzahlen_in_worten();
}

std::string Stunde::anzahlen_in_worten() const
{
    std::string text = plot_description(a(), b());
    if (const std::string worte = hat_lauf() ? regel_in_worten(lauf_.simulation().regel()) : std::string(); !worte.empty())
        text.append(" ").append(worte);
    if (const std::string worte = hat_lauf() ? stoerungen_in_worten(lauf_.simulation()) : std::string(); !worte.empty())
        text.append(" ").append(worte);
    if (const std::string worte = vergleich_in_worten(messreihe_); !worte.empty())
        text.append(" ").append(worte);
    if (const std::string worte = messwerte_in_worten(messwerte_, a(), b()); !worte.empty())
        text.append(" ").append(worte);
    if (vorhersage_beantwortet())
        text.append(" ").append(vorhersage_neben_ergebnis(*vorhersage_, lauf_.simulation())).append(
            " (die Vorhersage als Kreis für A und als Raute für B am letzten Spielzug).");
    return text;
}
