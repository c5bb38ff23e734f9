// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class Simulation;

// The texts of the five input fields, in the order text_a, text_b, text_k1,
// text_k2, text_z.
using FieldTexts = std::array<std::string_view, 5>;

// What a click on "Berechnung" decides for the typed texts (UTF-8): the
// message to show, or none when the run was computed into `simulation`.
// An empty field asks for values; a number of turns that is not a whole
// number from 1 to 10000, or an initial A count outside the 16-bit range,
// is refused with a message that says what is allowed. After a message the
// simulation is as it was.
std::optional<std::string> berechnung_auswerten(Simulation &simulation, const FieldTexts &texts);

// The five numbers as the reading rule reads the texts: those of the run
// that berechnung_auswerten computes from them.
std::array<double, 5> gelesene_werte(const FieldTexts &texts);

// What a screen reader hears when a run is done, without the focus moving.
std::string run_announcement(const Simulation &simulation);
