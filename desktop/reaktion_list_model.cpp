// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion_list_model.h"

#include "form_texts.h"

void ReaktionListModel::setzen(std::vector<std::vector<std::string>> liste)
{
    beginResetModel();
    kopf_ = liste.empty() ? std::vector<std::string>() : std::move(liste.front());
    zeilen_.assign(std::make_move_iterator(liste.begin() + (liste.empty() ? 0 : 1)), std::make_move_iterator(liste.end()));
    anzahl_ = zeilen_.size();
    zeile_ = nullptr;
    endResetModel();
}

void ReaktionListModel::setzen(std::vector<std::string> kopf, std::size_t zeilen, Zeile zeile)
{
    beginResetModel();
    kopf_ = std::move(kopf);
    zeilen_.clear();
    anzahl_ = zeilen;
    zeile_ = std::move(zeile);
    endResetModel();
}

void ReaktionListModel::vergleich_spalte(std::vector<int> zustaende, std::vector<std::string> namen)
{
    beginResetModel();
    vergleich_ = std::move(zustaende);
    vergleich_namen_ = std::move(namen);
    endResetModel();
}

void ReaktionListModel::entfernen_spalte(bool an)
{
    beginResetModel();
    entfernen_ = an;
    endResetModel();
}

void ReaktionListModel::vergleich_zustand(int row, int zustand)
{
    if (row < 0 || std::size_t(row) >= vergleich_.size())
        return;
    vergleich_[std::size_t(row)] = zustand;
    emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

std::vector<std::string> ReaktionListModel::zeile(std::size_t row) const
{
    std::vector<std::string> z = zeile_ ? zeile_(row) : zeilen_[row];
    if (!vergleich_.empty())
        z.insert(z.begin(), row < vergleich_namen_.size() ? vergleich_namen_[row] : std::string());
    return z;
}

Qt::ItemFlags ReaktionListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == 0 && std::size_t(index.row()) < vergleich_.size()
        && vergleich_[std::size_t(index.row())] >= 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool ReaktionListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    emit vergleichen(index.row(), value.toInt() == Qt::Checked);
    return true;
}

int ReaktionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(anzahl_);
}

int ReaktionListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(kopf_.size() + (vergleich_.empty() ? 0 : 1) + (entfernen_ ? 1 : 0));
}

QVariant ReaktionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) >= anzahl_)
        return {};
    // A disturbance's line says in its first cell what it changed.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const std::vector<std::string> z = zeile(std::size_t(index.row()));
        return std::size_t(index.column()) < z.size() ? QString::fromStdString(z[std::size_t(index.column())])
                                                      : QString();
    }
    if (role == Qt::CheckStateRole && index.column() == 0 && std::size_t(index.row()) < vergleich_.size()
        && vergleich_[std::size_t(index.row())] >= 0)
        return vergleich_[std::size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole && index.column() > (vergleich_.empty() ? 0 : 1))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ReaktionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const std::size_t vorn = vergleich_.empty() ? 0 : 1;
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole
        || std::size_t(section) >= kopf_.size() + vorn + (entfernen_ ? 1 : 0))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (vorn && section == 0)
        return QString::fromUtf8(shared_text("vergleichen").data(), qsizetype(shared_text("vergleichen").size()));
    if (entfernen_ && std::size_t(section) == kopf_.size() + vorn)
        return QString::fromUtf8(shared_text("entfernen").data(), qsizetype(shared_text("entfernen").size()));
    return QString::fromStdString(kopf_[std::size_t(section) - vorn]);
}

QString ReaktionListModel::als_text() const
{
    const auto zeile_als_text = [](const std::vector<std::string> &zellen) {
        QStringList texte;
        for (const std::string &zelle : zellen)
            texte.append(QString::fromStdString(zelle));
        return texte.join(QLatin1Char('\t'));
    };
    std::vector<std::string> kopf = kopf_;
    if (!vergleich_.empty())
        kopf.insert(kopf.begin(), std::string(shared_text("vergleichen")));
    QStringList zeilen{zeile_als_text(kopf)};
    for (std::size_t row = 0; row < anzahl_; ++row)
        zeilen.append(zeile_als_text(zeile(row)));
    return zeilen.join(QLatin1Char('\n'));
}
