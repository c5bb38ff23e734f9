// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "turn_lines.h"

#include <QAbstractListModel>

#include <vector>

class Simulation;

// The lines of the turn list. A turn's line is kept as its counts and
// written out only when the view asks for it, so that ten thousand turns are
// appended at once.
class TurnListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit TurnListModel(QObject *parent = nullptr);

    void clear();
    // Appends the heading, the rule and one line for each of turns 1 to spielzug.
    void werte(const Simulation &simulation);
    // With the view "Übergänge" on, a turn's line says and copies its two
    // transfers too; the lines shown stay as they are.
    void uebergaenge_zeigen(bool an);

    // The list view asks for every row's index when it lays out the list.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The line as shown (DisplayRole) and as a screen reader says it
    // (AccessibleTextRole).
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Whether the row is the rule under a heading.
    bool is_rule(int row) const;

    // The given lines, in the given order, as text/plain (each line exactly
    // as shown, with a line feed) and as a text/html table for spreadsheets.
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

private:
    std::vector<TurnLine> lines_;
    bool uebergaenge_ = false;
};
