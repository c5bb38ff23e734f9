// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "compared_runs.h"
#include "messreihe.h"

#include <QAbstractTableModel>

#include <array>
#include <vector>

class Simulation;

// The Messreihe as a table: the core's columns, then "im Diagramm", a box
// that puts the row's run into the plot. The rows live as long as the
// window.
class MessreiheModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int im_diagramm_spalte = int(messreihe_spalten.size());

    explicit MessreiheModel(QObject *parent = nullptr);

    // Adds the run just shown; false when it repeats the last row.
    bool hinzufuegen(const std::array<double, 5> &werte, const Simulation &simulation);
    // Adds the rows a link hands on, their runs computed again.
    void nachrechnen(const std::vector<std::array<double, 5>> &zeilen);
    void entfernen(int row);
    // Removes the given rows at once, so that one undo brings them back.
    void entfernen(const QList<int> &rows);
    void leeren();
    // Brings back the rows of the last removal or emptying.
    bool rueckgaengig();
    // Ticks or unticks "im Diagramm" for the row.
    void im_diagramm_umschalten(int row);

    const Messreihe &reihe() const { return reihe_; }
    // The runs of the rows ticked "im Diagramm", in their order.
    const std::vector<Verlauf> &verglichen() const { return verglichen_; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The rows of the given cells, with the headings: text with tabs for an
    // editor and a table whose cells a spreadsheet reads as numbers.
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

signals:
    // The compared runs changed: the plot draws them anew.
    void vergleich_geaendert();

private:
    void compare_again();

    Messreihe reihe_;
    std::vector<Verlauf> verglichen_;
};
