// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "context_menu_probe.h"
#include "curve_plot.h"
#include "sample_run.h"

#include <QClipboard>
#include <QPainter>
#include <QtTest>

#include <cmath>

// Paints the curve widget and checks the picture it makes, pixel by pixel. Every test builds a
// plot of its own, gives it a run through grafik and reads the result through grab, which takes
// the frame in unless given a part of the widget, or through bild, which holds only the inner
// area. Slots ending in _data feed rows to the slot of the same name. Until a run was given, bild
// is null and Ctrl+C leaves the clipboard alone, so the order of calls matters in the copying
// test.
class TestCurvePlot : public QObject
{
    Q_OBJECT

private slots:
    void curves_are_painted_where_they_belong();
    void shorter_run_leaves_no_trace();
    void image_is_the_inner_area_as_painted_data();
    void image_is_the_inner_area_as_painted();
    void copies_the_image_only_after_a_run();
    void pixel_columns_draw_the_picture_of_every_turn_data();
    void pixel_columns_draw_the_picture_of_every_turn();
};

void TestCurvePlot::curves_are_painted_where_they_belong()
{
    CurvePlot plot;
    plot.resize(281, 257);
    plot.grafik(lesson_of(100, 0, 0.5, 0.5, 3));
    const QImage image = plot.grab().toImage();
    const QRect inner = plot.contentsRect();
    const QColor background = plot.palette().color(QPalette::Base);
    // Takes logical coordinates inside the frame and scales them before rounding, so half pixels
    // still count at scale 2. One device pixel above or below is accepted too, which absorbs
    // rounding and antialiasing.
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
    // Half the width is turn 1.5 of 3. A goes from 75 to 68.75 there, so its line passes at 71.875
    // of 100; B, on the next line, at 28.125.
    QVERIFY(inked(w / 2, h - (75 + 68.75) / 2 / 100 * h));
    QVERIFY(inked(w / 2, h - (25 + 31.25) / 2 / 100 * h));
    // Both curves stay clear of mid-height: at turn 1.5 they are at about 72 and 28, at turn 0.5
    // at 87.5 and 12.5. Ink here would mean a filled area or a wrong scale.
    QVERIFY(!inked(w / 2, h / 2));
    QVERIFY(!inked(w / 6, h - 0.5 * h));
}

void TestCurvePlot::shorter_run_leaves_no_trace()
{
    CurvePlot plot;
    plot.resize(281, 257);
    plot.grafik(lesson_of(100, 0, 0.05, 0.05, 40));
    const QImage long_run = plot.grab().toImage();
    // With both rates 0 the counts stay 100 and 0, so this run draws only along the top and bottom
    // edges and the middle column must be blank.
    plot.grafik(lesson_of(100, 0, 0, 0, 1));
    const QImage short_run = plot.grab().toImage();
    const QRect inner = plot.contentsRect();
    const QPoint middle_low = inner.topLeft() + QPoint(inner.width() / 2, inner.height() * 3 / 4);
    // Somewhere along the middle column the long run had ink below the top row.
    bool long_ink = false, short_ink = false;
    const QColor background = plot.palette().color(QPalette::Base);
    const qreal scale = long_run.devicePixelRatio();
    // Three rows at each edge are left out, because the short run's flat curves lie there.
    for (int y = inner.top() + 3; y < inner.bottom() - 3; ++y) {
        const QPoint at = (QPointF(middle_low.x(), y) * scale).toPoint();
        long_ink |= long_run.pixelColor(at) != background;
        short_ink |= short_run.pixelColor(at) != background;
    }
    // Without this check a plot that draws nothing at all would pass.
    QVERIFY(long_ink);
    QVERIFY(!short_ink);
}

void TestCurvePlot::image_is_the_inner_area_as_painted_data()
{
    QTest::addColumn<double>("k2");
    QTest::newRow("settling curves") << 0.05;
    // With k2 = 3 B becomes -1.8 B - 24 each turn: 20, -60, 84 and so on, ever wider. The curves
    // leave the area, so this row compares the clipping as well.
    QTest::newRow("curves beyond the edges") << 3.0;
}

void TestCurvePlot::image_is_the_inner_area_as_painted()
{
    QFETCH(double, k2);
    // Registered once at scale 1 and once with QT_SCALE_FACTOR=2.
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    CurvePlot plot;
    plot.resize(281, 257);
    plot.grafik(lesson_of(100, 20, 0.1, k2, 60));
    plot.show();
    plot.setFocus(); // the focus border must not show in the image
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QCOMPARE(plot.devicePixelRatio(), scale);

    const QImage image = plot.bild();
    QCOMPARE(image.size(), plot.contentsRect().size() * scale);
    const QImage painted = plot.grab(plot.contentsRect()).toImage();
    // Images of different formats do not compare equal, so both are brought to one format first.
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), painted.convertToFormat(QImage::Format_RGB32));
}

void TestCurvePlot::copies_the_image_only_after_a_run()
{
    CurvePlot plot;
    plot.resize(281, 257);
    plot.show();
    QApplication::setActiveWindow(&plot);
    plot.setFocus();
    // A known text in the clipboard shows afterwards whether Ctrl+C wrote anything.
    QApplication::clipboard()->setText(QStringLiteral("was there before"));

    QVERIFY(plot.bild().isNull());
    QTest::keyClick(&plot, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("was there before"));
    QCOMPARE(context_menu_by_key(&plot, Qt::Key_Menu), (QList<MenuEntry>{{"Bild kopieren", false}}));

    plot.grafik(lesson_of(100, 0, 0.5, 0.5, 3));
    QCOMPARE(context_menu_by_key(&plot, Qt::Key_F10, Qt::ShiftModifier), (QList<MenuEntry>{{"Bild kopieren", true}}));
    QTest::keyClick(&plot, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), plot.bild().size());
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), plot.bild().convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestCurvePlot)
void TestCurvePlot::pixel_columns_draw_the_picture_of_every_turn_data()
{
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::addColumn<int>("turns");
    // Ten turns are fewer than the pixel columns of the plot, 1000 and 10000 are more, so both
    // ways of drawing are covered.
    for (const int turns : {10, 1000, 10000}) {
        QTest::addRow("settles, %d turns", turns) << 0.1 << 0.05 << turns;
        // k1 = 2 takes twice A away each turn: A flips between 100 and -100, and neighbouring
        // segments run steeply up and down.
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
    plot.grafik(lesson_of(100, 0, k1, k2, turns));
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));

    const QImage drawn = plot.bild().convertToFormat(QImage::Format_Grayscale8);
    QImage every_turn(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    // Set before painting, so that the segments' logical coordinates are scaled as in the widget's
    // own picture.
    every_turn.setDevicePixelRatio(drawn.devicePixelRatio());
    every_turn.fill(plot.palette().color(QPalette::Base));
    {
        // The painter has to end before the image is converted, hence the block.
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
            // A defect needs 250 or lighter in one picture and below 128 in the other: 255 against
            // 0 counts, 255 against 200 is only a difference in shade.
            defects += std::max(one[x], other[x]) >= background && std::min(one[x], other[x]) < ink;
            largest = std::max(largest, difference);
        }
    }
    qInfo("%d of %lld pixels differ, by at most %d of 255 levels", differing,
          qlonglong(drawn.width()) * drawn.height(), largest);
    // With no more points than columns nothing is left out, so here the pictures must be equal to
    // the last level: 10 turns make 11 points.
    if (turns + 1 <= drawn.width())
        QCOMPARE(differing, 0);
    QCOMPARE(defects, 0);
}

#include "test_curve_plot.moc"
