// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the desktop program's command line asks for: to start, with a task
// link or without, or only to print its help or its version, or a mistake
// that is told with the help.
struct Befehlszeile
{
    enum class Aktion { starten, hilfe, version, fehler };
    Aktion aktion = Aktion::starten;
    // The task link to take, empty for none.
    std::string link;
    // What is wrong, in one line, with Aktion::fehler.
    std::string fehler;
    // Saved lessons to open, in order: the arguments whose names end in
    // ".dornavel" and hold no "#".
    std::vector<std::string> dateien;
};

// The arguments after the program's name. Options: -h or --help, --version,
// and -- before a link that begins with a hyphen. Files of saved lessons
// (dateien); one further argument is the task link; an empty one, or one whose part after "#" is empty, is
// passed over as the page passes over an empty fragment.
Befehlszeile befehlszeile_lesen(const std::vector<std::string_view> &argumente);

// The short help, in German, for standard output (or standard error, after
// a mistake).
std::string befehlszeile_hilfe();

// "dornavel 1.0" and the licence in one line each.
std::string befehlszeile_version();
