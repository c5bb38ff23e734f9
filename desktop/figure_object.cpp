// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_object.h"

#include "application_style.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QTextDocument>

#include <cmath>

namespace {

// The figure is drawn in hundredths of a millimetre, so that the texts'
// sizes, which a font takes in whole pixels, come out as the core asks.
constexpr double units_per_mm = 100.0;
// A point is 1/72 inch and an inch 25.4 mm, so 10 points are about 3.53 mm, which draw_label
// rounds to a font of 353 units.
constexpr double mm_per_point = 25.4 / 72.0;

// hell is tested first and wins when grau is set too; a line with neither is black.
QColor line_colour(const Linienzug &line)
{
    if (line.hell)
        return QColor(0xb8, 0xb8, 0xb8);
    return line.grau ? QColor(0x70, 0x70, 0x70) : QColor(Qt::black);
}

void draw_line(QPainter &painter, const Linienzug &line)
{
    QPen pen(line_colour(line), line.breite * units_per_mm, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    if (!line.muster.empty()) {
        QList<qreal> pattern;
        for (const double mm : line.muster)
            pattern << mm / line.breite;
        pen.setDashPattern(pattern);
    } else if (line.gestrichelt) {
        pen.setDashPattern({strich_mm / line.breite, strich_mm / line.breite});
    }
    painter.setPen(pen);
    QPolygonF points;
    for (std::size_t i = 0; i + 1 < line.punkte.size(); i += 2)
        points << QPointF(line.punkte[i], line.punkte[i + 1]) * units_per_mm;
    painter.drawPolyline(points);
}

// As on the screen: a square, a cross, a circle, a triangle.
void draw_symbol(QPainter &painter, const Symbol &symbol)
{
    const double half = symbol_mm / 2 * units_per_mm;
    const QPointF centre = QPointF(symbol.x, symbol.y) * units_per_mm;
    painter.save();
    painter.setPen(QPen(Qt::black, 0.3 * units_per_mm));
    painter.setBrush(Qt::white);
    switch (symbol.form) {
    case 0:
        painter.drawRect(QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half));
        break;
    case 1:
        painter.setPen(QPen(Qt::black, 0.35 * units_per_mm));
        painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
        painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
        break;
    case 2:
        painter.drawEllipse(centre, half, half);
        break;
    default:
        painter.drawPolygon(QPolygonF({centre + QPointF(0, -half), centre + QPointF(half, half),
                                       centre + QPointF(-half, half)}));
        break;
    }
    painter.restore();
}

void draw_label(QPainter &painter, const Beschriftung &label)
{
    QFont font = program_font(10);
    // Replaces the size given to program_font. Rounding to whole units shifts the text's size by
    // at most 0.005 mm.
    font.setPixelSize(int(std::lround(label.punkt * mm_per_point * units_per_mm)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString text = QString::fromStdString(label.text);
    // Measured for the device being painted on, so that the alignment fits the text as drawText
    // sets it.
    const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    // Shift from the anchor to the text's start: a text 800 units wide starts at -400 when
    // centred, at -800 when right-aligned and at 0 otherwise.
    double x = 0.0;
    if (label.buendig == Beschriftung::Buendig::mitte)
        x = -width / 2;
    else if (label.buendig == Beschriftung::Buendig::rechts)
        x = -width;
    painter.save();
    // The origin moves to the anchor before the turn, so the shift x runs along the text, also
    // when it reads upwards.
    painter.translate(QPointF(label.x, label.y) * units_per_mm);
    if (label.senkrecht)
        painter.rotate(-90);
    painter.drawText(QPointF(x, 0), text);
    painter.restore();
}

} // namespace

FigureObject::FigureObject(Abbildung abbildung, QObject *parent)
    : QObject(parent), abbildung_(std::move(abbildung))
{
}

QSizeF FigureObject::intrinsicSize(QTextDocument *document, int, const QTextFormat &)
{
    const QPaintDevice *device = document->documentLayout()->paintDevice();
    // Without a paint device 96 dots per inch are assumed: 100 mm become about 378 pixels. One
    // factor serves width and height, which keeps the proportions.
    const double per_mm = (device != nullptr ? device->logicalDpiX() : 96) / 25.4;
    return QSizeF(abbildung_.breite, abbildung_.hoehe) * per_mm;
}

void FigureObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int, const QTextFormat &)
{
    paint(*painter, abbildung_, rect);
}

void FigureObject::paint(QPainter &painter, const Abbildung &abbildung, const QRectF &target)
{
    // The width is the divisor of the scale below.
    if (abbildung.breite <= 0.0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    // Both axes take the factor from the width, and target's height is not consulted. A figure 160
    // mm wide in a target 1600 wide gets 1600 / 160 / 100 = 0.1 per unit.
    painter.scale(target.width() / abbildung.breite / units_per_mm, target.width() / abbildung.breite / units_per_mm);
    painter.setBrush(Qt::NoBrush);
    for (const Linienzug &line : abbildung.linien)
        draw_line(painter, line);
    for (const Symbol &symbol : abbildung.symbole)
        draw_symbol(painter, symbol);
    for (const Beschriftung &label : abbildung.texte)
        draw_label(painter, label);
    painter.restore();
}
