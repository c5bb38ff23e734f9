// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qr_code.h"

#include "qrcodegen.h"

#include <string>

// Turns a text into a grid of dark and light modules with qrcodegen; a text with a NUL in it, or
// one too long even for the largest version, gives an empty result of size 0.
QrModules qr_code(std::string_view text)
{
    // qrcodegen reads a NUL-terminated text; one with a NUL in it is refused.
    const std::string terminated(text);
    if (terminated.find('\0') != std::string::npos)
        return {};
    std::vector<std::uint8_t> code(qrcodegen_BUFFER_LEN_MAX);
    std::vector<std::uint8_t> work(qrcodegen_BUFFER_LEN_MAX);
    // The last argument lets qrcodegen raise the error correction above medium where the code gets
    // no larger by it.
    if (!qrcodegen_encodeText(terminated.c_str(), work.data(), code.data(), qrcodegen_Ecc_MEDIUM,
                              qrcodegen_VERSION_MIN, qrcodegen_VERSION_MAX, qrcodegen_Mask_AUTO, true))
        return {};
    QrModules result;
    result.size = qrcodegen_getSize(code.data());
    result.dark.reserve(std::size_t(result.size) * std::size_t(result.size));
    for (int y = 0; y < result.size; ++y) {
        // Module (x, y) ends up at dark[y * size + x].
        for (int x = 0; x < result.size; ++x)
            result.dark.push_back(qrcodegen_getModule(code.data(), x, y) ? 1 : 0);
    }
    return result;
}
