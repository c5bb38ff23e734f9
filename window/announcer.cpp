// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessibleWidget>

namespace {

// Qt calls the factory with class names from an object's inheritance chain; null leaves the object
// to other factories.
QAccessibleInterface *announcer_accessible(const QString &class_name, QObject *object)
{
    if (class_name == QLatin1String("Announcer") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    // The static initialiser runs once per process, so further Announcers don't install the
    // factory again.
    static const bool accessible_installed = (QAccessible::installFactory(announcer_accessible), true);
    Q_UNUSED(accessible_installed);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

// The widget stays shown afterwards, so without the hide a second show would change nothing.
void Announcer::announce(const QString &text)
{
    // Screen readers speak a notification when it starts to show.
    hide();
    setAccessibleName(text);
    show();
}
