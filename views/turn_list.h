// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>

class Simulation;
class TurnListModel;

// A plain list box of text lines: unsorted, scrolls vertically, and a line
// wider than the list is clipped at its edge rather than shortened.
class TurnList : public QListView
{
    Q_OBJECT

public:
    explicit TurnList(QWidget *parent = nullptr);

    void clear();
    void werte(const Simulation &simulation);

protected:
    bool event(QEvent *event) override;

private:
    TurnListModel *lines_;
};
