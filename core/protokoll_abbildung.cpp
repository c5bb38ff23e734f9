// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "protokoll_abbildung.h"

#include "curve_geometry.h"
#include "conversions.h"
#include "messreihe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The figure's frame, in millimetres: the plotted area, and around it room
// for the ticks' numbers, the axes' names and two rows of the legend.
constexpr double figur_breite = 170.0;
constexpr double figur_hoehe = 95.0;
// The transfers' figure is lower, so that both go on the page with the task.
constexpr double uebergaenge_hoehe = 60.0;
constexpr double rand_links = 17.0;
constexpr double rand_rechts = 4.0;
constexpr double rand_oben = 4.0;
constexpr double rand_unten = 23.0;
// Curves are thinned out to the turns a printer at this many dots per
// millimetre (600 dpi) can tell apart.
constexpr double druckpunkte_mm = 600.0 / 25.4;

double groesster_wert(std::span<const double> werte)
{
    double groesster = 0.0;
    for (const double wert : werte) {
        if (std::isfinite(wert))
            groesster = std::max(groesster, wert);
    }
    return groesster;
}

// Segments that meet, joined into one line each.
void als_linien(const std::vector<Segment> &segmente, double links, double oben, double breite, bool gestrichelt,
                bool grau, std::vector<Linienzug> &linien)
{
    Linienzug *offen = nullptr;
    double ende_x = 0.0, ende_y = 0.0;
    for (const Segment &s : segmente) {
        if (offen == nullptr || s.x1 != ende_x || s.y1 != ende_y) {
            linien.push_back({{links + s.x1, oben + s.y1}, breite, gestrichelt, grau});
            offen = &linien.back();
        }
        offen->punkte.insert(offen->punkte.end(), {links + s.x2, oben + s.y2});
        ende_x = s.x2;
        ende_y = s.y2;
    }
}

void strich(Abbildung &abbildung, double x1, double y1, double x2, double y2, double breite, bool hell = false)
{
    abbildung.linien.push_back({{x1, y1, x2, y2}, breite, false, false, hell});
}

void text(Abbildung &abbildung, double x, double y, std::string inhalt, Beschriftung::Buendig buendig,
          double punkt, bool senkrecht = false)
{
    abbildung.texte.push_back({x, y, std::move(inhalt), buendig, senkrecht, punkt});
}

void achsen(Abbildung &f, const std::vector<Teilstrich> &x_teile, const std::vector<Teilstrich> &y_teile,
            const char *y_name)
{
    const double unten = f.oben + f.flaeche_hoehe, rechts = f.links + f.flaeche_breite;
    for (const Teilstrich &t : y_teile) {
        const double y = unten - t.wert / f.bis_anzahl * f.flaeche_hoehe;
        if (t.wert > 0.0)
            strich(f, f.links, y, rechts, y, 0.1, true);
        strich(f, f.links - 1.5, y, f.links, y, 0.25);
        text(f, f.links - 2.5, y + 1.0, t.text, Beschriftung::Buendig::rechts, 8.0);
    }
    for (const Teilstrich &t : x_teile) {
        const double x = f.links + t.wert / f.bis_spielzug * f.flaeche_breite;
        strich(f, x, unten, x, unten + 1.5, 0.25);
        text(f, x, unten + 5.0, t.text, Beschriftung::Buendig::mitte, 8.0);
    }
    strich(f, f.links, f.oben, f.links, unten, 0.3);
    strich(f, f.links, unten, rechts, unten, 0.3);
    text(f, f.links + f.flaeche_breite / 2.0, unten + 10.5, "Spielzug", Beschriftung::Buendig::mitte, 9.0);
    text(f, 4.5, f.oben + f.flaeche_hoehe / 2.0, y_name, Beschriftung::Buendig::mitte, 9.0, true);
}

// The legend: the curves in the first row, the measured values' marks in
// the second, each at a place of its own.
void legende(Abbildung &f, bool verglichen, bool gemessen, const char *erste_kurve = "Teilchen A",
             const char *zweite_kurve = "Teilchen B")
{
    const double erste = f.oben + f.flaeche_hoehe + 16.5, zweite = erste + 5.0, abstand = 52.0;
    const auto eintrag = [&f](double x, double y, std::string inhalt) {
        text(f, x + 10.0, y, std::move(inhalt), Beschriftung::Buendig::links, 9.0);
    };
    double x = f.links;
    f.linien.push_back({{x, erste - 1.0, x + 8.0, erste - 1.0}, 0.5, false, false});
    eintrag(x, erste, erste_kurve);
    x += abstand;
    f.linien.push_back({{x, erste - 1.0, x + 8.0, erste - 1.0}, 0.5, true, false});
    eintrag(x, erste, zweite_kurve);
    if (verglichen) {
        x += abstand;
        f.linien.push_back({{x, erste - 1.0, x + 8.0, erste - 1.0}, 0.25, false, true});
        eintrag(x, erste, "verglichene Läufe");
    }
    if (gemessen) {
        f.symbole.push_back({f.links + 4.0, zweite - 1.0, 0});
        eintrag(f.links, zweite, "Messwerte A");
        f.symbole.push_back({f.links + abstand + 4.0, zweite - 1.0, 1});
        eintrag(f.links + abstand, zweite, "Messwerte B");
    }
}

Abbildung rahmen(double hoehe)
{
    Abbildung f;
    f.breite = figur_breite;
    f.hoehe = hoehe;
    f.links = rand_links;
    f.oben = rand_oben;
    f.flaeche_breite = figur_breite - rand_links - rand_rechts;
    f.flaeche_hoehe = hoehe - rand_oben - rand_unten;
    return f;
}

std::vector<Teilstrich> spielzug_teile(const Abbildung &f, std::size_t spielzuege)
{
    std::vector<Teilstrich> x_teile = teilstriche(f.bis_spielzug, int(std::min<std::size_t>(spielzuege, 10)));
    std::erase_if(x_teile, [&f](const Teilstrich &t) { return t.wert > f.bis_spielzug; });
    return x_teile;
}

void kurve(Abbildung &f, std::span<const double> werte, std::span<const Sprungstelle> spruenge, double breite,
           bool durchgezogen, bool grau)
{
    const std::vector<Segment> segmente = drawn_segments(werte, spruenge, f.bis_anzahl, f.flaeche_breite,
                                                         f.flaeche_hoehe, druckpunkte_mm, std::size_t(f.bis_spielzug));
    als_linien(segmente, f.links, f.oben, breite, !durchgezogen, grau, f.linien);
}

// Each disturbance of the run: a light dashed line up from its turn, named
// at the top.
void stoerungen(Abbildung &f, std::span<const Sprungstelle> spruenge)
{
    for (const Sprungstelle &sprung : spruenge) {
        const double x = f.links + turn_x(sprung.spielzug, std::size_t(f.bis_spielzug), f.flaeche_breite);
        f.linien.push_back({{x, f.oben + f.flaeche_hoehe, x, f.oben}, 0.2, true, false, true});
        f.texte.push_back({x, f.oben - 1.0, "Störung", Beschriftung::Buendig::mitte, false, 7.0});
    }
}

} // namespace

std::vector<Teilstrich> teilstriche(double bis, int hoechstens)
{
    if (!(bis >= 1e-200) || !std::isfinite(bis))
        bis = 1.0;
    hoechstens = std::max(hoechstens, 1);
    const double roh = bis / hoechstens;
    // The power of ten at or below the raw step: 10^exponent, kept as
    // `zehner` = 10^|exponent|, whole, so that each value comes from whole
    // numbers and one power of ten (0,3 and not 0,30000000000000004).
    int exponent = 0;
    double zehner = 1.0;
    while (zehner * 10.0 <= roh) {
        zehner *= 10.0;
        ++exponent;
    }
    while (exponent <= 0 && 1.0 / zehner > roh) {
        zehner *= 10.0;
        --exponent;
    }
    const auto potenz = [&](double m) { return exponent >= 0 ? m * zehner : m / zehner; };
    double stufe = 10.0;
    for (const double m : {1.0, 2.0, 5.0}) {
        if (potenz(m) >= roh) {
            stufe = m;
            break;
        }
    }
    const auto wert = [&](int i) { return potenz(i * stufe); };
    std::vector<Teilstrich> teile;
    for (int i = 0; i <= hoechstens + 1; ++i) {
        const double w = wert(i);
        if (!std::isfinite(w))
            break;
        teile.push_back({w, zahl_deutsch(w)});
        if (w >= bis)
            break;
    }
    return teile;
}

Abbildung abbildung_von(const Versuch &v)
{
    Abbildung f = rahmen(figur_hoehe);
    // Every count drawn shows, from 0; the turns reach as far as the
    // longest run or the last measured turn.
    std::size_t spielzuege = v.a.empty() ? 0 : v.a.size() - 1;
    double groesste = std::max(groesster_wert(v.a), groesster_wert(v.b));
    const auto nach_spruengen = [&groesste](std::span<const Sprungstelle> spruenge) {
        for (const Sprungstelle &sprung : spruenge) {
            if (std::isfinite(sprung.nachher))
                groesste = std::max(groesste, sprung.nachher);
        }
    };
    nach_spruengen(v.spruenge_a);
    nach_spruengen(v.spruenge_b);
    for (const Verlauf &lauf : v.verglichen) {
        spielzuege = std::max(spielzuege, lauf.spielzuege());
        groesste = std::max({groesste, groesster_wert(lauf.a), groesster_wert(lauf.b)});
        nach_spruengen(lauf.spruenge_a);
        nach_spruengen(lauf.spruenge_b);
    }
    for (const Messwert &wert : v.messwerte) {
        spielzuege = std::max(spielzuege, std::size_t(wert.spielzug));
        for (const std::optional<double> &anzahl : {wert.a, wert.b}) {
            if (anzahl && std::isfinite(*anzahl))
                groesste = std::max(groesste, *anzahl);
        }
    }
    spielzuege = std::max<std::size_t>(spielzuege, 1);
    f.bis_spielzug = double(spielzuege);
    const std::vector<Teilstrich> y_teile = teilstriche(groesste, 8);
    f.bis_anzahl = y_teile.back().wert;
    achsen(f, spielzug_teile(f, spielzuege), y_teile, "Anzahl");
    for (const Verlauf &lauf : v.verglichen) {
        kurve(f, lauf.a, lauf.spruenge_a, 0.25, true, true);
        kurve(f, lauf.b, lauf.spruenge_b, 0.25, false, true);
    }
    kurve(f, v.a, v.spruenge_a, 0.5, true, false);
    kurve(f, v.b, v.spruenge_b, 0.5, false, false);
    stoerungen(f, v.spruenge_a);
    const Skala skala{f.bis_anzahl, std::size_t(f.bis_spielzug)};
    for (const Marke &marke : marken(v.messwerte, skala, f.flaeche_breite, f.flaeche_hoehe)) {
        if (marke.y >= -0.01 && marke.y <= f.flaeche_hoehe + 0.01)
            f.symbole.push_back({f.links + marke.x, f.oben + marke.y, marke.ist_a ? 0 : 1});
    }
    legende(f, !v.verglichen.empty(), !v.messwerte.empty());
    return f;
}

Abbildung abbildung_der_uebergaenge(const Versuch &v)
{
    Abbildung f = rahmen(uebergaenge_hoehe);
    const std::size_t spielzuege = std::max<std::size_t>(v.ab.empty() ? 0 : v.ab.size() - 1, 1);
    f.bis_spielzug = double(spielzuege);
    double groesste = 0.0;
    for (const std::span<const double> werte : {v.ab, v.ba}) {
        for (const double wert : werte) {
            if (std::isfinite(wert))
                groesste = std::max(groesste, std::abs(wert));
        }
    }
    const std::vector<Teilstrich> y_teile = teilstriche(groesste, 6);
    f.bis_anzahl = y_teile.back().wert;
    achsen(f, spielzug_teile(f, spielzuege), y_teile, "Teilchen je Spielzug");
    // The transfers do not jump within a turn: a disturbance shows as the
    // step to the next turn's, and by its line.
    kurve(f, v.ab, {}, 0.5, true, false);
    kurve(f, v.ba, {}, 0.5, false, false);
    stoerungen(f, v.spruenge_a);
    legende(f, false, false, "von A nach B", "von B nach A");
    return f;
}

Abbildung abbildung_der_reaktion(std::span<const ReaktionsVersuch::Kurve> kurven,
                                 std::span<const ReaktionsVersuch::Marke> marken, bool unten, const char *y_name,
                                 std::span<const ReaktionsVersuch::Teilstrich> teile)
{
    Abbildung f = rahmen(unten ? uebergaenge_hoehe : figur_hoehe);
    std::size_t spielzuege = 1;
    double groesste = 0.0;
    for (const ReaktionsVersuch::Kurve &k : kurven) {
        spielzuege = std::max(spielzuege, k.werte.empty() ? 0 : k.werte.size() - 1);
        groesste = std::max(groesste, groesster_wert(k.werte));
        for (const Sprungstelle &sprung : k.spruenge) {
            if (std::isfinite(sprung.nachher))
                groesste = std::max(groesste, sprung.nachher);
        }
    }
    for (const ReaktionsVersuch::Marke &m : marken) {
        spielzuege = std::max(spielzuege, std::size_t(std::max(m.spielzug, 0)));
        groesste = std::max(groesste, m.menge);
    }
    f.bis_spielzug = double(spielzuege);
    std::vector<Teilstrich> y_teile;
    for (const ReaktionsVersuch::Teilstrich &t : teile)
        y_teile.push_back({t.hoehe, t.text});
    if (y_teile.empty())
        y_teile = teilstriche(groesste, unten ? 6 : 8);
    f.bis_anzahl = teile.empty() ? y_teile.back().wert : 1.0;
    achsen(f, spielzug_teile(f, spielzuege), y_teile, y_name);
    constexpr double breite = 0.5;
    const auto muster_mm = [](const std::vector<double> &striche) {
        std::vector<double> mm;
        for (const double s : striche)
            mm.push_back(s * breite);
        return mm;
    };
    for (const ReaktionsVersuch::Kurve &k : kurven) {
        const std::size_t erste = f.linien.size();
        kurve(f, k.werte, k.spruenge, breite, true, false);
        for (std::size_t l = erste; l < f.linien.size(); ++l)
            f.linien[l].muster = muster_mm(k.striche);
    }
    if (!kurven.empty())
        stoerungen(f, kurven.front().spruenge);
    for (const ReaktionsVersuch::Marke &m : marken) {
        const double x = f.links + turn_x(std::size_t(std::max(m.spielzug, 0)), spielzuege, f.flaeche_breite);
        const double y = f.oben + f.flaeche_hoehe - m.menge / f.bis_anzahl * f.flaeche_hoehe;
        f.symbole.push_back({x, y, int(m.stoff % 4)});
    }
    // The legend: a place for every curve across the plotted width, and
    // under it one for every species measured.
    const double erste = f.oben + f.flaeche_hoehe + 16.5, zweite = erste + 5.0;
    const double abstand = f.flaeche_breite / double(std::max<std::size_t>(kurven.size(), 1));
    double x = f.links;
    for (const ReaktionsVersuch::Kurve &k : kurven) {
        f.linien.push_back({{x, erste - 1.0, x + 8.0, erste - 1.0}, breite, false, false, false, muster_mm(k.striche)});
        text(f, x + 10.0, erste, k.name, Beschriftung::Buendig::links, 9.0);
        x += abstand;
    }
    std::vector<std::size_t> gemessen;
    for (const ReaktionsVersuch::Marke &m : marken) {
        if (std::find(gemessen.begin(), gemessen.end(), m.stoff) == gemessen.end())
            gemessen.push_back(m.stoff);
    }
    std::sort(gemessen.begin(), gemessen.end());
    for (std::size_t i = 0; i < gemessen.size(); ++i) {
        const double links = f.links + double(i) * abstand;
        f.symbole.push_back({links + 4.0, zweite - 1.0, int(gemessen[i] % 4)});
        const std::string name = gemessen[i] < kurven.size() ? kurven[gemessen[i]].name : std::string();
        text(f, links + 10.0, zweite, "Messwerte " + name, Beschriftung::Buendig::links, 9.0);
    }
    return f;
}

namespace {

// Ticks at round numbers over [von, bis], each written with as many
// decimals as the step needs.
std::vector<Teilstrich> teilstriche_von_bis(double von, double bis, int hoechstens)
{
    const std::vector<Teilstrich> schritte = teilstriche(bis - von, hoechstens);
    const double schritt = schritte.size() > 1 ? schritte[1].wert : 1.0;
    const int stellen = std::max(0, -int(std::floor(std::log10(schritt) + 1e-9)));
    std::vector<Teilstrich> teile;
    for (double i = std::floor(von / schritt); i * schritt < bis + schritt * 0.999 && teile.size() < 20; ++i)
        teile.push_back({i * schritt, stellen > 0 ? format_stellen(i * schritt, stellen) : zahl_deutsch(i * schritt)});
    return teile;
}

} // namespace

Abbildung abbildung_van_t_hoff(const VantHoff &v)
{
    Abbildung f = rahmen(uebergaenge_hoehe);
    double x_min = 1e300, x_max = -1e300, y_min = 1e300, y_max = -1e300;
    for (const auto &[x, y] : v.punkte) {
        x_min = std::min(x_min, 1000.0 * x);
        x_max = std::max(x_max, 1000.0 * x);
        y_min = std::min(y_min, y);
        y_max = std::max(y_max, y);
    }
    if (!(x_max > x_min))
        return f;
    if (!(y_max > y_min)) {
        y_min -= 1.0;
        y_max += 1.0;
    }
    const std::vector<Teilstrich> x_teile = teilstriche_von_bis(x_min, x_max, 6);
    const std::vector<Teilstrich> y_teile = teilstriche_von_bis(y_min, y_max, 5);
    const double x0 = x_teile.front().wert, x1 = x_teile.back().wert;
    const double y0 = y_teile.front().wert, y1 = y_teile.back().wert;
    const double unten = f.oben + f.flaeche_hoehe, rechts = f.links + f.flaeche_breite;
    const auto px = [&](double x) { return f.links + (x - x0) / (x1 - x0) * f.flaeche_breite; };
    const auto py = [&](double y) { return unten - (y - y0) / (y1 - y0) * f.flaeche_hoehe; };
    for (const Teilstrich &t : y_teile) {
        strich(f, f.links, py(t.wert), rechts, py(t.wert), 0.1, true);
        strich(f, f.links - 1.5, py(t.wert), f.links, py(t.wert), 0.25);
        text(f, f.links - 2.5, py(t.wert) + 1.0, t.text, Beschriftung::Buendig::rechts, 8.0);
    }
    for (const Teilstrich &t : x_teile) {
        strich(f, px(t.wert), unten, px(t.wert), unten + 1.5, 0.25);
        text(f, px(t.wert), unten + 5.0, t.text, Beschriftung::Buendig::mitte, 8.0);
    }
    strich(f, f.links, f.oben, f.links, unten, 0.3);
    strich(f, f.links, unten, rechts, unten, 0.3);
    text(f, f.links + f.flaeche_breite / 2.0, unten + 10.5, "1/T in 10⁻³/K", Beschriftung::Buendig::mitte, 9.0);
    text(f, 4.5, f.oben + f.flaeche_hoehe / 2.0, "ln K_c", Beschriftung::Buendig::mitte, 9.0, true);
    // The line through the points, over the points' range.
    const auto gerade = [&v](double x_tausend) { return v.achsenabschnitt + v.steigung * x_tausend / 1000.0; };
    f.linien.push_back({{px(x_min), py(gerade(x_min)), px(x_max), py(gerade(x_max))}, 0.5, false, false});
    for (const auto &[x, y] : v.punkte)
        f.symbole.push_back({px(1000.0 * x), py(y), 0});
    const double legende = unten + 16.5;
    f.symbole.push_back({f.links + 4.0, legende - 1.0, 0});
    text(f, f.links + 10.0, legende, "Zeilen der Messreihe", Beschriftung::Buendig::links, 9.0);
    f.linien.push_back({{f.links + 60.0, legende - 1.0, f.links + 68.0, legende - 1.0}, 0.5, false, false});
    text(f, f.links + 70.0, legende, "Ausgleichsgerade: ΔH = " + format_stellen(v.delta_h, 1) + " kJ/mol",
         Beschriftung::Buendig::links, 9.0);
    return f;
}
