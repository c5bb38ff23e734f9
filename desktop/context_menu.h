// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>

class QAction;
class QContextMenuEvent;
class QKeyEvent;
class QPoint;
class QString;
class QWidget;

// Adds an item to the view's context menu; its keys work while the view has
// the focus and are shown beside the item.
QAction *add_context_action(QWidget &view, const QString &text, QKeySequence::StandardKey keys, const char *name);

// Shows the view's context menu for the event.
void show_context_menu(QWidget &view, const QContextMenuEvent &event);

// The desktop's keys for a context menu, the Menu key and Shift+F10: sends
// the view a keyboard context menu event at `place` (in the view's own
// coordinates) and returns true; returns false for any other key.
bool open_context_menu_by_key(QWidget &view, const QKeyEvent &key, const QPoint &place);
