// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A straight line on the plot, in the plot's own units: origin at the
// top-left corner of its inner area, x to the right, y downwards.
struct Segment
{
    double x1, y1, x2, y2;
    bool operator==(const Segment &) const = default;
};

// The count that stands for the full height of the plot: the rounded initial
// A count, or, where that is 0, the largest absolute finite count of both
// curves. 0 when there is nothing to scale by.
double vertical_reference(std::int16_t anfang_a, std::span<const double> a, std::span<const double> b);

// One segment per turn, from turn t to t + 1: turn 0 on the left edge, the
// last turn on the right edge, a count equal to `reference` on the top edge
// and 0 on the bottom edge (all counts on the bottom edge when `reference` is
// 0). Segments are clipped to the area widened by one unit on every side; a
// segment with a non-finite end, or wholly outside, is left out. Where runs
// are compared, `right_turn` is the turn on the right edge, the last turn of
// the longest of them; 0 puts this run's own last turn there.
std::vector<Segment> curve_segments(std::span<const double> counts, double reference, double width, double height,
                                    std::size_t right_turn = 0);

// The turns that draw the same picture as all of them when turns are
// narrower than a pixel: in each pixel column (turn t lies in column
// floor(t * pixels_per_turn)), the first, the lowest, the highest and the
// last turn of each unbroken stretch of finite values, in turn order, and
// one turn of each stretch of non-finite values, where the curve breaks.
// With a pixel or more per turn, every turn.
std::vector<std::size_t> drawn_turns(std::span<const double> values, double pixels_per_turn);

// The segments of curve_segments, drawn from the turns of drawn_turns for an
// area `pixel_ratio` device pixels to the unit wide: the same picture with
// at most four points per device-pixel column.
std::vector<Segment> drawn_segments(std::span<const double> counts, double reference, double width, double height,
                                    double pixel_ratio, std::size_t right_turn = 0);

// Where a disturbed run's curve jumps: after turn `spielzug` it goes on from
// the count `nachher` instead of the turn's own.
struct Sprungstelle
{
    std::size_t spielzug = 0;
    double nachher = 0.0;
};

// The count that stands for the full height of a disturbed run's plot, so
// that every count shows: the larger of the rounded initial A count and the
// largest finite magnitude of both curves and of the counts after the jumps.
double vertical_reference(std::int16_t anfang_a, std::span<const double> a, std::span<const double> b,
                          std::span<const double> nach_spruengen);

// The x of a turn on an area of the given width, as the curves place it:
// turn 0 on the left edge, the later of `right_turn` and `last_turn` on the
// right. Where a disturbance is marked.
double turn_x(std::size_t turn, std::size_t last_turn, double width, std::size_t right_turn = 0);

// drawn_segments for a curve with jumps: each stretch between two jumps
// drawn as drawn_segments draws a run, the stretch after a jump starting
// from the count after it, and at each jump's turn a vertical segment from
// the count before to the count after. Without jumps, drawn_segments.
std::vector<Segment> drawn_segments(std::span<const double> counts, std::span<const Sprungstelle> spruenge,
                                    double reference, double width, double height, double pixel_ratio,
                                    std::size_t right_turn = 0);
