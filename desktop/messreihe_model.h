// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messreihe.h"
#include "stunde.h"

#include <QAbstractTableModel>

#include <functional>


class Stunde;

// The lesson's Messreihe as a table: the core's columns, the group's (which
// the window shows while a row has a group), the prediction's (while a row
// has one), then "im Diagramm", a box
// that puts the row's run into the plot. The rows are the
// lesson's; the model applies the table's actions to it and tells the view.
class MessreiheModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int gruppe_spalte_nr = int(messreihe_spalten.size());
    // The prediction's columns, which the window shows while a row has one.
    static constexpr int vorhersage_spalte_nr = gruppe_spalte_nr + 1;
    static constexpr int im_diagramm_spalte = vorhersage_spalte_nr + int(vorhersage_spalten.size());

    explicit MessreiheModel(Stunde &stunde, QObject *parent = nullptr);

    // The lesson's Messreihe changed by another action (a run, a link's
    // rows): the rows it gained at its end are shown.
    void aktualisieren(unsigned geaendert);
    void entfernen(int row);
    // Removes the given rows at once, so that one undo brings them back.
    void entfernen(const QList<int> &rows);
    void leeren();
    // Brings back the rows of the last removal or emptying.
    bool rueckgaengig();
    // Applies an action of the lesson that may have changed rows anywhere
    // (a collection taken back): the table is shown anew.
    Stunde::Antwort anwenden(const std::function<Stunde::Antwort()> &action);
    // Ticks or unticks "im Diagramm" for the row.
    void im_diagramm_umschalten(int row);

    const Messreihe &reihe() const;
    const Stunde &stunde() const { return stunde_; }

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
    // Applies an action that changed rows anywhere: the table is shown anew.
    template<typename Action>
    void neu_zeigen(Action action);
    void weitergeben(unsigned geaendert);

    Stunde &stunde_;
    int zeilen_ = 0; // the rows the view knows of
};
