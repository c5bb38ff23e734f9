// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "curve_geometry.h"
#include "reaktion_anpassung.h"
#include "reaktion_link.h"
#include "reaktion_rechnung.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The region "Reaktion": a typed reaction's experiment as the core holds it,
// and everything about it that the front ends show. The front ends draw the
// fields it describes, hand over what is typed and what is clicked, and draw
// what an action changed; they hold no rule of their own.
class ReaktionsVersuch
{
public:
    // A field of the region, as the front ends lay it out: its name (the
    // control's objectName: "anfang_0" to "anfang_3", "volumen", then the
    // heat's "ea", "delta_h" and "temperatur", empty unless an example or
    // the class fills them), its caption, and the text it holds.
    struct Feld
    {
        std::string name;
        std::string beschriftung;
        std::string text;
    };

    // What an action changed.
    enum Teil : unsigned {
        nichts = 0,
        felder_geaendert = 1u << 0, // the fields: their number, captions or texts
        lauf = 1u << 1,             // the run: list, curves, words
        reihe = 1u << 2,            // the Messreihe's rows
    };
    struct Antwort
    {
        std::string meldung;
        unsigned geaendert = nichts;
    };

    // The choices of "Beispiele": the game first (the default), then each
    // example's equation. waehlen(0) is the game, waehlen(i) example i − 1.
    static std::vector<std::string> auswahl();
    Antwort waehlen(std::size_t auswahl);
    // The game A ⇌ B of the five main fields: no reaction typed, no fields
    // of the region, the main fields for A and B in use.
    bool spiel() const { return !reaktion_; }
    // What the main fields for A and B say while a reaction is typed (to a
    // screen reader too); empty for the game.
    std::string hauptfelder_hinweis() const;

    // The equation typed into "Reaktion": the fields follow it, one start
    // amount a species and the volume. A species the equation had before
    // keeps its text; a new one starts at "0", the first educts at "1". An
    // equation that cannot be read changes nothing and says why. An empty
    // text, or the game's own name, chooses the game.
    Antwort gleichung_setzen(std::string_view text);
    // One of beispiele(): its equation, amounts and volume into the fields,
    // and the texts the main fields k1, k2 and "Spielzüge" take.
    Antwort beispiel_waehlen(std::size_t beispiel);
    const std::string &gleichung() const { return gleichung_; }
    const std::optional<Reaktion> &reaktion() const { return reaktion_; }
    const std::vector<Feld> &felder() const { return felder_; }
    void feld_tippen(std::size_t feld, std::string text);
    // A task from a link: its equation, and its amounts and volume where it
    // names them; the run shown goes. Not applied where its equation cannot
    // be read or its amounts do not fit it.
    Antwort aufgabe_setzen(const ReaktionsAufgabe &aufgabe);
    // The task as it stands, with the main fields' k1, k2 and turns, for a
    // link; none for the game.
    // With `mit_messreihe` it carries the rows of the reaction typed (a
    // row with disturbances stays out: `ohne` is told how many) and the
    // group's name.
    // With `mit_messwerten` the measured values drawn, as typed.
    std::optional<ReaktionsAufgabe> aufgabe(std::string_view k1, std::string_view k2, std::string_view spielzuege,
                                            bool berechnen, bool mit_messreihe = false,
                                            std::string_view gruppe = {}, std::size_t *ohne = nullptr,
                                            bool mit_messwerten = false) const;
    // A group's rows from its link into the Messreihe, each computed again
    // and named by its group (a table with such rows has a last column
    // "Gruppe"); a row that cannot be computed is left out and said. How
    // many came in, and the messages.
    struct Gesammelt
    {
        std::size_t zeilen = 0;
        std::string meldung;
    };
    // `herkunft`, the link's fragment, marks the rows, so that the same
    // link joins once.
    Gesammelt zeilen_sammeln(const ReaktionsAufgabe &aufgabe, std::string_view gruppe, std::string_view herkunft);
    bool hat_herkunft(std::string_view herkunft) const;
    // The rows that came in by these links taken away again (a collection
    // taken back; no undo brings them in again).
    Antwort gesammelte_zuruecknehmen(std::span<const std::string> herkuenfte);
    // The task of the run shown, as computed, with "rb=1"; none without one.
    std::optional<ReaktionsAufgabe> lauf_aufgabe() const;
    // The texts an example gives k1, k2 and "Spielzüge", after
    // beispiel_waehlen: the front end puts them into those fields.
    const std::array<std::string, 3> &hauptfelder() const { return hauptfelder_; }
    // The units of k1 and k2 for the reaction typed, as the region shows
    // them beside the main fields: "k1 in L/(mol·Spielzug)".
    std::string k1_einheit() const;
    std::string k2_einheit() const;

    // The disturbances of the next run, as typed: up to max_stoerungen rows,
    // each with a text for every column of stoerung_spalten() (the turn, a
    // change of each species, new k1 and k2, a volume, a temperature, a
    // catalyst's lowering of Ea). A new equation keeps a species' column
    // by its name.
    std::vector<Feld> stoerung_spalten() const;
    const std::vector<std::vector<std::string>> &stoerungen() const { return stoerungen_; }
    Antwort stoerung_hinzufuegen();
    Antwort stoerung_entfernen(std::size_t zeile);
    void stoerung_tippen(std::size_t zeile, std::size_t spalte, std::string text);
    // Why no further one can be added; empty while one can.
    std::string stoerungen_voll() const;

    // A click on "Berechnung" with the main fields' texts of k1, k2 and the
    // turns and the disturbances typed: the run, added to the Messreihe
    // unless it repeats its last row; or the message, and the run shown
    // before stays.
    Antwort berechnen(std::string_view k1, std::string_view k2, std::string_view spielzuege);
    const std::optional<ReaktionsRechnung> &rechnung() const { return rechnung_; }

    // The run's list (heading, a line a turn and each disturbance), its
    // words, and what the reading rule passed over.
    std::vector<std::vector<std::string>> liste() const;
    // The list a line at a time, for a front end that draws the lines in
    // view: its heading, how many lines under it, one of them, and each
    // column's widest text in characters (heading included).
    std::vector<std::string> listenkopf() const;
    std::size_t listenzeilen() const { return plaetze_.size(); }
    std::vector<std::string> listenzeile(std::size_t zeile) const;
    std::vector<std::size_t> listenbreiten() const;
    std::string worte() const;
    const std::string &lesehinweis() const { return lesehinweis_; }

    // The curves: one a species, its name as the plot's key writes it, its
    // amounts turn by turn, where it jumps, and its dash pattern ("" for a
    // solid line, else lengths of dash and gap in units of the line's
    // width), so that they are told apart by more than colour; all on one
    // scale in mol.
    struct Kurve
    {
        std::string name;
        std::vector<double> werte;
        std::vector<Sprungstelle> spruenge;
        std::vector<double> striche;
    };
    std::vector<Kurve> kurven() const;
    // The amounts' curves, whatever the view.
    std::vector<Kurve> mengen_kurven() const;
    // The amount at the plot's full height: the largest amount of the run.
    double skala() const;
    // The lines of every curve of kurven(), or with `verglichen` of
    // verglichene_kurven(), on the plot's one scale and to its right edge,
    // for a plot of that size: all at once, as the scale takes a look at
    // every run.
    std::vector<std::vector<Segment>> segmente(bool verglichen, double breite, double hoehe, double pixel) const;

    // The view "Q und K": the plot shows instead Q turn by turn (solid) and
    // the line of K_c (dashed) on a logarithmic axis of whole decades, 0 at
    // the bottom and 1 at the top; Q = 0 and an unbounded Q are left out
    // and said in the words, which add Q against K_c. Off, every run looks
    // and reads as before.
    bool q_und_k() const { return q_und_k_; }
    Antwort q_und_k_zeigen(bool an);
    // The axis's marks in that view: a decade's height (0 to 1) and its
    // label ("10⁻²", "1", "10"); none without the view or a run.
    struct Teilstrich
    {
        double hoehe;
        std::string text;
    };
    std::vector<Teilstrich> achse() const;
    // The view "Übergänge": the plot shows instead ξ_hin (solid) and ξ_rück
    // (dashed) of each turn in mol, the list adds them as two columns, and
    // the words say from which turn both are as fast (to the list's third
    // decimal) and that they go on. It and "Q und K" exclude each other.
    bool uebergaenge() const { return uebergaenge_; }
    Antwort uebergaenge_zeigen(bool an);

    // The class's own measured amounts (reaktion_messwerte_lesen's table:
    // "Spielzug" and a column a measured species), drawn over the model as
    // marks, one shape a species; K_c from the measurement beside the
    // model's; k1 and k2 fitted to them. Each reads the region's fields as
    // "Berechnung" does; a table that cannot be read changes nothing and
    // says why.
    Antwort messwerte_einzeichnen(std::string_view text);
    Antwort anpassen(std::string_view text);
    // The text as typed, kept with the lesson whether drawn or not.
    void messwerte_tippen(std::string text) { messwerte_text_ = std::move(text); }
    const std::string &messwerte_text() const { return messwerte_text_; }
    const std::vector<ReaktionsMesswert> &messwerte() const { return messwerte_; }
    const std::optional<ReaktionsAnpassung> &anpassung() const { return anpassung_; }
    // What is said of them: how many drawn and K_c from them, the fit.
    std::string messwerte_in_worten() const;
    // The texts the main fields k1 and k2 take from the fit.
    std::array<std::string, 2> angepasste_felder() const;
    // A mark of a measured value on the plot's scale: its turn, its amount,
    // and its species (0 to 3: a square, a cross, a circle, a triangle).
    struct Marke
    {
        int spielzug;
        double menge;
        std::size_t stoff;
    };
    std::vector<Marke> marken() const;

    // Everything the plot draws, on one scale: the curves, the compared
    // rows' grey curves and the key's name for them, the amount at the full
    // height, the turn at the right edge (the longest run's last), the axis
    // and the marks.
    struct Zeichnung
    {
        std::vector<Kurve> kurven;
        std::vector<Kurve> verglichen;
        std::string vergleich_name; // "verglichene Läufe", where any is drawn
        double skala = 0.0;
        std::size_t letzter = 0;
        std::vector<Teilstrich> achse;
        std::vector<Marke> marken;
    };
    Zeichnung zeichnung() const;
    std::size_t letzter_spielzug() const;

    // The Messreihe of reaction runs: a row a run, each with its own headings,
    // so that rows of different reactions are never mixed up.
    const std::vector<ReaktionsZeile> &zeilen() const { return zeilen_; }
    // The rows as tables, one for each reaction (and set of columns) in the
    // order of its first row, headed by its equation.
    struct Tabelle
    {
        std::string reaktion;
        std::vector<std::string> spalten;
        std::vector<std::vector<std::string>> zeilen;
        std::vector<std::size_t> nummern; // each row's place in zeilen()
        // Each row's name in its table ("Lauf 2", beside its box for
        // comparing) and its button's ("Lauf 2 entfernen").
        std::vector<std::string> laeufe = {};
        std::vector<std::string> entfernen = {};
        // Where its settled rows have several temperatures, what ln K_c
        // against 1/T gives ("ln K_c gegen 1/T aus 5 Zeilen: Steigung 11066
        // K, also ΔH = −92,0 kJ/mol (van 't Hoff)."); else empty.
        std::string hinweis = {};
    };
    std::vector<Tabelle> tabellen() const;
    // The tables for a spreadsheet: each its equation, its headings and its
    // rows, tab-separated, one number a cell; a blank line between tables.
    std::string tabellen_als_text() const;
    std::string reihe_leer_in_worten() const;
    // A row removed, or all of them by leeren(): "Rückgängig" brings the
    // last removal back, each row at its place (before rows added since).
    // What it did, in words for the status line; empty before any.
    Antwort zeile_entfernen(std::size_t zeile);
    bool rueckgaengig_moeglich() const { return entfernt_.has_value(); }
    Antwort rueckgaengig();
    const std::string &reihe_in_worten() const { return reihe_worte_; }
    // Rows compared in the plot: each drawn grey under the run shown, a
    // species with its own dashes, on one scale with it, in the amounts'
    // view. Only a row of the reaction typed can be compared.
    bool vergleichbar(std::size_t zeile) const;
    bool verglichen(std::size_t zeile) const;
    Antwort vergleichen(std::size_t zeile, bool an);
    std::vector<Kurve> verglichene_kurven() const;
    // What they show, for a screen reader, after the run's words: "Zum
    // Vergleich grau: Lauf 2 mit 0,845 mol Ethylethanoat am Ende." Empty
    // while none is drawn.
    std::string vergleich_in_worten() const;
    Antwort leeren();

    // What a lesson keeps of the region, and the region as kept: the run
    // and the rows computed again from their inputs; a row that cannot be
    // computed (a file changed by hand) is left out and false returned.
    ReaktionsStand stand() const;
    bool stand_setzen(const ReaktionsStand &stand);

    // The region as one JSON object, for the page: "spiel", "gleichung",
    // "auswahl" (the choice shown: an index into auswahl(), or -1 for a
    // typed equation), "namen" (auswahl()), "felder" (name, caption, text each), "einheiten",
    // "hinweis" (hauptfelder_hinweis), "worte", "kurven" (name and dash
    // pattern each), "tabellen" (reaction, columns, rows each) and "leer"
    // (reihe_leer_in_worten), "rueckgaengig" (rueckgaengig_moeglich),
    // "reihe_worte" (reihe_in_worten), "verglichen" (each row's, in zeilen()'s order:
    // 1 compared, 0 not, -1 not comparable), "vergleich" (the grey curves'
    // count), "skala" and "letzter" (the plot's amount at
    // its top and its last turn), "marken" (turn, amount, species each),
    // "messwerte_worte", "angepasst" (k1 and k2 for the fields, or none),
    // "q_und_k", "uebergaenge", "achse" (height and label each),
    // "stoerung_spalten" (name and caption each),
    // "stoerungen" (the rows' texts) and "voll" (stoerungen_voll); with
    // `mit_liste` also "kopf", "listenzeilen" and "breiten" (listenbreiten).
    std::string als_json(bool mit_liste) const;

private:
    std::variant<ReaktionsRechnung, std::string> rechnen(const ReaktionsEingabe &eingabe) const;
    std::string lesehinweis_von(const ReaktionsEingabe &eingabe) const;
    // The decades the view "Q und K" spans: [unten, oben], at least one.
    std::pair<int, int> dekaden() const;
    // The table read with the fields' volume; or the message.
    std::variant<std::vector<ReaktionsMesswert>, std::string> messwerte_lesen(std::string_view text) const;
    void felder_anlegen(const Reaktion &neu, const std::vector<std::string> &anfang, std::string volumen,
                        std::array<std::string, 3> waerme);
    const Feld &feld(std::string_view name) const;

    std::string gleichung_;
    std::optional<Reaktion> reaktion_;
    std::vector<Feld> felder_;
    std::vector<std::vector<std::string>> stoerungen_;
    std::array<std::string, 3> hauptfelder_;
    std::optional<ReaktionsRechnung> rechnung_;
    std::optional<ReaktionsEingabe> eingabe_; // what rechnung_ was computed from
    std::vector<ReaktionsListenplatz> plaetze_; // of the list's lines
    std::string lesehinweis_;
    std::vector<ReaktionsZeile> zeilen_;
    std::vector<ReaktionsEingabe> zeilen_eingaben_;
    std::vector<std::optional<ReaktionsLauf>> vergleich_; // a row's run where it is compared
    std::vector<std::string> gruppen_;                   // a row's group, where collected
    std::vector<std::string> herkunft_;                  // and the link it came in
    // The rows of the last removal, each with its place, for "Rückgängig".
    struct Entfernt
    {
        std::vector<std::size_t> plaetze;
        std::vector<ReaktionsZeile> zeilen;
        std::vector<ReaktionsEingabe> eingaben;
        std::vector<std::optional<ReaktionsLauf>> vergleich;
        std::vector<std::string> gruppen;
        std::vector<std::string> herkunft;
    };
    std::optional<Entfernt> entfernt_;
    std::string reihe_worte_;
    // Takes the rows at these places (ascending) away, and gives them.
    Entfernt wegnehmen(const std::vector<std::size_t> &plaetze);
    bool q_und_k_ = false;
    bool uebergaenge_ = false;
    std::vector<ReaktionsMesswert> messwerte_;
    std::optional<ReaktionsAnpassung> anpassung_;
    std::string messwerte_text_; // as typed
};
