// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The run: a click on "Berechnung", the choices the next run takes, the
// measured values drawn and the fit made from them.

#include "stunde.h"

#include "conversions.h"
#include "run_in_words.h"
#include "uebergaenge.h"

#include <utility>
#include <variant>

std::vector<StoerungTexts> Stunde::stoerungstexte() const
{
    std::vector<StoerungTexts> views;
    for (const StoerungFelder &t : stoerungsfelder_)
        views.push_back({t[0], t[1], t[2], t[3], t[4]});
    return views;
}

Stunde::Antwort Stunde::berechnen(const FieldTexts &texte)
{
    // A task that asks for a prediction shows its result only after it.
    if (vorhersage_offen())
        return {"Erst vorhersagen: Bitte zuerst die Vorhersage abgeben (wie viele Teilchen A und B nach dem letzten "
                "Spielzug da sind, und zu jeder Aussage „stimmt“, „stimmt nicht“ oder „weiß nicht“); danach rechnet "
                "„Berechnung“.",
                nichts};
    if (std::optional<std::string> meldung = lauf_.rechnen(texte, stoerungsfelder_, regel_))
        return {std::move(*meldung), liste_geleert};
    sammlung_.abschliessen();
    gesehen_merken();
    zeile_neu_ = messreihe_.hinzufuegen(*lauf_.werte(), lauf_.simulation());
    unsigned geaendert = liste_geleert | (zeile_neu_ ? lauf | reihe : lauf);
    if (erst_vorhersagen_ && vorhersage_) {
        // The run fixes the prediction; its row holds it.
        if (zeile_neu_)
            messreihe_.vorhersage_setzen(messreihe_.zeilen() - 1, *vorhersage_);
        vorhersage_fest_ = true;
        geaendert |= vorhersage_geaendert;
    }
    return {{}, geaendert};
}

std::string Stunde::ansage() const
{
    std::string text = run_announcement(lauf_.simulation());
    if (const std::string worte = regel_in_worten(lauf_.simulation().regel()); !worte.empty())
        text.append(" ").append(worte);
    if (const std::string worte = stoerungen_in_worten(lauf_.simulation()); !worte.empty())
        text.append(" ").append(worte);
    if (uebergaenge_)
        text.append(" ").append(uebergaenge_in_worten(lauf_.simulation()));
    if (q_und_k_)
        text.append(" ").append(spiel_q_und_k_in_worten(lauf_.simulation(), lauf_.q_und_k()));
    if (zeile_neu_)
        text.append(" ").append(neue_zeile_in_worten(messreihe_.zeilen()));
    if (const std::string vorhersage = vorhersage_ergebnis(); !vorhersage.empty())
        text.append(" ").append(vorhersage);
    if (!lauf_.lesehinweis().empty())
        text.append(" ").append(lauf_.lesehinweis());
    return text;
}

Stunde::Antwort Stunde::lauf_vergessen()
{
    zeile_neu_ = false;
    return {{}, lauf_.vergessen() ? lauf : nichts};
}

Stunde::Antwort Stunde::regel_waehlen(Regel regel)
{
    if (regel == regel_)
        return {};
    regel_ = regel;
    // A fit under the other rule no longer belongs to the choice.
    const unsigned gegangen = anpassung_ ? angepasst : nichts;
    anpassung_.reset();
    return {{}, regel_gesetzt | gegangen};
}

Stunde::Antwort Stunde::regel_umschalten()
{
    return regel_waehlen(regel_ == Regel::gleichzeitig ? Regel::nacheinander : Regel::gleichzeitig);
}

Stunde::Antwort Stunde::uebergaenge_zeigen(bool an)
{
    if (an == uebergaenge_)
        return {};
    uebergaenge_ = an;
    q_und_k_ = q_und_k_ && !an;
    return {{}, ansicht, an && hat_lauf() ? diagramm_in_worten() : std::string()};
}

Stunde::Antwort Stunde::q_und_k_zeigen(bool an)
{
    if (an == q_und_k_)
        return {};
    q_und_k_ = an;
    uebergaenge_ = uebergaenge_ && !an;
    return {{}, ansicht, an && hat_lauf() ? diagramm_in_worten() : std::string()};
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
    messwerte_text_ = messwerte_als_text(messwerte_);
    const unsigned gegangen = anpassung_ ? angepasst : nichts;
    anpassung_.reset();
    return {{}, marken | gegangen};
}

Stunde::Antwort Stunde::anpassen(std::string_view text, std::string_view feld_a, std::string_view feld_b)
{
    const std::vector<StoerungTexts> stoerungen = stoerungstexte();
    unsigned geaendert = anpassung_ ? angepasst : nichts;
    anpassung_.reset();
    Antwort gezeichnet = messwerte_einzeichnen(text);
    geaendert |= gezeichnet.geaendert;
    if (!gezeichnet.meldung.empty())
        return {std::move(gezeichnet.meldung), geaendert};
    if (std::optional<std::string> meldung = anfang_fehlt(messwerte_, feld_a, feld_b))
        return {std::move(*meldung), geaendert};
    std::vector<Stoerung> gestoert;
    if (!stoerungen.empty() && !messwerte_.empty()) {
        auto gelesen = stoerungen_fuer_anpassung(stoerungen, messwerte_.back().spielzug);
        if (auto *meldung = std::get_if<std::string>(&gelesen))
            return {std::move(*meldung), geaendert};
        gestoert = std::get<std::vector<Stoerung>>(std::move(gelesen));
    }
    auto ergebnis = modell_anpassen(messwerte_, text_zu_zahl(feld_a), text_zu_zahl(feld_b), gestoert, regel_);
    if (auto *meldung = std::get_if<std::string>(&ergebnis))
        return {std::move(*meldung), geaendert};
    anpassung_ = std::get<Anpassung>(std::move(ergebnis));
    return {{}, geaendert | angepasst};
}

Stunde::Antwort Stunde::anpassung_pruefen(std::string_view text)
{
    if (!anpassung_ || (anpassung_gilt(*anpassung_, messwerte_, text) && stoerungen_der_anpassung()))
        return {};
    anpassung_.reset();
    return {{}, angepasst};
}

bool Stunde::stoerungen_der_anpassung() const
{
    if (stoerungsfelder_.empty())
        return anpassung_->stoerungen.empty();
    const auto gelesen = stoerungen_fuer_anpassung(stoerungstexte(), anpassung_->spielzuege);
    const auto *stoerungen = std::get_if<std::vector<Stoerung>>(&gelesen);
    return stoerungen && *stoerungen == anpassung_->stoerungen;
}
