// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "protokoll.h"
#include "reaktion_rechnung.h"
#include "reaktions_versuch.h"

// The protocol's figure of what is shown: the curves, the compared runs,
// the measured values and the disturbances' marks on axes with ticks and a
// legend, laid out in millimetres.
Abbildung abbildung_von(const Versuch &versuch);

// The figure of the two transfers of every turn, with the view
// "Übergänge": A -> B solid and B -> A dashed, on a scale of their own from
// 0, with the disturbances' marks.
Abbildung abbildung_der_uebergaenge(const Versuch &versuch);

// The figure of a reaction's run: every species' amount in mol, a dash
// pattern each, with the class's measured values (a shape a species) and
// the disturbances' marks.
// With `unten`, the lower figure under it of another view: its curves on
// the axis named `y_name`, at the given ticks (heights from 0 to 1, as the
// view "Q und K" gives them) or, where none, at round numbers.
Abbildung abbildung_der_reaktion(std::span<const ReaktionsVersuch::Kurve> kurven,
                                 std::span<const ReaktionsVersuch::Marke> marken, bool unten = false,
                                 const char *y_name = "Stoffmenge n in mol",
                                 std::span<const ReaktionsVersuch::Teilstrich> teile = {});

// The Messreihe's rows of one reaction at several temperatures: ln K_c
// against 1/T (in 10⁻³/K), a square a row, and the line through them with
// the ΔH its slope gives.
Abbildung abbildung_van_t_hoff(const VantHoff &v);
