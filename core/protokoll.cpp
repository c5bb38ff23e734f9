// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "protokoll.h"

#include "curve_geometry.h"
#include "form_texts.h"
#include "messreihe.h"
#include "model_fit.h"
#include "run_in_words.h"
#include "task_link.h"
#include "turn_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The figure's frame, in millimetres: the plotted area, and around it room
// for the ticks' numbers, the axes' names and two rows of the legend.
constexpr double figur_breite = 170.0;
constexpr double figur_hoehe = 95.0;
// With these margins the plotted area is 170 - 17 - 4 = 149 mm wide and 95 - 4 - 23 = 68 mm high.
constexpr double rand_links = 17.0;
constexpr double rand_rechts = 4.0;
constexpr double rand_oben = 4.0;
// The legend's second row lies 16.5 + 5 = 21.5 mm below the plotted area, so a smaller margin soon
// pushes it out of the figure.
constexpr double rand_unten = 23.0;
// Curves are thinned out to the turns a printer at this many dots per
// millimetre (600 dpi) can tell apart.
constexpr double druckpunkte_mm = 600.0 / 25.4;

// Starts from 0, so an empty run, or one with only negative or non-finite counts, gives 0 and
// leaves the caller's maximum as it is.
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
    // Points into `linien`, whose push_back may move the elements; it is therefore set anew right
    // after the push_back below, the only one in the loop.
    Linienzug *offen = nullptr;
    double ende_x = 0.0, ende_y = 0.0;
    for (const Segment &s : segmente) {
        // Compared exactly, and before the offsets are added: a segment joins only where it starts
        // at the very point at which the last one ended. (0,0)-(1,2), (1,2)-(2,3), (2,5)-(3,5)
        // become two lines, one of three points and one of two.
        if (offen == nullptr || s.x1 != ende_x || s.y1 != ende_y) {
            linien.push_back({{links + s.x1, oben + s.y1}, breite, gestrichelt, grau});
            offen = &linien.back();
        }
        // The start is already the line's last point, so only the end is added. Points are a flat
        // list: x, y, x, y.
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

// Needs the plotted area and both ends of the scales set in `f`, since it divides by `bis_anzahl`
// and `bis_spielzug`. y grows downwards, so counts are taken off the lower edge: with the scale
// ending at 100, a count of 25 lies at 72 - 0.25 * 68 = 55 mm.
void achsen(Abbildung &f, const std::vector<Teilstrich> &x_teile, const std::vector<Teilstrich> &y_teile)
{
    const double unten = f.oben + f.flaeche_hoehe, rechts = f.links + f.flaeche_breite;
    for (const Teilstrich &t : y_teile) {
        const double y = unten - t.wert / f.bis_anzahl * f.flaeche_hoehe;
        // No grid line at 0: the turns' axis is drawn there.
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
    text(f, 4.5, f.oben + f.flaeche_hoehe / 2.0, "Anzahl", Beschriftung::Buendig::mitte, 9.0, true);
}

// The legend: the curves in the first row, the measured values' marks in
// the second, each at a place of its own.
void legende(Abbildung &f, bool verglichen, bool gemessen)
{
    // Three columns of 52 mm fit: the third starts at 17 + 104 = 121 mm and its words at 131 mm,
    // which leaves them 39 mm of the figure's 170.
    const double erste = f.oben + f.flaeche_hoehe + 16.5, zweite = erste + 5.0, abstand = 52.0;
    // The sample of a line is 8 mm long, so the words begin 2 mm after it.
    const auto eintrag = [&f](double x, double y, std::string inhalt) {
        text(f, x + 10.0, y, std::move(inhalt), Beschriftung::Buendig::links, 9.0);
    };
    double x = f.links;
    f.linien.push_back({{x, erste - 1.0, x + 8.0, erste - 1.0}, 0.5, false, false});
    eintrag(x, erste, "Teilchen A");
    x += abstand;
    f.linien.push_back({{x, erste - 1.0, x + 8.0, erste - 1.0}, 0.5, true, false});
    eintrag(x, erste, "Teilchen B");
    if (verglichen) {
        x += abstand;
        f.linien.push_back({{x, erste - 1.0, x + 8.0, erste - 1.0}, 0.25, false, true});
        eintrag(x, erste, "verglichene Läufe");
    }
    if (gemessen) {
        // A mark sits at 4 mm, the middle of the width that a line's sample takes up in the row
        // above.
        f.symbole.push_back({f.links + 4.0, zweite - 1.0, true});
        eintrag(f.links, zweite, "Messwerte A");
        f.symbole.push_back({f.links + abstand + 4.0, zweite - 1.0, false});
        eintrag(f.links + abstand, zweite, "Messwerte B");
    }
}

// Works in a fixed order: the frame, then the ends of both scales from everything that will be
// drawn, then axes, curves, disturbances, marks and legend. Whatever is drawn is placed by those
// ends, so new data must enter the maxima before `achsen` is called.
Abbildung abbildung_von(const Versuch &v)
{
    Abbildung f;
    f.breite = figur_breite;
    f.hoehe = figur_hoehe;
    f.links = rand_links;
    f.oben = rand_oben;
    f.flaeche_breite = figur_breite - rand_links - rand_rechts;
    f.flaeche_hoehe = figur_hoehe - rand_oben - rand_unten;

    // Every count drawn shows, from 0; the turns reach as far as the
    // longest run or the last measured turn.
    std::size_t spielzuege = v.a.empty() ? 0 : v.a.size() - 1;
    double groesste = std::max(groesster_wert(v.a), groesster_wert(v.b));
    // The count right after a disturbance can be higher than the counts in the run's own list;
    // left out here, the jump would reach past the top of the plot.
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
    // With no run and no measured values there are 0 turns; at least 1 keeps the divisions by
    // `bis_spielzug` from dividing by zero.
    spielzuege = std::max<std::size_t>(spielzuege, 1);
    f.bis_spielzug = double(spielzuege);
    const std::vector<Teilstrich> y_teile = teilstriche(groesste, 8);
    // The counts' scale ends on a tick, the first at or above the largest count: for 87 the ticks
    // go 0, 20, ... 100 and the scale ends at 100. The list holds at least the tick at 0, so
    // back() has an element.
    f.bis_anzahl = y_teile.back().wert;
    // No more steps than turns, so a step is at least 1 and the ticks fall on whole turns: 3 turns
    // give 0, 1, 2, 3.
    std::vector<Teilstrich> x_teile = teilstriche(f.bis_spielzug, int(std::min<std::size_t>(spielzuege, 10)));
    // Unlike the counts, the turns' scale ends at the last turn itself. For 15 turns the ticks
    // come as 0, 2, ... 16, and 16 would lie right of the plotted area.
    std::erase_if(x_teile, [&f](const Teilstrich &t) { return t.wert > f.bis_spielzug; });

    achsen(f, x_teile, y_teile);
    const auto kurve = [&f](std::span<const double> anzahl, std::span<const Sprungstelle> spruenge, double breite,
                            bool ist_a, bool grau) {
        // Compared runs and the run itself get the same two scale ends, so that their curves can
        // be laid over each other even where they differ in length.
        const std::vector<Segment> segmente = drawn_segments(anzahl, spruenge, f.bis_anzahl, f.flaeche_breite,
                                                             f.flaeche_hoehe, druckpunkte_mm, std::size_t(f.bis_spielzug));
        als_linien(segmente, f.links, f.oben, breite, !ist_a, grau, f.linien);
    };
    // The compared runs go into the list first; drawn in the list's order, the run's own thicker
    // curves lie over them.
    for (const Verlauf &lauf : v.verglichen) {
        kurve(lauf.a, lauf.spruenge_a, 0.25, true, true);
        kurve(lauf.b, lauf.spruenge_b, 0.25, false, true);
    }
    kurve(v.a, v.spruenge_a, 0.5, true, false);
    kurve(v.b, v.spruenge_b, 0.5, false, false);
    // Each disturbance of the run: a light dashed line up from its turn,
    // named at the top.
    for (const Sprungstelle &sprung : v.spruenge_a) {
        // Only A's list is gone through, so a disturbance that is in both lists gets one line and
        // one name, not two.
        const double x = f.links + turn_x(sprung.spielzug, std::size_t(f.bis_spielzug), f.flaeche_breite);
        f.linien.push_back({{x, f.oben + f.flaeche_hoehe, x, f.oben}, 0.2, true, false, true});
        f.texte.push_back({x, f.oben - 1.0, "Störung", Beschriftung::Buendig::mitte, false, 7.0});
    }
    // The same ends as for the curves, so that a mark and a curve with equal counts meet.
    const Skala skala{f.bis_anzahl, std::size_t(f.bis_spielzug)};
    for (const Marke &marke : marken(v.messwerte, skala, f.flaeche_breite, f.flaeche_hoehe)) {
        // The hundredth of a millimetre allows for rounding at the edges, as for a value exactly
        // at the scale's end. Marks outside the plotted area are left out, and so is one whose y
        // is not a number, since both comparisons are then false.
        if (marke.y >= -0.01 && marke.y <= f.flaeche_hoehe + 0.01)
            f.symbole.push_back({f.links + marke.x, f.oben + marke.y, marke.ist_a});
    }
    legende(f, !v.verglichen.empty(), !v.messwerte.empty());
    return f;
}

// The order in `w` is A, B, k1, k2, turns; the array carries no names, so whoever fills it must
// keep to it.
std::string aufgabe_von(const std::array<double, 5> &w)
{
    return "A = " + zahl_deutsch(w[0]) + ", B = " + zahl_deutsch(w[1]) + ", k1 = " + zahl_deutsch(w[2])
         + ", k2 = " + zahl_deutsch(w[3]) + ", Spielzüge = " + zahl_deutsch(w[4]);
}

Tabelle messwerte_tabelle(std::span<const Messwert> werte)
{
    Tabelle tabelle{"Messwerte", {"Spielzug", "A", "B"}, {}};
    for (const Messwert &wert : werte) {
        // A value not measured becomes an empty cell rather than a missing one, so that B stays
        // under its own heading when A is absent.
        tabelle.zeilen.push_back({std::to_string(wert.spielzug), wert.a ? zahl_deutsch(*wert.a) : std::string(),
                                  wert.b ? zahl_deutsch(*wert.b) : std::string()});
    }
    return tabelle;
}

// Escapes what JSON demands, quotes, backslashes and control characters, and passes other bytes on
// unchanged, so UTF-8 text such as "Störung" stays readable and the caller has to hand over UTF-8.
void json_text(std::string &out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(static_cast<unsigned char>(c)));
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Three decimals are thousandths of a millimetre for the figure's positions. JSON has no notation
// for infinity or NaN, so these are written as 0.
void json_zahl(std::string &out, double x)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.3f", std::isfinite(x) ? x : 0.0);
    out += digits;
}

// `"name":`, after a comma unless it opens its object.
void json_name(std::string &out, std::string_view name)
{
    // Looks at the last character written, so `out` must not be empty. A text that ends in a brace
    // causes no mix-up, because its closing quote comes after it.
    if (out.back() != '{')
        out += ',';
    json_text(out, name);
    out += ':';
}

void text_feld(std::string &out, std::string_view name, std::string_view wert)
{
    json_name(out, name);
    json_text(out, wert);
}

void zahl_feld(std::string &out, std::string_view name, double wert)
{
    json_name(out, name);
    json_zahl(out, wert);
}

void wahr_feld(std::string &out, std::string_view name, bool wert)
{
    json_name(out, name);
    out += wert ? "true" : "false";
}

// `einzeln` writes one element itself, to the same `out` that its lambda captured. The commas are
// set here by index; json_name's rule serves only the names inside an object.
template <typename T, typename F>
void json_liste(std::string &out, const std::vector<T> &liste, F einzeln)
{
    out += '[';
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (i > 0)
            out += ',';
        einzeln(liste[i]);
    }
    out += ']';
}

void json_tabelle(std::string &out, const std::optional<Tabelle> &tabelle)
{
    if (!tabelle) {
        // The name is already written by the caller, so a value has to follow even where there is
        // no table.
        out += "null";
        return;
    }
    const auto texte = [&out](const std::vector<std::string> &zeile) {
        json_liste(out, zeile, [&out](const std::string &t) { json_text(out, t); });
    };
    out += '{';
    text_feld(out, "titel", tabelle->titel);
    json_name(out, "kopf");
    texte(tabelle->kopf);
    json_name(out, "zeilen");
    // The rows are a list of lists: `texte`, which wrote the heading, now serves as the writer of
    // one row.
    json_liste(out, tabelle->zeilen, texte);
    out += '}';
}

} // namespace

std::vector<Teilstrich> teilstriche(double bis, int hoechstens)
{
    // Written as a negation so that NaN is caught too. Zero, negative, tiny and infinite ends give
    // a scale to 1, and the search for the power below stays within double's range.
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
    // Runs for raw steps below 1. The division by a whole power stands in for a negative exponent:
    // for 0.0875 it stops at `zehner` = 100, `exponent` = -2.
    while (exponent <= 0 && 1.0 / zehner > roh) {
        zehner *= 10.0;
        --exponent;
    }
    const auto potenz = [&](double m) { return exponent >= 0 ? m * zehner : m / zehner; };
    // Stays 10 where even 5 times the power is below the raw step.
    double stufe = 10.0;
    for (const double m : {1.0, 2.0, 5.0}) {
        if (potenz(m) >= roh) {
            stufe = m;
            break;
        }
    }
    // Worked out from `i` afresh, not by adding steps, so rounding errors do not pile up: the
    // third tick after 0 at a step of 0.1 is 3 / 10.
    const auto wert = [&](int i) { return potenz(i * stufe); };
    std::vector<Teilstrich> teile;
    // The step is not below the raw one, so `hoechstens` steps reach `bis`; the one more is for
    // rounding that leaves the last just short of it.
    for (int i = 0; i <= hoechstens + 1; ++i) {
        const double w = wert(i);
        // Near the end of double's range a tick can overflow; the list then stops at the last
        // finite one.
        if (!std::isfinite(w))
            break;
        teile.push_back({w, zahl_deutsch(w)});
        if (w >= bis)
            break;
    }
    return teile;
}

std::string fragment_des_laufs(const std::array<double, 5> &werte, std::span<const std::array<double, 5>> reihe,
                               std::span<const Messwert> messwerte, std::span<const Stoerung> stoerungen,
                               std::span<const std::vector<Stoerung>> reihe_stoerungen)
{
    // `sichten` only points into `texte`, so the strings must stay in place and unchanged until
    // the last attempt below is over.
    std::array<std::string, 5> texte;
    std::array<std::string_view, 5> sichten;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        texte[i] = zahl_im_link(werte[i]);
        sichten[i] = texte[i];
    }
    // Tries the fullest link first and returns the first that is not empty: with everything,
    // without the measured values, without the series, without both. The run's own numbers and
    // disturbances are in every attempt. The series' disturbances go together with the series they
    // belong to.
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
    // No fragment gives no link at all, rather than an address that opens without the run.
    return fragment.empty() ? std::string() : std::string(adresse).append("#").append(fragment);
}

std::string datum_deutsch(int tag, int monat, int jahr)
{
    char text[32];
    // Day and month are filled up to two digits: 5, 3, 2026 gives 05.03.2026.
    std::snprintf(text, sizeof text, "%02d.%02d.%d", tag, monat, jahr);
    return text;
}

// Gathers texts, figure and tables without changing the run. What is absent stays empty: a null or
// empty series and missing measured values leave their tables unset, a null fit leaves its
// sentence empty.
Protokoll protokoll(const Versuch &v, std::string_view datum)
{
    Protokoll p;
    p.titel = "Versuchsprotokoll: Gleichgewicht im Modell";
    p.datum = "Datum: " + std::string(datum);
    // protokoll_als_json reads these two by position, as "namen" and "klasse", so their order
    // matters.
    p.eintragen = {"Namen:", "Klasse:"};
    p.aufgabe_titel = "Aufgabe";
    p.aufgabe = v.a.empty() ? std::string(no_run_yet) : aufgabe_von(v.werte);
    // Without a run the task is only the sentence that says so, and no disturbances are added to
    // it.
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

// Writes one object: the texts, the figure, the two tables. The plotted area and the ends of the
// scales are not written, because the figure's positions are already millimetres from its corner.
// The names are what a reader looks up, so renaming one means changing the reader too.
std::string protokoll_als_json(const Protokoll &p)
{
    std::string out = "{";
    // The first pair spells out its type and the others take it over. They hold views into `p`,
    // which outlives the loop. Empty texts are written as well, so the names are present in every
    // protocol.
    for (const auto &[name, wert] : {std::pair<std::string_view, std::string_view>{"titel", p.titel},
                                     {"datum", p.datum},
                                     {"namen", p.eintragen[0]},
                                     {"klasse", p.eintragen[1]},
                                     {"aufgabe_titel", p.aufgabe_titel},
                                     {"aufgabe", p.aufgabe},
                                     {"regel", p.regel},
                                     {"abbildung_titel", p.abbildung_titel},
                                     {"unterschrift", p.unterschrift},
                                     {"beschreibung", p.beschreibung},
                                     {"anpassung", p.anpassung},
                                     {"fuss", p.fuss}})
        text_feld(out, name, wert);
    const Abbildung &f = p.abbildung;
    json_name(out, "abbildung");
    out += '{';
    zahl_feld(out, "breite", f.breite);
    zahl_feld(out, "hoehe", f.hoehe);
    // The marks' size and line width are given once for the figure; a mark itself carries only its
    // place and whether it is A's.
    zahl_feld(out, "symbol", symbol_mm);
    zahl_feld(out, "strich", strich_mm);
    json_name(out, "linien");
    json_liste(out, f.linien, [&out](const Linienzug &l) {
        out += '{';
        json_name(out, "punkte");
        json_liste(out, l.punkte, [&out](double x) { json_zahl(out, x); });
        zahl_feld(out, "breite", l.breite);
        wahr_feld(out, "gestrichelt", l.gestrichelt);
        wahr_feld(out, "grau", l.grau);
        wahr_feld(out, "hell", l.hell);
        out += '}';
    });
    json_name(out, "texte");
    json_liste(out, f.texte, [&out](const Beschriftung &t) {
        out += '{';
        zahl_feld(out, "x", t.x);
        zahl_feld(out, "y", t.y);
        text_feld(out, "text", t.text);
        // The words are the values of SVG's text-anchor.
        text_feld(out, "buendig", t.buendig == Beschriftung::Buendig::links  ? "start"
                                  : t.buendig == Beschriftung::Buendig::mitte ? "middle"
                                                                              : "end");
        wahr_feld(out, "senkrecht", t.senkrecht);
        zahl_feld(out, "punkt", t.punkt);
        out += '}';
    });
    json_name(out, "symbole");
    json_liste(out, f.symbole, [&out](const Symbol &s) {
        out += '{';
        zahl_feld(out, "x", s.x);
        zahl_feld(out, "y", s.y);
        wahr_feld(out, "a", s.ist_a);
        out += '}';
    });
    out += '}';
    json_name(out, "messreihe");
    json_tabelle(out, p.messreihe);
    json_name(out, "messwerte");
    json_tabelle(out, p.messwerte);
    out += '}';
    return out;
}
