// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson kept and in files: its whole state, brought back, opened, begun
// anew and taken back.

#include "stunde.h"

#include <algorithm>
#include <utility>
#include <variant>

StundenStand Stunde::stand(const FieldTexts &felder, std::string_view messwerte_text) const
{
    StundenStand stand;
    for (std::size_t i = 0; i < felder.size(); ++i)
        stand.felder[i] = std::string(felder[i]);
    stand.stoerungen = stoerungsfelder_;
    stand.regel = regel_;
    stand.uebergaenge = uebergaenge_;
    stand.q_und_k = q_und_k_;
    if (lauf_.werte())
        stand.lauf = StundenStand::Lauf{lauf_.texte(), lauf_.stoerungsfelder(), lauf_.simulation().regel()};
    for (std::size_t zeile = 0; zeile < messreihe_.zeilen(); ++zeile) {
        const Messung &m = messreihe_.messung(zeile);
        stand.zeilen.push_back({m.werte, m.stoerungen, m.regel, m.im_diagramm, m.gruppe, m.herkunft, m.vorhersage});
    }
    stand.messwerte_text = std::string(messwerte_text);
    stand.messwerte = messwerte_;
    stand.anpassung = anpassung_;
    stand.aufgaben = aufgaben_;
    stand.reaktion = reaktion_.stand();
    if (erst_vorhersagen_)
        stand.vorhersagen = StundenStand::Vorhersagen{vorhersage_texte_, vorhersage_wahl_, vorhersage_, vorhersage_fest_,
                                                      wartet_};
    stand.gesehen = gesehen_;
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
    q_und_k_ = stand.q_und_k && !uebergaenge_;
    messreihe_ = Messreihe();
    for (StundenStand::Zeile &z : stand.zeilen) {
        if (messreihe_.einsetzen(z.werte, z.stoerungen, z.regel, z.im_diagramm, std::move(z.gruppe),
                                 std::move(z.herkunft))
            && z.vorhersage)
            messreihe_.vorhersage_setzen(messreihe_.zeilen() - 1, *z.vorhersage);
    }
    const StundenStand::Vorhersagen v = stand.vorhersagen.value_or(StundenStand::Vorhersagen{});
    erst_vorhersagen_ = stand.vorhersagen.has_value();
    vorhersage_texte_ = v.texte;
    vorhersage_wahl_ = v.wahl;
    vorhersage_ = v.vorhersage;
    vorhersage_fest_ = v.fest;
    wartet_ = v.wartet;
    gesehen_ = std::move(stand.gesehen);
    messwerte_ = std::move(stand.messwerte);
    messwerte_text_ = std::move(stand.messwerte_text);
    anpassung_ = std::move(stand.anpassung);
    if (anpassung_ && !anpassung_gilt(*anpassung_, messwerte_, messwerte_text_))
        anpassung_.reset();
    aufgaben_ = std::move(stand.aufgaben);
    sammlung_.zuruecksetzen();
    lauf_ = GezeigterLauf();
    zeile_neu_ = false;
    if (stand.lauf) {
        const std::array<std::string, 5> &t = stand.lauf->texte;
        lauf_.rechnen({t[0], t[1], t[2], t[3], t[4]}, std::move(stand.lauf->stoerungen), stand.lauf->regel);
    }
    verglichen_.clear();
    verglichene_werte_.clear();
    ++vergleich_stand_;
    reaktion_.stand_setzen(stand.reaktion);
    return reihe_geaendert(lauf | reihe | vergleich | marken | angepasst | felder_gesetzt | stoerungen_gesetzt
                           | messwerte_gesetzt | ansicht | regel_gesetzt | reaktion_gesetzt | vorhersage_geaendert);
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
    StundenStand ohne_gesehen = stand;
    ohne_gesehen.gesehen.clear();
    const bool leer = stunde_als_datei(ohne_gesehen) == stunde_als_datei(StundenStand{});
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
    // What was seen stays seen: a prediction given after it says so.
    StundenStand neu;
    neu.gesehen = gesehen_;
    Antwort antwort = stand_setzen(std::move(neu));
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
