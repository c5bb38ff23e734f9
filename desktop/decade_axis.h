// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reaktions_versuch.h"

#include <QColor>
#include <QFont>

#include <span>

class QPainter;

// The decades of a logarithmic axis at the left edge of a plot's inner area
// of the given height: a short mark and its label each.
void paint_decade_axis(QPainter &painter, const QFont &font, const QColor &color, qreal height,
                       std::span<const ReaktionsVersuch::Teilstrich> achse);
