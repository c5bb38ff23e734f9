// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_in_words.h"

#include "conversions.h"

#include <cmath>

namespace {

// Puts a run into German words: counts, numbers of turns, and a description of the plot.
// plot_description names the first and last counts and then uses settled_from to say from which
// turn the rounded counts stay as they end. Both sequences begin with turn 0 and must be equally
// long, since b is read at positions taken from the length of a.
bool shown_alike(double x, double y)
{
    if (x == y) // a settled run repeats its counts exactly
        return true;
    if (std::isnan(x) || std::isnan(y))
        return std::isnan(x) && std::isnan(y);
    return std::round(x) == std::round(y);
}

} // namespace

QString whole_count(double count)
{
    return QString::fromStdString(format_ganzzahl(count));
}

QString turns_in_words(std::size_t turns)
{
    return QString::number(turns) + (turns == 1 ? QStringLiteral(" Spielzug") : QStringLiteral(" Spielzüge"));
}

std::size_t settled_from(std::span<const double> a, std::span<const double> b)
{
    if (a.empty())
        return 0;
    const std::size_t last = a.size() - 1;
    std::size_t first = last;
    // Compares with the last turn, not the next one, so a slow drift does not pass as settled. If
    // A is 80, 99.7, 100.2 and B stays the same, the walk stops at turn 1.
    while (first > 0 && shown_alike(a[first - 1], a[last]) && shown_alike(b[first - 1], b[last]))
        --first;
    return first;
}

QString plot_description(std::span<const double> a, std::span<const double> b)
{
    if (a.size() < 2)
        return QStringLiteral("Noch keine Berechnung.");
    const std::size_t last = a.size() - 1;
    QString text = QStringLiteral("Zwei Kurven über %1. Zu Beginn A %2 und B %3, nach Spielzug %4 A %5 und B %6.")
                       .arg(turns_in_words(last), whole_count(a.front()), whole_count(b.front()),
                            QString::number(last), whole_count(a.back()), whole_count(b.back()));

    const std::size_t first = settled_from(a, b);
    const QString from = first == 0 ? QStringLiteral("Von Beginn an") : QStringLiteral("Ab Spielzug %1").arg(first);
    // Has to come before the test for first == last, which also holds when the numbers become too
    // large only in the last turn.
    if (!std::isfinite(a.back()) || !std::isfinite(b.back()))
        text += QStringLiteral(" %1 sind die Zahlen zu groß zum Rechnen.").arg(from);
    else if (first == last)
        text += QStringLiteral(" Bis zum letzten Spielzug ändern sich die gerundeten Zahlen noch.");
    else
        text += QStringLiteral(" %1 bleiben A %2 und B %3 gleich.").arg(from, whole_count(a.back()), whole_count(b.back()));
    return text;
}
