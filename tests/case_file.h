// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

// A file of clicks on "Berechnung" (tests/cases.txt, tests/web/cases.py):
// one click a line, the five field texts separated by tabs, with \t, \n,
// \r, \\ and \xHH standing for those bytes; lines starting with # are
// comments.
using CaseTexts = std::array<std::string, 5>;

inline std::string unescaped(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            bytes += text[i];
            continue;
        }
        const char code = text[++i];
        if (code == 't')
            bytes += '\t';
        else if (code == 'n')
            bytes += '\n';
        else if (code == 'r')
            bytes += '\r';
        else if (code == 'x' && i + 2 < text.size()) {
            bytes += char(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else
            bytes += code;
    }
    return bytes;
}

// The next click of the file, or nothing at its end.
inline std::optional<CaseTexts> next_case(std::istream &cases)
{
    std::string line;
    while (std::getline(cases, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        CaseTexts fields;
        std::size_t start = 0;
        for (std::string &field : fields) {
            const std::size_t end = std::min(line.find('\t', start), line.size());
            field = unescaped(std::string_view(line).substr(start, end - start));
            start = std::min(end + 1, line.size());
        }
        return fields;
    }
    return std::nullopt;
}

// What a click showed, in one line of the outputs that are compared: its
// number, its length in bytes and its 32-bit FNV-1a digest.
inline std::string digest_line(int number, const std::string &shown)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : shown)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return std::to_string(number) + " " + std::to_string(shown.size()) + " " + std::to_string(hash) + "\n";
}
