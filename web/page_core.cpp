// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The core as the page calls it from JavaScript: plain C functions over the
// same model, list lines, plot lines and words as the desktop window's. The
// lesson's state is the core's, as the window's is; the page only forwards
// its actions and draws what they changed. Texts cross as UTF-8:
// the page hands in a pointer and a length, and each text handed out stays
// valid until the next call that hands one out.
#include "compute_command.h"
#include "conversions.h"
#include "curve_geometry.h"
#include "model_fit.h"
#include "protokoll.h"
#include "qr_code.h"
#include "stunde.h"
#include "task_link.h"
#include "turn_lines.h"

#include <emscripten/emscripten.h>

#include <span>
#include <string>
#include <vector>

namespace {

Stunde stunde;
std::vector<TurnLine> lines; // what the list holds: empty after a message
std::string handed_out;
std::vector<double> segments;
std::optional<Aufgabe> task;
std::string no_link_why; // of the last fragment asked for
QrModules code;
std::vector<double> marks;
std::vector<std::array<std::string, 5>> stoerungen; // as typed in the page's "Störung" region

std::vector<StoerungTexts> typed_stoerungen()
{
    std::vector<StoerungTexts> views;
    for (const auto &s : stoerungen)
        views.push_back({s[0], s[1], s[2], s[3], s[4]});
    return views;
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
// run and fit apply: core_stoerungen_leeren(), then core_stoerung() for
// each, in order, with its five texts (turn, change of A, change of B, new
// k1, new k2).
EMSCRIPTEN_KEEPALIVE void core_stoerungen_leeren()
{
    stoerungen.clear();
}

EMSCRIPTEN_KEEPALIVE void core_stoerung(const char *n, int n_length, const char *a, int a_length, const char *b,
                                        int b_length, const char *k1, int k1_length, const char *k2, int k2_length)
{
    stoerungen.push_back({std::string(n, std::size_t(n_length)), std::string(a, std::size_t(a_length)),
                          std::string(b, std::size_t(b_length)), std::string(k1, std::size_t(k1_length)),
                          std::string(k2, std::size_t(k2_length))});
}

// Where the run shown was disturbed, on an area `width` wide: the x of each
// disturbance's turn, on the plot's scale; core_mark_count() does not count
// them: core_stoerung_count() does.
EMSCRIPTEN_KEEPALIVE const double *core_stoerung_marks(double width)
{
    marks.clear();
    const Skala skala = stunde.skala();
    for (const Sprungstelle &s : stunde.sprungstellen(0))
        marks.push_back(turn_x(s.spielzug, stunde.a().size() - 1, width, skala.right_turn));
    return marks.data();
}

EMSCRIPTEN_KEEPALIVE int core_stoerung_count()
{
    return int(stunde.sprungstellen(0).size());
}

// A click on "Berechnung" with the five typed texts: the message to show,
// or a null pointer when the run was computed. The list is emptied first.
EMSCRIPTEN_KEEPALIVE const char *core_compute(const char *a, int a_length, const char *b, int b_length,
                                              const char *k1, int k1_length, const char *k2, int k2_length,
                                              const char *z, int z_length)
{
    lines.clear();
    const FieldTexts texts{std::string_view(a, std::size_t(a_length)), std::string_view(b, std::size_t(b_length)),
                           std::string_view(k1, std::size_t(k1_length)), std::string_view(k2, std::size_t(k2_length)),
                           std::string_view(z, std::size_t(z_length))};
    Stunde::Antwort antwort = stunde.berechnen(texts, typed_stoerungen());
    if (!antwort.meldung.empty())
        return hand_out(std::move(antwort.meldung));
    lines = turn_lines(stunde.simulation());
    return nullptr;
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

// What a screen reader says for the line, with the text it shows.
EMSCRIPTEN_KEEPALIVE const char *core_named_line(int row)
{
    return hand_out(named_line(lines.at(std::size_t(row))));
}

// The given rows, in the given order, as the clipboard's text and table.
EMSCRIPTEN_KEEPALIVE const char *core_copied_text(const int *rows, int count)
{
    return hand_out(lines_as_text(rows_of(rows, count)));
}

EMSCRIPTEN_KEEPALIVE const char *core_copied_table(const int *rows, int count)
{
    return hand_out(lines_as_table(rows_of(rows, count)));
}

// The lines of curve 0 (A) or 1 (B) on an area of the given size in CSS
// pixels, `pixel_ratio` device pixels to the CSS pixel: four numbers per
// line (x1, y1, x2, y2); core_segment_count() tells how many lines. None
// before the first run. The scale is shared with the compared runs.
EMSCRIPTEN_KEEPALIVE const double *core_drawn_segments(int curve, double width, double height, double pixel_ratio)
{
    segments.clear();
    if (stunde.hat_lauf())
        hand_out_segments(curve == 0 ? stunde.a() : stunde.b(), stunde.sprungstellen(curve), stunde.skala(), width,
                          height, pixel_ratio);
    return segments.data();
}

// The same for curve 0 or 1 of the compared run `run` (0 to
// core_compared_count() - 1), on the same scale.
EMSCRIPTEN_KEEPALIVE const double *core_compared_segments(int run, int curve, double width, double height,
                                                          double pixel_ratio)
{
    const Verlauf &verlauf = stunde.verglichen().at(std::size_t(run));
    hand_out_segments(curve == 0 ? verlauf.a : verlauf.b, curve == 0 ? verlauf.spruenge_a : verlauf.spruenge_b,
                      stunde.skala(), width, height, pixel_ratio);
    return segments.data();
}

EMSCRIPTEN_KEEPALIVE int core_compared_count()
{
    return int(stunde.verglichen().size());
}

// What the compared runs' lines depend on besides the area: the runs and
// the shared scale. The page keeps them drawn while these stay the same.
EMSCRIPTEN_KEEPALIVE const char *core_compared_key()
{
    const Skala skala = stunde.skala();
    return hand_out(std::to_string(stunde.vergleich_stand()) + " " + format_kuerzest(skala.reference, '.', false) + " "
                    + std::to_string(skala.right_turn));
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

// The task in a link (UTF-8): -1 when the link holds none the program can
// read; otherwise bit i (0 to 4) set for each field the link names, whose
// text core_task_text(i) then hands out, bit 5 when the run is asked for,
// bit 6 when it hands on rows of a Messreihe (core_task_rows adds them),
// and bit 7 when it hands on measured values (core_task_measured).
EMSCRIPTEN_KEEPALIVE int core_read_task(const char *link, int length)
{
    task = aufgabe_aus_link(std::string_view(link, std::size_t(length)));
    if (!task)
        return -1;
    int named = (task->berechnen ? 1 << 5 : 0) | (task->messreihe.empty() ? 0 : 1 << 6)
              | (task->messwerte.empty() ? 0 : 1 << 7) | (task->stoerungen.empty() ? 0 : 1 << 8);
    for (std::size_t i = 0; i < task->texte.size(); ++i)
        named |= task->texte[i] ? 1 << i : 0;
    return named;
}

EMSCRIPTEN_KEEPALIVE const char *core_task_text(int field)
{
    return hand_out(task ? task->texte.at(std::size_t(field)).value_or("") : "");
}

// The disturbances of the last task read: how many, and the text of field
// 0 to 4 of disturbance `index` for the "Störung" region.
EMSCRIPTEN_KEEPALIVE int core_task_stoerungen()
{
    return task ? int(task->stoerungen.size()) : 0;
}

EMSCRIPTEN_KEEPALIVE const char *core_task_stoerung_text(int index, int field)
{
    return hand_out(stoerung_als_texte(task->stoerungen.at(std::size_t(index))).at(std::size_t(field)));
}

// The measured values of the last task read, drawn from now on, as the text
// for the "Messwerte" area.
EMSCRIPTEN_KEEPALIVE const char *core_task_measured()
{
    stunde.messwerte_setzen(task ? task->messwerte : std::vector<Messwert>{});
    return hand_out(messwerte_als_text(stunde.messwerte()));
}

// Adds the rows of the last task read to the Messreihe, after those it
// holds; returns how many it now holds.
EMSCRIPTEN_KEEPALIVE int core_task_rows()
{
    if (task)
        stunde.zeilen_nachrechnen(task->messreihe, task->messreihe_stoerungen);
    return int(stunde.messreihe().zeilen());
}

// The fragment of a link that gives the fields these texts, with the
// Messreihe's rows where asked; empty when a text cannot travel in a link.
EMSCRIPTEN_KEEPALIVE const char *core_task_fragment(const char *a, int a_length, const char *b, int b_length,
                                                    const char *k1, int k1_length, const char *k2, int k2_length,
                                                    const char *z, int z_length, int berechnen,
                                                    int mit_messreihe, int mit_messwerten)
{
    const std::array<std::string_view, 5> texts{
        std::string_view(a, std::size_t(a_length)), std::string_view(b, std::size_t(b_length)),
        std::string_view(k1, std::size_t(k1_length)), std::string_view(k2, std::size_t(k2_length)),
        std::string_view(z, std::size_t(z_length))};
    const auto rows = mit_messreihe ? stunde.messreihe().alle_werte() : std::vector<std::array<double, 5>>{};
    const std::span<const Messwert> values = mit_messwerten ? std::span<const Messwert>(stunde.messwerte())
                                                            : std::span<const Messwert>();
    // The disturbances typed travel as read; ones a run would refuse make no
    // link, and say why.
    const std::vector<StoerungTexts> typed = typed_stoerungen();
    auto read = stoerungen_fuer_anpassung(typed, int(text_zu_zahl(texts[4])));
    if (auto *message = std::get_if<std::string>(&read)) {
        no_link_why = std::move(*message);
        return hand_out({});
    }
    const auto &disturbances = std::get<std::vector<Stoerung>>(read);
    const auto row_disturbances = mit_messreihe ? stunde.messreihe().alle_stoerungen()
                                                : std::vector<std::vector<Stoerung>>{};
    std::string fragment = aufgabe_als_fragment(texts, berechnen != 0, rows, values, disturbances, row_disturbances);
    no_link_why = fragment.empty() ? aufgabe_ohne_link(texts, berechnen != 0, rows, values) : std::string();
    return hand_out(std::move(fragment));
}

// Why the last core_task_fragment made no fragment: what is too long and
// what helps.
EMSCRIPTEN_KEEPALIVE const char *core_task_no_link()
{
    return hand_out(no_link_why);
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

EMSCRIPTEN_KEEPALIVE int core_has_run()
{
    return stunde.hat_lauf() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void core_forget_run()
{
    stunde.lauf_vergessen();
    lines.clear();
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

EMSCRIPTEN_KEEPALIVE void core_messreihe_compare(int row, int shown)
{
    stunde.im_diagramm_setzen(std::size_t(row), shown != 0);
}

EMSCRIPTEN_KEEPALIVE void core_messreihe_remove(int row)
{
    const std::size_t zeile = std::size_t(row);
    stunde.entfernen(std::span(&zeile, 1));
}

EMSCRIPTEN_KEEPALIVE void core_messreihe_clear()
{
    stunde.leeren();
}

// Brings back the rows of the last removal or emptying: 1 when there were
// any.
EMSCRIPTEN_KEEPALIVE int core_messreihe_undo()
{
    return stunde.rueckgaengig().geaendert != Stunde::nichts ? 1 : 0;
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

// The text of the "Messwerte" area read: the message to show, or a null
// pointer when the values are drawn from now on. A text of blanks only
// takes the marks away.
EMSCRIPTEN_KEEPALIVE const char *core_read_measured(const char *text, int length)
{
    Stunde::Antwort antwort = stunde.messwerte_einzeichnen(std::string_view(text, std::size_t(length)));
    return antwort.meldung.empty() ? nullptr : hand_out(std::move(antwort.meldung));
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
    for (const Marke &m : marken(stunde.messwerte(), stunde.skala(), width, height))
        marks.insert(marks.end(), {m.x, m.y, m.ist_a ? 1.0 : 0.0});
    return marks.data();
}

EMSCRIPTEN_KEEPALIVE int core_mark_count()
{
    return int(marks.size() / 3);
}

// "Modell anpassen": the area's text drawn, then the fit made, with the
// fields' texts for A and B as the start where turn 0 is not measured: the
// message, or a null pointer when core_fit_sentence() and core_fit_text()
// tell the fit.
EMSCRIPTEN_KEEPALIVE const char *core_fit(const char *text, int length, const char *a, int a_length, const char *b,
                                          int b_length)
{
    Stunde::Antwort antwort = stunde.anpassen(std::string_view(text, std::size_t(length)),
                                              std::string_view(a, std::size_t(a_length)),
                                              std::string_view(b, std::size_t(b_length)), typed_stoerungen());
    return antwort.meldung.empty() ? nullptr : hand_out(std::move(antwort.meldung));
}

// Whether the last fit still belongs to the values drawn and to the area's
// text; one that no longer does is forgotten.
EMSCRIPTEN_KEEPALIVE int core_fit_holds(const char *text, int length)
{
    stunde.anpassung_pruefen(std::string_view(text, std::size_t(length)));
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
