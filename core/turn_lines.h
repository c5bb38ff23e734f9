// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <vector>

class Simulation;
struct Stoerung;

// One line of the turn list: the heading, the rule under it, a turn with
// its counts, or a disturbance after the turn with the counts it leaves. A
// line keeps its numbers and is written out only when it is shown, spoken
// or copied.
struct TurnLine
{
    enum class Kind { heading, rule, turn, stoerung };
    Kind kind = Kind::heading;
    int spielzug = 0;
    double a = 0.0;
    double b = 0.0;
    // A disturbance's changes: of the counts, and the new rate constants
    // (NaN where it keeps them).
    double aenderung_a = 0.0;
    double aenderung_b = 0.0;
    double k1 = 0.0;
    double k2 = 0.0;
    // A turn's two transfers, A -> B and B -> A, as the model computed them.
    double ab = 0.0;
    double ba = 0.0;
};

// The heading, the rule and one line for each of turns 1 to spielzug, each
// disturbance's line after its turn's.
std::vector<TurnLine> turn_lines(const Simulation &simulation);

// The line as the list shows it: "Spielzug   Anzahl A  Anzahl B", 45
// hyphens, or the turn, ten blanks, A and fourteen blanks before B, each in
// the number format "000".
std::string shown_line(const TurnLine &line);

// What a disturbance changes: "A + 20, k1 = 0,2".
std::string aenderungen_in_worten(const Stoerung &stoerung);

// The line as a screen reader says it: the columns' meaning in words
// instead of their alignment by blanks ("Spielzug 1: A 75, B 25"), and no
// row of hyphens. A disturbance's line is shown and said alike: "Störung
// nach Spielzug 20: A + 20, k1 = 0,2 → A 53, B 67". With the transfers
// (while the view of them is on) a turn's line says them too, two
// decimals: "Spielzug 1: A 90, B 10; 10,00 von A nach B, 0,50 von B nach A".
std::string spoken_line(const TurnLine &line, bool mit_uebergaengen = false);

// The line's name where a list item must be named by the text it shows as
// well (as the web's accessibility rules ask, for speech input): the spoken
// line, and after a turn's the shown line with its runs of blanks as one
// ("Spielzug 1: A 75, B 25; 001 075 025"). The heading's spoken form
// already names its columns, and the rule shows no words.
std::string named_line(const TurnLine &line, bool mit_uebergaengen = false);

// The line's cells in a table: the column names for the heading, the turn
// and its counts without padding zeros, as a spreadsheet reads numbers, and
// none for the rule; a disturbance's words before the counts it leaves.
// With the transfers, two columns more, "von A nach B" and "von B nach A",
// two decimals (empty on a disturbance's line).
std::vector<std::string> table_cells(const TurnLine &line, bool mit_uebergaengen = false);

// The lines, in the given order, as a clipboard holds them: as text, each
// line exactly as shown and ended by a line feed, and as an HTML document
// with a table (the heading as a header row, no row for the rule). With
// the transfers, the text's heading, rule and turns' lines go on with two
// columns of them, twelve characters wide, and the table has their cells.
std::string lines_as_text(std::span<const TurnLine> lines, bool mit_uebergaengen = false);
std::string lines_as_table(std::span<const TurnLine> lines, bool mit_uebergaengen = false);
