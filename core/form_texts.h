// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

// What the window's controls say, the same in every front end.
struct ControlText
{
    std::string_view name;        // the control's objectName
    std::string_view text;        // a label's or button's caption, a field's initial text
    std::string_view spoken_name; // what a screen reader calls the control, where it has a name
    std::string_view description; // what a screen reader adds when asked, or nothing; the plot
                                  // describes its run itself
};

// Every control of the window, labels included, from top to bottom.
std::span<const ControlText> control_texts();

// The entry of the named control; the program names only controls it has.
const ControlText &control_text(std::string_view name);

// The advice that "Hilfe" shows, as one paragraph.
std::string_view hilfe_text();

// The title of every message box.
inline constexpr std::string_view message_title = "dornavel_ab";
