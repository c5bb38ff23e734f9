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
    "<!DOCTYPE html>\n<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta charset=\"utf-8\">"
    "</head><body><table>\n";
inline constexpr std::string_view html_table_end = "</table></body></html>\n";

// A cell's German number ("-1,5", "0,05", "1,5e+25") with a decimal point,
// as spreadsheets read a value whatever their own locale; empty for a
// cell that is not a number.
inline std::string html_cell_value(std::string_view text)
{
    std::string value;
    std::size_t i = 0;
    const auto digits = [&text, &i, &value] {
        const std::size_t first = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            value += text[i++];
        return i > first;
    };
    if (i < text.size() && text[i] == '-')
        value += text[i++];
    if (!digits())
        return {};
    if (i < text.size() && text[i] == ',') {
        value += '.', ++i;
        if (!digits())
            return {};
    }
    if (i < text.size() && text[i] == 'e') {
        value += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            value += text[i++];
        if (!digits())
            return {};
    }
    return i == text.size() ? value : std::string();
}

// One row, of header cells ("th") or data cells ("td"). A number's value
// goes beside its German text: for LibreOffice (sdval, read with the
// number language of sdnum, whose decimal separator is the point) and for
// Excel (x:num), so that a spreadsheet in any locale takes it as a number.
inline void append_html_row(std::string &table, std::string_view tag, const std::vector<std::string> &cells)
{
    table += "<tr>";
    for (const std::string &cell : cells) {
        table.append("<").append(tag);
        if (const std::string value = tag == "td" ? html_cell_value(cell) : std::string(); !value.empty())
            table.append(" sdval=\"").append(value).append("\" sdnum=\"1033;\" x:num=\"").append(value).append("\"");
        table.append(">").append(cell).append("</").append(tag).append(">");
    }
    table += "</tr>\n";
}
