// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "turn_list_model.h"

#include "conversions.h"
#include "simulation.h"

#include <QMimeData>

namespace {

const QString heading = QStringLiteral("Spielzug   Anzahl A  Anzahl B");
const QString rule(45, QLatin1Char('-'));

// A count as the list shows it, without its padding zeros, so that a
// spreadsheet reads a number: "001" gives "1", "-005" gives "-5"; the words
// for counts that are not finite stay as they are.
QString unpadded(const std::string &shown)
{
    const std::size_t digits = shown.find_first_not_of('-');
    if (digits == std::string::npos || shown[digits] < '0' || shown[digits] > '9')
        return QString::fromStdString(shown);
    const std::size_t significant = std::min(shown.find_first_not_of('0', digits), shown.size() - 1);
    return QString::fromStdString(shown.substr(0, digits) + shown.substr(significant));
}

QString cells(const QString &tag, const QStringList &texts)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &text : texts)
        row += QStringLiteral("<%1>%2</%1>").arg(tag, text);
    return row + QStringLiteral("</tr>\n");
}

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

QStringList TurnListModel::mimeTypes() const
{
    return {QStringLiteral("text/plain"), QStringLiteral("text/html")};
}

QMimeData *TurnListModel::mimeData(const QModelIndexList &indexes) const
{
    QString text;
    QString table = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (const QModelIndex &index : indexes) {
        if (!index.isValid() || index.row() >= int(lines_.size()))
            continue;
        text += data(index).toString() + QLatin1Char('\n');
        table += table_row(lines_[index.row()]);
    }
    table += QStringLiteral("</table></body></html>\n");
    auto *copied = new QMimeData;
    copied->setText(text);
    copied->setHtml(table);
    return copied;
}

QString TurnListModel::table_row(const Line &line)
{
    if (const auto *turn = std::get_if<TurnCounts>(&line)) {
        return cells(QStringLiteral("td"), {unpadded(format_dreistellig(turn->spielzug)),
                                            unpadded(format_dreistellig(turn->a)),
                                            unpadded(format_dreistellig(turn->b))});
    }
    if (std::get<QString>(line) == heading)
        return cells(QStringLiteral("th"), {QStringLiteral("Spielzug"), QStringLiteral("Anzahl A"), QStringLiteral("Anzahl B")});
    return QString();
}
