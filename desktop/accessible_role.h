// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

// Presents every widget of the named class (its Q_OBJECT class name) to
// assistive technology in the given role instead of the role the toolkit
// would guess from its base class.
void set_accessible_role(const char *class_name, QAccessible::Role role);
