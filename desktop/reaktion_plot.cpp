// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion_plot.h"

#include "accessible_role.h"
#include "curve_geometry.h"
#include "decade_axis.h"
#include "focus_border.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace {

// Told apart by their dashes first; the colours help where they can be seen.
const std::array<QColor, 4> farben{QColor(0, 0, 0), QColor(0, 90, 181), QColor(173, 46, 0), QColor(0, 112, 60)};

QPen pen_of(const ReaktionsVersuch::Kurve &kurve, std::size_t i)
{
    QPen pen(farben[i % farben.size()], 2.0);
    pen.setCapStyle(Qt::FlatCap);
    if (!kurve.striche.empty())
        pen.setDashPattern(QList<qreal>(kurve.striche.begin(), kurve.striche.end()));
    return pen;
}

QPen grey_pen_of(const ReaktionsVersuch::Kurve &kurve)
{
    QPen pen(QColor(0x70, 0x70, 0x70), 1.0);
    pen.setCapStyle(Qt::FlatCap);
    if (!kurve.striche.empty())
        pen.setDashPattern(QList<qreal>(kurve.striche.begin(), kurve.striche.end()));
    return pen;
}

} // namespace

ReaktionPlot::ReaktionPlot(QWidget *parent)
    : QFrame(parent)
{
    set_accessible_role("ReaktionPlot", QAccessible::Chart);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMinimumSize(320, 200);
}

void ReaktionPlot::setzen(ReaktionsVersuch::Zeichnung zeichnung, const QString &worte)
{
    z_ = std::move(zeichnung);
    setAccessibleDescription(worte);
    update();
}

QImage ReaktionPlot::bild() const
{
    if (z_.kurven.empty())
        return {};
    const qreal scale = devicePixelRatioF();
    QImage image(contentsRect().size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    paint(painter, contentsRect().size());
    return image;
}

void ReaktionPlot::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    paint_focus_border(*this);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.translate(contentsRect().topLeft());
    paint(painter, contentsRect().size());
}

void ReaktionPlot::paint(QPainter &painter, QSizeF size) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The compared runs under the run, grey and thinner, in the same dashes.
    for (const ReaktionsVersuch::Kurve &kurve : z_.verglichen)
        paint_curve(painter, size, kurve, grey_pen_of(kurve));
    for (std::size_t i = 0; i < z_.kurven.size(); ++i)
        paint_curve(painter, size, z_.kurven[i], pen_of(z_.kurven[i], i));
    paint_axis(painter, size);
    paint_marks(painter, size);
    paint_key(painter, size);
}

void ReaktionPlot::paint_curve(QPainter &painter, QSizeF size, const ReaktionsVersuch::Kurve &kurve,
                               const QPen &pen) const
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    // One path a curve, so that its dashes run on along the short lines.
    QPainterPath path;
    QPointF last(-1e9, -1e9);
    for (const Segment &s :
         drawn_segments(kurve.werte, kurve.spruenge, z_.skala, size.width(), size.height(), ratio, z_.letzter)) {
        if (QPointF(s.x1, s.y1) != last)
            path.moveTo(s.x1, s.y1);
        path.lineTo(s.x2, s.y2);
        last = QPointF(s.x2, s.y2);
    }
    painter.strokePath(path, pen);
}

// Each measured value at its turn and amount, in its species' colour and
// shape: a square, a cross, a circle, a triangle.
void ReaktionPlot::paint_marks(QPainter &painter, QSizeF size) const
{
    if (z_.kurven.empty() || z_.skala <= 0.0)
        return;
    const qreal r = 3.5;
    for (const ReaktionsVersuch::Marke &m : z_.marken) {
        const QPointF p(turn_x(std::size_t(std::max(0, m.spielzug)), z_.letzter, size.width()),
                        size.height() * (1.0 - m.menge / z_.skala));
        painter.setPen(QPen(farben[m.stoff % farben.size()], 1.5));
        painter.setBrush(Qt::NoBrush);
        switch (m.stoff % 4) {
        case 0: painter.drawRect(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r)); break;
        case 1:
            painter.drawLine(p + QPointF(-r, -r), p + QPointF(r, r));
            painter.drawLine(p + QPointF(-r, r), p + QPointF(r, -r));
            break;
        case 2: painter.drawEllipse(p, r, r); break;
        default: painter.drawPolygon(QPolygonF{p + QPointF(0, -r), p + QPointF(r, r), p + QPointF(-r, r)}); break;
        }
    }
}

// The decades at the left edge: a short mark and its label.
void ReaktionPlot::paint_axis(QPainter &painter, QSizeF size) const
{
    paint_decade_axis(painter, font(), palette().color(QPalette::Text), size.height(), z_.achse);
}

// Top right: a line in each curve's pattern and its species' name.
void ReaktionPlot::paint_key(QPainter &painter, QSizeF size) const
{
    if (z_.kurven.empty())
        return;
    // The curves' entries, then the compared runs' one, in grey.
    std::vector<std::pair<QPen, QString>> entries;
    for (std::size_t i = 0; i < z_.kurven.size(); ++i)
        entries.emplace_back(pen_of(z_.kurven[i], i), QString::fromStdString(z_.kurven[i].name));
    if (!z_.vergleich_name.empty())
        entries.emplace_back(grey_pen_of({}), QString::fromStdString(z_.vergleich_name));
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    const qreal sample = 3 * line;
    qreal width = 0;
    for (const auto &entry : entries)
        width = std::max(width, metrics.horizontalAdvance(entry.second));
    const QRectF box(size.width() - width - sample - 1.5 * line, 0.25 * line, width + sample + line,
                     line * (qreal(entries.size()) + 0.5));
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(box);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const qreal y = box.top() + line * (qreal(i) + 0.75);
        painter.setPen(entries[i].first);
        painter.drawLine(QPointF(box.left() + 0.5 * line, y), QPointF(box.left() + 0.5 * line + sample - 0.5 * line, y));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QPointF(box.left() + sample + 0.5 * line, y + metrics.ascent() / 2 - metrics.descent() / 2),
                         entries[i].second);
    }
}
