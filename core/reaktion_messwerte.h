// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reaktion.h"
#include "reaktion_anpassung.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A class's measured values of a reaction, as pasted from a spreadsheet or
// typed: a heading line, "Spielzug" and then a column for each measured
// species, headed by its name ("NH3", "n(NH3)" for amounts in mol,
// "c(NH3)" for concentrations in mol/L, which the volume turns into
// amounts), then a line a measured turn. Cells are separated by tabs,
// semicolons or blanks; a decimal comma or point; an empty cell (between
// two tabs or semicolons) is not measured. Turns are whole numbers from 0 to
// 10000, each after the one before. Anything else: the message that names
// the line and the cell and says what to write.
std::variant<std::vector<ReaktionsMesswert>, std::string>
reaktion_messwerte_lesen(const Reaktion &reaktion, double volumen, std::string_view text);

// K_c from the class's own measurement: from the last turn at which every
// species was measured; none where no turn has them all, or an educt's is 0.
std::optional<double> kc_aus_messung(const Reaktion &reaktion, double volumen,
                                     const std::vector<ReaktionsMesswert> &werte);
