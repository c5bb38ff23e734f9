// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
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

// Texts beside the window's controls that every front end shows alike: the
// context menus' entries, the headings and hints of the regions, by a name
// the page's template uses ("text:NAME" there, for the page's script too).
struct SharedText
{
    std::string_view name;
    std::string_view text;
};
std::span<const SharedText> shared_texts();
// The texts only the page shows (its camera, a second tab), by the same
// kind of name.
std::span<const SharedText> page_texts();
// The named text; the program names only texts it has.
std::string_view shared_text(std::string_view name);

// The fields of a disturbance, as their columns are headed: after which
// turn, the change of A and of B, the new k1 and k2.
inline constexpr std::array<std::string_view, 5> stoerung_spalten = {"nach Spielzug", "A ändern um", "B ändern um",
                                                                     "neues k1", "neues k2"};

// The title of every message box.
inline constexpr std::string_view message_title = "dornavel_ab";
