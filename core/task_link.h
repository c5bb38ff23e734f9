// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A task that a teacher hands out as a link: the texts for some of the five
// fields, and whether "Berechnung" runs once after they are filled. The link
// carries it in its fragment, as a web form encodes its fields:
//
//     dornavel.html#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1
//
// a, b, k1, k2 and z are the fields text_a, text_b, text_k1, text_k2 and
// text_z; "berechnung=1" runs the computation. Texts are UTF-8,
// percent-encoded, with "+" for a blank. A piece whose name the program does
// not know is passed over, whatever it holds, so that later versions can add
// some; of a name given twice, the last counts.
struct Aufgabe
{
    // In the order text_a, text_b, text_k1, text_k2, text_z; a field the link
    // does not name keeps what it holds.
    std::array<std::optional<std::string>, 5> texte;
    bool berechnen = false;
};

inline constexpr std::array<std::string_view, 5> aufgabe_namen = {"a", "b", "k1", "k2", "z"};

// The longest text a link may give a field, in characters, and the longest
// fragment, in bytes as written.
inline constexpr std::size_t aufgabe_feld_zeichen = 100;
inline constexpr std::size_t aufgabe_link_bytes = 4000;

// The task in a link, or in only its fragment (the part after "#", with or
// without the "#"). None when the link holds no task the program can read:
// no field or marker that the program knows, or one of them with broken
// percent-encoding, text that is not UTF-8 or holds control characters, or
// a text longer than aufgabe_feld_zeichen; or a fragment longer than
// aufgabe_link_bytes.
std::optional<Aufgabe> aufgabe_aus_link(std::string_view link);

// The fragment, without "#", that gives all five fields these texts, as
// aufgabe_aus_link reads it back; empty when a text cannot travel in a link
// (too long, or with control characters).
std::string aufgabe_als_fragment(const std::array<std::string_view, 5> &texte, bool berechnen);

// What the window and the page say about a link they cannot read.
inline constexpr std::string_view aufgabe_unlesbar =
    "Dieser Link enthält keine Aufgabe, die sich lesen lässt. "
    "Bitte den Link prüfen oder die Werte von Hand eingeben.";
