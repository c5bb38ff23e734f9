// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vorhersage.h"

#include "conversions.h"
#include "simulation.h"
#include "task_link.h"

#include <cmath>
#include <cstdio>

namespace {

// One decimal with a decimal comma, none where it is 0 ("50", "34,5").
std::string eine_stelle(double x)
{
    std::string text = format_stellen(x, 1);
    if (text.ends_with(",0"))
        text.resize(text.size() - 2);
    return text;
}

std::string zwei_stellen(double x)
{
    return format_zwei_stellen(x);
}

// The last turn's transfers, in words.
std::string letzte_uebergaenge(const Simulation &s)
{
    const auto t = std::size_t(s.spielzug());
    return "im letzten Spielzug gehen " + zwei_stellen(s.uebergang_ab()[t]) + " von A nach B und "
        + zwei_stellen(s.uebergang_ba()[t]) + " von B nach A";
}

bool gleich_schnell(const Simulation &s)
{
    const auto t = std::size_t(s.spielzug());
    return zwei_stellen(s.uebergang_ab()[t]) == zwei_stellen(s.uebergang_ba()[t]);
}

bool gleich_viele(const Simulation &s)
{
    const auto t = std::size_t(s.spielzug());
    return eine_stelle(s.anzahl_a()[t]) == eine_stelle(s.anzahl_b()[t]);
}

char antwort_zeichen(Einschaetzung a)
{
    return a == Einschaetzung::stimmt ? 'j' : a == Einschaetzung::stimmt_nicht ? 'n' : 'w';
}

} // namespace

std::variant<Vorhersage, std::string> vorhersage_lesen(std::span<const std::string> namen,
                                                      std::span<const std::string_view> mengen,
                                                      std::span<const std::optional<Einschaetzung>> antworten_gegeben)
{
    Vorhersage v;
    for (std::size_t s = 0; s < namen.size(); ++s) {
        const std::string_view text = s < mengen.size() ? mengen[s] : std::string_view();
        if (text.find_first_not_of(" \t") == std::string_view::npos)
            return "Vorhersage: Bitte vorhersagen, wie viel " + namen[s] + " nach dem letzten Spielzug da ist.";
        const double menge = text_zu_zahl(text);
        if (!(menge >= 0.0 && std::isfinite(menge)))
            return "Vorhersage: Für " + namen[s] + " bitte eine Zahl ab 0 eingeben.";
        v.mengen.push_back(menge);
    }
    for (std::size_t i = 0; i < aussagen.size(); ++i) {
        if (i >= antworten_gegeben.size() || !antworten_gegeben[i])
            return "Vorhersage: Bitte zu „" + std::string(aussagen[i])
                + "“ „stimmt“, „stimmt nicht“ oder „weiß nicht“ wählen.";
        v.antworten[i] = *antworten_gegeben[i];
    }
    return v;
}

std::string vorhersage_neben_ergebnis(const Vorhersage &vorhersage, const Simulation &simulation)
{
    const auto t = std::size_t(simulation.spielzug());
    std::string text = "Vorhersage: ";
    const std::array<std::string_view, 2> namen{"A", "B"};
    for (std::size_t s = 0; s < namen.size() && s < vorhersage.mengen.size(); ++s)
        text += (s ? ", " : "") + std::string(namen[s]) + " " + eine_stelle(vorhersage.mengen[s]);
    return text + "; berechnet: A " + eine_stelle(simulation.anzahl_a()[t]) + ", B "
        + eine_stelle(simulation.anzahl_b()[t]);
}

std::array<std::string, 3> aussagen_beantwortet(const Simulation &s)
{
    const auto t = std::size_t(s.spielzug());
    const std::string a = eine_stelle(s.anzahl_a()[t]), b = eine_stelle(s.anzahl_b()[t]);
    std::array<std::string, 3> text;
    text[0] = "Die Übergänge hören nicht auf: " + letzte_uebergaenge(s) + ".";
    if (!gleich_viele(s))
        text[1] = "Es sind nicht gleich viele da: am Ende A " + a + " und B " + b + ".";
    else
        text[1] = "Am Ende sind A " + a + " und B " + b + " gleich viele da: Das kommt von diesen "
            "Geschwindigkeitskonstanten, nicht vom Gleichgewicht; mit anderen sind es im Gleichgewicht verschieden viele.";
    text[2] = gleich_schnell(s) ? "Ja: " + letzte_uebergaenge(s) + ", gleich viele in beide Richtungen."
                                : "Noch nicht: " + letzte_uebergaenge(s) + "; im Gleichgewicht wären es gleich viele.";
    return text;
}

std::array<bool, 3> richtig_beantwortet(const Vorhersage &v, const Simulation &s)
{
    const auto ist = [&v](std::size_t i, bool wahr) {
        return v.antworten[i] == (wahr ? Einschaetzung::stimmt : Einschaetzung::stimmt_nicht);
    };
    // The first two are misconceptions whatever the run; the third is what
    // an equilibrium is, seen where the run has reached it.
    return {ist(0, false), ist(1, false), ist(2, gleich_schnell(s))};
}

std::string vorhersagen_der_klasse(std::span<const GruppenVorhersage> gruppen)
{
    std::string text;
    for (std::size_t i = 0; i < aussagen.size(); ++i) {
        std::array<int, 3> zahl{};
        for (const GruppenVorhersage &g : gruppen)
            ++zahl[std::size_t(g.vorhersage.antworten[i])];
        text.append(i ? "\n" : "").append("„").append(aussagen[i]).append("“ stimmt: ").append(std::to_string(zahl[0]));
        text.append(" von ").append(std::to_string(gruppen.size())).append(", stimmt nicht: ");
        text.append(std::to_string(zahl[1])).append(", weiß nicht: ").append(std::to_string(zahl[2]));
    }
    double summe = 0.0;
    std::size_t anzahl = 0;
    for (const GruppenVorhersage &g : gruppen) {
        for (std::size_t s = 0; s < g.vorhersage.mengen.size() && s < g.berechnet.size(); ++s) {
            summe += std::abs(g.vorhersage.mengen[s] - g.berechnet[s]);
            ++anzahl;
        }
    }
    if (anzahl > 0)
        text += "\nMittlere Abweichung der vorhergesagten Mengen vom berechneten Ende: "
            + eine_stelle(summe / double(anzahl)) + ".";
    return text;
}

std::string vorhersage_als_piece(const Vorhersage &vorhersage)
{
    std::string piece;
    for (const double m : vorhersage.mengen)
        piece += zahl_im_link(m) + "_";
    for (std::size_t i = 0; i < vorhersage.antworten.size(); ++i)
        piece += std::string(i ? "_" : "") + antwort_zeichen(vorhersage.antworten[i]);
    return piece;
}

std::optional<Vorhersage> vorhersage_aus_piece(std::string_view piece, std::size_t stoffe)
{
    std::vector<std::string_view> teile;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t ende = piece.find('_', anfang);
        teile.push_back(piece.substr(anfang, ende == std::string_view::npos ? ende : ende - anfang));
        if (ende == std::string_view::npos)
            break;
        anfang = ende + 1;
    }
    if (teile.size() != stoffe + aussagen.size())
        return std::nullopt;
    Vorhersage v;
    for (std::size_t s = 0; s < stoffe; ++s) {
        double m = 0.0;
        if (!zahl_aus_link(teile[s], m) || !(m >= 0.0))
            return std::nullopt;
        v.mengen.push_back(m);
    }
    for (std::size_t i = 0; i < aussagen.size(); ++i) {
        const std::string_view a = teile[stoffe + i];
        if (a == "j")
            v.antworten[i] = Einschaetzung::stimmt;
        else if (a == "n")
            v.antworten[i] = Einschaetzung::stimmt_nicht;
        else if (a == "w")
            v.antworten[i] = Einschaetzung::weiss_nicht;
        else
            return std::nullopt;
    }
    return v;
}
