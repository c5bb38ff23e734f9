// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion_link.h"

#include "form_encoding.h"
#include "reaktion_lesen.h"
#include "task_link.h"

#include <algorithm>
#include <variant>

namespace {

// A disturbance's cells from its piece's value as it stands in the link.
std::optional<std::vector<std::string>> zellen_von(std::string_view wert)
{
    std::vector<std::string> zellen;
    for (std::size_t von = 0; von <= wert.size();) {
        const std::size_t bis = std::min(wert.find('_', von), wert.size());
        std::optional<std::string> zelle = form_decoded(wert.substr(von, bis - von));
        const std::optional<std::size_t> zeichen = zelle ? utf8_characters(*zelle) : std::nullopt;
        if (!zeichen || *zeichen > aufgabe_feld_zeichen || zellen.size() == 16)
            return std::nullopt;
        zellen.push_back(std::move(*zelle));
        von = bis + 1;
    }
    return zellen;
}

std::string als_zellen(const std::vector<std::string> &zellen)
{
    std::string wert;
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        if (i)
            wert += '_';
        for (const char c : form_encoded(zellen[i])) {
            if (c == '_')
                wert += "%5F";
            else
                wert += c;
        }
    }
    return wert;
}

} // namespace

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
            || *name == "rz" || *name == "rb" || *name == "rm" || *name == "rg" || *name == "rs" || *name == "rmd"
            || *name == "rw" || *name == "rea" || *name == "rdh" || *name == "rt";
        if (!bekannt)
            continue; // the game's pieces, and those of later versions
        // A disturbance's cells, each encoded on its own.
        if (*name == "rs" || *name == "rmd") {
            std::optional<std::vector<std::string>> zellen =
                zellen_von(gleich == std::string_view::npos ? "" : piece.substr(gleich + 1));
            if (!zellen || (*name == "rmd" && aufgabe.zeilen.empty()))
                return std::nullopt;
            if (*name == "rs") {
                aufgabe.stoerungen.push_back(std::move(*zellen));
            } else {
                aufgabe.zeilen_stoerungen.resize(aufgabe.zeilen.size());
                aufgabe.zeilen_stoerungen.back().push_back(std::move(*zellen));
            }
            continue;
        }
        std::optional<std::string> wert = form_decoded(gleich == std::string_view::npos ? "" : piece.substr(gleich + 1));
        if (!wert)
            return std::nullopt;
        // A table of measured values has its lines and cells; no other
        // control character.
        std::string geprueft = *wert;
        if (*name == "rw")
            std::replace_if(geprueft.begin(), geprueft.end(), [](char c) { return c == '\n' || c == '\t' || c == '\r'; }, ' ');
        const std::optional<std::size_t> zeichen = utf8_characters(geprueft);
        // A row holds up to eleven numbers.
        const std::size_t hoechstens = *name == "r"  ? reaktion_zeichen
                                     : *name == "rg" ? aufgabe_gruppe_zeichen
                                     : *name == "rm" ? 4 * aufgabe_feld_zeichen
                                     : *name == "rw" ? reaktion_messwerte_zeichen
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
        } else if (*name == "rw") {
            aufgabe.messwerte = std::move(*wert);
        } else if (*name == "rea") {
            aufgabe.ea = std::move(*wert);
        } else if (*name == "rdh") {
            aufgabe.delta_h = std::move(*wert);
        } else if (*name == "rt") {
            aufgabe.temperatur = std::move(*wert);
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
    // Every row has its list of disturbances, empty where it had none; at
    // most three each, each with a cell for every column.
    if (!aufgabe.zeilen_stoerungen.empty())
        aufgabe.zeilen_stoerungen.resize(aufgabe.zeilen.size());
    const auto passend = [stoffe](const std::vector<std::vector<std::string>> &stoerungen) {
        return stoerungen.size() <= 3
            && std::all_of(stoerungen.begin(), stoerungen.end(),
                           [stoffe](const std::vector<std::string> &z) { return z.size() == stoffe + 6; });
    };
    if (!passend(aufgabe.stoerungen)
        || !std::all_of(aufgabe.zeilen_stoerungen.begin(), aufgabe.zeilen_stoerungen.end(), passend))
        return std::nullopt;
    return aufgabe;
}

std::string reaktions_aufgabe_als_fragment(const ReaktionsAufgabe &aufgabe)
{
    std::string fragment = "r=" + form_encoded(aufgabe.gleichung);
    for (const std::string &text : aufgabe.anfang)
        fragment += "&rn=" + form_encoded(text);
    for (const auto &[name, text] : {std::pair{"rv", &aufgabe.volumen}, std::pair{"rea", &aufgabe.ea},
                                     std::pair{"rdh", &aufgabe.delta_h}, std::pair{"rt", &aufgabe.temperatur},
                                     std::pair{"rk1", &aufgabe.k1}, std::pair{"rk2", &aufgabe.k2},
                                     std::pair{"rz", &aufgabe.spielzuege}}) {
        if (*text)
            fragment += std::string("&") + name + "=" + form_encoded(**text);
    }
    if (aufgabe.berechnen)
        fragment += "&rb=1";
    for (const std::vector<std::string> &stoerung : aufgabe.stoerungen)
        fragment += "&rs=" + als_zellen(stoerung);
    for (std::size_t z = 0; z < aufgabe.zeilen.size(); ++z) {
        fragment += "&rm=";
        for (std::size_t i = 0; i < aufgabe.zeilen[z].size(); ++i) {
            if (i)
                fragment += '_';
            fragment += zahl_im_link(aufgabe.zeilen[z][i]);
        }
        if (z < aufgabe.zeilen_stoerungen.size()) {
            for (const std::vector<std::string> &stoerung : aufgabe.zeilen_stoerungen[z])
                fragment += "&rmd=" + als_zellen(stoerung);
        }
    }
    if (aufgabe.messwerte)
        fragment += "&rw=" + form_encoded(*aufgabe.messwerte);
    if (aufgabe.gruppe)
        fragment += "&rg=" + form_encoded(*aufgabe.gruppe);
    // Written only what reads back as the same task.
    if (reaktions_aufgabe_aus_link(fragment) != aufgabe)
        return {};
    return fragment;
}
