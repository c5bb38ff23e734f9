// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "turn_lines.h"

#include "conversions.h"
#include "html_table.h"
#include "simulation.h"

#include <cmath>

namespace {

const std::string heading = "Spielzug   Anzahl A  Anzahl B";
const std::string rule(45, '-');
const std::string ab_spalte = "von A nach B";
std::string stoerung_text(const TurnLine &line);
const std::string ba_spalte = "von B nach A";

// A column of the text copy: two blanks, then the text right-aligned in
// twelve characters (as wide as its heading).
void append_spalte(std::string &line, const std::string &text)
{
    line.append(2 + (text.size() < 12 ? 12 - text.size() : 0), ' ').append(text);
}

std::string mit_spalten(const TurnLine &line)
{
    switch (line.kind) {
    case TurnLine::Kind::heading: {
        std::string text = heading + "    ";
        append_spalte(text, ab_spalte);
        append_spalte(text, ba_spalte);
        return text;
    }
    case TurnLine::Kind::rule:
        return std::string(61, '-');
    case TurnLine::Kind::stoerung:
        return stoerung_text(line);
    case TurnLine::Kind::turn:
        break;
    }
    std::string text = shown_line(line);
    append_spalte(text, format_zwei_stellen(line.ab));
    append_spalte(text, format_zwei_stellen(line.ba));
    return text;
}

// Drops the sign, since aenderungen writes it apart from the number: a change of -20 becomes "− "
// followed by the text for 20.
std::string betrag(double x)
{
    return format_kuerzest(std::abs(x), ',', false);
}

std::string aenderungen(double a, double b, double k1, double k2)
{
    std::string text;
    // Puts the comma before a part only when text already holds one, so whichever change comes
    // first has no comma ahead of it.
    const auto teil = [&text](std::string more) { text.append(text.empty() ? "" : ", ").append(more); };
    if (a != 0.0)
        teil(std::string("A ") + (a < 0 ? "− " : "+ ") + betrag(a));
    if (b != 0.0)
        teil(std::string("B ") + (b < 0 ? "− " : "+ ") + betrag(b));
    // NaN equals nothing, not even itself, so only isnan can tell a kept constant. A new constant
    // of 0 is still written, unlike a count change of 0.
    if (!std::isnan(k1))
        teil("k1 = " + format_kuerzest(k1, ',', false));
    if (!std::isnan(k2))
        teil("k2 = " + format_kuerzest(k2, ',', false));
    return text;
}

std::string aenderungen(const TurnLine &line)
{
    return aenderungen(line.aenderung_a, line.aenderung_b, line.k1, line.k2);
}

std::string stoerung_text(const TurnLine &line)
{
    std::string text = "Störung nach Spielzug " + format_ganzzahl(line.spielzug) + ": " + aenderungen(line) + " → A "
        + format_ganzzahl(line.a) + ", B " + format_ganzzahl(line.b);
    if (line.aenderung_a < 0.0 && line.a == 0.0)
        text += " (alle A weggenommen)";
    if (line.aenderung_b < 0.0 && line.b == 0.0)
        text += " (alle B weggenommen)";
    return text;
}

} // namespace

std::string aenderungen_in_worten(const Stoerung &s)
{
    return aenderungen(s.aenderung_a, s.aenderung_b, s.k1.value_or(std::nan("")), s.k2.value_or(std::nan("")));
}

std::vector<TurnLine> turn_lines(const Simulation &simulation)
{
    const std::vector<Sprung> &spruenge = simulation.spruenge();
    std::vector<TurnLine> lines(std::size_t(2 + simulation.spielzug()) + spruenge.size(),
                                TurnLine{TurnLine::Kind::turn});
    lines[0].kind = TurnLine::Kind::heading;
    lines[1].kind = TurnLine::Kind::rule;
    std::size_t row = 2, naechste = 0;
    for (int t = 1; t <= simulation.spielzug(); ++t) {
        TurnLine &line = lines[row++];
        line.spielzug = t;
        line.a = simulation.anzahl_a()[std::size_t(t)];
        line.b = simulation.anzahl_b()[std::size_t(t)];
        line.ab = simulation.uebergang_ab()[std::size_t(t)];
        line.ba = simulation.uebergang_ba()[std::size_t(t)];
        if (naechste < spruenge.size() && spruenge[naechste].stoerung.nach_spielzug == t) {
            const Sprung &sprung = spruenge[naechste++];
            const Stoerung &s = sprung.stoerung;
            lines[row++] = {TurnLine::Kind::stoerung, t, sprung.a_nachher, sprung.b_nachher,
                            s.aenderung_a, s.aenderung_b, s.k1.value_or(std::nan("")), s.k2.value_or(std::nan(""))};
        }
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
    case TurnLine::Kind::stoerung:
        return stoerung_text(line);
    case TurnLine::Kind::turn:
        break;
    }
    std::string shown = format_dreistellig(line.spielzug);
    const std::string a = format_dreistellig(line.a), b = format_dreistellig(line.b);
    // The sizes mirror the appends below: three-character numbers give 3 + 10 + 3 + 14 + 3 = 33.
    shown.reserve(shown.size() + 10 + a.size() + 14 + b.size());
    return shown.append(10, ' ').append(a).append(14, ' ').append(b);
}

std::string spoken_line(const TurnLine &line, bool mit_uebergaengen)
{
    switch (line.kind) {
    case TurnLine::Kind::heading:
        return "Spalten Spielzug, Anzahl A, Anzahl B";
    case TurnLine::Kind::rule:
        return "Trennlinie";
    case TurnLine::Kind::stoerung:
        return stoerung_text(line);
    case TurnLine::Kind::turn:
        break;
    }
    const std::string t = format_ganzzahl(line.spielzug), a = format_ganzzahl(line.a), b = format_ganzzahl(line.b);
    std::string spoken;
    spoken.reserve(9 + t.size() + 4 + a.size() + 4 + b.size());
    spoken.append("Spielzug ").append(t).append(": A ").append(a).append(", B ").append(b);
    if (mit_uebergaengen)
        spoken.append("; ").append(format_zwei_stellen(line.ab)).append(" ").append(ab_spalte).append(", ")
            .append(format_zwei_stellen(line.ba)).append(" ").append(ba_spalte);
    return spoken;
}

std::string named_line(const TurnLine &line, bool mit_uebergaengen)
{
    std::string name = spoken_line(line, mit_uebergaengen);
    if (line.kind != TurnLine::Kind::turn)
        return name;
    name += "; ";
    for (const char c : shown_line(line)) {
        if (c != ' ' || name.back() != ' ')
            name += c;
    }
    return name;
}

std::vector<std::string> table_cells(const TurnLine &line, bool mit_uebergaengen)
{
    std::vector<std::string> cells;
    switch (line.kind) {
    case TurnLine::Kind::heading:
        cells = {"Spielzug", "Anzahl A", "Anzahl B"};
        if (mit_uebergaengen)
            cells.insert(cells.end(), {ab_spalte, ba_spalte});
        return cells;
    case TurnLine::Kind::rule:
        return {};
    case TurnLine::Kind::stoerung:
        cells = {"Störung nach Spielzug " + format_ganzzahl(line.spielzug) + ": " + aenderungen(line),
                 format_ganzzahl(line.a), format_ganzzahl(line.b)};
        if (mit_uebergaengen)
            cells.insert(cells.end(), {"", ""});
        return cells;
    case TurnLine::Kind::turn:
        break;
    }
    cells = {format_ganzzahl(line.spielzug), format_ganzzahl(line.a), format_ganzzahl(line.b)};
    if (mit_uebergaengen)
        cells.insert(cells.end(), {format_zwei_stellen(line.ab), format_zwei_stellen(line.ba)});
    return cells;
}

std::string lines_as_text(std::span<const TurnLine> lines, bool mit_uebergaengen)
{
    std::string text;
    for (const TurnLine &line : lines)
        text.append(mit_uebergaengen ? mit_spalten(line) : shown_line(line)).push_back('\n');
    return text;
}

std::string lines_as_table(std::span<const TurnLine> lines, bool mit_uebergaengen)
{
    std::string table(html_table_start);
    for (const TurnLine &line : lines) {
        if (line.kind != TurnLine::Kind::rule)
            append_html_row(table, line.kind == TurnLine::Kind::heading ? "th" : "td",
                            table_cells(line, mit_uebergaengen));
    }
    table += html_table_end;
    return table;
}
