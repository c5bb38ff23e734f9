// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "simulation.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The disturbances of the next run, beside the program's window: up to
// three, each after a turn, changing A or B by an amount and k1 or k2 from
// the next turn on; a field left empty changes nothing. They apply on the
// next click on "Berechnung"; the program's window reads them then.
class StoerungWindow : public QWidget
{
    Q_OBJECT

public:
    explicit StoerungWindow(QWidget *parent = nullptr);

    // Shows the window beside `beside` the first time, raised, with the
    // focus in the first field (after adding a disturbance where none is).
    void zeigen(const QWidget &beside);

    // The texts of the disturbances set, in order: after which turn, the
    // change of A, the change of B, the new k1, the new k2.
    std::vector<std::array<std::string, 5>> texte() const;
    // Replaces the disturbances (those of a link), without telling
    // texte_geaendert: the caller holds them already.
    void setzen(const std::vector<std::array<std::string, 5>> &texte);

    void hinzufuegen();
    void entfernen(int zeile);

    // The rule of the next run as chosen elsewhere, without telling
    // regel_gewaehlt.
    void regel_setzen(bool gleichzeitig);

signals:
    // The disturbances changed: typed, added, removed or set.
    void texte_geaendert();
    // A rule chosen here: true for "gleichzeitig".
    void regel_gewaehlt(bool gleichzeitig);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Zeile
    {
        QLabel *name;
        std::array<QLineEdit *, 5> felder;
        QPushButton *entfernen;
    };

    void anzeigen();

    std::array<Zeile, max_stoerungen> zeilen_;
    int anzahl_ = 0; // the disturbances set, the first rows
    QLabel *keine_;
    QLabel *voll_; // why no further one can be added
    QPushButton *hinzufuegen_;
    QRadioButton *nacheinander_;
    QRadioButton *gleichzeitig_;
    bool placed_ = false;
};
