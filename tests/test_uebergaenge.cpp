// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The two transfers of every turn, the turn from which they are equally
// fast, and K, against values computed here turn by turn.
#include "conversions.h"
#include "simulation.h"
#include "uebergaenge.h"

#include <QtTest>

#include <cmath>
#include <optional>
#include <vector>

namespace {

struct Gespielt
{
    std::vector<double> ab, ba; // index t: turn t's, from 1
};

// The turn rule written out again: k1 of A to B, then k2 of the increased
// B back, a disturbance after its turn.
Gespielt played(double a, double b, double k1, double k2, int turns, const std::vector<Stoerung> &stoerungen)
{
    Gespielt g{{0.0}, {0.0}};
    auto next = stoerungen.begin();
    for (int t = 1; t <= turns; ++t) {
        const double ab = k1 * a;
        const double b_mehr = b + ab;
        const double ba = k2 * b_mehr;
        a = (a - ab) + ba;
        b = b_mehr - ba;
        g.ab.push_back(ab);
        g.ba.push_back(ba);
        if (next != stoerungen.end() && next->nach_spielzug == t) {
            a = nach_stoerung(a, next->aenderung_a);
            b = nach_stoerung(b, next->aenderung_b);
            k1 = next->k1.value_or(k1);
            k2 = next->k2.value_or(k2);
            ++next;
        }
    }
    return g;
}

// The first turn of [von, bis] from which they differ by less than a half.
std::optional<std::size_t> equal_from(const Gespielt &g, std::size_t von, std::size_t bis)
{
    std::optional<std::size_t> found;
    for (std::size_t t = bis + 1; t-- > von;) {
        if (!(std::abs(g.ab[t] - g.ba[t]) < 0.5))
            break;
        found = t;
    }
    return found;
}

} // namespace

class TestUebergaenge : public QObject
{
    Q_OBJECT

private slots:
    void transfers_and_equal_speed_data();
    void transfers_and_equal_speed();
    void the_words();
    void k_from_the_constants_data();
    void k_from_the_constants();
};

void TestUebergaenge::transfers_and_equal_speed_data()
{
    QTest::addColumn<QList<double>>("run");
    QTest::addColumn<std::vector<Stoerung>>("stoerungen");

    QTest::newRow("settles") << QList<double>{100, 0, 0.1, 0.05, 200} << std::vector<Stoerung>{};
    QTest::newRow("k1 zero: nothing moves") << QList<double>{100, 0, 0, 0.5, 20} << std::vector<Stoerung>{};
    QTest::newRow("k2 zero: all goes to B") << QList<double>{100, 0, 0.5, 0, 30} << std::vector<Stoerung>{};
    QTest::newRow("still differing at the end") << QList<double>{1000, 0, 0.1, 0.05, 5} << std::vector<Stoerung>{};
    QTest::newRow("never settling, k above 1") << QList<double>{100, 0, 3, 0, 30} << std::vector<Stoerung>{};
    QTest::newRow("overflow") << QList<double>{1, 0, 1e308, 0, 5} << std::vector<Stoerung>{};
    QTest::newRow("disturbed three times")
        << QList<double>{100, 0, 0.1, 0.05, 300}
        << std::vector<Stoerung>{{60, 50, 0, {}, {}}, {150, 0, -30, {}, {}}, {200, 0, 0, 0.3, {}}};
    QTest::newRow("disturbed just before the end") << QList<double>{100, 0, 0.5, 0.5, 40}
                                                   << std::vector<Stoerung>{{39, 0, 20, {}, {}}};
}

void TestUebergaenge::transfers_and_equal_speed()
{
    QFETCH(QList<double>, run);
    QFETCH(std::vector<Stoerung>, stoerungen);
    Simulation s;
    QCOMPARE(s.berechne_spielzuege(run[0], run[1], run[2], run[3], run[4], stoerungen), RunOutcome::computed);
    const int turns = int(run[4]);
    const Gespielt g = played(run[0], run[1], run[2], run[3], turns, stoerungen);
    for (int t = 1; t <= turns; ++t) {
        const auto i = std::size_t(t);
        // The same doubles as the model's, NaN for NaN.
        QVERIFY2(s.uebergang_ab()[i] == g.ab[i] || (std::isnan(g.ab[i]) && std::isnan(s.uebergang_ab()[i])),
                 qPrintable(QString::number(t)));
        QVERIFY2(s.uebergang_ba()[i] == g.ba[i] || (std::isnan(g.ba[i]) && std::isnan(s.uebergang_ba()[i])),
                 qPrintable(QString::number(t)));
        // A changes by exactly their difference, from the count the turn
        // starts with (after a disturbance, the changed one).
        double start = s.anzahl_a()[i - 1];
        for (const Sprung &sprung : s.spruenge()) {
            if (sprung.stoerung.nach_spielzug == t - 1)
                start = sprung.a_nachher;
        }
        if (std::isfinite(g.ab[i]) && std::isfinite(g.ba[i]) && std::isfinite(start))
            QCOMPARE(s.anzahl_a()[i], (start - g.ab[i]) + g.ba[i]);
    }
    const std::vector<GleichSchnell> strecken = gleich_schnell(s);
    QCOMPARE(strecken.size(), stoerungen.size() + 1);
    std::size_t von = 1;
    for (std::size_t i = 0; i < strecken.size(); ++i) {
        const std::size_t bis = i < stoerungen.size() ? std::size_t(stoerungen[i].nach_spielzug) : std::size_t(turns);
        QCOMPARE(strecken[i].von, von);
        QCOMPARE(strecken[i].bis, bis);
        QCOMPARE(strecken[i].ab, equal_from(g, von, bis));
        von = bis + 1;
    }
}

// What the view says, for a settling run and one disturbed.
void TestUebergaenge::the_words()
{
    Simulation s;
    QCOMPARE(s.berechne_spielzuege(100, 0, 0.1, 0.05, 60), RunOutcome::computed);
    const std::size_t from = *gleich_schnell(s).front().ab;
    QCOMPARE(QString::fromStdString(uebergaenge_in_worten(s)),
             QStringLiteral("Übergänge je Spielzug: Spielzug 1: 10,00 von A nach B, 0,50 von B nach A; Spielzug 60: "
                            "%1 von A nach B, %2 von B nach A. Gleich schnell ab Spielzug %3.")
                 .arg(QString::fromStdString(format_zwei_stellen(s.uebergang_ab()[60])),
                      QString::fromStdString(format_zwei_stellen(s.uebergang_ba()[60])))
                 .arg(from));
    const std::vector<Stoerung> pour{{40, 50, 0, {}, {}}};
    QCOMPARE(s.berechne_spielzuege(100, 0, 0.1, 0.05, 45, pour), RunOutcome::computed);
    QVERIFY2(QString::fromStdString(uebergaenge_in_worten(s))
                 .endsWith(QStringLiteral(" Nach der Störung nach Spielzug 40 bis Spielzug 45 noch nicht wieder gleich "
                                          "schnell.")),
             uebergaenge_in_worten(s).c_str());
    // A disturbance late in the run: what holds for the last turn alone is
    // claimed neither of the counts nor of the transfers.
    for (int nach = 50; nach < 60; ++nach) {
        const std::vector<Stoerung> late{{nach, 0, 0, 0.2, {}}};
        QCOMPARE(s.berechne_spielzuege(100, 0, 0.1, 0.05, 60, late), RunOutcome::computed);
        QVERIFY2(!QString::fromStdString(uebergaenge_in_worten(s)).contains("gleich schnell ab Spielzug 60"),
                 uebergaenge_in_worten(s).c_str());
    }
    QCOMPARE(s.berechne_spielzuege(1000, 0, 0.1, 0.05, 1), RunOutcome::computed);
    QCOMPARE(QString::fromStdString(uebergaenge_in_worten(s)),
             QStringLiteral("Übergänge je Spielzug: Spielzug 1: 100,00 von A nach B, 5,00 von B nach A. Bis Spielzug 1 "
                            "noch nicht gleich schnell."));
}

void TestUebergaenge::k_from_the_constants_data()
{
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::addColumn<QString>("k");
    QTest::newRow("0.1, 0.05") << 0.1 << 0.05 << "1,90";
    QTest::newRow("0.5, 0.5") << 0.5 << 0.5 << "0,50";
    QTest::newRow("k1 zero") << 0.0 << 0.5 << "0,00";
    QTest::newRow("k2 zero") << 0.5 << 0.0 << "unendlich";
    QTest::newRow("both zero") << 0.0 << 0.0 << "undefiniert";
    QTest::newRow("k2 one") << 0.3 << 1.0 << "0,00";
}

// K = k1 (1 - k2) / k2, and a run settles at B : A = K.
void TestUebergaenge::k_from_the_constants()
{
    QFETCH(double, k1);
    QFETCH(double, k2);
    QFETCH(QString, k);
    QCOMPARE(QString::fromStdString(format_zwei_stellen(gleichgewichtskonstante(k1, k2))), k);
    if (k1 > 0 && k2 > 0) {
        Simulation s;
        QCOMPARE(s.berechne_spielzuege(100, 0, k1, k2, 2000), RunOutcome::computed);
        QVERIFY(std::abs(s.anzahl_b()[2000] / s.anzahl_a()[2000] - gleichgewichtskonstante(k1, k2)) < 1e-9);
        // Both transfers at once, as with two tubes: K = k1 / k2.
        QCOMPARE(s.berechne_spielzuege(100, 0, k1, k2, 2000, {}, Regel::gleichzeitig), RunOutcome::computed);
        QCOMPARE(gleichgewichtskonstante(k1, k2, Regel::gleichzeitig), k1 / k2);
        QVERIFY(std::abs(s.anzahl_b()[2000] / s.anzahl_a()[2000] - k1 / k2) < 1e-9);
    }
}

QTEST_APPLESS_MAIN(TestUebergaenge)
#include "test_uebergaenge.moc"
