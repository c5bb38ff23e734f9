// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compute_command.h"

#include "conversions.h"
#include "run_in_words.h"
#include "simulation.h"

#include <algorithm>

std::optional<std::string> berechnung_auswerten(Simulation &simulation, const FieldTexts &texts)
{
    if (std::any_of(texts.begin(), texts.end(), [](std::string_view text) { return text.empty(); }))
        return "Werte eingeben!";
    switch (simulation.berechne_spielzuege(text_zu_zahl(texts[0]), text_zu_zahl(texts[1]), text_zu_zahl(texts[2]),
                                           text_zu_zahl(texts[3]), text_zu_zahl(texts[4]))) {
    case RunOutcome::turns_refused:
        return "Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein.";
    case RunOutcome::initial_a_refused:
        return "Die Anzahl der Teilchen A muss zwischen -32768 und 32767 liegen.";
    case RunOutcome::computed:
        break;
    }
    return std::nullopt;
}

std::array<double, 5> gelesene_werte(const FieldTexts &texts)
{
    return {text_zu_zahl(texts[0]), text_zu_zahl(texts[1]), text_zu_zahl(texts[2]), text_zu_zahl(texts[3]),
            text_zu_zahl(texts[4])};
}

std::string run_announcement(const Simulation &simulation)
{
    const int last = simulation.spielzug();
    return "Berechnung fertig: " + turns_in_words(std::size_t(last)) + ". Nach Spielzug " + std::to_string(last)
        + " A " + format_ganzzahl(simulation.anzahl_a()[std::size_t(last)]) + " und B "
        + format_ganzzahl(simulation.anzahl_b()[std::size_t(last)]) + ".";
}
