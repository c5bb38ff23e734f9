// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "curve_plot.h"

#include "conversions.h"
#include "curve_geometry.h"
#include "focus_border.h"
#include "simulation.h"

#include <QPainter>

#include <cmath>

namespace {

// A count as a screen reader should say it: rounded, without padding.
QString spoken(double count)
{
    if (!std::isfinite(count))
        return QString::fromStdString(format_dreistellig(count));
    // Rounding -0.3 gives -0.0, which could be written with a minus sign; adding 0.0 turns it into
    // plain 0.
    return QString::number(std::round(count) + 0.0, 'f', 0);
}

} // namespace

CurvePlot::CurvePlot(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAccessibleDescription(QStringLiteral("Noch keine Berechnung."));
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CurvePlot::grafik(const Simulation &simulation)
{
    // The counts begin with turn 0, so 10 turns take 11 entries, and both of the simulation's
    // sequences must hold at least that many.
    const auto last = std::size_t(simulation.spielzug()) + 1;
    anzahl_a_.assign(simulation.anzahl_a().begin(), simulation.anzahl_a().begin() + last);
    anzahl_b_.assign(simulation.anzahl_b().begin(), simulation.anzahl_b().begin() + last);
    // Reads the copies made just above, so it has to follow them. Both curves share this one
    // scale, which keeps their heights comparable.
    reference_ = vertical_reference(simulation.anfang_a(), anzahl_a_, anzahl_b_);
    const QString turn_count = QString::number(simulation.spielzug());
    const QString turns = simulation.spielzug() == 1 ? QStringLiteral("Spielzug") : QStringLiteral("Spielzüge");
    setAccessibleDescription(QStringLiteral("Zwei Kurven über %1 %2. Zu Beginn A %3 und B %4, "
                                            "nach Spielzug %1 A %5 und B %6.")
                                 .arg(turn_count, turns, spoken(anzahl_a_.front()), spoken(anzahl_b_.front()),
                                      spoken(anzahl_a_.back()), spoken(anzahl_b_.back())));
    update();
}

// The coordinates start at the top left corner inside the frame, so a painter has to be moved
// there first, as paintEvent does. They are worked out from the current size on each call; a
// resize needs no new grafik.
QList<QLineF> CurvePlot::a_segments() const
{
    return curve_segments(anzahl_a_, reference_, contentsRect().size());
}

QList<QLineF> CurvePlot::b_segments() const
{
    return curve_segments(anzahl_b_, reference_, contentsRect().size());
}

void CurvePlot::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    paint_focus_border(*this);
    if (anzahl_a_.empty())
        return;
    QPainter painter(this);
    // Set before the translation, while the painter still counts in the widget's coordinates. It
    // cuts off the extra pixel that curve_segments allows around the area, which would otherwise
    // land on the frame.
    painter.setClipRect(contentsRect());
    painter.translate(contentsRect().topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Text), 1.0));
    painter.drawLines(a_segments());
    painter.drawLines(b_segments());
}
