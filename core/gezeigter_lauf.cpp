// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gezeigter_lauf.h"

#include "compared_runs.h"
#include "conversions.h"

#include <utility>

std::optional<std::string> GezeigterLauf::rechnen(const FieldTexts &texte, std::vector<StoerungFelder> felder,
                                                  Regel regel)
{
    std::vector<StoerungTexts> stoerungen;
    for (const StoerungFelder &t : felder)
        stoerungen.push_back({t[0], t[1], t[2], t[3], t[4]});
    if (std::optional<std::string> meldung = berechnung_auswerten(simulation_, texte, stoerungen, regel))
        return meldung;
    werte_ = gelesene_werte(texte);
    lesehinweis_ = ::lesehinweis(texte, stoerungen);
    // Both transfers of each turn at its turn, and before the first those of
    // turn 1: the rates at the start.
    const auto last = std::ptrdiff_t(simulation_.spielzug());
    ab_.assign(simulation_.uebergang_ab().begin(), simulation_.uebergang_ab().begin() + last + 1);
    ba_.assign(simulation_.uebergang_ba().begin(), simulation_.uebergang_ba().begin() + last + 1);
    ab_[0] = ab_[1];
    ba_[0] = ba_[1];
    for (std::size_t i = 0; i < texte.size(); ++i)
        texte_[i] = std::string(texte[i]);
    stoerungsfelder_ = std::move(felder);
    q_und_k_.reset();
    return std::nullopt;
}

bool GezeigterLauf::vergessen()
{
    if (!werte_)
        return false;
    werte_.reset();
    lesehinweis_.clear();
    return true;
}

std::span<const double> GezeigterLauf::a() const
{
    if (!da())
        return {};
    return std::span(simulation_.anzahl_a()).first(std::size_t(simulation_.spielzug()) + 1);
}

std::span<const double> GezeigterLauf::b() const
{
    if (!da())
        return {};
    return std::span(simulation_.anzahl_b()).first(std::size_t(simulation_.spielzug()) + 1);
}

std::vector<Stoerung> GezeigterLauf::stoerungen() const
{
    std::vector<Stoerung> gesetzt;
    if (da()) {
        for (const Sprung &sprung : simulation_.spruenge())
            gesetzt.push_back(sprung.stoerung);
    }
    return gesetzt;
}

std::vector<Sprungstelle> GezeigterLauf::sprungstellen(int kurve) const
{
    return da() ? ::sprungstellen(simulation_, kurve) : std::vector<Sprungstelle>();
}

const SpielQundK &GezeigterLauf::q_und_k() const
{
    if (!q_und_k_)
        q_und_k_ = spiel_q_und_k(simulation_, werte_ ? (*werte_)[2] : 0.0, werte_ ? (*werte_)[3] : 0.0);
    return *q_und_k_;
}
