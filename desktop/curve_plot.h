// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPolygonF>

#include "compared_runs.h"
#include "curve_geometry.h"
#include "reaktions_versuch.h"

#include <optional>
#include <string>
#include <vector>

class QAction;
class QPainter;
class Stunde;

// The counts of A and B over the turns as two curves, without axes. The plot
// keeps the counts of the latest run and draws them anew on every paint, so
// the curves survive being covered and stay sharp at any screen scale. Runs
// from the Messreihe compared with it are drawn dashed and lighter under
// its curves, all on one scale. Its
// inner area goes to the clipboard as an image with Ctrl+C or the context
// menu, drawn by the same routine as on the screen.
class CurvePlot : public QFrame
{
    Q_OBJECT

public:
    explicit CurvePlot(QWidget *parent = nullptr);

    // Replaces what the plot shows with what the lesson shows: the curves
    // of its latest run, the runs compared with it and the measured values
    // as marks, on the lesson's one scale.
    void grafik(const Stunde &stunde);
    QList<QLineF> a_segments() const;
    QList<QLineF> b_segments() const;

    // The inner area as painted on the screen, at the screen's resolution,
    // without the border; a null image before the first run.
    QImage bild() const;
    // Puts bild() on the clipboard; before the first run it does nothing.
    void bild_kopieren();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The segments that are drawn: at most four points per device-pixel
    // column, which gives the picture of every turn at a cost that follows
    // the plot's width, not the number of turns.
    struct Drawing
    {
        QSize size;
        qreal scale = 0.0;
        QList<QLineF> a;
        QList<QLineF> b;
        // Both curves of every compared run, as unbroken stretches, so that
        // the dashes run on along a curve made of short lines.
        QList<QPolygonF> verglichen;
        std::vector<Marke> marken;
        QList<qreal> stoerungen; // the x of each disturbance's turn
        std::vector<Marke> vorhersage = {}; // the group's predicted A and B
    };
    // Made anew only when the run, the size or the screen's scale changed.
    const Drawing &drawing() const;
    void paint_curves(QPainter &painter) const;
    void paint_marks(QPainter &painter, const QColor &color) const;
    void paint_disturbances(QPainter &painter, const QColor &color) const;
    void paint_axis(QPainter &painter, const QColor &color) const;
    void paint_prediction(QPainter &painter, const QColor &color) const;
    QAction *bild_kopieren_;
    std::vector<double> anzahl_a_;
    std::vector<double> anzahl_b_;
    std::vector<Sprungstelle> spruenge_a_; // where the run jumps at a disturbance
    std::vector<Sprungstelle> spruenge_b_;
    std::vector<Verlauf> verglichen_;
    std::vector<Messwert> messwerte_;
    Skala skala_;
    bool b_gestrichelt_ = false; // with the view "Übergänge" B -> A, with "Q und K" K
    std::vector<ReaktionsVersuch::Teilstrich> achse_; // the decades of the view "Q und K"
    std::vector<Messwert> vorhersage_; // the group's prediction at the last turn
    mutable std::optional<Drawing> drawing_;
};
