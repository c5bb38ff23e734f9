// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "curve_plot.h"

#include "accessible_role.h"
#include "context_menu.h"
#include "curve_geometry.h"
#include "decade_axis.h"
#include "focus_border.h"
#include "form_texts.h"
#include "run_in_words.h"
#include "stunde.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace {

// Draws the curves, measured marks and disturbances of a lesson and copies the picture to the
// clipboard. grafik() copies the data in and drops the cached geometry; the next paint has
// drawing() work it out again for the current size and screen scale. paintEvent() and bild() both
// end in paint_curves(), which expects the origin at the inner area's top-left corner, so screen
// and image agree. The counts, marks and scale are shared state that only grafik() replaces.
QList<QLineF> lines_of(const std::vector<Segment> &segments)
{
    QList<QLineF> lines;
    lines.reserve(qsizetype(segments.size()));
    for (const Segment &segment : segments)
        lines.append(QLineF(segment.x1, segment.y1, segment.x2, segment.y2));
    return lines;
}

// Consecutive lines that meet, joined into one polyline each.
void append_stretches(QList<QPolygonF> &stretches, const QList<QLineF> &lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The test for i == 0 makes every call begin a polyline of its own, so a curve is not
        // joined to the one appended before it, and last() below has something to return. Lines
        // (0,0)-(1,2), (1,2)-(3,4) and (5,0)-(6,1) give two polylines, of three points and of two.
        if (i == 0 || lines[i].p1() != lines[i - 1].p2())
            stretches.append(QPolygonF{lines[i].p1()});
        stretches.last().append(lines[i].p2());
    }
}

} // namespace

CurvePlot::CurvePlot(QWidget *parent)
    : QFrame(parent)
{
    // Screen readers present a focused chart with its name and description;
    // a plain frame would get the role of a top-level window, whose focus
    // they drop.
    set_accessible_role("CurvePlot", QAccessible::Chart);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAccessibleDescription(QString::fromStdString(plot_description({}, {})));
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    bild_kopieren_ = add_context_action(*this, QString::fromUtf8(shared_text("bild_kopieren")), QKeySequence::Copy, "bild_kopieren");
    bild_kopieren_->setEnabled(false);
    connect(bild_kopieren_, &QAction::triggered, this, &CurvePlot::bild_kopieren);
}

void CurvePlot::grafik(const Stunde &stunde)
{
    Stunde::Zeichnung z = stunde.zeichnung();
    anzahl_a_.assign(z.a.begin(), z.a.end());
    anzahl_b_.assign(z.b.begin(), z.b.end());
    spruenge_a_ = std::move(z.spruenge_a);
    spruenge_b_ = std::move(z.spruenge_b);
    verglichen_.assign(z.verglichen.begin(), z.verglichen.end());
    messwerte_.assign(z.messwerte.begin(), z.messwerte.end());
    skala_ = z.skala;
    b_gestrichelt_ = z.b_gestrichelt;
    vorhersage_.clear();
    if (z.vorhersage)
        vorhersage_.push_back({int(z.a.size()) - 1, (*z.vorhersage)[0], (*z.vorhersage)[1]});
    achse_.assign(z.achse.begin(), z.achse.end());
    drawing_.reset();
    setAccessibleDescription(QString::fromStdString(stunde.diagramm_in_worten()));
    bild_kopieren_->setEnabled(stunde.bild_kopierbar());
    update();
}

// Worked out afresh from the counts in logical pixels. It uses neither the cache nor the jumps nor
// the screen's scale, unlike the lines that drawing() prepares for painting.
QList<QLineF> CurvePlot::a_segments() const
{
    const Skala &s = skala_;
    return lines_of(curve_segments(anzahl_a_, s.reference, contentsRect().width(), contentsRect().height(),
                                   s.right_turn));
}

QList<QLineF> CurvePlot::b_segments() const
{
    const Skala &s = skala_;
    return lines_of(curve_segments(anzahl_b_, s.reference, contentsRect().width(), contentsRect().height(),
                                   s.right_turn));
}

void CurvePlot::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // Comes after the frame, so that the highlight covers it, and before the painter below,
    // because this call opens its own painter and a widget takes only one at a time.
    paint_focus_border(*this);
    QPainter painter(this);
    // The clip is given in widget coordinates and so must be set before the origin moves.
    painter.setClipRect(contentsRect());
    painter.translate(contentsRect().topLeft());
    paint_curves(painter);
}

const CurvePlot::Drawing &CurvePlot::drawing() const
{
    const QSize size = contentsRect().size();
    const qreal scale = devicePixelRatioF();
    if (!drawing_ || drawing_->size != size || drawing_->scale != scale) {
        const Skala &s = skala_;
        const auto drawn = [&](const std::vector<double> &counts, std::span<const Sprungstelle> spruenge = {}) {
            return lines_of(drawn_segments(counts, spruenge, s.reference, size.width(), size.height(), scale,
                                           s.right_turn));
        };
        drawing_ = Drawing{size, scale, drawn(anzahl_a_, spruenge_a_), drawn(anzahl_b_, spruenge_b_), {},
                           marken(messwerte_, s, size.width(), size.height()), {}};
        drawing_->vorhersage = marken(vorhersage_, s, size.width(), size.height());
        for (const Sprungstelle &sprung : spruenge_a_)
            drawing_->stoerungen.append(turn_x(sprung.spielzug, anzahl_a_.size() - 1, size.width(), s.right_turn));
        for (const Verlauf &verlauf : verglichen_) {
            append_stretches(drawing_->verglichen, drawn(verlauf.a, verlauf.spruenge_a));
            append_stretches(drawing_->verglichen, drawn(verlauf.b, verlauf.spruenge_b));
        }
    }
    return *drawing_;
}

// Draws the curves on the inner area, whose top-left corner is the origin.
void CurvePlot::paint_curves(QPainter &painter) const
{
    if (anzahl_a_.empty() && verglichen_.empty() && messwerte_.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor text = palette().color(QPalette::Text);
    if (!drawing().verglichen.isEmpty()) {
        // Told apart by the dashes; lighter as a half-tone of the same colour,
        // which high-contrast palettes keep.
        QColor lighter = text;
        lighter.setAlphaF(0.55f);
        QPen dashed(lighter, 1.0, Qt::CustomDashLine);
        dashed.setDashPattern({4, 3});
        painter.setPen(dashed);
        for (const QPolygonF &stretch : drawing().verglichen)
            painter.drawPolyline(stretch);
    }
    painter.setPen(QPen(text, 1.0));
    painter.drawLines(drawing().a);
    if (b_gestrichelt_) {
        // The view "Übergänge" tells B -> A by its dashes, which run on
        // along the unbroken stretches of its short lines.
        QPen dashed(text, 1.0, Qt::CustomDashLine);
        dashed.setDashPattern({6, 3});
        painter.setPen(dashed);
        QList<QPolygonF> stretches;
        append_stretches(stretches, drawing().b);
        for (const QPolygonF &stretch : stretches)
            painter.drawPolyline(stretch);
    } else {
        painter.drawLines(drawing().b);
    }
    paint_marks(painter, text);
    paint_disturbances(painter, text);
    paint_axis(painter, text);
    paint_prediction(painter, text);
}

// The group's prediction at the last turn: a circle for A, a diamond for B,
// both open, so that they are told from the measured values' marks.
void CurvePlot::paint_prediction(QPainter &painter, const QColor &color) const
{
    constexpr qreal half = 6.0;
    painter.setPen(QPen(color, 2.0));
    painter.setBrush(Qt::NoBrush);
    // Whole at the right edge, where the last turn is.
    const qreal rechts = drawing().size.width() - half - 1;
    for (const Marke &m : drawing().vorhersage) {
        const QPointF centre(std::min(m.x, rechts), m.y);
        if (m.ist_a)
            painter.drawEllipse(centre, half, half);
        else
            painter.drawPolygon(QPolygonF{centre + QPointF(0, -half), centre + QPointF(half, 0), centre + QPointF(0, half),
                                          centre + QPointF(-half, 0)});
    }
}

void CurvePlot::paint_axis(QPainter &painter, const QColor &color) const
{
    paint_decade_axis(painter, font(), color, drawing().size.height(), achse_);
}

// A disturbance: a dotted line down the plot at its turn, under a small
// triangle pointing at it from the top edge.
void CurvePlot::paint_disturbances(QPainter &painter, const QColor &color) const
{
    const qreal height = drawing().size.height();
    constexpr qreal half = 5.0;
    QPen dotted(color, 1.0, Qt::CustomDashLine);
    dotted.setDashPattern({1, 3});
    for (const qreal x : drawing().stoerungen) {
        // Set anew for each disturbance, because the triangle is filled without an outline and
        // leaves the painter with no pen.
        painter.setPen(dotted);
        painter.drawLine(QPointF(x, 0), QPointF(x, height));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // With half at 5 the triangle is 10 pixels wide and 8 high, its tip on the dotted line.
        painter.drawPolygon(QPolygonF{QPointF(x - half, 0), QPointF(x + half, 0), QPointF(x, 1.6 * half)});
        painter.setBrush(Qt::NoBrush);
    }
}

// Measured values: A's as filled squares, B's as crosses, centred on whole
// device pixels so that they stay crisp.
void CurvePlot::paint_marks(QPainter &painter, const QColor &color) const
{
    const qreal scale = drawing().scale;
    // Rounds in device pixels and goes back to logical ones: at scale 1.5, 10.3 becomes 15.45,
    // then 15, then 10.0.
    const auto snap = [scale](double v) { return std::round(v * scale) / scale; };
    constexpr qreal half = 4.0;
    painter.setPen(QPen(color, 2.0));
    for (const Marke &m : drawing().marken) {
        const QPointF centre(snap(m.x), snap(m.y));
        if (m.ist_a) {
            painter.fillRect(QRectF(centre - QPointF(half - 1, half - 1), QSizeF(2 * half - 2, 2 * half - 2)), color);
        } else {
            painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
            painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
        }
    }
}

QImage CurvePlot::bild() const
{
    if (anzahl_a_.empty() && verglichen_.empty() && messwerte_.empty())
        return QImage();
    const qreal scale = devicePixelRatioF();
    // The image is sized in device pixels: an inner area of 400 by 300 at scale 1.5 gives 600 by
    // 450.
    QImage image((QSizeF(contentsRect().size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Has to be set before the painter is opened; the painter then works in logical pixels, and
    // paint_curves() draws as it does on the widget.
    image.setDevicePixelRatio(scale);
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    paint_curves(painter);
    return image;
}

void CurvePlot::bild_kopieren()
{
    const QImage image = bild();
    if (!image.isNull())
        QApplication::clipboard()->setImage(image);
}

void CurvePlot::keyPressEvent(QKeyEvent *event)
{
    // Copying goes straight to bild_kopieren(), which leaves the clipboard alone when bild() is
    // null. Keys that neither copy nor open the menu go on to the base class.
    if (event->matches(QKeySequence::Copy))
        bild_kopieren();
    else if (!open_context_menu_by_key(*this, *event, contentsRect().center()))
        QFrame::keyPressEvent(event);
}

void CurvePlot::contextMenuEvent(QContextMenuEvent *event)
{
    show_context_menu(*this, *event);
}
