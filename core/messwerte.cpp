// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messwerte.h"

#include "conversions.h"
#include "messreihe.h"

#include <cmath>

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The cells of a line: split at tabs where it has any, else at semicolons,
// else at runs of blanks. A missing cell is an empty one.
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
    return cells;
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
    std::vector<Messwert> werte;
    bool first_line = true;
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty())
            continue;
        const std::string where = "Messwerte, Zeile " + std::to_string(number) + ": ";
        bool by_blanks = false;
        const std::vector<std::string_view> cells = cells_of(line, by_blanks);
        const bool heading = first_line && !number_in(cells.front());
        first_line = false;
        if (heading)
            continue;
        if (cells.size() > 3)
            return where + "mehr als drei Werte." + hint;
        if (by_blanks && cells.size() < 3)
            return where + "zu wenige Werte. Um A oder B leer zu lassen, Semikolon oder Tabulator verwenden." + hint;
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
