// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "protokoll.h"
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
Abbildung abbildung_der_reaktion(std::span<const ReaktionsVersuch::Kurve> kurven,
                                 std::span<const ReaktionsVersuch::Marke> marken);
