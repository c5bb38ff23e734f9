// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "turn_list_model.h"

#include "conversions.h"
#include "simulation.h"

namespace {

const QString heading = QStringLiteral("Spielzug   Anzahl A  Anzahl B");
const QString rule(45, QLatin1Char('-'));

} // namespace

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
    const int count = 2 + simulation.spielzug();
    const int first = int(lines_.size());
    beginInsertRows(QModelIndex(), first, first + count - 1);
    lines_.reserve(lines_.size() + count);
    lines_.emplace_back(heading);
    lines_.emplace_back(rule);
    for (int t = 1; t <= simulation.spielzug(); ++t)
        lines_.emplace_back(TurnCounts{t, simulation.anzahl_a()[t], simulation.anzahl_b()[t]});
    endInsertRows();
}

int TurnListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant TurnListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(lines_.size()))
        return QVariant();
    const Line &line = lines_[index.row()];
    if (const auto *text = std::get_if<QString>(&line))
        return *text;
    return turn_line(std::get<TurnCounts>(line));
}

QString TurnListModel::turn_line(const TurnCounts &counts)
{
    return QString::fromStdString(format_dreistellig(counts.spielzug) + std::string(10, ' ')
                                  + format_dreistellig(counts.a) + std::string(14, ' ')
                                  + format_dreistellig(counts.b));
}
