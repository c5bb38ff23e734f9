// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "turn_list.h"

#include "focus_border.h"
#include "turn_list_model.h"

#include <QEvent>

TurnList::TurnList(QWidget *parent)
    : QListView(parent)
    , lines_(new TurnListModel(this))
{
    setModel(lines_);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

bool TurnList::event(QEvent *event)
{
    // A scroll area paints its frame here, not in paintEvent (which paints
    // the viewport); the focus shows on that frame, also when the list is empty.
    const bool handled = QListView::event(event);
    if (event->type() == QEvent::Paint)
        paint_focus_border(*this);
    return handled;
}

void TurnList::clear()
{
    lines_->clear();
}

void TurnList::werte(const Simulation &simulation)
{
    lines_->werte(simulation);
}
