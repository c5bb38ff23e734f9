// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Any file opened as a lesson: it is read or refused with a message, never
// anything else. What is read, brought back and written again reads back
// as the same bytes; opened over a lesson it changes nothing where it is
// refused, its rows join once, and one undo gives the lesson before.
#include "lesson_texts.h"
#include "stunde.h"
#include "stunde_datei.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void fail(const char *what, std::size_t size)
{
    std::fprintf(stderr, "fuzz_stunde_datei: %s for a file of %zu bytes\n", what, size);
    std::abort();
}


} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto gelesen = stunde_aus_datei(text);
    if (const auto *meldung = std::get_if<std::string>(&gelesen)) {
        if (meldung->empty())
            fail("a refusal without a message", size);
    }

    Stunde stunde;
    const Stunde::Antwort antwort = stunde.wiederherstellen(text);
    if (gelesen.index() == 1) {
        if (antwort.meldung.empty() || antwort.geaendert != Stunde::nichts || stunde.messreihe().zeilen() != 0)
            fail("a kept lesson that cannot be read changed the lesson", size);
    } else {
        const std::array<std::string, 5> felder = feldtexte(stunde);
        const std::string einmal = stunde.als_datei(views(felder), stunde.messwerte_text());
        Stunde zweite;
        if (!zweite.wiederherstellen(einmal).meldung.empty())
            fail("a lesson written cannot be read back", size);
        if (zweite.als_datei(views(feldtexte(zweite)), zweite.messwerte_text()) != einmal)
            fail("a lesson written, read and written again differs", size);
    }

    // Opened over a lesson with a row.
    Stunde ueber;
    const std::array<std::string, 5> felder{"100", "0", "0.5", "0.5", "3"};
    ueber.berechnen(views(felder));
    const std::string vorher = ueber.als_datei(views(felder), {});
    const Stunde::Antwort offen = ueber.datei_oeffnen(text, views(felder), {});
    if (!offen.meldung.empty()) {
        if (ueber.als_datei(views(felder), {}) != vorher)
            fail("a file refused changed the lesson", size);
        return 0;
    }
    const std::size_t zeilen = ueber.messreihe().zeilen();
    const std::array<std::string, 5> nachher = feldtexte(ueber);
    ueber.datei_oeffnen(text, views(nachher), ueber.messwerte_text());
    if (ueber.messreihe().zeilen() != zeilen)
        fail("the same file opened twice added rows again", size);
    ueber.zuruecknehmen(views(feldtexte(ueber)), ueber.messwerte_text());
    if (ueber.messreihe().zeilen() != zeilen)
        fail("undo after the second opening did not give the first", size);
    return 0;
}
