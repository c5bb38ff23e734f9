// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "links_im_text.h"

#include <array>
#include <cctype>

namespace {

bool trennt(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == '<' || c == '>'
        || c == '"';
}

bool oeffnet(char c)
{
    return trennt(c) || c == '(' || c == '[' || c == '{' || c == '\'';
}

bool schliesst(char c)
{
    return c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?' || c == ')' || c == ']' || c == '}'
        || c == '\'';
}

// What word processors and German chats put around or beside a link: the
// no-break spaces and the quotation marks, each a few bytes of UTF-8.
constexpr std::array<std::string_view, 13> zeichen_davor_und_danach{
    "\u00a0", "\u202f", "\u2007", "\u201e", "\u201c", "\u201d", "\u201a", "\u2018", "\u2019",
    "\u00ab", "\u00bb", "\u2039", "\u203a"};

// How many bytes the character at `i` takes where it ends a link; 0 where
// the link goes on.
std::size_t trenner_an(std::string_view text, std::size_t i)
{
    if (trennt(text[i]))
        return 1;
    for (const std::string_view zeichen : zeichen_davor_und_danach) {
        if (text.substr(i).starts_with(zeichen))
            return zeichen.size();
    }
    return 0;
}

// Whether a link may begin at `i`: at the start, or after a blank, a
// bracket or a quotation mark.
bool davor_offen(std::string_view text, std::size_t i)
{
    if (i == 0 || oeffnet(text[i - 1]))
        return true;
    for (const std::string_view zeichen : zeichen_davor_und_danach) {
        if (text.substr(0, i).ends_with(zeichen))
            return true;
    }
    return false;
}

bool beginnt_mit(std::string_view text, std::string_view anfang)
{
    if (text.size() < anfang.size())
        return false;
    for (std::size_t i = 0; i < anfang.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != anfang[i])
            return false;
    }
    return true;
}

// How long the start of a link is where one begins: "#" or its scheme; 0
// where none begins.
std::size_t link_anfang(std::string_view rest)
{
    static constexpr std::array<std::string_view, 3> schemata{"file:", "http:", "https:"};
    if (!rest.empty() && rest.front() == '#')
        return 1;
    for (const std::string_view schema : schemata) {
        if (beginnt_mit(rest, schema))
            return schema.size();
    }
    return 0;
}

} // namespace

std::vector<std::string> links_im_text(std::string_view text)
{
    std::vector<std::string> links;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t anfang = davor_offen(text, i) ? link_anfang(text.substr(i)) : 0;
        if (anfang == 0) {
            ++i;
            continue;
        }
        std::size_t ende = i;
        while (ende < text.size() && trenner_an(text, ende) == 0)
            ++ende;
        // A sentence's punctuation after the link, but never its start.
        std::size_t kern = ende;
        while (kern > i + anfang && schliesst(text[kern - 1]))
            --kern;
        links.emplace_back(text.substr(i, kern - i));
        i = ende;
    }
    return links;
}
