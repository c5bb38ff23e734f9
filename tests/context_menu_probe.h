// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

// One entry of a context menu as a screen reader and a user find it.
struct MenuEntry
{
    QString accessible_name;
    bool enabled;
    bool operator==(const MenuEntry &) const = default;
};

inline char *toString(const MenuEntry &entry)
{
    return QTest::toString(entry.accessible_name + (entry.enabled ? " (enabled)" : " (disabled)"));
}

// Presses a key on the view, reads the context menu it opens and closes it
// with Escape. No menu gives no entries.
inline QList<MenuEntry> context_menu_by_key(QWidget *view, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QList<MenuEntry> entries;
    QTimer::singleShot(0, [&entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAccessibleInterface *menu_access = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; menu_access && i < menu_access->childCount(); ++i) {
            QAccessibleInterface *item = menu_access->child(i);
            entries.append({item->text(QAccessible::Name), !item->state().disabled});
        }
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    QTest::keyClick(view, key, modifiers);
    return entries;
}
