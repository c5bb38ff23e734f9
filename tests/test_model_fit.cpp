// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Measured values as a class types or pastes them, and k1 and k2 fitted to
// them.
#include "compute_command.h"
#include "conversions.h"
#include "model_fit.h"
#include "process_locale.h"
#include "simulation.h"

#include <QtTest>

#include <cmath>
#include <memory>

// Checks the path from pasted text to measured values, from those to a fit, and from the fit to
// German sentences and field texts. The parser and the fit answer with a variant that holds either
// the result or the sentence shown to the user, so a test asks which one it holds before reading
// it, or goes through fitted(), which aborts on a refusal. Values with known constants come from
// made_by_model(), which runs the Simulation itself, so a fit can be held against the numbers that
// went in. The slots share no state, and the slots ending in _data feed rows to their namesakes.
Q_DECLARE_METATYPE(std::vector<Messwert>)

class TestModelFit : public QObject
{
    Q_OBJECT

private slots:
    // The C library prints numbers in the locale's notation; the fit's
    // numbers and sentence do not follow it.
    void initTestCase() { adopt_environment_locale(); }
    void reads_measured_values_data();
    void reads_measured_values();
    void refuses_with_the_line_and_the_fault_data();
    void refuses_with_the_line_and_the_fault();
    void written_values_read_back();
    void recovers_k1_and_k2_data();
    void recovers_k1_and_k2();
    void a_tube_experiment_no_worse_than_a_grid();
    void too_few_values();
    void values_the_model_cannot_follow();
    void fitted_texts_read_back();
    void drawn_values_in_words();
    void fit_and_plot_count_and_measure_alike();
    void the_start_from_the_fields();
    void a_fit_belongs_to_its_values();
    void a_disturbed_experiment_fitted_as_it_was_made();
};

namespace {

// An empty optional means that nothing was measured, which is different from a measured 0: wert(4,
// std::nullopt, 30) leaves A out of the fit, while a 0 would pull the curve towards it.
Messwert wert(int turn, std::optional<double> a, std::optional<double> b)
{
    return {turn, a, b};
}

// Values the model makes, at every `step`-th turn up to `last`, with
// a relative deviation from a fixed sequence of pseudo-random numbers.
std::vector<Messwert> made_by_model(double a, double b, double k1, double k2, int last, int step, double noise,
                                    bool rounded, std::span<const Stoerung> stoerungen = {})
{
    auto simulation = std::make_unique<Simulation>();
    // A helper that returns a value cannot use QVERIFY, whose failure branch is a bare return.
    // qFatal ends the program instead, so no test goes on with counts from a refused run.
    if (simulation->berechne_spielzuege(a, b, k1, k2, last, stoerungen) != RunOutcome::computed)
        qFatal("run refused");
    std::vector<Messwert> werte;
    // The seed is set anew in each call, so the same arguments give the same values and a failing
    // noise row can be repeated exactly.
    std::uint32_t state = 12345;
    const auto jitter = [&state, noise] {
        // The unsigned arithmetic wraps at 32 bits, which is well defined. The upper 24 bits
        // divided by 2^24 lie in [0, 1), doubled and less 1 in [-1, 1), so a noise of 0.02 gives
        // factors from 0.98 to just below 1.02. With noise 0 the factor is exactly 1 and the
        // model's values stay untouched.
        state = state * 1664525u + 1013904223u;
        return 1.0 + noise * (2.0 * double(state >> 8) / double(1u << 24) - 1.0);
    };
    // The last turn is included when the step meets it: last 30 and step 2 give turns 0, 2, ...
    // 30, which is 16 rows and 32 values.
    for (int turn = 0; turn <= last; turn += step) {
        double x = simulation->anzahl_a()[std::size_t(turn)], y = simulation->anzahl_b()[std::size_t(turn)];
        // Turn 0 stays exact because the fit takes its start from there; recovers_k1_and_k2()
        // expects fit.a to be 100 even in the noisy rows. A is scaled before B, so each takes its
        // own number from the sequence.
        if (turn > 0)
            x *= jitter(), y *= jitter();
        if (rounded)
            x = std::round(x), y = std::round(y);
        werte.push_back({turn, x, y});
    }
    return werte;
}

// The start a, b matters only where the values have no turn 0, so callers whose first row is turn
// 0 can leave both at their defaults.
Anpassung fitted(const std::vector<Messwert> &werte, double a = 0, double b = 0)
{
    const auto result = modell_anpassen(werte, a, b);
    if (!std::holds_alternative<Anpassung>(result))
        qFatal("no fit: %s", std::get<std::string>(result).c_str());
    return std::get<Anpassung>(result);
}

} // namespace

void TestModelFit::reads_measured_values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<Messwert>>("werte");

    QTest::newRow("tabs, as a spreadsheet copies") << "0\t100\t0\n5\t80\t20\n"
                                                   << std::vector{wert(0, 100, 0), wert(5, 80, 20)};
    QTest::newRow("a heading, semicolons, decimal comma")
        << "Spielzug;A;B\r\n0;100;0\r\n10;60,5;39,5" << std::vector{wert(0, 100, 0), wert(10, 60.5, 39.5)};
    QTest::newRow("blanks, a point, blank lines") << "\n  0 100 0\n\n   3   75.5  24.5  \n"
                                                  << std::vector{wert(0, 100, 0), wert(3, 75.5, 24.5)};
    QTest::newRow("A left empty") << "4\t\t30" << std::vector{wert(4, std::nullopt, 30)};
    QTest::newRow("B left empty") << "4;50;" << std::vector{wert(4, 50, std::nullopt)};
    QTest::newRow("B missing at the end") << "4\t50" << std::vector{wert(4, 50, std::nullopt)};
    QTest::newRow("an exponent, a sign") << "0;1e3;-2,5E-1" << std::vector{wert(0, 1000, -0.25)};
    QTest::newRow("the last turn") << "10000;1;1" << std::vector{wert(10000, 1, 1)};
    QTest::newRow("a heading over an empty corner") << "\tA\tB\n0\t50\t0" << std::vector{wert(0, 50, 0)};
    QTest::newRow("an empty spreadsheet row and column") << "0\t50\t0\t\t\n\t\t\n1\t40\t10\t"
                                                         << std::vector{wert(0, 50, 0), wert(1, 40, 10)};
    QTest::newRow("no-break spaces as blanks") << "0\u00A050\u202F0\n1\u00A0\u00A040,5 9,5\n2\t\u00A035\u00A0\t15"
                                               << std::vector{wert(0, 50, 0), wert(1, 40.5, 9.5), wert(2, 35, 15)};
    QTest::newRow("points alone are decimal points") << "0;1.000;0" << std::vector{wert(0, 1, 0)};
    QTest::newRow("a column with three decimals") << "0\t1.000\t0\n1\t0.667\t0.333"
                                                  << std::vector{wert(0, 1, 0), wert(1, 0.667, 0.333)};
}

void TestModelFit::reads_measured_values()
{
    QFETCH(QString, text);
    QFETCH(std::vector<Messwert>, werte);
    const auto read = messwerte_lesen(text.toStdString());
    // On failure the parser's own sentence is printed. The condition is needed because
    // std::get<std::string> throws when the variant holds the values.
    QVERIFY2(std::holds_alternative<std::vector<Messwert>>(read),
             std::holds_alternative<std::string>(read) ? std::get<std::string>(read).c_str() : "");
    QVERIFY(std::get<std::vector<Messwert>>(read) == werte);
}

void TestModelFit::refuses_with_the_line_and_the_fault_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("two numbers with blanks") << "0 100\n"
        << "Messwerte, Zeile 1: zu wenige Werte. Um A oder B leer zu lassen, Semikolon oder Tabulator verwenden.";
    QTest::newRow("a word") << "0;100;0\n1;abc;0" << "Messwerte, Zeile 2: „abc“ ist keine Zahl.";
    QTest::newRow("a heading further down") << "0;100;0\nSpielzug;A;B" << "Messwerte, Zeile 2: „Spielzug“ ist keine Zahl.";
    QTest::newRow("a fraction of a turn") << "1.5;3;4"
                                          << "Messwerte, Zeile 1: der Spielzug muss eine ganze Zahl von 0 bis 10000 sein.";
    QTest::newRow("a negative turn") << "-1;3;4" << "Messwerte, Zeile 1: der Spielzug muss";
    QTest::newRow("beyond the last turn") << "10001;3;4" << "Messwerte, Zeile 1: der Spielzug muss";
    QTest::newRow("turns going back") << "5;1;1\n\n3;1;1"
                                      << "Messwerte, Zeile 3: die Spielzüge müssen von Zeile zu Zeile größer werden.";
    QTest::newRow("the same turn twice") << "5;1;1\n5;1;1" << "Messwerte, Zeile 2: die Spielzüge müssen";
    QTest::newRow("neither A nor B") << "0;;" << "Messwerte, Zeile 1: weder A noch B angegeben.";
    QTest::newRow("four values") << "1\t2\t3\t4" << "Messwerte, Zeile 1: mehr als drei Werte.";
    QTest::newRow("too large to count") << "1;1e999;0" << "Messwerte, Zeile 1: „1e999“ ist keine Zahl.";
    QTest::newRow("a long word cut short") << "1;abcdefghijklmnopqrstuvwxyz;0"
                                           << "Messwerte, Zeile 1: „abcdefghijklmnopqrs…“ ist keine Zahl.";
    QTest::newRow("nothing") << "" << "Keine Messwerte: Bitte je Zeile Spielzug, A und B eingeben";
    QTest::newRow("a heading only") << "Spielzug\tA\tB\n" << "Keine Messwerte:";
    QTest::newRow("the turn missing in the first row") << "\t47\t53"
        << "Messwerte, Zeile 1: der Spielzug fehlt: Die erste Spalte ist leer.";
    QTest::newRow("the turn missing further down") << "0\t50\t0\n\t47\t53\n2\t45\t5"
        << "Messwerte, Zeile 2: der Spielzug fehlt";
    QTest::newRow("a turn alone, with tabs") << "0\t50\t0\n2\t\t" << "Messwerte, Zeile 2: weder A noch B angegeben.";
    QTest::newRow("a thousands point among whole numbers, as a spreadsheet copies it")
        << "0\t1.000\t0\n1\t900\t100"
        << "Messwerte, Zeile 1: „1.000“ steht zwischen ganzen Zahlen ohne Punkt: Der Punkt trennt wohl Tausender. "
           "Bitte ohne Punkt schreiben (1000 statt 1.000)";
    QTest::newRow("a thousands point among decimal commas") << "0\t1.000\t0\n1\t990,5\t9,5"
        << "Messwerte, Zeile 1: „1.000“: Diese Messwerte haben ein Dezimalkomma. Bitte Tausender ohne Punkt schreiben "
           "(1000 statt 1.000) und Dezimalstellen mit Komma (2,5 statt 2.5).";
}

void TestModelFit::refuses_with_the_line_and_the_fault()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    const auto read = messwerte_lesen(text.toStdString());
    QVERIFY(std::holds_alternative<std::string>(read));
    const QString said = QString::fromStdString(std::get<std::string>(read));
    // Only the beginning is compared, so a row may give just the part of the message that tells
    // its fault from the others.
    QVERIFY2(said.startsWith(message), qPrintable(said));
}

void TestModelFit::written_values_read_back()
{
    // 0.1 + 0.2 is 0.30000000000000004 and 1.0 / 3 has no finite decimal form. Since the values
    // are compared with ==, the writer must put out enough digits to get the same double back.
    const std::vector werte{wert(0, 100, 0), wert(1, 0.1 + 0.2, std::nullopt), wert(7, std::nullopt, 1e25),
                            wert(10000, -3.5, 1.0 / 3)};
    const auto read = messwerte_lesen(messwerte_als_text(werte));
    QVERIFY(std::get<std::vector<Messwert>>(read) == werte);
    // The written form has tabs between the columns, nothing for an empty value, a decimal comma
    // and a line end after the last row.
    QCOMPARE(messwerte_als_text(std::vector{wert(4, std::nullopt, 30.5)}), std::string("4\t\t30,5\n"));
}

void TestModelFit::recovers_k1_and_k2_data()
{
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::addColumn<double>("noise");
    QTest::addColumn<double>("within");

    // The tolerance is far below the three decimals the sentence shows, so the test looks at
    // k1_genau and k2_genau.
    QTest::newRow("exact values") << 0.237 << 0.0813 << 0.0 << 1e-6;
    QTest::newRow("exact, fast exchange") << 0.71 << 0.45 << 0.0 << 1e-6;
    // k2 = 0 and, in the next row, k1 = 1 lie at the ends of the range from 0 to 1, where a search
    // has room on one side only.
    QTest::newRow("k2 = 0") << 0.2 << 0.0 << 0.0 << 1e-6;
    QTest::newRow("k1 = 1") << 1.0 << 0.3 << 0.0 << 1e-6;
    // With each value off by up to 2 %, k1 and k2 within 0.01.
    QTest::newRow("2 % noise") << 0.237 << 0.0813 << 0.02 << 0.01;
    QTest::newRow("2 % noise, fast exchange") << 0.71 << 0.45 << 0.02 << 0.01;
}

void TestModelFit::recovers_k1_and_k2()
{
    QFETCH(double, k1);
    QFETCH(double, k2);
    QFETCH(double, noise);
    QFETCH(double, within);
    const Anpassung fit = fitted(made_by_model(100, 0, k1, k2, 30, 2, noise, false));
    QVERIFY2(std::fabs(fit.k1_genau - k1) <= within && std::fabs(fit.k2_genau - k2) <= within,
             qPrintable(QStringLiteral("k1 %1, k2 %2").arg(fit.k1_genau, 0, 'g', 10).arg(fit.k2_genau, 0, 'g', 10)));
    QCOMPARE(fit.a, 100.0);
    QCOMPARE(fit.b, 0.0);
    QCOMPARE(fit.spielzuege, 30);
    QCOMPARE(fit.anzahl, std::size_t(32)); // turn 0 counted too
    if (noise == 0)
        QVERIFY(fit.abweichung < 0.01);
}

// Two measuring cylinders of 50 mL and two tubes of different width dipped
// in turn: the volumes read to the nearest millilitre.
void TestModelFit::a_tube_experiment_no_worse_than_a_grid()
{
    // Twelve rows with both volumes make the 24 values of the sentence below. Each row adds up to
    // 50, as the model demands.
    const std::vector werte{wert(0, 50, 0),  wert(1, 41, 9),  wert(2, 35, 15), wert(3, 31, 19), wert(4, 28, 22),
                            wert(5, 26, 24), wert(6, 24, 26), wert(8, 22, 28), wert(10, 21, 29), wert(12, 20, 30),
                            wert(15, 20, 30), wert(20, 19, 31)};
    const Anpassung fit = fitted(werte);
    // The model with the unrounded fit, against every point of a fine grid.
    const auto squares = [&werte](double k1, double k2) {
        // The model is computed here a second time, without Simulation. B receives its share from
        // A first, and what goes back is taken from the B already raised: from 100 and 0 with both
        // constants 0.5, 50 go over, 25 come back, leaving 75 and 25. The turn count carries on
        // from row to row, so the rows must ascend, and both volumes must be present because they
        // are dereferenced.
        double a = 50, b = 0, sum = 0;
        int turn = 0;
        for (const Messwert &w : werte) {
            for (; turn < w.spielzug; ++turn) {
                const double ab = k1 * a;
                b += ab;
                const double ba = k2 * b;
                b -= ba;
                a = (a - ab) + ba;
            }
            sum += (a - *w.a) * (a - *w.a) + (b - *w.b) * (b - *w.b);
        }
        return sum;
    };
    double grid_best = INFINITY;
    // Counting in whole numbers and dividing reaches 0 and 1 exactly, where repeated adding of
    // 0.001 would drift. The grid has 1001 times 1001 points.
    for (int i = 0; i <= 1000; ++i)
        for (int j = 0; j <= 1000; ++j)
            grid_best = std::min(grid_best, squares(i / 1000.0, j / 1000.0));
    const double found = squares(fit.k1_genau, fit.k2_genau);
    qInfo("tube experiment: k1 = %.6f, k2 = %.6f, mean deviation %.3f mL; sum of squares %.6f, grid's %.6f",
          fit.k1_genau, fit.k2_genau, fit.abweichung, found, grid_best);
    // The fit may lie between the grid points, so it can beat them and needs no tolerance. With
    // constants rounded to three decimals it would itself be a grid point and could at best draw
    // level.
    QVERIFY(found <= grid_best);
    QVERIFY(!fit.schlecht);
    QCOMPARE(anpassung_in_worten(fit), std::string("Angepasst an 24 Messwerte: k1 = 0,190 und k2 = 0,109, "
                                                   "mittlere Abweichung 0,33."));
}

void TestModelFit::too_few_values()
{
    const std::string message = "Zu wenige Messwerte zum Anpassen: Bitte nach Spielzug 0 mindestens zwei Spielzüge "
                                "mit gemessenem A oder B eingeben.";
    // One turn after turn 0, one turn without turn 0, and turn 0 alone. The start is passed in
    // each time, so the refusal is about the number of measured turns and not about a missing
    // start.
    for (const auto &werte : {std::vector{wert(0, 100, 0), wert(5, 80, 20)}, std::vector{wert(5, 80, 20)},
                              std::vector{wert(0, 100, 0)}}) {
        const auto result = modell_anpassen(werte, 100, 0);
        QVERIFY(std::holds_alternative<std::string>(result));
        QCOMPARE(std::get<std::string>(result), message);
    }
    // Without turn 0 the fields give the start.
    const Anpassung fit = fitted(std::vector{wert(2, 68.75, 31.25), wert(4, 66.796875, 33.203125)}, 100, 0);
    QCOMPARE(fit.a, 100.0);
    // Both constants 0.5 give A 75, 68.75, 67.1875 and 66.796875 in turns 1 to 4. These are finite
    // binary fractions, so the two measured turns fit without any rounding error.
    QVERIFY(std::fabs(fit.k1_genau - 0.5) < 1e-6 && std::fabs(fit.k2_genau - 0.5) < 1e-6);
}

// A + B stays the same in the model; values whose sum doubles cannot be
// followed: the best fit, said to follow them poorly.
void TestModelFit::values_the_model_cannot_follow()
{
    // The start fixes the model's sum at 100, while the measured sums are 200 at turn 5 and 300 at
    // turn 10. No k1 and k2 can close that gap, yet the answer is a fit marked as poor and not a
    // refusal.
    const Anpassung fit = fitted(std::vector{wert(0, 100, 0), wert(5, 150, 50), wert(10, 200, 100)});
    QVERIFY(fit.schlecht);
    QVERIFY(QString::fromStdString(anpassung_in_worten(fit)).endsWith(
        QStringLiteral("; das Modell folgt diesen Messwerten nur schlecht.")));
}

void TestModelFit::fitted_texts_read_back()
{
    Anpassung fit;
    fit.k1 = 0.301, fit.k2 = 0.1, fit.a = 50, fit.b = 12.5, fit.spielzuege = 20, fit.anzahl = 22, fit.abweichung = 0.834;
    const std::array<std::string, 5> texts = anpassung_als_texte(fit);
    // The texts go into input fields in the order A, B, k1, k2, turns, with a decimal point and no
    // trailing zeros: 0.1 here, but 0,100 in the sentence.
    QCOMPARE(texts, (std::array<std::string, 5>{"50", "12.5", "0.301", "0.1", "20"}));
    // The loop stops before the fifth text, the turns, which is a whole number in the fit and is
    // already compared as text above.
    for (std::size_t i = 0; i < 4; ++i)
        QCOMPARE(text_zu_zahl(texts[i]), (std::array{fit.a, fit.b, fit.k1, fit.k2})[i]);
    QCOMPARE(anpassung_in_worten(fit), std::string("Angepasst an 22 Messwerte: k1 = 0,301 und k2 = 0,100, "
                                                   "mittlere Abweichung 0,83."));
}

void TestModelFit::drawn_values_in_words()
{
    // The index is the turn, so these curves cover turns 0 to 2.
    const std::vector<double> a{100, 75, 68.75}, b{0, 25, 31.25};
    QCOMPARE(messwerte_in_worten({}, a, b), std::string());
    // The deviation is a root mean square over the values present: the differences 1, 1 and 0 give
    // the square root of 2/3, or 0,82, where a plain mean would give 0,67. The empty A counts
    // neither as a value nor as a difference.
    QCOMPARE(messwerte_in_worten(std::vector{wert(1, 76, 24), wert(2, std::nullopt, 31.25)}, a, b),
             std::string("3 Messwerte als Punkte eingezeichnet, A als Quadrate, B als Kreuze; im Mittel 0,82 von "
                         "den Kurven entfernt."));
    // Turn 9 lies past the end of the curves. Its two values count among the 4 drawn, but have
    // nothing to be compared with, so only turn 1 enters the deviation, which is 0.
    QCOMPARE(messwerte_in_worten(std::vector{wert(1, 75, 25), wert(9, 1, 1)}, a, b),
             std::string("4 Messwerte als Punkte eingezeichnet, A als Quadrate, B als Kreuze; die bis zum letzten "
                         "Spielzug im Mittel 0,00 von den Kurven entfernt."));
}

// The fit's sentence and the plot's description of the fitted run name the
// same number of values and the same deviation, turn 0 counted in both.
void TestModelFit::fit_and_plot_count_and_measure_alike()
{
    // The values jump up and down, so no curve of the model meets them and the deviation is
    // clearly above 0; two sentences that measured differently would show it.
    const std::vector werte{wert(0, 100, 0),  wert(2, 30, 70),  wert(4, 60, 40),  wert(6, 20, 80),
                            wert(8, 70, 30)};
    const Anpassung fit = fitted(werte, 100, 0);
    const std::array<std::string, 5> texts = anpassung_als_texte(fit);
    auto simulation = std::make_unique<Simulation>();
    // The run is computed from the fit's texts, the way it would be after filling them into the
    // fields, and not from the unrounded constants.
    simulation->berechne_spielzuege(text_zu_zahl(texts[0]), text_zu_zahl(texts[1]), text_zu_zahl(texts[2]),
                                    text_zu_zahl(texts[3]), text_zu_zahl(texts[4]));
    // Turn 0 is a count as well, so a run of 8 turns has 9. The spans are cut to that length to
    // keep the run's own counts only.
    const auto last = std::size_t(simulation->spielzug()) + 1;
    const QString plot = QString::fromStdString(messwerte_in_worten(
        werte, std::span(simulation->anzahl_a()).first(last), std::span(simulation->anzahl_b()).first(last)));
    const QString sentence = QString::fromStdString(anpassung_in_worten(fit));
    QCOMPARE(fit.anzahl, std::size_t(10));
    QVERIFY2(sentence.startsWith(QStringLiteral("Angepasst an 10 Messwerte")), qPrintable(sentence));
    QVERIFY2(plot.startsWith(QStringLiteral("10 Messwerte")), qPrintable(plot));
    // Takes what stands between "mittlere Abweichung " and a semicolon or the end, then drops the
    // full stop. The number itself has a decimal comma, so removing points leaves it whole.
    const QString deviation = sentence.section(QStringLiteral("mittlere Abweichung "), 1).section(QLatin1Char(';'), 0, 0)
                                  .remove(QLatin1Char('.'));
    QVERIFY2(plot.contains(QStringLiteral("im Mittel ") + deviation + QStringLiteral(" von den Kurven")),
             qPrintable(plot + QStringLiteral(" | ") + sentence));
}

// Without turn 0 the start comes from the fields: the sentence names it,
// and a field it needs that is empty is asked for.
void TestModelFit::the_start_from_the_fields()
{
    const std::vector werte{wert(2, 68.75, 31.25), wert(4, 66.796875, 33.203125)};
    // A missing start is asked for before the fit is tried, so a number read from an empty field
    // gets into modell_anpassen() only when anfang_fehlt() has found that the field is not needed.
    const auto said = [](const std::vector<Messwert> &values, std::string_view a, std::string_view b) {
        if (const std::optional<std::string> message = anfang_fehlt(values, a, b))
            return QString::fromStdString(*message);
        const auto result = modell_anpassen(values, text_zu_zahl(a), text_zu_zahl(b));
        return QString::fromStdString(std::holds_alternative<std::string>(result)
                                          ? std::get<std::string>(result)
                                          : anpassung_in_worten(std::get<Anpassung>(result)));
    };
    QVERIFY(said(werte, "100", "0").endsWith(QStringLiteral(" Anfang aus den Feldern: A 100 und B 0.")));
    // A field holding only a blank counts as empty.
    QCOMPARE(said(werte, "", " "),
             QStringLiteral("Zum Anpassen fehlt der Anfang: Bitte bei Spielzug 0 A und B messen oder A und B ins Feld "
                            "eingeben."));
    // A is measured at turn 0, so only B is asked for. The start may come partly from the values
    // and partly from the fields.
    QCOMPARE(said(std::vector{wert(0, 100, std::nullopt), wert(2, 68.75, 31.25), wert(4, 67, 33)}, "100", ""),
             QStringLiteral("Zum Anpassen fehlt der Anfang: Bitte bei Spielzug 0 A und B messen oder B ins Feld "
                            "eingeben."));
    // Measured at turn 0: the fields are not needed, and not named.
    const QString measured = said(std::vector{wert(0, 100, 0), wert(2, 68.75, 31.25), wert(4, 67, 33)}, "", "");
    QVERIFY2(measured.startsWith(QStringLiteral("Angepasst an 6 Messwerte")) && !measured.contains(QStringLiteral("Feldern")),
             qPrintable(measured));
    // Too few values say so first.
    QVERIFY(said(std::vector{wert(2, 1, 1)}, "", "").startsWith(QStringLiteral("Zu wenige")));
}

void TestModelFit::a_fit_belongs_to_its_values()
{
    const std::vector werte{wert(0, 100, 0), wert(2, 30, 70), wert(4, 60, 40)};
    const Anpassung fit = fitted(werte);
    const std::string text = "0\t100\t0\n2\t30\t70\n4\t60\t40\n";
    // A fit holds only while both the values drawn and the text in the field are the ones it was
    // made from; the cases below change one of them at a time.
    QVERIFY(anpassung_gilt(fit, werte, text));
    // The text is compared by the values it reads as: a heading, semicolons and a blank line make
    // no difference.
    QVERIFY(anpassung_gilt(fit, werte, "Spielzug;A;B\n0;100;0\n2;30;70\n\n4;60;40")); // written otherwise
    QVERIFY(!anpassung_gilt(fit, std::vector{wert(0, 100, 0), wert(2, 30, 70)}, text));  // other values drawn
    QVERIFY(!anpassung_gilt(fit, werte, "0\t100\t0\n2\t30\t70\n4\t60\t41\n"));      // the text changed
    QVERIFY(!anpassung_gilt(fit, werte, "0\t100\t0\n2\tdreißig"));                        // or no longer reads
    QVERIFY(!anpassung_gilt(fit, werte, ""));                                               // or is emptied
    // Numbers are counted, not rows: three rows with A and B make 6, and a row with B alone makes
    // 1, which needs the singular.
    QCOMPARE(eingezeichnet_in_worten(werte), std::string("6 Messwerte eingezeichnet."));
    QCOMPARE(eingezeichnet_in_worten(std::vector{wert(3, std::nullopt, 1)}), std::string("1 Messwert eingezeichnet."));
    QCOMPARE(eingezeichnet_in_worten({}), std::string("Keine Messwerte eingezeichnet: Das Feld „Messwerte“ ist leer."));
}

// Measured values of an experiment disturbed after turn 10 (50 poured into
// A, a narrower tube for B from then on): fitted with the disturbance as it
// was made, k1 and k2 come back; fitted as if undisturbed, they do not.
void TestModelFit::a_disturbed_experiment_fitted_as_it_was_made()
{
    const std::vector<Stoerung> stoerung{{10, 50, 0, std::nullopt, 0.05}};
    const std::vector<Messwert> werte = made_by_model(100, 0, 0.3, 0.1, 30, 1, 0, false, stoerung);
    const auto result = modell_anpassen(werte, 0, 0, stoerung);
    QVERIFY(std::holds_alternative<Anpassung>(result));
    const Anpassung &fit = std::get<Anpassung>(result);
    QVERIFY2(std::fabs(fit.k1_genau - 0.3) < 1e-6 && std::fabs(fit.k2_genau - 0.1) < 1e-6,
             qPrintable(QStringLiteral("k1 %1, k2 %2").arg(fit.k1_genau).arg(fit.k2_genau)));
    QVERIFY(fit.abweichung < 0.01);
    QCOMPARE(fit.stoerungen, stoerung);
    QVERIFY(QString::fromStdString(anpassung_in_worten(fit)).endsWith(QStringLiteral(" Mit der Störung gerechnet.")));
    const Anpassung undisturbed = fitted(werte);
    QVERIFY(undisturbed.abweichung > 1.0);

    // Typed disturbances are read for the fit as for a run, up to the last
    // measured turn, and refused by name.
    const std::array<StoerungTexts, 1> typed{{{"10", "50", "", "", "0.05"}}};
    const auto read = stoerungen_fuer_anpassung(typed, 30);
    QVERIFY(std::holds_alternative<std::vector<Stoerung>>(read));
    QCOMPARE(std::get<std::vector<Stoerung>>(read), stoerung);
    const std::array<StoerungTexts, 1> too_late{{{"30", "50", "", "", ""}}};
    QCOMPARE(QString::fromStdString(std::get<std::string>(stoerungen_fuer_anpassung(too_late, 30))),
             QStringLiteral("Störung 1: Der Spielzug muss eine ganze Zahl von 1 bis 29 sein, vor dem letzten "
                            "gemessenen Spielzug (30)."));
    const std::array<StoerungTexts, 1> nothing{{{"10", "0", "", "", ""}}};
    QVERIFY(QString::fromStdString(std::get<std::string>(stoerungen_fuer_anpassung(nothing, 30)))
                .startsWith(QStringLiteral("Störung 1 ändert nichts")));
    const std::array<StoerungTexts, 1> constant{{{"10", "", "", "0.3", ""}}};
    QVERIFY(std::holds_alternative<std::vector<Stoerung>>(stoerungen_fuer_anpassung(constant, 30)));
}

// The tests need no window, so a QCoreApplication is enough. The class with Q_OBJECT is declared
// in this .cpp file, so its generated moc code has to be included below.
QTEST_GUILESS_MAIN(TestModelFit)
#include "test_model_fit.moc"
