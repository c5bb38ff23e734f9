// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes, taken as typed text, through the three number
// conversions; each result is checked against an independent reading.
#include "conversions.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <string_view>

namespace {

// abort() is what makes a mismatch count as a crash, so that libFuzzer saves the input; returning
// would let it pass unnoticed.
[[noreturn]] void fail(const char *what, std::string_view text)
{
    std::fprintf(stderr, "fuzz_numbers: %s for input of %zu bytes\n", what, text.size());
    std::abort();
}

// The number form as a table of states; the longest accepted prefix wins.
std::string number_form_prefix(const std::string &s)
{
    // A point after digits already ends a number ("5." is whole), a lone point does not, hence two
    // states for the same character.
    enum State { start, sign, digits, point_after_digits, lone_point, fraction, exp_letter, exp_sign, exp_digits, dead };
    State state = start;
    std::size_t accepted = 0;
    for (std::size_t i = 0; i < s.size() && state != dead; ++i) {
        const char c = s[i];
        const bool digit = c >= '0' && c <= '9';
        switch (state) {
        case start: state = (c == '+' || c == '-') ? sign : digit ? digits : c == '.' ? lone_point : dead; break;
        case sign: state = digit ? digits : c == '.' ? lone_point : dead; break;
        case digits: state = digit ? digits : c == '.' ? point_after_digits : (c == 'e' || c == 'E') ? exp_letter : dead; break;
        case point_after_digits:
        case fraction: state = digit ? fraction : (c == 'e' || c == 'E') ? exp_letter : dead; break;
        case lone_point: state = digit ? fraction : dead; break;
        case exp_letter: state = (c == '+' || c == '-') ? exp_sign : digit ? exp_digits : dead; break;
        case exp_sign:
        case exp_digits: state = digit ? exp_digits : dead; break;
        case dead: break;
        }
        // Only these states end a complete number, so an unfinished exponent falls away: "12e+x"
        // reaches exp_sign, but accepted stays at 2 and "12" is returned.
        if (state == digits || state == point_after_digits || state == fraction || state == exp_digits)
            accepted = i + 1;
    }
    return s.substr(0, accepted);
}

double independent_reading(std::string_view text)
{
    std::string kept;
    // Blanks, tabs and newlines drop out wherever they stand, so "1 2" reads as 12.
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            kept.push_back(c);
    }
    // The prefix keeps from strtod_l what it would also accept: "0x10" is cut to "0", and "inf" or
    // "nan" to nothing, which reads as 0.
    const std::string number = number_form_prefix(kept);
    if (number.empty())
        return 0.0;
    // Created once and kept for the whole process; with it the point is the decimal sign whatever
    // locale is set.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(number.c_str(), nullptr, c_locale);
}

std::string independent_format(double x)
{
    // The largest double has 309 digits before the point.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(std::round(x)));
    // The sign comes from the rounded value, so -0.4 gives "000".
    std::string text = std::round(x) < 0 ? "-" : "";
    const std::size_t length = std::strlen(digits);
    if (length < 3)
        text.append(3 - length, '0');
    return text + digits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = text_zu_zahl(text);
    const double expected = independent_reading(text);
    // Comparing bytes tells -0.0 from 0.0, which == would not.
    if (std::memcmp(&value, &expected, sizeof value) != 0)
        fail("text_zu_zahl differs from the independent reading", text);

    const auto rounded = zu_ganzzahl16(value);
    // In the default rounding mode 2.5 goes to 2 and 32767.5 to 32768, just out of range. NAN
    // fails both comparisons below, so an infinite value must yield no result.
    const double nearest = std::isfinite(value) ? std::nearbyint(value) : NAN;
    const bool fits = nearest >= -32768.0 && nearest <= 32767.0;
    // *rounded is reached only once has_value() has matched a true fits.
    if (rounded.has_value() != fits || (fits && *rounded != nearest))
        fail("zu_ganzzahl16 differs from rounding half to even", text);

    const std::string formatted = format_dreistellig(value);
    const std::string expected_text = std::isnan(value) ? "undefiniert"
        : std::isinf(value)                             ? (value > 0 ? "unendlich" : "-unendlich")
                                                        : independent_format(value);
    if (formatted != expected_text || formatted == "-000")
        fail("format_dreistellig differs from the number format", text);
    return 0;
}
