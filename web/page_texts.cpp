// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the window's fixed texts as one JSON object, for the page to be
// written with the same captions, names and descriptions as the window:
// "text:NAME", "name:NAME" and "description:NAME" for each control, then
// "message_title", "hilfe_text", "plot_description" (before the first
// run), "no_run_yet", "spalte:0" to "spalte:12", the Messreihe's column
// headings, and "gemeinsam:NAME" for the other texts both front ends show
// (with "gemeinsam:stoerung_spalte_0" to "_4", the disturbances' fields),
// and "seite:NAME" for those the page alone shows.
#include "compute_command.h"
#include "form_texts.h"
#include "messreihe.h"
#include "run_in_words.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string json_string(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

void print_entry(const std::string &key, std::string_view value, bool first = false)
{
    std::printf("%s\n  %s: %s", first ? "{" : ",", json_string(key).c_str(), json_string(value).c_str());
}

} // namespace

int main()
{
    print_entry("message_title", message_title, true);
    print_entry("hilfe_text", hilfe_text());
    print_entry("plot_description", plot_description({}, {}));
    print_entry("no_run_yet", no_run_yet);
    for (std::size_t i = 0; i < messreihe_spalten.size(); ++i)
        print_entry("spalte:" + std::to_string(i), messreihe_spalten[i]);
    print_entry("spalte:" + std::to_string(messreihe_spalten.size()), gruppe_spalte);
    for (std::size_t i = 0; i < vorhersage_spalten.size(); ++i)
        print_entry("spalte:" + std::to_string(messreihe_spalten.size() + 1 + i), vorhersage_spalten[i]);
    for (const SharedText &shared : shared_texts())
        print_entry("gemeinsam:" + std::string(shared.name), shared.text);
    for (const SharedText &text : page_texts())
        print_entry("seite:" + std::string(text.name), text.text);
    print_entry("gemeinsam:stoerungen_voll", stoerungen_voll_in_worten());
    for (std::size_t i = 0; i < stoerung_spalten.size(); ++i)
        print_entry("gemeinsam:stoerung_spalte_" + std::to_string(i), stoerung_spalten[i]);
    for (const ControlText &control : control_texts()) {
        const std::string name(control.name);
        print_entry("text:" + name, control.text);
        print_entry("name:" + name, control.spoken_name);
        print_entry("description:" + name, control.description);
    }
    std::printf("\n}\n");
    return 0;
}
