// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messwerte.h"
#include "simulation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The model fitted to measured values: the k1 and k2 in [0, 1] for which the
// run from the measured start comes closest to every measured value (least
// squares), rounded to the three significant digits shown.
struct Anpassung
{
    double k1 = 0.0;
    double k2 = 0.0;
    // Before rounding.
    double k1_genau = 0.0;
    double k2_genau = 0.0;
    // The start: A and B as measured at turn 0, or from the fields where
    // turn 0 is not measured; and the last measured turn.
    double a = 0.0;
    double b = 0.0;
    int spielzuege = 0;
    // The root mean square of the differences between the model, run with
    // the rounded k1 and k2, and the measured values, and how many they are:
    // every value, those at turn 0 too, as messwerte_in_worten counts them
    // for the fitted run.
    double abweichung = 0.0;
    std::size_t anzahl = 0;
    // The model follows the values poorly: the deviation is more than a
    // tenth of the start's A + B.
    bool schlecht = false;
    // A or B of the start came from the fields, not from turn 0.
    bool anfang_aus_feldern = false;
    // The values it was fitted to: it belongs to them alone.
    std::vector<Messwert> werte;
    // The disturbances the run was fitted with, and the rule.
    std::vector<Stoerung> stoerungen;
    Regel regel = Regel::nacheinander;
};

// Fits k1 and k2: first a coarse search over [0, 1]², then
// Levenberg–Marquardt (zwei_parameter_anpassen) from the best points of it. `a_feld` and `b_feld`
// are the fields' numbers, the start where turn 0 is not measured. A
// message where the values are too few (fewer than two measured turns after
// turn 0). The run is disturbed as given (their turns, amounts and
// constants are not fitted): a measured value at a disturbance's turn is
// one before it. The model takes its transfers by the given rule.
std::variant<Anpassung, std::string> modell_anpassen(std::span<const Messwert> werte, double a_feld, double b_feld,
                                                     std::span<const Stoerung> stoerungen = {},
                                                     Regel regel = Regel::nacheinander);

// Whether the fit still belongs to what the class sees: to the values drawn
// and to the values the "Messwerte" area's text holds. Where it does not,
// its sentence goes and it is not taken over.
bool anpassung_gilt(const Anpassung &anpassung, std::span<const Messwert> gezeichnet, std::string_view text_im_feld);

// Before a fit, with the fields' texts for A and B: where the start must
// come from a field that is empty, the message that asks for it.
std::optional<std::string> anfang_fehlt(std::span<const Messwert> werte, std::string_view feld_a,
                                        std::string_view feld_b);

// The fitted values in one sentence, for the screen and a screen reader.
std::string anpassung_in_worten(const Anpassung &anpassung);

// The texts for the fields A, B, k1, k2 and Spielzüge that the reading rule
// reads back as the numbers of the fit: with a point for the decimals.
std::array<std::string, 5> anpassung_als_texte(const Anpassung &anpassung);

// The root mean square of the differences between the run's counts (turns
// 0 to the last) and the values measured at those turns; the number of
// values compared in `anzahl`.
double mittlere_abweichung(std::span<const Messwert> werte, std::span<const double> a, std::span<const double> b,
                           std::size_t &anzahl);

// What the plot's description adds for measured values: how many are drawn
// and how far they lie from the run's counts at the same turns.
std::string messwerte_in_worten(std::span<const Messwert> werte, std::span<const double> a,
                                std::span<const double> b);

// What "Einzeichnen" says once the values are drawn: how many, or that the
// area holds none.
std::string eingezeichnet_in_worten(std::span<const Messwert> werte);
