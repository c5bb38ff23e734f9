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

// The order in `w` is A, B, k1, k2, turns; the array carries no names, so whoever fills it must
// keep to it.
std::string aufgabe_von(const std::array<double, 5> &w)
{
    return "A = " + zahl_deutsch(w[0]) + ", B = " + zahl_deutsch(w[1]) + ", k1 = " + zahl_deutsch(w[2])
         + ", k2 = " + zahl_deutsch(w[3]) + ", Spielzüge = " + zahl_deutsch(w[4]);
}

// The measured values in one table; more than eight side by side in three
// groups of columns, in order from left to right and then down, so that a
// page break between two rows leaves each page in order.
Tabelle messwerte_tabelle(std::span<const Messwert> werte)
{
    const std::size_t gruppen = werte.size() > 8 ? 3 : 1;
    Tabelle tabelle{"Messwerte", {}, {}};
    for (std::size_t gruppe = 0; gruppe < gruppen; ++gruppe)
        tabelle.kopf.insert(tabelle.kopf.end(), {"Spielzug", "A", "B"});
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (i % gruppen == 0)
            tabelle.zeilen.emplace_back();
        const Messwert &wert = werte[i];
        tabelle.zeilen.back().insert(tabelle.zeilen.back().end(),
                                     {std::to_string(wert.spielzug), wert.a ? zahl_deutsch(*wert.a) : std::string(),
                                      wert.b ? zahl_deutsch(*wert.b) : std::string()});
    }
    if (!tabelle.zeilen.empty())
        tabelle.zeilen.back().resize(tabelle.kopf.size());
    return tabelle;
}

} // namespace

std::string unteilbar(std::string_view text)
{
    std::string fest;
    fest.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool vor_zeichen = text[i] == ' ' && i + 2 < text.size()
            && (text.substr(i + 1).starts_with("+ ") || text.substr(i + 1).starts_with(": ")
                || text.substr(i + 1).starts_with("= ") || text.substr(i + 1).starts_with("− "));
        if (!vor_zeichen) {
            fest += text[i];
            continue;
        }
        const std::size_t zeichen = text.substr(i + 1).starts_with("−") ? std::string_view("−").size() : 1;
        fest.append("\u00A0").append(text.substr(i + 1, zeichen)).append("\u00A0");
        i += zeichen + 1;
    }
    return fest;
}

namespace {

// Where a fit was made and not taken over, the curves show another run
// than the fitted model: said beside the fit's sentence.
std::string kurven_neben_anpassung(const Versuch &v)
{
    const Anpassung &f = *v.anpassung;
    if (v.a.empty() || (v.werte[0] == f.a && v.werte[1] == f.b && v.werte[2] == f.k1 && v.werte[3] == f.k2))
        return {};
    const std::string anfang = v.werte[0] == f.a && v.werte[1] == f.b
        ? std::string()
        : "A = " + zahl_deutsch(v.werte[0]) + ", B = " + zahl_deutsch(v.werte[1]) + ", ";
    return "Abb.\u00A01 zeigt den Lauf mit " + anfang + "k1 = " + zahl_deutsch(v.werte[2]) + " und k2 = "
        + zahl_deutsch(v.werte[3]) + ", nicht das angepasste Modell.";
}

} // namespace

std::string fragment_des_laufs(const std::array<double, 5> &werte, std::span<const std::array<double, 5>> reihe,
                               std::span<const Messwert> messwerte, std::span<const Stoerung> stoerungen,
                               std::span<const std::vector<Stoerung>> reihe_stoerungen, Regel regel,
                               std::span<const Regel> reihe_regeln, std::string *ohne, bool uebergaenge,
                               std::string_view gruppe)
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
                                                    mit_reihe ? reihe_stoerungen : decltype(reihe_stoerungen){},
                                                    uebergaenge, regel,
                                                    mit_reihe ? reihe_regeln : decltype(reihe_regeln){},
                                                    mit_reihe ? gruppe : std::string_view());
        if (!fragment.empty()) {
            if (ohne) {
                const bool ohne_reihe = !mit_reihe && !reihe.empty(), ohne_werte = !mit_werten && !messwerte.empty();
                *ohne = ohne_reihe && ohne_werte ? "die Messreihe und die Messwerte"
                      : ohne_reihe              ? "die Messreihe"
                      : ohne_werte              ? "die Messwerte"
                                                : "";
            }
            return fragment;
        }
    }
    return {};
}

std::string link_des_laufs(std::string_view adresse, const std::array<double, 5> &werte,
                           std::span<const std::array<double, 5>> reihe, std::span<const Messwert> messwerte,
                           std::span<const Stoerung> stoerungen, std::span<const std::vector<Stoerung>> reihe_stoerungen,
                           Regel regel, std::span<const Regel> reihe_regeln, std::string *ohne, bool uebergaenge,
                           std::string_view gruppe)
{
    const std::string fragment = fragment_des_laufs(werte, reihe, messwerte, stoerungen, reihe_stoerungen, regel,
                                                    reihe_regeln, ohne, uebergaenge, gruppe);
    return fragment.empty() ? std::string() : std::string(adresse).append("#").append(fragment);
}

std::string datum_deutsch(int tag, int monat, int jahr)
{
    char text[32];
    // Day and month are filled up to two digits: 5, 3, 2026 gives 05.03.2026.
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
    p.aufgabe = unteilbar(p.aufgabe);
    p.regel = v.regel == Regel::gleichzeitig
        ? "Modell (Regel gleichzeitig, wie mit zwei Glasrohren): In jedem Spielzug gehen zugleich der Anteil k1 "
          "der Teilchen A zu B und der Anteil k2 der Teilchen B zu A über, beide vom Stand zu Beginn des Spielzugs."
        : "Modell: In jedem Spielzug geht der Anteil k1 der Teilchen A zu B über, "
          "danach der Anteil k2 der Teilchen B zu A.";
    p.abbildung_titel = "Ergebnis";
    p.abbildung = abbildung_von(v);
    p.unterschrift = "Abb. 1: " + std::string(control_text("Label7").text);
    if (!v.a.empty() && !v.ab.empty()) {
        p.uebergaenge = abbildung_der_uebergaenge(v);
        p.uebergaenge_unterschrift = "Abb. 2: Übergänge von A nach B bzw. von B nach A je Spielzug";
    }
    p.beschreibung = unteilbar(v.beschreibung);
    if (v.messreihe != nullptr && v.messreihe->zeilen() > 0) {
        Tabelle tabelle{"Messreihe", {}, {}};
        for (const std::string &spalte : v.messreihe->kopf())
            tabelle.kopf.push_back(unteilbar(spalte));
        for (std::size_t zeile = 0; zeile < v.messreihe->zeilen(); ++zeile) {
            std::vector<std::string> zellen;
            for (std::size_t spalte = 0; spalte < v.messreihe->spalten(); ++spalte)
                zellen.push_back(unteilbar(v.messreihe->zelle(zeile, spalte)));
            tabelle.zeilen.push_back(std::move(zellen));
        }
        p.messreihe = std::move(tabelle);
    }
    if (!v.messwerte.empty())
        p.messwerte = messwerte_tabelle(v.messwerte);
    if (v.anpassung != nullptr) {
        p.anpassung = anpassung_in_worten(*v.anpassung);
        if (const std::string kurven = kurven_neben_anpassung(v); !kurven.empty())
            p.anpassung.append(" ").append(kurven);
        p.anpassung = unteilbar(p.anpassung);
    }
    p.fuss = "Dornavel " DORNAVEL_VERSION;
    if (!v.link.empty())
        p.fuss.append(" · Aufgabe als Link: ").append(v.link);
    if (!v.link_ohne.empty())
        p.fuss.append(" (ohne ").append(v.link_ohne).append(": zu lang für einen Link)");
    if (v.link_ohne_gruppen && !v.link.empty() && v.link_ohne.find("Messreihe") == std::string_view::npos)
        p.fuss.append(" (ohne die Namen der Gruppen: ein Link trägt nur den Namen einer Gruppe)");
    return p;
}
