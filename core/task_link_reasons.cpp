// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_link_reasons.h"

#include "form_encoding.h"

namespace {

std::string zeilen(std::size_t anzahl)
{
    return std::to_string(anzahl) + (anzahl == 1 ? " Zeile" : " Zeilen");
}

bool mit_stoerungen(std::span<const std::vector<Stoerung>> reihe_stoerungen)
{
    for (const auto &liste : reihe_stoerungen) {
        if (!liste.empty())
            return true;
    }
    return false;
}

} // namespace

std::string aufgabe_ohne_link(const std::array<std::string_view, 5> &texte, bool berechnen,
                              std::span<const std::array<double, 5>> messreihe, std::span<const Messwert> messwerte,
                              std::span<const Stoerung> stoerungen,
                              std::span<const std::vector<Stoerung>> reihe_stoerungen, bool uebergaenge,
                              Regel regel, std::span<const Regel> reihe_regeln, std::string_view gruppe)
{
    // The group goes with the rows, so the reason is judged on the same
    // fragment as the link.
    const auto fragment = [&](bool rows, bool values) {
        return aufgabe_als_fragment(texte, berechnen, rows ? messreihe : std::span<const std::array<double, 5>>(),
                                    values ? messwerte : std::span<const Messwert>(), stoerungen,
                                    rows ? reihe_stoerungen : std::span<const std::vector<Stoerung>>(), uebergaenge,
                                    regel, rows ? reihe_regeln : std::span<const Regel>(),
                                    rows ? gruppe : std::string_view());
    };
    if (!fragment(true, true).empty())
        return {};
    constexpr std::array<std::string_view, 5> felder{"A", "B", "k1", "k2", "Spielzüge"};
    for (std::size_t field = 0; field < texte.size(); ++field) {
        const auto characters = utf8_characters(texte[field]);
        const std::string name = "Das Feld „" + std::string(felder[field]) + "“";
        if (!characters)
            return name + " enthält ein Steuerzeichen: bitte den Text im Feld neu eingeben.";
        if (*characters > aufgabe_feld_zeichen)
            return name + " ist zu lang für einen Link (" + std::to_string(*characters) + " Zeichen, höchstens "
                + std::to_string(aufgabe_feld_zeichen) + "): bitte den Text im Feld kürzen.";
    }
    if (fragment(false, false).empty())
        return "Die Texte der Felder sind zusammen zu lang für einen Link: bitte die Texte in den Feldern kürzen.";
    const bool rows_fit = !fragment(true, false).empty();
    const bool values_fit = !fragment(false, true).empty();
    const std::string rows = "Die Messreihe (" + zeilen(messreihe.size())
        + (mit_stoerungen(reihe_stoerungen) ? " mit ihren Störungen)" : ")");
    if (!rows_fit)
        return rows + " ist zu lang für einen Link: bitte Zeilen entfernen oder die Aufgabe ohne Messreihe teilen.";
    if (!values_fit)
        return "Die Messwerte (" + std::to_string(messwerte.size())
            + " Spielzüge) sind zu lang für einen Link: bitte die Aufgabe ohne Messwerte teilen.";
    return rows + " und die Messwerte sind zusammen zu lang für einen Link: bitte Zeilen entfernen oder die "
                  "Aufgabe ohne eines von beiden teilen.";
}

std::string qr_code_zu_lang(bool mit_messreihe, bool mit_messwerten)
{
    std::string hilft;
    if (mit_messreihe && mit_messwerten)
        hilft = "bitte Zeilen der Messreihe entfernen, ohne Messreihe oder ohne Messwerte teilen";
    else if (mit_messreihe)
        hilft = "bitte Zeilen der Messreihe entfernen oder ohne Messreihe teilen";
    else if (mit_messwerten)
        hilft = "bitte ohne Messwerte teilen";
    else
        hilft = "bitte die Texte in den Feldern kürzen";
    return "Der Link ist zu lang für einen QR-Code: " + hilft + ", oder den Link kopieren und so weitergeben.";
}

std::string aufgabe_unlesbar_grund(std::string_view link)
{
    const std::size_t hash = link.find('#');
    const std::size_t fragment = hash == std::string_view::npos ? link.size() : link.size() - hash - 1;
    if (fragment > aufgabe_link_bytes)
        return "Dieser Link ist zu lang, um eine Aufgabe zu sein (" + std::to_string(fragment)
            + " Zeichen nach „#“, höchstens " + std::to_string(aufgabe_link_bytes)
            + "). Bitte den Link prüfen, ob er ganz und nur einmal kopiert ist, oder die Werte von Hand eingeben.";
    return std::string(aufgabe_unlesbar);
}
