// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// A task in a link: what the window and the page fill in, and which links
// they refuse.
#include "task_link.h"
#include "task_link_reasons.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

class TestTaskLink : public QObject
{
    Q_OBJECT

private slots:
    void reads_the_fields_data();
    void reads_the_fields();
    void refuses_what_it_cannot_read_data();
    void refuses_what_it_cannot_read();
    void reads_a_messreihe_data();
    void reads_a_messreihe();
    void refuses_a_row_it_cannot_read_data();
    void refuses_a_row_it_cannot_read();
    void round_trip_data();
    void round_trip();
    void a_messreihe_round_trip();
    void no_link_for_texts_that_cannot_travel();
    void says_what_is_too_long_for_a_link();
    void measured_values_in_a_link_data();
    void measured_values_in_a_link();
    void disturbances_in_a_link_data();
    void disturbances_in_a_link();
    void a_messreihe_s_disturbances_in_a_link_data();
    void a_messreihe_s_disturbances_in_a_link();
    void the_rules_in_a_link_data();
    void the_rules_in_a_link();
};

namespace {

// The five texts as "a|b|k1|k2|z", a field the link leaves alone as "~",
// then "!" when the computation runs.
QString shown(const Aufgabe &aufgabe)
{
    // Keeps a field the link does not name apart from one it empties: "#a=&b" is shown as
    // "||~|~|~".
    QStringList texts;
    for (const auto &text : aufgabe.texte)
        texts << (text ? QString::fromStdString(*text) : QStringLiteral("~"));
    return texts.join('|') + (aufgabe.berechnen ? QStringLiteral("!") : QString());
}

} // namespace

// The expected fields are texts, not numbers: what was typed comes back as it was, "1 000" with
// its blank and "0,5" with its comma.
void TestTaskLink::reads_the_fields_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("fields");

    QTest::newRow("every field, with the run") << "https://schule.example/dornavel.html#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1"
                                               << "100|0|0.1|0.05|60!";
    QTest::newRow("only the fragment") << "#a=100&b=0&k1=0.1&k2=0.05&z=60" << "100|0|0.1|0.05|60";
    QTest::newRow("the fragment without #") << "a=7" << "7|~|~|~|~";
    QTest::newRow("a file on a stick") << "file:///media/stick/dornavel.html#z=3" << "~|~|~|~|3";
    // Both + and %20 stand for a blank, as in a web form, and ü arrives as its two UTF-8 bytes.
    QTest::newRow("umlauts and blanks") << "#a=f%C3%BCnf+hundert&z=1%20000" << "fünf hundert|~|~|~|1 000";
    QTest::newRow("umlauts as typed") << "#a=fünf" << "fünf|~|~|~|~";
    // A plus sign has to be written %2B, since a bare + is read as a blank.
    QTest::newRow("plus and percent as data") << "#k1=%2B0.5&k2=50%25" << "~|~|+0.5|50%|~";
    QTest::newRow("a decimal comma stays") << "#k1=0%2C5&k2=0,5" << "~|~|0,5|0,5|~";
    QTest::newRow("missing fields keep theirs") << "#a=100" << "100|~|~|~|~";
    QTest::newRow("unknown names are left alone") << "#a=1&farbe=rot&version=2" << "1|~|~|~|~";
    // A later version's pieces are passed over, whatever they hold.
    QTest::newRow("an unknown piece over the length") << "#a=5&x=" + QString(101, 'y') << "5|~|~|~|~";
    // The same line break refuses the link in a known field; here it only belongs to a piece that
    // is passed over.
    QTest::newRow("an unknown piece with a control character") << "#x=1%0A2&a=5" << "5|~|~|~|~";
    QTest::newRow("an unknown piece with a broken escape") << "#a=5&x=50%&y=%G1" << "5|~|~|~|~";
    QTest::newRow("an unknown piece that is not UTF-8") << "#x=%FF%C0&a=5" << "5|~|~|~|~";
    // A name that cannot be decoded counts as unknown, so the field beside it is still read.
    QTest::newRow("a broken name") << "#%ZZ=1&a=5" << "5|~|~|~|~";
    // Names are decoded before they are compared: %6B is k.
    QTest::newRow("an encoded known name") << "#%6B1=0.5" << "~|~|0.5|~|~";
    QTest::newRow("the last of a repeated name") << "#z=10&z=20" << "~|~|~|~|20";
    // A name without an equals sign counts as a name with an empty value.
    QTest::newRow("empty values empty the field") << "#a=&b" << "||~|~|~";
    QTest::newRow("empty pieces") << "#&&a=1&&" << "1|~|~|~|~";
    QTest::newRow("the marker alone") << "#berechnung=1" << "~|~|~|~|~!";
    // Only the value 1 asks for the run; the link stays readable.
    QTest::newRow("another marker value runs nothing") << "#a=1&berechnung=ja" << "1|~|~|~|~";
    QTest::newRow("markup is text") << "#a=%3Cimg+src%3Dx+onerror%3Dalert(1)%3E" << "<img src=x onerror=alert(1)>|~|~|~|~";
    // The fragment starts at the first #, so a later one belongs to the value.
    QTest::newRow("a second # is data") << "#a=1#2" << "1#2|~|~|~|~";
    // The limit counts characters, not bytes: 100 ä take 200 bytes in UTF-8 and are still
    // accepted.
    QTest::newRow("a field at the longest") << "#a=" + QString(100, QChar(0xe4)) << QString(100, QChar(0xe4)) + "|~|~|~|~";
}

void TestTaskLink::reads_the_fields()
{
    QFETCH(QString, link);
    QFETCH(QString, fields);
    const auto aufgabe = aufgabe_aus_link(link.toStdString());
    // A failed QVERIFY leaves the test, so the task is not dereferenced below when there is none.
    QVERIFY(aufgabe);
    QCOMPARE(shown(*aufgabe), fields);
}

void TestTaskLink::refuses_what_it_cannot_read_data()
{
    // Bytes rather than QString, so that the raw \xff below reaches the reader unconverted.
    QTest::addColumn<QByteArray>("link");

    QTest::newRow("no fragment") << QByteArray("https://schule.example/dornavel.html");
    QTest::newRow("an empty fragment") << QByteArray("https://schule.example/dornavel.html#");
    // A link without a single known name holds no task, although unknown names do no harm beside a
    // known one.
    QTest::newRow("only unknown names") << QByteArray("#farbe=rot");
    QTest::newRow("a percent sign alone") << QByteArray("#a=50%");
    QTest::newRow("a percent sign with one digit") << QByteArray("#a=%4");
    QTest::newRow("not hexadecimal") << QByteArray("#a=%G1");
    // The name is passed over as unknown, and nothing known is left.
    QTest::newRow("broken in the name") << QByteArray("#%ZZ=1");
    // The single byte FC is ü in Latin-1, but never occurs in UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("#a=%FC");
    // A two-byte form of the slash, which UTF-8 allows only as one byte.
    QTest::newRow("an overlong form") << QByteArray("#a=%C0%AF");
    // These bytes would stand for U+D800, half of a UTF-16 pair and no character of its own.
    QTest::newRow("a surrogate") << QByteArray("#a=%ED%A0%80");
    // The first two bytes of a three-byte character.
    QTest::newRow("cut short") << QByteArray("#a=%E2%82");
    QTest::newRow("raw bytes that are not UTF-8") << QByteArray("#a=\xff");
    QTest::newRow("a line break") << QByteArray("#a=1%0A2");
    QTest::newRow("a tab") << QByteArray("#a=1%092");
    QTest::newRow("a NUL") << QByteArray("#a=1%00");
    // Valid UTF-8 for U+0085, so it is refused as a control character and not for its encoding.
    QTest::newRow("a C1 control") << QByteArray("#a=%C2%85");
    QTest::newRow("a field one too long") << "#a=" + QByteArray(101, '1');
    // One unreadable known field refuses the whole link; the remaining pieces are not filled in
    // without it.
    QTest::newRow("a known field beside unknown ones") << QByteArray("#x=1&a=%FF&y=2");
    // The marker is a known name, so its broken escape is not passed over.
    QTest::newRow("the marker with a broken escape") << QByteArray("#a=1&berechnung=%1");
    // An unknown piece may have any length by itself, as "an unknown piece over the length" shows,
    // so it is the length of the whole link that is refused here.
    QTest::newRow("longer than a link may be") << "#a=1&x=" + QByteArray(4000, 'x');
}

void TestTaskLink::refuses_what_it_cannot_read()
{
    QFETCH(QByteArray, link);
    QVERIFY(!aufgabe_aus_link(link.toStdString()));
}

namespace {

// The rows as "A B k1 k2 z;A B k1 k2 z".
QString rows(const Aufgabe &aufgabe)
{
    QStringList shown_rows;
    for (const auto &row : aufgabe.messreihe) {
        QStringList numbers;
        for (const double x : row)
            numbers << QString::number(x, 'g', 17);
        // 17 significant digits tell any two doubles apart, which is why 0.1 reads
        // 0.10000000000000001 in the data.
        shown_rows << numbers.join(' ');
    }
    return shown_rows.join(';');
}

} // namespace

void TestTaskLink::reads_a_messreihe_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("rows");

    QTest::newRow("beside a task") << "#a=100&z=60&m=100_0_0.5_0.5_60&m=0_100_0.5_0.5_60&berechnung=1" << "100|~|~|~|60!"
                                   << "100 0 0.5 0.5 60;0 100 0.5 0.5 60";
    // Rows alone make a task; the five fields then stay as they are.
    QTest::newRow("alone") << "#m=1_2_0.1_0.2_3" << "~|~|~|~|~" << "1 2 0.10000000000000001 0.20000000000000001 3";
    // A row's numbers may leave out the digits before or after the point, but not both, and may
    // have an exponent or a minus sign.
    QTest::newRow("every form of a number") << "#m=1e3_-2.5_.5_5._1e-1" << "~|~|~|~|~" << "1000 -2.5 0.5 5 0.10000000000000001";
    // A number past the double range is read as infinity and does not refuse the row.
    // aufgabe_als_fragment relies on this: it writes infinity as 1e999.
    QTest::newRow("too large for a double") << "#m=1e999_-1e999_0_0_1" << "~|~|~|~|~" << "inf -inf 0 0 1";
    // %5F is the underscore: a piece is decoded first and split into its numbers afterwards.
    QTest::newRow("percent-encoded") << "#m=100%5F0_0.5_0.5_3" << "~|~|~|~|~" << "100 0 0.5 0.5 3";
}

void TestTaskLink::reads_a_messreihe()
{
    QFETCH(QString, link);
    QFETCH(QString, fields);
    QFETCH(QString, rows);
    const auto aufgabe = aufgabe_aus_link(link.toStdString());
    QVERIFY(aufgabe);
    QCOMPARE(shown(*aufgabe), fields);
    // The leading :: is needed because QFETCH has declared a local variable rows that hides the
    // function.
    QCOMPARE(::rows(*aufgabe), rows);
}

void TestTaskLink::refuses_a_row_it_cannot_read_data()
{
    QTest::addColumn<QByteArray>("link");

    QTest::newRow("four numbers") << QByteArray("#a=1&m=1_2_3_4");
    QTest::newRow("six numbers") << QByteArray("#m=1_2_3_4_5_6");
    QTest::newRow("not a number") << QByteArray("#m=1_2_3_4_x");
    QTest::newRow("an empty number") << QByteArray("#m=1__3_4_5");
    // The + is decoded to a blank, and a number may not begin with one.
    QTest::newRow("a blank") << QByteArray("#m=+1_2_3_4_5");
    QTest::newRow("an exponent without digits") << QByteArray("#m=1_2_3_4_5e");
    // Rows take the decimal point only, whereas a field keeps a comma as typed text.
    QTest::newRow("a decimal comma") << QByteArray("#m=0,5_2_3_4_5");
    // A known piece that is broken refuses the link even beside a good field.
    QTest::newRow("empty") << QByteArray("#a=1&m=");
    QTest::newRow("a broken escape") << QByteArray("#m=1_2_3_4_5%");
    // 8 characters and 97 digits make 105, past the 100 a piece may hold.
    QTest::newRow("a row over the length") << "#m=1_2_3_4_" + QByteArray(97, '5');
}

void TestTaskLink::refuses_a_row_it_cannot_read()
{
    QFETCH(QByteArray, link);
    QVERIFY(!aufgabe_aus_link(link.toStdString()));
}

void TestTaskLink::round_trip_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("berechnen");

    QTest::newRow("a worked run") << QStringList{"100", "0", "0.5", "0.5", "3"} << true;
    // Empty texts are written too, so they come back as emptied fields and not as "~".
    QTest::newRow("the start contents") << QStringList{"", "0", "", "", ""} << false;
    // Written as they stand, & would begin a new piece, + would become a blank and %41 an A; each
    // must come back as the character typed.
    QTest::newRow("whatever was typed")
        << QStringList{" 1 000 ", "0,5", "&a=9#x", "ümlaut+%41", QString(100, QChar(0x1f600))} << false;
}

void TestTaskLink::round_trip()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, berechnen);
    // The views point into these strings, so a string is filled before its view is taken and the
    // array lives until the fragment is written.
    std::array<std::string, 5> utf8;
    std::array<std::string_view, 5> views;
    for (int i = 0; i < 5; ++i) {
        utf8[i] = texts[i].toStdString();
        views[i] = utf8[i];
    }
    const std::string fragment = aufgabe_als_fragment(views, berechnen);
    QVERIFY(!fragment.empty());
    // Only the characters a web form leaves as they are, so that no
    // program along the way changes the link.
    static const QRegularExpression form_characters(QStringLiteral("^[A-Za-z0-9*._+%=&-]*$"));
    QVERIFY2(form_characters.match(QString::fromStdString(fragment)).hasMatch(), fragment.c_str());
    const auto aufgabe = aufgabe_aus_link("https://schule.example/dornavel.html#" + fragment);
    QVERIFY(aufgabe);
    // Expects no "~": a written task names all five fields.
    QCOMPARE(shown(*aufgabe), texts.join('|') + (berechnen ? "!" : ""));
}

void TestTaskLink::a_messreihe_round_trip()
{
    const double inf = std::numeric_limits<double>::infinity();
    // Numbers at the edges of double: a third, which has no finite decimal form, the smallest and
    // the largest positive value, a negative zero and both infinities.
    const std::vector<std::array<double, 5>> reihe{
        {100, 0, 0.5, 0.5, 60}, {1.0 / 3, -2.5e-100, 1e21, inf, 10000}, {-0.0, 5e-324, 1.7976931348623157e308, -inf, 1}};
    const std::string fragment = aufgabe_als_fragment({"100", "0", "0.5", "0.5", "60"}, true, reihe);
    QVERIFY(!fragment.empty());
    static const QRegularExpression form_characters(QStringLiteral("^[A-Za-z0-9*._+%=&-]*$"));
    QVERIFY2(form_characters.match(QString::fromStdString(fragment)).hasMatch(), fragment.c_str());
    // Numbers are written in the shortest form that reads back to the same double, so 10000
    // becomes 1e4. Infinity becomes 1e999, which the reader turns into infinity again.
    QVERIFY2(QString::fromStdString(fragment).contains("&berechnung=1&m=100_0_0.5_0.5_60&m=0.3333333333333333_-2.5e-100_1e21_1e999_1e4&m="), fragment.c_str());
    const auto aufgabe = aufgabe_aus_link("#" + fragment);
    QVERIFY(aufgabe);
    // Compared with ==, without a tolerance, because a row computed again from a link has to start
    // from the same numbers.
    QCOMPARE(aufgabe->messreihe, reihe);
    // What cannot travel: a number that is none, and a row longer than a text may be.
    QVERIFY(aufgabe_als_fragment({"", "", "", "", ""}, false, std::vector<std::array<double, 5>>{{1, 2, 3, 4, NAN}}).empty());
    // About 24 characters as text, so five of them with four underscores come to some 124, past
    // the 100 of a row.
    const double long_number = -1.2345678901234567e-100;
    QVERIFY(aufgabe_als_fragment({"", "", "", "", ""}, false,
                                 std::vector<std::array<double, 5>>{{long_number, long_number, long_number, long_number, long_number}})
                .empty());
}

// An empty fragment is the answer when a text is one character over the limit or holds a line
// break, the same texts the reader would refuse.
void TestTaskLink::no_link_for_texts_that_cannot_travel()
{
    const std::string long_text(101, '7');
    QVERIFY(aufgabe_als_fragment({"1", "2", "3", "4", long_text}, false).empty());
    QVERIFY(aufgabe_als_fragment({"1", "2\n", "3", "4", "5"}, false).empty());
}

// Each reason a task makes no link is named, with what helps.
void TestTaskLink::says_what_is_too_long_for_a_link()
{
    const std::string long_text(101, '7');
    // Written as "&m=100.125_0.5_0.125_0.0625_1e4", a row takes 31 characters, so 130 rows need
    // about 4030 and are too long by themselves.
    const std::vector<std::array<double, 5>> no_rows, five_rows(5, {100, 0, 0.5, 0.5, 3}),
        many_rows(130, {100.125, 0.5, 0.125, 0.0625, 10000});
    std::vector<Messwert> values;
    // About 20 characters for each value, some 5000 in all, too long without any rows.
    for (int turn = 0; turn < 250; ++turn)
        values.push_back({turn, 10.125 + turn, 20.125});
    const auto said = [&](std::array<std::string_view, 5> texts, const std::vector<std::array<double, 5>> &rows,
                          const std::vector<Messwert> &measured) {
        return QString::fromStdString(aufgabe_ohne_link(texts, true, rows, measured));
    };
    // A task that fits gives an empty text: there is nothing to explain.
    QCOMPARE(said({"100", "0", "0.5", "0.5", "3"}, five_rows, {}), QString());
    QCOMPARE(said({long_text, "0", "0.5", "0.5", "3"}, no_rows, {}),
             QStringLiteral("Das Feld „A“ ist zu lang für einen Link (101 Zeichen, höchstens 100): bitte den Text im "
                            "Feld kürzen."));
    // The control character sits in the third text, so the message has to name k1. The rows beside
    // it are short enough and are not mentioned.
    QCOMPARE(said({"1", "0", "0.5\x01", "0.5", "3"}, five_rows, {}),
             QStringLiteral("Das Feld „k1“ enthält ein Steuerzeichen: bitte den Text im Feld neu eingeben."));
    QCOMPARE(said({"100", "0", "0.5", "0.5", "3"}, many_rows, {}),
             QStringLiteral("Die Messreihe (130 Zeilen) ist zu lang für einen Link: bitte Zeilen entfernen oder die "
                            "Aufgabe ohne Messreihe teilen."));
    QCOMPARE(said({"100", "0", "0.5", "0.5", "3"}, no_rows, values),
             QStringLiteral("Die Messwerte (250 Spielzüge) sind zu lang für einen Link: bitte die Aufgabe ohne "
                            "Messwerte teilen."));
    // 100 rows take about 3100 characters and 80 values about 1500. Either part would fit alone,
    // so the message must name both.
    const std::vector<std::array<double, 5>> half_rows(many_rows.begin(), many_rows.begin() + 100);
    const std::vector<Messwert> half_values(values.begin(), values.begin() + 80);
    QCOMPARE(said({"100", "0", "0.5", "0.5", "3"}, half_rows, half_values),
             QStringLiteral("Die Messreihe (100 Zeilen) und die Messwerte sind zusammen zu lang für einen Link: bitte "
                            "Zeilen entfernen oder die Aufgabe ohne eines von beiden teilen."));
}

void TestTaskLink::measured_values_in_a_link_data()
{
    // A piece w holds turn, A and B. The expected text writes them as "turn:A:B", with "-" for a
    // count that was not measured.
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QString>("read"); // empty where the link is refused

    QTest::newRow("three turns") << QByteArray("#w=0_100_0&w=5_81_&w=10__35.5") << "0:100:0 5:81:- 10:-:35.5";
    QTest::newRow("beside a task") << QByteArray("#a=100&w=1_2_3&berechnung=1") << "1:2:3";
    QTest::newRow("percent-encoded") << QByteArray("#w=1%5F2_3") << "1:2:3";
    // One of the two counts may be missing, but not both.
    QTest::newRow("neither A nor B") << QByteArray("#w=1__") << "";
    QTest::newRow("two parts") << QByteArray("#w=1_2") << "";
    QTest::newRow("four parts") << QByteArray("#w=1_2_3_4") << "";
    QTest::newRow("a fraction of a turn") << QByteArray("#w=1.5_2_3") << "";
    // Turn 10000 is the last one accepted, as the round trip in measured_values_in_a_link shows.
    QTest::newRow("beyond the last turn") << QByteArray("#w=10001_2_3") << "";
    // Turns must rise from piece to piece, so a repeated turn is refused as well.
    QTest::newRow("a turn going back") << QByteArray("#w=5_2_3&w=5_2_3") << "";
    // Unlike a number in a row m, a measured count that overflows to infinity refuses the link.
    QTest::newRow("too large to count") << QByteArray("#w=1_1e999_3") << "";
    QTest::newRow("a decimal comma") << QByteArray("#w=1_2,5_3") << "";
}

void TestTaskLink::measured_values_in_a_link()
{
    QFETCH(QByteArray, link);
    QFETCH(QString, read);
    const auto aufgabe = aufgabe_aus_link(link.toStdString());
    // An empty expected text stands for a refused link, so both sides must agree on whether there
    // is a task.
    QCOMPARE(bool(aufgabe), !read.isEmpty());
    if (!aufgabe)
        return;
    QStringList shown_values;
    const auto number = [](const std::optional<double> &x) { return x ? QString::number(*x) : QStringLiteral("-"); };
    for (const Messwert &wert : aufgabe->messwerte)
        shown_values << QStringLiteral("%1:%2:%3").arg(wert.spielzug).arg(number(wert.a), number(wert.b));
    QCOMPARE(shown_values.join(' '), read);

    // Written and read back, beside a Messreihe.
    const std::vector<Messwert> werte{{0, 100, 0}, {3, 1.0 / 3, std::nullopt}, {10000, std::nullopt, 1e-300}};
    // A missing count is written as an empty part, which gives "w=3_0.3333333333333333_" and
    // "w=10000__1e-300".
    const std::string fragment = aufgabe_als_fragment({"1", "2", "3", "4", "5"}, false,
                                                      std::vector<std::array<double, 5>>{{1, 0, 0.5, 0.5, 3}}, werte);
    QVERIFY2(QString::fromStdString(fragment).endsWith("&m=1_0_0.5_0.5_3&w=0_100_0&w=3_0.3333333333333333_&w=10000__1e-300"),
             fragment.c_str());
    QVERIFY(aufgabe_aus_link(fragment)->messwerte == werte);
}

void TestTaskLink::disturbances_in_a_link_data()
{
    // A piece s holds five parts: the turn, the changes of A and B, and the new k1 and k2. An
    // empty change reads as 0, an empty constant as none.
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QString>("read"); // empty where the link is refused

    QTest::newRow("A added") << QByteArray("#a=100&s=20_20___") << "20:20:0:-:-";
    QTest::newRow("three, every kind") << QByteArray("#s=1_-5.5___&s=30__7__0.1&s=9999___0.2_")
                                       << "1:-5.5:0:-:- 30:0:7:-:0.1 9999:0:0:0.2:-";
    QTest::newRow("percent-encoded") << QByteArray("#s=2%5F1___") << "2:1:0:-:-";
    QTest::newRow("nothing changed") << QByteArray("#s=20____") << "";
    // A zero change counts as no change, also when written -0, so this disturbance is refused like
    // one with four empty parts.
    QTest::newRow("changes of 0") << QByteArray("#s=20_0_-0__") << "";
    QTest::newRow("no turn") << QByteArray("#s=_1___") << "";
    QTest::newRow("turn 0") << QByteArray("#s=0_1___") << "";
    // A turn has to follow the disturbance, so 9999 is the last one possible, as used above.
    QTest::newRow("past the last turn") << QByteArray("#s=10000_1___") << "";
    QTest::newRow("a fraction of a turn") << QByteArray("#s=2.5_1___") << "";
    // The underscores decide: three of them make four parts, five make six, and just five parts
    // are accepted.
    QTest::newRow("four parts") << QByteArray("#s=2_1__") << "";
    QTest::newRow("six parts") << QByteArray("#s=2_1____") << "";
    // One more than 32767, the largest number that 16 bits with a sign can hold.
    QTest::newRow("a change past 16 bits") << QByteArray("#s=2_32768___") << "";
    QTest::newRow("a word") << QByteArray("#s=2___viel_") << "";
    QTest::newRow("a turn going back") << QByteArray("#s=5_1___&s=5_1___") << "";
    // A run takes three disturbances at most; the turns here rise, so only the number of pieces is
    // wrong.
    QTest::newRow("four of them") << QByteArray("#s=1_1___&s=2_1___&s=3_1___&s=4_1___") << "";
}

void TestTaskLink::disturbances_in_a_link()
{
    QFETCH(QByteArray, link);
    QFETCH(QString, read);
    const auto aufgabe = aufgabe_aus_link(link.toStdString());
    QCOMPARE(bool(aufgabe), !read.isEmpty());
    if (!aufgabe)
        return;
    QStringList shown;
    const auto number = [](const std::optional<double> &x) { return x ? QString::number(*x) : QStringLiteral("-"); };
    for (const Stoerung &s : aufgabe->stoerungen)
        shown << QStringLiteral("%1:%2:%3:%4:%5").arg(s.nach_spielzug).arg(s.aenderung_a).arg(s.aenderung_b)
                     .arg(number(s.k1), number(s.k2));
    QCOMPARE(shown.join(' '), read);

    // Written beside the rows and values, and read back the same.
    const std::string fragment = aufgabe_als_fragment({"1", "2", "3", "4", "5"}, true,
                                                      std::vector<std::array<double, 5>>{{1, 0, 0.5, 0.5, 3}},
                                                      std::vector<Messwert>{{0, 1, 2}}, aufgabe->stoerungen);
    const auto again = aufgabe_aus_link(fragment);
    QVERIFY2(again, fragment.c_str());
    // Compared before the loop, which uses the same index for both lists.
    QCOMPARE(again->stoerungen.size(), aufgabe->stoerungen.size());
    for (std::size_t i = 0; i < again->stoerungen.size(); ++i) {
        const Stoerung &x = again->stoerungen[i], &y = aufgabe->stoerungen[i];
        QVERIFY(x.nach_spielzug == y.nach_spielzug && x.aenderung_a == y.aenderung_a
                && x.aenderung_b == y.aenderung_b && x.k1 == y.k1 && x.k2 == y.k2);
    }
    // The rows and values written beside the disturbances must not be lost or merged with them.
    QCOMPARE(again->messreihe.size(), std::size_t(1));
    QCOMPARE(again->messwerte.size(), std::size_t(1));
}

// Each row's disturbances travel as pieces "ms" that name the row (from 1),
// in any place of the link; a row the link does not hold, a fourth or an
// earlier turn on the same row make it unreadable.
void TestTaskLink::a_messreihe_s_disturbances_in_a_link_data()
{
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QString>("read"); // a row's turns, rows by "|"; empty where the link is refused

    const QByteArray rows("#m=100_0_0.1_0.05_60&m=200_0_0.1_0.05_60");
    // Two rows without disturbances give "|", which differs from the empty text of a refused link.
    QTest::newRow("none") << rows << "|";
    // A piece ms is a piece s with the row number put in front: row 2, turn 20, A + 50.
    QTest::newRow("the second row twice") << rows + "&ms=2_20_50___&ms=2_40__-30_0.2_" << "|20,40";
    // The row it names comes only later in the link, so the number can be checked only once all
    // pieces are read. mid(1) drops the # of rows.
    QTest::newRow("before its rows") << "#ms=1_5_1___&" + rows.mid(1) << "5|";
    QTest::newRow("a row the link does not hold") << rows + "&ms=3_20_50___" << "";
    QTest::newRow("row 0") << rows + "&ms=0_20_50___" << "";
    // Five parts would do for a piece s, but here the row number is missing.
    QTest::newRow("no row") << rows + "&ms=20_50___" << "";
    // The turns must rise within a row, not merely be different.
    QTest::newRow("a turn going back on a row") << rows + "&ms=1_20_1___&ms=1_10_1___" << "";
    QTest::newRow("four on a row") << rows + "&ms=1_1_1___&ms=1_2_1___&ms=1_3_1___&ms=1_4_1___" << "";
    QTest::newRow("a disturbance changing nothing") << rows + "&ms=1_20____" << "";
}

void TestTaskLink::a_messreihe_s_disturbances_in_a_link()
{
    QFETCH(QByteArray, link);
    QFETCH(QString, read);
    const auto aufgabe = aufgabe_aus_link(link.toStdString());
    QCOMPARE(bool(aufgabe), !read.isEmpty());
    if (!aufgabe)
        return;
    // There is a list for each row, empty where it has no disturbance, so both vectors share their
    // index.
    QCOMPARE(aufgabe->messreihe_stoerungen.size(), aufgabe->messreihe.size());
    QStringList rows;
    for (const auto &row : aufgabe->messreihe_stoerungen) {
        QStringList turns;
        for (const Stoerung &s : row)
            turns << QString::number(s.nach_spielzug);
        rows << turns.join(',');
    }
    QCOMPARE(rows.join('|'), read);
    // Written and read back the same.
    const std::string fragment = aufgabe_als_fragment({"", "", "", "", ""}, false, aufgabe->messreihe, {}, {},
                                                      aufgabe->messreihe_stoerungen);
    const auto again = aufgabe_aus_link(fragment);
    QVERIFY2(again, fragment.c_str());
    // Compares the lists row by row, so a disturbance that moved to another row would be noticed.
    QVERIFY(again->messreihe_stoerungen == aufgabe->messreihe_stoerungen);
}

void TestTaskLink::the_rules_in_a_link_data()
{
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QString>("read"); // the task's rule, then each row's (n or g); empty where refused

    const QByteArray rows("#m=100_0_0.1_0.05_60&m=200_0_0.1_0.05_60");
    QTest::newRow("none") << rows << "-|n,n";
    QTest::newRow("the task's") << rows + "&g=1" << "g|n,n";
    QTest::newRow("the program's own named") << rows + "&g=0" << "n|n,n";
    QTest::newRow("any other value is the program's") << rows + "&g=ja" << "n|n,n";
    QTest::newRow("the second row's") << rows + "&mg=2" << "-|n,g";
    QTest::newRow("before its rows, twice") << "#mg=1&mg=1&" + rows.mid(1) << "-|g,n";
    QTest::newRow("alone") << QByteArray("#g=1") << "g|";
    QTest::newRow("a row the link does not hold") << rows + "&mg=3" << "";
    QTest::newRow("row 0") << rows + "&mg=0" << "";
    QTest::newRow("no number") << rows + "&mg=" << "";
    QTest::newRow("not a number") << rows + "&mg=zwei" << "";
}

void TestTaskLink::the_rules_in_a_link()
{
    QFETCH(QByteArray, link);
    QFETCH(QString, read);
    const auto aufgabe = aufgabe_aus_link(link.toStdString());
    QCOMPARE(bool(aufgabe), !read.isEmpty());
    if (!aufgabe)
        return;
    const auto name = [](Regel r) { return r == Regel::gleichzeitig ? QStringLiteral("g") : QStringLiteral("n"); };
    QStringList rows;
    for (const Regel r : aufgabe->messreihe_regeln)
        rows << name(r);
    QCOMPARE((aufgabe->regel ? name(*aufgabe->regel) : QStringLiteral("-")) + "|" + rows.join(','), read);
    // Written and read back the same.
    const std::string fragment = aufgabe_als_fragment({"", "", "", "", ""}, false, aufgabe->messreihe, {}, {}, {},
                                                      false, aufgabe->regel.value_or(Regel::nacheinander),
                                                      aufgabe->messreihe_regeln);
    const auto again = aufgabe_aus_link(fragment);
    QVERIFY2(again, fragment.c_str());
    QVERIFY(again->messreihe_regeln == aufgabe->messreihe_regeln);
    QCOMPARE(again->regel.value_or(Regel::nacheinander), aufgabe->regel.value_or(Regel::nacheinander));
}

// Builds a main with a QCoreApplication and no window system. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTaskLink)
#include "test_task_link.moc"
