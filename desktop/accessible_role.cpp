// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_role.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

// Keeps one map from class name to role, which set_accessible_role fills and widget_in_role reads
// when Qt asks for an object's accessible interface. A null result leaves the object to Qt's other
// factories.
QHash<QString, QAccessible::Role> &roles()
{
    static QHash<QString, QAccessible::Role> by_class;
    return by_class;
}

QAccessibleInterface *widget_in_role(const QString &class_name, QObject *object)
{
    const auto role = roles().constFind(class_name);
    if (role == roles().cend() || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), *role);
}

} // namespace

void set_accessible_role(const char *class_name, QAccessible::Role role)
{
    // An empty map marks the first call, so this check must come before the insert.
    if (roles().isEmpty())
        QAccessible::installFactory(widget_in_role);
    roles().insert(QLatin1String(class_name), role);
}
