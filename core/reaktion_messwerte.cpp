// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion_messwerte.h"

#include "conversions.h"
#include "reaktion_lesen.h"

#include <cmath>
#include <map>

namespace {

std::string_view ohne_leerzeichen(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The cells of a line: split at tabs or semicolons where it has any, else
// at runs of blanks.
std::vector<std::string_view> zellen(std::string_view zeile)
{
    std::vector<std::string_view> out;
    const bool getrennt = zeile.find_first_of("\t;") != std::string_view::npos;
    std::size_t anfang = 0;
    while (anfang <= zeile.size()) {
        std::size_t ende = getrennt ? zeile.find_first_of("\t;", anfang) : zeile.find(' ', anfang);
        if (ende == std::string_view::npos)
            ende = zeile.size();
        const std::string_view zelle = ohne_leerzeichen(zeile.substr(anfang, ende - anfang));
        if (getrennt || !zelle.empty())
            out.push_back(zelle);
        anfang = ende + 1;
    }
    return out;
}

// A number with a decimal comma or point, nothing else.
std::optional<double> zahl(std::string_view text)
{
    std::string punkt(text);
    for (char &c : punkt) {
        if (c == ',')
            c = '.';
    }
    // The reading rule's number, and nothing after it.
    const Lesung lesung = gelesen(punkt);
    if (lesung.zahl.empty() || !lesung.rest.empty() || punkt.find_first_of(" \t") != std::string::npos)
        return std::nullopt;
    const double wert = text_zu_zahl(punkt);
    if (!std::isfinite(wert))
        return std::nullopt;
    return wert;
}

std::string zeile_nr(std::size_t nr)
{
    return "Messwerte, Zeile " + std::to_string(nr) + ": ";
}

} // namespace

std::variant<std::vector<ReaktionsMesswert>, std::string>
reaktion_messwerte_lesen(const Reaktion &reaktion, double volumen, std::string_view text)
{
    std::vector<ReaktionsMesswert> werte;
    // The columns: the species and whether it is a concentration.
    std::vector<std::pair<std::size_t, bool>> spalten;
    bool kopf = false;
    int voriger = -1;
    std::size_t nr = 0;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos)
            ende = text.size();
        const std::string_view zeile = ohne_leerzeichen(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
        ++nr;
        if (zeile.empty())
            continue;
        const std::vector<std::string_view> z = zellen(zeile);
        if (!kopf) {
            if (z.size() < 2 || z[0] != "Spielzug")
                return zeile_nr(nr) + "Die erste Zeile nennt die Spalten: „Spielzug“ und dann die gemessenen Stoffe, "
                                      "zum Beispiel „Spielzug;N2;NH3“.";
            for (std::size_t i = 1; i < z.size(); ++i) {
                std::string_view name = z[i];
                bool konzentration = false;
                if ((name.starts_with("n(") || name.starts_with("c(")) && name.ends_with(")")) {
                    konzentration = name[0] == 'c';
                    name = name.substr(2, name.size() - 3);
                }
                std::optional<std::size_t> stoff;
                for (std::size_t s = 0; s < reaktion.stoffe(); ++s) {
                    if (stoff_anzeige(reaktion.stoff(s).name) == stoff_anzeige(name))
                        stoff = s;
                }
                if (!stoff)
                    return zeile_nr(nr) + "„" + std::string(z[i]) + "“ ist kein Stoff der Reaktion. Bitte die Spalte "
                                          "mit dem Namen eines ihrer Stoffe überschreiben.";
                spalten.emplace_back(*stoff, konzentration);
            }
            kopf = true;
            continue;
        }
        if (z.size() > spalten.size() + 1)
            return zeile_nr(nr) + "Sie hat mehr Zellen als die erste Zeile Spalten. Bitte je Stoff eine Zahl eingeben.";
        const std::optional<double> t = zahl(z[0]);
        if (!t || *t < 0 || *t > reaktion_max_spielzuege || *t != std::floor(*t))
            return zeile_nr(nr) + "Der Spielzug „" + std::string(z[0]) + "“ muss eine ganze Zahl von 0 bis 10000 sein.";
        if (int(*t) <= voriger)
            return zeile_nr(nr) + "Der Spielzug muss nach dem der Zeile davor liegen.";
        voriger = int(*t);
        for (std::size_t i = 1; i < z.size(); ++i) {
            if (z[i].empty())
                continue;
            const std::optional<double> wert = zahl(z[i]);
            if (!wert || *wert < 0)
                return zeile_nr(nr) + "„" + std::string(z[i]) + "“ ist keine Stoffmenge. Bitte eine Zahl ab 0 mit "
                                      "Komma oder Punkt eingeben.";
            const auto [stoff, konzentration] = spalten[i - 1];
            werte.push_back({int(*t), stoff, konzentration ? *wert * volumen : *wert});
        }
    }
    if (!kopf)
        return std::string("Messwerte: Bitte eine Tabelle eingeben, ihre erste Zeile „Spielzug“ und die gemessenen "
                           "Stoffe.");
    return werte;
}

std::optional<double> kc_aus_messung(const Reaktion &reaktion, double volumen,
                                     const std::vector<ReaktionsMesswert> &werte)
{
    std::map<int, std::vector<std::optional<double>>> je_spielzug;
    for (const ReaktionsMesswert &w : werte) {
        auto &zeile = je_spielzug[w.spielzug];
        zeile.resize(reaktion.stoffe());
        zeile[w.stoff] = w.menge;
    }
    for (auto it = je_spielzug.rbegin(); it != je_spielzug.rend(); ++it) {
        std::vector<double> n;
        for (const std::optional<double> &menge : it->second) {
            if (menge)
                n.push_back(*menge);
        }
        if (n.size() == reaktion.stoffe())
            return reaktionsquotient(reaktion, n, volumen);
    }
    return std::nullopt;
}
