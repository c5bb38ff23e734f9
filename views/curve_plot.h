// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QLineF>
#include <QList>

#include <vector>

class Simulation;

// The counts of A and B over the turns as two curves, without axes. The plot
// keeps the counts of the latest run and draws them anew on every paint, so
// the curves survive being covered and stay sharp at any screen scale.
class CurvePlot : public QFrame
{
    Q_OBJECT

public:
    explicit CurvePlot(QWidget *parent = nullptr);

    // Replaces what the plot shows with the curves of the latest run.
    void grafik(const Simulation &simulation);

    QList<QLineF> a_segments() const;
    QList<QLineF> b_segments() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<double> anzahl_a_;
    std::vector<double> anzahl_b_;
    double reference_ = 0.0; // the count that stands for the full height
};
