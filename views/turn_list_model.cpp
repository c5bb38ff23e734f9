// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "turn_list_model.h"

#include "conversions.h"
#include "run_in_words.h"
#include "simulation.h"

#include <QMimeData>

namespace {

// Holds the lines of the turn list and hands them to the view and the clipboard. werte appends a
// heading, a rule and the counts of each turn; data words a line only when asked, as shown or as
// spoken text. The two fixed texts are stored as strings and told apart by comparing them with
// these constants, so the stored text and the constant must stay the same. Changes to lines_ are
// wrapped in the model's begin and end calls, which keep attached views in step.
const QString heading = QStringLiteral("Spielzug   Anzahl A  Anzahl B");
const QString rule(45, QLatin1Char('-'));

QString cells(const QString &tag, const QStringList &texts)
{
    QString row = QStringLiteral("<tr>");
    // Passing both texts to one arg call fills the places in a single pass, so a percent sign with
    // a digit inside a text is not taken for a place.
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
    // The last row counts as inserted: 3 turns in an empty list announce rows 0 to 4. Lines
    // already there stay, so a caller that wants only the new run calls clear first.
    beginInsertRows(QModelIndex(), first, first + count - 1);
    lines_.reserve(lines_.size() + count);
    lines_.emplace_back(heading);
    lines_.emplace_back(rule);
    for (int t = 1; t <= simulation.spielzug(); ++t)
        lines_.emplace_back(TurnCounts{t, simulation.anzahl_a()[t], simulation.anzahl_b()[t]});
    endInsertRows();
}

QModelIndex TurnListModel::index(int row, int column, const QModelIndex &parent) const
{
    const bool inside = row >= 0 && row < int(lines_.size()) && column == 0 && !parent.isValid();
    return inside ? createIndex(row, column) : QModelIndex();
}

int TurnListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: no line has children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant TurnListModel::data(const QModelIndex &index, int role) const
{
    // An index taken before a clear may point past the end by now; it gets an empty value.
    if (!index.isValid() || index.row() >= int(lines_.size()))
        return QVariant();
    const Line &line = lines_[index.row()];
    if (role == Qt::DisplayRole) {
        if (const auto *text = std::get_if<QString>(&line))
            return *text;
        return turn_line(std::get<TurnCounts>(line));
    }
    if (role == Qt::AccessibleTextRole)
        return spoken_line(line);
    return QVariant();
}

bool TurnListModel::is_rule(int row) const
{
    // Rows out of range and turn lines both end up as a null pointer here, so the answer for them
    // is false.
    const auto *text = row >= 0 && row < int(lines_.size()) ? std::get_if<QString>(&lines_[row]) : nullptr;
    return text && *text == rule;
}

// What a screen reader says for a line: the columns' meaning in words
// instead of their alignment by blanks, and no row of hyphens.
QString TurnListModel::spoken_line(const Line &line)
{
    if (const auto *turn = std::get_if<TurnCounts>(&line)) {
        return QStringLiteral("Spielzug %1: A %2, B %3").arg(whole_count(turn->spielzug), whole_count(turn->a), whole_count(turn->b));
    }
    if (std::get<QString>(line) == heading)
        return QStringLiteral("Spalten Spielzug, Anzahl A, Anzahl B");
    // Any stored string other than the heading is taken for the rule. A third kind of fixed line
    // would need its own case here and in table_row.
    return QStringLiteral("Trennlinie");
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

// The caller takes over the returned object. Text and table are built in one pass, so they hold
// the same lines in the order of the indexes, except that the rule appears only in the text.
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
        return cells(QStringLiteral("td"), {whole_count(turn->spielzug), whole_count(turn->a), whole_count(turn->b)});
    }
    if (std::get<QString>(line) == heading)
        return cells(QStringLiteral("th"), {QStringLiteral("Spielzug"), QStringLiteral("Anzahl A"), QStringLiteral("Anzahl B")});
    return QString();
}
