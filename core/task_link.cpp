// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_link.h"

#include "conversions.h"
#include "form_encoding.h"

#include <algorithm>
#include <cmath>

namespace {

// A number as the reading rule writes it, whole: an optional minus, digits
// with at most one point, an optional exponent ("e", an optional minus,
// digits).
bool is_number(std::string_view text)
{
    // Takes the digits off the front of text and tells how many there were; the checks below use
    // the text up the same way, and at the end nothing may be left.
    const auto digits = [&text] {
        std::size_t count = 0;
        while (count < text.size() && text[count] >= '0' && text[count] <= '9')
            ++count;
        text.remove_prefix(count);
        return count;
    };
    if (text.starts_with('-'))
        text.remove_prefix(1);
    std::size_t mantissa = digits();
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        mantissa += digits();
    }
    // "5." and ".5" have a digit and pass; ".", "-" and an empty text do not.
    if (mantissa == 0)
        return false;
    if (text.starts_with('e')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            text.remove_prefix(1);
        if (digits() == 0)
            return false;
    }
    return text.empty();
}

// The N parts of a value joined by "_", or none where it has more or fewer.
template<std::size_t N> std::optional<std::array<std::string_view, N>> parts_of(std::string_view value)
{
    std::array<std::string_view, N> parts;
    for (std::size_t i = 0; i < N; ++i) {
        // The last part takes all that is left, so a surplus "_" stays in it: "1_2_3_4" with N = 3
        // gives "1", "2" and "3_4", which is_number then refuses.
        const std::size_t end = i + 1 < N ? value.find('_') : value.size();
        if (end == std::string_view::npos)
            return std::nullopt;
        parts[i] = value.substr(0, end);
        // Behind the last part there is no "_" to skip, and remove_prefix must not go past the
        // end.
        value.remove_prefix(std::min(end + 1, value.size()));
    }
    return parts;
}

// A row of a Messreihe: five numbers joined by "_".
std::optional<std::array<double, 5>> row_of(std::string_view value)
{
    const auto parts = parts_of<5>(value);
    if (!parts)
        return std::nullopt;
    std::array<double, 5> werte{};
    for (std::size_t i = 0; i < werte.size(); ++i) {
        // An empty part fails here too. A number too large for a double is not refused, since
        // zahl_im_link writes an infinity in a row that way.
        if (!is_number((*parts)[i]))
            return std::nullopt;
        werte[i] = text_zu_zahl((*parts)[i]);
    }
    return werte;
}

} // namespace

// A number so that the reading rule reads it back the same, in as few
// characters as it takes: the shortest digits, with a point, as plain digits
// or with an exponent, whichever is shorter ("60", "0.5", "1e20"); an
// infinity as a number too large for a double.
std::string zahl_im_link(double x)
{
    if (std::isinf(x))
        return x < 0 ? "-1e999" : "1e999";
    const std::string plain = format_kuerzest(x, '.', false);
    const std::size_t mark = plain.find('e');
    if (mark != std::string::npos)
        return plain;
    // The same digits with an exponent: the first digit's place is the
    // exponent, the digits lose their leading and trailing zeros.
    const std::size_t sign = plain.starts_with('-') ? 1 : 0;
    // Without a point in the text, it counts as standing behind the last digit, at plain.size().
    const std::size_t point = std::min(plain.find('.'), plain.size());
    std::string digits;
    for (std::size_t i = sign; i < plain.size(); ++i) {
        if (i != point)
            digits += plain[i];
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return plain;
    // For "0.00025" the point is at 1 and four zeros lead, so the exponent is 1 - 0 - 1 - 4 = -4,
    // and "2.5e-4" wins with 6 characters against 7. For "60" the exponent is 1, and "6e1" loses
    // with 3 against 2.
    const int exponent = int(point - sign) - 1 - int(first);
    digits = digits.substr(first, digits.find_last_not_of('0') - first + 1);
    std::string scientific = plain.substr(0, sign) + digits.front();
    if (digits.size() > 1)
        scientific.append(".").append(digits, 1);
    scientific.append("e").append(std::to_string(exponent));
    return scientific.size() < plain.size() ? scientific : plain;
}

namespace {

// A whole turn from `least` to `most`, written as a number.
std::optional<int> turn_of(std::string_view text, double least, double most)
{
    if (!is_number(text))
        return std::nullopt;
    const double turn = text_zu_zahl(text);
    // Written as a negation so that a NaN would fail as well; the range is checked before the
    // conversion to int. "1e2" passes as 100, "12.5" does not.
    if (!(turn >= least && turn <= most && turn == std::floor(turn)))
        return std::nullopt;
    return int(turn);
}

// A measured value: a whole turn from 0 to 10000, A and B, either empty.
std::optional<Messwert> measured_of(std::string_view value)
{
    const auto split = parts_of<3>(value);
    const auto turn = split ? turn_of((*split)[0], 0, max_spielzuege) : std::nullopt;
    if (!turn)
        return std::nullopt;
    const auto &parts = *split;
    // Empty stays apart from 0: "3__12" is turn 3 with A not measured and B 12, while "3__" holds
    // no count and is refused.
    Messwert wert{*turn, std::nullopt, std::nullopt};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].empty())
            continue;
        const double count = text_zu_zahl(parts[i]);
        if (!is_number(parts[i]) || !std::isfinite(count))
            return std::nullopt;
        (i == 1 ? wert.a : wert.b) = count;
    }
    if (!wert.a && !wert.b)
        return std::nullopt;
    return wert;
}

// A disturbance: a whole turn from 1 to 9999, then the changes of A and B
// within the 16-bit range and the new k1 and k2, each empty where it
// changes nothing, and something that it changes.
std::optional<Stoerung> stoerung_of(std::string_view value)
{
    const auto split = parts_of<5>(value);
    // The upper bound is one less than max_spielzuege, so that a turn can still follow the
    // disturbance.
    const auto turn = split ? turn_of((*split)[0], 1, max_spielzuege - 1) : std::nullopt;
    if (!turn)
        return std::nullopt;
    const auto &parts = *split;
    Stoerung stoerung{*turn, 0.0, 0.0, std::nullopt, std::nullopt};
    bool changes = false;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].empty())
            continue;
        const double number = text_zu_zahl(parts[i]);
        if (!is_number(parts[i]) || (i < 3 && !zu_ganzzahl16(number)))
            return std::nullopt;
        // A new k1 or k2 counts as a change even when it is 0, a change of A or B by 0 does not:
        // "5_0___" is refused, "5___0_" sets k1 to 0.
        changes = changes || i >= 3 || number != 0.0;
        if (i == 1)
            stoerung.aenderung_a = number;
        else if (i == 2)
            stoerung.aenderung_b = number;
        else
            (i == 3 ? stoerung.k1 : stoerung.k2) = number;
    }
    if (!changes)
        return std::nullopt;
    return stoerung;
}

// The index is also that of the field's text in the task's texte, so the order of aufgabe_namen
// decides which field gets which value.
std::optional<std::size_t> field_of(std::string_view name)
{
    const auto found = std::find(aufgabe_namen.begin(), aufgabe_namen.end(), name);
    if (found == aufgabe_namen.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - aufgabe_namen.begin());
}

} // namespace

std::optional<Aufgabe> aufgabe_aus_link(std::string_view link)
{
    const std::size_t hash = link.find('#');
    const std::string_view fragment = hash == std::string_view::npos ? link : link.substr(hash + 1);
    if (fragment.size() > aufgabe_link_bytes)
        return std::nullopt;

    Aufgabe aufgabe;
    bool known = false;
    std::vector<std::pair<std::size_t, Stoerung>> reihe_stoerungen;
    std::vector<std::size_t> reihe_gleichzeitig;
    std::vector<std::pair<std::size_t, Vorhersage>> reihe_vorhersagen;
    std::vector<std::size_t> reihe_nachher;
    std::size_t start = 0;
    while (start <= fragment.size()) {
        const std::size_t end = std::min(fragment.find('&', start), fragment.size());
        const std::string_view piece = fragment.substr(start, end - start);
        start = end + 1;
        if (piece.empty())
            continue;
        // Only the pieces the program reads must be readable: any other
        // piece is passed over, whatever it holds, as a later version's may.
        const std::size_t equals = piece.find('=');
        const auto name = form_decoded(piece.substr(0, equals));
        if (!name)
            continue;
        const auto field = field_of(*name);
        if (!field && *name != "berechnung" && *name != "m" && *name != "w" && *name != "s" && *name != "ms"
            && *name != "u" && *name != "q" && *name != "g" && *name != "mg" && *name != "gruppe" && *name != "vh"
            && *name != "mv" && *name != "mvn")
            continue;
        const auto value = form_decoded(equals == std::string_view::npos ? std::string_view() : piece.substr(equals + 1));
        if (!value)
            return std::nullopt;
        const auto characters = utf8_characters(*value);
        if (!characters || *characters > aufgabe_feld_zeichen)
            return std::nullopt;
        if (field) {
            aufgabe.texte[*field] = *value;
        } else if (*name == "berechnung") {
            aufgabe.berechnen = *value == "1";
        } else if (*name == "u") {
            aufgabe.uebergaenge = *value == "1";
        } else if (*name == "q") {
            aufgabe.q_und_k = *value == "1";
        } else if (*name == "gruppe") {
            if (*characters > aufgabe_gruppe_zeichen)
                return std::nullopt;
            aufgabe.gruppe = *value;
        } else if (*name == "g") {
            aufgabe.regel = *value == "1" ? Regel::gleichzeitig : Regel::nacheinander;
        } else if (*name == "vh") {
            aufgabe.erst_vorhersagen = *value == "1";
        } else if (*name == "mv") {
            // ROW_ then the prediction; checked once the rows are known.
            const std::size_t cut = value->find('_');
            const auto row = cut == std::string::npos ? std::nullopt : turn_of(value->substr(0, cut), 1, 1e6);
            auto vorhersage = row ? vorhersage_aus_piece(std::string_view(*value).substr(cut + 1), 2) : std::nullopt;
            if (!vorhersage)
                return std::nullopt;
            reihe_vorhersagen.emplace_back(std::size_t(*row - 1), std::move(*vorhersage));
        } else if (*name == "mvn") {
            const auto row = turn_of(*value, 1, 1e6);
            if (!row)
                return std::nullopt;
            reihe_nachher.push_back(std::size_t(*row - 1));
        } else if (*name == "mg") {
            // A row under "gleichzeitig": checked once the rows are known.
            const auto row = turn_of(*value, 1, 1e6);
            if (!row)
                return std::nullopt;
            reihe_gleichzeitig.push_back(std::size_t(*row - 1));
        } else if (*name == "s") {
            const auto stoerung = stoerung_of(*value);
            if (!stoerung || aufgabe.stoerungen.size() == max_stoerungen
                || (!aufgabe.stoerungen.empty()
                    && stoerung->nach_spielzug <= aufgabe.stoerungen.back().nach_spielzug))
                return std::nullopt;
            aufgabe.stoerungen.push_back(*stoerung);
        } else if (*name == "ms") {
            // ROW_ then a disturbance as in "s"; checked once the rows are known.
            const std::size_t cut = value->find('_');
            const auto row = cut == std::string::npos ? std::nullopt : turn_of(value->substr(0, cut), 1, 1e6);
            const auto stoerung = row ? stoerung_of(value->substr(cut + 1)) : std::nullopt;
            if (!stoerung)
                return std::nullopt;
            reihe_stoerungen.emplace_back(std::size_t(*row - 1), *stoerung);
        } else if (*name == "m") {
            const auto row = row_of(*value);
            if (!row)
                return std::nullopt;
            aufgabe.messreihe.push_back(*row);
        } else {
            const auto wert = measured_of(*value);
            if (!wert || (!aufgabe.messwerte.empty() && wert->spielzug <= aufgabe.messwerte.back().spielzug))
                return std::nullopt;
            aufgabe.messwerte.push_back(*wert);
        }
        known = true;
    }
    if (!known)
        return std::nullopt;
    // Each row's disturbances: a row the link holds, at most three, each
    // after the one before.
    aufgabe.messreihe_stoerungen.resize(aufgabe.messreihe.size());
    aufgabe.messreihe_regeln.assign(aufgabe.messreihe.size(), Regel::nacheinander);
    for (const std::size_t row : reihe_gleichzeitig) {
        if (row >= aufgabe.messreihe.size())
            return std::nullopt;
        aufgabe.messreihe_regeln[row] = Regel::gleichzeitig;
    }
    aufgabe.messreihe_vorhersagen.resize(aufgabe.messreihe.size());
    for (auto &[row, vorhersage] : reihe_vorhersagen) {
        if (row >= aufgabe.messreihe.size() || aufgabe.messreihe_vorhersagen[row])
            return std::nullopt;
        aufgabe.messreihe_vorhersagen[row] = std::move(vorhersage);
    }
    for (const std::size_t row : reihe_nachher) {
        if (row >= aufgabe.messreihe.size() || !aufgabe.messreihe_vorhersagen[row])
            return std::nullopt;
        aufgabe.messreihe_vorhersagen[row]->nach_ergebnis = true;
    }
    for (const auto &[row, stoerung] : reihe_stoerungen) {
        if (row >= aufgabe.messreihe.size())
            return std::nullopt;
        std::vector<Stoerung> &liste = aufgabe.messreihe_stoerungen[row];
        if (liste.size() == max_stoerungen || (!liste.empty() && stoerung.nach_spielzug <= liste.back().nach_spielzug))
            return std::nullopt;
        liste.push_back(stoerung);
    }
    return aufgabe;
}

std::array<std::string, 5> stoerung_als_texte(const Stoerung &stoerung)
{
    // stoerung_of reads an empty part as no change, so a change of 0 can be left out; a k1 or k2
    // of 0 is written, since empty means that it stays as it was.
    const auto text = [](double x) { return x == 0.0 ? std::string() : zahl_im_link(x); };
    return {std::to_string(stoerung.nach_spielzug), text(stoerung.aenderung_a), text(stoerung.aenderung_b),
            stoerung.k1 ? zahl_im_link(*stoerung.k1) : std::string(),
            stoerung.k2 ? zahl_im_link(*stoerung.k2) : std::string()};
}

std::string aufgabe_als_fragment(const std::array<std::string_view, 5> &texte, bool berechnen,
                                 std::span<const std::array<double, 5>> messreihe,
                                 std::span<const Messwert> messwerte, std::span<const Stoerung> stoerungen,
                                 std::span<const std::vector<Stoerung>> reihe_stoerungen, bool uebergaenge,
                                 Regel regel, std::span<const Regel> reihe_regeln, std::string_view gruppe)
{
    std::string fragment;
    for (std::size_t field = 0; field < texte.size(); ++field) {
        const auto characters = utf8_characters(texte[field]);
        if (!characters || *characters > aufgabe_feld_zeichen)
            return {};
        if (field > 0)
            fragment += '&';
        fragment += aufgabe_namen[field];
        fragment += '=';
        fragment += form_encoded(texte[field]);
    }
    if (berechnen)
        fragment += "&berechnung=1";
    if (uebergaenge)
        fragment += "&u=1";
    if (regel == Regel::gleichzeitig)
        fragment += "&g=1";
    if (!gruppe.empty()) {
        const auto characters = utf8_characters(gruppe);
        if (!characters || *characters > aufgabe_gruppe_zeichen)
            return {};
        fragment.append("&gruppe=").append(form_encoded(gruppe));
    }
    const auto append_stoerung = [&fragment](std::string_view piece, const Stoerung &s) {
        fragment.append(piece).append(stoerung_als_piece(s));
    };
    for (const Stoerung &s : stoerungen)
        append_stoerung("&s=", s);
    for (const auto &row : messreihe) {
        std::string value;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (std::isnan(row[i]))
                return {};
            value.append(i ? "_" : "").append(zahl_im_link(row[i]));
        }
        if (value.size() > aufgabe_feld_zeichen)
            return {};
        fragment.append("&m=").append(value);
    }
    for (std::size_t row = 0; row < std::min(reihe_stoerungen.size(), messreihe.size()); ++row) {
        for (const Stoerung &s : reihe_stoerungen[row])
            append_stoerung("&ms=" + std::to_string(row + 1) + "_", s);
    }
    for (std::size_t row = 0; row < std::min(reihe_regeln.size(), messreihe.size()); ++row) {
        if (reihe_regeln[row] == Regel::gleichzeitig)
            fragment.append("&mg=").append(std::to_string(row + 1));
    }
    for (const Messwert &wert : messwerte) {
        if ((wert.a && !std::isfinite(*wert.a)) || (wert.b && !std::isfinite(*wert.b)))
            return {};
        fragment.append("&w=").append(messwert_als_piece(wert));
    }
    if (fragment.size() > aufgabe_link_bytes)
        return {};
    return fragment;
}

std::string vorhersagen_als_pieces(std::span<const std::optional<Vorhersage>> vorhersagen)
{
    std::string pieces;
    for (std::size_t row = 0; row < vorhersagen.size(); ++row) {
        if (!vorhersagen[row])
            continue;
        pieces.append("&mv=").append(std::to_string(row + 1)).append("_").append(vorhersage_als_piece(*vorhersagen[row]));
        if (vorhersagen[row]->nach_ergebnis)
            pieces.append("&mvn=").append(std::to_string(row + 1));
    }
    return pieces;
}

std::string stoerung_als_piece(const Stoerung &stoerung)
{
    const std::array<std::string, 5> teile = stoerung_als_texte(stoerung);
    std::string piece = teile[0];
    for (std::size_t i = 1; i < teile.size(); ++i)
        piece.append("_").append(teile[i]);
    return piece;
}

std::string messwert_als_piece(const Messwert &wert)
{
    return std::to_string(wert.spielzug) + "_" + (wert.a ? zahl_im_link(*wert.a) : "") + "_"
        + (wert.b ? zahl_im_link(*wert.b) : "");
}

std::optional<std::array<double, 5>> zeile_aus_piece(std::string_view value)
{
    return row_of(value);
}

std::optional<Messwert> messwert_aus_piece(std::string_view value)
{
    return measured_of(value);
}

std::optional<Stoerung> stoerung_aus_piece(std::string_view value)
{
    return stoerung_of(value);
}

bool zahl_aus_link(std::string_view text, double &zahl)
{
    if (!is_number(text))
        return false;
    zahl = text_zu_zahl(text);
    return true;
}
