// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// A table for the clipboard, as word processors and spreadsheets take one:
// an HTML document with one table. Its cells are the program's own texts
// (numbers, words, headings), none of which holds markup.
inline constexpr std::string_view html_table_start =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body><table>\n";
inline constexpr std::string_view html_table_end = "</table></body></html>\n";

// One row, of header cells ("th") or data cells ("td").
inline void append_html_row(std::string &table, std::string_view tag, const std::vector<std::string> &cells)
{
    table += "<tr>";
    for (const std::string &cell : cells)
        table.append("<").append(tag).append(">").append(cell).append("</").append(tag).append(">");
    table += "</tr>\n";
}
