// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "turn_list_model.h"

#include "simulation.h"

#include <QMimeData>

// Holds the turn list's lines as data and turns them into words only on request, for the view, a
// screen reader or the clipboard. werte() appends a run below what is there and clear() empties
// the list; both announce the change to the view around touching lines_. Row numbers are positions
// in lines_, which the other methods check before they read.
TurnListModel::TurnListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TurnListModel::clear()
{
    beginResetModel();
    lines_.clear();
    endResetModel();
}

void TurnListModel::werte(const Simulation &simulation)
{
    const std::vector<TurnLine> added = turn_lines(simulation);
    const int first = int(lines_.size());
    // The last row is inclusive: 12 lines added to 5 are rows 5 to 16.
    beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
    lines_.insert(lines_.end(), added.begin(), added.end());
    endInsertRows();
}

void TurnListModel::uebergaenge_zeigen(bool an)
{
    if (an == uebergaenge_)
        return;
    uebergaenge_ = an;
    if (!lines_.empty())
        emit dataChanged(index(0), index(int(lines_.size()) - 1), {Qt::AccessibleTextRole});
}

QModelIndex TurnListModel::index(int row, int column, const QModelIndex &parent) const
{
    // TurnList::moveCursor() relies on an invalid index for a row past either end.
    const bool inside = row >= 0 && row < int(lines_.size()) && column == 0 && !parent.isValid();
    return inside ? createIndex(row, column) : QModelIndex();
}

int TurnListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant TurnListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(lines_.size()))
        return QVariant();
    const TurnLine &line = lines_[std::size_t(index.row())];
    if (role == Qt::DisplayRole)
        return QString::fromStdString(shown_line(line));
    if (role == Qt::AccessibleTextRole)
        return QString::fromStdString(spoken_line(line, uebergaenge_));
    return QVariant();
}

bool TurnListModel::is_rule(int row) const
{
    return row >= 0 && row < int(lines_.size()) && lines_[std::size_t(row)].kind == TurnLine::Kind::rule;
}

QStringList TurnListModel::mimeTypes() const
{
    return {QStringLiteral("text/plain"), QStringLiteral("text/html")};
}

QMimeData *TurnListModel::mimeData(const QModelIndexList &indexes) const
{
    std::vector<TurnLine> chosen;
    chosen.reserve(std::size_t(indexes.size()));
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && index.row() < int(lines_.size()))
            chosen.push_back(lines_[std::size_t(index.row())]);
    }
    auto *copied = new QMimeData;
    copied->setText(QString::fromStdString(lines_as_text(chosen, uebergaenge_)));
    copied->setHtml(QString::fromStdString(lines_as_table(chosen, uebergaenge_)));
    return copied;
}
