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

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The lines tab-separated, the headings first, for a spreadsheet.
    QString als_text() const;

private:
    std::vector<std::string> zeile(std::size_t row) const;

    std::vector<std::string> kopf_;
    std::vector<std::vector<std::string>> zeilen_; // or, where empty, zeile_
    std::size_t anzahl_ = 0;
    Zeile zeile_;
};
