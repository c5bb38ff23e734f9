// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the tables the list and the Messreihe put on the clipboard for a
// worked run, for a spreadsheet to read: copied_tables LIST.html MESSREIHE.html
#include "messreihe.h"
#include "simulation.h"
#include "turn_lines.h"

#include <array>
#include <fstream>
#include <memory>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    auto simulation = std::make_unique<Simulation>();
    Messreihe reihe;
    for (const std::array<double, 5> werte : {std::array{100.0, 0.0, 0.1, 0.05, 3.0}, std::array{1.5, 0.0, 0.5, 0.25, 2.0}}) {
        simulation->berechne_spielzuege(werte[0], werte[1], werte[2], werte[3], werte[4]);
        reihe.hinzufuegen(werte, *simulation);
    }
    std::ofstream(argv[1]) << lines_as_table(turn_lines(*simulation));
    const std::vector<std::size_t> rows{0, 1};
    std::ofstream(argv[2]) << reihe.als_tabelle(rows);
    return 0;
}
