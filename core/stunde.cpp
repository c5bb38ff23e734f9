// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stunde.h"

#include "conversions.h"
#include "form_encoding.h"
#include "links_im_text.h"
#include "reaktion_protokoll.h"
#include "run_in_words.h"
#include "task_link_reasons.h"
#include "uebergaenge.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <utility>
#include <variant>

std::vector<StoerungTexts> Stunde::stoerungstexte() const
{
    std::vector<StoerungTexts> views;
    for (const StoerungFelder &t : stoerungsfelder_)
        views.push_back({t[0], t[1], t[2], t[3], t[4]});
    return views;
}

std::optional<std::string> Stunde::lauf_rechnen(const FieldTexts &texte, std::vector<StoerungFelder> felder,
                                                 Regel regel)
{
    std::vector<StoerungTexts> stoerungen;
    for (const StoerungFelder &t : felder)
        stoerungen.push_back({t[0], t[1], t[2], t[3], t[4]});
    if (std::optional<std::string> meldung = berechnung_auswerten(simulation_, texte, stoerungen, regel))
        return meldung;
    werte_ = gelesene_werte(texte);
    lesehinweis_ = ::lesehinweis(texte, stoerungen);
    // Both transfers of each turn at its turn, as the view draws them, and
    // before the first those of turn 1: the rates at the start.
    const auto last = std::ptrdiff_t(simulation_.spielzug());
    ab_.assign(simulation_.uebergang_ab().begin(), simulation_.uebergang_ab().begin() + last + 1);
    ba_.assign(simulation_.uebergang_ba().begin(), simulation_.uebergang_ba().begin() + last + 1);
    ab_[0] = ab_[1];
    ba_[0] = ba_[1];
    for (std::size_t i = 0; i < texte.size(); ++i)
        lauf_texte_[i] = std::string(texte[i]);
    lauf_stoerungsfelder_ = std::move(felder);
    zeile_neu_ = false;
    return std::nullopt;
}

Stunde::Antwort Stunde::berechnen(const FieldTexts &texte)
{
    if (std::optional<std::string> meldung = lauf_rechnen(texte, stoerungsfelder_, regel_))
        return {std::move(*meldung), liste_geleert};
    gesammelt_ = {};
    zeile_neu_ = messreihe_.hinzufuegen(*werte_, simulation_);
    return {{}, liste_geleert | (zeile_neu_ ? lauf | reihe : lauf)};
}

std::string Stunde::ansage() const
{
    std::string text = run_announcement(simulation_);
    if (const std::string worte = regel_in_worten(simulation_.regel()); !worte.empty())
        text.append(" ").append(worte);
    if (const std::string worte = stoerungen_in_worten(simulation_); !worte.empty())
        text.append(" ").append(worte);
    if (uebergaenge_)
        text.append(" ").append(uebergaenge_in_worten(simulation_));
    if (zeile_neu_)
        text.append(" ").append(neue_zeile_in_worten(messreihe_.zeilen()));
    if (!lesehinweis_.empty())
        text.append(" ").append(lesehinweis_);
    return text;
}

Stunde::Antwort Stunde::lauf_vergessen()
{
    if (!werte_)
        return {};
    werte_.reset();
    zeile_neu_ = false;
    lesehinweis_.clear();
    return {{}, lauf};
}

Stunde::Antwort Stunde::zeilen_nachrechnen(std::span<const std::array<double, 5>> zeilen,
                                           std::span<const std::vector<Stoerung>> stoerungen,
                                           std::span<const Regel> regeln, const std::string &gruppe,
                                           const std::string &herkunft)
{
    bool neu = false;
    std::string meldung;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::span<const Stoerung> gestoert = i < stoerungen.size() ? std::span(stoerungen[i])
                                                                         : std::span<const Stoerung>();
        const Regel regel = i < regeln.size() ? regeln[i] : Regel::nacheinander;
        if (std::optional<std::string> grund = lauf_abgelehnt(zeilen[i], gestoert, regel)) {
            meldung.append(meldung.empty() ? "" : " ")
                .append("Zeile " + std::to_string(i + 1) + " des Links kommt nicht in die Messreihe: " + *grund);
            continue;
        }
        neu = messreihe_.nachrechnen(zeilen[i], gestoert, regel, gruppe, herkunft) || neu;
    }
    return {std::move(meldung), neu ? reihe : nichts};
}

Stunde::Antwort Stunde::ergebnisse_sammeln(std::string_view text)
{
    const std::vector<std::string> links = links_im_text(text);
    if (links.empty()) {
        sammlung_.clear();
        return {"Im Text steht kein Link. Bitte die Links der Gruppen einfügen: ganze Links oder ihr Teil ab „#“.",
                nichts};
    }
    std::string meldung;
    const std::size_t vorher = messreihe_.zeilen();
    Sammlung gesammelt{vorher, 0, {}, 0};
    std::size_t mit_zeilen = 0;
    unsigned geaendert = nichts;
    // A link without a group's name is named by its place, after those
    // that joined before.
    const std::size_t vor = links_vorher();
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (link_sammeln(links[i], "Link " + std::to_string(vor + i + 1), gesammelt, meldung, geaendert))
            ++mit_zeilen;
    }
    const std::size_t neu = messreihe_.zeilen() - vorher + gesammelt.reaktionszeilen;
    gesammelt.zeilen = neu;
    if (neu > 0 || !gesammelt.links.empty())
        gesammelt_ = std::move(gesammelt);
    sammlung_ = (neu == 1 ? std::string("1 Zeile") : std::to_string(neu) + " Zeilen") + " aus "
        + (mit_zeilen == 1 ? std::string("1 Link") : std::to_string(mit_zeilen) + " Links") + " in die Messreihe.";
    if (geaendert & reihe)
        return {std::move(meldung), reihe_geaendert(geaendert).geaendert};
    return {std::move(meldung), geaendert};
}

bool Stunde::link_sammeln(const std::string &link, const std::string &name, Sammlung &sammlung,
                          std::string &meldung, unsigned &geaendert)
{
    if (const std::optional<ReaktionsAufgabe> reaktion = reaktions_aufgabe_aus_link(link))
        return reaktion_sammeln(*reaktion, link, name, sammlung, meldung, geaendert);
    const std::optional<Aufgabe> aufgabe = aufgabe_aus_link(link);
    // A link that names its group is named so in the messages.
    const std::string genannt = aufgabe && aufgabe->gruppe && !aufgabe->gruppe->empty()
        ? (aufgabe->gruppe->starts_with("Gruppe ") ? *aufgabe->gruppe : "Gruppe " + *aufgabe->gruppe)
        : name;
    const auto melden = [&meldung, &genannt](std::string_view text) {
        meldung.append(meldung.empty() ? "" : " ").append(genannt).append(": ").append(text);
    };
    if (!aufgabe) {
        melden(aufgabe_unlesbar_grund(link));
        return false;
    }
    if (aufgabe->messreihe.empty()) {
        melden("Er enthält keine Zeilen der Messreihe. Bitte beim Teilen „Messreihe mitgeben“ wählen.");
        return false;
    }
    const std::size_t hash = link.find('#');
    const std::string fragment = hash == std::string::npos ? link : link.substr(hash + 1);
    if (link_in_reihe(fragment))
        return false;
    sammlung.links.push_back(fragment);
    const Antwort zeilen = zeilen_nachrechnen(aufgabe->messreihe, aufgabe->messreihe_stoerungen,
                                              aufgabe->messreihe_regeln, aufgabe->gruppe.value_or(name), fragment);
    geaendert |= zeilen.geaendert;
    if (!zeilen.meldung.empty())
        melden(zeilen.meldung);
    return true;
}

void Stunde::kamera_beginnen()
{
    kamera_neu_ = true;
    kamera_gesehen_.clear();
}

std::string Stunde::kamera_aus_in_worten() const
{
    const std::size_t codes = kamera_gesehen_.size();
    if (codes == 0)
        return "Die Kamera ist aus.";
    return "Die Kamera ist aus. " + (codes == 1 ? std::string("1 QR-Code") : std::to_string(codes) + " QR-Codes")
        + " gelesen.";
}

std::optional<Stunde::Antwort> Stunde::code_sammeln(std::string_view text)
{
    if (!kamera_gesehen_.insert(std::string(text)).second)
        return std::nullopt;
    code_worte_.clear();
    const std::vector<std::string> links = links_im_text(text);
    if (links.size() != 1)
        return Antwort{"Der QR-Code enthält keinen Link zur Aufgabe. Bitte den QR-Code zeigen, den das Teilen mit "
                "„Messreihe mitgeben“ gezeigt hat.",
                nichts};
    const std::string &link = links.front();
    // A new collection where the camera began, or where the Messreihe
    // changed otherwise since its last code; the last one stays until a
    // code joins.
    const bool neue_sammlung = kamera_neu_ || gesammelt_.ab + gesammelt_.zeilen != messreihe_.zeilen()
        || (gesammelt_.zeilen == 0 && gesammelt_.links.empty());
    const std::optional<Aufgabe> aufgabe = aufgabe_aus_link(link);
    const std::string name = aufgabe && aufgabe->gruppe
        ? *aufgabe->gruppe
        : "Link " + std::to_string((neue_sammlung ? links_vorher() : kamera_codes_) + 1);
    const std::string genannt = aufgabe && aufgabe->gruppe && !name.starts_with("Gruppe ") ? "Gruppe " + name : name;
    const std::size_t hash = link.find('#');
    if (link_in_reihe(hash == std::string::npos ? link : link.substr(hash + 1))) {
        code_worte_ = genannt + ": schon in der Messreihe";
        return Antwort{};
    }
    const std::size_t vorher = messreihe_.zeilen();
    Sammlung sammlung = neue_sammlung ? Sammlung{vorher, 0, {}} : gesammelt_;
    std::string meldung;
    unsigned geaendert = nichts;
    if (!link_sammeln(link, genannt, sammlung, meldung, geaendert))
        return Antwort{std::move(meldung), nichts};
    gesammelt_ = std::move(sammlung);
    kamera_neu_ = false;
    kamera_codes_ = (neue_sammlung ? links_vorher() : kamera_codes_) + 1;
    const std::size_t neu = messreihe_.zeilen() - vorher;
    gesammelt_.zeilen += neu;
    code_worte_ = genannt + ": " + (neu == 1 ? std::string("1 Zeile") : std::to_string(neu) + " Zeilen");
    if (geaendert & reihe)
        return Antwort{std::move(meldung), reihe_geaendert(geaendert).geaendert};
    return Antwort{std::move(meldung), geaendert};
}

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
    // The rule likewise: a task run as handed out runs by its own.
    if (aufgabe->regel || aufgabe->berechnen)
        dazu(regel_waehlen(aufgabe->regel.value_or(Regel::nacheinander)));
    dazu(lauf_vergessen());
    if (!aufgabe->messreihe.empty())
        gesammelt_ = {};
    if (!aufgabe->messreihe.empty() && !link_in_reihe(*fragment))
        dazu(zeilen_nachrechnen(aufgabe->messreihe, aufgabe->messreihe_stoerungen, aufgabe->messreihe_regeln, {},
                                *fragment));
    if (!aufgabe->messwerte.empty())
        dazu({{}, messwerte_setzen(aufgabe->messwerte).geaendert | messwerte_gesetzt});
    if (aufgabe->berechnen) {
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
                              std::string_view gruppe) const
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
    if (!fragment.empty())
        return {std::move(fragment), {}};
    return {{}, aufgabe_ohne_link(felder, berechnen, zeilen, werte, gestoert, zeilen_gestoert, uebergaenge_, regel_,
                                  regeln, gruppe)};
}

Stunde::Antwort Stunde::im_diagramm_setzen(std::size_t zeile, bool gezeigt)
{
    if (zeile >= messreihe_.zeilen() || messreihe_.im_diagramm(zeile) == gezeigt)
        return {};
    messreihe_.im_diagramm_setzen(zeile, gezeigt);
    return reihe_geaendert(reihe);
}

Stunde::Antwort Stunde::entfernen(std::span<const std::size_t> zeilen)
{
    gesammelt_ = {};
    std::vector<std::size_t> da;
    for (const std::size_t zeile : zeilen) {
        if (zeile < messreihe_.zeilen())
            da.push_back(zeile);
    }
    if (da.empty())
        return {};
    if (da.size() == 1)
        messreihe_.entfernen(da.front());
    else
        messreihe_.entfernen(da);
    return reihe_geaendert(reihe);
}

Stunde::Antwort Stunde::sammlung_zuruecknehmen()
{
    if (!sammlung_zuruecknehmbar())
        return {};
    std::vector<std::size_t> zeilen(gesammelt_.zeilen - gesammelt_.reaktionszeilen);
    std::iota(zeilen.begin(), zeilen.end(), gesammelt_.ab);
    const bool reaktionen = gesammelt_.reaktionszeilen > 0;
    reaktion_.gesammelte_zuruecknehmen(gesammelt_.links);
    gesammelt_ = {};
    sammlung_ = "Die gesammelten Zeilen sind wieder aus der Messreihe.";
    // Taken back, not removed: no undo brings them in again.
    messreihe_.entfernen(zeilen, false);
    const Antwort antwort = reihe_geaendert(reihe);
    return {antwort.meldung, antwort.geaendert | (reaktionen ? reaktion_gesetzt : nichts)};
}

// A group's link with rows of a reaction: they join that reaction's table
// under the group's name.
bool Stunde::reaktion_sammeln(const ReaktionsAufgabe &aufgabe, const std::string &link, const std::string &name,
                              Sammlung &sammlung, std::string &meldung, unsigned &geaendert)
{
    const std::string gruppe = aufgabe.gruppe && !aufgabe.gruppe->empty() ? *aufgabe.gruppe : name;
    const std::string genannt = gruppe.starts_with("Gruppe ") || !aufgabe.gruppe ? gruppe : "Gruppe " + gruppe;
    const auto melden = [&meldung, &genannt](std::string_view text) {
        meldung.append(meldung.empty() ? "" : " ").append(genannt).append(": ").append(text);
    };
    if (aufgabe.zeilen.empty()) {
        melden("Er enthält keine Zeilen der Messreihe. Bitte beim Teilen „Messreihe mitgeben“ wählen.");
        return false;
    }
    const std::size_t hash = link.find('#');
    const std::string fragment = hash == std::string::npos ? link : link.substr(hash + 1);
    if (reaktion_.hat_herkunft(fragment))
        return false;
    sammlung.links.push_back(fragment);
    const ReaktionsVersuch::Gesammelt gesammelt = reaktion_.zeilen_sammeln(aufgabe, gruppe, fragment);
    sammlung.reaktionszeilen += gesammelt.zeilen;
    if (gesammelt.zeilen > 0)
        geaendert |= reaktion_gesetzt;
    if (!gesammelt.meldung.empty())
        melden(gesammelt.meldung);
    return true;
}

Stunde::Antwort Stunde::leeren()
{
    gesammelt_ = {};
    if (messreihe_.zeilen() == 0)
        return {};
    messreihe_.leeren();
    return reihe_geaendert(reihe);
}

Stunde::Antwort Stunde::rueckgaengig()
{
    if (sammlung_zuruecknehmbar()) {
        Antwort antwort = sammlung_zuruecknehmen();
        rueckgaengig_worte_ = sammlung_;
        return antwort;
    }
    gesammelt_ = {};
    const std::size_t vorher = messreihe_.zeilen();
    if (!messreihe_.rueckgaengig())
        return {};
    rueckgaengig_worte_ = zurueck_in_worten(messreihe_.zeilen() - vorher);
    return reihe_geaendert(reihe);
}

// The compared runs, computed again where the rows ticked now hold other
// runs than before.
Stunde::Antwort Stunde::reihe_geaendert(unsigned geaendert)
{
    std::vector<const Messung *> werte;
    for (std::size_t zeile = 0; zeile < messreihe_.zeilen(); ++zeile) {
        if (messreihe_.im_diagramm(zeile))
            werte.push_back(&messreihe_.messung(zeile));
    }
    if (std::equal(werte.begin(), werte.end(), verglichene_werte_.begin(), verglichene_werte_.end(),
                   [](const Messung *m, const Messung &v) {
                       return m->werte == v.werte && m->stoerungen == v.stoerungen && m->regel == v.regel;
                   }))
        return {{}, geaendert};
    verglichen_.clear();
    verglichene_werte_.clear();
    for (const Messung *m : werte) {
        if (std::optional<Verlauf> verlauf = verlauf_von(m->werte, m->stoerungen, m->regel))
            verglichen_.push_back(std::move(*verlauf));
        verglichene_werte_.push_back(*m);
    }
    ++vergleich_stand_;
    return {{}, geaendert | vergleich};
}

Stunde::Antwort Stunde::messwerte_einzeichnen(std::string_view text)
{
    auto gelesen = messwerte_im_feld(text);
    if (auto *meldung = std::get_if<std::string>(&gelesen))
        return {std::move(*meldung), anpassung_pruefen(text).geaendert};
    messwerte_ = std::get<std::vector<Messwert>>(std::move(gelesen));
    return {{}, marken | anpassung_pruefen(text).geaendert};
}

Stunde::Antwort Stunde::messwerte_setzen(std::vector<Messwert> werte)
{
    messwerte_ = std::move(werte);
    messwerte_text_ = messwerte_als_text(messwerte_);
    const unsigned gegangen = anpassung_ ? angepasst : nichts;
    anpassung_.reset();
    return {{}, marken | gegangen};
}

Stunde::Antwort Stunde::anpassen(std::string_view text, std::string_view feld_a, std::string_view feld_b)
{
    const std::vector<StoerungTexts> stoerungen = stoerungstexte();
    unsigned geaendert = anpassung_ ? angepasst : nichts;
    anpassung_.reset();
    Antwort gezeichnet = messwerte_einzeichnen(text);
    geaendert |= gezeichnet.geaendert;
    if (!gezeichnet.meldung.empty())
        return {std::move(gezeichnet.meldung), geaendert};
    if (std::optional<std::string> meldung = anfang_fehlt(messwerte_, feld_a, feld_b))
        return {std::move(*meldung), geaendert};
    std::vector<Stoerung> gestoert;
    if (!stoerungen.empty() && !messwerte_.empty()) {
        auto gelesen = stoerungen_fuer_anpassung(stoerungen, messwerte_.back().spielzug);
        if (auto *meldung = std::get_if<std::string>(&gelesen))
            return {std::move(*meldung), geaendert};
        gestoert = std::get<std::vector<Stoerung>>(std::move(gelesen));
    }
    auto ergebnis = modell_anpassen(messwerte_, text_zu_zahl(feld_a), text_zu_zahl(feld_b), gestoert, regel_);
    if (auto *meldung = std::get_if<std::string>(&ergebnis))
        return {std::move(*meldung), geaendert};
    anpassung_ = std::get<Anpassung>(std::move(ergebnis));
    return {{}, geaendert | angepasst};
}

Stunde::Antwort Stunde::anpassung_pruefen(std::string_view text)
{
    if (!anpassung_ || (anpassung_gilt(*anpassung_, messwerte_, text) && stoerungen_der_anpassung()))
        return {};
    anpassung_.reset();
    return {{}, angepasst};
}

std::span<const double> Stunde::a() const
{
    if (!hat_lauf())
        return {};
    return std::span(simulation_.anzahl_a()).first(std::size_t(simulation_.spielzug()) + 1);
}

std::span<const double> Stunde::b() const
{
    if (!hat_lauf())
        return {};
    return std::span(simulation_.anzahl_b()).first(std::size_t(simulation_.spielzug()) + 1);
}

std::vector<Stoerung> Stunde::stoerungen() const
{
    std::vector<Stoerung> gesetzt;
    if (hat_lauf()) {
        for (const Sprung &sprung : simulation_.spruenge())
            gesetzt.push_back(sprung.stoerung);
    }
    return gesetzt;
}

std::vector<Sprungstelle> Stunde::sprungstellen(int kurve) const
{
    return hat_lauf() ? ::sprungstellen(simulation_, kurve) : std::vector<Sprungstelle>();
}

Stunde::Antwort Stunde::regel_waehlen(Regel regel)
{
    if (regel == regel_)
        return {};
    regel_ = regel;
    // A fit under the other rule no longer belongs to the choice.
    const unsigned gegangen = anpassung_ ? angepasst : nichts;
    anpassung_.reset();
    return {{}, regel_gesetzt | gegangen};
}

Stunde::Antwort Stunde::regel_umschalten()
{
    return regel_waehlen(regel_ == Regel::gleichzeitig ? Regel::nacheinander : Regel::gleichzeitig);
}

Stunde::Antwort Stunde::uebergaenge_zeigen(bool an)
{
    if (an == uebergaenge_)
        return {};
    uebergaenge_ = an;
    return {{}, ansicht, an && hat_lauf() ? diagramm_in_worten() : std::string()};
}

bool Stunde::bild_kopierbar() const
{
    return hat_lauf() || !verglichen_.empty() || !messwerte_.empty();
}

Stunde::Zeichnung Stunde::zeichnung() const
{
    if (!uebergaenge_ || !hat_lauf())
        return {a(), b(), sprungstellen(0), sprungstellen(1), verglichen_, messwerte_, skala()};
    const auto last = std::size_t(simulation_.spielzug());
    const std::vector<double> &ab = ab_, &ba = ba_;
    double groesste = 0.0;
    for (const std::vector<double> *kurve : {&ab, &ba}) {
        for (const double x : *kurve) {
            if (std::isfinite(x))
                groesste = std::max(groesste, std::abs(x));
        }
    }
    // The disturbances' marks stay; the transfers do not jump within a turn.
    std::vector<Sprungstelle> marken_a, marken_b;
    for (const Sprung &sprung : simulation_.spruenge()) {
        const auto t = std::size_t(sprung.stoerung.nach_spielzug);
        marken_a.push_back({t, ab[t]});
        marken_b.push_back({t, ba[t]});
    }
    return {ab, ba, std::move(marken_a), std::move(marken_b), {}, {}, Skala{groesste > 0 ? groesste : 1.0, last}};
}

Skala Stunde::skala() const
{
    const Skala eigene = hat_lauf() ? Skala{eigene_referenz(simulation_), std::size_t(simulation_.spielzug())} : Skala{};
    return mit_messwerten(gemeinsame_skala(eigene, verglichen_), messwerte_);
}

std::string Stunde::diagramm_in_worten() const
{
    if (uebergaenge_ && hat_lauf())
    {
        const std::string regel = regel_in_worten(simulation_.regel());
        // The view draws the run's transfers alone; the rows ticked stay in
        // the counts' view, and the words say where to find them.
        const std::string verglichen = verglichen_.empty()
            ? std::string()
            : " Die Läufe aus der Messreihe zum Vergleich zeigt das Diagramm der Anzahlen: „Übergänge“ ausschalten.";
        return "Übergänge: zwei Kurven über " + turns_in_words(std::size_t(simulation_.spielzug()))
            + ", von A nach B durchgezogen, von B nach A gestrichelt. " + (regel.empty() ? "" : regel + " ")
            + uebergaenge_in_worten(simulation_) + verglichen;
    }
    return anzahlen_in_worten();
}

std::string Stunde::anzahlen_in_worten() const
{
    std::string text = plot_description(a(), b());
    if (const std::string worte = hat_lauf() ? regel_in_worten(simulation_.regel()) : std::string(); !worte.empty())
        text.append(" ").append(worte);
    if (const std::string worte = hat_lauf() ? stoerungen_in_worten(simulation_) : std::string(); !worte.empty())
        text.append(" ").append(worte);
    if (const std::string worte = vergleich_in_worten(messreihe_); !worte.empty())
        text.append(" ").append(worte);
    if (const std::string worte = messwerte_in_worten(messwerte_, a(), b()); !worte.empty())
        text.append(" ").append(worte);
    return text;
}

std::string Stunde::link(std::string_view adresse) const
{
    return werte_ ? link_des_laufs(adresse, *werte_, messreihe_.alle_werte(), messwerte_, stoerungen(),
                                   messreihe_.alle_stoerungen(), simulation_.regel(), messreihe_.alle_regeln())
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
    if (werte_)
        versuch.werte = *werte_;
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
    versuch.regel = hat_lauf() ? simulation_.regel() : regel_;
    // The printed figure shows the counts; with the view "Übergänge" a
    // second one the transfers, and the words say them too.
    std::string beschreibung = anzahlen_in_worten();
    if (uebergaenge_ && hat_lauf()) {
        beschreibung.append(" ").append(uebergaenge_in_worten(simulation_));
        versuch.ab = ab_;
        versuch.ba = ba_;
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
    const std::string zum_lauf = werte_ ? link_des_laufs(adresse, *werte_, messreihe_.alle_werte(), messwerte_,
                                                         gestoert, messreihe_.alle_stoerungen(), simulation_.regel(),
                                                         messreihe_.alle_regeln(), &ohne, uebergaenge_, gruppe)
                                        : std::string();
    versuch.link = zum_lauf;
    versuch.link_ohne = ohne;
    return protokoll(versuch, datum);
}

StundenStand Stunde::stand(const FieldTexts &felder, std::string_view messwerte_text) const
{
    StundenStand stand;
    for (std::size_t i = 0; i < felder.size(); ++i)
        stand.felder[i] = std::string(felder[i]);
    stand.stoerungen = stoerungsfelder_;
    stand.regel = regel_;
    stand.uebergaenge = uebergaenge_;
    if (werte_)
        stand.lauf = StundenStand::Lauf{lauf_texte_, lauf_stoerungsfelder_, simulation_.regel()};
    for (std::size_t zeile = 0; zeile < messreihe_.zeilen(); ++zeile) {
        const Messung &m = messreihe_.messung(zeile);
        stand.zeilen.push_back({m.werte, m.stoerungen, m.regel, m.im_diagramm, m.gruppe, m.herkunft});
    }
    stand.messwerte_text = std::string(messwerte_text);
    stand.messwerte = messwerte_;
    stand.anpassung = anpassung_;
    stand.aufgaben = aufgaben_;
    stand.reaktion = reaktion_.stand();
    return stand;
}

std::string Stunde::als_datei(const FieldTexts &felder, std::string_view messwerte_text) const
{
    return stunde_als_datei(stand(felder, messwerte_text));
}

Stunde::Antwort Stunde::stand_setzen(StundenStand stand)
{
    for (std::size_t i = 0; i < stand.felder.size(); ++i)
        feldtexte_[i] = std::move(stand.felder[i]);
    stoerungsfelder_ = std::move(stand.stoerungen);
    regel_ = stand.regel;
    uebergaenge_ = stand.uebergaenge;
    messreihe_ = Messreihe();
    for (StundenStand::Zeile &z : stand.zeilen)
        messreihe_.einsetzen(z.werte, z.stoerungen, z.regel, z.im_diagramm, std::move(z.gruppe), std::move(z.herkunft));
    messwerte_ = std::move(stand.messwerte);
    messwerte_text_ = std::move(stand.messwerte_text);
    anpassung_ = std::move(stand.anpassung);
    if (anpassung_ && !anpassung_gilt(*anpassung_, messwerte_, messwerte_text_))
        anpassung_.reset();
    aufgaben_ = std::move(stand.aufgaben);
    gesammelt_ = {};
    sammlung_.clear();
    kamera_neu_ = true;
    code_worte_.clear();
    werte_.reset();
    lesehinweis_.clear();
    zeile_neu_ = false;
    if (stand.lauf) {
        const std::array<std::string, 5> &t = stand.lauf->texte;
        lauf_rechnen({t[0], t[1], t[2], t[3], t[4]}, std::move(stand.lauf->stoerungen), stand.lauf->regel);
    }
    verglichen_.clear();
    verglichene_werte_.clear();
    ++vergleich_stand_;
    reaktion_.stand_setzen(stand.reaktion);
    return reihe_geaendert(lauf | reihe | vergleich | marken | angepasst | felder_gesetzt | stoerungen_gesetzt
                           | messwerte_gesetzt | ansicht | regel_gesetzt | reaktion_gesetzt);
}

namespace {

std::string zeilen_in_worten(std::size_t zeilen)
{
    return zeilen == 1 ? "1 Zeile" : std::to_string(zeilen) + " Zeilen";
}

// The end of a sentence about the lesson back: its rows, where it has any.
std::string mit_zeilen(std::size_t zeilen, std::size_t reaktionszeilen = 0)
{
    std::string text;
    if (zeilen > 0)
        text = zeilen_in_worten(zeilen) + " in der Messreihe";
    if (reaktionszeilen > 0)
        text += (text.empty() ? "" : ", ") + zeilen_in_worten(reaktionszeilen) + " in der Messreihe der Reaktionen";
    return text.empty() ? "." : ": " + text + ".";
}

} // namespace

Stunde::Antwort Stunde::wiederherstellen(std::string_view datei)
{
    vorher_.clear();
    nachher_.clear();
    stunde_worte_.clear();
    auto gelesen = stunde_aus_datei(datei);
    if (std::holds_alternative<std::string>(gelesen))
        return {"Die Arbeit von vorhin lässt sich nicht lesen: sie ist beschädigt, unvollständig oder von einer "
                "neueren Version von Dornavel. Dornavel beginnt leer und lässt sie unverändert, bis hier etwas "
                "geändert wird; wie sie sich retten lässt, steht in der Anleitung.",
                nichts};
    StundenStand &stand = std::get<StundenStand>(gelesen);
    const bool leer = stunde_als_datei(stand) == stunde_als_datei(StundenStand{});
    Antwort antwort = stand_setzen(std::move(stand));
    if (!leer)
        stunde_worte_ = "Die Arbeit von vorhin ist wieder da" + mit_zeilen(messreihe_.zeilen(), reaktion_.zeilen().size());
    return antwort;
}

namespace {

// Two rows the same but for whether they are drawn.
bool gleiche_zeile(const StundenStand::Zeile &x, const StundenStand::Zeile &y)
{
    return x.werte == y.werte && x.stoerungen == y.stoerungen && x.regel == y.regel && x.gruppe == y.gruppe;
}

} // namespace

Stunde::Antwort Stunde::datei_oeffnen(std::string_view datei, const FieldTexts &felder, std::string_view messwerte_text)
{
    const std::array<Datei, 1> eine{Datei{{}, std::string(datei)}};
    return dateien_oeffnen(eine, felder, messwerte_text);
}

Stunde::Antwort Stunde::dateien_oeffnen(std::span<const Datei> dateien, const FieldTexts &felder,
                                        std::string_view messwerte_text)
{
    StundenStand jetzt = stand(felder, messwerte_text);
    std::string vorher = stunde_als_datei(jetzt);
    std::optional<StundenStand> zuletzt;
    std::string meldung;
    std::size_t neue_zeilen = 0, alte_zeilen = 0, geoeffnet = 0;
    for (const Datei &datei : dateien) {
        const auto melden = [&](const std::string &text) {
            meldung.append(meldung.empty() ? "" : " ").append(datei.name.empty() ? "" : "„" + datei.name + "“: ").append(text);
        };
        if (!datei.nicht_lesbar.empty()) {
            melden("Die Datei lässt sich nicht lesen (" + datei.nicht_lesbar + "). Bitte die Datei prüfen.");
            continue;
        }
        auto gelesen = stunde_aus_datei(datei.text);
        if (auto *fehler = std::get_if<std::string>(&gelesen)) {
            melden(*fehler);
            continue;
        }
        StundenStand neu = std::get<StundenStand>(std::move(gelesen));
        const bool schon = !neu.zeilen.empty()
            && std::search(jetzt.zeilen.begin(), jetzt.zeilen.end(), neu.zeilen.begin(), neu.zeilen.end(), gleiche_zeile)
                != jetzt.zeilen.end();
        if (!schon && jetzt.zeilen.size() + neu.zeilen.size() > stunde_datei_zeilen) {
            melden("Mit dieser Datei hätte die Messreihe mehr als " + std::to_string(stunde_datei_zeilen)
                   + " Zeilen. Bitte zuerst Zeilen entfernen oder die Datei in einer neuen Stunde öffnen.");
            continue;
        }
        ++geoeffnet;
        (schon ? alte_zeilen : neue_zeilen) += neu.zeilen.size();
        if (!schon)
            jetzt.zeilen.insert(jetzt.zeilen.end(), neu.zeilen.begin(), neu.zeilen.end());
        for (std::string &aufgabe : neu.aufgaben) {
            if (std::find(jetzt.aufgaben.begin(), jetzt.aufgaben.end(), aufgabe) == jetzt.aufgaben.end())
                jetzt.aufgaben.push_back(std::move(aufgabe));
        }
        neu.zeilen.clear();
        neu.aufgaben.clear();
        zuletzt = std::move(neu);
    }
    if (!zuletzt)
        return {std::move(meldung), nichts};
    // The last file's fields and the rest, the rows and links of them all.
    StundenStand neu = std::move(*zuletzt);
    neu.zeilen = std::move(jetzt.zeilen);
    neu.aufgaben = std::move(jetzt.aufgaben);
    if (neu.aufgaben.size() > max_aufgaben)
        neu.aufgaben.erase(neu.aufgaben.begin(), neu.aufgaben.end() - std::ptrdiff_t(max_aufgaben));
    const std::array<std::string, 5> texte = neu.felder;
    Antwort antwort = stand_setzen(std::move(neu));
    antwort.meldung = std::move(meldung);
    vorher_ = std::move(vorher);
    nachher_ = als_datei({texte[0], texte[1], texte[2], texte[3], texte[4]}, messwerte_text_);
    const std::string was = geoeffnet == 1 ? std::string("Die Datei ist geöffnet")
                                           : std::to_string(geoeffnet) + " Dateien sind geöffnet";
    if (neue_zeilen > 0)
        stunde_worte_ = was + ": " + zeilen_in_worten(neue_zeilen) + " in die Messreihe.";
    else if (alte_zeilen == 1)
        stunde_worte_ = was + "; ihre Zeile ist schon in der Messreihe.";
    else if (alte_zeilen > 0)
        stunde_worte_ = was + "; ihre " + zeilen_in_worten(alte_zeilen) + " sind schon in der Messreihe.";
    else
        stunde_worte_ = was + ".";
    return antwort;
}

Stunde::Antwort Stunde::neu_beginnen(const FieldTexts &felder, std::string_view messwerte_text)
{
    std::string vorher = als_datei(felder, messwerte_text);
    Antwort antwort = stand_setzen(StundenStand{});
    const std::array<std::string, 5> leer = StundenStand{}.felder;
    vorher_ = std::move(vorher);
    nachher_ = als_datei({leer[0], leer[1], leer[2], leer[3], leer[4]}, {});
    stunde_worte_ = "Die Stunde beginnt neu. „Rückgängig“ holt die Arbeit zurück, bis hier etwas geändert wird.";
    return antwort;
}

bool Stunde::zuruecknehmbar(const FieldTexts &felder, std::string_view messwerte_text) const
{
    return !vorher_.empty() && als_datei(felder, messwerte_text) == nachher_;
}

Stunde::Antwort Stunde::zuruecknehmen(const FieldTexts &felder, std::string_view messwerte_text)
{
    if (!zuruecknehmbar(felder, messwerte_text))
        return {};
    auto gelesen = stunde_aus_datei(vorher_);
    vorher_.clear();
    nachher_.clear();
    Antwort antwort = stand_setzen(std::get<StundenStand>(std::move(gelesen)));
    stunde_worte_ = "Die Arbeit ist wieder wie vorher" + mit_zeilen(messreihe_.zeilen());
    return antwort;
}

std::size_t Stunde::links_vorher() const
{
    std::size_t hoechste = 0;
    for (std::size_t zeile = 0; zeile < messreihe_.zeilen(); ++zeile) {
        const std::string &gruppe = messreihe_.messung(zeile).gruppe;
        if (!gruppe.starts_with("Link "))
            continue;
        std::size_t nummer = 0;
        const char *anfang = gruppe.data() + 5, *ende = gruppe.data() + gruppe.size();
        if (std::from_chars(anfang, ende, nummer).ptr == ende)
            hoechste = std::max(hoechste, nummer);
    }
    return hoechste;
}

bool Stunde::stoerungen_der_anpassung() const
{
    if (stoerungsfelder_.empty())
        return anpassung_->stoerungen.empty();
    const auto gelesen = stoerungen_fuer_anpassung(stoerungstexte(), anpassung_->spielzuege);
    const auto *stoerungen = std::get_if<std::vector<Stoerung>>(&gelesen);
    return stoerungen && *stoerungen == anpassung_->stoerungen;
}
