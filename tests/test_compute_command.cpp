// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a click on "Berechnung" decides for the typed texts, without a
// toolkit: the window and the page show exactly this.
#include "compute_command.h"
#include "simulation.h"

#include <QtTest>

#include <string>

class TestComputeCommand : public QObject
{
    Q_OBJECT

private slots:
    void message_or_run_data();
    void message_or_run();
    void announces_the_last_turn();
};

void TestComputeCommand::message_or_run_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("spielzug");

    const QString values = QStringLiteral("Werte eingeben!");
    const QString turns = QStringLiteral("Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein.");
    const QString initial_a = QStringLiteral("Die Anzahl der Teilchen A muss zwischen -32768 und 32767 liegen.");
    QTest::newRow("worked run") << QStringList{"100", "0", "0.5", "0.5", "3"} << QString() << 3;
    QTest::newRow("start contents") << QStringList{"", "0", "", "", ""} << values << 0;
    QTest::newRow("only the turns empty") << QStringList{"100", "0", "0.5", "0.5", ""} << values << 0;
    QTest::newRow("a blank is filled and reads 0") << QStringList{"100", " ", "0.5", "0.5", "2"} << QString() << 2;
    QTest::newRow("empty field before refused turns") << QStringList{"", "0", "0.5", "0.5", "2.5"} << values << 0;
    QTest::newRow("fractional turns") << QStringList{"100", "0", "0.5", "0.5", "2.5"} << turns << 0;
    QTest::newRow("turns as letters") << QStringList{"100", "0", "0.5", "0.5", "viele"} << turns << 0;
    QTest::newRow("A past the 16-bit range") << QStringList{"32767.5", "0", "0.5", "0.5", "3"} << initial_a << 0;
    QTest::newRow("refused A before refused turns") << QStringList{"1e999", "0", "0.5", "0.5", "0"} << initial_a << 0;
    QTest::newRow("turns 1e4 is 10000") << QStringList{"1", "0", "0", "0", "1e4"} << QString() << 10000;
}

void TestComputeCommand::message_or_run()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    QFETCH(int, spielzug);

    Simulation simulation;
    QCOMPARE(berechnung_auswerten(simulation, {"7", "0", "0", "0", "5"}), std::nullopt);
    std::array<std::string, 5> typed;
    for (std::size_t i = 0; i < typed.size(); ++i)
        typed[i] = fields[qsizetype(i)].toStdString();
    const std::optional<std::string> said =
        berechnung_auswerten(simulation, {typed[0], typed[1], typed[2], typed[3], typed[4]});

    QCOMPARE(QString::fromStdString(said.value_or("")), message);
    if (said) { // the earlier run stays as it was
        QCOMPARE(simulation.spielzug(), 5);
        QCOMPARE(simulation.anzahl_a()[5], 7.0);
    } else {
        QCOMPARE(simulation.spielzug(), spielzug);
    }
}

void TestComputeCommand::announces_the_last_turn()
{
    Simulation simulation;
    QVERIFY(!berechnung_auswerten(simulation, {"100", "0", "0.5", "0.5", "3"}));
    QCOMPARE(run_announcement(simulation), "Berechnung fertig: 3 Spielzüge. Nach Spielzug 3 A 67 und B 33.");
    QVERIFY(!berechnung_auswerten(simulation, {"100", "0", "7", "7", "1"}));
    QCOMPARE(run_announcement(simulation), "Berechnung fertig: 1 Spielzug. Nach Spielzug 1 A 4300 und B -4200.");
}

QTEST_APPLESS_MAIN(TestComputeCommand)
#include "test_compute_command.moc"
