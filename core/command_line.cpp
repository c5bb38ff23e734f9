// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <algorithm>

namespace {

constexpr std::string_view stunde_endung = ".dornavel";

} // namespace

Befehlszeile befehlszeile_lesen(const std::vector<std::string_view> &argumente)
{
    Befehlszeile befehlszeile;
    bool options = true;
    bool have_link = false;
    for (const std::string_view argument : argumente) {
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "-h" || argument == "--help")) {
            return {Befehlszeile::Aktion::hilfe, {}, {}, {}};
        } else if (options && argument == "--version") {
            return {Befehlszeile::Aktion::version, {}, {}, {}};
        } else if (options && argument.size() > 1 && argument.front() == '-') {
            return {Befehlszeile::Aktion::fehler, {}, "dornavel: unbekannte Option \u201e" + std::string(argument) + "\u201c", {}};
        } else if (argument.find('#') == std::string_view::npos && argument.size() > stunde_endung.size()
                   && std::equal(stunde_endung.rbegin(), stunde_endung.rend(), argument.rbegin(),
                                 [](char e, char c) { return e == (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c); })) {
            befehlszeile.dateien.emplace_back(argument);
        } else if (have_link) {
            return {Befehlszeile::Aktion::fehler, {}, "dornavel: nur ein Aufgabenlink ist m\u00f6glich", {}};
        } else {
            have_link = true;
            const std::size_t hash = argument.find('#');
            if (!argument.empty() && hash != argument.size() - 1)
                befehlszeile.link = argument;
        }
    }
    return befehlszeile;
}

std::string befehlszeile_hilfe()
{
    return "Aufruf: dornavel [AUFGABENLINK] [DATEI.dornavel ...]\n"
           "Lernprogramm: wie sich zwei Teilchensorten A und B Spielzug f\u00fcr Spielzug\n"
           "ineinander umwandeln, bis sie im Gleichgewicht sind.\n"
           "\n"
           "Ein Aufgabenlink (der ganze Link oder nur sein Teil ab #) setzt seine Werte\n"
           "in die f\u00fcnf Felder; mit berechnung=1 l\u00e4uft die Berechnung gleich, zum Beispiel:\n"
           "  dornavel '#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1'\n"
           "Teile des Links:\n"
           "  a, b, k1, k2, z       die Texte der f\u00fcnf Felder\n"
           "  berechnung=1          danach einmal berechnen\n"
           "  u=1                   die Ansicht \u201e\u00dcberg\u00e4nge\u201c zeigen\n"
           "  g=1                   die Regel \u201egleichzeitig\u201c (g=0: nacheinander)\n"
           "  m=A_B_k1_k2_Z         eine Zeile der Messreihe, neu berechnet (mehrmals m\u00f6glich)\n"
           "  w=Spielzug_A_B        ein Messwert, A oder B auch leer (mehrmals m\u00f6glich)\n"
           "  s=Spielzug_A_B_k1_k2  eine St\u00f6rung nach dem Spielzug: A und B \u00e4ndern um,\n"
           "                        neues k1 und k2; leer \u00e4ndert nichts (h\u00f6chstens drei)\n"
           "  ms=Zeile_Spielzug_A_B_k1_k2\n"
           "                        eine St\u00f6rung der Zeile (ab 1) der Messreihe, wie s\n"
           "  mg=Zeile              die Zeile (ab 1) der Messreihe nach der Regel \u201egleichzeitig\u201c\n"
           "  gruppe=Name           die Gruppe der Zeilen (h\u00f6chstens 40 Zeichen)\n"
           "Unbekannte Teile werden \u00fcbergangen.\n"
           "\n"
           "Eine Datei, deren Name auf .dornavel endet, \u00f6ffnet eine gespeicherte Stunde;\n"
           "ihre Zeilen kommen in die Messreihe (mehrere Dateien m\u00f6glich).\n"
           "\n"
           "  -h, --help     diese Hilfe zeigen\n"
           "      --version  die Version zeigen\n"
           "  --             Ende der Optionen: danach kommt der Aufgabenlink,\n"
           "                 auch wenn er mit - beginnt\n";
}

std::string befehlszeile_version()
{
    // Adjacent literals are joined at compile time, so DORNAVEL_VERSION must itself be a string
    // literal.
    return "dornavel " DORNAVEL_VERSION "\n"
           "Lizenz: GNU GPL, Version 3 oder neuer\n";
}
