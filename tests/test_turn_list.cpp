// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sample_run.h"
#include "turn_list.h"

#include <QtTest>

namespace {

QString line(const TurnList &list, int row)
{
    return list.model()->index(row, 0).data().toString();
}

} // namespace

class TestTurnList : public QObject
{
    Q_OBJECT

private slots:
    void lines_of_a_run_data();
    void lines_of_a_run();
    void holds_ten_thousand_turns();
    void appends_without_emptying();
    void clips_a_wide_line_at_the_edge();
};

void TestTurnList::lines_of_a_run_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::addColumn<int>("turns");
    QTest::addColumn<QStringList>("data_lines");

    QTest::newRow("return flow from the increased B count")
        << 100.0 << 0.5 << 0.5 << 3
        << QStringList{"001          075              025", "002          069              031",
                       "003          067              033"};
    QTest::newRow("halves round away from zero")
        << 50.0 << 0.5 << 0.0 << 2
        << QStringList{"001          025              025", "002          013              038"};
    QTest::newRow("one turn gives three lines") << 10.0 << 0.0 << 0.0 << 1
                                                << QStringList{"001          010              000"};
    QTest::newRow("negative counts keep a minus")
        << -5.0 << 0.0 << 0.0 << 1 << QStringList{"001          -005              000"};
}

void TestTurnList::lines_of_a_run()
{
    QFETCH(double, a);
    QFETCH(double, k1);
    QFETCH(double, k2);
    QFETCH(int, turns);
    QFETCH(QStringList, data_lines);

    TurnList list;
    list.werte(run_of(a, 0, k1, k2, turns));
    QCOMPARE(list.model()->rowCount(), 2 + turns);
    QCOMPARE(line(list, 0), QStringLiteral("Spielzug   Anzahl A  Anzahl B"));
    QCOMPARE(line(list, 1), QString(45, '-'));
    for (int t = 1; t <= turns; ++t)
        QCOMPARE(line(list, 1 + t), data_lines[t - 1]);
}

void TestTurnList::holds_ten_thousand_turns()
{
    TurnList list;
    list.werte(run_of(100, 0, 0.5, 0.5, 10000));
    QCOMPARE(list.model()->rowCount(), 10002);
    QCOMPARE(line(list, 10001), QStringLiteral("10000          067              033"));
}

void TestTurnList::appends_without_emptying()
{
    TurnList list;
    const Simulation run = run_of(100, 0, 0.5, 0.5, 3);
    list.werte(run);
    list.werte(run);
    QCOMPARE(list.model()->rowCount(), 10);
    QCOMPARE(line(list, 5), QStringLiteral("Spielzug   Anzahl A  Anzahl B"));
    list.clear();
    QCOMPARE(list.model()->rowCount(), 0);
}

void TestTurnList::clips_a_wide_line_at_the_edge()
{
    TurnList list;
    list.werte(run_of(1, 1e40, 0, 0, 1));
    const QString wide = line(list, 2);
    // The list ends well inside the long B count, and well past the heading.
    const QFontMetrics metrics(list.font());
    const int edge = metrics.horizontalAdvance(wide.left(wide.indexOf('1', 20))) + 60;
    QVERIFY(edge > metrics.horizontalAdvance(line(list, 0)) + 20);
    list.resize(edge + 2 * list.frameWidth(), 80);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.viewport()->width(), edge);

    // The line's text runs up to the right edge: it is cut there, neither at
    // the heading's width nor shortened with an ellipsis.
    const QImage image = list.viewport()->grab().toImage();
    const QRect row = list.visualRect(list.model()->index(2, 0));
    const QColor background = list.viewport()->palette().color(QPalette::Base);
    int inked_columns = 0;
    for (int x = edge - 20; x < edge; ++x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (image.pixelColor(QPoint(x, y) * image.devicePixelRatio()) != background) {
                ++inked_columns;
                break;
            }
        }
    }
    QVERIFY2(inked_columns >= 10, qPrintable(QString("%1 of 20 columns inked").arg(inked_columns)));
}

QTEST_MAIN(TestTurnList)
#include "test_turn_list.moc"
