// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "simulation.h"

#include <QtGlobal>

// A finished run of the model, for the views' tests.
inline Simulation run_of(double a, double b, double k1, double k2, int turns)
{
    Simulation simulation;
    if (simulation.berechne_spielzuege(a, b, k1, k2, turns) != RunOutcome::computed)
        qFatal("run refused");
    return simulation;
}
