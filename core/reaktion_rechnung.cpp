// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion_rechnung.h"

#include "compute_command.h"
#include "conversions.h"
#include "messreihe.h"
#include "reaktion_lesen.h"
#include "simulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <tuple>

namespace {

constexpr double groesste_zahl = 1e6;
constexpr double hoechste_temperatur = 5000.0;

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


std::string eine_dezimale(double x)
{
    return format_stellen(x, 1);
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

std::string zehnerpotenz(int d)
{
    if (d == 0)
        return "1";
    std::string text = "10";
    if (d == 1)
        return text;
    static const std::array<std::string_view, 10> hoch{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    if (d < 0)
        text += "⁻";
    for (const char c : std::to_string(std::abs(d)))
        text += hoch[std::size_t(c - '0')];
    return text;
}

std::string vier_stellen(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", x);
    std::string out = text;
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

namespace {

std::string nummer(std::size_t i)
{
    return "Störung " + std::to_string(i + 1);
}

// The disturbances as typed, read; or the message for the first fault.
std::variant<std::vector<ReaktionsStoerung>, std::string>
stoerungen_lesen(const Reaktion &r, std::span<const ReaktionsStoerungFelder> felder, int spielzuege, double k1, double k2,
                 const std::optional<ReaktionsWaerme> &waerme)
{
    double ea_hin = waerme ? waerme->ea_hin : 0.0;
    double ea_rueck = waerme ? waerme->ea_hin - waerme->delta_h : 0.0;
    if (felder.size() > max_stoerungen)
        return "Höchstens " + std::to_string(max_stoerungen) + " Störungen sind möglich: bitte eine entfernen.";
    std::vector<ReaktionsStoerung> gelesen;
    int vorige = 0;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const ReaktionsStoerungFelder &f = felder[i];
        const auto leer = [](std::string_view t) { return t.empty(); };
        if (f.nach_spielzug.empty() && std::all_of(f.aenderung.begin(), f.aenderung.end(), leer) && f.k1.empty()
            && f.k2.empty() && f.volumen.empty() && f.temperatur.empty() && f.katalysator.empty())
            return nummer(i) + " ist leer: bitte den Spielzug und eine Änderung eingeben oder die Störung entfernen.";
        if (f.nach_spielzug.empty())
            return nummer(i) + ": Bitte den Spielzug eingeben, nach dem sie geschieht.";
        if (spielzuege < 2)
            return nummer(i) + ": Ein Lauf mit nur einem Spielzug kann nicht gestört werden. Bitte mehr Spielzüge "
                               "eingeben oder die Störung entfernen.";
        const double nach = text_zu_zahl(f.nach_spielzug);
        if (!(nach >= 1.0 && nach <= spielzuege - 1 && nach == std::floor(nach)))
            return nummer(i) + ": Der Spielzug muss eine ganze Zahl von 1 bis " + std::to_string(spielzuege - 1)
                + " sein, vor dem letzten Spielzug des Laufs.";
        if (int(nach) < vorige)
            return nummer(i) + ": Der Spielzug darf nicht vor dem der " + nummer(i - 1) + " (Spielzug "
                + std::to_string(vorige) + ") liegen.";
        vorige = int(nach);
        ReaktionsStoerung stoerung;
        stoerung.nach_spielzug = int(nach);
        stoerung.aenderung.assign(r.stoffe(), 0.0);
        bool aendert = false;
        for (std::size_t s = 0; s < r.stoffe() && s < f.aenderung.size(); ++s) {
            if (f.aenderung[s].empty())
                continue;
            const double aenderung = text_zu_zahl(f.aenderung[s]);
            if (!(std::abs(aenderung) <= groesste_zahl))
                return nummer(i) + ": Die Änderung von n(" + stoff_anzeige(r.stoff(s).name)
                    + ") muss zwischen -1000000 und 1000000 mol liegen.";
            stoerung.aenderung[s] = aenderung;
            aendert = aendert || aenderung != 0.0;
        }
        for (const auto &[text, k, name, neu] : {std::tuple{f.k1, &k1, "k1", &stoerung.k1},
                                                 std::tuple{f.k2, &k2, "k2", &stoerung.k2}}) {
            if (text.empty())
                continue;
            const double wert = text_zu_zahl(text);
            if (!(wert > 0.0 && wert <= groesste_zahl))
                return nummer(i) + ": Das neue " + name + " muss eine Zahl über 0 bis 1000000 sein.";
            if (wert != *k) {
                *neu = wert;
                *k = wert;
                aendert = true;
            }
        }
        if (!f.volumen.empty()) {
            const double v = text_zu_zahl(f.volumen);
            if (!(v > 0.0 && v <= groesste_zahl))
                return nummer(i) + ": Das Volumen muss eine Zahl über 0 bis 1000000 L sein.";
            stoerung.volumen = v;
            aendert = true;
        }
        if (!f.temperatur.empty() || !f.katalysator.empty()) {
            if (!waerme)
                return nummer(i) + ": Für eine Temperatur oder einen Katalysator bitte Ea, ΔH und die Temperatur der "
                                   "Reaktion eingeben.";
        }
        if (!f.temperatur.empty()) {
            const double t = text_zu_zahl(f.temperatur);
            if (!(t > 0.0 && t <= hoechste_temperatur))
                return nummer(i) + ": Die Temperatur muss eine Zahl über 0 bis 5000 K sein.";
            stoerung.temperatur = t;
            aendert = true;
        }
        if (!f.katalysator.empty()) {
            const double senkung = text_zu_zahl(f.katalysator);
            const double hoechstens = std::min(ea_hin, ea_rueck);
            if (!(senkung > 0.0 && senkung < hoechstens))
                return nummer(i) + ": Der Katalysator senkt beide Aktivierungsenergien um mehr als 0 und weniger als "
                    + zahl_deutsch(hoechstens) + " kJ/mol, die kleinere von ihnen.";
            stoerung.katalysator = senkung;
            ea_hin -= senkung;
            ea_rueck -= senkung;
            aendert = true;
        }
        if (!aendert)
            return nummer(i) + " ändert nichts: bitte eine Änderung einer Stoffmenge, ein neues k1 oder k2, ein Volumen, "
                               "eine Temperatur oder einen Katalysator eingeben oder die Störung entfernen.";
        gelesen.push_back(std::move(stoerung));
    }
    return gelesen;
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
    const bool mit_waerme = !felder.ea.empty() || !felder.delta_h.empty() || !felder.temperatur.empty();
    if (mit_waerme) {
        if (felder.ea.empty() || felder.delta_h.empty() || felder.temperatur.empty())
            return std::string("Für die Temperatur bitte Ea, ΔH und T eingeben oder alle drei leer lassen.");
        ReaktionsWaerme w{text_zu_zahl(felder.ea), text_zu_zahl(felder.delta_h), text_zu_zahl(felder.temperatur)};
        if (!(w.ea_hin >= 0.0 && w.ea_hin <= 1000.0))
            return std::string("„Ea der Hinreaktion in kJ/mol“ muss eine Zahl von 0 bis 1000 sein.");
        if (!(std::abs(w.delta_h) <= 1000.0))
            return std::string("„ΔH in kJ/mol“ muss eine Zahl von -1000 bis 1000 sein.");
        if (w.ea_hin - w.delta_h < 0.0)
            return "Die Aktivierungsenergie der Rückreaktion, Ea − ΔH = " + zahl_deutsch(w.ea_hin - w.delta_h)
                + " kJ/mol, läge unter 0: Bitte ein größeres Ea oder ein kleineres ΔH eingeben.";
        if (!(w.temperatur > 0.0 && w.temperatur <= hoechste_temperatur))
            return std::string("„Temperatur in K“ muss eine Zahl über 0 bis 5000 sein.");
        r.waerme = w;
    }
    auto stoerungen = stoerungen_lesen(r.reaktion, felder.stoerungen, int(z), r.k1, r.k2, r.waerme);
    if (auto *meldung = std::get_if<std::string>(&stoerungen))
        return std::move(*meldung);
    r.stoerungen = std::get<std::vector<ReaktionsStoerung>>(std::move(stoerungen));
    const ReaktionsWaerme waerme = r.waerme.value_or(ReaktionsWaerme{});
    auto lauf = berechne_reaktion(r.reaktion, r.anfang, r.volumen, r.k1, r.k2, int(z), r.stoerungen, waerme);
    if (auto *verweigert = std::get_if<ReaktionVerweigert>(&lauf)) {
        std::string meldung = verweigert_in_worten(r.reaktion, *verweigert);
        // A catalyst before the refused turn: the largest lowering that runs.
        for (std::size_t i = r.stoerungen.size(); i-- > 0;) {
            ReaktionsStoerung &k = r.stoerungen[i];
            if (!k.katalysator || k.nach_spielzug >= verweigert->spielzug)
                continue;
            const double verlangt = *k.katalysator;
            double geht = 0.0, zu_viel = verlangt;
            for (int schritt = 0; schritt < 40; ++schritt) {
                k.katalysator = (geht + zu_viel) / 2;
                const bool laeuft = std::holds_alternative<ReaktionsLauf>(
                    berechne_reaktion(r.reaktion, r.anfang, r.volumen, r.k1, r.k2, int(z), r.stoerungen, waerme));
                (laeuft ? geht : zu_viel) = *k.katalysator;
            }
            k.katalysator = verlangt;
            if (geht > 0.0)
                meldung += " Der Katalysator der " + nummer(i) + " darf die Aktivierungsenergien höchstens um "
                    + drei_dezimalen(std::floor(geht * 1000) / 1000) + " kJ/mol senken.";
            break;
        }
        return meldung;
    }
    r.lauf = std::get<ReaktionsLauf>(std::move(lauf));
    // What a catalyst changed: the run without it, for its words.
    for (std::size_t i = 0; i < r.stoerungen.size(); ++i) {
        if (!r.stoerungen[i].katalysator)
            continue;
        std::vector<ReaktionsStoerung> ohne = r.stoerungen;
        ohne[i].katalysator.reset();
        const auto ohne_lauf = berechne_reaktion(r.reaktion, r.anfang, r.volumen, r.k1, r.k2, int(z), ohne, waerme);
        std::optional<int> ab;
        if (const auto *l = std::get_if<ReaktionsLauf>(&ohne_lauf); l && gleichgewicht_ab(*l) < int(z))
            ab = gleichgewicht_ab(*l);
        r.ohne_katalysator.push_back({i, ab});
    }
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

std::string reaktions_stoerung_in_worten(const Reaktion &reaktion, const ReaktionsStoerung &stoerung)
{
    std::string text;
    const auto dazu = [&text](const std::string &teil) { text.append(text.empty() ? "" : ", ").append(teil); };
    for (std::size_t s = 0; s < reaktion.stoffe() && s < stoerung.aenderung.size(); ++s) {
        const double a = stoerung.aenderung[s];
        if (a != 0.0)
            dazu("n(" + stoff_anzeige(reaktion.stoff(s).name) + ")" + (a > 0 ? " + " : " − ") + zahl_deutsch(std::abs(a)));
    }
    if (stoerung.k1)
        dazu("k1 = " + zahl_deutsch(*stoerung.k1));
    if (stoerung.k2)
        dazu("k2 = " + zahl_deutsch(*stoerung.k2));
    if (stoerung.volumen)
        dazu("V = " + zahl_deutsch(*stoerung.volumen) + " L");
    if (stoerung.temperatur)
        dazu("T = " + zahl_deutsch(*stoerung.temperatur) + " K (" + vier_stellen(*stoerung.temperatur - 273.15)
             + " °C)");
    if (stoerung.katalysator)
        dazu("Katalysator: beide Aktivierungsenergien − " + zahl_deutsch(*stoerung.katalysator) + " kJ/mol");
    return text;
}

std::vector<std::string> reaktion_listenkopf(const ReaktionsRechnung &rechnung)
{
    std::vector<std::string> kopf{"Spielzug"};
    for (std::size_t s = 0; s < rechnung.reaktion.stoffe(); ++s)
        kopf.push_back("n(" + stoff_anzeige(rechnung.reaktion.stoff(s).name) + ") in mol");
    return kopf;
}

std::vector<ReaktionsListenplatz> reaktion_listenplaetze(const ReaktionsRechnung &rechnung)
{
    std::vector<ReaktionsListenplatz> plaetze;
    plaetze.reserve(std::size_t(rechnung.lauf.spielzuege()) + 1 + rechnung.lauf.spruenge.size());
    for (int t = 0; t <= rechnung.lauf.spielzuege(); ++t) {
        plaetze.push_back({t, std::nullopt});
        for (std::size_t i = 0; i < rechnung.lauf.spruenge.size(); ++i) {
            if (rechnung.lauf.spruenge[i].stoerung.nach_spielzug == t)
                plaetze.push_back({t, i});
        }
    }
    return plaetze;
}

std::vector<std::string> reaktion_listenzeile(const ReaktionsRechnung &rechnung, const ReaktionsListenplatz &platz)
{
    if (!platz.sprung) {
        std::vector<std::string> zeile{std::to_string(platz.spielzug)};
        for (const std::vector<double> &stoff : rechnung.lauf.n)
            zeile.push_back(drei_dezimalen(stoff[std::size_t(platz.spielzug)]));
        return zeile;
    }
    const ReaktionsSprung &sprung = rechnung.lauf.spruenge[*platz.sprung];
    std::vector<std::string> zeile{"Störung nach Spielzug " + std::to_string(platz.spielzug) + ": "
                                   + reaktions_stoerung_in_worten(rechnung.reaktion, sprung.stoerung)};
    for (const double n : sprung.nachher)
        zeile.push_back(drei_dezimalen(n));
    return zeile;
}

std::vector<std::vector<std::string>> reaktion_liste(const ReaktionsRechnung &rechnung)
{
    std::vector<std::vector<std::string>> zeilen{reaktion_listenkopf(rechnung)};
    for (const ReaktionsListenplatz &platz : reaktion_listenplaetze(rechnung))
        zeilen.push_back(reaktion_listenzeile(rechnung, platz));
    return zeilen;
}

namespace {

// A catalyst speeds both reactions by one factor and leaves K_c and the
// equilibrium where they are: the words give the factor, K_c, and from when
// the run is in equilibrium without it and with it.
std::string katalysator_in_worten(const ReaktionsRechnung &rechnung, std::optional<int> mit)
{
    std::string text;
    const int letzter = rechnung.lauf.spielzuege();
    const auto gleichgewicht = [letzter](std::optional<int> ab) {
        return ab ? "ab Spielzug " + std::to_string(*ab) : "bis Spielzug " + std::to_string(letzter) + " noch nicht";
    };
    for (const ReaktionsRechnung::OhneKatalysator &ohne : rechnung.ohne_katalysator) {
        // The temperature in force at the disturbance, with its own.
        double temperatur = rechnung.waerme.value_or(ReaktionsWaerme{}).temperatur;
        for (std::size_t i = 0; i <= ohne.stoerung; ++i)
            temperatur = rechnung.stoerungen[i].temperatur.value_or(temperatur);
        const ReaktionsStoerung &s = rechnung.stoerungen[ohne.stoerung];
        const double faktor = exp_gleich(*s.katalysator * 1000.0 / (gaskonstante * temperatur));
        const std::size_t nach = std::min(std::size_t(s.nach_spielzug) + 1, std::size_t(letzter));
        text += " Der Katalysator nach Spielzug " + std::to_string(s.nach_spielzug) + " macht k1 und k2 je "
            + vier_stellen(faktor) + "-mal so groß; K_c ändert er nicht: "
            + mit_einheit(vier_stellen(rechnung.lauf.kc[nach]), kc_einheit(rechnung.reaktion.delta_nu()))
            + ". Im Gleichgewicht ohne ihn " + gleichgewicht(ohne.ab) + ", mit ihm " + gleichgewicht(mit) + ".";
    }
    return text;
}

} // namespace

std::string reaktion_in_worten(const ReaktionsRechnung &rechnung)
{
    const Reaktion &r = rechnung.reaktion;
    const int letzter = rechnung.lauf.spielzuege();
    const std::vector<double> n = rechnung.am_ende();
    std::string text = "Nach Spielzug " + std::to_string(letzter) + ": ";
    for (std::size_t s = 0; s < r.stoffe(); ++s)
        text += (s ? ", " : "") + konzentration_name(r.stoff(s)) + " = " + drei_dezimalen(n[s] / rechnung.lauf.volumen_ende)
            + " mol/L";
    text += ".";
    for (const ReaktionsSprung &sprung : rechnung.lauf.spruenge)
        text += " Störung nach Spielzug " + std::to_string(sprung.stoerung.nach_spielzug) + ": "
            + reaktions_stoerung_in_worten(r, sprung.stoerung) + ".";
    const std::string einheit = kc_einheit(r.delta_nu());
    const double k = rechnung.kc_ende();
    const std::string kc = "K_c = " + mit_einheit(vier_stellen(k), einheit);
    const std::optional<double> q = reaktionsquotient(r, n, rechnung.lauf.volumen_ende);
    if (!q)
        text += " Q ist unendlich groß, ein Ausgangsstoff ist aufgebraucht; " + kc + ": Die Rückreaktion überwiegt.";
    else if (std::abs(*q / k - 1.0) < 1e-3)
        text += " Q = " + kc + " = k1 / k2.";
    else
        text += " Q = " + vier_stellen(*q) + (*q < k ? " < " : " > ") + kc
            + (*q < k ? ": Die Hinreaktion überwiegt." : ": Die Rückreaktion überwiegt.");
    // What holds for the last turn alone is no claim.
    const int ab = gleichgewicht_ab(rechnung.lauf);
    text += ab < letzter ? " Im Gleichgewicht ab Spielzug " + std::to_string(ab) + "."
                         : " Bis Spielzug " + std::to_string(letzter) + " noch nicht im Gleichgewicht.";
    text += katalysator_in_worten(rechnung, ab < letzter ? std::optional<int>(ab) : std::nullopt);
    // After a disturbance, from the amounts the last one left.
    const std::vector<ReaktionsSprung> &spruenge = rechnung.lauf.spruenge;
    const std::vector<double> &von = spruenge.empty() ? rechnung.anfang : spruenge.back().nachher;
    const std::string woraus = spruenge.empty() ? std::string("den Anfangsstoffmengen")
                                                : "den Stoffmengen nach der Störung nach Spielzug "
            + std::to_string(spruenge.back().stoerung.nach_spielzug);
    if (const std::optional<std::vector<double>> exakt = gleichgewicht(r, von, rechnung.lauf.volumen_ende, k))
        text += " Aus " + kc + " und " + woraus + ": " + drei_dezimalen((*exakt)[r.links.size()]) + " mol "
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
    zeile.reaktion = reaktion_als_text(r);
    if (rechnung.waerme) {
        zelle("T in K", zahl_deutsch(rechnung.lauf.temperatur_ende));
        zeile.temperatur = rechnung.lauf.temperatur_ende;
    }
    zelle("k1 in " + k_einheit(r.summe_links()), zahl_deutsch(rechnung.k1));
    zelle("k2 in " + k_einheit(r.summe_rechts()), zahl_deutsch(rechnung.k2));
    const std::vector<double> n = rechnung.am_ende();
    for (std::size_t s = 0; s < r.stoffe(); ++s)
        zelle(konzentration_name(r.stoff(s)) + " am Ende in mol/L", drei_dezimalen(n[s] / rechnung.lauf.volumen_ende));
    const std::string einheit = kc_einheit(r.delta_nu());
    const std::string in = einheit.empty() ? "" : " in " + einheit;
    const std::optional<double> q = reaktionsquotient(r, n, rechnung.lauf.volumen_ende);
    zelle("K_c aus c am Ende" + in, q ? vier_stellen(*q) : "unendlich");
    zelle("K_c = k1 / k2" + in, vier_stellen(rechnung.kc_ende()));
    // After a disturbance, from the amounts the last one left.
    const std::vector<double> &von = rechnung.lauf.spruenge.empty() ? rechnung.anfang : rechnung.lauf.spruenge.back().nachher;
    const std::optional<std::vector<double>> exakt = gleichgewicht(r, von, rechnung.lauf.volumen_ende, rechnung.kc_ende());
    zelle("n(" + stoff_anzeige(r.rechts[0].name) + ") im Gleichgewicht in mol",
          exakt ? drei_dezimalen((*exakt)[r.links.size()]) : "");
    const std::optional<double> a = ausbeute(r, von, n);
    zelle("Ausbeute in %", a ? eine_dezimale(*a) : "");
    const int ab = gleichgewicht_ab(rechnung.lauf);
    zelle("Gleichgewicht ab Spielzug", ab < rechnung.lauf.spielzuege() ? std::to_string(ab) : "");
    zeile.kc_am_ende = q;
    zeile.ausbeute = a;
    zeile.eingependelt = ab < rechnung.lauf.spielzuege();
    return zeile;
}

std::vector<double> k_verlauf(const ReaktionsRechnung &rechnung)
{
    return rechnung.lauf.kc;
}

std::vector<std::optional<double>> q_verlauf(const ReaktionsRechnung &rechnung)
{
    const ReaktionsLauf &l = rechnung.lauf;
    std::vector<std::optional<double>> q;
    std::vector<double> n(l.n.size());
    for (std::size_t t = 0; t < l.xi_hin.size(); ++t) {
        for (std::size_t s = 0; s < n.size(); ++s)
            n[s] = l.n[s][t];
        q.push_back(reaktionsquotient(rechnung.reaktion, n, l.volumen[t]));
    }
    return q;
}

namespace {

bool gleich_k(const std::optional<double> &q, double k)
{
    return q && std::abs(*q - k) < 1e-3 * k;
}

// Q against K_c at a stretch's start, which reaction leads, and from when
// Q = K_c to the stretch's end.
std::string abschnitt_in_worten(const Reaktion &r, const std::optional<double> &q, double k,
                                const std::vector<std::optional<double>> &verlauf, std::size_t von, std::size_t bis)
{
    const std::string kc = "K_c = " + mit_einheit(vier_stellen(k), kc_einheit(r.delta_nu()));
    if (gleich_k(q, k))
        return "Q = " + kc + ": Hin- und Rückreaktion laufen gleich schnell.";
    std::string text;
    bool hin = false;
    if (!q) {
        text = "Q ist unbegrenzt, ein Ausgangsstoff fehlt; " + kc + ": Die Rückreaktion überwiegt";
    } else if (*q == 0.0) {
        text = "Q = 0, noch fehlt ein Produkt; " + kc + ": Die Hinreaktion überwiegt";
        hin = true;
    } else {
        hin = *q < k;
        text = "Q = " + vier_stellen(*q) + (hin ? " < " : " > ") + kc
            + (hin ? ": Die Hinreaktion überwiegt" : ": Die Rückreaktion überwiegt");
    }
    std::size_t ab = bis + 1;
    while (ab > von + 1 && gleich_k(verlauf[ab - 1], k))
        --ab;
    if (ab <= bis)
        return text + ", bis Q = K_c ab Spielzug " + std::to_string(ab) + ".";
    return text + "; bis Spielzug " + std::to_string(bis) + " ist Q noch nicht K_c.";
}

} // namespace

std::string q_und_k_in_worten(const ReaktionsRechnung &rechnung)
{
    const Reaktion &r = rechnung.reaktion;
    const ReaktionsLauf &l = rechnung.lauf;
    const std::vector<std::optional<double>> verlauf = q_verlauf(rechnung);
    const std::size_t letzter = std::size_t(l.spielzuege());
    std::string text;
    std::size_t von = 0;
    std::optional<double> q = verlauf[0];
    double k = l.kc[0];
    for (std::size_t i = 0; i <= l.spruenge.size(); ++i) {
        const std::size_t bis = i < l.spruenge.size() ? std::size_t(l.spruenge[i].stoerung.nach_spielzug) : letzter;
        // Several after one turn: the stretch between them is none.
        if (i == 0 || bis > von) {
            if (i > 0)
                text += " Nach der Störung nach Spielzug " + std::to_string(von) + ": ";
            text += abschnitt_in_worten(r, q, k, verlauf, von, bis);
        }
        if (i < l.spruenge.size()) {
            von = bis;
            q = reaktionsquotient(r, l.spruenge[i].nachher, l.volumen[std::min(bis + 1, letzter)]);
            k = l.kc[std::min(bis + 1, letzter)];
        }
    }
    return text;
}

std::string reaktion_uebergaenge_in_worten(const ReaktionsRechnung &rechnung)
{
    const ReaktionsLauf &l = rechnung.lauf;
    const std::size_t letzter = std::size_t(l.spielzuege());
    std::string text;
    std::size_t von = 0;
    for (std::size_t i = 0; i <= l.spruenge.size(); ++i) {
        const std::size_t bis = i < l.spruenge.size() ? std::size_t(l.spruenge[i].stoerung.nach_spielzug) : letzter;
        if (i == 0 || bis > von) {
            std::size_t ab = bis + 1;
            while (ab > von + 1 && std::abs(l.xi_hin[ab - 1] - l.xi_rueck[ab - 1]) < 0.0005)
                --ab;
            if (i > 0)
                text += " Nach der Störung nach Spielzug " + std::to_string(von) + ": ";
            if (ab <= bis)
                text += std::string(i > 0 ? "wieder gleich schnell" : "Gleich schnell") + " ab Spielzug "
                    + std::to_string(ab);
            else
                text += std::string(i > 0 ? "bis" : "Bis") + " Spielzug " + std::to_string(bis) + " noch nicht "
                    + (i > 0 ? "wieder " : "") + "gleich schnell";
            const double hin = l.xi_hin[bis], rueck = l.xi_rueck[bis];
            text += "; im Spielzug " + std::to_string(bis) + " ξ_hin = " + drei_dezimalen(hin) + " mol und ξ_rück = "
                + drei_dezimalen(rueck) + " mol"
                + (ab <= bis && (hin > 0.0 || rueck > 0.0) ? ": die Übergänge gehen weiter." : ".");
        }
        if (i < l.spruenge.size())
            von = bis;
    }
    return text;
}

std::string druck_in_worten(const ReaktionsRechnung &rechnung)
{
    const ReaktionsLauf &l = rechnung.lauf;
    if (!ist_gasreaktion(rechnung.reaktion))
        return {};
    const std::size_t letzter = std::size_t(l.spielzuege());
    const auto summe = [](std::span<const double> n) {
        double s = 0.0;
        for (const double x : n)
            s += x;
        return s;
    };
    std::string text;
    for (std::size_t i = 0; i < l.spruenge.size(); ++i) {
        const ReaktionsSprung &sprung = l.spruenge[i];
        if (!sprung.stoerung.volumen)
            continue;
        const std::size_t nach = std::size_t(sprung.stoerung.nach_spielzug);
        std::size_t bis = letzter;
        for (std::size_t j = i + 1; j < l.spruenge.size() && bis == letzter; ++j) {
            if (std::size_t(l.spruenge[j].stoerung.nach_spielzug) > nach)
                bis = std::size_t(l.spruenge[j].stoerung.nach_spielzug);
        }
        const double vorher = summe(sprung.vorher) / l.volumen[nach];
        if (!(vorher > 0.0))
            continue;
        std::vector<double> ende;
        for (const std::vector<double> &n : l.n)
            ende.push_back(n[bis]);
        const double gleich = summe(sprung.nachher) / *sprung.stoerung.volumen / vorher;
        const double spaeter = summe(ende) / l.volumen[bis] / vorher;
        text += std::string(text.empty() ? "Druck bei gleicher Temperatur (p ∝ n / V):" : ";") + " nach der Störung nach Spielzug "
            + std::to_string(nach) + " das " + format_stellen(gleich, 2) + "-Fache des Drucks davor, bis Spielzug "
            + std::to_string(bis) + " das " + format_stellen(spaeter, 2) + "-Fache";
    }
    return text.empty() ? text : text + ".";
}

std::optional<VantHoff> van_t_hoff(std::span<const ReaktionsZeile> zeilen, std::string_view reaktion)
{
    VantHoff v;
    for (const ReaktionsZeile &z : zeilen) {
        if (z.reaktion == reaktion && z.temperatur && z.kc_am_ende && *z.kc_am_ende > 0.0 && z.eingependelt)
            v.punkte.emplace_back(1.0 / *z.temperatur, std::log(*z.kc_am_ende));
    }
    double mx = 0.0, my = 0.0;
    for (const auto &[x, y] : v.punkte) {
        mx += x;
        my += y;
    }
    if (v.punkte.size() < 2)
        return std::nullopt;
    mx /= double(v.punkte.size());
    my /= double(v.punkte.size());
    double oben = 0.0, unten = 0.0;
    for (const auto &[x, y] : v.punkte) {
        oben += (x - mx) * (y - my);
        unten += (x - mx) * (x - mx);
    }
    if (!(unten > 0.0))
        return std::nullopt; // one temperature only
    v.steigung = oben / unten;
    v.achsenabschnitt = my - v.steigung * mx;
    v.delta_h = -v.steigung * gaskonstante / 1000.0;
    return v;
}
