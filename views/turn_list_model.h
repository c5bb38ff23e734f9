// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QString>

#include <variant>
#include <vector>

class Simulation;

// The lines of the turn list. A turn's line is kept as its counts and
// formatted only when the view asks for it, so that ten thousand turns are
// appended at once.
class TurnListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit TurnListModel(QObject *parent = nullptr);

    void clear();
    // Appends the heading, the rule and one line for each of turns 1 to spielzug.
    void werte(const Simulation &simulation);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    struct TurnCounts
    {
        int spielzug;
        double a;
        double b;
    };
    using Line = std::variant<QString, TurnCounts>;

    static QString turn_line(const TurnCounts &counts);

    std::vector<Line> lines_;
};
