// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion_plot.h"

#include "accessible_role.h"
#include "curve_geometry.h"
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

void ReaktionPlot::setzen(std::vector<ReaktionsVersuch::Kurve> kurven, double skala, const QString &worte,
                          std::vector<ReaktionsVersuch::Teilstrich> achse,
                          std::vector<ReaktionsVersuch::Marke> marken)
{
    kurven_ = std::move(kurven);
    skala_ = skala;
    achse_ = std::move(achse);
    marken_ = std::move(marken);
    setAccessibleDescription(worte);
    update();
}

QImage ReaktionPlot::bild() const
{
    if (kurven_.empty())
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
    const qreal ratio = painter.device()->devicePixelRatioF();
    for (std::size_t i = 0; i < kurven_.size(); ++i) {
        const ReaktionsVersuch::Kurve &kurve = kurven_[i];
        // One path a curve, so that its dashes run on along the short lines.
        QPainterPath path;
        QPointF last(-1e9, -1e9);
        for (const Segment &s : drawn_segments(kurve.werte, kurve.spruenge, skala_, size.width(), size.height(), ratio)) {
            if (QPointF(s.x1, s.y1) != last)
                path.moveTo(s.x1, s.y1);
            path.lineTo(s.x2, s.y2);
            last = QPointF(s.x2, s.y2);
        }
        painter.strokePath(path, pen_of(kurve, i));
    }
    paint_axis(painter, size);
    paint_marks(painter, size);
    paint_key(painter, size);
}

// Each measured value at its turn and amount, in its species' colour and
// shape: a square, a cross, a circle, a triangle.
void ReaktionPlot::paint_marks(QPainter &painter, QSizeF size) const
{
    if (kurven_.empty() || skala_ <= 0.0)
        return;
    const std::size_t letzter = kurven_.front().werte.size() - 1;
    const qreal r = 3.5;
    for (const ReaktionsVersuch::Marke &m : marken_) {
        const QPointF p(turn_x(std::size_t(std::max(0, m.spielzug)), letzter, size.width()),
                        size.height() * (1.0 - m.menge / skala_));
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
    const QFontMetricsF metrics(font());
    painter.setPen(palette().color(QPalette::Text));
    for (const ReaktionsVersuch::Teilstrich &t : achse_) {
        const qreal y = size.height() * (1.0 - t.hoehe);
        painter.drawLine(QPointF(0, y), QPointF(6, y));
        const qreal baseline = std::clamp(y + metrics.ascent() / 2 - metrics.descent() / 2, metrics.ascent(),
                                          size.height() - metrics.descent());
        painter.drawText(QPointF(8, baseline), QString::fromStdString(t.text));
    }
}

// Top right: a line in each curve's pattern and its species' name.
void ReaktionPlot::paint_key(QPainter &painter, QSizeF size) const
{
    if (kurven_.empty())
        return;
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    const qreal sample = 3 * line;
    qreal width = 0;
    for (const ReaktionsVersuch::Kurve &kurve : kurven_)
        width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(kurve.name)));
    const QRectF box(size.width() - width - sample - 1.5 * line, 0.25 * line, width + sample + line,
                     line * (qreal(kurven_.size()) + 0.5));
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(box);
    for (std::size_t i = 0; i < kurven_.size(); ++i) {
        const qreal y = box.top() + line * (qreal(i) + 0.75);
        painter.setPen(pen_of(kurven_[i], i));
        painter.drawLine(QPointF(box.left() + 0.5 * line, y), QPointF(box.left() + 0.5 * line + sample - 0.5 * line, y));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QPointF(box.left() + sample + 0.5 * line, y + metrics.ascent() / 2 - metrics.descent() / 2),
                         QString::fromStdString(kurven_[i].name));
    }
}
