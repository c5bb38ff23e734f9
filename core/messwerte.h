// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One line of a class's own measurements: the turn and the counts of A and
// B counted after it; one of them may be missing.
struct Messwert
{
    int spielzug = 0;
    std::optional<double> a;
    std::optional<double> b;
    bool operator==(const Messwert &) const = default;
};

// How many counts the values hold: A and B each count where measured.
inline std::size_t anzahl_werte(std::span<const Messwert> werte)
{
    std::size_t anzahl = 0;
    for (const Messwert &wert : werte)
        anzahl += std::size_t(wert.a.has_value()) + std::size_t(wert.b.has_value());
    return anzahl;
}

// The measured values in a text, as a spreadsheet copies them (cells
// separated by tabs) or as a person types them (by semicolons or blanks):
// a turn, A and B on each line, decimal comma or point, blank lines passed
// over, and a first line without a number where the turn should be taken as
// the heading. With tabs or semicolons each separator starts the next
// column, so A or B may be left empty and an empty first cell is a missing
// turn; with blanks a line needs all three. No-break spaces count as
// blanks. In a text with a decimal comma, a number with a point is refused:
// it may be a thousands point. Turns are whole numbers from 0 to 10000 in
// increasing order. Either the values or the message that names the first
// line that cannot be read and what is wrong with it.
std::variant<std::vector<Messwert>, std::string> messwerte_lesen(std::string_view text);

// The "Messwerte" area as the program reads it: as messwerte_lesen does,
// except that a text of blanks only holds no values (its marks go) rather
// than asking for some.
std::variant<std::vector<Messwert>, std::string> messwerte_im_feld(std::string_view text);

// The values as a text that messwerte_lesen reads back as the same: one
// line each, cells separated by tabs, numbers with a decimal comma.
std::string messwerte_als_text(std::span<const Messwert> werte);

// The longest text the reader takes, in bytes.
inline constexpr std::size_t messwerte_bytes = 200000;
