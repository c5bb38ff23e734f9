// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "compared_runs.h"
#include "compute_command.h"
#include "curve_geometry.h"
#include "ergebnis_sammlung.h"
#include "gezeigter_lauf.h"
#include "messreihe.h"
#include "messwerte.h"
#include "model_fit.h"
#include "protokoll.h"
#include "reaktions_versuch.h"
#include "simulation.h"
#include "stunde_datei.h"
#include "task_link.h"
#include "vorhersage.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a lesson holds while the window or the page is open: the run shown
// and the numbers it was read from, the disturbances as typed, the
// Messreihe and the runs compared from it, the measured values drawn and
// the fit made from them, and the links whose rows have joined. Each action of
// the front ends applies here, and the rules that tie these together live
// here alone; an action tells what it changed, and the front end draws that
// anew.
class Stunde
{
public:
    // How many task links a lesson remembers as applied: the newest.
    static constexpr std::size_t max_aufgaben = 1000;
    // What an action changed.
    enum Teil : unsigned {
        nichts = 0,
        lauf = 1u << 0,      // the run shown: list, curves, words
        reihe = 1u << 1,     // the Messreihe's rows
        vergleich = 1u << 2, // the runs compared in the plot
        marken = 1u << 3,    // the measured values drawn
        angepasst = 1u << 4, // the fit, made or gone
        felder_gesetzt = 1u << 5,     // texts for the fields a task names: feldtexte()
        stoerungen_gesetzt = 1u << 6, // the disturbances as typed: stoerungsfelder()
        messwerte_gesetzt = 1u << 7,  // the "Messwerte" area's text: the values drawn
        ansicht = 1u << 8,            // the view "Übergänge" or "Q und K", on or off
        regel_gesetzt = 1u << 9,      // the rule chosen for the next run: regel()
        liste_geleert = 1u << 10,     // the turn list emptied: a click on "Berechnung" empties it
                                      // first, whatever it finds in the fields
        reaktion_gesetzt = 1u << 11,  // the region "Reaktion" as a whole: reaktion()
        vorhersage_geaendert = 1u << 12, // the prediction asked for, given or answered
    };

    // The five texts of a disturbance's fields, as typed.
    using StoerungFelder = ::StoerungFelder;

    // The answer to an action: a message to show (empty when none), and
    // what changed.
    struct Antwort
    {
        std::string meldung;
        unsigned geaendert = nichts;
        // What a screen reader hears of the change where nothing in view
        // that has the focus tells it (a view switched by its shortcut).
        std::string ansage = {};
    };

    // The disturbances as typed, which the next run, fit and share link
    // apply.
    void stoerungen_tippen(std::vector<StoerungFelder> texte) { stoerungsfelder_ = std::move(texte); }
    const std::vector<StoerungFelder> &stoerungsfelder() const { return stoerungsfelder_; }

    // A click on "Berechnung" with the five fields' texts and the
    // disturbances typed (see berechnung_auswerten). After a message the run
    // shown before stays; else the run is shown and added to the Messreihe,
    // unless it repeats its last row.
    Antwort berechnen(const FieldTexts &texte);
    // What a screen reader hears when the run is done; it names the fields
    // whose texts were not read whole.
    std::string ansage() const;
    // What the reading rule passed over in the texts of the run shown, in
    // one line to show under the fields: empty where every text was read
    // whole.
    const std::string &lesehinweis() const { return lauf_.lesehinweis(); }

    // A task from a link (a whole link, or its part from "#") over the
    // fields' texts as they stand: the texts it names go into the fields
    // (feldtexte()), its disturbances replace those typed where it names
    // any or asks for its run, the run shown goes, its rows join the
    // Messreihe once for each link (the same link again adds none), its
    // measured values are drawn, and "Berechnung" runs where it asks. A
    // link that holds no task changes nothing and says why.
    Antwort aufgabe_anwenden(std::string_view link, const FieldTexts &felder);
    // The texts the last task applied gives the fields it names.
    const std::array<std::optional<std::string>, 5> &feldtexte() const { return feldtexte_; }

    // The share link for the fields' texts, with the disturbances typed and,
    // where asked, the Messreihe's rows and the measured values drawn: its
    // fragment (without "#"), or none and the reason why, which says what
    // helps.
    struct Teilen
    {
        std::string fragment;
        std::string grund; // why there is no fragment, or what it leaves out
    };
    // With the Messreihe, a group's name (at most aufgabe_gruppe_zeichen
    // characters) goes with its rows, and each row's prediction with it.
    // "Erst vorhersagen" asks the group for its prediction before the run.
    Teilen teilen(const FieldTexts &felder, bool berechnen, bool mit_messreihe, bool mit_messwerten,
                  std::string_view gruppe = {}, bool erst_vorhersagen = false) const;

    // "Erst vorhersagen": a task that asks for the group's prediction shows
    // no result of it before the prediction is given — "Berechnung" asks
    // for it, a link's run waits for it. The prediction is the amounts of A
    // and B after the last turn and an answer to each of the three
    // statements (aussagen), typed into fields the core names; it can be
    // changed until the run, which fixes it. The run's row in the Messreihe
    // holds it, and says where the group gave it after it had seen a result
    // of the task here (a run with the same numbers, also before "Neu
    // beginnen").
    bool vorhersage_verlangt() const { return erst_vorhersagen_; }
    // Asked for and not given yet: nothing of the task's result is shown.
    bool vorhersage_offen() const { return erst_vorhersagen_ && !vorhersage_; }
    // The run has fixed it.
    bool vorhersage_fest() const { return vorhersage_fest_; }
    const std::optional<Vorhersage> &vorhersage() const { return vorhersage_; }
    // The request, for the panel and a screen reader.
    std::string vorhersage_bitte() const;
    // The fields of the prediction: caption and text as typed, one a
    // species ("Anzahl der Teilchen A nach dem letzten Spielzug").
    struct VorhersageFeld
    {
        std::string beschriftung;
        std::string text;
    };
    std::vector<VorhersageFeld> vorhersage_felder() const;
    // The answers chosen so far, one a statement.
    const std::array<std::optional<Einschaetzung>, 3> &vorhersage_wahl() const { return vorhersage_wahl_; }
    void vorhersage_tippen(std::size_t feld, std::string text);
    void vorhersage_waehlen(std::size_t aussage, std::optional<Einschaetzung> antwort);
    // "Vorhersage abgeben": the fields and answers read; the message says
    // what is missing. Where a link asked for its run, it runs now with the
    // fields' texts.
    Antwort vorhersage_abgeben(const FieldTexts &felder);
    // After the run: the prediction beside the result, and each statement
    // with the group's answer and what the run shows; empty before.
    std::string vorhersage_ergebnis() const;
    // Whether the run shows it: vorhersage_ergebnis() is not empty.
    bool vorhersage_beantwortet() const { return erst_vorhersagen_ && vorhersage_ && vorhersage_fest_ && hat_lauf(); }
    // The class's predictions in the Messreihe, for the teacher to read
    // out: each statement's three counts and the mean deviation of the
    // amounts; empty where no row holds one.
    std::string vorhersagen_der_klasse() const;
    // The run shown goes, as when a link's task replaces it; the Messreihe
    // and the measured values stay.
    Antwort lauf_vergessen();

    // A link's rows, each computed again with its disturbances (one list a
    // row, where given), after those the Messreihe holds. A row that a
    // typed run would refuse stays out, and the message names it and why.
    Antwort zeilen_nachrechnen(std::span<const std::array<double, 5>> zeilen,
                               std::span<const std::vector<Stoerung>> stoerungen = {},
                               std::span<const Regel> regeln = {}, const std::string &gruppe = {},
                               const std::string &herkunft = {},
                               std::span<const std::optional<Vorhersage>> vorhersagen = {});
    // "Ergebnisse sammeln": every link in the text (links_im_text), in its
    // order, adds its rows to the Messreihe under its group's name, or
    // "Link n" where it names none; the same link again, now or later, adds
    // none. The fields, the run shown and the measured values stay. One
    // message names each link that cannot be read or holds no rows, while
    // the others join; sammlung_in_worten() says what joined.
    Antwort ergebnisse_sammeln(std::string_view text);
    // With the class's predictions after what joined, where rows hold any.
    std::string sammlung_in_worten() const;
    // The camera reads one code at a time, over and over while it is held
    // up. Every code after kamera_beginnen() joins one collection, which one
    // undo takes back whole; a code whose rows joined before adds nothing.
    // code_in_worten() says what the last code brought ("Gruppe Rot: 2
    // Zeilen", "Gruppe Rot: schon in der Messreihe"), empty where it could
    // not be read and the message says why. A code seen since the camera
    // began is passed over: none.
    void kamera_beginnen();
    std::optional<Antwort> code_sammeln(std::string_view text);
    const std::string &code_in_worten() const { return sammlung_.code_in_worten(); }
    // What is said when the camera stops: the codes it read.
    std::string kamera_aus_in_worten() const;
    // Takes the rows of the last collection back at once, and forgets its
    // links, so that they join again; only until the Messreihe changes
    // otherwise.
    Antwort sammlung_zuruecknehmen();
    bool sammlung_zuruecknehmbar() const { return sammlung_.zuruecknehmbar(); }
    Antwort im_diagramm_setzen(std::size_t zeile, bool gezeigt);
    // Removes the given rows (ascending) at once, so that one undo brings
    // them back.
    Antwort entfernen(std::span<const std::size_t> zeilen);
    Antwort leeren();
    // The Messreihe's one undo: takes the last collection back while it can
    // be (as sammlung_zuruecknehmen), else brings back the rows of the last
    // removal or emptying; nothing changes where there is neither.
    // rueckgaengig_in_worten() says what it did.
    Antwort rueckgaengig();
    bool rueckgaengig_moeglich() const { return sammlung_zuruecknehmbar() || messreihe_.rueckgaengig_moeglich(); }
    const std::string &rueckgaengig_in_worten() const { return rueckgaengig_worte_; }

    // "Einzeichnen": the area's text read; a text of blanks only takes the
    // marks away. After a message the values drawn stay.
    Antwort messwerte_einzeichnen(std::string_view text);
    // A link's values, drawn as they are.
    Antwort messwerte_setzen(std::vector<Messwert> werte);
    // "Modell anpassen": the area's text drawn first, then the fit made
    // from its values, with the fields' texts for A and B as the start
    // where turn 0 is not measured, and the disturbances typed, as the
    // class made them. A fit made before goes in any case.
    Antwort anpassen(std::string_view text, std::string_view feld_a, std::string_view feld_b);
    // The fit goes once it no longer belongs to the values drawn, to the
    // area's text and to the disturbances typed.
    Antwort anpassung_pruefen(std::string_view text);

    // The whole lesson, with the fields' texts and the "Messwerte" area's
    // text that the front end holds: as it is kept on the device after
    // every change, and as "Speichern" writes it (stunde_als_datei).
    StundenStand stand(const FieldTexts &felder, std::string_view messwerte_text) const;
    std::string als_datei(const FieldTexts &felder, std::string_view messwerte_text) const;
    // The lesson kept on the device, brought back at the start: the fields'
    // texts (feldtexte()), the area's text (messwerte_text()) and the rest
    // as they were. Where it cannot be read, the lesson stays empty and the
    // message says so. stunde_in_worten() says what came back; empty where
    // the lesson kept was an empty one.
    Antwort wiederherstellen(std::string_view datei);
    // "Öffnen": the file's rows join the Messreihe (none where they are in
    // it already, in their order), and its fields, disturbances, rule, view,
    // measured values, fit and run shown replace the lesson's. One
    // zuruecknehmen() takes it back. A file that cannot be read changes
    // nothing and the message says why.
    Antwort datei_oeffnen(std::string_view datei, const FieldTexts &felder, std::string_view messwerte_text);
    // Several files in one step, in order (thirty groups' files): the rows
    // of each join, the last readable one's fields and the rest replace the
    // lesson's, one zuruecknehmen() takes them all back, and the message
    // names each file that cannot be read by its name.
    struct Datei
    {
        std::string name;
        std::string text;
        // Where the system did not let the program read it: the system's
        // reason, said with the file's name.
        std::string nicht_lesbar = {};
    };
    Antwort dateien_oeffnen(std::span<const Datei> dateien, const FieldTexts &felder, std::string_view messwerte_text);
    // "Neu beginnen": an empty lesson, its fields as at the start; the task
    // links applied before may be applied again.
    Antwort neu_beginnen(const FieldTexts &felder, std::string_view messwerte_text);
    // Takes the last "Neu beginnen" or file opened back, while nothing has
    // changed since.
    bool zuruecknehmbar(const FieldTexts &felder, std::string_view messwerte_text) const;
    Antwort zuruecknehmen(const FieldTexts &felder, std::string_view messwerte_text);
    // What the last of those did, in one line to show and to hear.
    const std::string &stunde_in_worten() const { return stunde_worte_; }
    // The text the "Messwerte" area gets where messwerte_gesetzt changed.
    const std::string &messwerte_text() const { return messwerte_text_; }

    bool hat_lauf() const { return lauf_.da(); }
    // The run shown; before the first, the model as it starts.
    const Simulation &simulation() const { return lauf_.simulation(); }
    // The counts of A and B of the run shown, turns 0 to the last; empty
    // before the first run.
    std::span<const double> a() const { return lauf_.a(); }
    std::span<const double> b() const { return lauf_.b(); }
    // The disturbances of the run shown, in order.
    std::vector<Stoerung> stoerungen() const { return lauf_.stoerungen(); }
    // The five numbers of the run shown, as read.
    const std::optional<std::array<double, 5>> &werte() const { return lauf_.werte(); }
    const Messreihe &messreihe() const { return messreihe_; }
    // The region "Reaktion": a typed reaction's experiment beside the game.
    ReaktionsVersuch &reaktion() { return reaktion_; }
    const ReaktionsVersuch &reaktion() const { return reaktion_; }
    // The runs of the rows ticked "im Diagramm", in their order.
    const std::vector<Verlauf> &verglichen() const { return verglichen_; }
    // Changes whenever verglichen() does.
    int vergleich_stand() const { return vergleich_stand_; }
    const std::vector<Messwert> &messwerte() const { return messwerte_; }
    const std::optional<Anpassung> &anpassung() const { return anpassung_; }

    // Where the run shown jumps at its disturbances: curve 0 (A) or 1 (B).
    std::vector<Sprungstelle> sprungstellen(int kurve) const { return lauf_.sprungstellen(kurve); }

    // The rule the next run, fit and share link take, as the disturbances
    // typed: the program's own ("nacheinander") until another is chosen. A
    // fit made under the other goes.
    Antwort regel_waehlen(Regel regel);
    // The other rule than the one chosen (a key that switches between them).
    Antwort regel_umschalten();
    Regel regel() const { return regel_; }

    // The view "Übergänge": the plot draws the two transfers of every turn
    // instead of the counts, and says them.
    Antwort uebergaenge_zeigen(bool an);
    bool uebergaenge() const { return uebergaenge_; }
    // The view "Q und K": the plot draws Q = B : A turn by turn (solid)
    // against K (dashed) on a logarithmic axis, and the words add Q against
    // K. It and "Übergänge" exclude each other.
    Antwort q_und_k_zeigen(bool an);
    bool q_und_k() const { return q_und_k_; }

    // What the plot draws: the run's curves (its counts, or with the view
    // "Übergänge" its two transfers, A -> B as curve 0, turn 0 holding the
    // transfers at the start, those of turn 1), where they jump, the runs
    // compared and the measured values (none with the view on), and the
    // one scale of them all. With the view "Q und K" the curves are Q and K
    // as heights from 0 to 1 (the scale's reference), and the axis holds
    // their decades; else it is empty.
    struct Zeichnung
    {
        std::span<const double> a;
        std::span<const double> b;
        std::vector<Sprungstelle> spruenge_a;
        std::vector<Sprungstelle> spruenge_b;
        std::span<const Verlauf> verglichen;
        std::span<const Messwert> messwerte;
        Skala skala;
        std::span<const ReaktionsVersuch::Teilstrich> achse = {};
        // The second curve dashed: B -> A, or K.
        bool b_gestrichelt = false;
        // The group's predicted A and B at the last turn, after the run of a
        // task that asked for them: a circle for A, a diamond for B.
        std::optional<std::array<double, 2>> vorhersage = {};
    };
    Zeichnung zeichnung() const;
    // Where the prediction's marks stand on a plot of this size: A's, then
    // B's (ist_a false); none while zeichnung() holds no prediction.
    std::vector<Marke> vorhersage_marken(double breite, double hoehe) const;
    // The one scale of the run, the compared runs and the marks.
    Skala skala() const;
    // The plot's description for a screen reader: the run, the compared
    // runs, the measured values.
    std::string diagramm_in_worten() const;
    // Whether the plot holds anything to copy as a picture: a run, a
    // compared run or measured values.
    bool bild_kopierbar() const;
    // The link that opens the run shown (the address, "#", the fragment);
    // empty before the first run.
    std::string link(std::string_view adresse) const;
    // The Versuchsprotokoll of what is shown, printed on the given day.
    Protokoll versuchsprotokoll(std::string_view adresse, std::string_view datum) const;

private:
    std::optional<std::string> neue_aufgabe(std::string_view link);
    Antwort reaktion_anwenden(const ReaktionsAufgabe &aufgabe, std::string_view link, const FieldTexts &felder);
    Antwort reihe_geaendert(unsigned geaendert);
    Antwort gesammelt(ErgebnisSammlung::Ergebnis ergebnis);
    // Replaces the whole lesson; tells everything changed.
    Antwort stand_setzen(StundenStand stand);
    // Whether the disturbances typed are those the fit was made with.
    bool stoerungen_der_anpassung() const;
    std::vector<StoerungTexts> stoerungstexte() const;
    // The counts' curves, the compared runs and the values in words.
    std::string anzahlen_in_worten() const;

    // The run: what is shown, and the choices the next one takes.
    GezeigterLauf lauf_;
    bool zeile_neu_ = false;
    bool uebergaenge_ = false;
    bool q_und_k_ = false;
    Regel regel_ = Regel::nacheinander;
    std::vector<StoerungFelder> stoerungsfelder_;
    // The Messreihe, the runs compared from it and its collection.
    Messreihe messreihe_;
    std::vector<Verlauf> verglichen_;
    std::vector<Messung> verglichene_werte_; // the rows they were computed from
    int vergleich_stand_ = 0;
    ErgebnisSammlung sammlung_;
    std::string rueckgaengig_worte_;
    ReaktionsVersuch reaktion_;
    // The measured values drawn and the fit made from them.
    std::vector<Messwert> messwerte_;
    std::string messwerte_text_;
    std::optional<Anpassung> anpassung_;
    // The task in: the texts it gives the fields, the links applied (their
    // fragments), each once.
    std::array<std::optional<std::string>, 5> feldtexte_;
    std::vector<std::string> aufgaben_;
    // The lesson before the last "Neu beginnen" or file opened, and the
    // lesson right after it: it can be taken back while nothing changed.
    std::string vorher_;
    std::string nachher_;
    std::string stunde_worte_;
    // The prediction a task asks for.
    bool erst_vorhersagen_ = false;
    std::array<std::string, 2> vorhersage_texte_;
    std::array<std::optional<Einschaetzung>, 3> vorhersage_wahl_;
    std::optional<Vorhersage> vorhersage_;
    bool vorhersage_fest_ = false;    // the run fixed it
    bool wartet_ = false;             // the link's run waits for it
    // The tasks (their five numbers) whose result was seen here, the newest
    // last; kept over "Neu beginnen".
    std::vector<std::string> gesehen_;
    void gesehen_merken();
};
