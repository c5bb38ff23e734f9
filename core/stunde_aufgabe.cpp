// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The task in and out: a link's task applied, the share link, the link to
// the run and the Versuchsprotokoll.

#include "stunde.h"

#include "form_encoding.h"
#include "protokoll_abbildung.h"
#include "reaktion_protokoll.h"
#include "run_in_words.h"
#include "task_link_reasons.h"
#include "uebergaenge.h"

#include <algorithm>
#include <set>
#include <utility>
#include <variant>

// A link is applied once: a reload, Back and Forward bring back the lesson
// as it was kept, with what was typed since. Its fragment, where it is new,
// noted as applied.
std::optional<std::string> Stunde::neue_aufgabe(std::string_view link)
{
    const std::size_t hash = link.find('#');
    std::string fragment(hash == std::string_view::npos ? link : link.substr(hash + 1));
    if (std::find(aufgaben_.begin(), aufgaben_.end(), fragment) != aufgaben_.end())
        return std::nullopt;
    if (aufgaben_.size() == max_aufgaben)
        aufgaben_.erase(aufgaben_.begin());
    aufgaben_.push_back(fragment);
    return fragment;
}

Stunde::Antwort Stunde::aufgabe_anwenden(std::string_view link, const FieldTexts &felder)
{
    if (const std::optional<ReaktionsAufgabe> reaktion = reaktions_aufgabe_aus_link(link))
        return reaktion_anwenden(*reaktion, link, felder);
    const std::optional<Aufgabe> aufgabe = aufgabe_aus_link(link);
    if (!aufgabe)
        return {aufgabe_unlesbar_grund(link), nichts};
    const std::optional<std::string> fragment = neue_aufgabe(link);
    if (!fragment)
        return {};
    unsigned geaendert = nichts;
    std::string meldung;
    const auto dazu = [&](Antwort antwort) {
        geaendert |= antwort.geaendert;
        if (!antwort.meldung.empty())
            meldung.append(meldung.empty() ? "" : " ").append(antwort.meldung);
    };
    feldtexte_ = aufgabe->texte;
    if (std::any_of(feldtexte_.begin(), feldtexte_.end(), [](const auto &text) { return text.has_value(); }))
        geaendert |= felder_gesetzt;
    // A task that asks for its run is the task as handed out, with its own
    // disturbances or none.
    if (aufgabe->berechnen || !aufgabe->stoerungen.empty()) {
        std::vector<StoerungFelder> texte;
        for (const Stoerung &stoerung : aufgabe->stoerungen)
            texte.push_back(stoerung_als_texte(stoerung));
        if (texte != stoerungsfelder_)
            geaendert |= stoerungen_gesetzt;
        stoerungsfelder_ = std::move(texte);
    }
    // The view as the link names it; a task that asks for its run without
    // naming it is shown without it.
    if (aufgabe->uebergaenge || aufgabe->berechnen)
        dazu(uebergaenge_zeigen(aufgabe->uebergaenge.value_or(false)));
    if (aufgabe->q_und_k || aufgabe->berechnen)
        dazu(q_und_k_zeigen(aufgabe->q_und_k.value_or(false)));
    // The rule likewise: a task run as handed out runs by its own.
    if (aufgabe->regel || aufgabe->berechnen)
        dazu(regel_waehlen(aufgabe->regel.value_or(Regel::nacheinander)));
    dazu(lauf_vergessen());
    // A task that asks for a prediction shows nothing of its result first:
    // the rows and values it carries stay out, its run waits for it.
    const bool vorher = aufgabe->erst_vorhersagen;
    if (vorher || erst_vorhersagen_) {
        erst_vorhersagen_ = vorher;
        vorhersage_texte_ = {};
        vorhersage_wahl_ = {};
        vorhersage_.reset();
        vorhersage_fest_ = wartet_ = false;
        geaendert |= vorhersage_geaendert;
    }
    if (!aufgabe->messreihe.empty() && !vorher)
        sammlung_.abschliessen();
    if (!aufgabe->messreihe.empty() && !vorher && !messreihe_.hat_herkunft(*fragment))
        dazu(zeilen_nachrechnen(aufgabe->messreihe, aufgabe->messreihe_stoerungen, aufgabe->messreihe_regeln, {},
                                *fragment, aufgabe->messreihe_vorhersagen));
    if (!aufgabe->messwerte.empty() && !vorher)
        dazu({{}, messwerte_setzen(aufgabe->messwerte).geaendert | messwerte_gesetzt});
    if (aufgabe->berechnen && vorher) {
        wartet_ = true;
    } else if (aufgabe->berechnen) {
        std::array<std::string, 5> texte;
        for (std::size_t i = 0; i < texte.size(); ++i)
            texte[i] = feldtexte_[i].value_or(std::string(felder[i]));
        dazu(berechnen({texte[0], texte[1], texte[2], texte[3], texte[4]}));
    }
    return {std::move(meldung), geaendert};
}

// A reaction's task: the region as the link names it, k1, k2 and the turns
// into the main fields, and its run where it asks for it; once, as any task.
Stunde::Antwort Stunde::reaktion_anwenden(const ReaktionsAufgabe &aufgabe, std::string_view link,
                                          const FieldTexts &felder)
{
    if (!neue_aufgabe(link))
        return {};
    const ReaktionsVersuch::Antwort gesetzt = reaktion_.aufgabe_setzen(aufgabe);
    if (!gesetzt.meldung.empty())
        return {gesetzt.meldung, nichts};
    feldtexte_ = {};
    feldtexte_[2] = aufgabe.k1;
    feldtexte_[3] = aufgabe.k2;
    feldtexte_[4] = aufgabe.spielzuege;
    unsigned geaendert = reaktion_gesetzt;
    if (aufgabe.k1 || aufgabe.k2 || aufgabe.spielzuege)
        geaendert |= felder_gesetzt;
    std::string meldung;
    const auto dazu = [&meldung](const std::string &text) {
        if (!text.empty())
            meldung.append(meldung.empty() ? "" : " ").append(text);
    };
    // Its rows join the reaction's tables once for each link, as the game's do.
    const std::size_t hash = link.find('#');
    const std::string fragment(hash == std::string_view::npos ? link : link.substr(hash + 1));
    if (!aufgabe.zeilen.empty() && !reaktion_.hat_herkunft(fragment))
        dazu(reaktion_.zeilen_sammeln(aufgabe, aufgabe.gruppe.value_or(std::string()), fragment).meldung);
    if (aufgabe.berechnen) {
        const auto text = [&](std::size_t i) { return std::string(feldtexte_[i].value_or(std::string(felder[i]))); };
        dazu(reaktion_.berechnen(text(2), text(3), text(4)).meldung);
    }
    // Its measured values drawn, over its run where it asks for one.
    if (aufgabe.messwerte) {
        reaktion_.messwerte_tippen(*aufgabe.messwerte);
        dazu(reaktion_.messwerte_einzeichnen(*aufgabe.messwerte).meldung);
    }
    return {std::move(meldung), geaendert};
}

Stunde::Teilen Stunde::teilen(const FieldTexts &felder, bool berechnen, bool mit_messreihe, bool mit_messwerten,
                              std::string_view gruppe, bool erst_vorhersagen) const
{
    if (mit_messreihe && !gruppe.empty()) {
        const auto zeichen = utf8_characters(gruppe);
        if (!zeichen)
            return {{}, "Der Name der Gruppe enthält ein Steuerzeichen: bitte den Namen neu eingeben."};
        if (*zeichen > aufgabe_gruppe_zeichen)
            return {{}, "Der Name der Gruppe ist zu lang für einen Link (" + std::to_string(*zeichen)
                            + " Zeichen, höchstens " + std::to_string(aufgabe_gruppe_zeichen) + "): bitte kürzen."};
    }
    // A reaction's task travels in pieces of its own names, with the rows of
    // its reaction.
    std::size_t ohne = 0;
    if (const auto reaktion = reaktion_.aufgabe(felder[2], felder[3], felder[4], berechnen, mit_messreihe, gruppe,
                                                &ohne, mit_messwerten)) {
        std::string fragment = reaktions_aufgabe_als_fragment(*reaktion);
        if (fragment.empty())
            return {{}, reaktion->zeilen.empty()
                            ? "Die Aufgabe ist zu lang für einen Link: bitte die Gleichung und die Felder der Reaktion "
                              "kürzer schreiben."
                            : "Die Aufgabe mit ihren Zeilen ist zu lang für einen Link: bitte Zeilen entfernen oder "
                              "ohne Messreihe teilen."};
        if (ohne == 0)
            return {std::move(fragment), {}};
        return {std::move(fragment),
                ohne == 1 ? std::string("1 Zeile der Messreihe lässt sich nicht wieder berechnen und fehlt im Link.")
                          : std::to_string(ohne) + " Zeilen der Messreihe lassen sich nicht wieder berechnen und fehlen "
                                                   "im Link."};
    }
    if (!mit_messreihe)
        gruppe = {};
    auto gelesen = stoerungen_fuer_link(stoerungstexte(), felder[4]);
    if (auto *grund = std::get_if<std::string>(&gelesen))
        return {{}, std::move(*grund)};
    const auto &gestoert = std::get<std::vector<Stoerung>>(gelesen);
    const auto zeilen = mit_messreihe ? messreihe_.alle_werte() : std::vector<std::array<double, 5>>();
    const auto zeilen_gestoert = mit_messreihe ? messreihe_.alle_stoerungen() : std::vector<std::vector<Stoerung>>();
    const std::span<const Messwert> werte = mit_messwerten ? std::span(messwerte_) : std::span<const Messwert>();
    const auto regeln = mit_messreihe ? messreihe_.alle_regeln() : std::vector<Regel>();
    std::string fragment = aufgabe_als_fragment(felder, berechnen, zeilen, werte, gestoert, zeilen_gestoert,
                                                uebergaenge_, regel_, regeln, gruppe);
    if (!fragment.empty()) {
        if (q_und_k_)
            fragment += "&q=1";
        if (erst_vorhersagen)
            fragment += "&vh=1";
        // Each row's prediction goes with it.
        if (mit_messreihe) {
            std::vector<std::optional<Vorhersage>> vorhersagen;
            for (std::size_t zeile = 0; zeile < messreihe_.zeilen(); ++zeile)
                vorhersagen.push_back(messreihe_.messung(zeile).vorhersage);
            fragment += vorhersagen_als_pieces(vorhersagen);
        }
        if (fragment.size() <= aufgabe_link_bytes)
            return {std::move(fragment), {}};
        return {{}, "Die Aufgabe mit ihren Zeilen ist zu lang für einen Link: bitte Zeilen entfernen oder ohne "
                    "Messreihe teilen."};
    }
    return {{}, aufgabe_ohne_link(felder, berechnen, zeilen, werte, gestoert, zeilen_gestoert, uebergaenge_, regel_,
                                  regeln, gruppe)};
}

std::string Stunde::link(std::string_view adresse) const
{
    return lauf_.werte() ? link_des_laufs(adresse, *lauf_.werte(), messreihe_.alle_werte(), messwerte_, stoerungen(),
                                   messreihe_.alle_stoerungen(), lauf_.simulation().regel(), messreihe_.alle_regeln())
                  : std::string();
}

Protokoll Stunde::versuchsprotokoll(std::string_view adresse, std::string_view datum) const
{
    if (!reaktion_.spiel()) {
        const std::optional<ReaktionsAufgabe> aufgabe = reaktion_.lauf_aufgabe();
        const std::string fragment = aufgabe ? reaktions_aufgabe_als_fragment(*aufgabe) : std::string();
        return reaktions_protokoll(reaktion_, datum,
                                   fragment.empty() ? std::string() : std::string(adresse) + "#" + fragment);
    }
    Versuch versuch;
    if (lauf_.werte())
        versuch.werte = *lauf_.werte();
    versuch.a = a();
    versuch.b = b();
    const std::vector<Stoerung> gestoert = stoerungen();
    versuch.stoerungen = gestoert;
    const std::vector<Sprungstelle> spruenge_a = sprungstellen(0), spruenge_b = sprungstellen(1);
    versuch.spruenge_a = spruenge_a;
    versuch.spruenge_b = spruenge_b;
    versuch.verglichen = verglichen_;
    versuch.messreihe = &messreihe_;
    versuch.messwerte = messwerte_;
    versuch.anpassung = anpassung_ ? &*anpassung_ : nullptr;
    versuch.regel = hat_lauf() ? lauf_.simulation().regel() : regel_;
    // The printed figure shows the counts; with the view "Übergänge" a
    // second one the transfers, and the words say them too.
    std::string beschreibung = anzahlen_in_worten();
    if (uebergaenge_ && hat_lauf()) {
        beschreibung.append(" ").append(uebergaenge_in_worten(lauf_.simulation()));
        versuch.ab = lauf_.ab();
        versuch.ba = lauf_.ba();
    }
    if (q_und_k_ && hat_lauf())
        beschreibung.append(" ").append(spiel_q_und_k_in_worten(lauf_.simulation(), lauf_.q_und_k()));
    // The group's prediction beside its result, the class's where rows hold
    // them.
    if (const std::string vorhersage = vorhersage_ergebnis(); !vorhersage.empty())
        beschreibung.append(" ").append(vorhersage);
    if (const std::string klasse = vorhersagen_der_klasse(); !klasse.empty()) {
        std::string zeile = klasse;
        std::replace(zeile.begin(), zeile.end(), '\n', ' ');
        beschreibung.append(" Vorhersagen in der Messreihe: ").append(zeile);
    }
    versuch.beschreibung = beschreibung;
    std::string ohne;
    // One group's name goes with the rows where they are all of it.
    std::set<std::string> gruppen;
    bool ohne_gruppe = false;
    for (std::size_t zeile = 0; zeile < messreihe_.zeilen(); ++zeile) {
        const std::string &gruppe = messreihe_.messung(zeile).gruppe;
        ohne_gruppe = ohne_gruppe || gruppe.empty();
        if (!gruppe.empty())
            gruppen.insert(gruppe);
    }
    const std::string gruppe = gruppen.size() == 1 && !ohne_gruppe ? *gruppen.begin() : std::string();
    versuch.link_ohne_gruppen = !gruppen.empty() && gruppe.empty();
    const std::string zum_lauf = lauf_.werte() ? link_des_laufs(adresse, *lauf_.werte(), messreihe_.alle_werte(), messwerte_,
                                                         gestoert, messreihe_.alle_stoerungen(), lauf_.simulation().regel(),
                                                         messreihe_.alle_regeln(), &ohne, uebergaenge_, gruppe)
                                        : std::string();
    const std::string mit_ansicht = zum_lauf + (q_und_k_ && !zum_lauf.empty() ? "&q=1" : "");
    versuch.link = mit_ansicht;
    versuch.link_ohne = ohne;
    Protokoll p = protokoll(versuch, datum);
    // With the view "Q und K" a second figure: Q against K, as on the screen.
    if (q_und_k_ && hat_lauf()) {
        const SpielQundK &view = lauf_.q_und_k();
        p.uebergaenge = abbildung_der_reaktion(view.kurven, {}, true, "Q und K", view.achse);
        p.uebergaenge_unterschrift = "Abb. 2: Q = B : A und K je Spielzug, auf einer logarithmischen Achse";
    }
    return p;
}
