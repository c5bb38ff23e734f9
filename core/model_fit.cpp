// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model_fit.h"

#include "conversions.h"
#include "messreihe.h"

#include "zwei_parameter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The measured values against the model's counts, turn by turn, from the
// given start: the same arithmetic as the simulation's.
class Problem
{
public:
    Problem(std::span<const Messwert> werte, double a, double b, std::span<const Stoerung> stoerungen, Regel regel)
        : werte_(werte)
        , a_(a)
        , b_(b)
        , anzahl_(anzahl_werte(werte))
        , stoerungen_(stoerungen)
        , regel_(regel)
    {
    }

    std::size_t anzahl() const { return anzahl_; }

    // Writes model minus measured for every measured value.
    template<typename Out> void residuals(double k1, double k2, Out &out) const
    {
        double a = a_, b = b_;
        int turn = 0;
        std::size_t i = 0;
        auto stoerung = stoerungen_.begin();
        for (const Messwert &wert : werte_) {
            for (; turn < wert.spielzug; ++turn) {
                // A disturbance after the turns played so far, as the class
                // made it: its amounts and constants are given, not fitted.
                if (stoerung != stoerungen_.end() && stoerung->nach_spielzug == turn) {
                    a = nach_stoerung(a, stoerung->aenderung_a);
                    b = nach_stoerung(b, stoerung->aenderung_b);
                    k1 = stoerung->k1.value_or(k1);
                    k2 = stoerung->k2.value_or(k2);
                    ++stoerung;
                }
                const double ab = k1 * a;
                if (regel_ == Regel::gleichzeitig) {
                    const double ba = k2 * b;
                    b = (b + ab) - ba;
                    a = (a - ab) + ba;
                    continue;
                }
                b = b + ab;
                const double ba = k2 * b;
                b = b - ba;
                a = (a - ab) + ba;
            }
            if (wert.a)
                out[i++] = a - *wert.a;
            if (wert.b)
                out[i++] = b - *wert.b;
        }
    }

    double squares(double k1, double k2) const
    {
        std::vector<double> r(anzahl_);
        residuals(k1, k2, r);
        double sum = 0.0;
        for (const double x : r)
            sum += x * x;
        // Overflow and NaN both become infinity, so that such a point loses every comparison and
        // the sort below has a proper order.
        return std::isfinite(sum) ? sum : INFINITY;
    }

private:
    std::span<const Messwert> werte_;
    double a_, b_;
    std::size_t anzahl_;
    std::span<const Stoerung> stoerungen_;
    Regel regel_;
};

double in_bounds(double k)
{
    return std::clamp(k, 0.0, 1.0);
}

// A number the C library printed in the process's locale, with `separator`
// for whatever decimal separator the locale put there (bytes that are
// neither digits, signs nor an exponent's "e").
std::string with_separator(const char *printed, char separator)
{
    std::string text;
    // A separator of several bytes must leave one mark, so only the first foreign byte is replaced
    // and the others are dropped. Letters other than "e" are dropped too, so "inf" must not come
    // here.
    bool placed = false;
    for (const char *c = printed; *c; ++c) {
        const bool plain = (*c >= '0' && *c <= '9') || *c == '-' || *c == '+' || *c == 'e';
        if (plain)
            text += *c;
        else if (!placed)
            text += separator, placed = true;
    }
    return text;
}

std::string printed(const char *format, double x, char separator)
{
    char text[400];
    std::snprintf(text, sizeof text, format, x);
    return with_separator(text, separator);
}

// Three significant digits, as shown.
double three_digits(double k)
{
    // Rounds by way of the printed text, so 0.123456 becomes the double nearest to 0.123, the same
    // number a reader would type.
    return text_zu_zahl(printed("%.3g", k, '.'));
}

std::string shown(double k)
{
    // The "#" keeps trailing zeros, so that 0.5 reads "0,500" and shows its three digits.
    return printed("%#.3g", k, ',');
}

} // namespace

std::variant<Anpassung, std::string> modell_anpassen(std::span<const Messwert> werte, double a_feld, double b_feld,
                                                     std::span<const Stoerung> stoerungen, Regel regel)
{
    const auto after_start = std::count_if(werte.begin(), werte.end(), [](const Messwert &w) { return w.spielzug > 0; });
    if (after_start < 2)
        return std::string("Zu wenige Messwerte zum Anpassen: Bitte nach Spielzug 0 mindestens zwei Spielzüge "
                           "mit gemessenem A oder B eingeben.");
    Anpassung fit;
    const bool start_measured = werte.front().spielzug == 0;
    fit.a = start_measured && werte.front().a ? *werte.front().a : a_feld;
    fit.b = start_measured && werte.front().b ? *werte.front().b : b_feld;
    fit.anfang_aus_feldern = !(start_measured && werte.front().a && werte.front().b);
    fit.spielzuege = werte.back().spielzug;
    const std::span<const Messwert> compared = start_measured ? werte.subspan(1) : werte;
    const Problem problem(compared, fit.a, fit.b, stoerungen, regel);

    // A coarse search first, so that the minimiser starts near the lowest
    // valley and not in a local one.
    constexpr int steps = 20;
    struct Point
    {
        double squares, k1, k2;
    };
    std::vector<Point> grid;
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            const double k1 = double(i) / steps, k2 = double(j) / steps;
            grid.push_back({problem.squares(k1, k2), k1, k2});
        }
    }
    std::sort(grid.begin(), grid.end(), [](const Point &x, const Point &y) {
        return x.squares < y.squares || (x.squares == y.squares && (x.k1 < y.k1 || (x.k1 == y.k1 && x.k2 < y.k2)));
    });
    Point best = grid.front();
    for (std::size_t start = 0; start < 3; ++start) {
        // k1 and k2 held in [0, 1] by clamping, so that the minimiser never
        // leaves the model's range.
        const std::array<double, 2> k = zwei_parameter_anpassen(
            [&problem](const std::array<double, 2> &x, std::span<double> r) {
                problem.residuals(in_bounds(x[0]), in_bounds(x[1]), r);
            },
            problem.anzahl(), {grid[start].k1, grid[start].k2});
        const Point found{problem.squares(in_bounds(k[0]), in_bounds(k[1])), in_bounds(k[0]), in_bounds(k[1])};
        if (found.squares < best.squares)
            best = found;
    }
    fit.k1_genau = best.k1;
    fit.k2_genau = best.k2;
    fit.k1 = three_digits(best.k1);
    fit.k2 = three_digits(best.k2);
    // Counted and measured as the plot's description does: every value
    // drawn, those at turn 0 too, which the start always meets exactly.
    fit.anzahl = anzahl_werte(werte);
    fit.abweichung = std::sqrt(problem.squares(fit.k1, fit.k2) / double(fit.anzahl));
    fit.schlecht = !(fit.abweichung <= 0.1 * std::fabs(fit.a + fit.b));
    fit.werte.assign(werte.begin(), werte.end());
    fit.stoerungen.assign(stoerungen.begin(), stoerungen.end());
    fit.regel = regel;
    return fit;
}

std::optional<std::string> anfang_fehlt(std::span<const Messwert> werte, std::string_view feld_a,
                                        std::string_view feld_b)
{
    // The list may be empty here, so that is tested before front() is touched.
    const bool start_measured = !werte.empty() && werte.front().spielzug == 0;
    const auto blank = [](std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; };
    // A measured start makes the field unnecessary. A field counts as filled once it holds
    // anything but blanks; whether that is a number is not checked here.
    const bool a_missing = !(start_measured && werte.front().a) && blank(feld_a);
    const bool b_missing = !(start_measured && werte.front().b) && blank(feld_b);
    const auto after_start = std::count_if(werte.begin(), werte.end(), [](const Messwert &w) { return w.spielzug > 0; });
    // Too few values are said first, by the fit.
    if (!(a_missing || b_missing) || after_start < 2)
        return std::nullopt;
    return "Zum Anpassen fehlt der Anfang: Bitte bei Spielzug 0 A und B messen oder "
        + std::string(a_missing && b_missing ? "A und B" : a_missing ? "A" : "B") + " ins Feld eingeben.";
}

bool anpassung_gilt(const Anpassung &anpassung, std::span<const Messwert> gezeichnet, std::string_view text_im_feld)
{
    const auto same = [&anpassung](std::span<const Messwert> werte) {
        // With both ends given, std::equal compares the lengths as well and does not read past the
        // shorter list.
        return std::equal(werte.begin(), werte.end(), anpassung.werte.begin(), anpassung.werte.end());
    };
    if (!same(gezeichnet))
        return false;
    // The field is read again rather than compared as text, so "2,50" in place of "2,5" leaves the
    // fit valid. Text that cannot be read yields a message and no values, and the fit no longer
    // holds.
    const auto im_feld = messwerte_im_feld(text_im_feld);
    const auto *werte = std::get_if<std::vector<Messwert>>(&im_feld);
    return werte && same(*werte);
}

std::string anpassung_in_worten(const Anpassung &anpassung)
{
    std::string text = "Angepasst an " + std::to_string(anpassung.anzahl) + " Messwerte"
        + (anpassung.regel == Regel::gleichzeitig ? " (Regel gleichzeitig)" : "") + ": k1 = " + shown(anpassung.k1)
        + " und k2 = " + shown(anpassung.k2) + ", mittlere Abweichung "
        + (std::isfinite(anpassung.abweichung) ? format_zwei_stellen(anpassung.abweichung) : std::string("unendlich"));
    if (anpassung.schlecht)
        text += "; das Modell folgt diesen Messwerten nur schlecht";
    text += ".";
    if (anpassung.anfang_aus_feldern)
        text += " Anfang aus den Feldern: A " + zahl_deutsch(anpassung.a) + " und B " + zahl_deutsch(anpassung.b) + ".";
    if (const std::size_t n = anpassung.stoerungen.size(); n > 0)
        text += n == 1 ? " Mit der Störung gerechnet." : " Mit den " + std::to_string(n) + " Störungen gerechnet.";
    return text;
}

std::array<std::string, 5> anpassung_als_texte(const Anpassung &anpassung)
{
    // In the order of the input fields, with a decimal point, and with the rounded constants, so
    // that a run from these texts matches the deviation reported.
    return {format_kuerzest(anpassung.a, '.', false), format_kuerzest(anpassung.b, '.', false),
            format_kuerzest(anpassung.k1, '.', false), format_kuerzest(anpassung.k2, '.', false),
            std::to_string(anpassung.spielzuege)};
}

double mittlere_abweichung(std::span<const Messwert> werte, std::span<const double> a, std::span<const double> b,
                           std::size_t &anzahl)
{
    double sum = 0.0;
    anzahl = 0;
    for (const Messwert &wert : werte) {
        const auto turn = std::size_t(wert.spielzug);
        // Counts up to turn 100 have size 101. Turns increase, so the first value beyond the run
        // ends the loop, and b must be at least as long as a.
        if (turn >= a.size())
            break;
        for (const auto &[measured, counts] : {std::pair{wert.a, a}, std::pair{wert.b, b}}) {
            if (measured) {
                sum += (counts[turn] - *measured) * (counts[turn] - *measured);
                ++anzahl;
            }
        }
    }
    // Differences of 3 and 4 give the root of 25 / 2, about 3.54. With nothing compared the result
    // is 0, and anzahl tells this apart from a perfect match.
    return anzahl ? std::sqrt(sum / double(anzahl)) : 0.0;
}

std::string messwerte_in_worten(std::span<const Messwert> werte, std::span<const double> a,
                                std::span<const double> b)
{
    const std::size_t drawn = anzahl_werte(werte);
    if (drawn == 0)
        return {};
    std::string text = std::to_string(drawn) + (drawn == 1 ? " Messwert" : " Messwerte")
        + " als Punkte eingezeichnet, A als Quadrate, B als Kreuze";
    std::size_t compared = 0;
    const double deviation = mittlere_abweichung(werte, a, b, compared);
    if (compared > 0) {
        text += "; " + std::string(compared == drawn ? "im Mittel " : "die bis zum letzten Spielzug im Mittel ")
            + (std::isfinite(deviation) ? format_zwei_stellen(deviation) : std::string("unendlich"))
            + " von den Kurven entfernt";
    }
    return text + ".";
}

std::string eingezeichnet_in_worten(std::span<const Messwert> werte)
{
    const std::size_t drawn = anzahl_werte(werte);
    if (drawn == 0)
        return "Keine Messwerte eingezeichnet: Das Feld „Messwerte“ ist leer.";
    return std::to_string(drawn) + (drawn == 1 ? " Messwert" : " Messwerte") + " eingezeichnet.";
}
