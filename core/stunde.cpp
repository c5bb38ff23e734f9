// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stunde.h"

#include "conversions.h"
#include "run_in_words.h"

#include <algorithm>
#include <utility>
#include <variant>

// Applies each action to the lesson's state and answers with a message and the bits of the parts
// to draw anew. A run goes from the fields into simulation_, with werte_ marking that one is
// shown, and on into the Messreihe. Ticking, removing or bringing back rows passes through
// reihe_geaendert, which brings the compared runs up to date. Drawing values from a text ends in
// anpassung_pruefen, so a fit that no longer belongs to them goes. The const methods turn this
// state into spans, words, a link and the protocol.
Stunde::Antwort Stunde::berechnen(const FieldTexts &texte, std::span<const StoerungTexts> stoerungen)
{
    if (std::optional<std::string> meldung = berechnung_auswerten(simulation_, texte, stoerungen))
        return {std::move(*meldung), nichts};
    werte_ = gelesene_werte(texte);
    zeile_neu_ = messreihe_.hinzufuegen(*werte_, simulation_);
    return {{}, zeile_neu_ ? lauf | reihe : lauf};
}

std::string Stunde::ansage() const
{
    std::string text = run_announcement(simulation_);
    if (const std::string worte = stoerungen_in_worten(simulation_); !worte.empty())
        text.append(" ").append(worte);
    if (zeile_neu_)
        text.append(" ").append(neue_zeile_in_worten(messreihe_.zeilen()));
    return text;
}

Stunde::Antwort Stunde::lauf_vergessen()
{
    if (!werte_)
        return {};
    // simulation_ keeps its counts; with werte_ empty, hat_lauf() is false, and a(), b() and the
    // others that ask it give nothing.
    werte_.reset();
    zeile_neu_ = false;
    return {{}, lauf};
}

Stunde::Antwort Stunde::zeilen_nachrechnen(std::span<const std::array<double, 5>> zeilen,
                                           std::span<const std::vector<Stoerung>> stoerungen)
{
    bool neu = false;
    // nachrechnen stands left of ||, so it runs for every row, also once neu is true. A row
    // without a list of its own gets an empty one.
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        neu = messreihe_.nachrechnen(zeilen[i], i < stoerungen.size() ? stoerungen[i] : std::vector<Stoerung>()) || neu;
    return {{}, neu ? reihe : nichts};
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
    // Indices past the last row are dropped here, so the Messreihe is only asked to remove rows it
    // holds.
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

Stunde::Antwort Stunde::leeren()
{
    if (messreihe_.zeilen() == 0)
        return {};
    messreihe_.leeren();
    return reihe_geaendert(reihe);
}

Stunde::Antwort Stunde::rueckgaengig()
{
    if (!messreihe_.rueckgaengig())
        return {};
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
    // Compares what the runs are computed from, number of rows included, so that removing a row
    // not ticked costs no new computing: with rows 0 and 2 ticked, taking out row 1 leaves the
    // same two in the same order.
    if (std::equal(werte.begin(), werte.end(), verglichene_werte_.begin(), verglichene_werte_.end(),
                   [](const Messung *m, const Messung &v) { return m->werte == v.werte && m->stoerungen == v.stoerungen; }))
        return {{}, geaendert};
    verglichen_.clear();
    verglichene_werte_.clear();
    for (const Messung *m : werte) {
        // A row that gives no run is left out of verglichen_ but still noted in
        // verglichene_werte_, so the two lists can differ in length and an index into one need not
        // fit the other.
        if (std::optional<Verlauf> verlauf = verlauf_von(m->werte, m->stoerungen))
            verglichen_.push_back(std::move(*verlauf));
        verglichene_werte_.push_back(*m);
    }
    ++vergleich_stand_;
    return {{}, geaendert | vergleich};
}

Stunde::Antwort Stunde::messwerte_einzeichnen(std::string_view text)
{
    auto gelesen = messwerte_im_feld(text);
    // The values drawn stay, but the text may have changed, which can end the fit.
    if (auto *meldung = std::get_if<std::string>(&gelesen))
        return {std::move(*meldung), anpassung_pruefen(text).geaendert};
    // Stored before anpassung_pruefen, which compares the fit with messwerte_.
    messwerte_ = std::get<std::vector<Messwert>>(std::move(gelesen));
    return {{}, marken | anpassung_pruefen(text).geaendert};
}

Stunde::Antwort Stunde::messwerte_setzen(std::vector<Messwert> werte)
{
    messwerte_ = std::move(werte);
    const unsigned gegangen = anpassung_ ? angepasst : nichts;
    anpassung_.reset();
    return {{}, marken | gegangen};
}

Stunde::Antwort Stunde::anpassen(std::string_view text, std::string_view feld_a, std::string_view feld_b,
                                 std::span<const StoerungTexts> stoerungen)
{
    // The old fit goes first and its bit is kept for every way out: with a fit before, an
    // unreadable text answers with 16 (angepasst), a success with 8 | 16 = 24.
    unsigned geaendert = anpassung_ ? angepasst : nichts;
    anpassung_.reset();
    Antwort gezeichnet = messwerte_einzeichnen(text);
    geaendert |= gezeichnet.geaendert;
    if (!gezeichnet.meldung.empty())
        return {std::move(gezeichnet.meldung), geaendert};
    // The new marks are drawn by now even if the fit fails, so geaendert already carries their
    // bit.
    if (std::optional<std::string> meldung = anfang_fehlt(messwerte_, feld_a, feld_b))
        return {std::move(*meldung), geaendert};
    std::vector<Stoerung> gestoert;
    // back() needs at least one value; without any, modell_anpassen gets no disturbances.
    if (!stoerungen.empty() && !messwerte_.empty()) {
        auto gelesen = stoerungen_fuer_anpassung(stoerungen, messwerte_.back().spielzug);
        if (auto *meldung = std::get_if<std::string>(&gelesen))
            return {std::move(*meldung), geaendert};
        gestoert = std::get<std::vector<Stoerung>>(std::move(gelesen));
    }
    auto ergebnis = modell_anpassen(messwerte_, text_zu_zahl(feld_a), text_zu_zahl(feld_b), gestoert);
    if (auto *meldung = std::get_if<std::string>(&ergebnis))
        return {std::move(*meldung), geaendert};
    anpassung_ = std::get<Anpassung>(std::move(ergebnis));
    return {{}, geaendert | angepasst};
}

Stunde::Antwort Stunde::anpassung_pruefen(std::string_view text)
{
    if (!anpassung_ || anpassung_gilt(*anpassung_, messwerte_, text))
        return {};
    anpassung_.reset();
    return {{}, angepasst};
}

std::span<const double> Stunde::a() const
{
    if (!hat_lauf())
        return {};
    // The first spielzug() + 1 counts are turns 0 to the last. The span owns nothing and looks
    // into simulation_, so it must not be kept across the next run.
    return std::span(simulation_.anzahl_a()).first(std::size_t(simulation_.spielzug()) + 1);
}

std::span<const double> Stunde::b() const
{
    if (!hat_lauf())
        return {};
    return std::span(simulation_.anzahl_b()).first(std::size_t(simulation_.spielzug()) + 1);
}

std::vector<Stoerung> Stunde::stoerungen() const
{
    std::vector<Stoerung> gesetzt;
    if (hat_lauf()) {
        for (const Sprung &sprung : simulation_.spruenge())
            gesetzt.push_back(sprung.stoerung);
    }
    return gesetzt;
}

std::vector<Sprungstelle> Stunde::sprungstellen(int kurve) const
{
    return hat_lauf() ? ::sprungstellen(simulation_, kurve) : std::vector<Sprungstelle>();
}

Skala Stunde::skala() const
{
    const Skala eigene = hat_lauf() ? Skala{eigene_referenz(simulation_), std::size_t(simulation_.spielzug())} : Skala{};
    return mit_messwerten(gemeinsame_skala(eigene, verglichen_), messwerte_);
}

std::string Stunde::diagramm_in_worten() const
{
    // Without a run the spans are empty and plot_description says so itself; words on the compared
    // runs and the measured values can still follow.
    std::string text = plot_description(a(), b());
    if (const std::string worte = hat_lauf() ? stoerungen_in_worten(simulation_) : std::string(); !worte.empty())
        text.append(" ").append(worte);
    if (const std::string worte = vergleich_in_worten(messreihe_); !worte.empty())
        text.append(" ").append(worte);
    if (const std::string worte = messwerte_in_worten(messwerte_, a(), b()); !worte.empty())
        text.append(" ").append(worte);
    return text;
}

std::string Stunde::link(std::string_view adresse) const
{
    return werte_ ? link_des_laufs(adresse, *werte_, messreihe_.alle_werte(), messwerte_, stoerungen(),
                                   messreihe_.alle_stoerungen())
                  : std::string();
}

Protokoll Stunde::versuchsprotokoll(std::string_view adresse, std::string_view datum) const
{
    Versuch versuch;
    if (werte_)
        versuch.werte = *werte_;
    versuch.a = a();
    versuch.b = b();
    // The spans and string_views of Versuch own nothing, so the vectors and strings made here need
    // names that live until protokoll() has returned; assigning stoerungen() straight to the span
    // would leave it dangling.
    const std::vector<Stoerung> gestoert = stoerungen();
    versuch.stoerungen = gestoert;
    const std::vector<Sprungstelle> spruenge_a = sprungstellen(0), spruenge_b = sprungstellen(1);
    versuch.spruenge_a = spruenge_a;
    versuch.spruenge_b = spruenge_b;
    versuch.verglichen = verglichen_;
    versuch.messreihe = &messreihe_;
    versuch.messwerte = messwerte_;
    versuch.anpassung = anpassung_ ? &*anpassung_ : nullptr;
    const std::string beschreibung = diagramm_in_worten();
    versuch.beschreibung = beschreibung;
    const std::string zum_lauf = link(adresse);
    versuch.link = zum_lauf;
    return protokoll(versuch, datum);
}
