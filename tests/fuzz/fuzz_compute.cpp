// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Five arbitrary field texts, separated by NUL bytes, go through what a
// click on "Berechnung" decides, in the core that the window and the page
// share: at most one of the program's messages, or a run whose list lines,
// spoken lines, table cells and plot lines all have their exact form.
#include "compute_command.h"
#include "conversions.h"
#include "curve_geometry.h"
#include "run_in_words.h"
#include "simulation.h"
#include "turn_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const std::array<std::string, 3> messages{
    "Werte eingeben!",
    "Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein.",
    "Die Anzahl der Teilchen A muss zwischen -32768 und 32767 liegen.",
};

Simulation simulation; // lives as long as the process, as the window's does

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_compute: %s\n", what);
    std::abort();
}

bool is_count(std::string_view text, std::size_t least_digits)
{
    if (text == "unendlich" || text == "-unendlich" || text == "undefiniert")
        return true;
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    if (digits.size() < least_digits || text == "-000" || text == "-0")
        return false;
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A count as the list shows it, without its padding zeros: as the table and
// the voice have it.
std::string_view unpadded(std::string_view count)
{
    const bool negative = count.starts_with('-');
    std::string_view digits = count.substr(negative ? 1 : 0);
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

bool same_count(std::string_view shown, std::string_view cell)
{
    if (shown.find_first_of("0123456789") == std::string_view::npos) // a word: "unendlich", "undefiniert"
        return shown == cell;
    const bool negative = shown.starts_with('-');
    return negative == cell.starts_with('-') && unpadded(shown) == cell.substr(negative ? 1 : 0);
}

void check_turn_line(const TurnLine &line, int turn)
{
    if (line.kind != TurnLine::Kind::turn || line.spielzug != turn)
        fail("a turn line out of order");
    // The columns stand at fixed runs of blanks; a count holds none.
    const std::string shown = shown_line(line);
    const std::size_t after_turn = shown.find(' ');
    const std::size_t a_at = after_turn + 10;
    const std::size_t after_a = shown.find(' ', a_at);
    if (after_turn == std::string::npos || after_a == std::string::npos
        || shown.compare(after_turn, 10, std::string(10, ' ')) != 0
        || shown.compare(after_a, 14, std::string(14, ' ')) != 0)
        fail("a turn line's columns are not separated by ten and fourteen blanks");
    const std::string_view view(shown);
    const std::string_view t = view.substr(0, after_turn), a = view.substr(a_at, after_a - a_at),
                           b = view.substr(after_a + 14);
    if (!is_count(t, 3) || !is_count(a, 3) || !is_count(b, 3))
        fail("a turn line holds something else than three counts");

    const std::vector<std::string> cells = table_cells(line);
    if (cells.size() != 3 || !same_count(t, cells[0]) || cells[0] != std::to_string(turn) || !same_count(a, cells[1])
        || !same_count(b, cells[2]))
        fail("a turn's table cells are not the counts its line shows");
    const std::string spoken = spoken_line(line);
    std::string_view rest(spoken);
    for (const auto &[words, count] : {std::pair("Spielzug ", 0), std::pair(": A ", 1), std::pair(", B ", 2)}) {
        if (!rest.starts_with(words) || !rest.substr(std::strlen(words)).starts_with(cells[std::size_t(count)]))
            fail("a spoken line does not say the turn's counts");
        rest.remove_prefix(std::strlen(words) + cells[std::size_t(count)].size());
    }
    if (!rest.empty())
        fail("a spoken line says more than the turn's counts");
}

// The plot at the window's size, on a screen of the given scale.
void check_plot(std::span<const double> a, std::span<const double> b, double pixel_ratio)
{
    const double reference = vertical_reference(simulation.anfang_a(), a, b);
    if (!std::isfinite(reference))
        fail("the plot has no finite scale");
    for (const std::span<const double> counts : {a, b}) {
        for (const Segment &s : drawn_segments(counts, reference, 281, 257, pixel_ratio)) {
            const auto inside = [](double x, double y) { return x >= -1 && x <= 282 && y >= -1 && y <= 258; };
            if (!inside(s.x1, s.y1) || !inside(s.x2, s.y2))
                fail("a plot line leaves the area");
        }
    }
    if (plot_description(a, b).find("Zwei Kurven über ") != 0)
        fail("the plot does not describe the run");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    std::array<std::string_view, 5> texts{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < texts.size() && start <= input.size(); ++i) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        texts[i] = input.substr(start, end - start);
        start = end + 1;
    }

    // A refused run changes nothing: the last run's turns and counts stay.
    const int before = simulation.spielzug();
    const auto counts_at = [](int turn) {
        return std::array{simulation.anzahl_a()[std::size_t(turn)], simulation.anzahl_b()[std::size_t(turn)]};
    };
    const std::array<std::array<double, 2>, 3> sampled{counts_at(0), counts_at(before / 2), counts_at(before)};
    const std::optional<std::string> message = berechnung_auswerten(simulation, texts);
    const bool some_empty = std::any_of(texts.begin(), texts.end(), [](std::string_view t) { return t.empty(); });
    if (some_empty != (message == messages[0]))
        fail("\"Werte eingeben!\" without an empty field, or an empty field without it");
    if (message) {
        if (std::find(messages.begin(), messages.end(), *message) == messages.end())
            fail("a message that is not one of the program's");
        const auto same = [](const std::array<double, 2> &x, const std::array<double, 2> &y) {
            return std::memcmp(x.data(), y.data(), sizeof x) == 0;
        };
        if (simulation.spielzug() != before || !same(counts_at(0), sampled[0])
            || !same(counts_at(before / 2), sampled[1]) || !same(counts_at(before), sampled[2]))
            fail("a message, but the run changed");
        return 0;
    }

    const int turns = simulation.spielzug();
    if (double(turns) != text_zu_zahl(texts[4]))
        fail("the run has another number of turns than typed");
    const std::vector<TurnLine> lines = turn_lines(simulation);
    if (lines.size() != std::size_t(2 + turns) || shown_line(lines[0]) != "Spielzug   Anzahl A  Anzahl B"
        || shown_line(lines[1]) != std::string(45, '-'))
        fail("the list does not hold heading, rule and one line per turn");
    // Every line of a short run; of a long one its first and last lines and a
    // spread between them, so that long runs do not slow the search down.
    std::vector<TurnLine> checked(lines.begin(), lines.begin() + 2);
    const int stride = std::max(1, turns / 128);
    for (int t = 1; t <= turns; t += (t < 64 || t > turns - 64) ? 1 : stride) {
        check_turn_line(lines[std::size_t(t + 1)], t);
        checked.push_back(lines[std::size_t(t + 1)]);
    }
    const std::string copied = lines_as_text(checked);
    if (std::count(copied.begin(), copied.end(), '\n') != std::ptrdiff_t(checked.size()))
        fail("the copied text does not hold every line");
    const std::string table = lines_as_table(checked);
    std::size_t rows = 0;
    for (std::size_t at = table.find("<tr>"); at != std::string::npos; at = table.find("<tr>", at + 1))
        ++rows;
    if (rows != checked.size() - 1)
        fail("the copied table does not hold a row for the heading and each turn");

    const auto last = std::size_t(turns) + 1;
    const double pixel_ratio = 1.0 + 0.25 * double(size % 5); // 100 % to 200 %, as the input falls
    check_plot(std::span(simulation.anzahl_a()).first(last), std::span(simulation.anzahl_b()).first(last), pixel_ratio);
    if (run_announcement(simulation).find("Berechnung fertig: ") != 0)
        fail("the run is not announced");
    return 0;
}
