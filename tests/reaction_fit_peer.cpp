// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's fit of a reaction's k1 and k2 for a script that holds it
// against another library: the equation, the volume and the start amounts
// as arguments, the measured values on standard input (a line each: turn,
// the species' place in the equation, amount); prints k1 and k2, or the
// fit's message.
//   reaction_fit_peer "A + B ⇌ C + D" 1 1 1 0 0 < werte.txt
#include "reaktion_anpassung.h"
#include "reaktion_lesen.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::cerr << "usage: reaction_fit_peer EQUATION VOLUME AMOUNTS... < values\n";
        return 2;
    }
    const auto gelesen = reaktion_lesen(argv[1]);
    if (const auto *meldung = std::get_if<std::string>(&gelesen)) {
        std::cerr << *meldung << "\n";
        return 2;
    }
    const Reaktion &reaktion = std::get<Reaktion>(gelesen);
    const double volumen = std::stod(argv[2]);
    std::vector<double> anfang;
    for (int i = 3; i < argc; ++i)
        anfang.push_back(std::stod(argv[i]));
    if (anfang.size() != reaktion.stoffe()) {
        std::cerr << "reaction_fit_peer: one start amount a species\n";
        return 2;
    }
    std::vector<ReaktionsMesswert> werte;
    ReaktionsMesswert w;
    while (std::cin >> w.spielzug >> w.stoff >> w.menge)
        werte.push_back(w);
    const auto angepasst = reaktion_anpassen(reaktion, anfang, volumen, werte);
    if (const auto *meldung = std::get_if<std::string>(&angepasst)) {
        std::cerr << *meldung << "\n";
        return 1;
    }
    const ReaktionsAnpassung &a = std::get<ReaktionsAnpassung>(angepasst);
    std::printf("%.17g %.17g\n", a.k1, a.k2);
    return 0;
}
