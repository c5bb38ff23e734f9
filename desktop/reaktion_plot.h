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

    // The curves, the amount at the full height, and the words a screen
    // reader hears for the plot.
    void setzen(std::vector<ReaktionsVersuch::Kurve> kurven, double skala, const QString &worte,
                std::vector<ReaktionsVersuch::Teilstrich> achse = {}, std::vector<ReaktionsVersuch::Marke> marken = {});
    const std::vector<ReaktionsVersuch::Kurve> &kurven() const { return kurven_; }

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

    std::vector<ReaktionsVersuch::Kurve> kurven_;
    double skala_ = 0.0;
    std::vector<ReaktionsVersuch::Teilstrich> achse_; // the decades of the view "Q und K"
    std::vector<ReaktionsVersuch::Marke> marken_;      // the class's measured values
};
