// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decade_axis.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

void paint_decade_axis(QPainter &painter, const QFont &font, const QColor &color, qreal height,
                       std::span<const ReaktionsVersuch::Teilstrich> achse)
{
    const QFontMetricsF metrics(font);
    painter.setPen(QPen(color, 1.0));
    for (const ReaktionsVersuch::Teilstrich &t : achse) {
        const qreal y = height * (1.0 - t.hoehe);
        painter.drawLine(QPointF(0, y), QPointF(6, y));
        const qreal baseline = std::clamp(y + metrics.ascent() / 2 - metrics.descent() / 2, metrics.ascent(),
                                          height - metrics.descent());
        painter.drawText(QPointF(8, baseline), QString::fromStdString(t.text));
    }
}
