// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion_lesen.h"

#include "conversions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view pfeil = "⇌";

// One character of UTF-8 and its bytes; none where the bytes are not one.
struct Zeichen
{
    char32_t code = 0;
    std::size_t laenge = 1;
};

std::optional<Zeichen> zeichen_bei(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80)
        return Zeichen{b, 1};
    std::size_t laenge = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (laenge == 0 || i + laenge > text.size())
        return std::nullopt;
    char32_t code = b & (0x7F >> laenge);
    for (std::size_t k = 1; k < laenge; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    return Zeichen{code, laenge};
}

bool ist_buchstabe(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == U'ä' || c == U'ö' || c == U'ü' || c == U'Ä'
        || c == U'Ö' || c == U'Ü' || c == U'ß';
}

bool ist_tiefgestellt(char32_t c)
{
    return c >= U'₀' && c <= U'₉';
}

bool ist_leer(char32_t c)
{
    return c == ' ' || c == '\t' || c == 0xA0 || c == 0x202F;
}

std::string_view ohne_rand(std::string_view text)
{
    while (!text.empty()) {
        const std::optional<Zeichen> z = zeichen_bei(text, 0);
        if (!z || !ist_leer(z->code))
            break;
        text.remove_prefix(z->laenge);
    }
    while (!text.empty()) {
        // The last character: back over continuation bytes.
        std::size_t i = text.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            --i;
        const std::optional<Zeichen> z = zeichen_bei(text, i);
        if (!z || !ist_leer(z->code))
            break;
        text.remove_suffix(text.size() - i);
    }
    return text;
}

std::string gequotet(std::string_view text)
{
    return "„" + std::string(text) + "“";
}

// The name as the program compares it: subscript digits as digits.
std::string vergleichsname(std::string_view name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const Zeichen z = zeichen_bei(name, i).value_or(Zeichen{});
        if (ist_tiefgestellt(z.code))
            out += char('0' + (z.code - U'₀'));
        else
            out.append(name.substr(i, z.laenge));
        i += z.laenge;
    }
    return out;
}

// One term of a side: "2 HI", "3H2", "H2O".
std::variant<Stoff, std::string> stoff_lesen(std::string_view term)
{
    std::size_t i = 0;
    while (i < term.size() && term[i] >= '0' && term[i] <= '9')
        ++i;
    std::string_view zahl = term.substr(0, i);
    std::string_view name = ohne_rand(term.substr(i));
    if (name.empty())
        return "Reaktion: " + gequotet(term) + " ist kein Stoff: nach der Zahl fehlt sein Name.";
    int koeffizient = 1;
    if (!zahl.empty()) {
        if (zahl.size() > 1 || zahl[0] < '1' || zahl[0] > '4')
            return "Reaktion: Die Zahl vor " + gequotet(name) + " muss 1, 2, 3 oder 4 sein.";
        koeffizient = zahl[0] - '0';
    }
    const std::optional<Zeichen> erstes = zeichen_bei(name, 0);
    if (!erstes || !(ist_buchstabe(erstes->code) || erstes->code == '('))
        return "Reaktion: " + gequotet(name) + " beginnt nicht mit einem Buchstaben: Der Name eines Stoffs beginnt "
               "mit einem Buchstaben oder „(“.";
    int offen = 0;
    std::size_t zeichen = 0;
    for (std::size_t k = 0; k < name.size(); ++zeichen) {
        const std::optional<Zeichen> z = zeichen_bei(name, k);
        if (!z)
            return "Reaktion: " + gequotet(name) + " enthält Zeichen, die sich nicht lesen lassen. Bitte den Namen neu "
                   "tippen.";
        const char32_t c = z->code;
        if (c == '(') {
            ++offen;
        } else if (c == ')') {
            if (--offen < 0)
                return "Reaktion: In " + gequotet(name) + " steht „)“ vor seinem „(“.";
        } else if (!ist_buchstabe(c) && !ist_tiefgestellt(c) && !(c >= '0' && c <= '9')) {
            const std::string was = ist_leer(c) ? std::string("ein Leerzeichen") : gequotet(name.substr(k, z->laenge));
            return "Reaktion: In " + gequotet(name) + " steht " + was + ": Der Name eines Stoffs hat nur Buchstaben, "
                   "Ziffern und Klammern.";
        }
        k += z->laenge;
    }
    if (offen > 0)
        return "Reaktion: In " + gequotet(name) + " fehlt ein „)“.";
    if (zeichen > stoff_zeichen)
        return "Reaktion: Der Name " + gequotet(name) + " ist zu lang (höchstens " + std::to_string(stoff_zeichen)
            + " Zeichen).";
    return Stoff{std::string(name), koeffizient};
}

// One side: one or two terms between "+".
std::variant<std::vector<Stoff>, std::string> seite_lesen(std::string_view seite, bool links)
{
    std::vector<Stoff> stoffe;
    if (ohne_rand(seite).empty())
        return std::string(links ? "Reaktion: vor „⇌“ fehlt ein Stoff." : "Reaktion: nach „⇌“ fehlt ein Stoff.");
    std::size_t anfang = 0;
    while (true) {
        const std::size_t plus = seite.find('+', anfang);
        const std::string_view term = ohne_rand(seite.substr(anfang, plus == std::string_view::npos ? plus : plus - anfang));
        if (term.empty())
            return std::string(anfang == 0 ? "Reaktion: vor „+“ fehlt ein Stoff." : "Reaktion: nach „+“ fehlt ein Stoff.");
        auto gelesen = stoff_lesen(term);
        if (auto *meldung = std::get_if<std::string>(&gelesen))
            return std::move(*meldung);
        stoffe.push_back(std::get<Stoff>(std::move(gelesen)));
        if (plus == std::string_view::npos)
            break;
        anfang = plus + 1;
    }
    if (stoffe.size() > 2)
        return std::string(links ? "Reaktion: Links stehen mehr als zwei Stoffe: höchstens zwei auf jeder Seite."
                                 : "Reaktion: Rechts stehen mehr als zwei Stoffe: höchstens zwei auf jeder Seite.");
    if (stoffe.size() == 2 && vergleichsname(stoffe[0].name) == vergleichsname(stoffe[1].name))
        return "Reaktion: " + gequotet(stoffe[0].name) + " steht zweimal " + (links ? "links" : "rechts")
            + ": bitte einmal mit der Summe der Zahlen schreiben.";
    return stoffe;
}

} // namespace

std::variant<Reaktion, std::string> reaktion_lesen(std::string_view text)
{
    text = ohne_rand(text);
    if (text.empty())
        return std::string("Reaktion: Bitte eine Gleichung eingeben, zum Beispiel „H2 + I2 ⇌ 2 HI“.");
    if (text.size() > reaktion_zeichen)
        return "Reaktion: Die Gleichung ist zu lang (höchstens " + std::to_string(reaktion_zeichen) + " Zeichen).";
    // The sides' separator, in any of its ways of writing.
    std::vector<std::pair<std::size_t, std::size_t>> trenner;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with("<=>") || text.substr(i).starts_with("<->")) {
            trenner.emplace_back(i, 3);
            i += 3;
        } else if (text.substr(i).starts_with(pfeil)) {
            trenner.emplace_back(i, pfeil.size());
            i += pfeil.size();
        } else if (text[i] == '=') {
            trenner.emplace_back(i, 1);
            ++i;
        } else {
            ++i;
        }
    }
    if (trenner.empty())
        return std::string("Reaktion: Zwischen den beiden Seiten fehlt „⇌“ (oder „<=>“, „=“).");
    if (trenner.size() > 1)
        return std::string("Reaktion: „⇌“ steht mehr als einmal: Eine Gleichung hat zwei Seiten.");
    const auto [wo, lang] = trenner.front();
    auto links = seite_lesen(text.substr(0, wo), true);
    if (auto *meldung = std::get_if<std::string>(&links))
        return std::move(*meldung);
    auto rechts = seite_lesen(text.substr(wo + lang), false);
    if (auto *meldung = std::get_if<std::string>(&rechts))
        return std::move(*meldung);
    Reaktion reaktion{std::get<std::vector<Stoff>>(std::move(links)), std::get<std::vector<Stoff>>(std::move(rechts))};
    for (const Stoff &l : reaktion.links) {
        for (const Stoff &r : reaktion.rechts) {
            if (vergleichsname(l.name) == vergleichsname(r.name))
                return "Reaktion: " + gequotet(l.name) + " steht auf beiden Seiten: Ein Stoff steht nur auf einer Seite.";
        }
    }
    return reaktion;
}

std::string reaktion_als_text(const Reaktion &reaktion)
{
    const auto seite = [](const std::vector<Stoff> &stoffe) {
        std::string text;
        for (const Stoff &s : stoffe) {
            if (!text.empty())
                text += " + ";
            if (s.koeffizient != 1)
                text += std::to_string(s.koeffizient) + " ";
            text += s.name;
        }
        return text;
    };
    return seite(reaktion.links) + " ⇌ " + seite(reaktion.rechts);
}

std::string stoff_anzeige(std::string_view name)
{
    std::string out;
    bool nach_formel = false; // after a letter, ")" or a subscript
    for (std::size_t i = 0; i < name.size();) {
        const Zeichen z = zeichen_bei(name, i).value_or(Zeichen{});
        if (z.code >= '0' && z.code <= '9' && nach_formel) {
            out += "₀";
            out.back() = char(static_cast<unsigned char>(out.back()) + (z.code - '0'));
        } else {
            out.append(name.substr(i, z.laenge));
            nach_formel = ist_buchstabe(z.code) || z.code == ')' || ist_tiefgestellt(z.code);
        }
        i += z.laenge;
    }
    return out;
}

namespace {

std::string hoch(int n)
{
    static constexpr std::array<std::string_view, 10> ziffern = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    if (n == 1)
        return {};
    std::string out;
    for (const char c : std::to_string(n))
        out += ziffern[std::size_t(c - '0')];
    return out;
}

} // namespace

std::string kc_einheit(int delta_nu)
{
    if (delta_nu == 0)
        return {};
    const std::string potenz = hoch(std::abs(delta_nu));
    std::string einheit(delta_nu > 0 ? "mol" : "L");
    einheit.append(potenz).append(delta_nu > 0 ? "/L" : "/mol").append(potenz);
    return einheit;
}

std::string k_einheit(int summe)
{
    // ξ in mol a turn = k · V · Π c^ν: k in (mol/L)^(1 − Σν) per turn.
    if (summe <= 1)
        return "1/Spielzug";
    const std::string potenz = hoch(summe - 1);
    std::string einheit("L");
    einheit.append(potenz).append("/(mol").append(potenz).append("·Spielzug)");
    return einheit;
}

std::string drei_dezimalen(double x)
{
    return format_stellen(x, 3);
}

std::string verweigert_in_worten(const Reaktion &reaktion, const ReaktionVerweigert &verweigert)
{
    if (verweigert.grund == ReaktionVerweigert::Grund::stoerung_zu_viel) {
        const std::string name = stoff_anzeige(reaktion.stoff(verweigert.stoff).name);
        return "Störung " + std::to_string(verweigert.stoerung + 1) + ": Nach Spielzug "
            + std::to_string(verweigert.spielzug) + " sind nur " + drei_dezimalen(verweigert.da) + " mol " + name
            + " da; es können nicht " + drei_dezimalen(verweigert.weg) + " mol weggenommen werden. Bitte höchstens "
            + drei_dezimalen(verweigert.da) + " mol wegnehmen.";
    }
    const std::string spielzug = "Im Spielzug " + std::to_string(verweigert.spielzug);
    if (verweigert.grund == ReaktionVerweigert::Grund::zu_viel)
        return spielzug + " würde mehr " + stoff_anzeige(reaktion.stoff(verweigert.stoff).name)
            + " umgesetzt, als da ist. Bitte kleinere Werte für k1 und k2 oder ein größeres Volumen wählen.";
    return spielzug + " liefe die Reaktion über das Gleichgewicht hinaus (Q über K_c). Bitte kleinere Werte für k1 "
                      "und k2 oder ein größeres Volumen wählen.";
}

namespace {

// Each settles within its turns and never swings around its equilibrium.
constexpr std::array<Beispiel, 4> beispiel_liste{{
    {"Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser", {1.0, 1.0, 0.0, 0.0}, 1.0, 0.1, 0.025, 150, 50.0, 0.0, 298.15,
     false},
    {"H2 + I2 ⇌ 2 HI", {1.0, 1.0, 0.0, 0.0}, 1.0, 0.3, 0.006, 100, 60.0, -9.4, 723.15, true},
    // Slow enough that its volume halved after turn 50 settles again
    // without swinging around its equilibrium.
    {"N2 + 3 H2 ⇌ 2 NH3", {1.0, 3.0, 0.0, 0.0}, 1.0, 0.01, 0.01, 100, 60.0, -92.0, 723.15, true},
    {"2 NO2 ⇌ N2O4", {2.0, 0.0, 0.0, 0.0}, 10.0, 1.7, 0.01, 100, 5.0, -57.2, 298.15, true},
}};

} // namespace

std::span<const Beispiel> beispiele()
{
    return beispiel_liste;
}

bool ist_gasreaktion(const Reaktion &reaktion)
{
    for (const Beispiel &b : beispiel_liste) {
        const auto gelesen = reaktion_lesen(b.gleichung);
        if (b.gas && std::get<Reaktion>(gelesen) == reaktion)
            return true;
    }
    return false;
}
