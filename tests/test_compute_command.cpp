// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a click on "Berechnung" decides for the typed texts, without a
// toolkit: the window and the page show exactly this.
#include "compute_command.h"
#include "simulation.h"

#include <QtTest>

#include <string>

// Runs typed texts through berechnung_auswerten(), which answers with a message when it refuses
// them and with nothing when the run was computed. The table tests first compute a small known run
// in the same Simulation, so that a refusal can be shown to leave it untouched. The rows also fix
// which message wins when several inputs are wrong. The announcement test then reads finished runs
// back as sentences.
class TestComputeCommand : public QObject
{
    Q_OBJECT

private slots:
    void message_or_run_data();
    void message_or_run();
    void announces_the_last_turn();
    void disturbances_read_or_refused_data();
    void disturbances_read_or_refused();
};

// A row with a message leaves its spielzug at 0, which is not compared: message_or_run() then
// expects the earlier run's 5 turns.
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
    // Empty fields are looked for before the turns are judged, so 2.5 turns go unmentioned here.
    QTest::newRow("empty field before refused turns") << QStringList{"", "0", "0.5", "0.5", "2.5"} << values << 0;
    QTest::newRow("fractional turns") << QStringList{"100", "0", "0.5", "0.5", "2.5"} << turns << 0;
    QTest::newRow("turns as letters") << QStringList{"100", "0", "0.5", "0.5", "viele"} << turns << 0;
    // 32767.5 is a tie and rounds to the even 32768, one past the top of the range.
    QTest::newRow("A past the 16-bit range") << QStringList{"32767.5", "0", "0.5", "0.5", "3"} << initial_a << 0;
    // 1e999 reads as infinity. Both A and the 0 turns are wrong, and A is reported first.
    QTest::newRow("refused A before refused turns") << QStringList{"1e999", "0", "0.5", "0.5", "0"} << initial_a << 0;
    // The turns are read as a number with an exponent, and 10000 is the highest count allowed.
    QTest::newRow("turns 1e4 is 10000") << QStringList{"1", "0", "0", "0", "1e4"} << QString() << 10000;
}

void TestComputeCommand::message_or_run()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    QFETCH(int, spielzug);

    Simulation simulation;
    // The known earlier run: with k1 and k2 both 0 nothing moves, so A is still 7 after turn 5.
    QCOMPARE(berechnung_auswerten(simulation, {"7", "0", "0", "0", "5"}), std::nullopt);
    std::array<std::string, 5> typed;
    // Each row must supply five fields, in the order A, B, k1, k2, turns.
    for (std::size_t i = 0; i < typed.size(); ++i)
        typed[i] = fields[qsizetype(i)].toStdString();
    const std::optional<std::string> said =
        berechnung_auswerten(simulation, {typed[0], typed[1], typed[2], typed[3], typed[4]});

    // No message becomes an empty string, which equals the QString() of the rows that compute.
    // Once this holds, the branch below follows what the row expects.
    QCOMPARE(QString::fromStdString(said.value_or("")), message);
    if (said) { // the earlier run stays as it was
        QCOMPARE(simulation.spielzug(), 5);
        QCOMPARE(simulation.anzahl_a()[5], 7.0);
    } else {
        QCOMPARE(simulation.spielzug(), spielzug);
    }
}

// In a turn A first gives k1 of its count to B, then B gives back k2 of its new count. From 100
// and 0 with 0.5 each, A goes 75, 68.75, 67.1875 and B ends at 32.8125, hence 67 and 33.
void TestComputeCommand::announces_the_last_turn()
{
    Simulation simulation;
    QVERIFY(!berechnung_auswerten(simulation, {"100", "0", "0.5", "0.5", "3"}));
    QCOMPARE(run_announcement(simulation), "Berechnung fertig: 3 Spielzüge. Nach Spielzug 3 A 67 und B 33.");
    // Factors above 1 are allowed and counts may turn negative: 700 leave A, which makes -600 and
    // 700, then 4900 come back, which makes 4300 and -4200. One turn also needs the singular
    // Spielzug.
    QVERIFY(!berechnung_auswerten(simulation, {"100", "0", "7", "7", "1"}));
    QCOMPARE(run_announcement(simulation), "Berechnung fertig: 1 Spielzug. Nach Spielzug 1 A 4300 und B -4200.");
}

void TestComputeCommand::disturbances_read_or_refused_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<QStringList>>("stoerungen");
    QTest::addColumn<QString>("message");

    const QStringList run{"100", "0", "0.1", "0.05", "60"};
    const auto one = [](const QStringList &texts) { return QList<QStringList>{texts}; };
    QTest::newRow("A added") << run << one({"20", "20", "", "", ""}) << QString();
    QTest::newRow("all taken away") << run << one({"20", "", "-50", "", ""}) << QString();
    QTest::newRow("a pipette changed") << run << one({"20", "", "", "0.2", ""}) << QString();
    QTest::newRow("three") << run << QList<QStringList>{{"1", "5", "", "", ""}, {"20", "", "", "", "0.1"},
                                                        {"59", "-1", "1", "", ""}}
                           << QString();
    QTest::newRow("the five fields first") << QStringList{"100", "0", "0.1", "0.05", "0"}
                                           << one({"", "", "", "", ""})
                                           << QStringLiteral("Die Anzahl der Spielzüge muss eine ganze Zahl von 1 "
                                                             "bis 10000 sein.");
    QTest::newRow("empty") << run << one({"", "", "", "", ""})
                           << QStringLiteral("Störung 1 ist leer: bitte den Spielzug und eine Änderung eingeben "
                                             "oder die Störung entfernen.");
    QTest::newRow("no turn") << run << one({"", "20", "", "", ""})
                             << QStringLiteral("Störung 1: Bitte den Spielzug eingeben, nach dem sie geschieht.");
    QTest::newRow("the last turn") << run << one({"60", "20", "", "", ""})
                                   << QStringLiteral("Störung 1: Der Spielzug muss eine ganze Zahl von 1 bis 59 "
                                                     "sein, vor dem letzten Spielzug des Laufs.");
    QTest::newRow("turn 2.5") << run << one({"2.5", "20", "", "", ""})
                              << QStringLiteral("Störung 1: Der Spielzug muss eine ganze Zahl von 1 bis 59 "
                                                "sein, vor dem letzten Spielzug des Laufs.");
    QTest::newRow("a one-turn run") << QStringList{"100", "0", "0.1", "0.05", "1"} << one({"1", "20", "", "", ""})
                                    << QStringLiteral("Störung 1: Ein Lauf mit nur einem Spielzug kann nicht gestört "
                                                      "werden. Bitte mehr Spielzüge eingeben oder die Störung "
                                                      "entfernen.");
    QTest::newRow("not after the one before")
        << run << QList<QStringList>{{"20", "20", "", "", ""}, {"20", "5", "", "", ""}}
        << QStringLiteral("Störung 2: Der Spielzug muss nach dem der Störung 1 (Spielzug 20) liegen.");
    QTest::newRow("a change too large") << run << one({"20", "", "40000", "", ""})
                                        << QStringLiteral("Störung 1: Die Änderung von B muss zwischen -32768 und "
                                                          "32767 liegen.");
    QTest::newRow("nothing changes") << run << one({"20", "0", "0,5", "0.1", "0.05"})
                                     << QStringLiteral("Störung 1 ändert nichts: bitte eine Änderung von A oder B "
                                                       "oder ein neues k1 oder k2 eingeben oder die Störung "
                                                       "entfernen.");
    // With k1 = 0.5 from turn 11 on, A nears 0.05 * 100 / 0.525 = 9.5.
    QTest::newRow("more taken than there is")
        << run << QList<QStringList>{{"10", "", "", "0.5", ""}, {"20", "-70.5", "", "", ""}}
        << QStringLiteral("Störung 2: Nach Spielzug 20 sind nur 9,55 Teilchen A da; es können nicht 70,5 "
                          "weggenommen werden. Bitte höchstens 10 wegnehmen.");
    // After turn 3 the list shows B 025 for the model's 24.57: the whole
    // count shown may go, not one more.
    const QStringList short_run{"100", "0", "0.1", "0.05", "10"};
    QTest::newRow("the count as the list shows it") << short_run << one({"3", "", "-25", "", ""}) << QString();
    QTest::newRow("one more than the list shows")
        << short_run << one({"3", "", "-26", "", ""})
        << QStringLiteral("Störung 1: Nach Spielzug 3 sind nur 24,57 Teilchen B da; es können nicht 26 weggenommen "
                          "werden. Bitte höchstens 25 wegnehmen.");
    QTest::newRow("a turn not a number")
        << QStringList{"100", "0", "0.1", "0.05", "abc"} << one({"20", "20", "", "", ""})
        << QStringLiteral("Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein.");
    QTest::newRow("four") << run << QList<QStringList>(4, {"1", "1", "", "", ""})
                          << QStringLiteral("Höchstens 3 Störungen sind möglich: bitte eine entfernen.");
}

// A refused disturbance leaves the run shown before as it was.
void TestComputeCommand::disturbances_read_or_refused()
{
    QFETCH(QStringList, fields);
    QFETCH(QList<QStringList>, stoerungen);
    QFETCH(QString, message);

    Simulation simulation;
    QCOMPARE(berechnung_auswerten(simulation, {"7", "0", "0", "0", "5"}), std::nullopt);
    // One flat list: the five fields come first, then five texts per disturbance. It is complete
    // before typed is built from it, so no later growth can move the strings.
    std::vector<std::string> texts;
    for (const QString &field : fields)
        texts.push_back(field.toStdString());
    for (const QStringList &stoerung : stoerungen) {
        for (const QString &text : stoerung)
            texts.push_back(text.toStdString());
    }
    std::vector<StoerungTexts> typed;
    // With two disturbances there are 15 texts, and the groups start at 5 and 10. A row whose
    // disturbance has fewer than five texts would make this read past the end.
    for (std::size_t i = 5; i < texts.size(); i += 5)
        typed.push_back({texts[i], texts[i + 1], texts[i + 2], texts[i + 3], texts[i + 4]});
    const std::optional<std::string> said =
        berechnung_auswerten(simulation, {texts[0], texts[1], texts[2], texts[3], texts[4]}, typed);
    QCOMPARE(QString::fromStdString(said.value_or("")), message);
    if (said) {
        QCOMPARE(simulation.spielzug(), 5);
        // The earlier run had no disturbances, so a jump found here would come from the refused
        // input.
        QVERIFY(simulation.spruenge().empty());
    } else {
        // An accepted run records one jump per disturbance, in the order typed.
        // gelesene_stoerungen() reads the same texts separately, and both must agree on the turns.
        QCOMPARE(simulation.spruenge().size(), typed.size());
        const std::vector<Stoerung> read = gelesene_stoerungen(typed);
        for (std::size_t i = 0; i < read.size(); ++i)
            QCOMPARE(simulation.spruenge()[i].stoerung.nach_spielzug, read[i].nach_spielzug);
    }
}

QTEST_APPLESS_MAIN(TestComputeCommand)
#include "test_compute_command.moc"
