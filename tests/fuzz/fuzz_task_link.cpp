// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes, taken as a link from anywhere, through the task reader:
// it never fails on content, refuses or reads within its limits, a task it
// reads travels again in a link of its own making unchanged (a Messreihe
// too, where its rows fit), and a piece
// with a name it does not know, put anywhere into the link, changes nothing
// of what it reads. Applied to a lesson, a link changes nothing or says
// why; the share link for the fields it leaves is made, or its reason said.
#include "links_im_text.h"
#include "reaktion_link.h"
#include "stunde.h"
#include "task_link.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what, std::string_view link)
{
    std::fprintf(stderr, "fuzz_task_link: %s for a link of %zu bytes\n", what, link.size());
    std::abort();
}

// Row for row the same numbers, a NaN nowhere.
bool same_rows(const Aufgabe &one, const Aufgabe &other)
{
    return one.messreihe == other.messreihe;
}

bool same(const std::optional<Aufgabe> &one, const std::optional<Aufgabe> &other)
{
    if (!one || !other)
        return !one && !other;
    return one->texte == other->texte && one->berechnen == other->berechnen && one->uebergaenge == other->uebergaenge
        && same_rows(*one, *other);
}

// The link with a piece of a later version's before its piece number
// "where" (counted round), holding bytes of the link itself.
std::string with_unknown_piece(std::string_view link, std::size_t where)
{
    const std::size_t hash = link.find('#');
    const std::size_t fragment = hash == std::string_view::npos ? 0 : hash + 1;
    std::vector<std::size_t> starts{fragment};
    for (std::size_t i = fragment; i < link.size(); ++i) {
        if (link[i] == '&')
            starts.push_back(i + 1);
    }
    std::string piece = "neu=";
    for (const char c : link.substr(0, 120)) {
        if (c != '&' && c != '#')
            piece += c;
    }
    piece += '&';
    std::string longer(link);
    longer.insert(starts[where % starts.size()], piece);
    return longer;
}

// The lesson's way in and out: an unreadable link says why and changes
// nothing; after any link, a share link or its reason, never neither.
void applied_and_shared(std::string_view link, bool readable)
{
    Stunde stunde;
    stunde.stoerungen_tippen({{"2", "-1e99", "", "", ""}});
    const Stunde::Antwort antwort = stunde.aufgabe_anwenden(link, {"100", "0", "0.1", "0.05", "1e99"});
    if (!readable && (antwort.meldung.empty() || antwort.geaendert != Stunde::nichts))
        fail("an unreadable link changed something or said nothing", link);
    std::array<std::string, 5> texts{"100", "0", "0.1", "0.05", "1e99"};
    for (std::size_t field = 0; field < texts.size(); ++field)
        texts[field] = stunde.feldtexte()[field].value_or(texts[field]);
    const Stunde::Teilen teilen
        = stunde.teilen({texts[0], texts[1], texts[2], texts[3], texts[4]}, true, true, true);
    if (teilen.fragment.empty() == teilen.grund.empty())
        fail("the share link and its reason are both there, or both missing", link);
    if (!teilen.fragment.empty() && !aufgabe_aus_link(teilen.fragment) && !reaktions_aufgabe_aus_link(teilen.fragment))
        fail("a share link cannot be read back", link);
}

// The input as a pasted text of links: each found is a piece of it, in
// order and apart, with no blank in it, and begins as a link does.
void links_in_text(std::string_view text)
{
    std::size_t from = 0;
    for (const std::string &found : links_im_text(text)) {
        const std::size_t at = text.find(found, from);
        if (found.empty() || at == std::string_view::npos)
            fail("a link found is not in the text in order", text);
        if (found.find_first_of(" \t\n\r") != std::string::npos)
            fail("a link found holds a blank", text);
        if (found.front() != '#' && found.find(':') == std::string::npos)
            fail("a link found begins neither with # nor with a scheme", text);
        from = at + found.size();
    }
}

// The input as a QR code's text held up to the camera, three times: it
// joins once or says why; the same code again adds nothing; one undo takes
// what it brought back.
void code_held_up(std::string_view text)
{
    Stunde stunde;
    stunde.kamera_beginnen();
    const std::optional<Stunde::Antwort> first = stunde.code_sammeln(text);
    if (!first)
        fail("the camera's first code was passed over", text);
    const std::size_t rows = stunde.messreihe().zeilen();
    if (rows == 0 && stunde.code_in_worten().empty() && first->meldung.empty())
        fail("a code that brought nothing said nothing", text);
    if (stunde.code_sammeln(text))
        fail("the same code was not passed over", text);
    // Held up again after the camera started anew, it adds nothing.
    stunde.kamera_beginnen();
    const std::optional<Stunde::Antwort> again = stunde.code_sammeln(text);
    if (!again || (again->geaendert & Stunde::reihe) || stunde.messreihe().zeilen() != rows)
        fail("the same code added rows again", text);
    if (rows > 0)
        stunde.kamera_beginnen(); // the undo below takes what this camera run read
    if (rows > 0) {
        stunde.sammlung_zuruecknehmen();
        if (stunde.messreihe().zeilen() != 0)
            fail("undo left rows of the camera's code", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view link(reinterpret_cast<const char *>(data), size);
    links_in_text(link);
    code_held_up(link);
    const auto aufgabe = aufgabe_aus_link(link);
    // A reaction's task is read by its own reader: either makes it one.
    applied_and_shared(link, aufgabe.has_value() || reaktions_aufgabe_aus_link(link).has_value());
    const std::string longer = with_unknown_piece(link, size);
    const std::size_t longer_hash = longer.find('#');
    if ((longer_hash == std::string::npos ? longer.size() : longer.size() - longer_hash - 1) <= aufgabe_link_bytes
        && !same(aufgabe_aus_link(longer), aufgabe))
        fail("a piece with an unknown name changed what was read", link);
    if (!aufgabe)
        return 0;
    const std::size_t hash = link.find('#');
    if ((hash == std::string_view::npos ? size : size - hash - 1) > aufgabe_link_bytes)
        fail("a fragment over the limit was read", link);

    std::array<std::string_view, 5> texts;
    for (std::size_t field = 0; field < texts.size(); ++field)
        texts[field] = aufgabe->texte[field] ? std::string_view(*aufgabe->texte[field]) : std::string_view();
    const bool uebergaenge = aufgabe->uebergaenge.value_or(false);
    const Regel regel = aufgabe->regel.value_or(Regel::nacheinander);
    const std::string fragment = aufgabe_als_fragment(texts, aufgabe->berechnen, {}, {}, {}, {}, uebergaenge, regel);
    if (fragment.empty())
        fail("a task that was read cannot be written", link);
    const auto again = aufgabe_aus_link("#" + fragment);
    if (!again || again->berechnen != aufgabe->berechnen || again->uebergaenge.value_or(false) != uebergaenge
        || again->regel.value_or(Regel::nacheinander) != regel)
        fail("a written task is not read back", link);
    for (std::size_t field = 0; field < texts.size(); ++field) {
        if (!again->texte[field] || *again->texte[field] != texts[field])
            fail("a written task reads back other texts", link);
        for (const char c : texts[field]) {
            if (static_cast<unsigned char>(c) < 0x20)
                fail("a control character was read", link);
        }
    }
    // With its Messreihe: where the rows' numbers and disturbances, written
    // shortest, still fit a link, they read back as the same.
    if (aufgabe->messreihe_stoerungen.size() != aufgabe->messreihe.size()
        || aufgabe->messreihe_regeln.size() != aufgabe->messreihe.size())
        fail("the rows' disturbances or rules do not match the rows", link);
    const std::string with_rows = aufgabe_als_fragment(texts, aufgabe->berechnen, aufgabe->messreihe, {}, {},
                                                       aufgabe->messreihe_stoerungen, false, regel,
                                                       aufgabe->messreihe_regeln);
    if (!with_rows.empty()) {
        const auto rows_again = aufgabe_aus_link("#" + with_rows);
        if (!rows_again || !same_rows(*rows_again, *aufgabe))
            fail("a written Messreihe reads back other rows", link);
        if (rows_again->messreihe_stoerungen != aufgabe->messreihe_stoerungen)
            fail("a written Messreihe reads back other disturbances", link);
        if (rows_again->messreihe_regeln != aufgabe->messreihe_regeln)
            fail("a written Messreihe reads back other rules", link);
    } else if (aufgabe->messreihe.empty()) {
        fail("a task without rows that was read cannot be written", link);
    }
    // With its measured values: the same values back.
    const std::string with_values = aufgabe_als_fragment(texts, aufgabe->berechnen, {}, aufgabe->messwerte);
    if (!with_values.empty()) {
        const auto values_again = aufgabe_aus_link("#" + with_values);
        if (!values_again || values_again->messwerte != aufgabe->messwerte)
            fail("written measured values read back as others", link);
    }
    // With its disturbances: at most three, in order, the same back.
    if (aufgabe->stoerungen.size() > max_stoerungen)
        fail("more disturbances were read than a run takes", link);
    for (std::size_t i = 1; i < aufgabe->stoerungen.size(); ++i) {
        if (aufgabe->stoerungen[i].nach_spielzug <= aufgabe->stoerungen[i - 1].nach_spielzug)
            fail("disturbances were read out of order", link);
    }
    const std::string with_stoerungen = aufgabe_als_fragment(texts, aufgabe->berechnen, {}, {}, aufgabe->stoerungen);
    const auto stoerungen_again = aufgabe_aus_link("#" + with_stoerungen);
    if (!stoerungen_again || stoerungen_again->stoerungen.size() != aufgabe->stoerungen.size())
        fail("written disturbances are not read back", link);
    for (std::size_t i = 0; i < aufgabe->stoerungen.size(); ++i) {
        const Stoerung &x = stoerungen_again->stoerungen[i], &y = aufgabe->stoerungen[i];
        if (x.nach_spielzug != y.nach_spielzug || x.aenderung_a != y.aenderung_a || x.aenderung_b != y.aenderung_b
            || x.k1 != y.k1 || x.k2 != y.k2)
            fail("written disturbances read back as others", link);
    }
    return 0;
}
