#include "turn_list.h"

#include "turn_list_model.h"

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
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void TurnList::clear()
{
    lines_->clear();
}

void TurnList::werte(const Simulation &simulation)
{
    lines_->werte(simulation);
}
