// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "task_link.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Why aufgabe_als_fragment made no fragment of the same arguments, in one
// message that names what is too long (a field, the fields together, the
// rows with their disturbances, the values) and what helps; empty where it
// makes one.
std::string aufgabe_ohne_link(const std::array<std::string_view, 5> &texte, bool berechnen,
                              std::span<const std::array<double, 5>> messreihe = {},
                              std::span<const Messwert> messwerte = {}, std::span<const Stoerung> stoerungen = {},
                              std::span<const std::vector<Stoerung>> reihe_stoerungen = {},
                              bool uebergaenge = false, Regel regel = Regel::nacheinander,
                              std::span<const Regel> reihe_regeln = {}, std::string_view gruppe = {});

// What the share dialog says where its link is too long for a QR code:
// what helps, by what the link carries.
std::string qr_code_zu_lang(bool mit_messreihe, bool mit_messwerten);

// What the window and the page say of a link that aufgabe_aus_link cannot
// read: that it is too long, or that it holds no task.
std::string aufgabe_unlesbar_grund(std::string_view link);
