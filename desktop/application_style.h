// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

class QApplication;

// The program's one name on the desktop: its desktop entry, its metadata
// for software centres and its icon are all named after it.
inline constexpr char application_id[] = "de.dornavel.Dornavel";

// The window's layout is fixed, so every desktop gets the same widget style
// and the same font, which travels inside the program. The window carries
// the program's icon, and names its desktop entry so that docks and task
// bars on X11 and Wayland match the window to it.
void apply_application_style(QApplication &application);

// The program's sans-serif at the given point size.
QFont program_font(qreal point_size);
