// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;
class QPoint;
class QWidget;

// The desktop's keys for a context menu, the Menu key and Shift+F10: sends
// the view a keyboard context menu event at `place` (in the view's own
// coordinates) and returns true; returns false for any other key.
bool open_context_menu_by_key(QWidget &view, const QKeyEvent &key, const QPoint &place);
