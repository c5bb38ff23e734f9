// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reaktions_versuch.h"

#include <QFrame>

#include <vector>

class QPainter;

// A reaction's amounts over the turns: a curve a species, each in its own
// dash pattern and colour, with a key naming them, on the one scale the core
// gives. It keeps what it was given and draws it anew on every paint.
class ReaktionPlot : public QFrame
{
    Q_OBJECT

public:
    explicit ReaktionPlot(QWidget *parent = nullptr);

    // What the core describes, and the words a screen reader hears for the
    // plot.
    void setzen(ReaktionsVersuch::Zeichnung zeichnung, const QString &worte);
    const std::vector<ReaktionsVersuch::Kurve> &kurven() const { return z_.kurven; }
    const std::vector<ReaktionsVersuch::Kurve> &verglichen() const { return z_.verglichen; }

    // The plot's inner area as drawn on the screen; a null image without
    // curves.
    QImage bild() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paint(QPainter &painter, QSizeF size) const;
    void paint_key(QPainter &painter, QSizeF size) const;
    void paint_axis(QPainter &painter, QSizeF size) const;
    void paint_marks(QPainter &painter, QSizeF size) const;

    void paint_curve(QPainter &painter, QSizeF size, const ReaktionsVersuch::Kurve &kurve, const QPen &pen) const;

    ReaktionsVersuch::Zeichnung z_;
};
