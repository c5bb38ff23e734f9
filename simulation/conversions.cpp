// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_removed_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string without_blanks(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (!is_removed_blank(c))
            kept.push_back(c);
    }
    return kept;
}

// The longest prefix of `s` that has the number form, or an empty view when
// `s` does not start with a number.
std::string_view number_prefix(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return {};
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && is_digit(s[j])) {
            while (j < s.size() && is_digit(s[j]))
                ++j;
            end = j;
        }
    }
    return s.substr(0, end);
}

// For a number outside the double range: true when it is too large, false
// when it is too small. Only the power of ten of its leading significant
// digit matters, and the exponent is read with saturation.
bool is_too_large(std::string_view unsigned_number)
{
    const std::size_t exponent_at = unsigned_number.find_first_of("eE");
    const std::string_view mantissa = unsigned_number.substr(0, exponent_at);
    long long exponent = 0;
    if (exponent_at != std::string_view::npos) {
        std::string_view e = unsigned_number.substr(exponent_at + 1);
        const bool negative = !e.empty() && e.front() == '-';
        if (!e.empty() && (e.front() == '-' || e.front() == '+'))
            e.remove_prefix(1);
        constexpr long long saturation = 1'000'000'000;
        for (char c : e) {
            exponent = std::min(saturation, exponent * 10 + (c - '0'));
        }
        if (negative)
            exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    const long long leading_power = first < point
        ? static_cast<long long>(point - first) - 1
        : -static_cast<long long>(first - point);
    return leading_power + exponent > 0;
}

} // namespace

Lesung gelesen(std::string_view text)
{
    std::string compact = without_blanks(text);
    const std::size_t read = number_prefix(compact).size();
    return {compact.substr(0, read), compact.substr(read)};
}

double text_zu_zahl(std::string_view text)
{
    const std::string compact = without_blanks(text);
    std::string_view number = number_prefix(compact);
    if (number.empty())
        return 0.0;
    const bool negative = number.front() == '-';
    if (number.front() == '-' || number.front() == '+')
        number.remove_prefix(1);

    double magnitude = 0.0;
    const auto [end, error] = fast_float::from_chars(number.data(), number.data() + number.size(), magnitude,
                                                     fast_float::chars_format::general);
    if (error == std::errc::result_out_of_range)
        magnitude = is_too_large(number) ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc{} || end != number.data() + number.size())
        return 0.0; // unreachable for a prefix of the number form
    return negative ? -magnitude : magnitude;
}

std::optional<std::int16_t> zu_ganzzahl16(double x)
{
    // Also false for NaN; within these bounds every step below is exact.
    if (!(x > -32769.0 && x < 32768.0))
        return std::nullopt;
    const double below = std::floor(x);
    const double fraction = x - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

namespace {

// 309 digits hold the largest finite double.
using Digits = std::array<char, 320>;

// The decimal digits of a finite whole number >= 0, every one of them. The
// counts a run usually holds fit an integer; larger ones are printed by the
// C library without decimals, which shows every digit exactly, and without a
// decimal point no locale reaches it.
std::string_view digits_of(double whole, Digits &digits)
{
    if (whole < 0x1p63) {
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), std::uint64_t(whole)).ptr;
        return {digits.data(), static_cast<std::size_t>(end - digits.data())};
    }
    const int length = std::snprintf(digits.data(), digits.size(), "%.0f", whole);
    return {digits.data(), static_cast<std::size_t>(length)};
}

std::string format_gerundet(double x, std::size_t least_digits)
{
    if (std::isnan(x))
        return "undefiniert";
    if (std::isinf(x))
        return x > 0 ? "unendlich" : "-unendlich";

    const double rounded = std::round(x);
    Digits digits;
    const std::string_view magnitude = digits_of(std::fabs(rounded), digits);

    std::string text;
    if (rounded < 0.0)
        text.push_back('-');
    if (magnitude.size() < least_digits)
        text.append(least_digits - magnitude.size(), '0');
    text.append(magnitude);
    return text;
}

} // namespace

std::string format_stellen(double x, int stellen)
{
    if (!std::isfinite(x))
        return format_gerundet(x, 1);
    // The C library's digits, without its decimal point, which follows the
    // locale and may be more than one byte.
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", stellen, x);
    const auto n = std::size_t(stellen);
    const std::string_view printed(buffer.data(), std::size_t(std::clamp(length, stellen + 1, int(buffer.size()) - 1)));
    std::string_view whole = printed.substr(0, printed.size() - n);
    while (!whole.empty() && !is_digit(whole.back()))
        whole.remove_suffix(1);
    const std::string text = std::string(whole) + "," + std::string(printed.substr(printed.size() - n));
    return text.find_first_not_of("-0,") == std::string::npos && text.starts_with("-") ? text.substr(1) : text;
}

std::string format_zwei_stellen(double x)
{
    return format_stellen(x, 2);
}

std::string format_dreistellig(double x)
{
    return format_gerundet(x, 3);
}

std::string format_ganzzahl(double x)
{
    return format_gerundet(x, 1);
}

std::string format_kuerzest(double x, char komma, bool plus)
{
    if (x == 0 || !std::isfinite(x))
        return "0";
    // The fewest significant digits that read back as x. The C library
    // rounds to so many digits exactly, in every build; only its digits and
    // exponent are taken, as its decimal point follows the locale.
    std::string digits;
    int exponent = 0;
    std::array<char, 64> printed{};
    for (int count = 1; count <= 17; ++count) {
        const int length = std::snprintf(printed.data(), printed.size(), "%.*e", count - 1, std::fabs(x));
        const std::string_view text(printed.data(), std::size_t(std::max(length, 0)));
        const std::size_t mark = text.find('e');
        digits.clear();
        for (const char c : text.substr(0, mark)) {
            if (is_digit(c))
                digits += c;
        }
        const std::string_view power = text.substr(mark + 1);
        exponent = 0;
        for (const char c : power) {
            if (is_digit(c))
                exponent = exponent * 10 + (c - '0');
        }
        if (power.starts_with('-'))
            exponent = -exponent;
        if (text_zu_zahl(digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::string(power)) == std::fabs(x))
            break;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = std::signbit(x) ? "-" : "";
    if (exponent < -7 || exponent >= 21) {
        text += digits.front();
        if (digits.size() > 1)
            text.append(1, komma).append(digits, 1);
        return text.append("e").append(exponent > 0 && plus ? "+" : "").append(std::to_string(exponent));
    }
    if (exponent < 0)
        return text.append("0").append(1, komma).append(std::size_t(-exponent - 1), '0').append(digits);
    const std::size_t whole = std::size_t(exponent) + 1;
    if (digits.size() <= whole)
        return text.append(digits).append(whole - digits.size(), '0');
    return text.append(digits, 0, whole).append(1, komma).append(digits, whole);
}
