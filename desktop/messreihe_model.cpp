// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messreihe_model.h"

#include <QMimeData>

#include <set>

MessreiheModel::MessreiheModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

bool MessreiheModel::hinzufuegen(const std::array<double, 5> &werte, const Simulation &simulation)
{
    const int row = rowCount();
    if (row > 0 && reihe_.messung(std::size_t(row - 1)).werte == werte)
        return false;
    beginInsertRows(QModelIndex(), row, row);
    reihe_.hinzufuegen(werte, simulation);
    endInsertRows();
    return true;
}

void MessreiheModel::nachrechnen(const std::vector<std::array<double, 5>> &zeilen)
{
    beginResetModel();
    for (const auto &werte : zeilen)
        reihe_.nachrechnen(werte);
    endResetModel();
}

void MessreiheModel::entfernen(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // The compared rows after it are named by new numbers too.
    const bool compared = !verglichen_.empty();
    beginRemoveRows(QModelIndex(), row, row);
    reihe_.entfernen(std::size_t(row));
    endRemoveRows();
    // The rows after it have new numbers.
    if (row < rowCount())
        emit dataChanged(index(row, 0), index(rowCount() - 1, 0));
    if (compared)
        compare_again();
}

void MessreiheModel::entfernen(const QList<int> &rows)
{
    if (rows.size() == 1) {
        entfernen(rows.first());
        return;
    }
    const bool compared = !verglichen_.empty();
    std::vector<std::size_t> chosen;
    for (const int row : rows) {
        if (row >= 0 && row < rowCount())
            chosen.push_back(std::size_t(row));
    }
    beginResetModel();
    reihe_.entfernen(chosen);
    endResetModel();
    if (compared)
        compare_again();
}

void MessreiheModel::leeren()
{
    const bool compared = !verglichen_.empty();
    beginResetModel();
    reihe_.leeren();
    endResetModel();
    if (compared)
        compare_again();
}

bool MessreiheModel::rueckgaengig()
{
    if (!reihe_.rueckgaengig_moeglich())
        return false;
    beginResetModel();
    reihe_.rueckgaengig();
    endResetModel();
    compare_again();
    return true;
}

void MessreiheModel::im_diagramm_umschalten(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    setData(index(row, im_diagramm_spalte), reihe_.im_diagramm(std::size_t(row)) ? Qt::Unchecked : Qt::Checked,
            Qt::CheckStateRole);
}

void MessreiheModel::compare_again()
{
    verglichen_.clear();
    for (std::size_t row = 0; row < reihe_.zeilen(); ++row) {
        if (reihe_.im_diagramm(row)) {
            if (std::optional<Verlauf> run = verlauf_von(reihe_.messung(row).werte))
                verglichen_.push_back(std::move(*run));
        }
    }
    emit vergleich_geaendert();
}

int MessreiheModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(reihe_.zeilen());
}

int MessreiheModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : im_diagramm_spalte + 1;
}

QVariant MessreiheModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const auto row = std::size_t(index.row());
    if (index.column() == im_diagramm_spalte) {
        if (role == Qt::CheckStateRole)
            return reihe_.im_diagramm(row) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole)
            return reihe_.im_diagramm(row) ? QStringLiteral("im Diagramm") : QStringLiteral("nicht im Diagramm");
        return QVariant();
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return QString::fromStdString(reihe_.zelle(row, std::size_t(index.column())));
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

bool MessreiheModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != im_diagramm_spalte || role != Qt::CheckStateRole)
        return false;
    reihe_.im_diagramm_setzen(std::size_t(index.row()), value.value<Qt::CheckState>() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole, Qt::AccessibleTextRole});
    compare_again();
    return true;
}

Qt::ItemFlags MessreiheModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == im_diagramm_spalte ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant MessreiheModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section > im_diagramm_spalte)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == im_diagramm_spalte)
        return QStringLiteral("im Diagramm");
    const std::string_view heading = messreihe_spalten[std::size_t(section)];
    return QString::fromUtf8(heading.data(), qsizetype(heading.size()));
}

QStringList MessreiheModel::mimeTypes() const
{
    return {QStringLiteral("text/plain"), QStringLiteral("text/html")};
}

QMimeData *MessreiheModel::mimeData(const QModelIndexList &indexes) const
{
    std::set<std::size_t> rows;
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && index.row() < rowCount())
            rows.insert(std::size_t(index.row()));
    }
    const std::vector<std::size_t> chosen(rows.begin(), rows.end());
    auto *copied = new QMimeData;
    copied->setText(QString::fromStdString(reihe_.als_text(chosen)));
    copied->setHtml(QString::fromStdString(reihe_.als_tabelle(chosen)));
    return copied;
}
