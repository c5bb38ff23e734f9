// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ergebnis_sammlung.h"

#include "compared_runs.h"
#include "compute_command.h"
#include "links_im_text.h"
#include "reaktion_link.h"
#include "task_link.h"
#include "task_link_reasons.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <utility>

namespace {

std::string ohne_adresse(const std::string &link)
{
    const std::size_t hash = link.find('#');
    return hash == std::string::npos ? link : link.substr(hash + 1);
}

std::string zeilen_in_worten(std::size_t zeilen)
{
    return zeilen == 1 ? std::string("1 Zeile") : std::to_string(zeilen) + " Zeilen";
}

const char *const keine_zeilen = "Er enthält keine Zeilen der Messreihe. Bitte beim Teilen „Messreihe mitgeben“ wählen.";

} // namespace

std::string zeilen_nachrechnen(Messreihe &reihe, std::span<const std::array<double, 5>> zeilen,
                               std::span<const std::vector<Stoerung>> stoerungen, std::span<const Regel> regeln,
                               const std::string &gruppe, const std::string &herkunft, bool &neu,
                               std::span<const std::optional<Vorhersage>> vorhersagen)
{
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
        if (!reihe.nachrechnen(zeilen[i], gestoert, regel, gruppe, herkunft))
            continue;
        neu = true;
        if (i < vorhersagen.size() && vorhersagen[i])
            reihe.vorhersage_setzen(reihe.zeilen() - 1, *vorhersagen[i]);
    }
    return meldung;
}

std::size_t links_vorher(const Messreihe &reihe)
{
    std::size_t hoechste = 0;
    for (std::size_t zeile = 0; zeile < reihe.zeilen(); ++zeile) {
        const std::string &gruppe = reihe.messung(zeile).gruppe;
        if (!gruppe.starts_with("Link "))
            continue;
        std::size_t nummer = 0;
        const char *anfang = gruppe.data() + 5, *ende = gruppe.data() + gruppe.size();
        if (std::from_chars(anfang, ende, nummer).ptr == ende)
            hoechste = std::max(hoechste, nummer);
    }
    return hoechste;
}

ErgebnisSammlung::Ergebnis ErgebnisSammlung::sammeln(std::string_view text, Messreihe &reihe,
                                                     ReaktionsVersuch &reaktion)
{
    const std::vector<std::string> links = links_im_text(text);
    if (links.empty()) {
        worte_.clear();
        return {"Im Text steht kein Link. Bitte die Links der Gruppen einfügen: ganze Links oder ihr Teil ab „#“."};
    }
    Ergebnis ergebnis;
    const std::size_t vorher = reihe.zeilen();
    Letzte gesammelt{vorher, 0, {}, 0};
    std::size_t mit_zeilen = 0;
    // A link without a group's name is named by its place, after those
    // that joined before.
    const std::size_t vor = links_vorher(reihe);
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (link_sammeln(links[i], "Link " + std::to_string(vor + i + 1), gesammelt, ergebnis, reihe, reaktion))
            ++mit_zeilen;
    }
    const std::size_t neu = reihe.zeilen() - vorher + gesammelt.reaktionszeilen;
    gesammelt.zeilen = neu;
    if (neu > 0 || !gesammelt.links.empty())
        letzte_ = std::move(gesammelt);
    worte_ = zeilen_in_worten(neu) + " aus "
        + (mit_zeilen == 1 ? std::string("1 Link") : std::to_string(mit_zeilen) + " Links") + " in die Messreihe.";
    return ergebnis;
}

bool ErgebnisSammlung::link_sammeln(const std::string &link, const std::string &name, Letzte &sammlung,
                                    Ergebnis &ergebnis, Messreihe &reihe, ReaktionsVersuch &reaktion)
{
    if (const std::optional<ReaktionsAufgabe> aufgabe = reaktions_aufgabe_aus_link(link))
        return reaktion_sammeln(*aufgabe, link, name, sammlung, ergebnis, reaktion);
    const std::optional<Aufgabe> aufgabe = aufgabe_aus_link(link);
    // A link that names its group is named so in the messages.
    const std::string genannt = aufgabe && aufgabe->gruppe && !aufgabe->gruppe->empty()
        ? (aufgabe->gruppe->starts_with("Gruppe ") ? *aufgabe->gruppe : "Gruppe " + *aufgabe->gruppe)
        : name;
    std::string &meldung = ergebnis.meldung;
    const auto melden = [&meldung, &genannt](std::string_view text) {
        meldung.append(meldung.empty() ? "" : " ").append(genannt).append(": ").append(text);
    };
    if (!aufgabe) {
        melden(aufgabe_unlesbar_grund(link));
        return false;
    }
    if (aufgabe->messreihe.empty()) {
        melden(keine_zeilen);
        return false;
    }
    const std::string fragment = ohne_adresse(link);
    if (reihe.hat_herkunft(fragment))
        return false;
    sammlung.links.push_back(fragment);
    bool neu = false;
    const std::string gruende = zeilen_nachrechnen(reihe, aufgabe->messreihe, aufgabe->messreihe_stoerungen,
                                                   aufgabe->messreihe_regeln, aufgabe->gruppe.value_or(name),
                                                   fragment, neu, aufgabe->messreihe_vorhersagen);
    ergebnis.reihe = ergebnis.reihe || neu;
    if (!gruende.empty())
        melden(gruende);
    return true;
}

// A group's link with rows of a reaction: they join that reaction's table
// under the group's name.
bool ErgebnisSammlung::reaktion_sammeln(const ReaktionsAufgabe &aufgabe, const std::string &link,
                                        const std::string &name, Letzte &sammlung, Ergebnis &ergebnis,
                                        ReaktionsVersuch &reaktion)
{
    const std::string gruppe = aufgabe.gruppe && !aufgabe.gruppe->empty() ? *aufgabe.gruppe : name;
    const std::string genannt = gruppe.starts_with("Gruppe ") || !aufgabe.gruppe ? gruppe : "Gruppe " + gruppe;
    std::string &meldung = ergebnis.meldung;
    const auto melden = [&meldung, &genannt](std::string_view text) {
        meldung.append(meldung.empty() ? "" : " ").append(genannt).append(": ").append(text);
    };
    if (aufgabe.zeilen.empty()) {
        melden(keine_zeilen);
        return false;
    }
    const std::string fragment = ohne_adresse(link);
    if (reaktion.hat_herkunft(fragment))
        return false;
    sammlung.links.push_back(fragment);
    const ReaktionsVersuch::Gesammelt gesammelt = reaktion.zeilen_sammeln(aufgabe, gruppe, fragment);
    sammlung.reaktionszeilen += gesammelt.zeilen;
    ergebnis.reaktionen = ergebnis.reaktionen || gesammelt.zeilen > 0;
    if (!gesammelt.meldung.empty())
        melden(gesammelt.meldung);
    return true;
}

void ErgebnisSammlung::kamera_beginnen()
{
    kamera_neu_ = true;
    kamera_gesehen_.clear();
}

std::string ErgebnisSammlung::kamera_aus_in_worten() const
{
    const std::size_t codes = kamera_gesehen_.size();
    if (codes == 0)
        return "Die Kamera ist aus.";
    return "Die Kamera ist aus. " + (codes == 1 ? std::string("1 QR-Code") : std::to_string(codes) + " QR-Codes")
        + " gelesen.";
}

std::optional<ErgebnisSammlung::Ergebnis> ErgebnisSammlung::code_sammeln(std::string_view text, Messreihe &reihe,
                                                                         ReaktionsVersuch &reaktion)
{
    if (!kamera_gesehen_.insert(std::string(text)).second)
        return std::nullopt;
    code_worte_.clear();
    const std::vector<std::string> links = links_im_text(text);
    if (links.size() != 1)
        return Ergebnis{"Der QR-Code enthält keinen Link zur Aufgabe. Bitte den QR-Code zeigen, den das Teilen mit "
                        "„Messreihe mitgeben“ gezeigt hat."};
    const std::string &link = links.front();
    // A new collection where the camera began, or where the Messreihe
    // changed otherwise since its last code; the last one stays until a
    // code joins.
    const bool neue_sammlung = kamera_neu_ || letzte_.ab + letzte_.zeilen - letzte_.reaktionszeilen != reihe.zeilen()
        || (letzte_.zeilen == 0 && letzte_.links.empty());
    // The group's name, of a game's link or a reaction's.
    std::optional<std::string> gruppe;
    if (const std::optional<ReaktionsAufgabe> r = reaktions_aufgabe_aus_link(link))
        gruppe = r->gruppe;
    else if (const std::optional<Aufgabe> aufgabe = aufgabe_aus_link(link))
        gruppe = aufgabe->gruppe;
    const std::string name = gruppe ? *gruppe
                                    : "Link " + std::to_string((neue_sammlung ? links_vorher(reihe) : kamera_codes_) + 1);
    const std::string genannt = gruppe && !name.starts_with("Gruppe ") ? "Gruppe " + name : name;
    const std::string fragment = ohne_adresse(link);
    if (reihe.hat_herkunft(fragment) || reaktion.hat_herkunft(fragment)) {
        code_worte_ = genannt + ": schon in der Messreihe";
        return Ergebnis{};
    }
    const std::size_t vorher = reihe.zeilen();
    Letzte sammlung = neue_sammlung ? Letzte{vorher, 0, {}, 0} : letzte_;
    const std::size_t reaktionszeilen = sammlung.reaktionszeilen;
    Ergebnis ergebnis;
    if (!link_sammeln(link, genannt, sammlung, ergebnis, reihe, reaktion))
        return ergebnis;
    letzte_ = std::move(sammlung);
    kamera_neu_ = false;
    kamera_codes_ = (neue_sammlung ? links_vorher(reihe) : kamera_codes_) + 1;
    // The game's rows and the reaction's both count, and both go back with
    // one undo.
    const std::size_t neu = reihe.zeilen() - vorher + letzte_.reaktionszeilen - reaktionszeilen;
    letzte_.zeilen += neu;
    code_worte_ = genannt + ": " + zeilen_in_worten(neu);
    return ergebnis;
}

ErgebnisSammlung::Ergebnis ErgebnisSammlung::zuruecknehmen(Messreihe &reihe, ReaktionsVersuch &reaktion)
{
    if (!zuruecknehmbar())
        return {};
    std::vector<std::size_t> zeilen(letzte_.zeilen - letzte_.reaktionszeilen);
    std::iota(zeilen.begin(), zeilen.end(), letzte_.ab);
    const bool reaktionen = letzte_.reaktionszeilen > 0;
    reaktion.gesammelte_zuruecknehmen(letzte_.links);
    letzte_ = {};
    worte_ = "Die gesammelten Zeilen sind wieder aus der Messreihe.";
    // Taken back, not removed: no undo brings them in again.
    reihe.entfernen(zeilen, false);
    return {{}, true, reaktionen};
}

void ErgebnisSammlung::zuruecksetzen()
{
    letzte_ = {};
    worte_.clear();
    kamera_neu_ = true;
    code_worte_.clear();
}
