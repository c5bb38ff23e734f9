// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>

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

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The lines tab-separated, the headings first, for a spreadsheet.
    QString als_text() const;

private:
    std::vector<std::vector<std::string>> liste_;
};
