// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "protokoll.h"

#include "form_texts.h"
#include "messreihe.h"
#include "model_fit.h"
#include "protokoll_abbildung.h"
#include "run_in_words.h"
#include "task_link.h"
#include "turn_lines.h"

#include <cstdio>

namespace {

std::string aufgabe_von(const std::array<double, 5> &w)
{
    return "A = " + zahl_deutsch(w[0]) + ", B = " + zahl_deutsch(w[1]) + ", k1 = " + zahl_deutsch(w[2])
         + ", k2 = " + zahl_deutsch(w[3]) + ", Spielzüge = " + zahl_deutsch(w[4]);
}

Tabelle messwerte_tabelle(std::span<const Messwert> werte)
{
    Tabelle tabelle{"Messwerte", {"Spielzug", "A", "B"}, {}};
    for (const Messwert &wert : werte) {
        tabelle.zeilen.push_back({std::to_string(wert.spielzug), wert.a ? zahl_deutsch(*wert.a) : std::string(),
                                  wert.b ? zahl_deutsch(*wert.b) : std::string()});
    }
    return tabelle;
}

} // namespace

std::string fragment_des_laufs(const std::array<double, 5> &werte, std::span<const std::array<double, 5>> reihe,
                               std::span<const Messwert> messwerte, std::span<const Stoerung> stoerungen,
                               std::span<const std::vector<Stoerung>> reihe_stoerungen)
{
    std::array<std::string, 5> texte;
    std::array<std::string_view, 5> sichten;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        texte[i] = zahl_im_link(werte[i]);
        sichten[i] = texte[i];
    }
    for (const auto &[mit_reihe, mit_werten] : {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
        std::string fragment = aufgabe_als_fragment(sichten, true, mit_reihe ? reihe : decltype(reihe){},
                                                    mit_werten ? messwerte : decltype(messwerte){}, stoerungen,
                                                    mit_reihe ? reihe_stoerungen : decltype(reihe_stoerungen){});
        if (!fragment.empty())
            return fragment;
    }
    return {};
}

std::string link_des_laufs(std::string_view adresse, const std::array<double, 5> &werte,
                           std::span<const std::array<double, 5>> reihe, std::span<const Messwert> messwerte,
                           std::span<const Stoerung> stoerungen, std::span<const std::vector<Stoerung>> reihe_stoerungen)
{
    const std::string fragment = fragment_des_laufs(werte, reihe, messwerte, stoerungen, reihe_stoerungen);
    return fragment.empty() ? std::string() : std::string(adresse).append("#").append(fragment);
}

std::string datum_deutsch(int tag, int monat, int jahr)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%d", tag, monat, jahr);
    return text;
}

Protokoll protokoll(const Versuch &v, std::string_view datum)
{
    Protokoll p;
    p.titel = "Versuchsprotokoll: Gleichgewicht im Modell";
    p.datum = "Datum: " + std::string(datum);
    p.eintragen = {"Namen:", "Klasse:"};
    p.aufgabe_titel = "Aufgabe";
    p.aufgabe = v.a.empty() ? std::string(no_run_yet) : aufgabe_von(v.werte);
    for (const Stoerung &s : v.a.empty() ? std::span<const Stoerung>() : v.stoerungen)
        p.aufgabe.append("; Störung nach Spielzug " + std::to_string(s.nach_spielzug) + ": " + aenderungen_in_worten(s));
    p.regel = "Modell: In jedem Spielzug geht der Anteil k1 der Teilchen A zu B über, "
              "danach der Anteil k2 der Teilchen B zu A.";
    p.abbildung_titel = "Ergebnis";
    p.abbildung = abbildung_von(v);
    p.unterschrift = "Abb. 1: " + std::string(control_text("Label7").text);
    p.beschreibung = v.beschreibung;
    if (v.messreihe != nullptr && v.messreihe->zeilen() > 0) {
        Tabelle tabelle{"Messreihe", {messreihe_spalten.begin(), messreihe_spalten.end()}, {}};
        for (std::size_t zeile = 0; zeile < v.messreihe->zeilen(); ++zeile) {
            std::vector<std::string> zellen;
            for (std::size_t spalte = 0; spalte < messreihe_spalten.size(); ++spalte)
                zellen.push_back(v.messreihe->zelle(zeile, spalte));
            tabelle.zeilen.push_back(std::move(zellen));
        }
        p.messreihe = std::move(tabelle);
    }
    if (!v.messwerte.empty())
        p.messwerte = messwerte_tabelle(v.messwerte);
    if (v.anpassung != nullptr)
        p.anpassung = anpassung_in_worten(*v.anpassung);
    p.fuss = "Dornavel " DORNAVEL_VERSION;
    if (!v.link.empty())
        p.fuss.append(" · Aufgabe als Link: ").append(v.link);
    return p;
}
