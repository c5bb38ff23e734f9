// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "simulation.h"
#include "stunde.h"
#include "task_link.h"

#include <array>
#include <string>

#include <QtGlobal>

// A finished run of the model, for the views' tests.
inline Simulation run_of(double a, double b, double k1, double k2, int turns)
{
    Simulation simulation;
    if (simulation.berechne_spielzuege(a, b, k1, k2, turns) != RunOutcome::computed)
        qFatal("run refused");
    return simulation;
}

// A lesson that has shown such a run, as typed into the five fields.
inline Stunde lesson_of(double a, double b, double k1, double k2, int turns)
{
    std::array<std::string, 5> typed;
    const std::array<double, 5> values{a, b, k1, k2, double(turns)};
    for (std::size_t i = 0; i < values.size(); ++i)
        typed[i] = zahl_im_link(values[i]);
    Stunde stunde;
    if (!stunde.berechnen({typed[0], typed[1], typed[2], typed[3], typed[4]}).meldung.empty())
        qFatal("run refused");
    return stunde;
}
