// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "curve_geometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

// Converts the counts of a run into line segments on the plot. A reference count fixes the
// vertical scale, and the turns to draw are either all of them or, when turns are narrower than a
// pixel, the few that drawn_turns picks per pixel column. segments_between places those turns,
// skips what is not finite and clips the rest. A curve with jumps is cut into stretches that go
// through the same path one by one, joined by vertical segments.
double largest_finite_magnitude(std::span<const double> counts)
{
    double largest = 0.0;
    for (double count : counts) {
        if (std::isfinite(count))
            largest = std::max(largest, std::fabs(count));
    }
    return largest;
}

// The edges lie in plot units with y downwards, so top is smaller than bottom.
struct Box
{
    double left, top, right, bottom;
};

// Cohen-Sutherland: the part of the segment inside `box`, if any. An end
// outside is moved onto the edge it crosses, with the coordinate along that
// edge set exactly, so that a line steeper than the double's precision
// still crosses the whole area.
std::optional<Segment> clipped(double x1, double y1, double x2, double y2, const Box &box)
{
    // One bit per side, so that a corner region combines two: a point left of and above the box
    // has 1 | 4 = 5.
    enum : int { left = 1, right = 2, top = 4, bottom = 8 };
    const auto outside = [&box](double x, double y) {
        return (x < box.left ? left : x > box.right ? right : 0)
             | (y < box.top ? top : y > box.bottom ? bottom : 0);
    };
    int code1 = outside(x1, y1), code2 = outside(x2, y2);
    while (code1 | code2) {
        // Both ends lie beyond the same edge, so no point between them can be inside.
        if (code1 & code2)
            return std::nullopt;
        const bool first = code1 != 0;
        const int code = first ? code1 : code2;
        double x, y;
        // The other end cannot also be above, or the test before would have returned, so y2 - y1
        // is not 0; the same holds for the other three edges. In a box from -1 to 101, the line
        // from (0, 50) to (100, -150) has its second end moved to y = -1 and x = 100 * (-51 /
        // -200) = 25.5.
        if (code & top) {
            y = box.top;
            x = x1 + (x2 - x1) * ((y - y1) / (y2 - y1));
        } else if (code & bottom) {
            y = box.bottom;
            x = x1 + (x2 - x1) * ((y - y1) / (y2 - y1));
        } else if (code & left) {
            x = box.left;
            y = y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
        } else {
            x = box.right;
            y = y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
        }
        // Rounding must not carry a point past an edge it was moved onto.
        x = std::clamp(x, box.left, box.right);
        y = std::clamp(y, box.top, box.bottom);
        if (first) {
            x1 = x, y1 = y;
            // The moved end may still lie beyond another edge, so its code is taken afresh and the
            // loop goes on until both codes are 0 or share a side.
            code1 = outside(x1, y1);
        } else {
            x2 = x, y2 = y;
            code2 = outside(x2, y2);
        }
    }
    return Segment{x1, y1, x2, y2};
}

double vertical_scale(double reference, double height)
{
    // A scale of 0 puts every finite count on the bottom edge instead of dividing by 0. A negative
    // reference gives a negative scale, so negative counts rise towards the top.
    return reference != 0.0 ? height / reference : 0.0;
}

// The segments between consecutive turns of `turns` (ascending).
std::vector<Segment> segments_between(std::span<const double> counts, std::span<const std::size_t> turns,
                                      double reference, double w, double h, std::size_t right_turn)
{
    std::vector<Segment> segments;
    // Fewer than two turns make no line. Returning here also keeps counts.size() - 1 below from
    // wrapping for an empty run.
    if (turns.size() < 2)
        return segments;
    // A run shorter than right_turn ends before the right edge: with w 400, 101 counts and
    // right_turn 200, each turn is 2 wide and the curve stops at x = 200.
    const double sx = w / double(std::max(right_turn, counts.size() - 1));
    const double sy = vertical_scale(reference, h);
    const Box box{-1.0, -1.0, w + 1.0, h + 1.0};
    segments.reserve(turns.size() - 1);
    for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
        const std::size_t from = turns[i], to = turns[i + 1];
        const double x1 = double(from) * sx, x2 = double(to) * sx;
        const double y1 = h - counts[from] * sy, y2 = h - counts[to] * sy;
        // Tested after scaling, as a finite count can still overflow there. Clipping needs finite
        // ends, and skipping the segment leaves a visible gap.
        if (!std::isfinite(y1) || !std::isfinite(y2))
            continue;
        if (const auto part = clipped(x1, y1, x2, y2, box))
            segments.push_back(*part);
    }
    return segments;
}

} // namespace

double vertical_reference(std::int16_t anfang_a, std::span<const double> a, std::span<const double> b)
{
    // The sign is kept, so a run starting at -50 has -50 at the top edge.
    if (anfang_a != 0)
        return anfang_a;
    return std::max(largest_finite_magnitude(a), largest_finite_magnitude(b));
}

std::vector<Segment> curve_segments(std::span<const double> counts, double reference, double width, double height,
                                    std::size_t right_turn)
{
    std::vector<std::size_t> every_turn(counts.size());
    std::iota(every_turn.begin(), every_turn.end(), std::size_t(0));
    return segments_between(counts, every_turn, reference, width, height, right_turn);
}

std::vector<Segment> drawn_segments(std::span<const double> counts, double reference, double width, double height,
                                    double pixel_ratio, std::size_t right_turn)
{
    if (counts.size() < 2)
        return {};
    // The turns are chosen by their heights on the plot, so that a count
    // too large to place breaks the curve exactly where curve_segments
    // leaves a segment out.
    const double sy = vertical_scale(reference, height);
    // Not flipped to y downwards: flipping would only swap lowest and highest, and drawn_turns
    // keeps both.
    std::vector<double> heights(counts.size());
    std::transform(counts.begin(), counts.end(), heights.begin(), [sy](double count) { return count * sy; });
    // At width 500, a pixel_ratio of 2 and 10000 turns, this is 0.1, so about ten turns share a
    // column and at most four of them are kept in an unbroken stretch.
    const double pixels_per_turn = width * pixel_ratio / double(std::max(right_turn, counts.size() - 1));
    return segments_between(counts, drawn_turns(heights, pixels_per_turn), reference, width, height, right_turn);
}

std::vector<std::size_t> drawn_turns(std::span<const double> values, double pixels_per_turn)
{
    std::vector<std::size_t> turns;
    const std::size_t count = values.size();
    // The negated test also sends NaN here, so that it never reaches the column arithmetic.
    if (!(pixels_per_turn < 1.0)) {
        turns.resize(count);
        std::iota(turns.begin(), turns.end(), std::size_t(0));
        return turns;
    }
    // An area without width has all turns in one column.
    if (!(pixels_per_turn > 0.0))
        pixels_per_turn = 0.0;
    // floor() of a non-negative number, without a call into the maths library.
    const auto column_of = [pixels_per_turn](std::size_t t) { return std::size_t(double(t) * pixels_per_turn); };
    // Turns arrive in ascending order, so comparing with the last one is enough to drop repeats,
    // such as a first turn that is also the lowest.
    const auto keep = [&turns](std::size_t turn) {
        if (turns.empty() || turns.back() != turn)
            turns.push_back(turn);
    };
    for (std::size_t t = 0; t < count;) {
        // The column's turns are [t, end): guessed from its right edge, then
        // settled by the same rounding that placed t.
        const std::size_t column = column_of(t);
        const double right_edge = double(column + 1) / pixels_per_turn; // infinite without width
        // An infinite edge is never converted to an integer, and end is at least t + 1, so each
        // round moves forward. At 0.25 pixels per turn and t = 0, the edge is 4 and the column
        // holds turns 0 to 3.
        std::size_t end = right_edge < double(count) ? std::max(std::size_t(right_edge), t + 1) : count;
        while (end > t + 1 && column_of(end - 1) != column)
            --end;
        while (end < count && column_of(end) == column)
            ++end;
        while (t < end) {
            if (!std::isfinite(values[t])) {
                // One turn stands for a whole run of non-finite values, even across columns.
                // Without it, the finite turns on both sides would be joined by a line.
                if (turns.empty() || std::isfinite(values[turns.back()]))
                    turns.push_back(t);
                ++t;
                continue;
            }
            // A stretch of finite values up to the next break or the column's end.
            const std::size_t first = t;
            std::size_t lowest = t, highest = t;
            for (++t; t < end && std::isfinite(values[t]); ++t) {
                if (values[t] < values[lowest])
                    lowest = t;
                if (values[t] > values[highest])
                    highest = t;
            }
            keep(first);
            // The earlier of the two extremes goes first, to keep the turns ascending. The values
            // 5, 9, 2, 6 keep turns 0, 1, 2, 3; the values 1, 2, 3, 4 keep only 0 and 3.
            keep(std::min(lowest, highest));
            keep(std::max(lowest, highest));
            keep(t - 1);
        }
    }
    return turns;
}

double vertical_reference(std::int16_t anfang_a, std::span<const double> a, std::span<const double> b,
                          std::span<const double> nach_spruengen)
{
    // Unlike the overload without jumps, the initial A has no precedence here, and the result is
    // never negative.
    return std::max({std::fabs(double(anfang_a)), largest_finite_magnitude(a), largest_finite_magnitude(b),
                     largest_finite_magnitude(nach_spruengen)});
}

double turn_x(std::size_t turn, std::size_t last_turn, double width, std::size_t right_turn)
{
    const std::size_t right = std::max(right_turn, last_turn);
    // Turn 25 of 100 on a width of 400 lies at 100, or at 50 when right_turn is 200.
    return right == 0 ? 0.0 : double(turn) * width / double(right);
}

std::vector<Segment> drawn_segments(std::span<const double> counts, std::span<const Sprungstelle> spruenge,
                                    double reference, double width, double height, double pixel_ratio,
                                    std::size_t right_turn)
{
    if (spruenge.empty() || counts.size() < 2)
        return drawn_segments(counts, reference, width, height, pixel_ratio, right_turn);
    const std::size_t last = counts.size() - 1;
    const double per_turn = width / double(std::max(right_turn, last));
    const double sy = vertical_scale(reference, height);
    const Box box{-1.0, -1.0, width + 1.0, height + 1.0};
    std::vector<Segment> segments;
    std::vector<double> stretch;
    std::size_t from = 0;
    double start = counts[0];
    // There is one stretch more than there are jumps; the last round draws up to the final turn
    // and then leaves the loop. The jumps must be in ascending order of turn, since a stretch that
    // would run backwards is skipped.
    for (std::size_t i = 0; i <= spruenge.size(); ++i) {
        const std::size_t to = i < spruenge.size() ? std::min(spruenge[i].spielzug, last) : last;
        if (to > from) {
            stretch.assign(counts.begin() + std::ptrdiff_t(from), counts.begin() + std::ptrdiff_t(to) + 1);
            // The table holds the count before the jump at this turn; the new stretch has to begin
            // from the count after it.
            stretch.front() = start;
            const double x = double(from) * per_turn;
            // Each stretch is drawn from x = 0 on a width of its own, then shifted. With width
            // 400, 100 turns and a jump after turn 25, the stretches are 100 and 300 wide and the
            // second moves by 100, so the width per turn stays 4.
            for (Segment s : drawn_segments(stretch, reference, double(to - from) * per_turn, height, pixel_ratio)) {
                s.x1 += x;
                s.x2 += x;
                segments.push_back(s);
            }
        }
        if (i == spruenge.size())
            break;
        const double x = double(to) * per_turn;
        const double y1 = height - counts[to] * sy, y2 = height - spruenge[i].nachher * sy;
        if (std::isfinite(y1) && std::isfinite(y2)) {
            if (const auto part = clipped(x, y1, x, y2, box))
                segments.push_back(*part);
        }
        from = to;
        start = spruenge[i].nachher;
    }
    return segments;
}
