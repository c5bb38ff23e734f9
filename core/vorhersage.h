// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Simulation;

// "Erst vorhersagen": before the first run a group predicts the amount of
// every species after the last turn and answers three statements.
enum class Einschaetzung { stimmt, stimmt_nicht, weiss_nicht };

inline constexpr std::array<std::string_view, 3> aussagen = {
    "Im Gleichgewicht hören die Übergänge auf.",
    "Im Gleichgewicht sind von allen Stoffen gleich viele da.",
    "Hin- und Rückreaktion laufen im Gleichgewicht gleich schnell weiter.",
};
inline constexpr std::array<std::string_view, 3> antworten = {"stimmt", "stimmt nicht", "weiß nicht"};

struct Vorhersage
{
    std::vector<double> mengen; // one a species, in the fields' order
    std::array<Einschaetzung, 3> antworten{};
    // Given after the group had seen a result of the task (a link's piece of
    // its own, not the prediction's).
    bool nach_ergebnis = false;
    bool operator==(const Vorhersage &) const = default;
};

// The prediction from its fields' texts (read by the five fields' rule, each
// named by its species) and the statements' answers: the message that says
// what is missing or wrong where a field is empty or not a number from 0
// on, or a statement is unanswered.
std::variant<Vorhersage, std::string> vorhersage_lesen(std::span<const std::string> namen,
                                                      std::span<const std::string_view> mengen,
                                                      std::span<const std::optional<Einschaetzung>> antworten);

// The prediction beside the game's result, as the plot's words say it:
// "Vorhersage: A 50, B 50; berechnet: A 34,5, B 65,5".
std::string vorhersage_neben_ergebnis(const Vorhersage &vorhersage, const Simulation &simulation);

// Each statement answered from the game's run, in words that give the
// numbers: the transfers of the last turn, the counts at the end (where they
// happen to be equal, that this comes from the constants, not from the
// equilibrium), and whether both transfers are as large.
std::array<std::string, 3> aussagen_beantwortet(const Simulation &simulation);

// What the group's answers were, and whether the run bears each out; for a
// statement the run answers "stimmt nicht", "stimmt nicht" is right.
std::array<bool, 3> richtig_beantwortet(const Vorhersage &vorhersage, const Simulation &simulation);

// A group's prediction and what its run computed, as the class's results
// gather them.
struct GruppenVorhersage
{
    Vorhersage vorhersage;
    std::vector<double> berechnet;
};

// What a teacher reads to the class: for each statement its three counts
// ("„Im Gleichgewicht hören die Übergänge auf.“ stimmt: 12 von 28, stimmt
// nicht: 13, weiß nicht: 3"), and the mean deviation of the predicted
// amounts over the groups and species (|vorhergesagt − berechnet|).
std::string vorhersagen_der_klasse(std::span<const GruppenVorhersage> gruppen);

// A prediction as a link's piece ("50_50_n_n_j": the amounts as the reading
// rule reads them back, then each answer as j, n or w), and read back; none
// where the piece is not of that form for this many species.
std::string vorhersage_als_piece(const Vorhersage &vorhersage);
std::optional<Vorhersage> vorhersage_aus_piece(std::string_view piece, std::size_t stoffe);
