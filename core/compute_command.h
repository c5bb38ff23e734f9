// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "simulation.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The texts of the five input fields, in the order text_a, text_b, text_k1,
// text_k2, text_z.
using FieldTexts = std::array<std::string_view, 5>;

// What a click on "Berechnung" decides for the typed texts (UTF-8): the
// message to show, or none when the run was computed into `simulation`.
// An empty field asks for values; a number of turns that is not a whole
// number from 1 to 10000, or an initial A count outside the 16-bit range,
// is refused with a message that says what is allowed. After a message the
// simulation is as it was.
std::optional<std::string> berechnung_auswerten(Simulation &simulation, const FieldTexts &texts);

// The texts of a disturbance's fields, in the order: after which turn, the
// change of A, the change of B, the new k1, the new k2. An empty text
// changes nothing.
using StoerungTexts = std::array<std::string_view, 5>;

// The same with up to three disturbances, which the five fields' rules
// come before. Each is read by the reading rule, and refused with a message
// that names it and says what to do: one that is empty or changes nothing,
// a turn that is not a whole number from 1 to the run's last turn - 1 or
// not after the turn of the one before, a change of A or B outside
// -32768..32767, and one that takes away more than a count holds. The run
// takes its transfers by the given rule.
std::optional<std::string> berechnung_auswerten(Simulation &simulation, const FieldTexts &texts,
                                                std::span<const StoerungTexts> stoerungen,
                                                Regel regel = Regel::nacheinander);

// What is said where as many disturbances are set as a run takes: a further
// one needs a place.
std::string stoerungen_voll_in_worten();

// The disturbances as the reading rule reads their texts: those of the run
// that berechnung_auswerten computes from them.
std::vector<Stoerung> gelesene_stoerungen(std::span<const StoerungTexts> stoerungen);

// The disturbances as typed for a fit of measured values up to turn
// `spielzuege`: read as for a run, or the message for the first fault, as
// berechnung_auswerten gives it. Amounts are not checked against the
// counts, which depend on the constants to be fitted.
std::variant<std::vector<Stoerung>, std::string> stoerungen_fuer_anpassung(std::span<const StoerungTexts> stoerungen,
                                                                          int spielzuege);


// The disturbances as typed for a link of the fields' texts, with the text
// of the turns' field: read as for a run, or the message for the first
// fault; a turns' text that is not a whole number from 1 to 10000 is named
// as the cause.
std::variant<std::vector<Stoerung>, std::string> stoerungen_fuer_link(std::span<const StoerungTexts> stoerungen,
                                                                     std::string_view spielzuege);

// Why a run of these numbers with these disturbances (a link's row) would
// be refused, as a typed one is: the message, or none.
std::optional<std::string> lauf_abgelehnt(const std::array<double, 5> &werte, std::span<const Stoerung> stoerungen,
                                          Regel regel = Regel::nacheinander);

// The five numbers as the reading rule reads the texts: those of the run
// that berechnung_auswerten computes from them.
std::array<double, 5> gelesene_werte(const FieldTexts &texts);

// What the reading rule passed over in the texts of a run (the five fields,
// then the disturbances'), for each field not read whole: what it was read
// as, why, and how to write it ("k1 gelesen als 0: ein Komma beendet die
// Zahl, bitte 0.5 schreiben"); in one sentence, empty where every text was
// read whole.
std::string lesehinweis(const FieldTexts &texts, std::span<const StoerungTexts> stoerungen = {});
// The same for one of the five fields (0 to 4): empty where its text was
// read whole.
std::string feld_lesehinweis(std::size_t feld, std::string_view text);
// The same for a field of this name.
std::string benannter_lesehinweis(std::string_view name, std::string_view text);

// What a screen reader hears when a run is done, without the focus moving.
std::string run_announcement(const Simulation &simulation);
