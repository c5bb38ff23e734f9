// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "turn_lines.h"

#include "conversions.h"
#include "html_table.h"
#include "simulation.h"

namespace {

const std::string heading = "Spielzug   Anzahl A  Anzahl B";
const std::string rule(45, '-');

} // namespace

std::vector<TurnLine> turn_lines(const Simulation &simulation)
{
    std::vector<TurnLine> lines(std::size_t(2 + simulation.spielzug()), TurnLine{TurnLine::Kind::turn});
    lines[0].kind = TurnLine::Kind::heading;
    lines[1].kind = TurnLine::Kind::rule;
    for (int t = 1; t <= simulation.spielzug(); ++t) {
        TurnLine &line = lines[std::size_t(t + 1)];
        line.spielzug = t;
        line.a = simulation.anzahl_a()[std::size_t(t)];
        line.b = simulation.anzahl_b()[std::size_t(t)];
    }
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
        break;
    }
    std::string shown = format_dreistellig(line.spielzug);
    const std::string a = format_dreistellig(line.a), b = format_dreistellig(line.b);
    shown.reserve(shown.size() + 10 + a.size() + 14 + b.size());
    return shown.append(10, ' ').append(a).append(14, ' ').append(b);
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
    const std::string t = format_ganzzahl(line.spielzug), a = format_ganzzahl(line.a), b = format_ganzzahl(line.b);
    std::string spoken;
    spoken.reserve(9 + t.size() + 4 + a.size() + 4 + b.size());
    return spoken.append("Spielzug ").append(t).append(": A ").append(a).append(", B ").append(b);
}

std::string named_line(const TurnLine &line)
{
    std::string name = spoken_line(line);
    if (line.kind != TurnLine::Kind::turn)
        return name;
    name += "; ";
    for (const char c : shown_line(line)) {
        if (c != ' ' || name.back() != ' ')
            name += c;
    }
    return name;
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
    return {format_ganzzahl(line.spielzug), format_ganzzahl(line.a), format_ganzzahl(line.b)};
}

std::string lines_as_text(std::span<const TurnLine> lines)
{
    std::string text;
    for (const TurnLine &line : lines)
        text.append(shown_line(line)).push_back('\n');
    return text;
}

std::string lines_as_table(std::span<const TurnLine> lines)
{
    std::string table(html_table_start);
    for (const TurnLine &line : lines) {
        if (line.kind != TurnLine::Kind::rule)
            append_html_row(table, line.kind == TurnLine::Kind::heading ? "th" : "td", table_cells(line));
    }
    table += html_table_end;
    return table;
}
