// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How a web form writes its fields into an address, as a task link's
// fragment does.

// The characters of well-formed UTF-8 without control characters, or none.
std::optional<std::size_t> utf8_characters(std::string_view text);

// A name or value as a web form encodes it: "+" for a blank, "%XX" for a
// byte; none where a "%" is not followed by two hexadecimal digits.
std::optional<std::string> form_decoded(std::string_view encoded);
// Letters, digits and "*-._" as they are, a blank as "+", every other byte
// as "%XX".
std::string form_encoded(std::string_view text);
