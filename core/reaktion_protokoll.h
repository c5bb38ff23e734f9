// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "protokoll.h"

#include <string_view>

class ReaktionsVersuch;

// The Versuchsprotokoll while a reaction is typed: its equation and task,
// the model in one sentence, the figure with every species' curve, the run
// in words with K_c and its unit, the Messreihe a table a reaction, and the
// class's measured values with the fit. `link` opens the run shown.
Protokoll reaktions_protokoll(const ReaktionsVersuch &versuch, std::string_view datum, std::string_view link);
