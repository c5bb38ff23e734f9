// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions.h"
#include "process_locale.h"

#include <QtTest>

#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// NaN is unequal to itself, so it needs its own test. The rest is compared exactly, because
// QCOMPARE on doubles allows a small relative difference and would let a neighbouring double pass
// as the nearest one.
bool same_value(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

} // namespace

class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots, so the whole table is also tried under a comma locale where the
    // environment sets one; 0.25 must still read as 0.25 there.
    void initTestCase() { adopt_environment_locale(); }

    void reads_leading_number_data();
    void reads_leading_number();
    void rounds_to_sixteen_bits_data();
    void rounds_to_sixteen_bits();
    void ties_go_to_even_in_every_rounding_mode();
    void formats_three_digits_data();
    void formats_three_digits();
    void formats_whole_numbers_data();
    void formats_whole_numbers();
    void formats_two_decimals_data();
    void formats_two_decimals();
    void tells_what_it_read_data();
    void tells_what_it_read();
};

void TestConversions::reads_leading_number_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("digits then letters") << "12abc" << 12.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("blank before the number") << " 7" << 7.0;
    QTest::newRow("blank between digits joins them") << "1 000" << 1000.0;
    // Blanks, tabs and line feeds vanish before reading, which leaves 12.5.
    QTest::newRow("tab and line feed removed too") << "\t1\n2 .5" << 12.5;
    QTest::newRow("decimal point") << "0.25" << 0.25;
    // The comma ends the number in every locale, so only the 0 before it counts.
    QTest::newRow("decimal comma below one") << "0,25" << 0.0;
    QTest::newRow("decimal comma above one") << "2,5" << 2.0;
    QTest::newRow("minus") << "-3" << -3.0;
    QTest::newRow("plus") << "+3" << 3.0;
    QTest::newRow("exponent") << "1.5E2" << 150.0;
    QTest::newRow("small exponent letter, signed") << "25e-2" << 0.25;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no digit before point") << ".5" << 0.5;
    QTest::newRow("no digit after point") << "5." << 5.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("two signs") << "--5" << 0.0;
    QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
    // An exponent counts only if digits follow it; otherwise the number ends before the e.
    QTest::newRow("exponent without digits is ignored") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits is ignored") << "1e+x" << 1.0;
    QTest::newRow("hexadecimal prefix is no number") << "&H10" << 0.0;
    QTest::newRow("octal prefix is no number") << "&O17" << 0.0;
    QTest::newRow("exponent letter D is no exponent") << "1D2" << 1.0;
    QTest::newRow("nan is no number") << "nan" << 0.0;
    QTest::newRow("inf is no number") << "inf" << 0.0;
    QTest::newRow("too large") << "1e999" << infinity;
    QTest::newRow("too large, negative") << "-1e999" << -infinity;
    QTest::newRow("too large through its digits") << ("1" + QString(400, '0')) << infinity;
    // Leading zeros add length but no size, so a long text alone must not lead to infinity.
    QTest::newRow("too large, many leading zeros") << (QString(400, '0') + "1e308") << 1e308;
    // The value is 1e396, past the largest double of about 1.8e308, although the digits before the
    // exponent are small.
    QTest::newRow("too large, fraction with large exponent") << "0.0001e400" << infinity;
    // This exponent does not fit a signed 64-bit integer, so it must not wrap round into a small
    // or negative one.
    QTest::newRow("huge exponent") << "1e99999999999999999999" << infinity;
    QTest::newRow("too small") << "1e-999" << 0.0;
    QTest::newRow("too small, huge negative exponent") << "5e-99999999999999999999" << 0.0;
    // The smallest subnormal is about 4.94e-324 and half of it about 2.47e-324: 3e-324 rounds up
    // to it, 2e-324 in the next row down to 0.
    QTest::newRow("nearest subnormal") << "3e-324" << std::numeric_limits<double>::denorm_min();
    QTest::newRow("below half the smallest subnormal") << "2e-324" << 0.0;
    QTest::newRow("nearest double to a decimal") << "0.1" << 0.1;
    QTest::newRow("fullwidth digits are no digits") << QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92") << 0.0;
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, so
    // the 12 would become part of \xa0.
    QTest::newRow("no-break space is not removed") << QString::fromUtf8("\xc2\xa0" "12") << 0.0;
}

void TestConversions::reads_leading_number()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double read = text_zu_zahl(text.toStdString());
    // Seventeen significant digits tell any two doubles apart, so a failure shows exactly what was
    // read.
    QVERIFY2(same_value(read, value), qPrintable(QString("read %1").arg(read, 0, 'g', 17)));
}

// Where has_value is false, the 0 in the last column is only a filler and is not compared.
void TestConversions::rounds_to_sixteen_bits_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("has_value");
    QTest::addColumn<int>("rounded");

    QTest::newRow("100.5 to even 100") << 100.5 << true << 100;
    QTest::newRow("101.5 to even 102") << 101.5 << true << 102;
    QTest::newRow("2.5 to 2") << 2.5 << true << 2;
    QTest::newRow("3.5 to 4") << 3.5 << true << 4;
    QTest::newRow("-2.5 to -2") << -2.5 << true << -2;
    // The largest double below one half. Adding 0.5 and cutting off would give 1, since that sum
    // itself rounds up to 1.
    QTest::newRow("just below a half") << 0.49999999999999994 << true << 0;
    QTest::newRow("32767.4 fits") << 32767.4 << true << 32767;
    // The two ends differ because ties go to even: 32767.5 becomes 32768 and falls out, while
    // -32768.5 becomes -32768 and still fits.
    QTest::newRow("32767.5 rounds past the top") << 32767.5 << false << 0;
    QTest::newRow("-32768.5 rounds to even -32768") << -32768.5 << true << -32768;
    QTest::newRow("-32768.6 rounds past the bottom") << -32768.6 << false << 0;
    QTest::newRow("1e300") << 1e300 << false << 0;
    QTest::newRow("infinity") << infinity << false << 0;
    QTest::newRow("minus infinity") << -infinity << false << 0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false << 0;
}

void TestConversions::rounds_to_sixteen_bits()
{
    QFETCH(double, x);
    QFETCH(bool, has_value);
    QFETCH(int, rounded);
    const std::optional<std::int16_t> result = zu_ganzzahl16(x);
    QCOMPARE(result.has_value(), has_value);
    if (has_value)
        QCOMPARE(int(*result), rounded);
}

// The result must not depend on the floating-point mode of the process. Rounding by the current
// mode would turn 2.4 into 3 under FE_UPWARD and -2.6 into -2 under FE_TOWARDZERO.
void TestConversions::ties_go_to_even_in_every_rounding_mode()
{
    const int previous = std::fegetround();
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        const bool right = zu_ganzzahl16(2.5) == 2 && zu_ganzzahl16(3.5) == 4 && zu_ganzzahl16(-2.5) == -2
            && zu_ganzzahl16(-3.5) == -4 && zu_ganzzahl16(2.4) == 2 && zu_ganzzahl16(-2.6) == -3
            && !zu_ganzzahl16(32767.5) && zu_ganzzahl16(-32768.5) == -32768;
        // Restored before the check, because a failing QVERIFY2 returns at once and would leave
        // the changed mode to the tests that follow.
        std::fesetround(previous);
        QVERIFY2(right, qPrintable(QString("rounding mode %1").arg(mode)));
    }
}

// Three digits are a minimum width, filled with zeros: 999.6 grows to 1000, and a minus sign comes
// on top, as in -005.
void TestConversions::formats_three_digits_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    QTest::newRow("1") << 1.0 << "001";
    QTest::newRow("75") << 75.0 << "075";
    QTest::newRow("68.75") << 68.75 << "069";
    QTest::newRow("31.25") << 31.25 << "031";
    QTest::newRow("0.4") << 0.4 << "000";
    QTest::newRow("zero") << 0.0 << "000";
    QTest::newRow("999.6 takes four digits") << 999.6 << "1000";
    QTest::newRow("10000") << 10000.0 << "10000";
    QTest::newRow("-5") << -5.0 << "-005";
    // The to-even rule of zu_ganzzahl16() would give 2 here.
    QTest::newRow("half away from zero, 2.5") << 2.5 << "003";
    QTest::newRow("half away from zero, 12.5") << 12.5 << "013";
    QTest::newRow("half away from zero, -2.5") << -2.5 << "-003";
    // The sign is judged after rounding, so no -000 appears.
    QTest::newRow("negative rounding to zero") << -0.4 << "000";
    QTest::newRow("negative zero") << -0.0 << "000";
    QTest::newRow("every digit of 1e20") << 1e20 << "100000000000000000000";
    // All 309 digits are written out exactly, so a fixed buffer meant for ordinary counts would
    // not do.
    QTest::newRow("largest double") << std::numeric_limits<double>::max()
                                    << "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";
    QTest::newRow("infinity") << infinity << "unendlich";
    QTest::newRow("minus infinity") << -infinity << "-unendlich";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "undefiniert";
}

void TestConversions::formats_three_digits()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(format_dreistellig(x)), text);
}

// The same rounding and the same words for non-finite values as with three digits, but without
// leading zeros.
void TestConversions::formats_whole_numbers_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    QTest::newRow("1") << 1.0 << "1";
    QTest::newRow("0.4") << 0.4 << "0";
    QTest::newRow("negative rounding to zero") << -0.4 << "0";
    // A tie with an even number below it: rounding to even would give 68.
    QTest::newRow("half away from zero, 68.5") << 68.5 << "69";
    QTest::newRow("half away from zero, -2.5") << -2.5 << "-3";
    QTest::newRow("-5") << -5.0 << "-5";
    QTest::newRow("10000") << 10000.0 << "10000";
    QTest::newRow("every digit of 1e20") << 1e20 << "100000000000000000000";
    QTest::newRow("infinity") << infinity << "unendlich";
    QTest::newRow("minus infinity") << -infinity << "-unendlich";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "undefiniert";
}

void TestConversions::formats_whole_numbers()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(format_ganzzahl(x)), text);
}

void TestConversions::formats_two_decimals_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    QTest::newRow("0.5") << 0.5 << "0,50";
    QTest::newRow("rounded up") << 1.906 << "1,91";
    QTest::newRow("negative") << -2.25 << "-2,25";
    QTest::newRow("negative rounding to zero") << -0.001 << "0,00";
    QTest::newRow("every digit of 1e20") << 1e20 << "100000000000000000000,00";
    QTest::newRow("infinity") << infinity << "unendlich";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "undefiniert";
}

// One formatter for B : A and the fit's deviation, with a comma in every
// locale.
void TestConversions::formats_two_decimals()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(format_zwei_stellen(x)), text);
}

void TestConversions::tells_what_it_read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("rest");

    QTest::newRow("whole") << "1 000" << "1000" << "";
    QTest::newRow("a decimal comma") << "0,5" << "0" << ",5";
    QTest::newRow("an exponent without digits") << "2e" << "2" << "e";
    QTest::newRow("no number") << "abc" << "" << "abc";
    QTest::newRow("blanks") << " \t" << "" << "";
}

void TestConversions::tells_what_it_read()
{
    QFETCH(QString, text);
    QFETCH(QString, number);
    QFETCH(QString, rest);
    const Lesung lesung = gelesen(text.toStdString());
    QCOMPARE(QString::fromStdString(lesung.zahl), number);
    QCOMPARE(QString::fromStdString(lesung.rest), rest);
    QCOMPARE(text_zu_zahl(lesung.zahl), text_zu_zahl(text.toStdString()));
}

// No application object is created, so the locale is set by initTestCase() alone.
QTEST_APPLESS_MAIN(TestConversions)
#include "test_conversions.moc"
