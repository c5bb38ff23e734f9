// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text in the "Messwerte" area: it is read or refused with a message
// that names a line, never anything else; what is read keeps to the rules
// (whole turns from 0 to 10000, increasing, A or B on every line, finite
// counts), written out it reads back as the same, and a fit of it either
// gives k1 and k2 in [0, 1] or says why not.
#include "messwerte.h"
#include "model_fit.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void fail(const char *what, std::size_t size)
{
    std::fprintf(stderr, "fuzz_messwerte: %s for a text of %zu bytes\n", what, size);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto read = messwerte_lesen(text);
    if (const auto *message = std::get_if<std::string>(&read)) {
        if (!message->starts_with("Messwerte, Zeile ") && !message->starts_with("Keine Messwerte")
            && !message->starts_with("Die Messwerte sind zu lang"))
            fail("a message that names no line", size);
        return 0;
    }
    const auto &werte = std::get<std::vector<Messwert>>(read);
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const Messwert &w = werte[i];
        if (w.spielzug < 0 || w.spielzug > 10000 || (i > 0 && w.spielzug <= werte[i - 1].spielzug))
            fail("a turn out of order or range", size);
        if ((!w.a && !w.b) || (w.a && !std::isfinite(*w.a)) || (w.b && !std::isfinite(*w.b)))
            fail("a line without a finite count", size);
    }
    const auto again = messwerte_lesen(messwerte_als_text(werte));
    if (!std::holds_alternative<std::vector<Messwert>>(again) || std::get<std::vector<Messwert>>(again) != werte)
        fail("written values read back as others", size);
    // Fitting costs a run to the last turn for each step; short runs only.
    if (werte.back().spielzug <= 200) {
        const auto fit = modell_anpassen(werte, 100, 0);
        if (const auto *anpassung = std::get_if<Anpassung>(&fit)) {
            if (!(anpassung->k1 >= 0 && anpassung->k1 <= 1 && anpassung->k2 >= 0 && anpassung->k2 <= 1))
                fail("a fit outside [0, 1]", size);
        }
    }
    return 0;
}
