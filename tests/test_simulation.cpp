// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions.h"
#include "process_locale.h"
#include "simulation.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// Checks the turn-by-turn exchange between two counts, A and B, against hand-worked numbers, a
// separate recomputation and the known equilibrium, and checks which inputs are refused. A test
// plays runs through berechne_spielzuege on its own Simulation, then reads the recorded counts by
// turn number, entry 0 being the start. Refusal tests play the same accepted run on two objects,
// make the refused call on one and compare them with same_state. Qt Test runs a slot once for each
// row of the slot of the same name ending in _data.
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The same latest run: the same turns, initial count and counts of turns
// 0 to spielzug (the entries above hold nothing meaningful).
bool same_state(const Simulation &a, const Simulation &b)
{
    // The added 1 counts the entry of turn 0: a run of 5 turns compares 6 entries.
    const auto valid = std::size_t(a.spielzug()) + 1;
    // The turns are compared first, so the counts are read only when both runs reach equally far.
    // The counts must match exactly, and a NaN in them makes two runs unequal.
    return a.spielzug() == b.spielzug() && a.anfang_a() == b.anfang_a()
        && std::equal(a.anzahl_a().begin(), a.anzahl_a().begin() + valid, b.anzahl_a().begin())
        && std::equal(a.anzahl_b().begin(), a.anzahl_b().begin() + valid, b.anzahl_b().begin());
}

// A disturbed run played independently of the model's code: each turn in
// closed form, A' = A - k1 A + k2 (B + k1 A), the changes added after their
// turn.
std::vector<std::pair<double, double>> played(double a, double b, double k1, double k2, int turns,
                                              const std::vector<Stoerung> &stoerungen)
{
    // Starts with the initial counts, so that an index is a turn number and a run of n turns gives
    // n + 1 entries.
    std::vector<std::pair<double, double>> counts{{a, b}};
    for (int t = 1; t <= turns; ++t) {
        // B after it has received its share of A; the return flow is taken from this larger count.
        // With 100, 0, 0.1 and 0.05, moved is 10, A becomes 100 - 10 + 0.5 = 90.5 and B 9.5.
        const double moved = b + k1 * a;
        const double next_a = a - k1 * a + k2 * moved;
        b = moved - k2 * moved;
        a = next_a;
        // Recorded before the disturbances below, so the entry of a disturbed turn shows the
        // counts before the jump and only the next turn starts from the changed ones.
        counts.emplace_back(a, b);
        for (const Stoerung &s : stoerungen) {
            if (s.nach_spielzug == t) {
                a += s.aenderung_a;
                b += s.aenderung_b;
                // An absent constant keeps the one in force; a given one holds for the rest of the
                // run, or until a later disturbance replaces it.
                k1 = s.k1.value_or(k1);
                k2 = s.k2.value_or(k2);
            }
        }
    }
    return counts;
}

} // namespace

// Makes the vector known to Qt's meta-type system, through which addColumn and QFETCH hand over
// test data. It stands outside any namespace, as the macro requires.
Q_DECLARE_METATYPE(std::vector<Stoerung>)

class TestSimulation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot of this name once before the first test, so the locale call precedes
    // the number texts made later.
    void initTestCase() { adopt_environment_locale(); }

    void return_flow_uses_the_increased_b_count();
    void settles_two_to_one();
    void matches_worked_run_within_1e9();
    void one_turn_and_the_last_entry();
    void shorter_run_leaves_higher_entries();
    void refuses_without_changing_state_data();
    void refuses_without_changing_state();
    void computes_unchecked_values_as_they_come();
    void conserves_total_and_settles_at_equilibrium();
    void disturbed_runs_data();
    void disturbed_runs();
    void disturbances_out_of_order_are_refused();
    void both_transfers_at_once_data();
    void both_transfers_at_once();
    void at_once_settles_at_k2_to_k1_data();
    void at_once_settles_at_k2_to_k1();
};

// In turn 1, 50 go to B and half of the 50 there come back: 75 and 25. In turn 2, 37.5 go, B holds
// 62.5 and returns 31.25: 68.75 and 31.25.
void TestSimulation::return_flow_uses_the_increased_b_count()
{
    Simulation run;
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.5, 0.5, 3), RunOutcome::computed);
    QCOMPARE(run.spielzug(), 3);
    QCOMPARE(run.anfang_a(), std::int16_t(100));
    // Exact in binary, so compared exactly; a simultaneous exchange would give 50 and 50.
    const std::vector<double> a{100, 75, 68.75, 67.1875};
    const std::vector<double> b{0, 25, 31.25, 32.8125};
    for (int t = 0; t <= 3; ++t) {
        // Plain == because QCOMPARE allows doubles a small relative difference.
        QVERIFY(run.anzahl_a()[t] == a[t]);
        QVERIFY(run.anzahl_b()[t] == b[t]);
    }
}

// The equilibrium is A = k2 · total / (k1 + k2 - k1 k2) = 50 / 0.75, two thirds of 100. The
// distance to it falls to a quarter each turn, so after 60 turns the tolerance only has to cover
// rounding.
void TestSimulation::settles_two_to_one()
{
    Simulation run;
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.5, 0.5, 60), RunOutcome::computed);
    QVERIFY(std::fabs(run.anzahl_a()[60] - 200.0 / 3.0) < 1e-9);
    QVERIFY(std::fabs(run.anzahl_b()[60] - 100.0 / 3.0) < 1e-9);
}

void TestSimulation::matches_worked_run_within_1e9()
{
    Simulation run;
    // 0.1 and 0.05 have no exact binary form, hence the tolerance below. In turn 2, 90.5 move, B
    // holds 185.5 and returns 9.275, which gives A 823.775.
    QCOMPARE(run.berechne_spielzuege(1000, 0, 0.1, 0.05, 5), RunOutcome::computed);
    // The exact decimal values of the turn rule; rounded to six places they
    // read 905, 823.775, 754.327625, 694.950119, 644.182352.
    const double a[] = {1000, 905, 823.775, 754.327625, 694.950119375, 644.182352065625};
    // With its partner in a, every entry adds up to 1000, a quick check when these numbers are
    // edited.
    const double b[] = {0, 95, 176.225, 245.672375, 305.049880625, 355.817647934375};
    for (int t = 0; t <= 5; ++t) {
        QVERIFY(std::fabs(run.anzahl_a()[t] - a[t]) < 1e-9);
        QVERIFY(std::fabs(run.anzahl_b()[t] - b[t]) < 1e-9);
    }
}

// The smallest and the largest number of turns that are accepted.
void TestSimulation::one_turn_and_the_last_entry()
{
    Simulation run;
    QCOMPARE(run.berechne_spielzuege(10, 5, 0.2, 0.1, 1), RunOutcome::computed);
    QCOMPARE(run.spielzug(), 1);

    // Constants of 0 move nothing, so the start values must reach entry 10000 unaltered.
    QCOMPARE(run.berechne_spielzuege(7, 3, 0, 0, 10000), RunOutcome::computed);
    QCOMPARE(run.spielzug(), 10000);
    QVERIFY(run.anzahl_a()[10000] == 7.0);
    QVERIFY(run.anzahl_b()[10000] == 3.0);
}

void TestSimulation::shorter_run_leaves_higher_entries()
{
    Simulation run;
    run.berechne_spielzuege(100, 0, 0.5, 0.5, 10);
    // Taken before the second run. It is above 66, more than the 40 the second run has in total,
    // so a leftover cannot be mistaken for a newly computed count.
    const double old_a = run.anzahl_a()[10];
    run.berechne_spielzuege(40, 0, 0.1, 0.1, 4);
    QCOMPARE(run.spielzug(), 4);
    QVERIFY(run.anzahl_a()[10] == old_a);
    QVERIFY(run.anzahl_a()[0] == 40.0);
}

// One value is wrong in each row but the last, so the outcome names the value at fault.
void TestSimulation::refuses_without_changing_state_data()
{
    QTest::addColumn<double>("wert_a");
    QTest::addColumn<double>("wert_z");
    QTest::addColumn<RunOutcome>("outcome");

    QTest::newRow("turns 2.5") << 100.0 << 2.5 << RunOutcome::turns_refused;
    QTest::newRow("turns 0") << 100.0 << 0.0 << RunOutcome::turns_refused;
    QTest::newRow("turns -1") << 100.0 << -1.0 << RunOutcome::turns_refused;
    QTest::newRow("turns 10001") << 100.0 << 10001.0 << RunOutcome::turns_refused;
    // A conversion to a whole number before the range check would cut this to 10000 and let it
    // through.
    QTest::newRow("turns just above 10000") << 100.0 << 10000.000000001 << RunOutcome::turns_refused;
    QTest::newRow("turns NaN") << 100.0 << nan_value << RunOutcome::turns_refused;
    QTest::newRow("turns infinite") << 100.0 << infinity << RunOutcome::turns_refused;
    // Rounded half to even, 32767.5 becomes 32768 and -32768.6 becomes -32769, both outside 16
    // bits. The accepted -32768.5 in computes_unchecked_values_as_they_come is the near neighbour.
    QTest::newRow("A 32767.5") << 32767.5 << 3.0 << RunOutcome::initial_a_refused;
    QTest::newRow("A -32768.6") << -32768.6 << 3.0 << RunOutcome::initial_a_refused;
    QTest::newRow("A NaN") << nan_value << 3.0 << RunOutcome::initial_a_refused;
    QTest::newRow("A infinite") << -infinity << 3.0 << RunOutcome::initial_a_refused;
    // Fixes the order of the answers: with both values wrong, the initial count is the one
    // reported.
    QTest::newRow("both wrong: A is told") << nan_value << 2.5 << RunOutcome::initial_a_refused;
}

void TestSimulation::refuses_without_changing_state()
{
    QFETCH(double, wert_a);
    QFETCH(double, wert_z);
    QFETCH(RunOutcome, outcome);

    Simulation run, before;
    run.berechne_spielzuege(50, 20, 0.3, 0.2, 5);
    before.berechne_spielzuege(50, 20, 0.3, 0.2, 5);
    // B and the constants differ from those of the first run, so values written before the refusal
    // would show in the comparison.
    QCOMPARE(run.berechne_spielzuege(wert_a, 1, 0.5, 0.5, wert_z), outcome);
    QVERIFY(same_state(run, before));
}

void TestSimulation::computes_unchecked_values_as_they_come()
{
    Simulation run;
    // anfang_a holds the count rounded to 16 bits, while the run itself goes on with the unrounded
    // -32768.5.
    QCOMPARE(run.berechne_spielzuege(-32768.5, 0, 0, 0, 2), RunOutcome::computed);
    QCOMPARE(run.anfang_a(), std::int16_t(-32768));
    QVERIFY(run.anzahl_a()[2] == -32768.5);

    QCOMPARE(run.berechne_spielzuege(0, 50, 0.5, 0.5, 2), RunOutcome::computed);
    QVERIFY(run.anzahl_a()[1] == 25.0);

    // Rate constants above 1 drive the counts past the double range.
    QCOMPARE(run.berechne_spielzuege(100, 0, 7, 7, 10000), RunOutcome::computed);
    // The distance to the equilibrium grows by (1 - 7)(1 - 7) = 36 each turn and passes the double
    // range after about 200 turns. Infinities subtracted from each other then give NaN, so either
    // may stand here.
    QVERIFY(!std::isfinite(run.anzahl_a()[10000]));
    const std::string text = format_dreistellig(run.anzahl_a()[10000]);
    QVERIFY(text == "unendlich" || text == "-unendlich" || text == "undefiniert");
}

void TestSimulation::conserves_total_and_settles_at_equilibrium()
{
    // The fixed seed repeats the same cases from run to run with a given standard library.
    std::mt19937_64 generator(20261212);
    std::uniform_real_distribution<double> count(-1000.0, 1000.0);
    std::uniform_real_distribution<double> rate(0.01, 0.99);
    std::uniform_int_distribution<int> turns(1, max_spielzuege);
    Simulation run;
    for (int i = 0; i < 400; ++i) {
        const double a = count(generator), b = count(generator), k1 = rate(generator), k2 = rate(generator);
        // Odd cases play the full length; even ones draw a length and may stop well before the
        // equilibrium.
        const int z = i % 2 ? max_spielzuege : turns(generator);
        QCOMPARE(run.berechne_spielzuege(a, b, k1, k2, z), RunOutcome::computed);
        const double total = a + b;
        // Scaled by the absolute values because a and b may cancel: 1000 and -1000 add to 0 yet
        // still round like thousands. The 1.0 keeps the bound above zero for tiny counts.
        const double tolerance = 1e-9 * (std::fabs(a) + std::fabs(b) + 1.0);
        for (int t = 0; t <= z; t += 97)
            QVERIFY(std::fabs(run.anzahl_a()[t] + run.anzahl_b()[t] - total) < tolerance);
        // The distance to the equilibrium shrinks by (1 - k1)(1 - k2) every turn.
        const double equilibrium = k2 * total / (k1 + k2 - k1 * k2);
        // What is left of the starting distance after z turns. A fixed bound would fail short
        // runs: with both constants 0.01, one turn leaves 98.01 percent of it.
        const double left = std::pow((1 - k1) * (1 - k2), z) * std::fabs(a - equilibrium);
        QVERIFY2(std::fabs(run.anzahl_a()[z] - equilibrium) <= left + tolerance,
                 qPrintable(QString("case %1: A=%2 B=%3 k1=%4 k2=%5 z=%6").arg(i).arg(a).arg(b).arg(k1).arg(k2).arg(z)));
    }
}

void TestSimulation::disturbed_runs_data()
{
    // A Stoerung lists its turn, the changes of A and B, then the new k1 and k2, where {} keeps
    // the constant in force.
    QTest::addColumn<std::vector<Stoerung>>("stoerungen");
    QTest::addColumn<int>("turns");
    QTest::newRow("A added") << std::vector<Stoerung>{{20, 20, 0, {}, {}}} << 60;
    QTest::newRow("B taken away") << std::vector<Stoerung>{{30, 0, -25.5, {}, {}}} << 60;
    QTest::newRow("k1 and k2 replaced") << std::vector<Stoerung>{{10, 0, 0, 0.3, 0.02}} << 60;
    // Turn 59 is the last one allowed in a run of 60, since a turn has to follow the change.
    QTest::newRow("three, at the first and the last turn allowed")
        << std::vector<Stoerung>{{1, -50, 50, {}, {}}, {30, 0, 0, {}, 0.2}, {59, 1000, 0, 0.5, {}}} << 60;
    QTest::newRow("a long run") << std::vector<Stoerung>{{5000, 10, 10, 0.01, {}}} << 10000;
}

// Turn n keeps the counts the model computed; turn n + 1 starts from the
// changed counts with the constants then in force.
void TestSimulation::disturbed_runs()
{
    QFETCH(std::vector<Stoerung>, stoerungen);
    QFETCH(int, turns);
    Simulation run;
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.1, 0.05, turns, stoerungen), RunOutcome::computed);
    const auto expected = played(100, 0, 0.1, 0.05, turns, stoerungen);
    for (int t = 0; t <= turns; ++t) {
        QVERIFY2(std::abs(run.anzahl_a()[std::size_t(t)] - expected[std::size_t(t)].first) <= 1e-9,
                 qPrintable(QString::number(t)));
        QVERIFY2(std::abs(run.anzahl_b()[std::size_t(t)] - expected[std::size_t(t)].second) <= 1e-9,
                 qPrintable(QString::number(t)));
    }
    QCOMPARE(run.spruenge().size(), stoerungen.size());
    for (std::size_t i = 0; i < stoerungen.size(); ++i) {
        const Sprung &sprung = run.spruenge()[i];
        const auto t = std::size_t(stoerungen[i].nach_spielzug);
        QCOMPARE(sprung.stoerung.nach_spielzug, stoerungen[i].nach_spielzug);
        QCOMPARE(sprung.a_vorher, run.anzahl_a()[t]);
        QCOMPARE(sprung.b_vorher, run.anzahl_b()[t]);
        QCOMPARE(sprung.a_nachher, run.anzahl_a()[t] + stoerungen[i].aenderung_a);
        QCOMPARE(sprung.b_nachher, run.anzahl_b()[t] + stoerungen[i].aenderung_b);
    }
    const auto before = stand_vor_stoerungen(100, 0, 0.1, 0.05, stoerungen);
    for (std::size_t i = 0; i < stoerungen.size(); ++i) {
        QCOMPARE(before[i][0], run.spruenge()[i].a_vorher);
        QCOMPARE(before[i][1], run.spruenge()[i].b_vorher);
    }

    // Worked by hand: 100, 0, 0.5, 0.5 gives A 75, B 25 after turn 1; with
    // 25 A added, turn 2 moves 50 to B and 37.5 back.
    const std::vector<Stoerung> added{{1, 25, 0, {}, {}}};
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.5, 0.5, 2, added), RunOutcome::computed);
    QCOMPARE(run.anzahl_a()[1], 75.0);
    QCOMPARE(run.anzahl_a()[2], 87.5);
    QCOMPARE(run.anzahl_b()[2], 37.5);
    // Taken away whole as the list rounds it (B 31.25 shows as 031): empty,
    // not 0.25; one less leaves what is left; a count already below zero
    // keeps what it is given.
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.5, 0.5, 3, std::vector<Stoerung>{{2, 0, -31, {}, {}}}),
             RunOutcome::computed);
    QCOMPARE(run.spruenge()[0].b_nachher, 0.0);
    QCOMPARE(run.anzahl_b()[3], 0.5 * (0.5 * 68.75));
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.5, 0.5, 3, std::vector<Stoerung>{{2, 0, -30, {}, {}}}),
             RunOutcome::computed);
    QCOMPARE(run.spruenge()[0].b_nachher, 1.25);
    QCOMPARE(run.berechne_spielzuege(100, 0, 3, 0, 2, std::vector<Stoerung>{{1, -10, 0, {}, {}}}),
             RunOutcome::computed);
    QCOMPARE(run.spruenge()[0].a_nachher, -210.0);
    // Without a disturbance nothing is left of one before.
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.5, 0.5, 2), RunOutcome::computed);
    QVERIFY(run.spruenge().empty());
    QCOMPARE(run.anzahl_a()[2], 68.75);
}

void TestSimulation::disturbances_out_of_order_are_refused()
{
    Simulation run, untouched;
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.5, 0.5, 3), RunOutcome::computed);
    QCOMPARE(untouched.berechne_spielzuege(100, 0, 0.5, 0.5, 3), RunOutcome::computed);
    // Refused are turn 0, the run's own last turn, a turn going back, a repeated turn and a list
    // of four.
    for (const std::vector<Stoerung> &refused :
         {std::vector<Stoerung>{{0, 1, 0, {}, {}}}, std::vector<Stoerung>{{10, 1, 0, {}, {}}},
          std::vector<Stoerung>{{2, 1, 0, {}, {}}, {1, 1, 0, {}, {}}},
          std::vector<Stoerung>{{1, 1, 0, {}, {}}, {1, 1, 0, {}, {}}},
          std::vector<Stoerung>(4, Stoerung{1, 1, 0, {}, {}})}) {
        // Asks for 10 turns where the run shown has 3, so a run taken over despite the refusal
        // would show in spielzug.
        QCOMPARE(run.berechne_spielzuege(100, 0, 0.5, 0.5, 10, refused), RunOutcome::stoerung_refused);
        QVERIFY(same_state(run, untouched));
    }
}

void TestSimulation::both_transfers_at_once_data()
{
    QTest::addColumn<QList<double>>("run");
    QTest::addColumn<std::vector<Stoerung>>("stoerungen");
    QTest::newRow("worked") << QList<double>{100, 0, 0.5, 0.5, 3} << std::vector<Stoerung>{};
    QTest::newRow("k zero") << QList<double>{100, 20, 0, 0, 10} << std::vector<Stoerung>{};
    QTest::newRow("k one: all change places") << QList<double>{100, 20, 1, 1, 5} << std::vector<Stoerung>{};
    QTest::newRow("growing without bound") << QList<double>{100, 0, 3, 2, 200} << std::vector<Stoerung>{};
    QTest::newRow("disturbed")
        << QList<double>{100, 0, 0.1, 0.05, 120}
        << std::vector<Stoerung>{{30, 50, 0, {}, {}}, {60, 0, -20, 0.3, {}}, {90, 0, 0, {}, 0.1}};
}

// Both portions from the counts at the turn's start, grouped as written:
// B' = (B + k1 A) - k2 B, A' = (A - k1 A) + k2 B.
void TestSimulation::both_transfers_at_once()
{
    QFETCH(QList<double>, run);
    QFETCH(std::vector<Stoerung>, stoerungen);
    Simulation s;
    QCOMPARE(s.berechne_spielzuege(run[0], run[1], run[2], run[3], run[4], stoerungen, Regel::gleichzeitig),
             RunOutcome::computed);
    QCOMPARE(s.regel(), Regel::gleichzeitig);
    double a = run[0], b = run[1], k1 = run[2], k2 = run[3];
    auto next = stoerungen.begin();
    for (int t = 1; t <= int(run[4]); ++t) {
        const double ab = k1 * a, ba = k2 * b;
        const double a_neu = (a - ab) + ba, b_neu = (b + ab) - ba;
        a = a_neu;
        b = b_neu;
        const auto i = std::size_t(t);
        QVERIFY2(s.anzahl_a()[i] == a || (std::isnan(a) && std::isnan(s.anzahl_a()[i])), qPrintable(QString::number(t)));
        QVERIFY2(s.anzahl_b()[i] == b || (std::isnan(b) && std::isnan(s.anzahl_b()[i])), qPrintable(QString::number(t)));
        QVERIFY(s.uebergang_ab()[i] == ab || std::isnan(ab));
        QVERIFY(s.uebergang_ba()[i] == ba || std::isnan(ba));
        if (next != stoerungen.end() && next->nach_spielzug == t) {
            a = nach_stoerung(a, next->aenderung_a);
            b = nach_stoerung(b, next->aenderung_b);
            k1 = next->k1.value_or(k1);
            k2 = next->k2.value_or(k2);
            ++next;
        }
    }
    // Worked by hand: 100 and 0 with k1 = k2 = 0.5 give 50 and 50 at once.
    QCOMPARE(s.berechne_spielzuege(100, 0, 0.5, 0.5, 1, {}, Regel::gleichzeitig), RunOutcome::computed);
    QCOMPARE(s.anzahl_a()[1], 50.0);
    QCOMPARE(s.anzahl_b()[1], 50.0);
    // The program's own rule stays the default.
    QCOMPARE(s.berechne_spielzuege(100, 0, 0.5, 0.5, 1), RunOutcome::computed);
    QCOMPARE(s.anzahl_a()[1], 75.0);
    QCOMPARE(s.regel(), Regel::nacheinander);
}

void TestSimulation::at_once_settles_at_k2_to_k1_data()
{
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::newRow("0.5, 0.5") << 0.5 << 0.5;
    QTest::newRow("0.1, 0.05") << 0.1 << 0.05;
    QTest::newRow("0.3, 0.1") << 0.3 << 0.1;
    QTest::newRow("0.02, 0.2") << 0.02 << 0.2;
}

void TestSimulation::at_once_settles_at_k2_to_k1()
{
    QFETCH(double, k1);
    QFETCH(double, k2);
    Simulation s;
    QCOMPARE(s.berechne_spielzuege(300, 0, k1, k2, 3000, {}, Regel::gleichzeitig), RunOutcome::computed);
    QVERIFY(std::abs(s.anzahl_a()[3000] / s.anzahl_b()[3000] - k2 / k1) < 1e-9);
    QVERIFY(std::abs(s.anzahl_a()[3000] + s.anzahl_b()[3000] - 300) < 1e-9);
}

// Builds a main without an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_APPLESS_MAIN(TestSimulation)
#include "test_simulation.moc"
