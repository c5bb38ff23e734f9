// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "context_menu_probe.h"
#include "curve_geometry.h"
#include "curve_plot.h"
#include "run_in_words.h"
#include "sample_run.h"

#include <QClipboard>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

} // namespace

class TestCurvePlot : public QObject
{
    Q_OBJECT

private slots:
    void one_segment_per_turn_across_the_area();
    void scale_reference_data();
    void scale_reference();
    void segments_are_clipped_and_finite();
    void curves_are_painted_where_they_belong();
    void shorter_run_leaves_no_trace();
    void settles_where_the_rounded_counts_stop_changing_data();
    void settles_where_the_rounded_counts_stop_changing();
    void image_is_the_inner_area_as_painted_data();
    void image_is_the_inner_area_as_painted();
    void copies_the_image_only_after_a_run();
    void pixel_columns_keep_the_turns_that_shape_the_curve();
    void pixel_columns_draw_the_picture_of_every_turn_data();
    void pixel_columns_draw_the_picture_of_every_turn();
};

void TestCurvePlot::one_segment_per_turn_across_the_area()
{
    const QSizeF area(300, 200);
    const std::vector<double> a{100, 75, 68.75, 67.1875};
    const QList<QLineF> segments = curve_segments(a, 100, area);
    QCOMPARE(segments.size(), 3);
    QCOMPARE(segments[0], QLineF(0, 0, 100, 50));
    QCOMPARE(segments[1], QLineF(100, 50, 200, 62.5));
    QCOMPARE(segments[2].p2(), QPointF(300, 200 - 67.1875 * 2));

    const std::vector<double> one_turn{100, 50};
    QCOMPARE(curve_segments(one_turn, 100, area), QList<QLineF>{QLineF(0, 0, 300, 100)});
    QVERIFY(curve_segments(std::vector<double>{100}, 100, area).isEmpty());
}

void TestCurvePlot::scale_reference_data()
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

void TestCurvePlot::scale_reference()
{
    QFETCH(int, anfang_a);
    QFETCH(std::vector<double>, a);
    QFETCH(std::vector<double>, b);
    QFETCH(double, reference);
    QCOMPARE(vertical_reference(std::int16_t(anfang_a), a, b), reference);
}

void TestCurvePlot::segments_are_clipped_and_finite()
{
    const QSizeF area(100, 100);
    const QRectF box(-1, -1, 102, 102);
    // Counts far above the top edge, a jump to infinity and back, NaN.
    const std::vector<double> counts{50, 1e300, 50, infinity, 50, nan_value, 50, -1e12, 50};
    const QList<QLineF> segments = curve_segments(counts, 100, area);
    for (const QLineF &segment : segments) {
        QVERIFY(box.contains(segment.p1()) && box.contains(segment.p2()));
    }
    // Only the two segments through 1e300 and the two through -1e12 are left, clipped.
    QCOMPARE(segments.size(), 4);
    QCOMPARE(segments[0].p1(), QPointF(0, 50));
    QCOMPARE(segments[0].p2().y(), -1.0);

    // All on the bottom edge when there is nothing to scale by.
    for (const QLineF &segment : curve_segments(std::vector<double>{0, 0, 0}, 0, area))
        QCOMPARE(segment, QLineF(segment.p1().x(), 100, segment.p2().x(), 100));
}

void TestCurvePlot::curves_are_painted_where_they_belong()
{
    CurvePlot plot;
    plot.resize(281, 257);
    plot.grafik(run_of(100, 0, 0.5, 0.5, 3));
    const QImage image = plot.grab().toImage();
    const QRect inner = plot.contentsRect();
    const QColor background = plot.palette().color(QPalette::Base);
    const auto inked = [&](double x, double y) {
        const QPoint at = ((inner.topLeft() + QPointF(x, y)) * image.devicePixelRatio()).toPoint();
        for (const QPoint &near : {QPoint(0, 0), QPoint(0, 1), QPoint(0, -1)}) {
            if (image.pixelColor(at + near) != background)
                return true;
        }
        return false;
    };
    const double w = inner.width(), h = inner.height();
    QVERIFY(inked(1, 0.5));                           // A starts at the top-left corner
    QVERIFY(inked(1, h - 1));                         // B starts at the bottom-left corner
    QVERIFY(inked(w / 3, h / 4));                     // A after turn 1: 75 of 100
    QVERIFY(inked(w / 2, h - (75 + 68.75) / 2 / 100 * h));
    QVERIFY(inked(w / 2, h - (25 + 31.25) / 2 / 100 * h));
    QVERIFY(!inked(w / 2, h / 2));
    QVERIFY(!inked(w / 6, h - 0.5 * h));
}

void TestCurvePlot::shorter_run_leaves_no_trace()
{
    CurvePlot plot;
    plot.resize(281, 257);
    plot.grafik(run_of(100, 0, 0.05, 0.05, 40));
    const QImage long_run = plot.grab().toImage();
    plot.grafik(run_of(100, 0, 0, 0, 1));
    const QImage short_run = plot.grab().toImage();
    const QRect inner = plot.contentsRect();
    const QPoint middle_low = inner.topLeft() + QPoint(inner.width() / 2, inner.height() * 3 / 4);
    // Somewhere along the middle column the long run had ink below the top row.
    bool long_ink = false, short_ink = false;
    const QColor background = plot.palette().color(QPalette::Base);
    const qreal scale = long_run.devicePixelRatio();
    for (int y = inner.top() + 3; y < inner.bottom() - 3; ++y) {
        const QPoint at = (QPointF(middle_low.x(), y) * scale).toPoint();
        long_ink |= long_run.pixelColor(at) != background;
        short_ink |= short_run.pixelColor(at) != background;
    }
    QVERIFY(long_ink);
    QVERIFY(!short_ink);
}

void TestCurvePlot::settles_where_the_rounded_counts_stop_changing_data()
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

void TestCurvePlot::settles_where_the_rounded_counts_stop_changing()
{
    QFETCH(std::vector<double>, a);
    QFETCH(std::vector<double>, b);
    QFETCH(int, turn);
    QCOMPARE(settled_from(a, b), std::size_t(turn));
}

void TestCurvePlot::image_is_the_inner_area_as_painted_data()
{
    QTest::addColumn<double>("k2");
    QTest::newRow("settling curves") << 0.05;
    QTest::newRow("curves beyond the edges") << 3.0;
}

void TestCurvePlot::image_is_the_inner_area_as_painted()
{
    QFETCH(double, k2);
    // Registered once at scale 1 and once with QT_SCALE_FACTOR=2.
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    CurvePlot plot;
    plot.resize(281, 257);
    plot.grafik(run_of(100, 20, 0.1, k2, 60));
    plot.show();
    plot.setFocus(); // the focus border must not show in the image
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QCOMPARE(plot.devicePixelRatio(), scale);

    const QImage image = plot.bild();
    QCOMPARE(image.size(), plot.contentsRect().size() * scale);
    const QImage painted = plot.grab(plot.contentsRect()).toImage();
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), painted.convertToFormat(QImage::Format_RGB32));
}

void TestCurvePlot::copies_the_image_only_after_a_run()
{
    CurvePlot plot;
    plot.resize(281, 257);
    plot.show();
    QApplication::setActiveWindow(&plot);
    plot.setFocus();
    QApplication::clipboard()->setText(QStringLiteral("was there before"));

    QVERIFY(plot.bild().isNull());
    QTest::keyClick(&plot, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("was there before"));
    QCOMPARE(context_menu_by_key(&plot, Qt::Key_Menu), (QList<MenuEntry>{{"Bild kopieren", false}}));

    plot.grafik(run_of(100, 0, 0.5, 0.5, 3));
    QCOMPARE(context_menu_by_key(&plot, Qt::Key_F10, Qt::ShiftModifier), (QList<MenuEntry>{{"Bild kopieren", true}}));
    QTest::keyClick(&plot, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), plot.bild().size());
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), plot.bild().convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestCurvePlot)
void TestCurvePlot::pixel_columns_keep_the_turns_that_shape_the_curve()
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

void TestCurvePlot::pixel_columns_draw_the_picture_of_every_turn_data()
{
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::addColumn<int>("turns");
    for (const int turns : {10, 1000, 10000}) {
        QTest::addRow("settles, %d turns", turns) << 0.1 << 0.05 << turns;
        QTest::addRow("oscillates, %d turns", turns) << 2.0 << 0.0 << turns;
        QTest::addRow("overflows, %d turns", turns) << 7.0 << 0.5 << turns;
    }
}

// The plot draws at most four points per pixel column; the picture must be
// the one that every turn's segment draws. Antialiasing may shade a line's
// edge a little differently (many short segments on one pixel add up to a
// darker shade than one long one), but no pixel may be ink in one picture
// and background in the other.
void TestCurvePlot::pixel_columns_draw_the_picture_of_every_turn()
{
    QFETCH(double, k1);
    QFETCH(double, k2);
    QFETCH(int, turns);
    CurvePlot plot;
    plot.resize(281, 257);
    plot.grafik(run_of(100, 0, k1, k2, turns));
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));

    const QImage drawn = plot.bild().convertToFormat(QImage::Format_Grayscale8);
    QImage every_turn(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    every_turn.setDevicePixelRatio(drawn.devicePixelRatio());
    every_turn.fill(plot.palette().color(QPalette::Base));
    {
        QPainter painter(&every_turn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(plot.palette().color(QPalette::Text), 1.0));
        painter.drawLines(plot.a_segments());
        painter.drawLines(plot.b_segments());
    }
    every_turn = every_turn.convertToFormat(QImage::Format_Grayscale8);

    // Grey levels: the background is white, a line black.
    constexpr int background = 250, ink = 128;
    int differing = 0, defects = 0, largest = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        const uchar *one = drawn.constScanLine(y), *other = every_turn.constScanLine(y);
        for (int x = 0; x < drawn.width(); ++x) {
            const int difference = std::abs(one[x] - other[x]);
            differing += difference != 0;
            defects += std::max(one[x], other[x]) >= background && std::min(one[x], other[x]) < ink;
            largest = std::max(largest, difference);
        }
    }
    qInfo("%d of %lld pixels differ, by at most %d of 255 levels", differing,
          qlonglong(drawn.width()) * drawn.height(), largest);
    if (turns + 1 <= drawn.width())
        QCOMPARE(differing, 0);
    QCOMPARE(defects, 0);
}

#include "test_curve_plot.moc"
