// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "curve_geometry.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Turns the counts of a run into line segments for a plot area whose y grows downward.
// vertical_reference picks the count that stands for the full height, curve_segments scales
// neighbouring counts to points with it, and clipped cuts each segment to a box slightly larger
// than the area. No state is kept between calls.
double largest_finite_magnitude(std::span<const double> counts)
{
    double largest = 0.0;
    for (double count : counts) {
        if (std::isfinite(count))
            largest = std::max(largest, std::fabs(count));
    }
    return largest;
}

// Liang-Barsky: the part of the segment inside `box`, if any.
std::optional<QLineF> clipped(double x1, double y1, double x2, double y2, const QRectF &box)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - box.left(), box.right() - x1, y1 - box.top(), box.bottom() - y1};
    double enter = 0.0, leave = 1.0;
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: it lies wholly outside when q is negative,
        // otherwise the edge sets no limit. Going on here also avoids dividing by zero.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        // For y1 = 50, y2 = -150 and a top of -1, r is 51 / 200 = 0.255; it becomes leave, and the
        // segment ends at y = -1.
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            enter = std::max(enter, r);
        else
            leave = std::min(leave, r);
    }
    if (enter > leave)
        return std::nullopt;
    // With a steep segment the products above round past the edge.
    const auto inside = [&box](double x, double y) {
        return QPointF(std::clamp(x, box.left(), box.right()), std::clamp(y, box.top(), box.bottom()));
    };
    return QLineF(inside(x1 + enter * dx, y1 + enter * dy), inside(x1 + leave * dx, y1 + leave * dy));
}

} // namespace

double vertical_reference(std::int16_t anfang_a, std::span<const double> a, std::span<const double> b)
{
    // A starts at the top edge even from a negative count: -50 over a reference of -50 is the full
    // height.
    if (anfang_a != 0)
        return anfang_a;
    return std::max(largest_finite_magnitude(a), largest_finite_magnitude(b));
}

QList<QLineF> curve_segments(std::span<const double> counts, double reference, QSizeF area)
{
    QList<QLineF> segments;
    if (counts.size() < 2)
        return segments;
    const double w = area.width(), h = area.height();
    // Three counts on a width of 200 stand 100 apart, the last one on the right edge.
    const double sx = w / double(counts.size() - 1);
    const double sy = reference != 0.0 ? h / reference : 0.0;
    const QRectF box(-1.0, -1.0, w + 2.0, h + 2.0);
    segments.reserve(qsizetype(counts.size() - 1));
    for (std::size_t t = 0; t + 1 < counts.size(); ++t) {
        const double x1 = double(t) * sx, x2 = double(t + 1) * sx;
        const double y1 = h - counts[t] * sy, y2 = h - counts[t + 1] * sy;
        // An infinite or NaN count leaves a gap, while the rest of the curve is still drawn.
        if (!std::isfinite(y1) || !std::isfinite(y2))
            continue;
        if (const auto part = clipped(x1, y1, x2, y2, box))
            segments.append(*part);
    }
    return segments;
}
