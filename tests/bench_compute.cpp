// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a click on "Berechnung" takes until the list and the plot have
// been painted, and how long copying every line of a 10000-turn run takes.
// Run offscreen, for example:
//   QT_QPA_PLATFORM=offscreen build/tests/bench_compute -median 21
#include "application_style.h"
#include "form1.h"
#include "form_fields.h"

#include <QClipboard>
#include <QListView>
#include <QPushButton>
#include <QtTest>

class BenchCompute : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { apply_application_style(*qApp); }
    void click_until_painted_data();
    void click_until_painted();
    void copy_all_lines();
};

// A list longer than its box gets a scroll bar, and painting that costs
// more than the extra lines and curve points; the rows with the scroll bar
// shown either way tell the two apart.
void BenchCompute::click_until_painted_data()
{
    QTest::addColumn<QString>("turns");
    QTest::addColumn<bool>("scroll_bar_shown");
    QTest::newRow("10 turns") << "10" << false;
    QTest::newRow("1000 turns") << "1000" << false;
    QTest::newRow("10000 turns") << "10000" << false;
    QTest::newRow("10 turns, scroll bar shown") << "10" << true;
    QTest::newRow("10000 turns, scroll bar shown") << "10000" << true;
}

void BenchCompute::click_until_painted()
{
    QFETCH(QString, turns);
    QFETCH(bool, scroll_bar_shown);
    Form1 form;
    if (scroll_bar_shown) {
        form.findChild<QListView *>(QStringLiteral("list_ausgabe"))
            ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    type_into_fields(form, {"1000", "0", "0.1", "0.05", turns});
    auto *berechnung = form.findChild<QPushButton *>(QStringLiteral("berechnung"));

    QBENCHMARK {
        berechnung->click();
        // The list lays out its items on a zero timer; that work counts too.
        QCoreApplication::processEvents();
        form.repaint();
    }
}

void BenchCompute::copy_all_lines()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    type_into_fields(form, {"1000", "0", "0.1", "0.05", "10000"});
    form.findChild<QPushButton *>(QStringLiteral("berechnung"))->click();
    auto *list = form.findChild<QListView *>(QStringLiteral("list_ausgabe"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);

    QBENCHMARK {
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    }
    QCOMPARE(QApplication::clipboard()->text().count(QLatin1Char('\n')), 10002);
}

QTEST_MAIN(BenchCompute)
#include "bench_compute.moc"
