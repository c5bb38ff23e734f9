// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reaktion.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The longest equation and the longest name of a species the field takes.
inline constexpr std::size_t reaktion_zeichen = 200;
inline constexpr std::size_t stoff_zeichen = 40;

// The field "Reaktion": an equation as a chemistry class writes it, at most
// two species on each side, each with a coefficient from 1 to 4 before its
// name (with or without a space), "+" between species and "⇌" (or "<=>",
// "<->", "=") between the sides. A name is letters (ä, ö, ü and ß
// included), digits and parentheses, beginning with a letter or "(";
// digits may be typed as subscripts ("H₂O" is "H2O"). No species on both
// sides, none twice. Anything else: the message that says what is wrong
// and where, beginning "Reaktion: ".
std::variant<Reaktion, std::string> reaktion_lesen(std::string_view text);

// The equation as the program writes it: "N2 + 3 H2 ⇌ 2 NH3".
std::string reaktion_als_text(const Reaktion &reaktion);

// A species' name with the digits of its formula as subscripts ("H₂O",
// "(NH₄)₂SO₄"): those after a letter or ")".
std::string stoff_anzeige(std::string_view name);

// The unit of K_c for this Δν ("L²/mol²" for −2, "mol/L" for 1), empty for
// Δν = 0; and of a rate constant whose side's coefficients sum to this
// ("L/(mol·Spielzug)" for 2, "1/Spielzug" for 1).
std::string kc_einheit(int delta_nu);
std::string k_einheit(int summe);

// An amount or a concentration as the list and the words write it: three
// decimals, a decimal comma ("0,667").
std::string drei_dezimalen(double x);

// Why the model refused a turn, with what to do.
std::string verweigert_in_worten(const Reaktion &reaktion, const ReaktionVerweigert &verweigert);

// The examples ("Beispiele"): each sets the equation, the start amounts (in
// the equation's order), the volume, k1, k2 and the turns.
struct Beispiel
{
    std::string_view gleichung;
    std::array<double, 4> anfang;
    double volumen;
    double k1;
    double k2;
    int spielzuege;
    // Ea of the forward reaction and ΔH in kJ/mol (ΔH from the literature,
    // Ea such that a change of a few tens of kelvins still runs), and the
    // temperature K_c = k1 / k2 belongs to, in K.
    double ea;
    double delta_h;
    double temperatur;
    // Every species a gas at that temperature: the pressure is named.
    bool gas;
};
std::span<const Beispiel> beispiele();
// Whether the reaction is one of the examples whose species are all gases,
// so that a change of the volume changes the pressure (p ∝ n / V at the
// same temperature); a typed reaction is not known to be one.
bool ist_gasreaktion(const Reaktion &reaktion);
