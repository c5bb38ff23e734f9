// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messwerte.h"

#include "conversions.h"
#include "messreihe.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\r';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Spreadsheets write blanks between digits as no-break spaces (U+00A0,
// U+202F); they separate values as a space does.
std::string with_plain_blanks(std::string_view line)
{
    std::string text;
    text.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line.substr(i, 2) == "\xC2\xA0")
            text += ' ', i += 1;
        else if (line.substr(i, 3) == "\xE2\x80\xAF")
            text += ' ', i += 2;
        else
            text += line[i];
    }
    return text;
}

// The cells of a line: split at tabs where it has any, else at semicolons,
// else at runs of blanks. With tabs or semicolons each separator starts a
// cell, as in a spreadsheet's row, so that an empty first cell is a missing
// turn and not the next column's value; empty cells after the third are
// what a spreadsheet copies of an empty column.
std::vector<std::string_view> cells_of(std::string_view line, bool &by_blanks)
{
    std::vector<std::string_view> cells;
    const char separator = line.find('\t') != std::string_view::npos ? '\t'
                         : line.find(';') != std::string_view::npos  ? ';'
                                                                     : ' ';
    by_blanks = separator == ' ';
    line = trimmed(line);
    while (true) {
        const std::size_t end = line.find(separator);
        cells.push_back(trimmed(line.substr(0, end)));
        if (end == std::string_view::npos)
            break;
        line.remove_prefix(end + 1);
        if (by_blanks)
            line = trimmed(line);
    }
    while (cells.size() > 3 && cells.back().empty())
        cells.pop_back();
    return cells;
}

bool all_empty(const std::vector<std::string_view> &cells)
{
    return std::all_of(cells.begin(), cells.end(), [](std::string_view cell) { return cell.empty(); });
}

// A text whose numbers have a decimal comma somewhere (a comma between two
// digits): a point in it may be a German thousands point.
bool with_decimal_comma(std::string_view text)
{
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ',' && std::isdigit(static_cast<unsigned char>(text[i - 1]))
            && std::isdigit(static_cast<unsigned char>(text[i + 1])))
            return true;
    }
    return false;
}

// A number as a person writes it: an optional sign, digits with a decimal
// comma or point, an optional exponent; nothing else.
std::optional<double> number_in(std::string_view cell)
{
    std::string text(cell);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else if ((text[i] == ',' || text[i] == '.') && !separator)
            separator = true, text[i] = '.';
        else
            break;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t first = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        if (j == first)
            return std::nullopt;
        i = j;
    }
    if (i != text.size())
        return std::nullopt;
    const double x = text_zu_zahl(text);
    return std::isfinite(x) ? std::optional(x) : std::nullopt;
}

// "1.000", "25.500": what a thousands point writes, one to three digits
// (not "0") before it and exactly three after it.
bool three_after_a_point(std::string_view cell)
{
    if (cell.starts_with('-'))
        cell.remove_prefix(1);
    const std::size_t point = cell.find('.');
    return point != std::string_view::npos && point >= 1 && point <= 3 && cell.front() != '0'
        && cell.size() == point + 4 && cell.find_first_not_of("0123456789.") == std::string_view::npos
        && cell.find('.', point + 1) == std::string_view::npos;
}

bool whole_without_point(std::string_view cell)
{
    if (cell.starts_with('-'))
        cell.remove_prefix(1);
    return !cell.empty() && cell.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string quoted(std::string_view cell)
{
    constexpr std::size_t longest = 20;
    std::string text(cell.substr(0, longest));
    // Not into the middle of a character.
    while (cell.size() > longest && !text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (cell.size() > longest && !text.empty())
        text.pop_back();
    return "„" + text + (cell.size() > longest ? "…" : "") + "“";
}

} // namespace

std::variant<std::vector<Messwert>, std::string> messwerte_lesen(std::string_view text)
{
    const std::string hint = " Jede Zeile: Spielzug, A und B, getrennt durch Tabulator, Semikolon oder Leerzeichen.";
    if (text.size() > messwerte_bytes)
        return "Die Messwerte sind zu lang: höchstens 10001 Zeilen mit je einem Spielzug, A und B.";
    const bool decimal_comma = with_decimal_comma(text);
    std::vector<Messwert> werte;
    // Each value's cells and line, for what only a whole column shows.
    std::vector<std::pair<std::size_t, std::array<std::string, 3>>> gelesen;
    bool first_line = true;
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        const std::string line = with_plain_blanks(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        bool by_blanks = false;
        const std::vector<std::string_view> cells = cells_of(line, by_blanks);
        if (all_empty(cells))
            continue;
        const std::string where = "Messwerte, Zeile " + std::to_string(number) + ": ";
        const auto is_number = [](std::string_view cell) { return number_in(cell).has_value(); };
        // A heading's first cell is a word; above a column of turns it may
        // be empty, when no cell of the line is a number.
        const bool heading = first_line
            && (cells.front().empty() ? std::none_of(cells.begin(), cells.end(), is_number) : !is_number(cells.front()));
        first_line = false;
        if (heading)
            continue;
        if (cells.size() > 3)
            return where + "mehr als drei Werte." + hint;
        if (by_blanks && cells.size() < 3)
            return where + "zu wenige Werte. Um A oder B leer zu lassen, Semikolon oder Tabulator verwenden." + hint;
        for (const std::string_view cell : cells) {
            if (decimal_comma && cell.find('.') != std::string_view::npos && is_number(cell))
                return where + quoted(cell) + ": Diese Messwerte haben ein Dezimalkomma. Bitte Tausender ohne Punkt "
                               "schreiben (1000 statt 1.000) und Dezimalstellen mit Komma (2,5 statt 2.5).";
        }
        if (cells[0].empty())
            return where + "der Spielzug fehlt: Die erste Spalte ist leer." + hint;
        const std::optional<double> turn = number_in(cells[0]);
        if (!turn)
            return where + quoted(cells[0]) + " ist keine Zahl." + hint;
        if (*turn != std::floor(*turn) || *turn < 0 || *turn > 10000)
            return where + "der Spielzug muss eine ganze Zahl von 0 bis 10000 sein.";
        Messwert wert{int(*turn), std::nullopt, std::nullopt};
        for (std::size_t i = 1; i < 3; ++i) {
            const std::string_view cell = i < cells.size() ? cells[i] : std::string_view();
            if (cell.empty())
                continue;
            const std::optional<double> count = number_in(cell);
            if (!count)
                return where + quoted(cell) + " ist keine Zahl." + hint;
            (i == 1 ? wert.a : wert.b) = count;
        }
        if (!wert.a && !wert.b)
            return where + "weder A noch B angegeben.";
        if (!werte.empty() && wert.spielzug <= werte.back().spielzug)
            return where + "die Spielzüge müssen von Zeile zu Zeile größer werden.";
        werte.push_back(wert);
        std::array<std::string, 3> zellen;
        for (std::size_t i = 0; i < cells.size(); ++i)
            zellen[i] = std::string(cells[i]);
        gelesen.emplace_back(number, std::move(zellen));
    }
    // "1.000" among whole numbers written without a point is a thousands
    // point, as a German spreadsheet copies it, not one with three decimals.
    for (std::size_t spalte = 0; spalte < 3 && !decimal_comma; ++spalte) {
        const auto tausend = std::find_if(gelesen.begin(), gelesen.end(),
                                          [spalte](const auto &z) { return three_after_a_point(z.second[spalte]); });
        if (tausend == gelesen.end())
            continue;
        bool ganze = false, andere = false;
        for (const auto &[nummer, zellen] : gelesen) {
            const std::string &zelle = zellen[spalte];
            if (zelle.empty() || three_after_a_point(zelle))
                continue;
            (whole_without_point(zelle) ? ganze : andere) = true;
        }
        if (ganze && !andere)
            return "Messwerte, Zeile " + std::to_string(tausend->first) + ": " + quoted(tausend->second[spalte])
                + " steht zwischen ganzen Zahlen ohne Punkt: Der Punkt trennt wohl Tausender. Bitte ohne Punkt "
                  "schreiben (1000 statt 1.000); ist eine Dezimalzahl gemeint, ohne die Nullen am Ende (1 statt "
                  "1.000).";
    }
    if (werte.empty())
        return std::string("Keine Messwerte: Bitte je Zeile Spielzug, A und B eingeben oder aus einer Tabelle einfügen.");
    return werte;
}

std::variant<std::vector<Messwert>, std::string> messwerte_im_feld(std::string_view text)
{
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return std::vector<Messwert>{};
    return messwerte_lesen(text);
}

std::string messwerte_als_text(std::span<const Messwert> werte)
{
    std::string text;
    for (const Messwert &wert : werte) {
        text += std::to_string(wert.spielzug);
        text.append("\t").append(wert.a ? zahl_deutsch(*wert.a) : "");
        text.append("\t").append(wert.b ? zahl_deutsch(*wert.b) : "");
        text += '\n';
    }
    return text;
}
