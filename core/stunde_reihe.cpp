// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The Messreihe: its rows, their undo, the runs compared from them and the
// groups' results collected into it.

#include "stunde.h"

#include <algorithm>
#include <utility>

Stunde::Antwort Stunde::zeilen_nachrechnen(std::span<const std::array<double, 5>> zeilen,
                                           std::span<const std::vector<Stoerung>> stoerungen,
                                           std::span<const Regel> regeln, const std::string &gruppe,
                                           const std::string &herkunft,
                                           std::span<const std::optional<Vorhersage>> vorhersagen)
{
    bool neu = false;
    std::string meldung =
        ::zeilen_nachrechnen(messreihe_, zeilen, stoerungen, regeln, gruppe, herkunft, neu, vorhersagen);
    return {std::move(meldung), neu ? reihe : nichts};
}

// What a collection changed: the compared runs follow the Messreihe.
Stunde::Antwort Stunde::gesammelt(ErgebnisSammlung::Ergebnis ergebnis)
{
    unsigned geaendert = (ergebnis.reihe ? reihe : nichts) | (ergebnis.reaktionen ? reaktion_gesetzt : nichts);
    if (ergebnis.reihe)
        geaendert = reihe_geaendert(geaendert).geaendert;
    return {std::move(ergebnis.meldung), geaendert};
}

std::string Stunde::sammlung_in_worten() const
{
    std::string text = sammlung_.in_worten();
    if (const std::string klasse = vorhersagen_der_klasse(); !klasse.empty() && !text.empty())
        text.append("\n").append(klasse);
    return text;
}

Stunde::Antwort Stunde::ergebnisse_sammeln(std::string_view text)
{
    return gesammelt(sammlung_.sammeln(text, messreihe_, reaktion_));
}

void Stunde::kamera_beginnen()
{
    sammlung_.kamera_beginnen();
}

std::string Stunde::kamera_aus_in_worten() const
{
    return sammlung_.kamera_aus_in_worten();
}

std::optional<Stunde::Antwort> Stunde::code_sammeln(std::string_view text)
{
    std::optional<ErgebnisSammlung::Ergebnis> ergebnis = sammlung_.code_sammeln(text, messreihe_, reaktion_);
    if (!ergebnis)
        return std::nullopt;
    return gesammelt(std::move(*ergebnis));
}

Stunde::Antwort Stunde::im_diagramm_setzen(std::size_t zeile, bool gezeigt)
{
    if (zeile >= messreihe_.zeilen() || messreihe_.im_diagramm(zeile) == gezeigt)
        return {};
    messreihe_.im_diagramm_setzen(zeile, gezeigt);
    return reihe_geaendert(reihe);
}

Stunde::Antwort Stunde::entfernen(std::span<const std::size_t> zeilen)
{
    sammlung_.abschliessen();
    std::vector<std::size_t> da;
    for (const std::size_t zeile : zeilen) {
        if (zeile < messreihe_.zeilen())
            da.push_back(zeile);
    }
    if (da.empty())
        return {};
    if (da.size() == 1)
        messreihe_.entfernen(da.front());
    else
        messreihe_.entfernen(da);
    return reihe_geaendert(reihe);
}

Stunde::Antwort Stunde::sammlung_zuruecknehmen()
{
    if (!sammlung_zuruecknehmbar())
        return {};
    return gesammelt(sammlung_.zuruecknehmen(messreihe_, reaktion_));
}

Stunde::Antwort Stunde::leeren()
{
    sammlung_.abschliessen();
    if (messreihe_.zeilen() == 0)
        return {};
    messreihe_.leeren();
    return reihe_geaendert(reihe);
}

Stunde::Antwort Stunde::rueckgaengig()
{
    if (sammlung_zuruecknehmbar()) {
        Antwort antwort = sammlung_zuruecknehmen();
        rueckgaengig_worte_ = sammlung_.in_worten();
        return antwort;
    }
    sammlung_.abschliessen();
    const std::size_t vorher = messreihe_.zeilen();
    if (!messreihe_.rueckgaengig())
        return {};
    rueckgaengig_worte_ = zurueck_in_worten(messreihe_.zeilen() - vorher);
    return reihe_geaendert(reihe);
}

// The compared runs, computed again where the rows ticked now hold other
// runs than before.
Stunde::Antwort Stunde::reihe_geaendert(unsigned geaendert)
{
    std::vector<const Messung *> werte;
    for (std::size_t zeile = 0; zeile < messreihe_.zeilen(); ++zeile) {
        if (messreihe_.im_diagramm(zeile))
            werte.push_back(&messreihe_.messung(zeile));
    }
    if (std::equal(werte.begin(), werte.end(), verglichene_werte_.begin(), verglichene_werte_.end(),
                   [](const Messung *m, const Messung &v) {
                       return m->werte == v.werte && m->stoerungen == v.stoerungen && m->regel == v.regel;
                   }))
        return {{}, geaendert};
    verglichen_.clear();
    verglichene_werte_.clear();
    for (const Messung *m : werte) {
        if (std::optional<Verlauf> verlauf = verlauf_von(m->werte, m->stoerungen, m->regel))
            verglichen_.push_back(std::move(*verlauf));
        verglichene_werte_.push_back(*m);
    }
    ++vergleich_stand_;
    return {{}, geaendert | vergleich};
}
