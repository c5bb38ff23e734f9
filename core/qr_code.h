// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

// A text as a QR code, made by qrcodegen with medium error correction, so
// that a code on a projector still reads with a part of it missing.
struct QrModules
{
    int size = 0;                    // modules per side; 0 when the text does not fit
    std::vector<unsigned char> dark; // size × size, row by row: 1 dark, 0 light
};

QrModules qr_code(std::string_view text);

// The light border that a reader needs around the code, in modules.
inline constexpr int qr_quiet_zone = 4;
