// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn list's lines in every form, decided without a toolkit: as shown,
// as spoken, as named where an item must carry its shown text, as table
// cells, and as copied.
#include "html_table.h"
#include "run_in_words.h"
#include "simulation.h"
#include "turn_lines.h"

#include <QtTest>

#include <limits>

// Checks the wording of turn list lines as plain strings, with no window or application object.
// Hand-built TurnLine values go through the four single-line forms by way of a data table, and a
// fixed list of lines goes through the text and table copies. Simulation runs supply the rest:
// their lines and their disturbance sentences are compared with figures that follow from the start
// counts and rates. The metatype declaration lets a TurnLine travel in the QVariant-based columns
// of the data table.
Q_DECLARE_METATYPE(TurnLine)

class TestTurnLines : public QObject
{
    Q_OBJECT

private slots:
    void every_form_of_a_line_data();
    void every_form_of_a_line();
    void disturbance_lines_follow_their_turns();
    void disturbances_in_words();
    void copies_keep_the_given_order();
    void the_transfers_said_and_copied_with_their_view();
};

// The rows feed every_form_of_a_line, which fetches the columns by name. Values must be streamed
// in the order in which the columns are added: the line, three strings, then the cells.
void TestTurnLines::every_form_of_a_line_data()
{
    QTest::addColumn<TurnLine>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("heading") << TurnLine{TurnLine::Kind::heading} << "Spielzug   Anzahl A  Anzahl B"
                             << "Spalten Spielzug, Anzahl A, Anzahl B" << "Spalten Spielzug, Anzahl A, Anzahl B"
                             << QStringList{"Spielzug", "Anzahl A", "Anzahl B"};
    // The rule is spoken as one word instead of 45 dashes. Its empty cell list is what keeps it
    // out of a copied table.
    QTest::newRow("rule") << TurnLine{TurnLine::Kind::rule} << QString(45, '-') << "Trennlinie" << "Trennlinie"
                          << QStringList();
    // Zero padding to three digits belongs to the shown form alone; speech and cells carry bare
    // numbers. The named form is the spoken one, a semicolon, and the shown text with its runs of
    // spaces reduced to one.
    QTest::newRow("turn") << TurnLine{TurnLine::Kind::turn, 1, 75, 25} << "001          075              025"
                          << "Spielzug 1: A 75, B 25" << "Spielzug 1: A 75, B 25; 001 075 025"
                          << QStringList{"1", "75", "25"};
    // Here -4.5 becomes -5 and 12.5 becomes 13, where rounding half to even would give -4 and 12.
    // The minus stands before the three padded digits, and a five-digit turn number is not cut.
    QTest::newRow("negative and rounded half away from zero")
        << TurnLine{TurnLine::Kind::turn, 10000, -4.5, 12.5} << "10000          -005              013"
        << "Spielzug 10000: A -5, B 13" << "Spielzug 10000: A -5, B 13; 10000 -005 013"
        << QStringList{"10000", "-5", "13"};
    QTest::newRow("overflow in words")
        << TurnLine{TurnLine::Kind::turn, 2, std::numeric_limits<double>::infinity(),
                    std::numeric_limits<double>::quiet_NaN()}
        << "002          unendlich              undefiniert" << "Spielzug 2: A unendlich, B undefiniert"
        << "Spielzug 2: A unendlich, B undefiniert; 002 unendlich undefiniert"
        << QStringList{"2", "unendlich", "undefiniert"};
    // In a disturbance line NaN means that the rate is left as it was, so neither k1 nor k2 is
    // mentioned. In the overflow row above, NaN is a count and reads as a word.
    const double kept = std::numeric_limits<double>::quiet_NaN();
    const QString added = QStringLiteral("Störung nach Spielzug 20: A + 20 → A 53, B 67");
    // After the turn number come the counts left behind (53.4 and 66.6, rounded to 53 and 67),
    // then the changes to A and B, then k1 and k2. The zero change to B is left out of the text.
    // The cells split at the arrow: the description first, then the two counts.
    QTest::newRow("a disturbance") << TurnLine{TurnLine::Kind::stoerung, 20, 53.4, 66.6, 20, 0, kept, kept} << added
                                   << added << added
                                   << QStringList{QStringLiteral("Störung nach Spielzug 20: A + 20"), "53", "67"};
    // Changes use the typographic minus and a decimal comma, unlike the plain hyphen in a turn's
    // negative counts.
    const QString all = QStringLiteral("Störung nach Spielzug 3: A − 2,5, B + 1, k1 = 0,2, k2 = 0,05 → A 0, B 9");
    QTest::newRow("every change at once")
        << TurnLine{TurnLine::Kind::stoerung, 3, 0.4, 9, -2.5, 1, 0.2, 0.05} << all << all << all
        << QStringList{QStringLiteral("Störung nach Spielzug 3: A − 2,5, B + 1, k1 = 0,2, k2 = 0,05"), "0", "9"};
}

void TestTurnLines::every_form_of_a_line()
{
    QFETCH(TurnLine, line);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QFETCH(QString, named);
    QFETCH(QStringList, cells);
    QCOMPARE(QString::fromStdString(shown_line(line)), shown);
    QCOMPARE(QString::fromStdString(spoken_line(line)), spoken);
    QCOMPARE(QString::fromStdString(named_line(line)), named);
    QStringList table;
    for (const std::string &cell : table_cells(line))
        table.append(QString::fromStdString(cell));
    QCOMPARE(table, cells);
}

// A disturbance's line follows its turn's, with the counts it leaves.
void TestTurnLines::disturbance_lines_follow_their_turns()
{
    Simulation run;
    const std::vector<Stoerung> stoerungen{{1, 25, 0, {}, {}}, {2, 0, 0, 0.1, {}}};
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.5, 0.5, 3, stoerungen), RunOutcome::computed);
    QStringList shown;
    for (const TurnLine &line : turn_lines(run))
        shown << QString::fromStdString(shown_line(line));
    QCOMPARE(shown.mid(2), (QStringList{QStringLiteral("001          075              025"),
                                        QStringLiteral("Störung nach Spielzug 1: A + 25 → A 100, B 25"),
                                        QStringLiteral("002          088              038"),
                                        QStringLiteral("Störung nach Spielzug 2: k1 = 0,1 → A 88, B 38"),
                                        QStringLiteral("003          102              023")}));
    // A count taken away whole, as the list showed it: the line says so.
    const std::vector<Stoerung> emptied{{2, 0, -31, {}, {}}};
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.5, 0.5, 3, emptied), RunOutcome::computed);
    QCOMPARE(QString::fromStdString(shown_line(turn_lines(run)[4])),
             QStringLiteral("Störung nach Spielzug 2: B − 31 → A 69, B 0 (alle B weggenommen)"));
}

// What a student hears: whether the counts settled before and again after,
// and whether the ratio changed (B : A = k1 (1 - k2) / k2 = 1.9 with k1 =
// 0.1, 3.8 with k1 = 0.2).
void TestTurnLines::disturbances_in_words()
{
    Simulation run;
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.1, 0.05, 60), RunOutcome::computed);
    // A run without disturbances yields an empty string, not a sentence saying so.
    QCOMPARE(stoerungen_in_worten(run), std::string());
    const std::vector<Stoerung> both{{60, 20, 0, {}, {}}, {120, 0, 0, 0.2, {}}};
    // The same Simulation is computed again, and the words then describe this run alone.
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.1, 0.05, 200, both), RunOutcome::computed);
    // The stretch between two disturbances is reported twice: turn 90 is where the counts settle
    // again after the first and where they had settled before the second.
    QCOMPARE(QString::fromStdString(stoerungen_in_worten(run)),
             QStringLiteral("Störung nach Spielzug 60 (A + 20): vorher gleich ab Spielzug 53, wieder gleich ab "
                            "Spielzug 90; B : A vorher 1,90, nachher 1,90. Störung nach Spielzug 120 (k1 = 0,2): "
                            "vorher gleich ab Spielzug 90, wieder gleich ab Spielzug 133; B : A vorher 1,90, "
                            "nachher 3,80."));
    // After turn 5: A 64.418, B 35.582; after turn 10: A 46.288, B 43.712.
    const std::vector<Stoerung> early{{5, 0, -10, {}, {}}};
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.1, 0.05, 10, early), RunOutcome::computed);
    // The ratio before is taken ahead of the change: 35.582 / 64.418 = 0.55. The ratio after comes
    // from the last turn, 43.712 / 46.288 = 0.94, although the counts have not settled by then.
    QCOMPARE(QString::fromStdString(stoerungen_in_worten(run)),
             QStringLiteral("Störung nach Spielzug 5 (B − 10): vorher noch nicht gleich, bis Spielzug 10 noch nicht "
                            "wieder gleich; B : A vorher 0,55, nachher 0,94."));
}

void TestTurnLines::copies_keep_the_given_order()
{
    // Turn 2 stands before the heading and turn 1 after it, so sorting by number or moving the
    // heading to the top would fail the test.
    const std::vector<TurnLine> lines{{TurnLine::Kind::turn, 2, 69, 31},
                                      {TurnLine::Kind::rule},
                                      {TurnLine::Kind::heading},
                                      {TurnLine::Kind::turn, 1, 75, 25}};
    QCOMPARE(lines_as_text(lines), "002          069              031\n" + std::string(45, '-')
                                       + "\nSpielzug   Anzahl A  Anzahl B\n001          075              025\n");
    // The rule leaves no row behind, and the heading becomes header cells wherever it stands.
    // Number cells carry their value in attributes beside the text.
    QCOMPARE(lines_as_table(lines),
             "<!DOCTYPE html>\n<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta charset=\"utf-8\">"
             "</head><body><table>\n"
             "<tr><td sdval=\"2\" sdnum=\"1033;\" x:num=\"2\">2</td><td sdval=\"69\" sdnum=\"1033;\" x:num=\"69\">69</td>"
             "<td sdval=\"31\" sdnum=\"1033;\" x:num=\"31\">31</td></tr>\n"
             "<tr><th>Spielzug</th><th>Anzahl A</th><th>Anzahl B</th></tr>\n"
             "<tr><td sdval=\"1\" sdnum=\"1033;\" x:num=\"1\">1</td><td sdval=\"75\" sdnum=\"1033;\" x:num=\"75\">75</td>"
             "<td sdval=\"25\" sdnum=\"1033;\" x:num=\"25\">25</td></tr>\n"
             "</table></body></html>\n");
    // A number's value beside its German text; words and anything else
    // stay text.
    const std::vector<std::pair<std::string, std::string>> cells{
        {"0,05", "0.05"}, {"-1,5e+25", "-1.5e+25"}, {"644", "644"}, {"noch nicht", ""}, {"unendlich", ""},
        {"1,", ""}, {",5", ""}, {"1.5", ""}, {"1e", ""}, {"", ""}};
    // A value swaps the comma for a point and keeps sign and exponent. Digits are required on both
    // sides of a comma and after the e, and a text that already has a point counts as words.
    for (const auto &[text, value] : cells)
        QCOMPARE(html_cell_value(text), value);
}

// With the view "Übergänge" on, a turn's line says and copies its two
// transfers (turn 1 of 100, 0 with k1 = 0.1, k2 = 0.05: 10 to B, then 0.5 of
// those 10 back); a disturbance's line has none, and the shown line stays.
void TestTurnLines::the_transfers_said_and_copied_with_their_view()
{
    Simulation run;
    const std::vector<Stoerung> stoerungen{{1, 0, -5, {}, {}}};
    QCOMPARE(run.berechne_spielzuege(100, 0, 0.1, 0.05, 2, stoerungen), RunOutcome::computed);
    const std::vector<TurnLine> lines = turn_lines(run);
    QCOMPARE(QString::fromStdString(spoken_line(lines[2], true)),
             QStringLiteral("Spielzug 1: A 91, B 10; 10,00 von A nach B, 0,50 von B nach A"));
    QCOMPARE(spoken_line(lines[2]), "Spielzug 1: A 91, B 10");
    QCOMPARE(QString::fromStdString(named_line(lines[2], true)),
             QStringLiteral("Spielzug 1: A 91, B 10; 10,00 von A nach B, 0,50 von B nach A; 001 091 010"));
    QCOMPARE(spoken_line(lines[3], true), spoken_line(lines[3]));
    // Turn 2 starts from A 90.5, B 4.5: 9.05 to B, then 0.05 of 13.55 back.
    QCOMPARE(QString::fromStdString(spoken_line(lines[4], true)),
             QStringLiteral("Spielzug 2: A 82, B 13; 9,05 von A nach B, 0,68 von B nach A"));
    QCOMPARE(shown_line(lines[4]), "002          082              013");

    QCOMPARE(QString::fromStdString(lines_as_text(lines, true)),
             QStringLiteral("Spielzug   Anzahl A  Anzahl B      von A nach B  von B nach A\n") + QString(61, '-')
                 + QStringLiteral("\n001          091              010         10,00          0,50\n"
                                  "Störung nach Spielzug 1: B − 5 → A 91, B 5\n"
                                  "002          082              013          9,05          0,68\n"));
    const std::string table = lines_as_table(lines, true);
    QVERIFY(table.find("<th>von A nach B</th><th>von B nach A</th></tr>") != std::string::npos);
    QVERIFY(table.find("<td sdval=\"10.00\" sdnum=\"1033;\" x:num=\"10.00\">10,00</td>"
                       "<td sdval=\"0.50\" sdnum=\"1033;\" x:num=\"0.50\">0,50</td></tr>")
            != std::string::npos);
    QVERIFY(table.find("B − 5</td><td sdval=\"91\" sdnum=\"1033;\" x:num=\"91\">91</td>"
                       "<td sdval=\"5\" sdnum=\"1033;\" x:num=\"5\">5</td><td></td><td></td></tr>")
            != std::string::npos);
    QCOMPARE(lines_as_table(lines, false).find("von A nach B"), std::string::npos);
}

QTEST_APPLESS_MAIN(TestTurnLines)
#include "test_turn_lines.moc"
