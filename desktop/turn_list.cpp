// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "turn_list.h"

#include "context_menu.h"
#include "focus_border.h"
#include "form_texts.h"
#include "run_in_words.h"
#include "turn_list_model.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QToolTip>

#include <algorithm>

TurnList::TurnList(QWidget *parent)
    : QListView(parent)
    , lines_(new TurnListModel(this))
    , leer_text_(QString::fromUtf8(no_run_yet))
{
    setModel(lines_);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);

    kopieren_ = add_context_action(*this, QString::fromUtf8(shared_text("kopieren")), QKeySequence::Copy, "kopieren");
    alles_auswaehlen_ =
        add_context_action(*this, QString::fromUtf8(shared_text("alles_auswaehlen")), QKeySequence::SelectAll, "alles_auswaehlen");
    connect(kopieren_, &QAction::triggered, this, &TurnList::kopieren);
    connect(alles_auswaehlen_, &QAction::triggered, this, &QAbstractItemView::selectAll);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TurnList::update_actions);
    connect(lines_, &QAbstractItemModel::modelReset, this, &TurnList::update_actions);
    connect(lines_, &QAbstractItemModel::rowsInserted, this, &TurnList::update_actions);
    update_actions();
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

bool TurnList::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QListView::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid() && wider_than_list(index)) {
        QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), visualRect(index));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

bool TurnList::wider_than_list(const QModelIndex &index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return itemDelegateForIndex(index)->sizeHint(option, index).width() > viewport()->width();
}

void TurnList::keyPressEvent(QKeyEvent *event)
{
    // The list's own Copy would take only the current line.
    if (event->matches(QKeySequence::Copy)) {
        kopieren();
        return;
    }
    const QModelIndex current = currentIndex();
    const QPoint place = current.isValid() ? visualRect(current).bottomLeft() : QPoint(0, 0);
    if (!open_context_menu_by_key(*this, *event, viewport()->mapTo(this, place)))
        QListView::keyPressEvent(event);
}

void TurnList::contextMenuEvent(QContextMenuEvent *event)
{
    show_context_menu(*this, *event);
}

void TurnList::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // The view announces its current line before the toolkit announces the
    // view itself, so a screen reader says only "list"; the line is
    // announced once more after that.
    QMetaObject::invokeMethod(this, &TurnList::announce_current_line, Qt::QueuedConnection);
}

void TurnList::announce_current_line()
{
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current.row());
    QAccessible::updateAccessibility(&event);
}

QModelIndex TurnList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QListView::moveCursor(action, modifiers);
    if (!next.isValid() || !lines_->is_rule(next.row()))
        return next;
    // The rule only separates the heading from the turns: from the heading,
    // Down reads turn 1, and Up from turn 1 the heading.
    const int step = next.row() >= currentIndex().row() ? 1 : -1;
    const QModelIndex beyond = lines_->index(next.row() + step);
    return beyond.isValid() ? beyond : next;
}

void TurnList::update_actions()
{
    kopieren_->setEnabled(selectionModel()->hasSelection());
    alles_auswaehlen_->setEnabled(lines_->rowCount() > 0);
    // An empty list says why it is empty, as the plot does.
    setAccessibleDescription(lines_->rowCount() > 0 ? QString() : leer_text_);
}

void TurnList::kopieren()
{
    QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QApplication::clipboard()->setMimeData(lines_->mimeData(selected));
}

void TurnList::uebergaenge_zeigen(bool an)
{
    lines_->uebergaenge_zeigen(an);
}

void TurnList::clear()
{
    lines_->clear();
}

void TurnList::leer_beschreiben(const QString &text)
{
    leer_text_ = text;
    update_actions();
}

void TurnList::werte(const Simulation &simulation)
{
    lines_->werte(simulation);
}
