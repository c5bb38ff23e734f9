// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion_list_model.h"

void ReaktionListModel::setzen(std::vector<std::vector<std::string>> liste)
{
    beginResetModel();
    liste_ = std::move(liste);
    endResetModel();
}

int ReaktionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || liste_.empty() ? 0 : int(liste_.size() - 1);
}

int ReaktionListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || liste_.empty() ? 0 : int(liste_.front().size());
}

QVariant ReaktionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) + 1 >= liste_.size())
        return {};
    const std::vector<std::string> &zeile = liste_[std::size_t(index.row()) + 1];
    // A disturbance's line says in its first cell what it changed.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        return std::size_t(index.column()) < zeile.size() ? QString::fromStdString(zeile[std::size_t(index.column())])
                                                          : QString();
    }
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ReaktionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || liste_.empty()
        || std::size_t(section) >= liste_.front().size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(liste_.front()[std::size_t(section)]);
}

QString ReaktionListModel::als_text() const
{
    QStringList zeilen;
    for (const std::vector<std::string> &zeile : liste_) {
        QStringList zellen;
        for (const std::string &zelle : zeile)
            zellen.append(QString::fromStdString(zelle));
        zeilen.append(zellen.join(QLatin1Char('\t')));
    }
    return zeilen.join(QLatin1Char('\n'));
}
