// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text typed into "Reaktion", or opened as a link: it is read or refused
// with a message that says so; a task read from a link writes a link that
// reads back the same. A reaction read has one or two species a side with coefficients
// 1 to 4, none on both sides, and reads back the same from the text the
// program writes; its run is computed or refused, never below zero.
#include "reaktion.h"
#include "reaktion_lesen.h"
#include "reaktion_link.h"
#include "reaktion_messwerte.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what, std::size_t size)
{
    std::fprintf(stderr, "fuzz_reaktion: %s for a text of %zu bytes\n", what, size);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    // As a link: what it reads writes a link that reads back the same.
    if (const std::optional<ReaktionsAufgabe> aufgabe = reaktions_aufgabe_aus_link(text)) {
        const std::string fragment = reaktions_aufgabe_als_fragment(*aufgabe);
        // (Empty where its encoding would be longer than a link may be.)
        if (!fragment.empty() && reaktions_aufgabe_aus_link(fragment) != aufgabe)
            fail("a reaction's task read from a link does not travel back", size);
    }
    // As a table of measured values of the ammonia synthesis.
    static const Reaktion ammoniak = std::get<Reaktion>(reaktion_lesen("N2 + 3 H2 ⇌ 2 NH3"));
    const auto tabelle = reaktion_messwerte_lesen(ammoniak, 2.0, text);
    if (const auto *meldung = std::get_if<std::string>(&tabelle)) {
        if (!meldung->starts_with("Messwerte"))
            fail("a table refused without saying so", size);
    } else {
        int voriger = -1;
        for (const ReaktionsMesswert &w : std::get<std::vector<ReaktionsMesswert>>(tabelle)) {
            if (w.stoff >= ammoniak.stoffe() || !(w.menge >= 0.0) || w.spielzug < voriger || w.spielzug > 10000)
                fail("a measured value out of its table", size);
            voriger = w.spielzug;
        }
    }
    const auto gelesen = reaktion_lesen(text);
    if (const auto *meldung = std::get_if<std::string>(&gelesen)) {
        if (!meldung->starts_with("Reaktion: "))
            fail("a refusal that does not say where", size);
        return 0;
    }
    const Reaktion &r = std::get<Reaktion>(gelesen);
    for (const auto *seite : {&r.links, &r.rechts}) {
        if (seite->empty() || seite->size() > 2)
            fail("a side with no species or more than two", size);
        for (const Stoff &s : *seite) {
            if (s.name.empty() || s.koeffizient < 1 || s.koeffizient > 4)
                fail("a species without a name or with a coefficient outside 1 to 4", size);
            if (stoff_anzeige(s.name).empty())
                fail("a name shown as nothing", size);
        }
    }
    const auto wieder = reaktion_lesen(reaktion_als_text(r));
    if (!std::holds_alternative<Reaktion>(wieder) || std::get<Reaktion>(wieder) != r)
        fail("the equation as written does not read back", size);

    const std::vector<double> anfang(r.stoffe(), 1.0);
    // Disturbed: the first species' amount taken away as far as the input's
    // length says, a new k1.
    std::vector<double> aenderung(r.stoffe(), 0.0);
    aenderung[0] = -double(size % 7) / 4.0;
    ReaktionsStoerung stoerung;
    stoerung.nach_spielzug = 10;
    stoerung.aenderung = aenderung;
    stoerung.k1 = 0.03;
    stoerung.volumen = 0.5 + double(size % 5);
    const auto lauf = berechne_reaktion(r, anfang, 1.0, 0.05, 0.02, 30, std::span(&stoerung, 1));
    if (const auto *verweigert = std::get_if<ReaktionVerweigert>(&lauf)) {
        if (verweigert_in_worten(r, *verweigert).empty())
            fail("a refused turn without words", size);
        return 0;
    }
    for (const std::vector<double> &stoff : std::get<ReaktionsLauf>(lauf).n) {
        for (const double n : stoff) {
            if (!(n >= 0.0))
                fail("an amount below zero", size);
        }
    }
    return 0;
}
