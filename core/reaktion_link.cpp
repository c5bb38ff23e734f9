// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion_link.h"

#include "form_encoding.h"
#include "reaktion_lesen.h"
#include "task_link.h"

#include <variant>

std::optional<ReaktionsAufgabe> reaktions_aufgabe_aus_link(std::string_view link)
{
    const std::size_t hash = link.find('#');
    const std::string_view fragment = hash == std::string_view::npos ? link : link.substr(hash + 1);
    if (fragment.size() > aufgabe_link_bytes)
        return std::nullopt;
    ReaktionsAufgabe aufgabe;
    bool mit_gleichung = false;
    std::size_t anfang = 0;
    while (anfang <= fragment.size()) {
        const std::size_t ende = std::min(fragment.find('&', anfang), fragment.size());
        const std::string_view piece = fragment.substr(anfang, ende - anfang);
        anfang = ende + 1;
        const std::size_t gleich = piece.find('=');
        const std::optional<std::string> name = form_decoded(piece.substr(0, gleich));
        if (!name)
            return std::nullopt;
        const bool bekannt = *name == "r" || *name == "rn" || *name == "rv" || *name == "rk1" || *name == "rk2"
            || *name == "rz" || *name == "rb" || *name == "rm" || *name == "rg";
        if (!bekannt)
            continue; // the game's pieces, and those of later versions
        std::optional<std::string> wert = form_decoded(gleich == std::string_view::npos ? "" : piece.substr(gleich + 1));
        if (!wert)
            return std::nullopt;
        const std::optional<std::size_t> zeichen = utf8_characters(*wert);
        // A row holds up to eleven numbers.
        const std::size_t hoechstens = *name == "r"  ? reaktion_zeichen
                                     : *name == "rg" ? aufgabe_gruppe_zeichen
                                     : *name == "rm" ? 4 * aufgabe_feld_zeichen
                                                     : aufgabe_feld_zeichen;
        if (!zeichen || *zeichen > hoechstens)
            return std::nullopt;
        if (*name == "rm") {
            std::vector<double> zahlen;
            for (std::size_t von = 0; von <= wert->size();) {
                const std::size_t bis = std::min(wert->find('_', von), wert->size());
                double zahl = 0.0;
                if (!zahl_aus_link(std::string_view(*wert).substr(von, bis - von), zahl))
                    return std::nullopt;
                zahlen.push_back(zahl);
                von = bis + 1;
            }
            aufgabe.zeilen.push_back(std::move(zahlen));
        } else if (*name == "rg") {
            aufgabe.gruppe = std::move(*wert);
        } else if (*name == "r") {
            aufgabe.gleichung = std::move(*wert);
            mit_gleichung = true;
        } else if (*name == "rn") {
            aufgabe.anfang.push_back(std::move(*wert));
        } else if (*name == "rv") {
            aufgabe.volumen = std::move(*wert);
        } else if (*name == "rk1") {
            aufgabe.k1 = std::move(*wert);
        } else if (*name == "rk2") {
            aufgabe.k2 = std::move(*wert);
        } else if (*name == "rz") {
            aufgabe.spielzuege = std::move(*wert);
        } else {
            aufgabe.berechnen = *wert == "1";
        }
    }
    if (!mit_gleichung)
        return std::nullopt;
    const auto reaktion = reaktion_lesen(aufgabe.gleichung);
    if (!std::holds_alternative<Reaktion>(reaktion))
        return std::nullopt;
    const std::size_t stoffe = std::get<Reaktion>(reaktion).stoffe();
    if (!aufgabe.anfang.empty() && aufgabe.anfang.size() != stoffe)
        return std::nullopt;
    for (const std::vector<double> &zeile : aufgabe.zeilen) {
        if (zeile.size() != stoffe + 4 && zeile.size() != stoffe + 7)
            return std::nullopt;
    }
    return aufgabe;
}

std::string reaktions_aufgabe_als_fragment(const ReaktionsAufgabe &aufgabe)
{
    std::string fragment = "r=" + form_encoded(aufgabe.gleichung);
    for (const std::string &text : aufgabe.anfang)
        fragment += "&rn=" + form_encoded(text);
    for (const auto &[name, text] : {std::pair{"rv", &aufgabe.volumen}, std::pair{"rk1", &aufgabe.k1},
                                     std::pair{"rk2", &aufgabe.k2}, std::pair{"rz", &aufgabe.spielzuege}}) {
        if (*text)
            fragment += std::string("&") + name + "=" + form_encoded(**text);
    }
    if (aufgabe.berechnen)
        fragment += "&rb=1";
    for (const std::vector<double> &zeile : aufgabe.zeilen) {
        fragment += "&rm=";
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (i)
                fragment += '_';
            fragment += zahl_im_link(zeile[i]);
        }
    }
    if (aufgabe.gruppe)
        fragment += "&rg=" + form_encoded(*aufgabe.gruppe);
    // Written only what reads back as the same task.
    if (reaktions_aufgabe_aus_link(fragment) != aufgabe)
        return {};
    return fragment;
}
