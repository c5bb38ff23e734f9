// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion_protokoll.h"

#include "conversions.h"
#include "messreihe.h"
#include "protokoll_abbildung.h"
#include "reaktion_lesen.h"
#include "reaktions_versuch.h"
#include "run_in_words.h"

#include <algorithm>
#include <map>

namespace {

std::string hoch(int n)
{
    static constexpr std::string_view ziffern[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    return n == 1 ? std::string() : std::string(ziffern[n % 10]);
}

// The rate of one side: "k1 · V · c(N₂) · c(H₂)³".
std::string geschwindigkeit(std::string_view k, const std::vector<Stoff> &seite)
{
    std::string text = std::string(k) + " · V";
    for (const Stoff &s : seite)
        text += " · c(" + stoff_anzeige(s.name) + ")" + hoch(s.koeffizient);
    return text;
}

std::string mit_einheit(double wert, const std::string &einheit)
{
    return zahl_deutsch(wert) + (einheit.empty() ? "" : " " + einheit);
}

std::string aufgabe_von(const ReaktionsRechnung &r)
{
    const Reaktion &reaktion = r.reaktion;
    std::string text = "Reaktion: " + stoff_anzeige(reaktion_als_text(reaktion)) + "; am Anfang ";
    for (std::size_t s = 0; s < reaktion.stoffe(); ++s)
        text += (s > 0 ? ", " : "") + std::string("n(") + stoff_anzeige(reaktion.stoff(s).name) + ") = "
            + zahl_deutsch(r.anfang[s]) + " mol";
    text += "; V = " + zahl_deutsch(r.volumen) + " L; k1 = " + mit_einheit(r.k1, k_einheit(reaktion.summe_links()))
        + ", k2 = " + mit_einheit(r.k2, k_einheit(reaktion.summe_rechts()))
        + "; Spielzüge = " + std::to_string(r.lauf.spielzuege());
    if (r.waerme)
        text += "; Ea = " + zahl_deutsch(r.waerme->ea_hin) + " kJ/mol, ΔH = " + zahl_deutsch(r.waerme->delta_h)
            + " kJ/mol, T = " + zahl_deutsch(r.waerme->temperatur) + " K";
    for (const ReaktionsStoerung &s : r.stoerungen)
        text += "; Störung nach Spielzug " + std::to_string(s.nach_spielzug) + ": "
            + reaktions_stoerung_in_worten(reaktion, s);
    return text;
}

std::optional<Tabelle> messwerte_tabelle(const ReaktionsVersuch &v)
{
    if (v.messwerte().empty() || !v.reaktion())
        return std::nullopt;
    std::vector<std::size_t> stoffe;
    std::map<int, std::map<std::size_t, double>> je_spielzug;
    for (const ReaktionsMesswert &w : v.messwerte()) {
        if (std::find(stoffe.begin(), stoffe.end(), w.stoff) == stoffe.end())
            stoffe.push_back(w.stoff);
        je_spielzug[w.spielzug][w.stoff] = w.menge;
    }
    std::sort(stoffe.begin(), stoffe.end());
    Tabelle t{"Messwerte", {"Spielzug"}, {}};
    for (const std::size_t s : stoffe)
        t.kopf.push_back("n(" + stoff_anzeige(v.reaktion()->stoff(s).name) + ") in mol");
    for (const auto &[spielzug, mengen] : je_spielzug) {
        std::vector<std::string> zeile{std::to_string(spielzug)};
        for (const std::size_t s : stoffe) {
            const auto menge = mengen.find(s);
            zeile.push_back(menge == mengen.end() ? std::string() : drei_dezimalen(menge->second));
        }
        t.zeilen.push_back(std::move(zeile));
    }
    return t;
}

// A reaction's row has a column for every species twice and more, too many
// side by side on a page: printed turned, a line for each column and a
// column for each run, at most `laeufe` runs a table. The equation, which
// every row repeats, is in the title.
std::vector<Tabelle> gestuerzt(const ReaktionsVersuch::Tabelle &t)
{
    constexpr std::size_t laeufe = 6;
    const std::size_t erste = !t.spalten.empty() && t.spalten.front() == "Reaktion" ? 1 : 0;
    std::vector<Tabelle> tabellen;
    for (std::size_t von = 0; von < t.zeilen.size(); von += laeufe) {
        const std::size_t bis = std::min(t.zeilen.size(), von + laeufe);
        Tabelle tabelle{"Messreihe: " + stoff_anzeige(t.reaktion), {"Lauf"}, {}};
        if (von > 0)
            tabelle.titel += " (weiter)";
        for (std::size_t lauf = von; lauf < bis; ++lauf)
            tabelle.kopf.push_back(std::to_string(lauf + 1));
        for (std::size_t spalte = erste; spalte < t.spalten.size(); ++spalte) {
            std::vector<std::string> zeile{unteilbar(t.spalten[spalte])};
            for (std::size_t lauf = von; lauf < bis; ++lauf)
                zeile.push_back(spalte < t.zeilen[lauf].size() ? t.zeilen[lauf][spalte] : std::string());
            tabelle.zeilen.push_back(std::move(zeile));
        }
        tabellen.push_back(std::move(tabelle));
    }
    return tabellen;
}

} // namespace

Protokoll reaktions_protokoll(const ReaktionsVersuch &v, std::string_view datum, std::string_view link)
{
    Protokoll p;
    p.titel = "Versuchsprotokoll: Gleichgewicht im Modell";
    p.datum = "Datum: " + std::string(datum);
    p.eintragen = {"Namen:", "Klasse:"};
    p.aufgabe_titel = "Aufgabe";
    const std::optional<ReaktionsRechnung> &r = v.rechnung();
    p.aufgabe = unteilbar(r ? aufgabe_von(*r)
                            : "Reaktion: " + stoff_anzeige(v.gleichung()) + ". " + std::string(no_run_yet));
    if (const std::optional<Reaktion> &reaktion = r ? std::optional<Reaktion>(r->reaktion) : v.reaktion()) {
        p.regel = "Modell (Massenwirkung, in mol): In jedem Spielzug reagieren ξ_hin = "
            + geschwindigkeit("k1", reaktion->links) + " hin und ξ_rück = " + geschwindigkeit("k2", reaktion->rechts)
            + " zurück, beide aus den Stoffmengen zu Beginn des Spielzugs (c = n / V); im Gleichgewicht ist "
              "Q = K_c = k1 / k2.";
    }
    p.abbildung_titel = "Ergebnis";
    const std::vector<ReaktionsVersuch::Kurve> kurven = v.mengen_kurven();
    std::vector<ReaktionsVersuch::Marke> marken;
    for (const ReaktionsMesswert &w : v.messwerte())
        marken.push_back({w.spielzug, w.menge, w.stoff});
    p.abbildung = abbildung_der_reaktion(kurven, marken);
    p.unterschrift = "Abb. 1: Stoffmenge jedes Stoffs in mol je Spielzug";
    // The view shown, a second figure under the first.
    if (r && (v.q_und_k() || v.uebergaenge())) {
        const std::vector<ReaktionsVersuch::Kurve> ansicht = v.kurven();
        const std::vector<ReaktionsVersuch::Teilstrich> achse = v.achse();
        p.uebergaenge = abbildung_der_reaktion(ansicht, {}, true,
                                               v.q_und_k() ? "Q und K_c" : "mol je Spielzug", achse);
        p.uebergaenge_unterschrift = v.q_und_k()
            ? "Abb. 2: Reaktionsquotient Q und K_c je Spielzug, auf einer logarithmischen Achse"
            : "Abb. 2: Hinreaktion ξ_hin und Rückreaktion ξ_rück in mol je Spielzug";
    }
    p.beschreibung = unteilbar(r ? v.worte() : std::string(no_run_yet));
    // The rows of the reaction typed at several temperatures.
    if (const std::optional<Reaktion> &typed = v.reaktion()) {
        if (const std::optional<VantHoff> vh = van_t_hoff(v.zeilen(), reaktion_als_text(*typed))) {
            p.van_t_hoff = abbildung_van_t_hoff(*vh);
            p.van_t_hoff_unterschrift = std::string(p.uebergaenge ? "Abb. 3" : "Abb. 2")
                + ": ln K_c gegen 1/T aus " + std::to_string(vh->punkte.size()) + " Zeilen der Messreihe";
        }
    }
    for (const ReaktionsVersuch::Tabelle &t : v.tabellen()) {
        for (Tabelle &tabelle : gestuerzt(t))
            p.reihen.push_back(std::move(tabelle));
    }
    p.messwerte = messwerte_tabelle(v);
    p.anpassung = unteilbar(v.messwerte_in_worten());
    p.fuss = "Dornavel " DORNAVEL_VERSION;
    if (!link.empty())
        p.fuss.append(" · Aufgabe als Link: ").append(link);
    return p;
}
