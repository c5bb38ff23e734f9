// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// A Messreihe: one row for each run shown, its cells in German notation,
// and the rows as the clipboard takes them.
#include "compared_runs.h"
#include "compute_command.h"
#include "conversions.h"
#include "messreihe.h"
#include "process_locale.h"
#include "simulation.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

class TestMessreihe : public QObject
{
    Q_OBJECT

private slots:
    void k_beside_b_to_a();
    // The C library writes numbers in the locale's notation; the cells do not.
    void initTestCase() { adopt_environment_locale(); }
    void rows_for_runs_data();
    void rows_for_runs();
    void the_same_run_again_adds_no_row();
    void a_disturbed_run_in_its_row();
    void numbers_as_read_data();
    void numbers_as_read();
    void numbers_read_back();
    void ratios_data();
    void ratios();
    void copies_with_the_headings();
    void rows_from_a_link_are_computed_again();
    void the_last_removal_undone();
    void compared_runs_share_one_scale();
    void compared_runs_in_words();
};

namespace {

// Gives one text for each entry of messreihe_spalten, in column order. The tests that join the
// whole list therefore depend on the number and order of the columns, and a new column changes
// their expected strings.
QStringList cells(const Messreihe &reihe, std::size_t zeile)
{
    QStringList texts;
    for (std::size_t spalte = 0; spalte < messreihe_spalten.size(); ++spalte)
        texts << QString::fromStdString(reihe.zelle(zeile, spalte));
    return texts;
}

} // namespace

void TestMessreihe::rows_for_runs_data()
{
    QTest::addColumn<QList<double>>("werte");
    QTest::addColumn<QString>("row");

    QTest::newRow("settled") << QList<double>{100, 0, 0.5, 0.5, 60} << "1|100|0|0,5|0,5|60|keine|67|33|0,50|0,50|3";
    QTest::newRow("still changing") << QList<double>{1000, 0, 0.1, 0.05, 5} << "1|1000|0|0,1|0,05|5|keine|644|356|0,55|1,90|noch nicht";
    QTest::newRow("k1 = k2 = 0") << QList<double>{100, 0, 0, 0, 10} << "1|100|0|0|0|10|keine|100|0|0,00|undefiniert|0";
    QTest::newRow("A ends at 0") << QList<double>{100, 0, 1, 0, 2} << "1|100|0|1|0|2|keine|0|100|unendlich|unendlich|1";
    QTest::newRow("nothing at all") << QList<double>{0, 0, 0.5, 0.5, 3} << "1|0|0|0,5|0,5|3|keine|0|0|undefiniert|0,50|0";
    // Counts beyond every number never settle, though they print alike.
    QTest::newRow("counts overflowing") << QList<double>{1, 0, 1e308, 0, 3}
                                        << "1|1|0|1e+308|0|3|keine|undefiniert|undefiniert|undefiniert|unendlich|noch nicht";
}

void TestMessreihe::rows_for_runs()
{
    QFETCH(QList<double>, werte);
    QFETCH(QString, row);
    Simulation simulation;
    const std::array<double, 5> read{werte[0], werte[1], werte[2], werte[3], werte[4]};
    // The run must come before hinzufuegen, which takes the end counts from the simulation and
    // only the five input numbers from the array.
    QCOMPARE(simulation.berechne_spielzuege(read[0], read[1], read[2], read[3], read[4]), RunOutcome::computed);
    Messreihe reihe;
    QVERIFY(reihe.hinzufuegen(read, simulation));
    QCOMPARE(cells(reihe, 0).join('|'), row);
}

void TestMessreihe::the_same_run_again_adds_no_row()
{
    Simulation simulation;
    Messreihe reihe;
    const std::array<double, 5> first{100, 0, 0.5, 0.5, 3}, second{0, 100, 0.5, 0.5, 3};
    simulation.berechne_spielzuege(100, 0, 0.5, 0.5, 3);
    QVERIFY(reihe.hinzufuegen(first, simulation));
    QVERIFY(!reihe.hinzufuegen(first, simulation));
    simulation.berechne_spielzuege(0, 100, 0.5, 0.5, 3);
    QVERIFY(reihe.hinzufuegen(second, simulation));
    // Only the row before counts: an earlier run again is a new row.
    simulation.berechne_spielzuege(100, 0, 0.5, 0.5, 3);
    QVERIFY(reihe.hinzufuegen(first, simulation));
    QCOMPARE(reihe.zeilen(), std::size_t(3));
    QCOMPARE(cells(reihe, 1).join('|'), QStringLiteral("2|0|100|0,5|0,5|3|keine|66|34|0,52|0,50|noch nicht"));

    reihe.entfernen(0);
    QCOMPARE(cells(reihe, 0).first(2).join('|'), QStringLiteral("1|0"));
    reihe.entfernen(7); // a row that is not there
    QCOMPARE(reihe.zeilen(), std::size_t(2));
    reihe.leeren();
    QCOMPARE(reihe.zeilen(), std::size_t(0));
}

void TestMessreihe::numbers_as_read_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 100.0 << "100";
    QTest::newRow("a decimal") << 0.05 << "0,05";
    QTest::newRow("negative") << -2.5 << "-2,5";
    // The sign of a negative zero is dropped, so no cell shows "-0".
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("a third") << 1.0 / 3 << "0,3333333333333333";
    // The text has as many digits as are needed to read the same double back. 0.1 + 0.2 is not the
    // double nearest to 0.3, so it must not be shortened to 0,3.
    QTest::newRow("not quite 0.3") << 0.1 + 0.2 << "0,30000000000000004";
    QTest::newRow("large and whole") << 123456789012.0 << "123456789012";
    // This row and the next three pin where the notation changes: 10^20 and 10^-7 are written out,
    // 10^21 and 10^-8 take an exponent.
    QTest::newRow("10^20 in digits") << 1e20 << "100000000000000000000";
    QTest::newRow("10^21 with an exponent") << 1e21 << "1e+21";
    QTest::newRow("1.5e25") << 1.5e25 << "1,5e+25";
    QTest::newRow("10^-7 in digits") << 1e-7 << "0,0000001";
    QTest::newRow("10^-8 with an exponent") << 1e-8 << "1e-8";
    QTest::newRow("the largest") << std::numeric_limits<double>::max() << "1,7976931348623157e+308";
    QTest::newRow("the smallest") << std::numeric_limits<double>::denorm_min() << "5e-324";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "unendlich";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "-unendlich";
}

void TestMessreihe::numbers_as_read()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(zahl_deutsch(x)), text);
}

// Any finite number, in German notation, reads back as the same number once
// its decimal comma is a point.
void TestMessreihe::numbers_read_back()
{
    // A fixed, nonzero seed makes the sequence the same in each run, so a failure can be repeated.
    // Zero would stay zero under the shifts and xors below.
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        double x;
        // Odd i use the raw bits, which spread over the whole range of doubles. Even i keep the
        // sign and fraction but set the exponent field to 1000 up to 1098, that is 2^-23 to 2^75,
        // so that many numbers have everyday sizes and some lie on either side of 10^21.
        const std::uint64_t bits = i % 2 ? state : (state & 0x800fffffffffffffu) | (std::uint64_t(1000 + i % 100) << 52);
        std::memcpy(&x, &bits, sizeof x);
        // Raw bits with all exponent bits set are infinity or NaN, which are written as words and
        // cannot be read back.
        if (!std::isfinite(x))
            continue;
        QString text = QString::fromStdString(zahl_deutsch(x)).replace(',', '.');
        // The plain == is exact. QCOMPARE allows doubles a small relative difference and would let
        // a lost last digit pass.
        QVERIFY2(text_zu_zahl(text.toStdString()) == x, qPrintable(text));
    }
}

// The columns put B before A, the order in which verhaeltnis_deutsch takes its arguments and in
// which the ratio is read.
void TestMessreihe::ratios_data()
{
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("a");
    QTest::addColumn<QString>("text");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("a third") << 1.0 << 3.0 << "0,33";
    QTest::newRow("two thirds") << 2.0 << 3.0 << "0,67";
    QTest::newRow("large") << 1e6 << 3.0 << "333333,33";
    QTest::newRow("A is 0") << 1.0 << 0.0 << "unendlich";
    QTest::newRow("A is 0, B negative") << -1.0 << 0.0 << "-unendlich";
    QTest::newRow("both 0") << 0.0 << 0.0 << "undefiniert";
    // Finite counts whose quotient overflows still give "unendlich", while the next two rows show
    // that a count which is itself not finite gives "undefiniert", even for 1 / infinity, which
    // would divide to 0.
    QTest::newRow("too large to divide") << 1e300 << 1e-300 << "unendlich";
    QTest::newRow("B not finite") << inf << 1.0 << "undefiniert";
    QTest::newRow("A not finite") << 1.0 << inf << "undefiniert";
    // A quotient that rounds to zero loses its minus sign, as a negative zero does in
    // zahl_deutsch.
    QTest::newRow("a tiny negative") << -1e-9 << 1.0 << "0,00";
}

void TestMessreihe::ratios()
{
    QFETCH(double, b);
    QFETCH(double, a);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(verhaeltnis_deutsch(b, a)), text);
}

void TestMessreihe::copies_with_the_headings()
{
    Simulation simulation;
    Messreihe reihe;
    simulation.berechne_spielzuege(100, 0, 0.5, 0.5, 3);
    reihe.hinzufuegen({100, 0, 0.5, 0.5, 3}, simulation);
    simulation.berechne_spielzuege(1000, 0, 0.1, 0.05, 5);
    reihe.hinzufuegen({1000, 0, 0.1, 0.05, 5}, simulation);
    const std::vector<std::size_t> rows{1};
    QCOMPARE(QString::fromStdString(reihe.als_text(rows)),
             QStringLiteral("Nr.\tA\tB\tk1\tk2\tSpielzüge\tStörung\tA am Ende\tB am Ende\tB : A\tK aus k1, k2\tgleich ab Spielzug\n"
                            "2\t1000\t0\t0,1\t0,05\t5\tkeine\t644\t356\t0,55\t1,90\tnoch nicht\n"));
    const QString table = QString::fromStdString(reihe.als_tabelle(rows));
    QVERIFY(table.contains("<tr><th>Nr.</th><th>A</th>"));
    QVERIFY(table.contains("<tr><td sdval=\"2\" sdnum=\"1033;\" x:num=\"2\">2</td>"));
    QVERIFY(table.contains("<td sdval=\"0.05\" sdnum=\"1033;\" x:num=\"0.05\">0,05</td>"));
    QVERIFY(table.contains("<td>noch nicht</td></tr>"));
    QCOMPARE(table.count("<tr>"), 2);
}

// Removing and emptying, then undoing: the rows come back at their places,
// ticked as before, before the rows added since; only the last is undone.
void TestMessreihe::the_last_removal_undone()
{
    Messreihe reihe;
    for (const double a : {10.0, 20.0, 30.0, 40.0})
        QVERIFY(reihe.nachrechnen({a, 0, 0.5, 0.5, 3}));
    // Column 1 is A, which differs in each row here, so the joined A values show which rows are
    // present and in what order.
    const auto firsts = [&reihe] {
        QStringList a;
        for (std::size_t zeile = 0; zeile < reihe.zeilen(); ++zeile)
            a << QString::fromStdString(reihe.zelle(zeile, 1));
        return a.join(' ');
    };
    QVERIFY(!reihe.rueckgaengig_moeglich());
    QVERIFY(!reihe.rueckgaengig());
    reihe.im_diagramm_setzen(3, true);
    // The indexes refer to the rows before the removal, and a repeated one counts once: the rows
    // with 20 and 40 go, not a third one.
    const std::vector<std::size_t> some{1, 3, 3};
    reihe.entfernen(some);
    QCOMPARE(firsts(), QStringLiteral("10 30"));
    QVERIFY(reihe.nachrechnen({50, 0, 0.5, 0.5, 3}));
    QVERIFY(reihe.rueckgaengig());
    QCOMPARE(firsts(), QStringLiteral("10 20 30 40 50"));
    QVERIFY(reihe.im_diagramm(3));
    QVERIFY(!reihe.rueckgaengig());

    reihe.entfernen(0);
    // Emptying replaces the removal just before it as the step to undo, so the row with A = 10
    // does not come back below.
    reihe.leeren();
    QCOMPARE(reihe.zeilen(), std::size_t(0));
    QVERIFY(reihe.rueckgaengig());
    QCOMPARE(firsts(), QStringLiteral("20 30 40 50"));
    reihe.entfernen(9); // nothing removed: the undo before stays gone
    QVERIFY(!reihe.rueckgaengig_moeglich());
}

void TestMessreihe::rows_from_a_link_are_computed_again()
{
    Messreihe reihe;
    QVERIFY(reihe.nachrechnen({100, 0, 0.5, 0.5, 60}));
    QVERIFY(!reihe.nachrechnen({100, 0, 0.5, 0.5, 60}));   // the row before again
    QVERIFY(!reihe.nachrechnen({100, 0, 0.5, 0.5, 0}));    // turns refused
    QVERIFY(!reihe.nachrechnen({40000, 0, 0.5, 0.5, 3}));  // A refused
    QVERIFY(reihe.nachrechnen({0, 100, 0.5, 0.5, 3}));
    QCOMPARE(cells(reihe, 0).join('|'), QStringLiteral("1|100|0|0,5|0,5|60|keine|67|33|0,50|0,50|3"));
    QCOMPARE(cells(reihe, 1).join('|'), QStringLiteral("2|0|100|0,5|0,5|3|keine|66|34|0,52|0,50|noch nicht"));
    const std::vector<std::array<double, 5>> werte{{100, 0, 0.5, 0.5, 60}, {0, 100, 0.5, 0.5, 3}};
    QCOMPARE(reihe.alle_werte(), werte);
    // The numbers as a click reads them from the fields.
    QCOMPARE(gelesene_werte({"1,5", "0", "0.5", "abc", "3"}), (std::array<double, 5>{1, 0, 0.5, 0, 3}));
}

// A row names its run's disturbances, ends after the last of them, and
// settles from it on; the same numbers disturbed otherwise are another run.
void TestMessreihe::a_disturbed_run_in_its_row()
{
    // Each entry gives the turn after which it acts, the change to A, the change to B and then
    // optional new constants. An empty optional leaves its constant as it was.
    const std::vector<Stoerung> stoerungen{{20, 50, 0, std::nullopt, std::nullopt}, {40, 0, -30, 0.2, std::nullopt}};
    Messreihe reihe;
    QVERIFY(reihe.nachrechnen({100, 0, 0.1, 0.05, 60}, stoerungen));
    QVERIFY(!reihe.nachrechnen({100, 0, 0.1, 0.05, 60}, stoerungen));
    QVERIFY(reihe.nachrechnen({100, 0, 0.1, 0.05, 60}, std::span(stoerungen).first(1)));
    QVERIFY(reihe.nachrechnen({100, 0, 0.1, 0.05, 60}));
    QCOMPARE(reihe.zeilen(), std::size_t(3));
    QCOMPARE(reihe.messung(0).stoerungen, stoerungen);
    QCOMPARE(QString::fromStdString(reihe.zelle(0, 6)), QStringLiteral("nach 20: A + 50; nach 40: B − 30, k1 = 0,2"));
    QCOMPARE(QString::fromStdString(reihe.zelle(1, 6)), QStringLiteral("nach 20: A + 50"));
    QCOMPARE(QString::fromStdString(reihe.zelle(2, 6)), QStringLiteral("keine"));

    // Computed here as the model plays it: 60 turns, A + 50 after turn 20,
    // B - 30 and k1 = 0.2 after turn 40.
    double a = 100, b = 0, k1 = 0.1;
    for (int turn = 1; turn <= 60; ++turn) {
        // The share going back is taken from B after the arrivals, so both amounts must be worked
        // out before a and b change. Turn 1: 10 arrive, 0.5 goes back, leaving A = 90.5 and B =
        // 9.5.
        const double arrived = b + k1 * a;
        const double back = 0.05 * arrived;
        a = a - k1 * a + back;
        b = arrived - back;
        // A disturbance acts after its turn has been played, so the new k1 is first used in turn
        // 41.
        if (turn == 20)
            a += 50;
        if (turn == 40) {
            b -= 30;
            k1 = 0.2;
        }
    }
    QCOMPARE(reihe.messung(0).a_ende, a);
    QCOMPARE(reihe.messung(0).b_ende, b);
    QVERIFY(reihe.messung(0).gleich_ab > 40);

    // Compared, its curves jump where it was disturbed, on a scale that
    // shows the counts after the jumps.
    const std::optional<Verlauf> verlauf = verlauf_von(reihe.messung(0).werte, reihe.messung(0).stoerungen);
    QVERIFY(verlauf);
    // Both disturbances make an entry for A, although the second changes A by 0, so the index into
    // the jumps matches the index into the disturbances.
    QCOMPARE(verlauf->spruenge_a.size(), std::size_t(2));
    QCOMPARE(verlauf->spruenge_a[0].spielzug, std::size_t(20));
    // The curve itself holds the count before the jump at its turn, and nachher the count after
    // it.
    QCOMPARE(verlauf->spruenge_a[0].nachher, verlauf->a[20] + 50);
    QCOMPARE(verlauf->spruenge_b[1].nachher, verlauf->b[40] - 30);
    QVERIFY(verlauf->reference >= verlauf->a[20] + 50);
}

void TestMessreihe::compared_runs_share_one_scale()
{
    Simulation simulation;
    simulation.berechne_spielzuege(100, 0, 0.5, 0.5, 20);
    const Verlauf current = verlauf_von(simulation);
    QCOMPARE(current.spielzuege(), std::size_t(20));
    QCOMPARE(current.reference, 100.0);

    // A run from 0 A scales by its largest count; the longer run sets the turns.
    const std::optional<Verlauf> from_b = verlauf_von({0, 300, 0.5, 0.5, 40});
    const std::optional<Verlauf> shorter = verlauf_von({50, 0, 0.5, 0.5, 10});
    // QVERIFY leaves the method when it fails, so the lines below read only filled optionals.
    QVERIFY(from_b && shorter);
    QCOMPARE(from_b->reference, 300.0);
    QCOMPARE(verlauf_von({0, 300, 0.5, 0.5, 40})->b, from_b->b); // the same counts each time
    const Skala own{current.reference, current.spielzuege()};
    QCOMPARE(gemeinsame_skala(own, {}).reference, 100.0);
    const std::vector<Verlauf> both{*from_b, *shorter};
    const Skala shared = gemeinsame_skala(own, both);
    QCOMPARE(shared.reference, 300.0);
    QCOMPARE(shared.right_turn, std::size_t(40));
    // The current run takes part in the choice too: its 20 turns outlast the 10 of the compared
    // one.
    QCOMPARE(gemeinsame_skala(own, std::vector<Verlauf>{*shorter}).right_turn, std::size_t(20));
    // A negative start scales by its magnitude.
    QCOMPARE(gemeinsame_skala(own, std::vector<Verlauf>{*verlauf_von({-500, 0, 0.5, 0.5, 3})}).reference, -500.0);
    // A run that is refused, here for its 10001 turns, gives an empty optional rather than a
    // shortened curve.
    QVERIFY(!verlauf_von({1, 0, 0.5, 0.5, 10001}));
}

void TestMessreihe::compared_runs_in_words()
{
    Messreihe reihe;
    reihe.nachrechnen({100, 0, 0.5, 0.5, 60});
    reihe.nachrechnen({0, 100, 0.5, 0.5, 3});
    reihe.nachrechnen({1000, 0, 0.1, 0.05, 5});
    QCOMPARE(vergleich_in_worten(reihe), std::string());
    reihe.im_diagramm_setzen(0, true);
    reihe.im_diagramm_setzen(2, true);
    QVERIFY(!reihe.im_diagramm(1));
    QCOMPARE(QString::fromStdString(vergleich_in_worten(reihe)),
             QStringLiteral("Gestrichelt zum Vergleich: Nr. 1 mit A 100, B 0, k1 0,5 und k2 0,5, nach Spielzug 60 "
                            "A 67 und B 33; Nr. 3 mit A 1000, B 0, k1 0,1 und k2 0,05, nach Spielzug 5 A 644 und "
                            "B 356."));
    // Removing a row renumbers the compared ones after it.
    reihe.entfernen(1);
    QVERIFY(QString::fromStdString(vergleich_in_worten(reihe)).contains(QStringLiteral("; Nr. 2 mit A 1000")));
    // A row's rule and disturbances are said with it, as the plot draws it.
    const std::vector<Stoerung> gestoert{{20, 20.0, 0.0, std::nullopt, std::nullopt}};
    reihe.nachrechnen({100, 0, 0.1, 0.05, 60}, gestoert, Regel::gleichzeitig);
    reihe.im_diagramm_setzen(2, true);
    QVERIFY2(QString::fromStdString(vergleich_in_worten(reihe))
                 .contains(QStringLiteral("; Nr. 3 mit A 100, B 0, k1 0,1 und k2 0,05, Regel gleichzeitig, Störung nach "
                                          "Spielzug 20: A + 20, nach Spielzug 60")),
             vergleich_in_worten(reihe).c_str());
    QCOMPARE(neue_zeile_in_worten(3), std::string("Neu in der Messreihe: Nr. 3."));
}

// K from the constants at the end, after the last disturbance; once the
// run has settled, B : A meets it.
void TestMessreihe::k_beside_b_to_a()
{
    Messreihe reihe;
    reihe.nachrechnen({100, 0, 0.1, 0.05, 300});
    QCOMPARE(reihe.zelle(0, 9), std::string("1,90"));
    QCOMPARE(reihe.zelle(0, 10), std::string("1,90"));
    const std::vector<Stoerung> other{{100, 0, 0, 0.2, std::nullopt}};
    reihe.nachrechnen({100, 0, 0.1, 0.05, 101}, other);
    QCOMPARE(reihe.zelle(1, 10), std::string("3,80"));
    QVERIFY(reihe.zelle(1, 9) != "3,80"); // not settled yet after the change
    QCOMPARE(messreihe_spalten[10], std::string_view("K aus k1, k2"));
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc output has to be
// included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestMessreihe)
#include "test_messreihe.moc"
