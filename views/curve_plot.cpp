#include "curve_plot.h"

#include "curve_geometry.h"
#include "simulation.h"

#include <QPainter>

CurvePlot::CurvePlot(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CurvePlot::grafik(const Simulation &simulation)
{
    const auto last = std::size_t(simulation.spielzug()) + 1;
    anzahl_a_.assign(simulation.anzahl_a().begin(), simulation.anzahl_a().begin() + last);
    anzahl_b_.assign(simulation.anzahl_b().begin(), simulation.anzahl_b().begin() + last);
    reference_ = vertical_reference(simulation.anfang_a(), anzahl_a_, anzahl_b_);
    update();
}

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
    if (anzahl_a_.empty())
        return;
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.translate(contentsRect().topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Text), 1.0));
    painter.drawLines(a_segments());
    painter.drawLines(b_segments());
}
