// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <string>
#include <vector>

// A reaction's list as the core writes it: the first line its headings, then
// a line a turn and each disturbance, every cell already written.
class ReaktionListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setzen(std::vector<std::vector<std::string>> liste);
    // A list of many lines, each written only when it is shown: its
    // heading, how many lines, and the line of a row.
    using Zeile = std::function<std::vector<std::string>(std::size_t)>;
    void setzen(std::vector<std::string> kopf, std::size_t zeilen, Zeile zeile);
    // A first column "Vergleichen" of the Messreihe's rows: "Lauf 1", … each
    // with a box to tick where its state is 0 (not compared) or 1
    // (compared); none where it is -1 (a row of another reaction).
    void vergleich_spalte(std::vector<int> zustaende, std::vector<std::string> namen);
    void vergleich_zustand(int row, int zustand);
    // A last column "Entfernen", empty, for a button a row.
    void entfernen_spalte(bool an);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The lines tab-separated, the headings first, for a spreadsheet.
    QString als_text() const;

signals:
    // The box of a row ticked or cleared; the model shows it once
    // vergleich_zustand says so.
    void vergleichen(int row, bool an);

private:
    std::vector<std::string> zeile(std::size_t row) const;

    std::vector<std::string> kopf_;
    std::vector<std::vector<std::string>> zeilen_; // or, where empty, zeile_
    std::size_t anzahl_ = 0;
    Zeile zeile_;
    std::vector<int> vergleich_; // the first column's boxes, where there is one
    std::vector<std::string> vergleich_namen_; // and its texts, "Lauf 1", …
    bool entfernen_ = false;
};
