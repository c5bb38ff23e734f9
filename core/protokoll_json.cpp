// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "protokoll.h"

#include "json_text.h"

#include <cmath>
#include <cstdio>

namespace {

void json_zahl(std::string &out, double x)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.3f", std::isfinite(x) ? x : 0.0);
    out += digits;
}

// `"name":`, after a comma unless it opens its object.
void json_name(std::string &out, std::string_view name)
{
    if (out.back() != '{')
        out += ',';
    json_text(out, name);
    out += ':';
}

void text_feld(std::string &out, std::string_view name, std::string_view wert)
{
    json_name(out, name);
    json_text(out, wert);
}

void zahl_feld(std::string &out, std::string_view name, double wert)
{
    json_name(out, name);
    json_zahl(out, wert);
}

void wahr_feld(std::string &out, std::string_view name, bool wert)
{
    json_name(out, name);
    out += wert ? "true" : "false";
}

template <typename T, typename F>
void json_liste(std::string &out, const std::vector<T> &liste, F einzeln)
{
    out += '[';
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (i > 0)
            out += ',';
        einzeln(liste[i]);
    }
    out += ']';
}

void json_tabelle(std::string &out, const std::optional<Tabelle> &tabelle)
{
    if (!tabelle) {
        out += "null";
        return;
    }
    const auto texte = [&out](const std::vector<std::string> &zeile) {
        json_liste(out, zeile, [&out](const std::string &t) { json_text(out, t); });
    };
    out += '{';
    text_feld(out, "titel", tabelle->titel);
    json_name(out, "kopf");
    texte(tabelle->kopf);
    json_name(out, "zeilen");
    json_liste(out, tabelle->zeilen, texte);
    out += '}';
}

void json_abbildung(std::string &out, const Abbildung &f)
{
    out += '{';
    zahl_feld(out, "breite", f.breite);
    zahl_feld(out, "hoehe", f.hoehe);
    zahl_feld(out, "symbol", symbol_mm);
    zahl_feld(out, "strich", strich_mm);
    json_name(out, "linien");
    json_liste(out, f.linien, [&out](const Linienzug &l) {
        out += '{';
        json_name(out, "punkte");
        json_liste(out, l.punkte, [&out](double x) { json_zahl(out, x); });
        zahl_feld(out, "breite", l.breite);
        wahr_feld(out, "gestrichelt", l.gestrichelt);
        wahr_feld(out, "grau", l.grau);
        wahr_feld(out, "hell", l.hell);
        json_name(out, "muster");
        json_liste(out, l.muster, [&out](double x) { json_zahl(out, x); });
        out += '}';
    });
    json_name(out, "texte");
    json_liste(out, f.texte, [&out](const Beschriftung &t) {
        out += '{';
        zahl_feld(out, "x", t.x);
        zahl_feld(out, "y", t.y);
        text_feld(out, "text", t.text);
        text_feld(out, "buendig", t.buendig == Beschriftung::Buendig::links  ? "start"
                                  : t.buendig == Beschriftung::Buendig::mitte ? "middle"
                                                                              : "end");
        wahr_feld(out, "senkrecht", t.senkrecht);
        zahl_feld(out, "punkt", t.punkt);
        out += '}';
    });
    json_name(out, "symbole");
    json_liste(out, f.symbole, [&out](const Symbol &s) {
        out += '{';
        zahl_feld(out, "x", s.x);
        zahl_feld(out, "y", s.y);
        zahl_feld(out, "form", s.form);
        out += '}';
    });
    out += '}';
}

} // namespace

std::string protokoll_als_json(const Protokoll &p)
{
    std::string out = "{";
    for (const auto &[name, wert] : {std::pair<std::string_view, std::string_view>{"titel", p.titel},
                                     {"datum", p.datum},
                                     {"namen", p.eintragen[0]},
                                     {"klasse", p.eintragen[1]},
                                     {"aufgabe_titel", p.aufgabe_titel},
                                     {"aufgabe", p.aufgabe},
                                     {"regel", p.regel},
                                     {"abbildung_titel", p.abbildung_titel},
                                     {"unterschrift", p.unterschrift},
                                     {"uebergaenge_unterschrift", p.uebergaenge_unterschrift},
                                     {"van_t_hoff_unterschrift", p.van_t_hoff_unterschrift},
                                     {"beschreibung", p.beschreibung},
                                     {"anpassung", p.anpassung},
                                     {"fuss", p.fuss}})
        text_feld(out, name, wert);
    json_name(out, "abbildung");
    json_abbildung(out, p.abbildung);
    json_name(out, "uebergaenge");
    if (p.uebergaenge)
        json_abbildung(out, *p.uebergaenge);
    else
        out += "null";
    json_name(out, "van_t_hoff");
    if (p.van_t_hoff)
        json_abbildung(out, *p.van_t_hoff);
    else
        out += "null";
    json_name(out, "messreihe");
    json_tabelle(out, p.messreihe);
    json_name(out, "messwerte");
    json_tabelle(out, p.messwerte);
    json_name(out, "reihen");
    json_liste(out, p.reihen, [&out](const Tabelle &t) { json_tabelle(out, t); });
    out += '}';
    return out;
}
