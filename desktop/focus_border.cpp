// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_border.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

// Fills only the band between a focused widget's outer rectangle and its contents: under the
// odd-even rule the inner rectangle cuts a hole in the outer one.
void paint_focus_border(QWidget &view)
{
    if (!view.hasFocus())
        return;
    QPainterPath border;
    border.setFillRule(Qt::OddEvenFill);
    border.addRect(view.rect());
    border.addRect(view.contentsRect());
    QPainter painter(&view);
    painter.fillPath(border, view.palette().color(QPalette::Highlight));
}
