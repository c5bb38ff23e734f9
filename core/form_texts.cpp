// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_texts.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// A voice reads "->" as punctuation, so the rate fields and their captions
// are named in words, while the captions keep their arrows. A field is named
// by the caption beside it.
constexpr std::array<ControlText, 16> controls{{
    {"Label1", "Simulation des Dornavels A/B", "", ""},
    {"hilfe", "Hilfe", "Hilfe", "Zeigt Hinweise zu sinnvollen Eingabewerten."},
    {"Label2", "Anzahl der Teilchen A", "", ""},
    {"text_a", "", "Anzahl der Teilchen A", ""},
    {"Label4", "Geschwindigkeitskonstante A->B", "Geschwindigkeitskonstante A nach B", ""},
    {"text_k1", "", "Geschwindigkeitskonstante A nach B", ""},
    {"Label3", "Anzahl der Teilchen B", "", ""},
    {"text_b", "0", "Anzahl der Teilchen B", ""},
    {"Label5", "Geschwindigkeitskonstante B->A", "Geschwindigkeitskonstante B nach A", ""},
    {"text_k2", "", "Geschwindigkeitskonstante B nach A", ""},
    {"Label6", "Anzahl der Spielzüge", "", ""},
    {"text_z", "", "Anzahl der Spielzüge", ""},
    {"berechnung", "Berechnung", "Berechnung", "Berechnet die Spielzüge und zeigt Liste und Kurven."},
    {"Label7", "Teilchen A bzw. B in Abhängigkeit der Spielzüge", "", ""},
    {"diagramm", "", "Teilchen A bzw. B in Abhängigkeit der Spielzüge", ""},
    {"list_ausgabe", "", "Anzahl A und B je Spielzug", ""},
}};

} // namespace

// The span looks straight into the constexpr table above, which has static storage, so it stays
// valid for the whole run and nothing is copied. Callers get the entries in the order written
// there.
std::span<const ControlText> control_texts()
{
    return controls;
}

// Compares names exactly, upper and lower case included, and goes through the table from the top,
// so of two entries with one name the first would win. The reference points into the static table
// and may be kept.
const ControlText &control_text(std::string_view name)
{
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [name](const ControlText &control) { return control.name == name; });
    // A reference cannot say "not found", and end() must not be dereferenced, so an unknown name
    // ends the process. Whoever renames a control has to rename its entry too.
    if (found == controls.end())
        std::abort();
    return *found;
}

std::string_view hilfe_text()
{
    // Each piece after the first begins with a blank, or the joined sentences would run together.
    return "Für die Anzahl der Teilchen A Werte bis maximal 1000 eingeben."
           " Teilchenzahl B in aller Regel auf 0 belassen."
           " Die Geschwindigkeitskonstanten immer kleiner als 1 wählen."
           " Für die Spielzüge maximal einen Wert von 1000 eingeben.";
}
