// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn list's lines in every form, decided without a toolkit: as shown,
// as spoken, as named where an item must carry its shown text, as table
// cells, and as copied.
#include "html_table.h"
#include "turn_lines.h"

#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(TurnLine)

class TestTurnLines : public QObject
{
    Q_OBJECT

private slots:
    void every_form_of_a_line_data();
    void every_form_of_a_line();
    void copies_keep_the_given_order();
};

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
    QTest::newRow("rule") << TurnLine{TurnLine::Kind::rule} << QString(45, '-') << "Trennlinie" << "Trennlinie"
                          << QStringList();
    QTest::newRow("turn") << TurnLine{TurnLine::Kind::turn, 1, 75, 25} << "001          075              025"
                          << "Spielzug 1: A 75, B 25" << "Spielzug 1: A 75, B 25; 001 075 025"
                          << QStringList{"1", "75", "25"};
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

void TestTurnLines::copies_keep_the_given_order()
{
    const std::vector<TurnLine> lines{{TurnLine::Kind::turn, 2, 69, 31},
                                      {TurnLine::Kind::rule},
                                      {TurnLine::Kind::heading},
                                      {TurnLine::Kind::turn, 1, 75, 25}};
    QCOMPARE(lines_as_text(lines), "002          069              031\n" + std::string(45, '-')
                                       + "\nSpielzug   Anzahl A  Anzahl B\n001          075              025\n");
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
    for (const auto &[text, value] : cells)
        QCOMPARE(html_cell_value(text), value);
}

QTEST_APPLESS_MAIN(TestTurnLines)
#include "test_turn_lines.moc"
