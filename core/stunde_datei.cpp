// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stunde_datei.h"

#include "compute_command.h"
#include "form_encoding.h"
#include "task_link.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

constexpr std::array<std::string_view, 5> stoerung_namen = {"n", "a", "b", "k1", "k2"};

std::string zahl(double x)
{
    return std::isnan(x) ? "nan" : zahl_im_link(x);
}

std::string wahr(bool x)
{
    return x ? "1" : "0";
}

// Pieces name=value joined by "&", each as a web form encodes it.
std::string pieces(std::initializer_list<std::pair<std::string_view, std::string>> teile)
{
    std::string text;
    for (const auto &[name, wert] : teile)
        text.append(text.empty() ? "" : "&").append(name).append("=").append(wert);
    return text;
}

std::string texte_als_pieces(std::span<const std::string_view> namen, std::span<const std::string> texte)
{
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i)
        text.append(i ? "&" : "").append(namen[i]).append("=").append(form_encoded(texte[i]));
    return text;
}

// Reads the records of one line; the first fault it meets is kept in
// `fehler`, as what the line holds ("ein leeres Stück"), and every read
// after it gives nothing. Built without exceptions: the page's core has
// none.
struct Leser
{
    std::string fehler;

    bool falsch(std::string_view grund)
    {
        if (fehler.empty())
            fehler = grund;
        return false;
    }

    using Teile = std::vector<std::pair<std::string, std::string>>;

    std::optional<Teile> teile_von(std::string_view wert)
    {
        Teile teile;
        std::size_t start = 0;
        while (start <= wert.size()) {
            const std::size_t end = std::min(wert.find('&', start), wert.size());
            const std::string_view teil = wert.substr(start, end - start);
            start = end + 1;
            const std::size_t gleich = teil.find('=');
            if (teil.empty() || gleich == std::string_view::npos)
                return falsch("ein Stück ohne „=“"), std::nullopt;
            auto name = form_decoded(teil.substr(0, gleich));
            auto text = form_decoded(teil.substr(gleich + 1));
            if (!name || !text)
                return falsch("ein „%“ ohne zwei Ziffern dahinter"), std::nullopt;
            teile.emplace_back(std::move(*name), std::move(*text));
        }
        return teile;
    }

    std::optional<std::string> text_von(std::string_view wert, std::size_t hoechstens = stunde_datei_text_bytes)
    {
        auto text = form_decoded(wert);
        if (!text)
            return falsch("ein „%“ ohne zwei Ziffern dahinter"), std::nullopt;
        if (text->size() > hoechstens)
            return falsch("einen zu langen Text"), std::nullopt;
        return text;
    }

    // The texts of the named pieces, each exactly once, in any order.
    template<std::size_t N>
    std::optional<std::array<std::string, N>> texte_von(std::string_view wert, const std::array<std::string_view, N> &namen)
    {
        auto teile = teile_von(wert);
        if (!teile)
            return std::nullopt;
        std::array<std::string, N> texte;
        std::array<bool, N> da{};
        for (auto &[name, text] : *teile) {
            std::size_t i = 0;
            while (i < N && namen[i] != name)
                ++i;
            if (i == N || da[i])
                return falsch("ein unbekanntes oder doppeltes Stück"), std::nullopt;
            da[i] = true;
            texte[i] = std::move(text);
        }
        for (std::size_t i = 0; i < N; ++i) {
            if (!da[i])
                return falsch("zu wenige Stücke"), std::nullopt;
        }
        return texte;
    }

    double zahl_von(std::string_view text)
    {
        double x = 0.0;
        if (text == "nan")
            return std::nan("");
        if (!zahl_aus_link(text, x))
            falsch("eine Zahl, die sich nicht lesen lässt");
        return x;
    }

    int ganzzahl_von(std::string_view text, int hoechstens)
    {
        int x = -1;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
        if (ec != std::errc() || end != text.data() + text.size() || x < 0 || x > hoechstens)
            falsch("eine ganze Zahl, die nicht passt");
        return x;
    }

    bool wahr_von(std::string_view text)
    {
        if (text != "0" && text != "1")
            falsch("etwas anderes als 0 oder 1");
        return text == "1";
    }

    bool stoerung_dazu(std::string_view text, std::vector<Stoerung> &liste)
    {
        const std::optional<Stoerung> stoerung = stoerung_aus_piece(text);
        if (!stoerung)
            return falsch("eine Störung, die sich nicht lesen lässt");
        if (liste.size() == max_stoerungen || (!liste.empty() && stoerung->nach_spielzug <= liste.back().nach_spielzug))
            return falsch("mehr als drei Störungen oder eine vor der davor");
        liste.push_back(*stoerung);
        return true;
    }

    std::optional<StundenStand::Zeile> zeile_von(std::string_view wert)
    {
        auto teile = teile_von(wert);
        if (!teile)
            return std::nullopt;
        StundenStand::Zeile zeile;
        bool werte = false;
        for (auto &[name, text] : *teile) {
            if (name == "m" && !werte) {
                const auto gelesen = zeile_aus_piece(text);
                if (!gelesen)
                    break;
                zeile.werte = *gelesen;
                werte = true;
            } else if (name == "g") {
                zeile.regel = wahr_von(text) ? Regel::gleichzeitig : Regel::nacheinander;
            } else if (name == "d") {
                zeile.im_diagramm = wahr_von(text);
            } else if (name == "gruppe") {
                const auto zeichen = utf8_characters(text);
                if (!zeichen || *zeichen > aufgabe_gruppe_zeichen)
                    return falsch("den Namen einer Gruppe, der zu lang ist oder ein Steuerzeichen enthält"),
                           std::nullopt;
                zeile.gruppe = std::move(text);
            } else if (name == "s") {
                stoerung_dazu(text, zeile.stoerungen);
            } else if (name == "link" && text.size() <= aufgabe_link_bytes) {
                zeile.herkunft = std::move(text);
            } else if (name == "v" && !zeile.vorhersage) {
                zeile.vorhersage = vorhersage_aus_piece(text, 2);
                if (!zeile.vorhersage)
                    return falsch("eine Vorhersage, die sich nicht lesen lässt"), std::nullopt;
            } else if (name == "vn" && zeile.vorhersage) {
                zeile.vorhersage->nach_ergebnis = wahr_von(text);
            } else {
                return falsch("ein unbekanntes oder doppeltes Stück"), std::nullopt;
            }
        }
        if (!werte)
            return falsch("eine Zeile der Messreihe ohne ihre fünf Zahlen"), std::nullopt;
        if (lauf_abgelehnt(zeile.werte, zeile.stoerungen, zeile.regel))
            return falsch("eine Zeile der Messreihe, die sich nicht berechnen lässt"), std::nullopt;
        return zeile;
    }

    std::optional<Anpassung> anpassung_von(std::string_view wert)
    {
        auto teile = teile_von(wert);
        if (!teile)
            return std::nullopt;
        Anpassung anpassung;
        std::string rest;
        for (auto &[name, text] : *teile) {
            if (name == "g")
                anpassung.regel = wahr_von(text) ? Regel::gleichzeitig : Regel::nacheinander;
            else if (name == "s")
                stoerung_dazu(text, anpassung.stoerungen);
            else
                rest.append(rest.empty() ? "" : "&").append(form_encoded(name)).append("=").append(form_encoded(text));
        }
        const std::array<std::string_view, 11> namen = {"k1", "k2", "k1g", "k2g", "a", "b", "z", "q", "n", "schlecht",
                                                        "felder"};
        const auto texte = texte_von(rest, namen);
        if (!texte)
            return std::nullopt;
        const auto &t = *texte;
        anpassung.k1 = zahl_von(t[0]);
        anpassung.k2 = zahl_von(t[1]);
        anpassung.k1_genau = zahl_von(t[2]);
        anpassung.k2_genau = zahl_von(t[3]);
        anpassung.a = zahl_von(t[4]);
        anpassung.b = zahl_von(t[5]);
        anpassung.spielzuege = ganzzahl_von(t[6], max_spielzuege);
        anpassung.abweichung = zahl_von(t[7]);
        anpassung.anzahl = std::size_t(ganzzahl_von(t[8], 2 * (max_spielzuege + 1)));
        anpassung.schlecht = wahr_von(t[9]);
        anpassung.anfang_aus_feldern = wahr_von(t[10]);
        return anpassung;
    }

    // A reaction's record: "g" once, then up to eight "f", and with
    // `konstanten` "k1", "k2" and "z" once each.
    std::optional<ReaktionsEingabe> reaktion_von(std::string_view wert, bool konstanten, bool *q_und_k = nullptr,
                                                 bool *uebergaenge = nullptr, bool *verglichen = nullptr,
                                                 std::string *gruppe = nullptr, std::string *herkunft = nullptr)
    {
        auto teile = teile_von(wert);
        if (!teile)
            return std::nullopt;
        ReaktionsEingabe eingabe;
        std::array<bool, 4> da{};
        const std::array<std::string_view, 4> namen{"g", "k1", "k2", "z"};
        for (auto &[name, text] : *teile) {
            if (name == "f") {
                if (eingabe.felder.size() == 8)
                    return falsch("zu viele Felder einer Reaktion"), std::nullopt;
                eingabe.felder.push_back(std::move(text));
                continue;
            }
            // A disturbance: "s" begins it, each "d" is one of its texts.
            if (name == "s") {
                if (eingabe.stoerungen.size() == max_stoerungen || !text.empty())
                    return falsch("mehr als drei Störungen einer Reaktion"), std::nullopt;
                eingabe.stoerungen.emplace_back();
                continue;
            }
            if (name == "q" && q_und_k) {
                *q_und_k = wahr_von(text);
                continue;
            }
            if (name == "u" && uebergaenge) {
                *uebergaenge = wahr_von(text);
                continue;
            }
            if (name == "v" && verglichen) {
                *verglichen = wahr_von(text);
                continue;
            }
            if (name == "gr" && gruppe) {
                *gruppe = std::move(text);
                continue;
            }
            if (name == "h" && herkunft) {
                *herkunft = std::move(text);
                continue;
            }
            if (name == "d") {
                if (eingabe.stoerungen.empty() || eingabe.stoerungen.back().size() == 10)
                    return falsch("eine Störung einer Reaktion, die sich nicht lesen lässt"), std::nullopt;
                eingabe.stoerungen.back().push_back(std::move(text));
                continue;
            }
            const auto i = std::size_t(std::find(namen.begin(), namen.end(), name) - namen.begin());
            if (i == namen.size() || (i > 0 && !konstanten) || da[i])
                return falsch("ein unbekanntes oder doppeltes Stück"), std::nullopt;
            da[i] = true;
            std::string &ziel = i == 0 ? eingabe.gleichung : i == 1 ? eingabe.k1 : i == 2 ? eingabe.k2 : eingabe.spielzuege;
            ziel = std::move(text);
        }
        if (!da[0] || (konstanten && !(da[1] && da[2] && da[3])))
            return falsch("zu wenige Stücke"), std::nullopt;
        return eingabe;
    }

    // One record into the lesson; false where it cannot be read.
    bool satz(std::string_view wort, std::string_view wert, StundenStand &stand, bool &felder)
    {
        const auto einmal = [&](bool schon) { return !schon || falsch("einen Satz zum zweiten Mal"); };
        const auto setzen = [&](auto &ziel, auto gelesen) {
            if (gelesen)
                ziel = std::move(*gelesen);
            return fehler.empty();
        };
        if (wort == "felder") {
            if (!einmal(felder))
                return false;
            felder = true;
            return setzen(stand.felder, texte_von(wert, aufgabe_namen));
        }
        if (wort == "stoerung" || wort == "laufstoerung") {
            if (wort == "laufstoerung" && !stand.lauf)
                return falsch("eine Störung des Laufs ohne den Lauf davor");
            std::vector<StoerungFelder> &liste = wort == "stoerung" ? stand.stoerungen : stand.lauf->stoerungen;
            if (liste.size() == max_stoerungen)
                return falsch("mehr als drei Störungen");
            liste.emplace_back();
            return setzen(liste.back(), texte_von(wert, stoerung_namen));
        }
        if (wort == "regel") {
            if (wert != "nacheinander" && wert != "gleichzeitig")
                return falsch("eine unbekannte Regel");
            stand.regel = wert == "gleichzeitig" ? Regel::gleichzeitig : Regel::nacheinander;
            return true;
        }
        if (wort == "uebergaenge") {
            stand.uebergaenge = wahr_von(wert);
            return fehler.empty();
        }
        if (wort == "vorhersage") {
            if (!einmal(stand.vorhersagen.has_value()))
                return false;
            auto teile = teile_von(wert);
            if (!teile)
                return false;
            StundenStand::Vorhersagen v;
            for (auto &[name, text] : *teile) {
                if (name == "a" || name == "b") {
                    if (text.size() > stunde_datei_text_bytes)
                        return falsch("einen zu langen Text");
                    v.texte[name == "a" ? 0 : 1] = std::move(text);
                } else if (name.size() == 2 && name[0] == 'w' && name[1] >= '1' && name[1] <= '3'
                           && (text == "j" || text == "n" || text == "w")) {
                    v.wahl[std::size_t(name[1] - '1')] = text == "j" ? Einschaetzung::stimmt
                        : text == "n"                                 ? Einschaetzung::stimmt_nicht
                                                                      : Einschaetzung::weiss_nicht;
                } else if (name == "v" && !v.vorhersage) {
                    v.vorhersage = vorhersage_aus_piece(text, 2);
                    if (!v.vorhersage)
                        return falsch("eine Vorhersage, die sich nicht lesen lässt");
                } else if (name == "nach" && v.vorhersage) {
                    v.vorhersage->nach_ergebnis = wahr_von(text);
                } else if (name == "fest" || name == "warten") {
                    (name == "fest" ? v.fest : v.wartet) = wahr_von(text);
                } else {
                    return falsch("ein unbekanntes oder doppeltes Stück");
                }
            }
            if (v.fest && !v.vorhersage)
                return falsch("eine feste Vorhersage ohne ihre Zahlen");
            stand.vorhersagen = std::move(v);
            return fehler.empty();
        }
        if (wort == "gesehen") {
            if (stand.gesehen.size() == 1000)
                return falsch("zu viele gesehene Aufgaben");
            auto text = text_von(wert);
            if (!text || text->size() > aufgabe_link_bytes)
                return falsch("eine gesehene Aufgabe, die sich nicht lesen lässt");
            stand.gesehen.push_back(std::move(*text));
            return true;
        }
        if (wort == "ansicht") {
            if (wert != "q_und_k" || stand.q_und_k)
                return falsch("eine unbekannte Ansicht");
            stand.q_und_k = true;
            return true;
        }
        if (wort == "lauf") {
            if (!einmal(stand.lauf.has_value()))
                return false;
            const std::string mit_regel = std::string(wert) + (wert.find("&g=") == std::string_view::npos ? "&g=0" : "");
            const auto texte = texte_von(mit_regel, std::array<std::string_view, 6>{"a", "b", "k1", "k2", "z", "g"});
            if (!texte)
                return false;
            StundenStand::Lauf lauf;
            std::copy(texte->begin(), texte->begin() + 5, lauf.texte.begin());
            lauf.regel = wahr_von((*texte)[5]) ? Regel::gleichzeitig : Regel::nacheinander;
            stand.lauf = std::move(lauf);
            return fehler.empty();
        }
        if (wort == "zeile") {
            if (stand.zeilen.size() == stunde_datei_zeilen)
                return falsch("mehr als 10000 Zeilen der Messreihe");
            auto zeile = zeile_von(wert);
            if (zeile && fehler.empty())
                stand.zeilen.push_back(std::move(*zeile));
            return fehler.empty();
        }
        if (wort == "messwerte") {
            if (!einmal(!stand.messwerte_text.empty()))
                return false;
            return setzen(stand.messwerte_text, text_von(wert));
        }
        if (wort == "wert") {
            const auto gelesen = messwert_aus_piece(wert);
            if (!gelesen)
                return falsch("einen Messwert, der sich nicht lesen lässt");
            if (!stand.messwerte.empty() && gelesen->spielzug <= stand.messwerte.back().spielzug)
                return falsch("einen Messwert vor dem davor");
            stand.messwerte.push_back(*gelesen);
            return true;
        }
        if (wort == "anpassung") {
            if (!einmal(stand.anpassung.has_value()))
                return false;
            auto anpassung = anpassung_von(wert);
            if (anpassung && fehler.empty())
                stand.anpassung = std::move(*anpassung);
            return fehler.empty();
        }
        if (wort == "aufgabe") {
            if (stand.aufgaben.size() == stunde_datei_zeilen)
                return falsch("zu viele Links");
            auto aufgabe = text_von(wert, aufgabe_link_bytes);
            if (aufgabe)
                stand.aufgaben.push_back(std::move(*aufgabe));
            return fehler.empty();
        }
        if (wort == "reaktion") {
            if (!einmal(!stand.reaktion.gleichung.empty()))
                return false;
            auto eingabe = reaktion_von(wert, false, &stand.reaktion.q_und_k, &stand.reaktion.uebergaenge);
            if (eingabe && eingabe->gleichung.empty())
                return falsch("eine Reaktion ohne Gleichung");
            if (eingabe) {
                stand.reaktion.gleichung = std::move(eingabe->gleichung);
                stand.reaktion.felder = std::move(eingabe->felder);
                stand.reaktion.stoerungen = std::move(eingabe->stoerungen);
            }
            return fehler.empty();
        }
        if (wort == "reaktionsmesswerte") {
            if (!einmal(!stand.reaktion.messwerte.empty()))
                return false;
            const auto texte = texte_von(wert, std::array<std::string_view, 3>{"t", "d", "a"});
            if (texte) {
                stand.reaktion.messwerte = (*texte)[0];
                stand.reaktion.gezeichnet = wahr_von((*texte)[1]);
                stand.reaktion.angepasst = wahr_von((*texte)[2]);
            }
            return fehler.empty();
        }
        if (wort == "reaktionslauf" || wort == "reaktionszeile") {
            const bool zeile = wort == "reaktionszeile";
            if (!zeile && !einmal(stand.reaktion.lauf.has_value()))
                return false;
            if (zeile && stand.reaktion.zeilen.size() == stunde_datei_zeilen)
                return falsch("mehr als 10000 Zeilen der Messreihe");
            bool verglichen = false;
            std::string gruppe, herkunft;
            auto eingabe = reaktion_von(wert, true, nullptr, nullptr, zeile ? &verglichen : nullptr,
                                        zeile ? &gruppe : nullptr, zeile ? &herkunft : nullptr);
            if (eingabe && zeile) {
                stand.reaktion.zeilen.push_back(std::move(*eingabe));
                stand.reaktion.verglichen.push_back(verglichen);
                stand.reaktion.gruppen.push_back(std::move(gruppe));
                stand.reaktion.herkunft.push_back(std::move(herkunft));
            }
            else if (eingabe)
                stand.reaktion.lauf = std::move(*eingabe);
            return fehler.empty();
        }
        return falsch("einen unbekannten Satz");
    }
};

std::string reaktion_als_satz(const ReaktionsEingabe &eingabe, bool konstanten)
{
    std::string wert = "g=" + form_encoded(eingabe.gleichung);
    for (const std::string &feld : eingabe.felder)
        wert.append("&f=").append(form_encoded(feld));
    for (const std::vector<std::string> &stoerung : eingabe.stoerungen) {
        wert.append("&s=");
        for (const std::string &text : stoerung)
            wert.append("&d=").append(form_encoded(text));
    }
    if (konstanten) {
        wert.append("&k1=").append(form_encoded(eingabe.k1)).append("&k2=").append(form_encoded(eingabe.k2));
        wert.append("&z=").append(form_encoded(eingabe.spielzuege));
    }
    return wert;
}

} // namespace

std::string stunde_dateiname(std::string_view datum, std::string_view gruppe)
{
    std::string name = "Messreihe " + std::string(datum);
    if (!gruppe.empty())
        name.append(std::string_view(gruppe).starts_with("Gruppe ") ? " " : " Gruppe ").append(gruppe);
    // What Windows and the desktops refuse in a file's name.
    for (char &c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos)
            c = '_';
    }
    return name.append(stunde_datei_endung);
}

std::string gespeichert_in_worten(std::string_view dateiname, std::size_t zeilen)
{
    return "Gespeichert als „" + std::string(dateiname) + "“ mit "
        + (zeilen == 1 ? std::string("1 Zeile") : std::to_string(zeilen) + " Zeilen") + " der Messreihe.";
}

std::string nicht_geschrieben_in_worten(std::string_view pfad, std::string_view grund)
{
    return "Die Datei „" + std::string(pfad) + "“ lässt sich nicht schreiben (" + std::string(grund)
        + "). Bitte einen anderen Ort wählen.";
}

std::string ordner_nicht_beschreibbar_in_worten(std::string_view ordner)
{
    return "(Der Ordner „" + std::string(ordner) + "“ lässt sich nicht beschreiben.)";
}

std::string beiseite_in_worten(std::string_view ordner)
{
    return "Sie kommt dann nach „" + std::string(ordner) + "“.";
}

std::string stunde_als_datei(const StundenStand &stand)
{
    std::vector<std::string> zeilen;
    const auto satz = [&zeilen](std::string_view wort, std::string wert) {
        zeilen.push_back(std::string(wort) + " " + std::move(wert));
    };
    const bool mit_reaktion = stand.reaktion != ReaktionsStand{};
    // The tasks seen go along only where a prediction does: a lesson
    // without one stays readable by a program that knows none.
    const bool mit_vorhersagen = stand.vorhersagen
        || std::any_of(stand.zeilen.begin(), stand.zeilen.end(), [](const auto &z) { return z.vorhersage.has_value(); });
    satz(stunde_datei_kopf, mit_vorhersagen ? "4" : stand.q_und_k ? "3" : mit_reaktion ? "2" : "1");
    satz("felder", texte_als_pieces(aufgabe_namen, stand.felder));
    for (const StoerungFelder &s : stand.stoerungen)
        satz("stoerung", texte_als_pieces(stoerung_namen, s));
    satz("regel", stand.regel == Regel::gleichzeitig ? "gleichzeitig" : "nacheinander");
    satz("uebergaenge", wahr(stand.uebergaenge));
    if (stand.q_und_k)
        satz("ansicht", "q_und_k");
    if (const auto &v = stand.vorhersagen) {
        std::string wert = "a=" + form_encoded(v->texte[0]) + "&b=" + form_encoded(v->texte[1]);
        for (std::size_t i = 0; i < v->wahl.size(); ++i) {
            if (v->wahl[i])
                wert.append("&w").append(std::to_string(i + 1)).append("=").append(
                    *v->wahl[i] == Einschaetzung::stimmt ? "j" : *v->wahl[i] == Einschaetzung::stimmt_nicht ? "n" : "w");
        }
        if (v->vorhersage)
            wert.append("&v=").append(vorhersage_als_piece(*v->vorhersage));
        if (v->vorhersage && v->vorhersage->nach_ergebnis)
            wert += "&nach=1";
        wert.append(v->fest ? "&fest=1" : "").append(v->wartet ? "&warten=1" : "");
        satz("vorhersage", std::move(wert));
    }
    for (const std::string &aufgabe : mit_vorhersagen ? stand.gesehen : std::vector<std::string>())
        satz("gesehen", form_encoded(aufgabe));
    if (stand.lauf) {
        std::string lauf = texte_als_pieces(aufgabe_namen, stand.lauf->texte);
        if (stand.lauf->regel == Regel::gleichzeitig)
            lauf += "&g=1";
        satz("lauf", std::move(lauf));
        for (const StoerungFelder &s : stand.lauf->stoerungen)
            satz("laufstoerung", texte_als_pieces(stoerung_namen, s));
    }
    for (const StundenStand::Zeile &zeile : stand.zeilen) {
        std::string m;
        for (std::size_t i = 0; i < zeile.werte.size(); ++i)
            m.append(i ? "_" : "").append(zahl_im_link(zeile.werte[i]));
        std::string wert = "m=" + m;
        if (zeile.regel == Regel::gleichzeitig)
            wert += "&g=1";
        if (zeile.im_diagramm)
            wert += "&d=1";
        if (!zeile.gruppe.empty())
            wert.append("&gruppe=").append(form_encoded(zeile.gruppe));
        for (const Stoerung &s : zeile.stoerungen)
            wert.append("&s=").append(stoerung_als_piece(s));
        if (!zeile.herkunft.empty())
            wert.append("&link=").append(form_encoded(zeile.herkunft));
        if (zeile.vorhersage)
            wert.append("&v=").append(vorhersage_als_piece(*zeile.vorhersage)).append(zeile.vorhersage->nach_ergebnis ? "&vn=1" : "");
        satz("zeile", std::move(wert));
    }
    if (!stand.messwerte_text.empty())
        satz("messwerte", form_encoded(stand.messwerte_text));
    for (const Messwert &wert : stand.messwerte)
        satz("wert", messwert_als_piece(wert));
    if (const auto &a = stand.anpassung) {
        std::string wert = pieces({{"k1", zahl(a->k1)}, {"k2", zahl(a->k2)}, {"k1g", zahl(a->k1_genau)},
                                   {"k2g", zahl(a->k2_genau)}, {"a", zahl(a->a)}, {"b", zahl(a->b)},
                                   {"z", std::to_string(a->spielzuege)}, {"q", zahl(a->abweichung)},
                                   {"n", std::to_string(a->anzahl)}, {"schlecht", wahr(a->schlecht)},
                                   {"felder", wahr(a->anfang_aus_feldern)}});
        if (a->regel == Regel::gleichzeitig)
            wert += "&g=1";
        for (const Stoerung &s : a->stoerungen)
            wert.append("&s=").append(stoerung_als_piece(s));
        satz("anpassung", std::move(wert));
    }
    for (const std::string &aufgabe : stand.aufgaben)
        satz("aufgabe", form_encoded(aufgabe));
    const ReaktionsStand &r = stand.reaktion;
    if (!r.gleichung.empty())
        satz("reaktion", reaktion_als_satz({r.gleichung, r.felder, {}, {}, {}, r.stoerungen}, false)
                             + (r.q_und_k ? "&q=1" : "") + (r.uebergaenge ? "&u=1" : ""));
    if (!r.messwerte.empty())
        satz("reaktionsmesswerte", "t=" + form_encoded(r.messwerte) + "&d=" + wahr(r.gezeichnet) + "&a="
                                       + wahr(r.angepasst));
    if (r.lauf)
        satz("reaktionslauf", reaktion_als_satz(*r.lauf, true));
    for (std::size_t z = 0; z < r.zeilen.size(); ++z)
        satz("reaktionszeile", reaktion_als_satz(r.zeilen[z], true)
                                   + (z < r.verglichen.size() && r.verglichen[z] ? "&v=1" : "")
                                   + (z < r.gruppen.size() && !r.gruppen[z].empty()
                                          ? "&gr=" + form_encoded(r.gruppen[z])
                                          : "")
                                   + (z < r.herkunft.size() && !r.herkunft[z].empty()
                                          ? "&h=" + form_encoded(r.herkunft[z])
                                          : ""));
    satz("ende", std::to_string(zeilen.size()));
    std::string text;
    for (const std::string &zeile : zeilen)
        text.append(zeile).append("\n");
    return text;
}

std::variant<StundenStand, std::string> stunde_aus_datei(std::string_view text)
{
    const std::string keine =
        "Diese Datei ist keine Stunde von Dornavel. Bitte eine Datei öffnen, die Dornavel mit „Speichern“ "
        "geschrieben hat (ihr Name endet auf „.dornavel“).";
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const std::string kopf = std::string(stunde_datei_kopf) + " ";
    if (!text.starts_with(kopf))
        return keine;
    if (text.size() > stunde_datei_bytes)
        return "Diese Datei ist zu groß für eine Stunde (höchstens 2 MB). Bitte eine Datei öffnen, die Dornavel "
               "mit „Speichern“ geschrieben hat.";
    std::vector<std::string_view> zeilen;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view zeile = text.substr(start, end - start);
        if (zeile.ends_with('\r'))
            zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        start = end + 1;
    }
    {
        const std::string_view version = zeilen.front().substr(kopf.size());
        int nummer = 0;
        const auto [end, ec] = std::from_chars(version.data(), version.data() + version.size(), nummer);
        if (ec != std::errc() || end != version.data() + version.size() || nummer < 1)
            return keine;
        if (nummer > stunde_datei_version)
            return "Diese Datei hat eine neuere Version von Dornavel geschrieben (Format " + std::to_string(nummer)
                + "). Bitte sie mit der neueren Version öffnen oder Dornavel erneuern.";
    }
    const auto abgeschnitten =
        "Diese Datei ist nicht vollständig: ihr Ende fehlt. Bitte die Stunde noch einmal speichern oder eine "
        "andere Kopie der Datei öffnen.";
    while (zeilen.size() > 1 && zeilen.back().empty())
        zeilen.pop_back();
    if (zeilen.size() < 2 || !zeilen.back().starts_with("ende ") || zeilen.back() != "ende " + std::to_string(zeilen.size() - 1))
        return abgeschnitten;
    zeilen.pop_back();

    StundenStand stand;
    bool felder = false;
    Leser leser;
    for (std::size_t nummer = 1; nummer < zeilen.size(); ++nummer) {
        const std::string_view zeile = zeilen[nummer];
        const std::size_t blank = zeile.find(' ');
        if (blank == std::string_view::npos)
            leser.falsch("einen Satz ohne Wert");
        else
            leser.satz(zeile.substr(0, blank), zeile.substr(blank + 1), stand, felder);
        if (!leser.fehler.empty())
            return "Diese Datei ist beschädigt: ihre Zeile " + std::to_string(nummer + 1) + " enthält "
                + leser.fehler
                + ". Bitte eine andere Kopie der Datei öffnen; an der Stunde hat sich nichts geändert.";
    }
    if (!felder)
        return "Diese Datei ist beschädigt: ihr fehlen die Texte der Felder. Bitte eine andere Kopie der Datei "
               "öffnen; an der Stunde hat sich nichts geändert.";
    // The fit belongs to the values drawn.
    if (stand.anpassung)
        stand.anpassung->werte = stand.messwerte;
    return stand;
}
