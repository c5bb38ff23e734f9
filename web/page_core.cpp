// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The core as the page calls it from JavaScript: plain C functions over the
// same model, list lines, plot lines and words as the desktop window's. The
// lesson's state is the core's, as the window's is; the page only forwards
// its actions and draws what they changed: each action returns the bits of
// Stunde::Teil that it changed, and core_message() its message. Texts cross
// as UTF-8: the page hands in a pointer and a length, and each text handed
// out stays valid until the next call that hands one out.
#include "compute_command.h"
#include "conversions.h"
#include "curve_geometry.h"
#include "json_text.h"
#include "model_fit.h"
#include "protokoll.h"
#include "qr_code.h"
#include "run_in_words.h"
#include "stunde.h"
#include "task_link.h"
#include "task_link_reasons.h"
#include "turn_lines.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
// Built natively for the tests, which call the same functions.
#define EMSCRIPTEN_KEEPALIVE
#endif

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

Stunde stunde;
std::vector<TurnLine> lines; // what the list holds: empty after a message
std::string handed_out;
std::string message;      // of the last action
std::string announcement; // of the last action
std::string no_link_why; // of the last fragment asked for
std::vector<double> segments;
QrModules code;
std::vector<double> marks;
std::vector<Stunde::Datei> files; // to open in one step


// What an action changed, its message kept for core_message().
int answered(Stunde::Antwort antwort)
{
    message = std::move(antwort.meldung);
    announcement = std::move(antwort.ansage);
    return int(antwort.geaendert);
}

// The list's lines after the whole lesson changed.
int lesson_answered(Stunde::Antwort antwort)
{
    const int changed = answered(std::move(antwort));
    if (changed & Stunde::lauf)
        lines = stunde.hat_lauf() ? turn_lines(stunde.simulation()) : std::vector<TurnLine>();
    return changed;
}

std::string_view text_of(const char *text, int length)
{
    return {text, std::size_t(length)};
}

const char *hand_out(std::string text)
{
    handed_out = std::move(text);
    return handed_out.c_str();
}

std::vector<std::size_t> rows_in(const int *rows, int count, std::size_t size)
{
    std::vector<std::size_t> chosen;
    for (const int row : std::span(rows, std::size_t(count))) {
        if (row >= 0 && std::size_t(row) < size)
            chosen.push_back(std::size_t(row));
    }
    return chosen;
}

void hand_out_segments(std::span<const double> counts, std::span<const Sprungstelle> spruenge, const Skala &skala,
                       double width, double height, double pixel_ratio)
{
    segments.clear();
    for (const Segment &s :
         drawn_segments(counts, spruenge, skala.reference, width, height, pixel_ratio, skala.right_turn))
        segments.insert(segments.end(), {s.x1, s.y1, s.x2, s.y2});
}

std::vector<TurnLine> rows_of(const int *rows, int count)
{
    std::vector<TurnLine> chosen;
    chosen.reserve(std::size_t(count));
    for (const int row : std::span(rows, std::size_t(count))) {
        if (row >= 0 && std::size_t(row) < lines.size())
            chosen.push_back(lines[std::size_t(row)]);
    }
    return chosen;
}

} // namespace

extern "C" {

// The disturbances as typed in the page's "Störung" region, which the next
// run, fit and link apply: core_stoerungen_leeren(), then core_stoerung() for
// each, in order, with its five texts (turn, change of A, change of B, new
// k1, new k2).
EMSCRIPTEN_KEEPALIVE void core_stoerungen_leeren()
{
    stunde.stoerungen_tippen({});
}

EMSCRIPTEN_KEEPALIVE void core_stoerung(const char *n, int n_length, const char *a, int a_length, const char *b,
                                        int b_length, const char *k1, int k1_length, const char *k2, int k2_length)
{
    std::vector<Stunde::StoerungFelder> texte = stunde.stoerungsfelder();
    texte.push_back({std::string(text_of(n, n_length)), std::string(text_of(a, a_length)),
                     std::string(text_of(b, b_length)), std::string(text_of(k1, k1_length)),
                     std::string(text_of(k2, k2_length))});
    stunde.stoerungen_tippen(std::move(texte));
}

// The disturbances as the core holds them typed (after a link set them):
// how many, and field 0 to 4 of disturbance `index`.
EMSCRIPTEN_KEEPALIVE int core_stoerungen_count()
{
    return int(stunde.stoerungsfelder().size());
}

EMSCRIPTEN_KEEPALIVE const char *core_stoerung_text(int index, int field)
{
    return hand_out(stunde.stoerungsfelder().at(std::size_t(index)).at(std::size_t(field)));
}

// The message of the last action, empty where it gave none.
EMSCRIPTEN_KEEPALIVE const char *core_message()
{
    return hand_out(message);
}

// What a screen reader hears of the last action, where nothing else tells it.
EMSCRIPTEN_KEEPALIVE const char *core_announcement()
{
    return hand_out(announcement);
}

// Where the run shown was disturbed, on an area `width` wide: the x of each
// disturbance's turn, on the plot's scale; core_mark_count() does not count
// them: core_stoerung_count() does.
EMSCRIPTEN_KEEPALIVE const double *core_stoerung_marks(double width)
{
    marks.clear();
    const Stunde::Zeichnung z = stunde.zeichnung();
    for (const Sprungstelle &s : z.spruenge_a)
        marks.push_back(turn_x(s.spielzug, z.a.size() - 1, width, z.skala.right_turn));
    return marks.data();
}

EMSCRIPTEN_KEEPALIVE int core_stoerung_count()
{
    return int(stunde.sprungstellen(0).size());
}

FieldTexts field_texts(const char *a, int a_length, const char *b, int b_length, const char *k1, int k1_length,
                       const char *k2, int k2_length, const char *z, int z_length)
{
    return {text_of(a, a_length), text_of(b, b_length), text_of(k1, k1_length), text_of(k2, k2_length),
            text_of(z, z_length)};
}

// A click on "Berechnung" with the five typed texts. The list is emptied
// first, as the window's is.
EMSCRIPTEN_KEEPALIVE int core_compute(const char *a, int a_length, const char *b, int b_length, const char *k1,
                                      int k1_length, const char *k2, int k2_length, const char *z, int z_length)
{
    lines.clear();
    const int changed = answered(
        stunde.berechnen(field_texts(a, a_length, b, b_length, k1, k1_length, k2, k2_length, z, z_length)));
    if (changed & Stunde::lauf)
        lines = turn_lines(stunde.simulation());
    return changed;
}

// What the reading rule passed over in the texts of the run shown.
EMSCRIPTEN_KEEPALIVE const char *core_reading_hint()
{
    return hand_out(stunde.lesehinweis());
}

EMSCRIPTEN_KEEPALIVE int core_line_count()
{
    return int(lines.size());
}

// 0 for the heading, 1 for the rule, 2 for a turn.
EMSCRIPTEN_KEEPALIVE int core_line_kind(int row)
{
    return int(lines.at(std::size_t(row)).kind);
}

EMSCRIPTEN_KEEPALIVE const char *core_shown_line(int row)
{
    return hand_out(shown_line(lines.at(std::size_t(row))));
}

// What a screen reader says for the line, with the text it shows; with the
// view "Übergänge" on, a turn's transfers too, as they copy.
EMSCRIPTEN_KEEPALIVE const char *core_named_line(int row)
{
    return hand_out(named_line(lines.at(std::size_t(row)), stunde.uebergaenge()));
}

// The given rows, in the given order, as the clipboard's text and table.
EMSCRIPTEN_KEEPALIVE const char *core_copied_text(const int *rows, int count)
{
    return hand_out(lines_as_text(rows_of(rows, count), stunde.uebergaenge()));
}

EMSCRIPTEN_KEEPALIVE const char *core_copied_table(const int *rows, int count)
{
    return hand_out(lines_as_table(rows_of(rows, count), stunde.uebergaenge()));
}

// The lines of curve 0 (A) or 1 (B) on an area of the given size in CSS
// pixels, `pixel_ratio` device pixels to the CSS pixel: four numbers per
// line (x1, y1, x2, y2); core_segment_count() tells how many lines. None
// before the first run. The scale is shared with the compared runs.
EMSCRIPTEN_KEEPALIVE const double *core_drawn_segments(int curve, double width, double height, double pixel_ratio)
{
    segments.clear();
    const Stunde::Zeichnung z = stunde.zeichnung();
    if (stunde.hat_lauf())
        hand_out_segments(curve == 0 ? z.a : z.b, curve == 0 ? z.spruenge_a : z.spruenge_b, z.skala, width, height,
                          pixel_ratio);
    return segments.data();
}

// The same for curve 0 or 1 of the compared run `run` (0 to
// core_compared_count() - 1), on the same scale.
EMSCRIPTEN_KEEPALIVE const double *core_compared_segments(int run, int curve, double width, double height,
                                                          double pixel_ratio)
{
    const Stunde::Zeichnung z = stunde.zeichnung();
    const Verlauf &verlauf = z.verglichen[std::size_t(run)];
    hand_out_segments(curve == 0 ? verlauf.a : verlauf.b, curve == 0 ? verlauf.spruenge_a : verlauf.spruenge_b,
                      z.skala, width, height, pixel_ratio);
    return segments.data();
}

EMSCRIPTEN_KEEPALIVE int core_compared_count()
{
    return int(stunde.zeichnung().verglichen.size());
}

// What the compared runs' lines depend on besides the area: the runs and
// the shared scale. The page keeps them drawn while these stay the same.
EMSCRIPTEN_KEEPALIVE const char *core_compared_key()
{
    const Skala skala = stunde.zeichnung().skala;
    return hand_out(std::to_string(stunde.vergleich_stand()) + (stunde.uebergaenge() ? " u " : " ")
                    + format_kuerzest(skala.reference, '.', false) + " " + std::to_string(skala.right_turn));
}

EMSCRIPTEN_KEEPALIVE int core_segment_count()
{
    return int(segments.size() / 4);
}

EMSCRIPTEN_KEEPALIVE const char *core_plot_description()
{
    return hand_out(stunde.diagramm_in_worten());
}

EMSCRIPTEN_KEEPALIVE const char *core_run_announcement()
{
    return hand_out(stunde.ansage());
}

// A task from a link (UTF-8) over the five fields' texts as they stand:
// what it changed; then core_field_named() and core_field_text() give the
// texts for the fields it names, core_stoerungen_count() and
// core_stoerung_text() the disturbances, core_measured_text() the values'
// text. The run shown goes; where the link asks for its run, it is shown.
EMSCRIPTEN_KEEPALIVE int core_apply_task(const char *link, int length, const char *a, int a_length, const char *b,
                                         int b_length, const char *k1, int k1_length, const char *k2, int k2_length,
                                         const char *z, int z_length)
{
    const int changed = answered(stunde.aufgabe_anwenden(
        text_of(link, length), field_texts(a, a_length, b, b_length, k1, k1_length, k2, k2_length, z, z_length)));
    if (changed & Stunde::lauf)
        lines = stunde.hat_lauf() ? turn_lines(stunde.simulation()) : std::vector<TurnLine>();
    return changed;
}

EMSCRIPTEN_KEEPALIVE int core_field_named(int field)
{
    return stunde.feldtexte().at(std::size_t(field)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char *core_field_text(int field)
{
    return hand_out(stunde.feldtexte().at(std::size_t(field)).value_or(""));
}

// The measured values drawn, as the text for the "Messwerte" area.
EMSCRIPTEN_KEEPALIVE const char *core_measured_text()
{
    return hand_out(messwerte_als_text(stunde.messwerte()));
}

// The "Messwerte" area's text as a lesson kept or opened holds it.
EMSCRIPTEN_KEEPALIVE const char *core_lesson_measured_text()
{
    return hand_out(stunde.messwerte_text());
}

// The fragment of the share link for these texts, with the disturbances
// typed, and the Messreihe's rows and the measured values where asked;
// empty where none can be made, and core_task_no_link() says why.
EMSCRIPTEN_KEEPALIVE const char *core_task_fragment(const char *a, int a_length, const char *b, int b_length,
                                                    const char *k1, int k1_length, const char *k2, int k2_length,
                                                    const char *z, int z_length, const char *gruppe,
                                                    int gruppe_length, int berechnen, int mit_messreihe,
                                                    int mit_messwerten, int erst_vorhersagen)
{
    Stunde::Teilen teilen = stunde.teilen(field_texts(a, a_length, b, b_length, k1, k1_length, k2, k2_length, z,
                                                      z_length),
                                          berechnen != 0, mit_messreihe != 0, mit_messwerten != 0,
                                          text_of(gruppe, gruppe_length), erst_vorhersagen != 0);
    no_link_why = std::move(teilen.grund);
    return hand_out(std::move(teilen.fragment));
}

// "Ergebnisse sammeln": the rows of every link in the text join the
// Messreihe under their groups; core_collected_words() says what joined.
EMSCRIPTEN_KEEPALIVE int core_collect(const char *text, int length)
{
    return answered(stunde.ergebnisse_sammeln(text_of(text, length)));
}

EMSCRIPTEN_KEEPALIVE const char *core_collected_words()
{
    return hand_out(stunde.sammlung_in_worten());
}

// The camera: one code's text at a time, all codes since core_camera_begin()
// one collection; core_code_words() says what the last code brought.
EMSCRIPTEN_KEEPALIVE void core_camera_begin()
{
    stunde.kamera_beginnen();
}

// -1 for a code seen since the camera began.
EMSCRIPTEN_KEEPALIVE int core_collect_code(const char *text, int length)
{
    std::optional<Stunde::Antwort> antwort = stunde.code_sammeln(text_of(text, length));
    return antwort ? answered(std::move(*antwort)) : -1;
}

EMSCRIPTEN_KEEPALIVE const char *core_camera_off_words()
{
    return hand_out(stunde.kamera_aus_in_worten());
}

EMSCRIPTEN_KEEPALIVE const char *core_code_words()
{
    return hand_out(stunde.code_in_worten());
}

// The last collection taken back at once; 1 while that can be done.
EMSCRIPTEN_KEEPALIVE int core_collect_undo()
{
    return answered(stunde.sammlung_zuruecknehmen());
}

EMSCRIPTEN_KEEPALIVE int core_collect_undoable()
{
    return stunde.sammlung_zuruecknehmbar() ? 1 : 0;
}

// Whether a row of the Messreihe has a group, and so the column "Gruppe"
// is shown.
EMSCRIPTEN_KEEPALIVE int core_messreihe_groups()
{
    return stunde.messreihe().mit_gruppen() ? 1 : 0;
}

// Why the last core_task_fragment made no fragment: what is too long and
// what helps.
EMSCRIPTEN_KEEPALIVE const char *core_task_no_link()
{
    return hand_out(no_link_why);
}

// What helps where the share link is too long for a QR code.
EMSCRIPTEN_KEEPALIVE const char *core_qr_too_long(int mit_messreihe, int mit_messwerten)
{
    return hand_out(qr_code_zu_lang(mit_messreihe != 0, mit_messwerten != 0));
}

// The text as a QR code: its modules per side (0 when it does not fit);
// core_qr_modules() then points at them, row by row, 1 for dark.
EMSCRIPTEN_KEEPALIVE int core_qr_code(const char *text, int length)
{
    code = qr_code(std::string_view(text, std::size_t(length)));
    return code.size;
}

EMSCRIPTEN_KEEPALIVE const unsigned char *core_qr_modules()
{
    return code.dark.data();
}

// What the empty list says: before the first run, or after a message.
EMSCRIPTEN_KEEPALIVE const char *core_empty_list_text()
{
    return hand_out(std::string(leere_liste(stunde.hat_lauf())));
}

// The view "Übergänge" switched on (1) or off.
EMSCRIPTEN_KEEPALIVE int core_show_transfers(int on)
{
    return answered(stunde.uebergaenge_zeigen(on != 0));
}

// The rule of the next run: 1 for "gleichzeitig", 0 for the program's own.
EMSCRIPTEN_KEEPALIVE int core_choose_rule(int gleichzeitig)
{
    return answered(stunde.regel_waehlen(gleichzeitig != 0 ? Regel::gleichzeitig : Regel::nacheinander));
}

EMSCRIPTEN_KEEPALIVE int core_rule()
{
    return stunde.regel() == Regel::gleichzeitig ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int core_transfers_shown()
{
    return stunde.uebergaenge() ? 1 : 0;
}

// "Erst vorhersagen" as JSON: {"verlangt", "offen", "fest", "bitte",
// "felder": [{"beschriftung", "text"}], "aussagen", "antworten", "wahl"
// (each statement's answer: its index in "antworten", or -1), "ergebnis"}.
EMSCRIPTEN_KEEPALIVE const char *core_vorhersage()
{
    const auto text = [](std::string &out, std::string_view name, std::string_view wert) {
        out.append(out.size() > 1 ? ",\"" : "\"").append(name).append("\":");
        json_text(out, wert);
    };
    std::string out = "{";
    out += std::string("\"verlangt\":") + (stunde.vorhersage_verlangt() ? "true" : "false");
    out += std::string(",\"offen\":") + (stunde.vorhersage_offen() ? "true" : "false");
    out += std::string(",\"fest\":") + (stunde.vorhersage_fest() ? "true" : "false");
    text(out, "bitte", stunde.vorhersage_bitte());
    text(out, "ergebnis", stunde.vorhersage_ergebnis());
    out += ",\"felder\":[";
    for (const Stunde::VorhersageFeld &feld : stunde.vorhersage_felder()) {
        out += out.back() == '[' ? "{\"beschriftung\":" : ",{\"beschriftung\":";
        json_text(out, feld.beschriftung);
        out += ",\"text\":";
        json_text(out, feld.text);
        out += "}";
    }
    out += "],\"aussagen\":[";
    for (std::size_t i = 0; i < aussagen.size(); ++i) {
        out += i ? "," : "";
        json_text(out, aussagen[i]);
    }
    out += "],\"antworten\":[";
    for (std::size_t i = 0; i < antworten.size(); ++i) {
        out += i ? "," : "";
        json_text(out, antworten[i]);
    }
    out += "],\"wahl\":[";
    for (std::size_t i = 0; i < stunde.vorhersage_wahl().size(); ++i) {
        const auto &wahl = stunde.vorhersage_wahl()[i];
        out += (i ? "," : "") + std::to_string(wahl ? int(*wahl) : -1);
    }
    return hand_out(out + "]}");
}

EMSCRIPTEN_KEEPALIVE void core_vorhersage_tippen(int feld, const char *text, int length)
{
    stunde.vorhersage_tippen(std::size_t(feld), std::string(text_of(text, length)));
}

EMSCRIPTEN_KEEPALIVE void core_vorhersage_waehlen(int aussage, int antwort)
{
    stunde.vorhersage_waehlen(std::size_t(aussage), antwort < 0 ? std::nullopt
                                                                : std::optional<Einschaetzung>(Einschaetzung(antwort)));
}

// "Vorhersage abgeben" over the five fields' texts: what changed.
EMSCRIPTEN_KEEPALIVE int core_vorhersage_abgeben(const char *a, int a_length, const char *b, int b_length,
                                                 const char *k1, int k1_length, const char *k2, int k2_length,
                                                 const char *z, int z_length)
{
    const int changed = answered(
        stunde.vorhersage_abgeben(field_texts(a, a_length, b, b_length, k1, k1_length, k2, k2_length, z, z_length)));
    if (changed & Stunde::lauf)
        lines = stunde.hat_lauf() ? turn_lines(stunde.simulation()) : std::vector<TurnLine>();
    return changed;
}

// The prediction's marks on a plot of this CSS size: x, y and 1 for A or 0
// for B each; core_vorhersage_marken_count() numbers.
EMSCRIPTEN_KEEPALIVE const double *core_vorhersage_marken(double width, double height)
{
    segments.clear();
    for (const Marke &m : stunde.vorhersage_marken(width, height))
        segments.insert(segments.end(), {m.x, m.y, m.ist_a ? 1.0 : 0.0});
    return segments.data();
}

EMSCRIPTEN_KEEPALIVE int core_vorhersage_marken_count()
{
    return int(segments.size());
}

EMSCRIPTEN_KEEPALIVE int core_messreihe_predictions()
{
    return stunde.messreihe().mit_vorhersagen() ? 1 : 0;
}

// The view "Q und K" switched on (1) or off.
EMSCRIPTEN_KEEPALIVE int core_show_q(int on)
{
    return answered(stunde.q_und_k_zeigen(on != 0));
}

EMSCRIPTEN_KEEPALIVE int core_q_shown()
{
    return stunde.q_und_k() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int core_second_dashed()
{
    return stunde.zeichnung().b_gestrichelt ? 1 : 0;
}

// The plot's decades in the view "Q und K", as JSON: [{"hoehe", "text"}].
EMSCRIPTEN_KEEPALIVE const char *core_plot_axis()
{
    std::string out = "[";
    for (const ReaktionsVersuch::Teilstrich &t : stunde.zeichnung().achse) {
        out += out.size() > 1 ? ",{\"hoehe\":" : "{\"hoehe\":";
        out += format_kuerzest(t.hoehe, '.', false);
        out += ",\"text\":";
        json_text(out, t.text);
        out += "}";
    }
    return hand_out(out + "]");
}

EMSCRIPTEN_KEEPALIVE int core_has_run()
{
    return stunde.hat_lauf() ? 1 : 0;
}

// The Messreihe: its rows, each row's cells as the table shows them, and
// what its buttons and checkboxes change.
EMSCRIPTEN_KEEPALIVE int core_messreihe_rows()
{
    return int(stunde.messreihe().zeilen());
}

EMSCRIPTEN_KEEPALIVE const char *core_messreihe_cell(int row, int column)
{
    return hand_out(stunde.messreihe().zelle(std::size_t(row), std::size_t(column)));
}

EMSCRIPTEN_KEEPALIVE int core_messreihe_compared(int row)
{
    return stunde.messreihe().im_diagramm(std::size_t(row)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int core_messreihe_compare(int row, int shown)
{
    return row < 0 ? 0 : answered(stunde.im_diagramm_setzen(std::size_t(row), shown != 0));
}

EMSCRIPTEN_KEEPALIVE int core_messreihe_remove(int row)
{
    if (row < 0)
        return 0;
    const std::size_t zeile = std::size_t(row);
    return answered(stunde.entfernen(std::span(&zeile, 1)));
}

EMSCRIPTEN_KEEPALIVE int core_messreihe_clear()
{
    return answered(stunde.leeren());
}

// Brings back the rows of the last removal or emptying; changes nothing
// where there were none.
EMSCRIPTEN_KEEPALIVE int core_messreihe_undo()
{
    return answered(stunde.rueckgaengig());
}

// Whether the Messreihe's one undo can be done, and what it did.
EMSCRIPTEN_KEEPALIVE int core_messreihe_undoable()
{
    return stunde.rueckgaengig_moeglich() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char *core_undo_words()
{
    return hand_out(stunde.rueckgaengig_in_worten());
}

// The row the focus goes to after an undo: the first that came back.
EMSCRIPTEN_KEEPALIVE int core_messreihe_back_first()
{
    return int(stunde.messreihe().zurueck_ab());
}

// What is said when rows go (`nummer` from 1, or 0 for several; `alle`
// when the Messreihe was emptied) and when `anzahl` rows come back.
EMSCRIPTEN_KEEPALIVE const char *core_removed_words(int nummer, int alle)
{
    return hand_out(entfernt_in_worten(std::size_t(std::max(0, nummer)), alle != 0));
}

EMSCRIPTEN_KEEPALIVE const char *core_emptied_words(int had)
{
    return hand_out(geleert_in_worten(had != 0));
}

EMSCRIPTEN_KEEPALIVE const char *core_copied_words(int rows)
{
    return hand_out(kopiert_in_worten(std::size_t(std::max(0, rows))));
}

EMSCRIPTEN_KEEPALIVE int core_image_copyable()
{
    return stunde.bild_kopierbar() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int core_most_disturbances()
{
    return int(max_stoerungen);
}

EMSCRIPTEN_KEEPALIVE const char *core_back_words(int anzahl)
{
    return hand_out(zurueck_in_worten(std::size_t(std::max(0, anzahl))));
}

// The given rows (ascending), with the headings, as the clipboard's text
// and table.
EMSCRIPTEN_KEEPALIVE const char *core_messreihe_text(const int *rows, int count)
{
    const Messreihe &messreihe = stunde.messreihe();
    return hand_out(messreihe.als_text(rows_in(rows, count, messreihe.zeilen())));
}

EMSCRIPTEN_KEEPALIVE const char *core_messreihe_table(const int *rows, int count)
{
    const Messreihe &messreihe = stunde.messreihe();
    return hand_out(messreihe.als_tabelle(rows_in(rows, count, messreihe.zeilen())));
}

// The text of the "Messwerte" area read and its values drawn; after a
// message the values drawn stay. A text of blanks only takes the marks
// away.
EMSCRIPTEN_KEEPALIVE int core_read_measured(const char *text, int length)
{
    return answered(stunde.messwerte_einzeichnen(text_of(text, length)));
}

// What "Einzeichnen" says of the values drawn.
EMSCRIPTEN_KEEPALIVE const char *core_measured_words()
{
    return hand_out(eingezeichnet_in_worten(stunde.messwerte()));
}

EMSCRIPTEN_KEEPALIVE int core_measured_count()
{
    return int(stunde.messwerte().size());
}

// The marks of the measured values on an area of the given CSS size, on
// the plot's scale: three numbers each (x, y, 1 for A and 0 for B);
// core_mark_count() tells how many.
EMSCRIPTEN_KEEPALIVE const double *core_marks(double width, double height)
{
    marks.clear();
    const Stunde::Zeichnung z = stunde.zeichnung();
    for (const Marke &m : marken(z.messwerte, z.skala, width, height))
        marks.insert(marks.end(), {m.x, m.y, m.ist_a ? 1.0 : 0.0});
    return marks.data();
}

EMSCRIPTEN_KEEPALIVE int core_mark_count()
{
    return int(marks.size() / 3);
}

// "Modell anpassen": the area's text drawn, then the fit made, with the
// fields' texts for A and B as the start where turn 0 is not measured and
// the disturbances typed; core_fit_sentence() and core_fit_text() tell the
// fit made.
EMSCRIPTEN_KEEPALIVE int core_fit(const char *text, int length, const char *a, int a_length, const char *b,
                                  int b_length)
{
    return answered(stunde.anpassen(text_of(text, length), text_of(a, a_length), text_of(b, b_length)));
}

// The last fit forgotten where it no longer belongs to the values drawn and
// to the area's text.
EMSCRIPTEN_KEEPALIVE int core_fit_check(const char *text, int length)
{
    return answered(stunde.anpassung_pruefen(text_of(text, length)));
}

EMSCRIPTEN_KEEPALIVE int core_has_fit()
{
    return stunde.anpassung() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char *core_fit_sentence()
{
    return hand_out(stunde.anpassung() ? anpassung_in_worten(*stunde.anpassung()) : "");
}

// The text for field 0 to 4 (A, B, k1, k2, Spielzüge) that the fit puts there.
EMSCRIPTEN_KEEPALIVE const char *core_fit_text(int field)
{
    return hand_out(stunde.anpassung() ? anpassung_als_texte(*stunde.anpassung()).at(std::size_t(field)) : "");
}

// The Versuchsprotokoll as JSON: the page's address (without "#") for the
// link that opens its task, and the day of printing.
EMSCRIPTEN_KEEPALIVE const char *core_protokoll(const char *address, int address_length, int day, int month,
                                                int year)
{
    const Protokoll protokoll = stunde.versuchsprotokoll(std::string_view(address, std::size_t(address_length)),
                                                         datum_deutsch(day, month, year));
    return hand_out(protokoll_als_json(protokoll));
}

} // extern "C"

extern "C" {

// The whole lesson, with the five fields' texts and the "Messwerte" area's
// text, as it is kept in the browser's storage and saved as a file.
EMSCRIPTEN_KEEPALIVE const char *core_lesson(const char *a, int a_length, const char *b, int b_length, const char *k1,
                                             int k1_length, const char *k2, int k2_length, const char *z, int z_length,
                                             const char *text, int length)
{
    return hand_out(stunde.als_datei(field_texts(a, a_length, b, b_length, k1, k1_length, k2, k2_length, z, z_length),
                                     text_of(text, length)));
}

// The lesson kept, brought back at the page's start: the fields' texts
// (core_field_text), the area's (core_measured_text) and the rest;
// core_lesson_words() says what came back.
EMSCRIPTEN_KEEPALIVE int core_lesson_restore(const char *text, int length)
{
    return lesson_answered(stunde.wiederherstellen(text_of(text, length)));
}

EMSCRIPTEN_KEEPALIVE const char *core_lesson_words()
{
    return hand_out(stunde.stunde_in_worten());
}

// Files to open in one step: core_files_add() for each, then
// core_files_open() over the fields' and the area's texts.
// `reason`: why the browser did not read it, else empty.
EMSCRIPTEN_KEEPALIVE void core_files_add(const char *name, int name_length, const char *text, int length,
                                         const char *reason, int reason_length)
{
    files.push_back({std::string(text_of(name, name_length)), std::string(text_of(text, length)),
                     std::string(text_of(reason, reason_length))});
}

EMSCRIPTEN_KEEPALIVE int core_lesson_file_limit()
{
    return int(stunde_datei_bytes);
}

EMSCRIPTEN_KEEPALIVE int core_files_open(const char *a, int a_length, const char *b, int b_length, const char *k1,
                                         int k1_length, const char *k2, int k2_length, const char *z, int z_length,
                                         const char *text, int length)
{
    std::vector<Stunde::Datei> opened;
    opened.swap(files);
    return lesson_answered(stunde.dateien_oeffnen(
        opened, field_texts(a, a_length, b, b_length, k1, k1_length, k2, k2_length, z, z_length), text_of(text, length)));
}

EMSCRIPTEN_KEEPALIVE int core_begin_anew(const char *a, int a_length, const char *b, int b_length, const char *k1,
                                         int k1_length, const char *k2, int k2_length, const char *z, int z_length,
                                         const char *text, int length)
{
    return lesson_answered(stunde.neu_beginnen(
        field_texts(a, a_length, b, b_length, k1, k1_length, k2, k2_length, z, z_length), text_of(text, length)));
}

// 1 while the last "Neu beginnen" or file opened can be taken back.
EMSCRIPTEN_KEEPALIVE int core_lesson_undoable(const char *a, int a_length, const char *b, int b_length, const char *k1,
                                              int k1_length, const char *k2, int k2_length, const char *z,
                                              int z_length, const char *text, int length)
{
    return stunde.zuruecknehmbar(field_texts(a, a_length, b, b_length, k1, k1_length, k2, k2_length, z, z_length),
                                 text_of(text, length))
        ? 1
        : 0;
}

EMSCRIPTEN_KEEPALIVE int core_lesson_undo(const char *a, int a_length, const char *b, int b_length, const char *k1,
                                          int k1_length, const char *k2, int k2_length, const char *z, int z_length,
                                          const char *text, int length)
{
    return lesson_answered(stunde.zuruecknehmen(
        field_texts(a, a_length, b, b_length, k1, k1_length, k2, k2_length, z, z_length), text_of(text, length)));
}

// The file's name for a lesson saved on the day ("2027-01-04") by the group.
EMSCRIPTEN_KEEPALIVE const char *core_lesson_file_name(const char *day, int day_length, const char *group,
                                                       int group_length)
{
    return hand_out(stunde_dateiname(text_of(day, day_length), text_of(group, group_length)));
}

EMSCRIPTEN_KEEPALIVE const char *core_saved_words(const char *name, int name_length)
{
    return hand_out(gespeichert_in_worten(text_of(name, name_length), stunde.messreihe().zeilen()));
}

} // extern "C"

extern "C" {

// The region "Reaktion". Each action returns the bits of
// ReaktionsVersuch::Teil it changed, its message in core_message();
// core_reaktion() describes the region as JSON (with the run's list where
// `mit_liste`).
EMSCRIPTEN_KEEPALIVE const char *core_reaktion(int mit_liste)
{
    return hand_out(stunde.reaktion().als_json(mit_liste != 0));
}

// Line `zeile` of the run's list under its heading, its cells joined by tabs.
EMSCRIPTEN_KEEPALIVE const char *core_reaktion_zeile(int zeile)
{
    std::string text;
    for (const std::string &zelle : stunde.reaktion().listenzeile(zeile < 0 ? SIZE_MAX : std::size_t(zeile)))
        text.append(text.empty() ? "" : "\t").append(zelle);
    return hand_out(std::move(text));
}

EMSCRIPTEN_KEEPALIVE int core_reaktion_gleichung(const char *text, int length)
{
    const ReaktionsVersuch::Antwort antwort = stunde.reaktion().gleichung_setzen(text_of(text, length));
    message = antwort.meldung;
    return int(antwort.geaendert);
}

EMSCRIPTEN_KEEPALIVE int core_reaktion_waehlen(int auswahl)
{
    message.clear();
    return auswahl < 0 ? 0 : int(stunde.reaktion().waehlen(std::size_t(auswahl)).geaendert);
}

EMSCRIPTEN_KEEPALIVE void core_reaktion_feld(int feld, const char *text, int length)
{
    if (feld >= 0)
        stunde.reaktion().feld_tippen(std::size_t(feld), std::string(text_of(text, length)));
}

// The texts an example gives the main fields k1, k2 and "Spielzüge" (0 to 2).
EMSCRIPTEN_KEEPALIVE const char *core_reaktion_hauptfeld(int feld)
{
    return hand_out(feld >= 0 && feld < 3 ? stunde.reaktion().hauptfelder()[std::size_t(feld)] : std::string());
}

EMSCRIPTEN_KEEPALIVE int core_reaktion_berechnen(const char *k1, int k1_length, const char *k2, int k2_length,
                                                 const char *z, int z_length)
{
    const ReaktionsVersuch::Antwort antwort =
        stunde.reaktion().berechnen(text_of(k1, k1_length), text_of(k2, k2_length), text_of(z, z_length));
    message = antwort.meldung;
    return int(antwort.geaendert);
}

// The region's disturbances: one more, one gone, a text typed.
EMSCRIPTEN_KEEPALIVE int core_reaktion_stoerung_hinzufuegen()
{
    message.clear();
    return int(stunde.reaktion().stoerung_hinzufuegen().geaendert);
}

EMSCRIPTEN_KEEPALIVE int core_reaktion_stoerung_entfernen(int zeile)
{
    message.clear();
    return zeile < 0 ? 0 : int(stunde.reaktion().stoerung_entfernen(std::size_t(zeile)).geaendert);
}

EMSCRIPTEN_KEEPALIVE void core_reaktion_stoerung_tippen(int zeile, int spalte, const char *text, int length)
{
    if (zeile >= 0 && spalte >= 0)
        stunde.reaktion().stoerung_tippen(std::size_t(zeile), std::size_t(spalte), std::string(text_of(text, length)));
}

// The view "Q und K" on (1) or off (0).
EMSCRIPTEN_KEEPALIVE int core_reaktion_q_und_k(int an)
{
    message.clear();
    return int(stunde.reaktion().q_und_k_zeigen(an != 0).geaendert);
}

// The view "Übergänge" on (1) or off (0).
EMSCRIPTEN_KEEPALIVE int core_reaktion_uebergaenge(int an)
{
    message.clear();
    return int(stunde.reaktion().uebergaenge_zeigen(an != 0).geaendert);
}

// The region's measured values: typed, drawn, fitted.
EMSCRIPTEN_KEEPALIVE void core_reaktion_messwerte_tippen(const char *text, int length)
{
    stunde.reaktion().messwerte_tippen(std::string(text_of(text, length)));
}

EMSCRIPTEN_KEEPALIVE int core_reaktion_einzeichnen(const char *text, int length)
{
    const ReaktionsVersuch::Antwort antwort = stunde.reaktion().messwerte_einzeichnen(text_of(text, length));
    message = antwort.meldung;
    return int(antwort.geaendert);
}

EMSCRIPTEN_KEEPALIVE int core_reaktion_anpassen(const char *text, int length)
{
    const ReaktionsVersuch::Antwort antwort = stunde.reaktion().anpassen(text_of(text, length));
    message = antwort.meldung;
    return int(antwort.geaendert);
}

EMSCRIPTEN_KEEPALIVE const char *core_reaktion_messwerte_text()
{
    return stunde.reaktion().messwerte_text().c_str();
}

EMSCRIPTEN_KEEPALIVE int core_reaktion_leeren()
{
    message.clear();
    return int(stunde.reaktion().leeren().geaendert);
}

// A row of the reaction's tables removed, and the last removal brought back.
EMSCRIPTEN_KEEPALIVE int core_reaktion_entfernen(int zeile)
{
    message.clear();
    return zeile >= 0 ? int(stunde.reaktion().zeile_entfernen(std::size_t(zeile)).geaendert) : 0;
}

EMSCRIPTEN_KEEPALIVE int core_reaktion_rueckgaengig()
{
    message.clear();
    return int(stunde.reaktion().rueckgaengig().geaendert);
}

EMSCRIPTEN_KEEPALIVE const char *core_reaktion_tabellen_text()
{
    return hand_out(stunde.reaktion().tabellen_als_text());
}

// Curve `kurve` of the run shown on an area `width` × `height` CSS pixels,
// as core_drawn_segments gives the game's.
// The lines of every curve (verglichen 0) or of every compared run's grey
// curve (1), on the plot's one scale and to its right edge's turn: first
// the number of curves and each one's number of segments, then the
// segments, four numbers each.
EMSCRIPTEN_KEEPALIVE const double *core_reaktion_segments(int verglichen, double width, double height,
                                                          double pixel_ratio)
{
    const std::vector<std::vector<Segment>> linien =
        stunde.reaktion().segmente(verglichen != 0, width, height, pixel_ratio);
    segments.assign({double(linien.size())});
    for (const std::vector<Segment> &kurve : linien)
        segments.push_back(double(kurve.size()));
    for (const std::vector<Segment> &kurve : linien) {
        for (const Segment &s : kurve)
            segments.insert(segments.end(), {s.x1, s.y1, s.x2, s.y2});
    }
    return segments.data();
}

// A row of the Messreihe compared (1) or not (0): what changed.
EMSCRIPTEN_KEEPALIVE int core_reaktion_vergleichen(int zeile, int an)
{
    const ReaktionsVersuch::Antwort antwort =
        zeile >= 0 ? stunde.reaktion().vergleichen(std::size_t(zeile), an != 0) : ReaktionsVersuch::Antwort{};
    message = antwort.meldung;
    return int(antwort.geaendert);
}

} // extern "C"
