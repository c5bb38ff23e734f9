// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compared_runs.h"
#include "messwerte.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Messreihe;
struct Anpassung;

// The Versuchsprotokoll a class hands in: one printed A4 page with the
// task, a figure with axes, ticks and a legend, what the run showed in
// words, the Messreihe and the measured values. What it holds and where
// is decided here, so that the page and the window print the same; they
// lay it out and draw it.

// A tick of an axis: its value and its number as printed.
struct Teilstrich
{
    double wert = 0.0;
    std::string text;
};

// Ticks at round numbers (1, 2 or 5 times a power of ten) from 0 to the
// first tick at or past `bis`, at most `hoechstens` steps apart from 0;
// from 0 to 1 where `bis` is not a positive finite number.
std::vector<Teilstrich> teilstriche(double bis, int hoechstens);

// What the figure is made of, in millimetres from its top left corner,
// black on white: lines, texts and the marks of measured values.
struct Linienzug
{
    std::vector<double> punkte; // x, y, x, y, …
    double breite = 0.0;        // mm
    bool gestrichelt = false;   // B's curves; A's are solid
    bool grau = false;          // a compared run's
    bool hell = false;          // the grid's, lighter still
    // A reaction's curves: dash and gap lengths in mm, told apart by more
    // than colour; empty for `gestrichelt` alone.
    std::vector<double> muster = {};
};

struct Beschriftung
{
    enum class Buendig { links, mitte, rechts };
    double x = 0.0;
    double y = 0.0; // the baseline
    std::string text;
    Buendig buendig = Buendig::links;
    bool senkrecht = false; // read from bottom to top, turned about (x, y)
    double punkt = 9.0;     // the type's size
};

struct Symbol
{
    double x = 0.0;
    double y = 0.0;
    // As on the screen: 0 a square (A, a reaction's first species), 1 a
    // cross (B, its second), 2 a circle, 3 a triangle.
    int form = 0;
};

inline constexpr double symbol_mm = 1.8;
inline constexpr double strich_mm = 2.0; // a dash of B's curves, and the gap after it

struct Abbildung
{
    double breite = 0.0;
    double hoehe = 0.0;
    // Where the axes meet and how large the plotted area is.
    double links = 0.0;
    double oben = 0.0;
    double flaeche_breite = 0.0;
    double flaeche_hoehe = 0.0;
    double bis_spielzug = 0.0; // the right end of the turns' axis
    double bis_anzahl = 0.0;   // the top of the counts' axis
    std::vector<Linienzug> linien;
    std::vector<Beschriftung> texte;
    std::vector<Symbol> symbole;
};

struct Tabelle
{
    std::string titel;
    std::vector<std::string> kopf;
    std::vector<std::vector<std::string>> zeilen;
};

struct Protokoll
{
    std::string titel;
    std::string datum;
    std::array<std::string, 2> eintragen; // labels of the lines for names and the class
    std::string aufgabe_titel;
    std::string aufgabe;     // the five numbers as read
    std::string regel;       // the model in one sentence
    std::string abbildung_titel;
    Abbildung abbildung;
    std::string unterschrift; // under the figure: what it shows
    // With the view "Übergänge": a second figure, of the transfers.
    std::optional<Abbildung> uebergaenge;
    std::string uebergaenge_unterschrift;
    // A reaction's rows at several temperatures: ln K_c against 1/T.
    std::optional<Abbildung> van_t_hoff;
    std::string van_t_hoff_unterschrift;
    std::string beschreibung; // what the run showed in words
    std::optional<Tabelle> messreihe;
    // A reaction's Messreihe: a table a reaction, each titled with it.
    std::vector<Tabelle> reihen;
    std::optional<Tabelle> messwerte;
    std::string anpassung; // the fit's sentence, where it holds
    std::string fuss;      // the program, its version and the task's link
};

// What the window or the page shows when the protocol is printed.
struct Versuch
{
    std::array<double, 5> werte{}; // as read, of the run shown
    std::span<const double> a;     // the run's counts, turns 0 to the last; empty without a run
    std::span<const double> b;
    std::span<const Stoerung> stoerungen;     // of the run shown
    std::span<const Sprungstelle> spruenge_a; // where the run jumps at them
    std::span<const Sprungstelle> spruenge_b;
    // With the view "Übergänge": the transfers of turns 0 to the last, as
    // the plot draws them; empty without it.
    std::span<const double> ab;
    std::span<const double> ba;
    std::span<const Verlauf> verglichen;
    const Messreihe *messreihe = nullptr;
    std::span<const Messwert> messwerte;
    const Anpassung *anpassung = nullptr; // where it still holds
    Regel regel = Regel::nacheinander;    // of the run shown
    std::string_view beschreibung;        // the plot's description
    std::string_view link;                // that opens the task, or empty
    std::string_view link_ohne;           // what the link leaves out, too long for it: "die Messreihe", …
    bool link_ohne_gruppen = false;       // the rows are of several groups, whose names no link carries
};

// The fragment of a link that opens the run shown: its five numbers and its
// disturbances, with "berechnung=1", the Messreihe's rows and the measured
// values where the link can carry them, else as much of them as it can;
// `ohne`, where given, is told what it left out ("die Messreihe", "die
// Messwerte", both, or nothing). With the view "Übergänge" on, the link opens
// it ("u=1"); the rows' group goes with the rows where they have one.
std::string fragment_des_laufs(const std::array<double, 5> &werte, std::span<const std::array<double, 5>> reihe,
                               std::span<const Messwert> messwerte, std::span<const Stoerung> stoerungen = {},
                               std::span<const std::vector<Stoerung>> reihe_stoerungen = {},
                               Regel regel = Regel::nacheinander, std::span<const Regel> reihe_regeln = {},
                               std::string *ohne = nullptr, bool uebergaenge = false, std::string_view gruppe = {});

// The link that opens the run shown: the address (empty for the part from
// "#" alone), "#" and fragment_des_laufs; empty where no fragment is made.
std::string link_des_laufs(std::string_view adresse, const std::array<double, 5> &werte,
                           std::span<const std::array<double, 5>> reihe, std::span<const Messwert> messwerte,
                           std::span<const Stoerung> stoerungen = {},
                           std::span<const std::vector<Stoerung>> reihe_stoerungen = {},
                           Regel regel = Regel::nacheinander, std::span<const Regel> reihe_regeln = {},
                           std::string *ohne = nullptr, bool uebergaenge = false, std::string_view gruppe = {});

// A unit of words that a line break must not split ("A + 50", "B : A",
// "k1 = 0,2"): the blanks around its sign made no-break spaces.
std::string unteilbar(std::string_view text);

std::string datum_deutsch(int tag, int monat, int jahr);

Protokoll protokoll(const Versuch &versuch, std::string_view datum);

// What the window says where the system has no printer to offer, not even
// one that writes a PDF.
inline constexpr std::string_view kein_drucker =
    "Es ist kein Drucker eingerichtet, auch keiner, der eine PDF-Datei schreibt. Bitte in den Einstellungen "
    "des Systems einen Drucker hinzufügen (unter Windows zum Beispiel „Microsoft Print to PDF“) und dann "
    "noch einmal drucken.";

// The protocol as a JSON document, for the page's script.
std::string protokoll_als_json(const Protokoll &protokoll);
