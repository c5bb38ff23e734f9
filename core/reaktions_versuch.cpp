// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktions_versuch.h"

#include "compute_command.h"
#include "conversions.h"
#include "json_text.h"
#include "task_link.h"
#include "reaktion_lesen.h"
#include "reaktion_messwerte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>

namespace {

// Solid, dashed, dotted, dash-dotted: four species told apart without colour.
const std::array<std::vector<double>, 4> strichmuster{{{}, {6.0, 3.0}, {1.0, 2.0}, {6.0, 2.0, 1.0, 2.0}}};

std::string zahl_im_feld(double x)
{
    // What the reading rule reads back as the same number.
    return format_kuerzest(x, '.', false);
}

constexpr std::string_view spiel_name = "Spiel: A ⇌ B";

bool ist_spiel(std::string_view text)
{
    const auto anfang = text.find_first_not_of(" \t\r\n");
    if (anfang == std::string_view::npos)
        return true;
    text.remove_prefix(anfang);
    text.remove_suffix(text.size() - 1 - text.find_last_not_of(" \t\r\n"));
    return text == spiel_name;
}

} // namespace

void ReaktionsVersuch::felder_anlegen(const Reaktion &neu, const std::vector<std::string> &anfang, std::string volumen,
                                      std::array<std::string, 3> waerme)
{
    std::vector<Feld> felder;
    for (std::size_t s = 0; s < neu.stoffe(); ++s)
        felder.push_back({"anfang_" + std::to_string(s), anfang_feldname(neu.stoff(s)), anfang[s]});
    felder.push_back({"volumen", std::string(volumen_feldname), std::move(volumen)});
    for (std::size_t i = 0; i < waerme_feldnamen.size(); ++i)
        felder.push_back({std::string(waerme_namen[i]), std::string(waerme_feldnamen[i]), std::move(waerme[i])});
    felder_ = std::move(felder);
}

const ReaktionsVersuch::Feld &ReaktionsVersuch::feld(std::string_view name) const
{
    return *std::find_if(felder_.begin(), felder_.end(), [name](const Feld &f) { return f.name == name; });
}

std::vector<std::string> ReaktionsVersuch::auswahl()
{
    std::vector<std::string> namen{std::string(spiel_name)};
    for (const Beispiel &b : beispiele())
        namen.emplace_back(b.gleichung);
    return namen;
}

ReaktionsVersuch::Antwort ReaktionsVersuch::waehlen(std::size_t auswahl)
{
    return auswahl == 0 ? gleichung_setzen({}) : beispiel_waehlen(auswahl - 1);
}

std::string ReaktionsVersuch::hauptfelder_hinweis() const
{
    return spiel() ? std::string() : "Die Stoffmengen am Anfang stehen unter „Reaktion“.";
}

ReaktionsVersuch::Antwort ReaktionsVersuch::gleichung_setzen(std::string_view text)
{
    if (ist_spiel(text)) {
        const bool war = reaktion_.has_value();
        const bool lief = rechnung_.has_value();
        gleichung_.clear();
        reaktion_.reset();
        felder_.clear();
        stoerungen_.clear();
        messwerte_.clear();
        anpassung_.reset();
        rechnung_.reset();
        plaetze_.clear();
        eingabe_.reset();
        lesehinweis_.clear();
        // Which rows can be compared follows the reaction.
        return {{}, (war ? felder_geaendert : nichts) | (lief ? lauf : nichts) | (war && !zeilen_.empty() ? reihe | lauf : nichts)};
    }
    auto gelesen = reaktion_lesen(text);
    if (auto *meldung = std::get_if<std::string>(&gelesen))
        return {std::move(*meldung), nichts};
    Reaktion neu = std::get<Reaktion>(std::move(gelesen));
    // A species typed before keeps its amount.
    std::vector<std::string> anfang;
    for (std::size_t s = 0; s < neu.stoffe(); ++s) {
        std::string text = s < neu.links.size() ? "1" : "0";
        if (reaktion_) {
            for (std::size_t alt = 0; alt < reaktion_->stoffe(); ++alt) {
                if (stoff_anzeige(reaktion_->stoff(alt).name) == stoff_anzeige(neu.stoff(s).name))
                    text = felder_[alt].text;
            }
        }
        anfang.push_back(std::move(text));
    }
    std::string volumen = felder_.empty() ? "1" : feld("volumen").text;
    std::array<std::string, 3> waerme;
    for (std::size_t i = 0; i < waerme.size() && !felder_.empty(); ++i)
        waerme[i] = feld(waerme_namen[i]).text;
    // The disturbances keep their turn and constants, and a species' change
    // where the new equation has it.
    for (std::vector<std::string> &z : stoerungen_) {
        std::vector<std::string> neu_z{z.empty() ? std::string() : z[0]};
        for (std::size_t s = 0; s < neu.stoffe(); ++s) {
            std::string text;
            for (std::size_t alt = 0; reaktion_ && alt < reaktion_->stoffe(); ++alt) {
                if (stoff_anzeige(reaktion_->stoff(alt).name) == stoff_anzeige(neu.stoff(s).name))
                    text = z[alt + 1];
            }
            neu_z.push_back(std::move(text));
        }
        const std::size_t rest = reaktion_ ? reaktion_->stoffe() + 1 : z.size();
        for (std::size_t i = 0; i < 5; ++i)
            neu_z.push_back(rest + i < z.size() ? z[rest + i] : std::string());
        z = std::move(neu_z);
    }
    gleichung_ = std::string(text);
    reaktion_ = std::move(neu);
    // Measured values name the species by their place in the equation.
    messwerte_.clear();
    anpassung_.reset();
    felder_anlegen(*reaktion_, anfang, std::move(volumen), std::move(waerme));
    const bool lief = rechnung_.has_value();
    rechnung_.reset();
    plaetze_.clear();
    eingabe_.reset();
    lesehinweis_.clear();
    return {{}, felder_geaendert | (lief ? lauf : nichts) | (zeilen_.empty() ? nichts : reihe | lauf)};
}

ReaktionsVersuch::Antwort ReaktionsVersuch::beispiel_waehlen(std::size_t beispiel)
{
    if (beispiel >= beispiele().size())
        return {};
    const Beispiel &b = beispiele()[beispiel];
    Antwort antwort = gleichung_setzen(b.gleichung);
    for (std::size_t s = 0; s < reaktion_->stoffe(); ++s)
        felder_[s].text = zahl_im_feld(b.anfang[s]);
    const std::size_t v = reaktion_->stoffe();
    felder_[v].text = zahl_im_feld(b.volumen);
    felder_[v + 1].text = zahl_im_feld(b.ea);
    felder_[v + 2].text = zahl_im_feld(b.delta_h);
    felder_[v + 3].text = zahl_im_feld(b.temperatur);
    hauptfelder_ = {zahl_im_feld(b.k1), zahl_im_feld(b.k2), std::to_string(b.spielzuege)};
    return antwort;
}

ReaktionsVersuch::Antwort ReaktionsVersuch::aufgabe_setzen(const ReaktionsAufgabe &aufgabe)
{
    Antwort antwort = gleichung_setzen(aufgabe.gleichung);
    if (!antwort.meldung.empty() || !reaktion_)
        return antwort;
    if (aufgabe.anfang.size() == reaktion_->stoffe()) {
        for (std::size_t s = 0; s < aufgabe.anfang.size(); ++s)
            felder_[s].text = aufgabe.anfang[s];
    }
    if (aufgabe.volumen)
        felder_[reaktion_->stoffe()].text = *aufgabe.volumen;
    for (const auto &[name, text] : {std::pair{"ea", &aufgabe.ea}, std::pair{"delta_h", &aufgabe.delta_h},
                                     std::pair{"temperatur", &aufgabe.temperatur}}) {
        if (*text) {
            for (Feld &f : felder_) {
                if (f.name == name)
                    f.text = **text;
            }
        }
    }
    // Its disturbances replace those typed where it names any or asks for
    // its run, as the game's task does.
    if (!aufgabe.stoerungen.empty() || aufgabe.berechnen) {
        const std::size_t spalten = stoerung_spalten().size();
        stoerungen_.clear();
        for (const std::vector<std::string> &z : aufgabe.stoerungen) {
            if (z.size() == spalten && stoerungen_.size() < max_stoerungen)
                stoerungen_.push_back(z);
        }
    }
    return {{}, antwort.geaendert | felder_geaendert};
}

std::optional<ReaktionsAufgabe> ReaktionsVersuch::aufgabe(std::string_view k1, std::string_view k2,
                                                          std::string_view spielzuege, bool berechnen,
                                                          bool mit_messreihe, std::string_view gruppe,
                                                          std::size_t *ohne, bool mit_messwerten) const
{
    if (!reaktion_)
        return std::nullopt;
    ReaktionsAufgabe a{gleichung_, {}, feld("volumen").text, std::string(k1), std::string(k2), std::string(spielzuege),
                       berechnen, {}, {}};
    for (std::size_t s = 0; s < reaktion_->stoffe(); ++s)
        a.anfang.push_back(felder_[s].text);
    a.stoerungen = stoerungen_;
    // The heat where an example or the class typed it.
    if (!feld("ea").text.empty() || !feld("delta_h").text.empty() || !feld("temperatur").text.empty()) {
        a.ea = feld("ea").text;
        a.delta_h = feld("delta_h").text;
        a.temperatur = feld("temperatur").text;
    }
    if (mit_messwerten && !messwerte_.empty())
        a.messwerte = messwerte_text_;
    if (ohne)
        *ohne = 0;
    if (!mit_messreihe)
        return a;
    for (std::size_t z = 0; z < zeilen_.size(); ++z) {
        if (!vergleichbar(z))
            continue;
        auto gerechnet = rechnen(zeilen_eingaben_[z]);
        const auto *r = std::get_if<ReaktionsRechnung>(&gerechnet);
        if (!r) {
            if (ohne)
                ++*ohne;
            continue;
        }
        std::vector<double> zahlen = r->anfang;
        zahlen.insert(zahlen.end(), {r->volumen, r->k1, r->k2, double(r->lauf.spielzuege())});
        if (r->waerme)
            zahlen.insert(zahlen.end(), {r->waerme->ea_hin, r->waerme->delta_h, r->waerme->temperatur});
        a.zeilen.push_back(std::move(zahlen));
        // Its disturbances as the numbers they were read as: the turn, a
        // change a species (none empty), k1, k2, V, T, the catalyst.
        std::vector<std::vector<std::string>> gestoert;
        for (const ReaktionsStoerung &s : r->stoerungen) {
            std::vector<std::string> zellen{std::to_string(s.nach_spielzug)};
            for (const double d : s.aenderung)
                zellen.push_back(d != 0.0 ? zahl_im_link(d) : std::string());
            for (const std::optional<double> &x : {s.k1, s.k2, s.volumen, s.temperatur, s.katalysator})
                zellen.push_back(x ? zahl_im_link(*x) : std::string());
            gestoert.push_back(std::move(zellen));
        }
        a.zeilen_stoerungen.push_back(std::move(gestoert));
    }
    // Written only where a row has any.
    if (std::all_of(a.zeilen_stoerungen.begin(), a.zeilen_stoerungen.end(),
                    [](const auto &gestoert) { return gestoert.empty(); }))
        a.zeilen_stoerungen.clear();
    if (!gruppe.empty())
        a.gruppe = std::string(gruppe);
    return a;
}

bool ReaktionsVersuch::hat_herkunft(std::string_view herkunft) const
{
    return !herkunft.empty() && std::find(herkunft_.begin(), herkunft_.end(), herkunft) != herkunft_.end();
}

ReaktionsVersuch::Gesammelt ReaktionsVersuch::zeilen_sammeln(const ReaktionsAufgabe &aufgabe, std::string_view gruppe,
                                                             std::string_view herkunft)
{
    Gesammelt gesammelt;
    const auto gelesen = reaktion_lesen(aufgabe.gleichung);
    if (!std::holds_alternative<Reaktion>(gelesen))
        return gesammelt;
    const std::size_t stoffe = std::get<Reaktion>(gelesen).stoffe();
    for (std::size_t z = 0; z < aufgabe.zeilen.size(); ++z) {
        const std::vector<double> &zahlen = aufgabe.zeilen[z];
        ReaktionsEingabe eingabe{aufgabe.gleichung, {}, zahl_im_link(zahlen[stoffe + 1]),
                                 zahl_im_link(zahlen[stoffe + 2]), zahl_im_link(zahlen[stoffe + 3]),
                                 z < aufgabe.zeilen_stoerungen.size() ? aufgabe.zeilen_stoerungen[z]
                                                                      : std::vector<std::vector<std::string>>()};
        for (std::size_t i = 0; i <= stoffe; ++i)
            eingabe.felder.push_back(zahl_im_link(zahlen[i]));
        for (std::size_t i = 0; i < waerme_namen.size(); ++i)
            eingabe.felder.push_back(zahlen.size() > stoffe + 4 ? zahl_im_link(zahlen[stoffe + 4 + i]) : std::string());
        auto gerechnet = rechnen(eingabe);
        if (auto *meldung = std::get_if<std::string>(&gerechnet)) {
            gesammelt.meldung += (gesammelt.meldung.empty() ? "" : " ") + std::string("Zeile ") + std::to_string(z + 1)
                + " der Reaktion lässt sich nicht berechnen: " + *meldung;
            continue;
        }
        zeilen_.push_back(reaktion_zeile(std::get<ReaktionsRechnung>(gerechnet)));
        zeilen_eingaben_.push_back(std::move(eingabe));
        vergleich_.emplace_back();
        gruppen_.emplace_back(gruppe);
        herkunft_.emplace_back(herkunft);
        ++gesammelt.zeilen;
    }
    return gesammelt;
}

namespace {

// The elements at the places (ascending) moved out of `alle` into `weg`,
// the others kept in their order; by appending only, which is small code.
template<typename T> void aufteilen(std::vector<T> &alle, std::vector<T> &weg, const std::vector<std::size_t> &plaetze)
{
    std::vector<T> bleiben;
    std::size_t naechster = 0;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (naechster < plaetze.size() && plaetze[naechster] == i) {
            weg.push_back(std::move(alle[i]));
            ++naechster;
        } else {
            bleiben.push_back(std::move(alle[i]));
        }
    }
    alle = std::move(bleiben);
}

// The elements of `zurueck` back at their places, before those added since.
template<typename T> void einfuegen(std::vector<T> &alle, std::vector<T> &zurueck, const std::vector<std::size_t> &plaetze)
{
    std::vector<T> neu;
    std::size_t alt = 0;
    for (std::size_t i = 0; i < zurueck.size(); ++i) {
        while (neu.size() < plaetze[i] && alt < alle.size())
            neu.push_back(std::move(alle[alt++]));
        neu.push_back(std::move(zurueck[i]));
    }
    while (alt < alle.size())
        neu.push_back(std::move(alle[alt++]));
    alle = std::move(neu);
}

} // namespace

ReaktionsVersuch::Entfernt ReaktionsVersuch::wegnehmen(const std::vector<std::size_t> &plaetze)
{
    Entfernt e;
    e.plaetze = plaetze;
    aufteilen(zeilen_, e.zeilen, plaetze);
    aufteilen(zeilen_eingaben_, e.eingaben, plaetze);
    aufteilen(vergleich_, e.vergleich, plaetze);
    aufteilen(gruppen_, e.gruppen, plaetze);
    aufteilen(herkunft_, e.herkunft, plaetze);
    return e;
}

ReaktionsVersuch::Antwort ReaktionsVersuch::gesammelte_zuruecknehmen(std::span<const std::string> herkuenfte)
{
    std::vector<std::size_t> plaetze;
    for (std::size_t z = 0; z < herkunft_.size(); ++z) {
        if (!herkunft_[z].empty() && std::find(herkuenfte.begin(), herkuenfte.end(), herkunft_[z]) != herkuenfte.end())
            plaetze.push_back(z);
    }
    if (plaetze.empty())
        return {};
    const bool gezeichnet = !verglichene_kurven().empty();
    wegnehmen(plaetze);
    entfernt_.reset();
    return {{}, reihe | (gezeichnet ? lauf : nichts)};
}

ReaktionsVersuch::Antwort ReaktionsVersuch::zeile_entfernen(std::size_t zeile)
{
    if (zeile >= zeilen_.size())
        return {};
    // Named as the table shows it: its reaction and its number there.
    std::string name;
    for (const Tabelle &t : tabellen()) {
        const auto da = std::find(t.nummern.begin(), t.nummern.end(), zeile);
        if (da != t.nummern.end())
            name = t.laeufe[std::size_t(da - t.nummern.begin())] + " von „" + t.reaktion + "“";
    }
    const bool gezeichnet = verglichen(zeile) && vergleichbar(zeile);
    entfernt_ = wegnehmen({zeile});
    reihe_worte_ = name + " ist entfernt: „Rückgängig“ holt ihn zurück.";
    return {{}, reihe | (gezeichnet ? lauf : nichts)};
}

ReaktionsVersuch::Antwort ReaktionsVersuch::rueckgaengig()
{
    if (!entfernt_)
        return {};
    Entfernt e = std::move(*entfernt_);
    entfernt_.reset();
    einfuegen(zeilen_, e.zeilen, e.plaetze);
    einfuegen(zeilen_eingaben_, e.eingaben, e.plaetze);
    einfuegen(vergleich_, e.vergleich, e.plaetze);
    einfuegen(gruppen_, e.gruppen, e.plaetze);
    einfuegen(herkunft_, e.herkunft, e.plaetze);
    reihe_worte_ = e.plaetze.size() == 1 ? std::string("Die Zeile ist wieder da.")
                                         : std::to_string(e.plaetze.size()) + " Zeilen sind wieder da.";
    return {{}, reihe | (verglichene_kurven().empty() ? nichts : lauf)};
}

std::optional<ReaktionsAufgabe> ReaktionsVersuch::lauf_aufgabe() const
{
    if (!eingabe_ || !reaktion_)
        return std::nullopt;
    const std::size_t stoffe = reaktion_->stoffe();
    if (eingabe_->felder.size() <= stoffe)
        return std::nullopt;
    ReaktionsAufgabe a{eingabe_->gleichung,
                       {eingabe_->felder.begin(), eingabe_->felder.begin() + std::ptrdiff_t(stoffe)},
                       eingabe_->felder[stoffe], eingabe_->k1, eingabe_->k2, eingabe_->spielzuege, true};
    a.stoerungen = eingabe_->stoerungen;
    if (eingabe_->felder.size() == stoffe + 4
        && !(eingabe_->felder[stoffe + 1].empty() && eingabe_->felder[stoffe + 2].empty()
             && eingabe_->felder[stoffe + 3].empty())) {
        a.ea = eingabe_->felder[stoffe + 1];
        a.delta_h = eingabe_->felder[stoffe + 2];
        a.temperatur = eingabe_->felder[stoffe + 3];
    }
    return a;
}

void ReaktionsVersuch::feld_tippen(std::size_t feld, std::string text)
{
    if (feld < felder_.size())
        felder_[feld].text = std::move(text);
}

std::string ReaktionsVersuch::k1_einheit() const
{
    return reaktion_ ? "k1 in " + k_einheit(reaktion_->summe_links()) : std::string();
}

std::string ReaktionsVersuch::k2_einheit() const
{
    return reaktion_ ? "k2 in " + k_einheit(reaktion_->summe_rechts()) : std::string();
}

std::variant<ReaktionsRechnung, std::string> ReaktionsVersuch::rechnen(const ReaktionsEingabe &e) const
{
    const auto gelesen = reaktion_lesen(e.gleichung);
    if (const auto *meldung = std::get_if<std::string>(&gelesen))
        return *meldung;
    const std::size_t stoffe = std::get<Reaktion>(gelesen).stoffe();
    if (e.felder.size() != stoffe + 1 + waerme_namen.size())
        return std::string("Reaktion: Die Felder passen nicht zur Gleichung.");
    ReaktionsFelder felder{e.gleichung, {}, e.felder[stoffe], e.k1, e.k2, e.spielzuege, {},
                           e.felder[stoffe + 1], e.felder[stoffe + 2], e.felder[stoffe + 3]};
    for (std::size_t s = 0; s < stoffe; ++s)
        felder.anfang.push_back(e.felder[s]);
    // The columns: the turn, a change a species, k1, k2, V, T, the catalyst.
    for (const std::vector<std::string> &z : e.stoerungen) {
        if (z.size() != stoffe + 6)
            return std::string("Reaktion: Die Störungen passen nicht zur Gleichung.");
        ReaktionsStoerungFelder f{z[0], {}, z[stoffe + 1], z[stoffe + 2], z[stoffe + 3], z[stoffe + 4], z[stoffe + 5]};
        for (std::size_t s = 0; s < stoffe; ++s)
            f.aenderung.push_back(z[s + 1]);
        felder.stoerungen.push_back(std::move(f));
    }
    return reaktion_berechnen(felder);
}

ReaktionsVersuch::Antwort ReaktionsVersuch::berechnen(std::string_view k1, std::string_view k2,
                                                      std::string_view spielzuege)
{
    if (!reaktion_)
        return {"Reaktion: Bitte eine Gleichung eingeben, zum Beispiel „H2 + I2 ⇌ 2 HI“.", nichts};
    ReaktionsEingabe eingabe{gleichung_, {}, std::string(k1), std::string(k2), std::string(spielzuege), stoerungen_};
    for (const Feld &f : felder_)
        eingabe.felder.push_back(f.text);
    auto gerechnet = rechnen(eingabe);
    if (auto *meldung = std::get_if<std::string>(&gerechnet))
        return {std::move(*meldung), nichts};
    rechnung_ = std::get<ReaktionsRechnung>(std::move(gerechnet));
    plaetze_ = reaktion_listenplaetze(*rechnung_);
    eingabe_ = eingabe;
    lesehinweis_ = lesehinweis_von(eingabe);
    ReaktionsZeile zeile = reaktion_zeile(*rechnung_);
    if (!zeilen_.empty() && zeilen_.back().zellen == zeile.zellen)
        return {{}, lauf};
    zeilen_.push_back(std::move(zeile));
    zeilen_eingaben_.push_back(std::move(eingabe));
    vergleich_.emplace_back();
    gruppen_.emplace_back();
    herkunft_.emplace_back();
    return {{}, lauf | reihe};
}

std::string ReaktionsVersuch::lesehinweis_von(const ReaktionsEingabe &e) const
{
    const std::size_t stoffe = rechnung_->reaktion.stoffe();
    ReaktionsFelder felder{e.gleichung, {}, e.felder[stoffe], e.k1, e.k2, e.spielzuege, {},
                           e.felder[stoffe + 1], e.felder[stoffe + 2], e.felder[stoffe + 3]};
    for (std::size_t s = 0; s < stoffe; ++s)
        felder.anfang.push_back(e.felder[s]);
    return reaktion_lesehinweis(rechnung_->reaktion, felder);
}

ReaktionsStand ReaktionsVersuch::stand() const
{
    ReaktionsStand stand;
    stand.gleichung = gleichung_;
    stand.stoerungen = stoerungen_;
    stand.lauf = eingabe_;
    stand.zeilen = zeilen_eingaben_;
    stand.q_und_k = q_und_k_;
    stand.uebergaenge = uebergaenge_;
    for (const std::optional<ReaktionsLauf> &v : vergleich_)
        stand.verglichen.push_back(v.has_value());
    stand.gruppen = gruppen_;
    stand.herkunft = herkunft_;
    stand.messwerte = messwerte_text_;
    stand.gezeichnet = !messwerte_.empty();
    stand.angepasst = anpassung_.has_value();
    for (const Feld &f : felder_)
        stand.felder.push_back(f.text);
    return stand;
}

bool ReaktionsVersuch::stand_setzen(const ReaktionsStand &stand)
{
    *this = ReaktionsVersuch();
    q_und_k_ = stand.q_und_k;
    uebergaenge_ = stand.uebergaenge && !stand.q_und_k;
    bool ganz = true;
    if (!stand.gleichung.empty()) {
        ganz = gleichung_setzen(stand.gleichung).meldung.empty();
        if (ganz && stand.felder.size() == felder_.size()) {
            for (std::size_t i = 0; i < felder_.size(); ++i)
                felder_[i].text = stand.felder[i];
        } else {
            ganz = false;
        }
        const std::size_t spalten = stoerung_spalten().size();
        for (const std::vector<std::string> &z : stand.stoerungen) {
            if (z.size() == spalten && stoerungen_.size() < max_stoerungen)
                stoerungen_.push_back(z);
            else
                ganz = false;
        }
    }
    for (std::size_t z = 0; z < stand.zeilen.size(); ++z) {
        auto gerechnet = rechnen(stand.zeilen[z]);
        if (auto *rechnung = std::get_if<ReaktionsRechnung>(&gerechnet)) {
            zeilen_.push_back(reaktion_zeile(*rechnung));
            zeilen_eingaben_.push_back(stand.zeilen[z]);
            vergleich_.emplace_back();
            gruppen_.push_back(z < stand.gruppen.size() ? stand.gruppen[z] : std::string());
            herkunft_.push_back(z < stand.herkunft.size() ? stand.herkunft[z] : std::string());
            if (z < stand.verglichen.size() && stand.verglichen[z] && vergleichbar(zeilen_.size() - 1))
                vergleich_.back() = std::move(rechnung->lauf);
        } else {
            ganz = false;
        }
    }
    messwerte_text_ = stand.messwerte;
    if (stand.gezeichnet && reaktion_) {
        const Antwort a = stand.angepasst ? anpassen(stand.messwerte) : messwerte_einzeichnen(stand.messwerte);
        ganz = ganz && a.meldung.empty();
    }
    if (stand.lauf && reaktion_) {
        auto gerechnet = rechnen(*stand.lauf);
        if (auto *rechnung = std::get_if<ReaktionsRechnung>(&gerechnet)) {
            rechnung_ = std::move(*rechnung);
            plaetze_ = reaktion_listenplaetze(*rechnung_);
            eingabe_ = stand.lauf;
            lesehinweis_ = lesehinweis_von(*stand.lauf);
        } else {
            ganz = false;
        }
    }
    return ganz;
}

std::vector<ReaktionsVersuch::Feld> ReaktionsVersuch::stoerung_spalten() const
{
    std::vector<Feld> spalten;
    if (!reaktion_)
        return spalten;
    spalten.push_back({"nach", "nach Spielzug", {}});
    for (std::size_t s = 0; s < reaktion_->stoffe(); ++s) {
        std::string name(1, 'n');
        name += std::to_string(s);
        spalten.push_back(
            {std::move(name), "n(" + stoff_anzeige(reaktion_->stoff(s).name) + ") ändern um (mol)", {}});
    }
    spalten.push_back({"k1", "neues k1", {}});
    spalten.push_back({"k2", "neues k2", {}});
    spalten.push_back({"v", "neues Volumen in L", {}});
    spalten.push_back({"t", "neue Temperatur in K", {}});
    spalten.push_back({"kat", "Katalysator: Ea kleiner um (kJ/mol)", {}});
    return spalten;
}

ReaktionsVersuch::Antwort ReaktionsVersuch::stoerung_hinzufuegen()
{
    if (!reaktion_ || stoerungen_.size() == max_stoerungen)
        return {};
    stoerungen_.emplace_back(stoerung_spalten().size());
    return {{}, felder_geaendert};
}

ReaktionsVersuch::Antwort ReaktionsVersuch::stoerung_entfernen(std::size_t zeile)
{
    if (zeile >= stoerungen_.size())
        return {};
    stoerungen_.erase(stoerungen_.begin() + std::ptrdiff_t(zeile));
    return {{}, felder_geaendert};
}

void ReaktionsVersuch::stoerung_tippen(std::size_t zeile, std::size_t spalte, std::string text)
{
    if (zeile < stoerungen_.size() && spalte < stoerungen_[zeile].size())
        stoerungen_[zeile][spalte] = std::move(text);
}

std::string ReaktionsVersuch::stoerungen_voll() const
{
    return stoerungen_.size() == max_stoerungen ? stoerungen_voll_in_worten() : std::string();
}

std::vector<std::vector<std::string>> ReaktionsVersuch::liste() const
{
    std::vector<std::vector<std::string>> zeilen;
    if (!rechnung_)
        return zeilen;
    zeilen.push_back(listenkopf());
    for (std::size_t zeile = 0; zeile < plaetze_.size(); ++zeile)
        zeilen.push_back(listenzeile(zeile));
    return zeilen;
}

std::vector<std::string> ReaktionsVersuch::listenkopf() const
{
    if (!rechnung_)
        return {};
    std::vector<std::string> kopf = reaktion_listenkopf(*rechnung_);
    if (uebergaenge_)
        kopf.insert(kopf.end(), {"ξ_hin in mol", "ξ_rück in mol"});
    return kopf;
}

std::vector<std::string> ReaktionsVersuch::listenzeile(std::size_t zeile) const
{
    if (!rechnung_ || zeile >= plaetze_.size())
        return {};
    const ReaktionsListenplatz &platz = plaetze_[zeile];
    std::vector<std::string> zellen = reaktion_listenzeile(*rechnung_, platz);
    if (uebergaenge_) {
        // Turn 0 and a disturbance's line have no transfers of their own.
        const std::size_t t = std::size_t(platz.spielzug);
        const bool mit = !platz.sprung && t > 0;
        zellen.push_back(mit ? drei_dezimalen(rechnung_->lauf.xi_hin[t]) : std::string());
        zellen.push_back(mit ? drei_dezimalen(rechnung_->lauf.xi_rueck[t]) : std::string());
    }
    return zellen;
}

namespace {

std::size_t zeichen(const std::string &text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::vector<std::size_t> ReaktionsVersuch::listenbreiten() const
{
    std::vector<std::size_t> breiten;
    if (!rechnung_)
        return breiten;
    for (const std::string &kopf : listenkopf())
        breiten.push_back(zeichen(kopf));
    // The last turn's number and each species' largest amount are the
    // widest of their columns; the disturbances' lines are few.
    const std::vector<std::vector<double>> &n = rechnung_->lauf.n;
    breiten[0] = std::max(breiten[0], std::to_string(rechnung_->lauf.spielzuege()).size());
    for (std::size_t s = 0; s < n.size(); ++s) {
        const double groesste = *std::max_element(n[s].begin(), n[s].end());
        breiten[s + 1] = std::max(breiten[s + 1], zeichen(drei_dezimalen(groesste)));
    }
    if (uebergaenge_) {
        const ReaktionsLauf &l = rechnung_->lauf;
        const std::size_t hin = n.size() + 1;
        breiten[hin] = std::max(breiten[hin], zeichen(drei_dezimalen(*std::max_element(l.xi_hin.begin(), l.xi_hin.end()))));
        breiten[hin + 1] = std::max(breiten[hin + 1],
                                    zeichen(drei_dezimalen(*std::max_element(l.xi_rueck.begin(), l.xi_rueck.end()))));
    }
    for (const ReaktionsListenplatz &platz : plaetze_) {
        if (!platz.sprung)
            continue;
        const std::vector<std::string> zeile = reaktion_listenzeile(*rechnung_, platz);
        for (std::size_t i = 0; i < zeile.size() && i < breiten.size(); ++i)
            breiten[i] = std::max(breiten[i], zeichen(zeile[i]));
    }
    return breiten;
}

std::string ReaktionsVersuch::worte() const
{
    if (!rechnung_)
        return {};
    std::string text = reaktion_in_worten(*rechnung_);
    if (q_und_k_)
        text += " Q und K_c: " + q_und_k_in_worten(*rechnung_);
    if (uebergaenge_)
        text += " Übergänge: " + reaktion_uebergaenge_in_worten(*rechnung_);
    if (const std::string druck = druck_in_worten(*rechnung_); !druck.empty())
        text += " " + druck;
    if (const std::string vergleich = vergleich_in_worten(); !vergleich.empty())
        text += " " + vergleich;
    if (!lesehinweis_.empty())
        text += " " + lesehinweis_;
    return text;
}

std::pair<int, int> ReaktionsVersuch::dekaden() const
{
    double klein = 0.0;
    double gross = 0.0;
    const auto dazu = [&](double x) {
        if (!(x > 0.0) || !std::isfinite(x))
            return;
        klein = klein > 0.0 ? std::min(klein, x) : x;
        gross = std::max(gross, x);
    };
    for (const std::optional<double> &q : q_verlauf(*rechnung_))
        dazu(q.value_or(0.0));
    for (const double k : k_verlauf(*rechnung_))
        dazu(k);
    const int unten = int(std::floor(std::log10(klein)));
    const int oben = std::max(unten + 1, int(std::ceil(std::log10(gross))));
    return {unten, oben};
}

ReaktionsVersuch::Antwort ReaktionsVersuch::q_und_k_zeigen(bool an)
{
    if (q_und_k_ == an)
        return {};
    q_und_k_ = an;
    uebergaenge_ = uebergaenge_ && !an;
    return {{}, lauf};
}

ReaktionsVersuch::Antwort ReaktionsVersuch::uebergaenge_zeigen(bool an)
{
    if (uebergaenge_ == an)
        return {};
    uebergaenge_ = an;
    q_und_k_ = q_und_k_ && !an;
    return {{}, lauf};
}

std::vector<ReaktionsVersuch::Teilstrich> ReaktionsVersuch::achse() const
{
    std::vector<Teilstrich> striche;
    if (!q_und_k_ || !rechnung_)
        return striche;
    const auto [unten, oben] = dekaden();
    // At most about eight labels, every so many decades.
    const int schritt = std::max(1, (oben - unten + 7) / 8);
    for (int d = unten; d <= oben; d += schritt) {
        striche.push_back({double(d - unten) / double(oben - unten), zehnerpotenz(d)});
    }
    return striche;
}

std::vector<ReaktionsVersuch::Kurve> ReaktionsVersuch::kurven() const
{
    std::vector<Kurve> kurven;
    if (!rechnung_)
        return kurven;
    if (q_und_k_) {
        const auto [unten, oben] = dekaden();
        const auto hoehe = [unten = unten, oben = oben](double x) {
            return x > 0.0 && std::isfinite(x) ? (std::log10(x) - unten) / double(oben - unten)
                                               : std::numeric_limits<double>::quiet_NaN();
        };
        Kurve q{"Q", {}, {}, {}};
        for (const std::optional<double> &wert : q_verlauf(*rechnung_))
            q.werte.push_back(hoehe(wert.value_or(0.0)));
        const ReaktionsLauf &l = rechnung_->lauf;
        for (const ReaktionsSprung &sprung : l.spruenge) {
            const std::size_t nach = std::size_t(sprung.stoerung.nach_spielzug);
            const std::optional<double> danach = reaktionsquotient(
                rechnung_->reaktion, sprung.nachher, l.volumen[std::min(nach + 1, std::size_t(l.spielzuege()))]);
            q.spruenge.push_back({nach, hoehe(danach.value_or(0.0))});
        }
        Kurve k{"K_c", {}, {}, strichmuster[1]};
        for (const double wert : k_verlauf(*rechnung_))
            k.werte.push_back(hoehe(wert));
        kurven.push_back(std::move(q));
        kurven.push_back(std::move(k));
        return kurven;
    }
    if (uebergaenge_) {
        // A turn's transfers, from turn 1: they do not jump within a turn.
        const ReaktionsLauf &l = rechnung_->lauf;
        Kurve hin{"ξ_hin", l.xi_hin, {}, {}};
        Kurve rueck{"ξ_rück", l.xi_rueck, {}, strichmuster[1]};
        hin.werte[0] = rueck.werte[0] = std::numeric_limits<double>::quiet_NaN();
        kurven.push_back(std::move(hin));
        kurven.push_back(std::move(rueck));
        return kurven;
    }
    return mengen_kurven();
}

std::vector<ReaktionsVersuch::Kurve> ReaktionsVersuch::mengen_kurven() const
{
    std::vector<Kurve> kurven;
    if (!rechnung_)
        return kurven;
    const Reaktion &r = rechnung_->reaktion;
    for (std::size_t s = 0; s < r.stoffe(); ++s) {
        Kurve kurve{stoff_anzeige(r.stoff(s).name), rechnung_->lauf.n[s], {}, strichmuster[s % strichmuster.size()]};
        for (const ReaktionsSprung &sprung : rechnung_->lauf.spruenge)
            kurve.spruenge.push_back({std::size_t(sprung.stoerung.nach_spielzug), sprung.nachher[s]});
        kurven.push_back(std::move(kurve));
    }
    return kurven;
}

double ReaktionsVersuch::skala() const
{
    if (q_und_k_)
        return 1.0;
    double groesste = 0.0;
    const auto dazu = [&groesste](std::span<const double> werte) {
        for (const double n : werte)
            groesste = std::max(groesste, n);
    };
    // From the runs themselves: a click draws the plot many times.
    const auto lauf_dazu = [&dazu](const ReaktionsLauf &l) {
        for (const std::vector<double> &n : l.n)
            dazu(n);
        for (const ReaktionsSprung &sprung : l.spruenge)
            dazu(sprung.nachher);
    };
    if (rechnung_ && uebergaenge_) {
        dazu(rechnung_->lauf.xi_hin);
        dazu(rechnung_->lauf.xi_rueck);
    } else if (rechnung_) {
        lauf_dazu(rechnung_->lauf);
    }
    for (std::size_t z = 0; z < vergleich_.size() && !uebergaenge_; ++z) {
        if (vergleich_[z] && vergleichbar(z))
            lauf_dazu(*vergleich_[z]);
    }
    for (const ReaktionsMesswert &w : messwerte_)
        groesste = std::max(groesste, w.menge);
    return groesste;
}

std::vector<std::vector<Segment>> ReaktionsVersuch::segmente(bool verglichen, double breite, double hoehe,
                                                             double pixel) const
{
    const double oben = skala();
    const std::size_t rechts = letzter_spielzug();
    std::vector<std::vector<Segment>> linien;
    if (!verglichen) {
        for (const Kurve &k : kurven())
            linien.push_back(drawn_segments(k.werte, k.spruenge, oben, breite, hoehe, pixel, rechts));
        return linien;
    }
    if (q_und_k_ || uebergaenge_ || !reaktion_)
        return linien;
    // The compared rows' curves in verglichene_kurven()'s order, drawn from
    // their runs as they are.
    for (std::size_t z = 0; z < vergleich_.size(); ++z) {
        if (!vergleich_[z] || !vergleichbar(z))
            continue;
        for (std::size_t s = 0; s < reaktion_->stoffe(); ++s) {
            std::vector<Sprungstelle> spruenge;
            for (const ReaktionsSprung &sprung : vergleich_[z]->spruenge)
                spruenge.push_back({std::size_t(sprung.stoerung.nach_spielzug), sprung.nachher[s]});
            linien.push_back(drawn_segments(vergleich_[z]->n[s], spruenge, oben, breite, hoehe, pixel, rechts));
        }
    }
    return linien;
}

std::variant<std::vector<ReaktionsMesswert>, std::string> ReaktionsVersuch::messwerte_lesen(std::string_view text) const
{
    if (!reaktion_)
        return std::string("Reaktion: Bitte eine Gleichung eingeben, zum Beispiel „H2 + I2 ⇌ 2 HI“.");
    const double volumen = text_zu_zahl(feld("volumen").text);
    if (!(volumen > 0.0 && volumen <= 1e6))
        return "„" + std::string(volumen_feldname) + "“ muss eine Zahl über 0 bis 1000000 sein.";
    return reaktion_messwerte_lesen(*reaktion_, volumen, text);
}

ReaktionsVersuch::Antwort ReaktionsVersuch::messwerte_einzeichnen(std::string_view text)
{
    auto gelesen = messwerte_lesen(text);
    if (auto *meldung = std::get_if<std::string>(&gelesen))
        return {std::move(*meldung), nichts};
    messwerte_ = std::get<std::vector<ReaktionsMesswert>>(std::move(gelesen));
    messwerte_text_ = std::string(text);
    return {{}, lauf};
}

ReaktionsVersuch::Antwort ReaktionsVersuch::anpassen(std::string_view text)
{
    auto gelesen = messwerte_lesen(text);
    if (auto *meldung = std::get_if<std::string>(&gelesen))
        return {std::move(*meldung), nichts};
    std::vector<double> anfang;
    for (std::size_t s = 0; s < reaktion_->stoffe(); ++s) {
        const double n = text_zu_zahl(felder_[s].text);
        if (!(n >= 0.0 && n <= 1e6))
            return {"„" + felder_[s].beschriftung + "“ muss eine Zahl von 0 bis 1000000 sein.", nichts};
        anfang.push_back(n);
    }
    const auto werte = std::get<std::vector<ReaktionsMesswert>>(std::move(gelesen));
    auto angepasst = reaktion_anpassen(*reaktion_, anfang, text_zu_zahl(feld("volumen").text), werte);
    if (auto *meldung = std::get_if<std::string>(&angepasst))
        return {std::move(*meldung), nichts};
    anpassung_ = std::get<ReaktionsAnpassung>(angepasst);
    messwerte_ = werte;
    messwerte_text_ = std::string(text);
    return {{}, lauf};
}

std::string ReaktionsVersuch::messwerte_in_worten() const
{
    if (messwerte_.empty() || !reaktion_)
        return {};
    std::string text = std::to_string(messwerte_.size()) + (messwerte_.size() == 1 ? " Messwert" : " Messwerte")
        + " eingezeichnet.";
    const std::optional<double> kc = kc_aus_messung(*reaktion_, text_zu_zahl(feld("volumen").text), messwerte_);
    const std::string einheit = kc_einheit(reaktion_->delta_nu());
    if (kc)
        text += " K_c aus der eigenen Messung: " + format_stellen(*kc, 3) + (einheit.empty() ? "" : " " + einheit)
            + (rechnung_ ? " (im Modell " + format_stellen(rechnung_->kc_ende(), 3) + ")" : "") + ".";
    if (anpassung_)
        text += " Angepasst an " + std::to_string(anpassung_->anzahl) + " Messwerte: k1 = "
            + format_stellen(anpassung_->k1, 4) + " und k2 = " + format_stellen(anpassung_->k2, 4)
            + ", mittlere Abweichung " + format_stellen(anpassung_->abweichung, 3) + " mol.";
    return text;
}

std::array<std::string, 2> ReaktionsVersuch::angepasste_felder() const
{
    if (!anpassung_)
        return {};
    return {zahl_im_feld(anpassung_->k1), zahl_im_feld(anpassung_->k2)};
}

std::vector<ReaktionsVersuch::Marke> ReaktionsVersuch::marken() const
{
    std::vector<Marke> marken;
    if (q_und_k_ || uebergaenge_)
        return marken;
    for (const ReaktionsMesswert &w : messwerte_)
        marken.push_back({w.spielzug, w.menge, w.stoff});
    return marken;
}

std::vector<ReaktionsVersuch::Tabelle> ReaktionsVersuch::tabellen() const
{
    std::vector<Tabelle> tabellen;
    for (const ReaktionsZeile &zeile : zeilen_) {
        auto tabelle = std::find_if(tabellen.begin(), tabellen.end(), [&zeile](const Tabelle &t) {
            return t.reaktion == zeile.reaktion && t.spalten == zeile.spalten;
        });
        if (tabelle == tabellen.end())
            tabelle = tabellen.insert(tabellen.end(), Tabelle{zeile.reaktion, zeile.spalten, {}, {}});
        tabelle->zeilen.push_back(zeile.zellen);
        tabelle->nummern.push_back(std::size_t(&zeile - zeilen_.data()));
        tabelle->laeufe.push_back("Lauf " + std::to_string(tabelle->nummern.size()));
        tabelle->entfernen.push_back(tabelle->laeufe.back() + " entfernen");
    }
    for (Tabelle &t : tabellen) {
        // What its settled rows show together: K_c the same, the amounts
        // (and so the Ausbeute) not.
        double kc_min = 0.0, kc_max = 0.0, a_min = 0.0, a_max = 0.0;
        std::size_t ruhig = 0, mit_ausbeute = 0;
        for (const std::size_t n : t.nummern) {
            const ReaktionsZeile &z = zeilen_[n];
            if (!z.eingependelt || !z.kc_am_ende)
                continue;
            kc_min = ruhig ? std::min(kc_min, *z.kc_am_ende) : *z.kc_am_ende;
            kc_max = ruhig ? std::max(kc_max, *z.kc_am_ende) : *z.kc_am_ende;
            ++ruhig;
            if (z.ausbeute) {
                a_min = mit_ausbeute ? std::min(a_min, *z.ausbeute) : *z.ausbeute;
                a_max = mit_ausbeute ? std::max(a_max, *z.ausbeute) : *z.ausbeute;
                ++mit_ausbeute;
            }
        }
        if (ruhig >= 2) {
            const std::string von = vier_stellen(kc_min), bis = vier_stellen(kc_max);
            t.hinweis = std::to_string(ruhig) + " Zeilen im Gleichgewicht: K_c aus c am Ende "
                + (von == bis ? "überall " + von : "von " + von + " bis " + bis);
            if (mit_ausbeute >= 2)
                t.hinweis += ", die Ausbeute von " + format_stellen(a_min, 1) + " % bis " + format_stellen(a_max, 1) + " %";
            t.hinweis += ".";
        }
        if (const std::optional<VantHoff> v = van_t_hoff(zeilen_, t.reaktion))
            t.hinweis += (t.hinweis.empty() ? "" : " ") + std::string("ln K_c gegen 1/T aus ")
                + std::to_string(v->punkte.size()) + " Zeilen: Steigung " + std::to_string(std::lround(v->steigung))
                + " K, also ΔH = " + format_stellen(v->delta_h, 1) + " kJ/mol (van 't Hoff).";
    }
    // Where a group's rows came in, a last column names the group of each.
    for (Tabelle &t : tabellen) {
        if (std::none_of(t.nummern.begin(), t.nummern.end(), [this](std::size_t n) { return !gruppen_[n].empty(); }))
            continue;
        t.spalten.push_back("Gruppe");
        for (std::size_t i = 0; i < t.zeilen.size(); ++i)
            t.zeilen[i].push_back(gruppen_[t.nummern[i]]);
    }
    return tabellen;
}

std::string ReaktionsVersuch::tabellen_als_text() const
{
    std::string text;
    const auto zeile = [&text](const std::vector<std::string> &zellen) {
        for (std::size_t i = 0; i < zellen.size(); ++i)
            text += (i ? "\t" : "") + zellen[i];
        text += "\n";
    };
    for (const Tabelle &tabelle : tabellen()) {
        if (!text.empty())
            text += "\n";
        text += tabelle.reaktion + "\n";
        zeile(tabelle.spalten);
        for (const std::vector<std::string> &zellen : tabelle.zeilen)
            zeile(zellen);
    }
    return text;
}

bool ReaktionsVersuch::vergleichbar(std::size_t zeile) const
{
    return zeile < zeilen_.size() && reaktion_ && zeilen_[zeile].reaktion == reaktion_als_text(*reaktion_);
}

bool ReaktionsVersuch::verglichen(std::size_t zeile) const
{
    return zeile < vergleich_.size() && vergleich_[zeile].has_value();
}

ReaktionsVersuch::Antwort ReaktionsVersuch::vergleichen(std::size_t zeile, bool an)
{
    if (zeile >= zeilen_.size() || verglichen(zeile) == an)
        return {};
    // The rows stay as they are; the plot and the words change.
    if (!an) {
        vergleich_[zeile].reset();
        return {{}, lauf};
    }
    if (!vergleichbar(zeile))
        return {"Nur Zeilen der Reaktion im Feld „Reaktion“ lassen sich vergleichen: bitte erst ihre Gleichung "
                "wählen.",
                nichts};
    auto gerechnet = rechnen(zeilen_eingaben_[zeile]);
    if (auto *meldung = std::get_if<std::string>(&gerechnet))
        return {std::move(*meldung), nichts};
    vergleich_[zeile] = std::move(std::get<ReaktionsRechnung>(gerechnet).lauf);
    return {{}, lauf};
}

std::vector<ReaktionsVersuch::Kurve> ReaktionsVersuch::verglichene_kurven() const
{
    std::vector<Kurve> kurven;
    if (q_und_k_ || uebergaenge_)
        return kurven;
    for (std::size_t z = 0; z < vergleich_.size(); ++z) {
        if (!vergleich_[z] || !vergleichbar(z))
            continue;
        const ReaktionsLauf &l = *vergleich_[z];
        for (std::size_t s = 0; s < reaktion_->stoffe(); ++s) {
            Kurve kurve{stoff_anzeige(reaktion_->stoff(s).name), l.n[s], {}, strichmuster[s % strichmuster.size()]};
            for (const ReaktionsSprung &sprung : l.spruenge)
                kurve.spruenge.push_back({std::size_t(sprung.stoerung.nach_spielzug), sprung.nachher[s]});
            kurven.push_back(std::move(kurve));
        }
    }
    return kurven;
}

std::string ReaktionsVersuch::vergleich_in_worten() const
{
    if (q_und_k_ || uebergaenge_ || !reaktion_)
        return {};
    const Stoff &produkt = reaktion_->rechts.front();
    const std::size_t p = reaktion_->links.size();
    std::string text;
    for (const Tabelle &t : tabellen()) {
        for (std::size_t i = 0; i < t.nummern.size(); ++i) {
            const std::size_t z = t.nummern[i];
            if (!vergleich_[z] || !vergleichbar(z))
                continue;
            text += (text.empty() ? "Zum Vergleich grau: Lauf " : "; Lauf ") + std::to_string(i + 1) + " mit "
                + drei_dezimalen(vergleich_[z]->n[p].back()) + " mol " + stoff_anzeige(produkt.name) + " am Ende";
        }
    }
    return text.empty() ? text : text + ".";
}

std::size_t ReaktionsVersuch::letzter_spielzug() const
{
    std::size_t letzter = rechnung_ ? std::size_t(rechnung_->lauf.spielzuege()) : 0;
    for (std::size_t z = 0; z < vergleich_.size(); ++z) {
        if (vergleich_[z] && vergleichbar(z) && !q_und_k_ && !uebergaenge_)
            letzter = std::max(letzter, std::size_t(vergleich_[z]->spielzuege()));
    }
    return letzter;
}

ReaktionsVersuch::Zeichnung ReaktionsVersuch::zeichnung() const
{
    Zeichnung z{kurven(), verglichene_kurven(), {}, skala(), 0, achse(), marken()};
    if (!z.verglichen.empty())
        z.vergleich_name = "verglichene Läufe";
    z.letzter = letzter_spielzug();
    return z;
}

std::string ReaktionsVersuch::reihe_leer_in_worten() const
{
    return "Noch keine Berechnung einer Reaktion: Jede Berechnung kommt als Zeile in die Tabelle ihrer Reaktion.";
}

ReaktionsVersuch::Antwort ReaktionsVersuch::leeren()
{
    if (zeilen_.empty())
        return {};
    const bool gezeichnet = !verglichene_kurven().empty();
    std::vector<std::size_t> alle(zeilen_.size());
    std::iota(alle.begin(), alle.end(), std::size_t(0));
    entfernt_ = wegnehmen(alle);
    reihe_worte_ = alle.size() == 1 ? std::string("Die Tabellen sind leer: „Rückgängig“ holt die Zeile zurück.")
                                    : "Die Tabellen sind leer: „Rückgängig“ holt die " + std::to_string(alle.size())
                                          + " Zeilen zurück.";
    return {{}, reihe | (gezeichnet ? lauf : nichts)};
}

namespace {

void json_texte(std::string &out, const std::vector<std::string> &texte)
{
    out += '[';
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (i)
            out += ',';
        json_text(out, texte[i]);
    }
    out += ']';
}

template<typename T, typename F> void json_liste(std::string &out, const std::vector<T> &liste, F eines)
{
    out += '[';
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (i)
            out += ',';
        eines(liste[i]);
    }
    out += ']';
}

} // namespace

std::string ReaktionsVersuch::als_json(bool mit_liste) const
{
    std::string out = "{\"spiel\":";
    out += spiel() ? "true" : "false";
    out += ",\"gleichung\":";
    json_text(out, gleichung_);
    const std::vector<std::string> namen = auswahl();
    const auto gewaehlt = spiel() ? namen.begin() : std::find(namen.begin(), namen.end(), gleichung_);
    out += ",\"auswahl\":" + std::to_string(gewaehlt == namen.end() ? -1 : int(gewaehlt - namen.begin()));
    out += ",\"namen\":";
    json_texte(out, namen);
    out += ",\"felder\":";
    json_liste(out, felder_, [&out](const Feld &f) {
        out += "{\"name\":";
        json_text(out, f.name);
        out += ",\"beschriftung\":";
        json_text(out, f.beschriftung);
        out += ",\"text\":";
        json_text(out, f.text);
        out += '}';
    });
    out += ",\"einheiten\":";
    json_text(out, spiel() ? std::string() : k1_einheit() + ", " + k2_einheit());
    out += ",\"hinweis\":";
    json_text(out, hauptfelder_hinweis());
    out += ",\"worte\":";
    json_text(out, worte());
    out += ",\"kurven\":";
    json_liste(out, kurven(), [&out](const Kurve &k) {
        out += "{\"name\":";
        json_text(out, k.name);
        out += ",\"striche\":[";
        for (std::size_t i = 0; i < k.striche.size(); ++i) {
            if (i)
                out += ',';
            out += std::to_string(int(k.striche[i]));
        }
        out += "]}";
    });
    out += ",\"tabellen\":";
    json_liste(out, tabellen(), [this, &out](const Tabelle &t) {
        out += "{\"reaktion\":";
        json_text(out, t.reaktion);
        out += ",\"spalten\":";
        json_texte(out, t.spalten);
        out += ",\"zeilen\":";
        json_liste(out, t.zeilen, [&out](const std::vector<std::string> &z) { json_texte(out, z); });
        out += ",\"nummern\":";
        json_liste(out, t.nummern, [&out](std::size_t n) { out += std::to_string(n); });
        out += ",\"hinweis\":";
        json_text(out, t.hinweis);
        out += ",\"laeufe\":";
        json_texte(out, t.laeufe);
        out += ",\"entfernen\":";
        json_texte(out, t.entfernen);
        out += ",\"verglichen\":";
        json_liste(out, t.nummern, [this, &out](std::size_t n) {
            out += !vergleichbar(n) ? "-1" : verglichen(n) ? "1" : "0";
        });
        out += '}';
    });
    std::size_t grau = 0;
    for (std::size_t z = 0; z < vergleich_.size() && reaktion_ && !q_und_k_ && !uebergaenge_; ++z) {
        if (vergleich_[z] && vergleichbar(z))
            grau += reaktion_->stoffe();
    }
    out += ",\"vergleich\":" + std::to_string(grau) + ",\"vergleich_name\":";
    json_text(out, grau ? "verglichene Läufe" : "");
    out += ",\"leer\":";
    json_text(out, reihe_leer_in_worten());
    out += ",\"rueckgaengig\":";
    out += entfernt_ ? "true" : "false";
    out += ",\"reihe_worte\":";
    json_text(out, reihe_worte_);
    out += ",\"q_und_k\":";
    out += q_und_k_ ? "true" : "false";
    out += ",\"uebergaenge\":";
    out += uebergaenge_ ? "true" : "false";
    out += ",\"achse\":";
    json_liste(out, achse(), [&out](const Teilstrich &t) {
        char hoehe[32];
        std::snprintf(hoehe, sizeof hoehe, "%.6f", t.hoehe);
        out += "{\"hoehe\":";
        out += hoehe;
        out += ",\"text\":";
        json_text(out, t.text);
        out += '}';
    });
    char skala[32];
    std::snprintf(skala, sizeof skala, "%.9g", rechnung_ ? this->skala() : 0.0);
    out += ",\"skala\":";
    out += skala;
    out += ",\"letzter\":" + std::to_string(letzter_spielzug());
    out += ",\"marken\":";
    json_liste(out, marken(), [&out](const Marke &m) {
        char menge[32];
        std::snprintf(menge, sizeof menge, "%.6g", m.menge);
        out += "[" + std::to_string(m.spielzug) + "," + menge + "," + std::to_string(m.stoff) + "]";
    });
    out += ",\"messwerte_worte\":";
    json_text(out, messwerte_in_worten());
    out += ",\"angepasst\":";
    json_texte(out, anpassung_ ? std::vector<std::string>{angepasste_felder()[0], angepasste_felder()[1]}
                               : std::vector<std::string>());
    out += ",\"stoerung_spalten\":";
    json_liste(out, stoerung_spalten(), [&out](const Feld &f) {
        out += "{\"name\":";
        json_text(out, f.name);
        out += ",\"beschriftung\":";
        json_text(out, f.beschriftung);
        out += '}';
    });
    out += ",\"stoerungen\":";
    json_liste(out, stoerungen_, [&out](const std::vector<std::string> &z) { json_texte(out, z); });
    out += ",\"voll\":";
    json_text(out, stoerungen_voll());
    if (mit_liste) {
        out += ",\"kopf\":";
        json_texte(out, listenkopf());
        out += ",\"listenzeilen\":" + std::to_string(plaetze_.size());
        out += ",\"breiten\":[";
        const std::vector<std::size_t> breiten = listenbreiten();
        for (std::size_t i = 0; i < breiten.size(); ++i) {
            if (i)
                out += ',';
            out += std::to_string(breiten[i]);
        }
        out += ']';
    }
    out += '}';
    return out;
}
