// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion_rechnung.h"

#include "compute_command.h"
#include "conversions.h"
#include "messreihe.h"
#include "reaktion_lesen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double groesste_zahl = 1e6;

bool fehlt_links(const Reaktion &r, std::span<const double> n)
{
    for (std::size_t s = 0; s < r.links.size(); ++s) {
        if (n[s] == 0.0)
            return true;
    }
    return false;
}

bool fehlt_rechts(const Reaktion &r, std::span<const double> n)
{
    for (std::size_t s = r.links.size(); s < r.stoffe(); ++s) {
        if (n[s] == 0.0)
            return true;
    }
    return false;
}

// Four significant digits with a decimal comma: K_c and Q, which span
// decades ("4", "50", "0,2500", "1,7e+02" never: "170").
std::string vier_stellen(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", x);
    std::string out = text;
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

std::string eine_dezimale(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", x);
    std::string out = text;
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

std::string mit_einheit(const std::string &zahl, const std::string &einheit)
{
    return einheit.empty() ? zahl : zahl + " " + einheit;
}

std::string konzentration_name(const Stoff &stoff)
{
    return "c(" + stoff_anzeige(stoff.name) + ")";
}

} // namespace

std::vector<double> ReaktionsRechnung::am_ende() const
{
    std::vector<double> n;
    for (const std::vector<double> &stoff : lauf.n)
        n.push_back(stoff.back());
    return n;
}

std::string anfang_feldname(const Stoff &stoff)
{
    return "n(" + stoff_anzeige(stoff.name) + ") am Anfang in mol";
}

std::variant<ReaktionsRechnung, std::string> reaktion_berechnen(const ReaktionsFelder &felder)
{
    auto gelesen = reaktion_lesen(felder.gleichung);
    if (auto *meldung = std::get_if<std::string>(&gelesen))
        return std::move(*meldung);
    ReaktionsRechnung r;
    r.reaktion = std::get<Reaktion>(std::move(gelesen));
    if (felder.anfang.size() != r.reaktion.stoffe())
        return std::string("Reaktion: Für jeden Stoff der Gleichung bitte eine Anfangsstoffmenge eingeben.");
    const auto leer = [](std::string_view text) { return text.empty(); };
    if (std::any_of(felder.anfang.begin(), felder.anfang.end(), leer) || felder.volumen.empty() || felder.k1.empty()
        || felder.k2.empty() || felder.spielzuege.empty())
        return std::string("Werte eingeben!");
    for (std::size_t s = 0; s < r.reaktion.stoffe(); ++s) {
        const double n = text_zu_zahl(felder.anfang[s]);
        if (!(n >= 0.0 && n <= groesste_zahl))
            return "„" + anfang_feldname(r.reaktion.stoff(s)) + "“ muss eine Zahl von 0 bis 1000000 sein.";
        r.anfang.push_back(n);
    }
    r.volumen = text_zu_zahl(felder.volumen);
    if (!(r.volumen > 0.0 && r.volumen <= groesste_zahl))
        return "„" + std::string(volumen_feldname) + "“ muss eine Zahl über 0 bis 1000000 sein.";
    r.k1 = text_zu_zahl(felder.k1);
    r.k2 = text_zu_zahl(felder.k2);
    for (const auto &[k, name] : {std::pair{r.k1, "k1"}, std::pair{r.k2, "k2"}}) {
        if (!(k > 0.0 && k <= groesste_zahl))
            return std::string(name) + " muss eine Zahl über 0 bis 1000000 sein: Im Gleichgewicht laufen Hin- und "
                                       "Rückreaktion weiter.";
    }
    const double z = text_zu_zahl(felder.spielzuege);
    if (!(z >= 1.0 && z <= reaktion_max_spielzuege && z == std::floor(z)))
        return std::string("Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein.");
    if (fehlt_links(r.reaktion, r.anfang) && fehlt_rechts(r.reaktion, r.anfang))
        return std::string("Mit diesen Anfangsstoffmengen laufen weder Hin- noch Rückreaktion: Auf beiden Seiten "
                           "fehlt ein Stoff. Bitte eine Anfangsstoffmenge über 0 eingeben.");
    auto lauf = berechne_reaktion(r.reaktion, r.anfang, r.volumen, r.k1, r.k2, int(z));
    if (auto *verweigert = std::get_if<ReaktionVerweigert>(&lauf))
        return verweigert_in_worten(r.reaktion, *verweigert);
    r.lauf = std::get<ReaktionsLauf>(std::move(lauf));
    return r;
}

std::string reaktion_lesehinweis(const Reaktion &reaktion, const ReaktionsFelder &felder)
{
    std::string text;
    const auto dazu = [&text](std::string hinweis) {
        if (!hinweis.empty())
            text.append(text.empty() ? "" : "; ").append(hinweis);
    };
    for (std::size_t s = 0; s < std::min(reaktion.stoffe(), felder.anfang.size()); ++s)
        dazu(benannter_lesehinweis(anfang_feldname(reaktion.stoff(s)), felder.anfang[s]));
    dazu(benannter_lesehinweis(volumen_feldname, felder.volumen));
    dazu(benannter_lesehinweis("k1", felder.k1));
    dazu(benannter_lesehinweis("k2", felder.k2));
    dazu(benannter_lesehinweis("Spielzüge", felder.spielzuege));
    return text.empty() ? text : text + ".";
}

std::string drei_dezimalen(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", x);
    std::string out = text;
    if (out == "-0.000")
        out = "0.000";
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

std::vector<std::vector<std::string>> reaktion_liste(const ReaktionsRechnung &rechnung)
{
    std::vector<std::vector<std::string>> zeilen;
    std::vector<std::string> kopf{"Spielzug"};
    for (std::size_t s = 0; s < rechnung.reaktion.stoffe(); ++s)
        kopf.push_back("n(" + stoff_anzeige(rechnung.reaktion.stoff(s).name) + ") in mol");
    zeilen.push_back(std::move(kopf));
    for (int t = 0; t <= rechnung.lauf.spielzuege(); ++t) {
        std::vector<std::string> zeile{std::to_string(t)};
        for (const std::vector<double> &stoff : rechnung.lauf.n)
            zeile.push_back(drei_dezimalen(stoff[std::size_t(t)]));
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

std::string reaktion_in_worten(const ReaktionsRechnung &rechnung)
{
    const Reaktion &r = rechnung.reaktion;
    const int letzter = rechnung.lauf.spielzuege();
    const std::vector<double> n = rechnung.am_ende();
    std::string text = "Nach Spielzug " + std::to_string(letzter) + ": ";
    for (std::size_t s = 0; s < r.stoffe(); ++s)
        text += (s ? ", " : "") + konzentration_name(r.stoff(s)) + " = " + drei_dezimalen(n[s] / rechnung.volumen)
            + " mol/L";
    const std::string einheit = kc_einheit(r.delta_nu());
    const std::string kc = "K_c = " + mit_einheit(vier_stellen(rechnung.kc()), einheit);
    const std::optional<double> q = reaktionsquotient(r, n, rechnung.volumen);
    if (!q)
        text += ". Q ist unendlich groß, ein Ausgangsstoff ist aufgebraucht; " + kc + ": Die Rückreaktion überwiegt.";
    else if (std::abs(*q / rechnung.kc() - 1.0) < 1e-3)
        text += ". Q = " + kc + " = k1 / k2.";
    else
        text += ". Q = " + vier_stellen(*q) + (*q < rechnung.kc() ? " < " : " > ") + kc
            + (*q < rechnung.kc() ? ": Die Hinreaktion überwiegt." : ": Die Rückreaktion überwiegt.");
    // What holds for the last turn alone is no claim.
    const int ab = gleichgewicht_ab(rechnung.lauf);
    text += ab < letzter ? " Im Gleichgewicht ab Spielzug " + std::to_string(ab) + "."
                         : " Bis Spielzug " + std::to_string(letzter) + " noch nicht im Gleichgewicht.";
    if (const std::optional<std::vector<double>> exakt = gleichgewicht(r, rechnung.anfang, rechnung.volumen, rechnung.kc()))
        text += " Aus " + kc + " und den Anfangsstoffmengen: " + drei_dezimalen((*exakt)[r.links.size()]) + " mol "
            + stoff_anzeige(r.rechts[0].name) + " im Gleichgewicht.";
    return text;
}

ReaktionsZeile reaktion_zeile(const ReaktionsRechnung &rechnung)
{
    const Reaktion &r = rechnung.reaktion;
    ReaktionsZeile zeile;
    const auto zelle = [&zeile](std::string spalte, std::string wert) {
        zeile.spalten.push_back(std::move(spalte));
        zeile.zellen.push_back(std::move(wert));
    };
    zelle("Reaktion", reaktion_als_text(r));
    for (std::size_t s = 0; s < r.stoffe(); ++s)
        zelle(anfang_feldname(r.stoff(s)), drei_dezimalen(rechnung.anfang[s]));
    zelle("V in L", zahl_deutsch(rechnung.volumen));
    zelle("k1 in " + k_einheit(r.summe_links()), zahl_deutsch(rechnung.k1));
    zelle("k2 in " + k_einheit(r.summe_rechts()), zahl_deutsch(rechnung.k2));
    const std::vector<double> n = rechnung.am_ende();
    for (std::size_t s = 0; s < r.stoffe(); ++s)
        zelle(konzentration_name(r.stoff(s)) + " am Ende in mol/L", drei_dezimalen(n[s] / rechnung.volumen));
    const std::string einheit = kc_einheit(r.delta_nu());
    const std::string in = einheit.empty() ? "" : " in " + einheit;
    const std::optional<double> q = reaktionsquotient(r, n, rechnung.volumen);
    zelle("K_c aus c am Ende" + in, q ? vier_stellen(*q) : "unendlich");
    zelle("K_c = k1 / k2" + in, vier_stellen(rechnung.kc()));
    const std::optional<std::vector<double>> exakt = gleichgewicht(r, rechnung.anfang, rechnung.volumen, rechnung.kc());
    zelle("n(" + stoff_anzeige(r.rechts[0].name) + ") im Gleichgewicht in mol",
          exakt ? drei_dezimalen((*exakt)[r.links.size()]) : "");
    const std::optional<double> a = ausbeute(r, rechnung.anfang, n);
    zelle("Ausbeute in %", a ? eine_dezimale(*a) : "");
    const int ab = gleichgewicht_ab(rechnung.lauf);
    zelle("Gleichgewicht ab Spielzug", ab < rechnung.lauf.spielzuege() ? std::to_string(ab) : "");
    return zeile;
}
