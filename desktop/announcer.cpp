// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include "accessible_role.h"

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    set_accessible_role("Announcer", QAccessible::Notification);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString &text)
{
    // Screen readers speak a notification when it starts to show.
    hide();
    setAccessibleName(text);
    show();
}
