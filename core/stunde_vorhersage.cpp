// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Erst vorhersagen": the group's prediction before the run, and beside it.

#include "stunde.h"

#include "compute_command.h"

#include <algorithm>
#include <utility>

namespace {

// A task's five numbers as read, as the lesson remembers that its result
// was seen.
std::string schluessel(const std::array<double, 5> &werte)
{
    std::string text;
    for (std::size_t i = 0; i < werte.size(); ++i)
        text.append(i ? "_" : "").append(zahl_im_link(werte[i]));
    return text;
}

constexpr std::size_t max_gesehen = 1000;

} // namespace

std::string Stunde::vorhersage_bitte() const
{
    if (!erst_vorhersagen_)
        return {};
    if (vorhersage_fest_)
        return "Eure Vorhersage steht neben dem Ergebnis.";
    if (vorhersage_)
        return "Die Vorhersage ist abgegeben. Bis zur Berechnung lässt sie sich noch ändern.";
    return "Erst vorhersagen: Wie viele Teilchen A und B sind nach dem letzten Spielzug da, und was stimmt? "
           "„Berechnung“ rechnet, sobald die Vorhersage abgegeben ist.";
}

std::vector<Stunde::VorhersageFeld> Stunde::vorhersage_felder() const
{
    return {{"Anzahl der Teilchen A nach dem letzten Spielzug", vorhersage_texte_[0]},
            {"Anzahl der Teilchen B nach dem letzten Spielzug", vorhersage_texte_[1]}};
}

void Stunde::vorhersage_tippen(std::size_t feld, std::string text)
{
    if (feld < vorhersage_texte_.size() && !vorhersage_fest_)
        vorhersage_texte_[feld] = std::move(text);
}

void Stunde::vorhersage_waehlen(std::size_t aussage, std::optional<Einschaetzung> antwort)
{
    if (aussage < vorhersage_wahl_.size() && !vorhersage_fest_)
        vorhersage_wahl_[aussage] = antwort;
}

Stunde::Antwort Stunde::vorhersage_abgeben(const FieldTexts &felder)
{
    if (!erst_vorhersagen_)
        return {};
    if (vorhersage_fest_)
        return {"Die Vorhersage steht fest: Nach der Berechnung lässt sie sich nicht mehr ändern.", nichts};
    const std::array<std::string, 2> namen{"A", "B"};
    const std::array<std::string_view, 2> mengen{vorhersage_texte_[0], vorhersage_texte_[1]};
    auto gelesen = vorhersage_lesen(namen, mengen, vorhersage_wahl_);
    if (auto *meldung = std::get_if<std::string>(&gelesen))
        return {std::move(*meldung), nichts};
    vorhersage_ = std::get<Vorhersage>(std::move(gelesen));
    const std::string aufgabe = schluessel(gelesene_werte(felder));
    vorhersage_->nach_ergebnis = std::find(gesehen_.begin(), gesehen_.end(), aufgabe) != gesehen_.end();
    unsigned geaendert = vorhersage_geaendert;
    if (!wartet_)
        return {{}, geaendert, vorhersage_bitte()};
    // The link asked for its run: it comes now.
    wartet_ = false;
    Antwort lauf = berechnen(felder);
    lauf.geaendert |= geaendert;
    return lauf;
}

void Stunde::gesehen_merken()
{
    const std::string aufgabe = schluessel(*lauf_.werte());
    if (std::find(gesehen_.begin(), gesehen_.end(), aufgabe) != gesehen_.end())
        return;
    if (gesehen_.size() == max_gesehen)
        gesehen_.erase(gesehen_.begin());
    gesehen_.push_back(aufgabe);
}

std::string Stunde::vorhersage_ergebnis() const
{
    if (!vorhersage_beantwortet())
        return {};
    const Simulation &s = lauf_.simulation();
    std::string text = vorhersage_neben_ergebnis(*vorhersage_, s) + ".";
    const std::array<std::string, 3> beantwortet = aussagen_beantwortet(s);
    for (std::size_t i = 0; i < aussagen.size(); ++i) {
        text.append(" „").append(aussagen[i]).append("“ Eure Antwort: ");
        text.append(antworten[std::size_t(vorhersage_->antworten[i])]).append(". ").append(beantwortet[i]);
    }
    return text;
}

std::string Stunde::vorhersagen_der_klasse() const
{
    std::vector<GruppenVorhersage> gruppen;
    for (std::size_t zeile = 0; zeile < messreihe_.zeilen(); ++zeile) {
        const Messung &m = messreihe_.messung(zeile);
        if (m.vorhersage)
            gruppen.push_back({*m.vorhersage, {m.a_ende, m.b_ende}});
    }
    return gruppen.empty() ? std::string() : ::vorhersagen_der_klasse(gruppen);
}
