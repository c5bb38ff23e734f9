// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "turn_lines.h"

#include "conversions.h"
#include "run_in_words.h"
#include "simulation.h"

namespace {

// Builds the lines of the turn list from a simulation and puts them into their different forms.
// turn_lines makes the heading, the rule and one entry per turn; shown_line, spoken_line and
// table_cells each word a single entry by its kind. lines_as_text and lines_as_table join entries
// for copying, in the order given, and rely on those same functions, so a copied text matches the
// list.
const std::string heading = "Spielzug   Anzahl A  Anzahl B";
const std::string rule(45, '-');

void append_row(std::string &table, const char *tag, const std::vector<std::string> &cells)
{
    table += "<tr>";
    // The cells go in unescaped, so they must not contain characters that HTML reads as markup.
    // The cells from table_cells are fixed words and formatted counts.
    for (const std::string &cell : cells)
        table.append("<").append(tag).append(">").append(cell).append("</").append(tag).append(">");
    table += "</tr>\n";
}

} // namespace

std::vector<TurnLine> turn_lines(const Simulation &simulation)
{
    std::vector<TurnLine> lines;
    lines.reserve(std::size_t(2 + simulation.spielzug()));
    lines.push_back({TurnLine::Kind::heading});
    lines.push_back({TurnLine::Kind::rule});
    // Entry 0 of the counts is the state before the first turn and gets no line, so 3 turns give 5
    // lines.
    for (int t = 1; t <= simulation.spielzug(); ++t)
        lines.push_back({TurnLine::Kind::turn, t, simulation.anzahl_a()[t], simulation.anzahl_b()[t]});
    return lines;
}

std::string shown_line(const TurnLine &line)
{
    switch (line.kind) {
    case TurnLine::Kind::heading:
        return heading;
    case TurnLine::Kind::rule:
        return rule;
    case TurnLine::Kind::turn:
        // Leaves the switch for the shared return below. With no default case, a compiler can warn
        // when a new kind is not handled.
        break;
    }
    return format_dreistellig(line.spielzug) + std::string(10, ' ') + format_dreistellig(line.a)
        + std::string(14, ' ') + format_dreistellig(line.b);
}

std::string spoken_line(const TurnLine &line)
{
    switch (line.kind) {
    case TurnLine::Kind::heading:
        return "Spalten Spielzug, Anzahl A, Anzahl B";
    case TurnLine::Kind::rule:
        return "Trennlinie";
    case TurnLine::Kind::turn:
        break;
    }
    return "Spielzug " + whole_count(line.spielzug) + ": A " + whole_count(line.a) + ", B " + whole_count(line.b);
}

std::vector<std::string> table_cells(const TurnLine &line)
{
    switch (line.kind) {
    case TurnLine::Kind::heading:
        return {"Spielzug", "Anzahl A", "Anzahl B"};
    case TurnLine::Kind::rule:
        return {};
    case TurnLine::Kind::turn:
        break;
    }
    return {whole_count(line.spielzug), whole_count(line.a), whole_count(line.b)};
}

std::string lines_as_text(std::span<const TurnLine> lines)
{
    std::string text;
    // The last line ends with a line feed too, and no lines give an empty text.
    for (const TurnLine &line : lines)
        text.append(shown_line(line)).push_back('\n');
    return text;
}

std::string lines_as_table(std::span<const TurnLine> lines)
{
    std::string table = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body><table>\n";
    for (const TurnLine &line : lines) {
        // The rule has no cells and would leave an empty row in the table, so it is left out here,
        // though lines_as_text keeps it.
        if (line.kind != TurnLine::Kind::rule)
            append_row(table, line.kind == TurnLine::Kind::heading ? "th" : "td", table_cells(line));
    }
    table += "</table></body></html>\n";
    return table;
}
