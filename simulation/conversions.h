// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads the number at the start of a typed text (UTF-8). Blanks, tabs and
// line feeds are removed first, wherever they stand. The number form is an
// optional sign, decimal digits with at most one full stop, and an optional
// exponent (E or e, optional sign, digits). Whatever follows is ignored; a
// text without a leading number reads as 0. A number too large for a double
// reads as infinity with its sign. Independent of the process locale.
double text_zu_zahl(std::string_view text);

// How text_zu_zahl reads a text: the blanks removed, the part it reads as
// the number (empty where the text does not start with one) and the rest,
// which it passes over.
struct Lesung
{
    std::string zahl;
    std::string rest;
};
Lesung gelesen(std::string_view text);

// Rounds to the nearest whole number, an exact half to the even neighbour,
// whatever rounding mode is in force. No value for NaN, the infinities and
// everything that rounds outside -32768..32767.
std::optional<std::int16_t> zu_ganzzahl16(double x);

// The number format "000": rounded half away from zero, at least three
// digits, every digit of large magnitudes, a hyphen-minus for negative
// values. A negative value that rounds to zero prints "000"; non-finite
// values print "unendlich", "-unendlich" and "undefiniert".
std::string format_dreistellig(double x);

// The same rounding and words without the padding zeros, as a spreadsheet
// reads a number and a voice says it: 1 prints "1", -5 prints "-5".
std::string format_ganzzahl(double x);

// A finite x in the shortest form that text_zu_zahl reads back as x, once
// `komma` is a point: plain digits where the first lies between the 10^-7
// and the 10^20 place, else one digit before the separator and an exponent
// ("1,5e+25" with `plus`, "1.5e25" without; "1e-8").
std::string format_kuerzest(double x, char komma, bool plus);

// Two decimals with a decimal comma, whatever the process's locale; a value
// that rounds to zero has no sign ("0,00" for -0.001), and non-finite
// values print "unendlich", "-unendlich" and "undefiniert".
std::string format_zwei_stellen(double x);
// The same with this many decimals (at least one).
std::string format_stellen(double x, int stellen);
