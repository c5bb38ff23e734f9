// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's fit for a script that holds it against another library:
// the measured values as the "Messwerte" area reads them on standard input,
// the rule ("nacheinander" or "gleichzeitig") and the disturbances as a
// task link's pieces ("s=20_50___") as arguments; prints k1 and k2 before
// rounding, or the fit's message.
//   fit_peer gleichzeitig s=20_50___ < werte.txt
#include "messwerte.h"
#include "model_fit.h"
#include "task_link.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <variant>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::cerr << "usage: fit_peer nacheinander|gleichzeitig [s=...] < values\n";
        return 2;
    }
    const std::string regel_name = argv[1];
    const Regel regel = regel_name == "gleichzeitig" ? Regel::gleichzeitig : Regel::nacheinander;
    std::string link = "#g=0";
    for (int i = 2; i < argc; ++i)
        link.append("&").append(argv[i]);
    const std::optional<Aufgabe> aufgabe = aufgabe_aus_link(link);
    if (!aufgabe) {
        std::cerr << "fit_peer: the disturbances cannot be read\n";
        return 2;
    }
    const std::string text(std::istreambuf_iterator<char>(std::cin), {});
    const auto gelesen = messwerte_im_feld(text);
    if (const auto *meldung = std::get_if<std::string>(&gelesen)) {
        std::cerr << *meldung << "\n";
        return 1;
    }
    const auto &werte = std::get<std::vector<Messwert>>(gelesen);
    const auto fit = modell_anpassen(werte, 0.0, 0.0, aufgabe->stoerungen, regel);
    if (const auto *meldung = std::get_if<std::string>(&fit)) {
        std::cerr << *meldung << "\n";
        return 1;
    }
    const Anpassung &a = std::get<Anpassung>(fit);
    std::printf("%.17g %.17g\n", a.k1_genau, a.k2_genau);
    return 0;
}
