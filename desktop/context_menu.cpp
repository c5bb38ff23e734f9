// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "context_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

// Gives a widget a context menu made from its own list of actions: one function adds entries to
// that list, another shows whatever it holds. The keyboard route only sends the widget a context
// menu event, so keys and mouse end in the same handler.
QAction *add_context_action(QWidget &view, const QString &text, QKeySequence::StandardKey keys, const char *name)
{
    auto *action = new QAction(text, &view);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    view.addAction(action);
    return action;
}

void show_context_menu(QWidget &view, const QContextMenuEvent &event)
{
    QMenu::exec(view.actions(), event.globalPos(), nullptr, &view);
}

bool open_context_menu_by_key(QWidget &view, const QKeyEvent &key, const QPoint &place)
{
    const bool menu_key = key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier;
    const bool shift_f10 = key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
    if (!menu_key && !shift_f10)
        return false;
    // The event carries the place twice, in the view's own coordinates and in the screen's;
    // show_context_menu opens the menu at the latter.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, place, view.mapToGlobal(place));
    QCoreApplication::sendEvent(&view, &event);
    return true;
}
