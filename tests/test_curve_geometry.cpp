// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Which lines the plot draws and what it says of a run, decided without a
// toolkit; every front end draws these.
#include "curve_geometry.h"
#include "run_in_words.h"
#include "simulation.h"

#include <QtTest>

#include <limits>
#include <vector>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

} // namespace

class TestCurveGeometry : public QObject
{
    Q_OBJECT

private slots:
    void one_segment_per_turn_across_the_area();
    void scale_reference_data();
    void scale_reference();
    void segments_are_clipped_and_finite();
    void settles_where_the_rounded_counts_stop_changing_data();
    void settles_where_the_rounded_counts_stop_changing();
    void pixel_columns_keep_the_turns_that_shape_the_curve();
    void a_disturbed_curve_jumps_at_its_turn();
};

void TestCurveGeometry::one_segment_per_turn_across_the_area()
{
    const std::vector<double> a{100, 75, 68.75, 67.1875};
    const std::vector<Segment> segments = curve_segments(a, 100, 300, 200);
    QCOMPARE(segments.size(), std::size_t(3));
    QCOMPARE(segments[0], (Segment{0, 0, 100, 50}));
    QCOMPARE(segments[1], (Segment{100, 50, 200, 62.5}));
    QCOMPARE(segments[2].x2, 300.0);
    QCOMPARE(segments[2].y2, 200 - 67.1875 * 2);

    const std::vector<double> one_turn{100, 50};
    QCOMPARE(curve_segments(one_turn, 100, 300, 200), std::vector<Segment>{(Segment{0, 0, 300, 100})});
    QVERIFY(curve_segments(std::vector<double>{100}, 100, 300, 200).empty());

    // Beside a run twice as long, this one takes the left half.
    const std::vector<Segment> half = curve_segments(a, 100, 300, 200, 6);
    QCOMPARE(half[0], (Segment{0, 0, 50, 50}));
    QCOMPARE(half[2].x2, 150.0);
    QCOMPARE(drawn_segments(a, 100, 300, 200, 1, 6), half);
}

void TestCurveGeometry::scale_reference_data()
{
    QTest::addColumn<int>("anfang_a");
    QTest::addColumn<std::vector<double>>("a");
    QTest::addColumn<std::vector<double>>("b");
    QTest::addColumn<double>("reference");

    QTest::newRow("initial A count") << 100 << std::vector<double>{100, 300} << std::vector<double>{0, 5} << 100.0;
    QTest::newRow("negative initial A count") << -7 << std::vector<double>{-7, 1} << std::vector<double>{0, 0} << -7.0;
    QTest::newRow("zero: largest count of both curves")
        << 0 << std::vector<double>{0, 25} << std::vector<double>{50, 25} << 50.0;
    QTest::newRow("zero: magnitude of negative counts")
        << 0 << std::vector<double>{0, -80} << std::vector<double>{10, 5} << 80.0;
    QTest::newRow("zero: non-finite counts ignored")
        << 0 << std::vector<double>{0.2, infinity} << std::vector<double>{nan_value, 3} << 3.0;
    QTest::newRow("zero: nothing to scale by") << 0 << std::vector<double>{0, 0} << std::vector<double>{0, 0} << 0.0;
}

void TestCurveGeometry::scale_reference()
{
    QFETCH(int, anfang_a);
    QFETCH(std::vector<double>, a);
    QFETCH(std::vector<double>, b);
    QFETCH(double, reference);
    QCOMPARE(vertical_reference(std::int16_t(anfang_a), a, b), reference);
}

void TestCurveGeometry::segments_are_clipped_and_finite()
{
    const auto inside = [](double x, double y) { return x >= -1 && x <= 101 && y >= -1 && y <= 101; };
    // Counts far above the top edge, a jump to infinity and back, NaN.
    const std::vector<double> counts{50, 1e300, 50, infinity, 50, nan_value, 50, -1e12, 50};
    const std::vector<Segment> segments = curve_segments(counts, 100, 100, 100);
    for (const Segment &segment : segments)
        QVERIFY(inside(segment.x1, segment.y1) && inside(segment.x2, segment.y2));
    // Only the two segments through 1e300 and the two through -1e12 are left, clipped.
    QCOMPARE(segments.size(), std::size_t(4));
    QCOMPARE(segments[0].x1, 0.0);
    QCOMPARE(segments[0].y1, 50.0);
    QCOMPARE(segments[0].y2, -1.0);

    // All on the bottom edge when there is nothing to scale by.
    for (const Segment &segment : curve_segments(std::vector<double>{0, 0, 0}, 0, 100, 100)) {
        QCOMPARE(segment.y1, 100.0);
        QCOMPARE(segment.y2, 100.0);
    }
}

void TestCurveGeometry::settles_where_the_rounded_counts_stop_changing_data()
{
    QTest::addColumn<std::vector<double>>("a");
    QTest::addColumn<std::vector<double>>("b");
    QTest::addColumn<int>("turn");

    QTest::newRow("never changes") << std::vector<double>{5, 5, 5} << std::vector<double>{1, 1, 1} << 0;
    QTest::newRow("rounds alike from turn 2") << std::vector<double>{9, 7.6, 7.5, 8.4} << std::vector<double>{0, 1, 2, 2.4} << 2;
    QTest::newRow("B still changes at the last turn") << std::vector<double>{5, 5, 5} << std::vector<double>{1, 1, 2} << 2;
    QTest::newRow("minus zero and zero look alike") << std::vector<double>{1, -0.4, 0.3} << std::vector<double>{0, 0, 0} << 1;
    QTest::newRow("undefined stays undefined")
        << std::vector<double>{1, infinity, nan_value, nan_value} << std::vector<double>{0, -infinity, nan_value, nan_value} << 2;
}

void TestCurveGeometry::settles_where_the_rounded_counts_stop_changing()
{
    QFETCH(std::vector<double>, a);
    QFETCH(std::vector<double>, b);
    QFETCH(int, turn);
    QCOMPARE(settled_from(a, b), std::size_t(turn));
}

void TestCurveGeometry::pixel_columns_keep_the_turns_that_shape_the_curve()
{
    // Two pixels per turn and one turn per pixel: every turn.
    const std::vector<double> counts{5, 1, 9, 4, 7, 3, 8, 2};
    QCOMPARE(drawn_turns(counts, 2.0), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(drawn_turns(counts, 1.0).size(), counts.size());
    // Four turns per column: first, lowest, highest, last of each, in turn order.
    QCOMPARE(drawn_turns(counts, 0.25), (std::vector<std::size_t>{0, 1, 2, 3, 4, 6, 7}));
    // An area without width: one column.
    QCOMPARE(drawn_turns(counts, 0.0), (std::vector<std::size_t>{0, 1, 2, 7}));
    QCOMPARE(drawn_turns(counts, -0.0), (std::vector<std::size_t>{0, 1, 2, 7}));
    QCOMPARE(drawn_turns(counts, -0.5), (std::vector<std::size_t>{0, 1, 2, 7}));
    const std::vector<double> longer{5, 1, 9, 4, 6, 4, 7, 3, 8, 2, 5, 5};
    QCOMPARE(drawn_turns(longer, 1.0 / 6), (std::vector<std::size_t>{0, 1, 2, 5, 6, 8, 9, 11}));
    // A break in the curve stays a break: one non-finite turn per stretch.
    const std::vector<double> broken{1, 2, infinity, nan_value, 3, 0, 4, 4};
    QCOMPARE(drawn_turns(broken, 0.125), (std::vector<std::size_t>{0, 1, 2, 4, 5, 6, 7}));
    QVERIFY(drawn_turns(std::vector<double>{}, 0.5).empty());
}

// 100 A, k1 = 0.5, k2 = 0.5 over 4 turns, 25 added after turn 1, on an
// area of 400 by 100 with 100 at the top: the curve runs to turn 1, jumps
// up at x = 100 and goes on from the count after.
void TestCurveGeometry::a_disturbed_curve_jumps_at_its_turn()
{
    Simulation run;
    const std::vector<Stoerung> added{{1, 25, 0, {}, {}}};
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.5, 0.5, 4, added), RunOutcome::computed);
    const std::span<const double> a(run.anzahl_a().data(), 5), b(run.anzahl_b().data(), 5);
    const std::vector<Sprungstelle> jumps{{1, run.spruenge()[0].a_nachher}};
    // Every count shows: 100 after the jump is the largest, and the rule
    // takes the larger of it and the initial A.
    QCOMPARE(vertical_reference(run.anfang_a(), a, b, std::vector<double>{100, 25}), 100.0);
    QCOMPARE(vertical_reference(50, a, b, std::vector<double>{120}), 120.0);
    QCOMPARE(vertical_reference(-300, a, b, std::vector<double>{120}), 300.0);

    const std::vector<Segment> drawn = drawn_segments(a, jumps, 100, 400, 100, 1.0);
    const double a2 = run.anzahl_a()[2], a3 = run.anzahl_a()[3], a4 = run.anzahl_a()[4];
    QCOMPARE(drawn, (std::vector<Segment>{{0, 0, 100, 25},
                                          {100, 25, 100, 0},
                                          {100, 0, 200, 100 - a2},
                                          {200, 100 - a2, 300, 100 - a3},
                                          {300, 100 - a3, 400, 100 - a4}}));
    // Without jumps, the curve as before.
    QCOMPARE(drawn_segments(a, std::span<const Sprungstelle>(), 100, 400, 100, 1.0),
             drawn_segments(a, 100, 400, 100, 1.0));
}

QTEST_APPLESS_MAIN(TestCurveGeometry)
#include "test_curve_geometry.moc"
