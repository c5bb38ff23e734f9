// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Everything the core decides for a series of clicks on "Berechnung", one
// case after the other on the same run, as the window and the page do: the
// message, or the list's lines as shown, spoken, put into table cells and
// copied, the plot's lines at three sizes and scales (as exact bit
// patterns), its description and the announcement; and the five texts as a
// task link: the link written for them, the task read from it and from the
// texts taken as links themselves, and the link's QR code; each run's row in
// a Messreihe of all the cases, and its last rows in a link; and for runs
// of up to 200 turns, k1 and k2 fitted to ten of its turns, rounded to a
// tenth, and those values in a link; and the same run disturbed twice (at a
// third of its turns A + 7 and B - 3, at two thirds k1 and k2 replaced): its
// lines, words, jumps, row, link and fit; and every run's two transfers of
// each turn with their words; and the run under the rule "gleichzeitig",
// undisturbed and disturbed, with its row, link and fit; and the texts as
// the fields of a typed reaction, 2 A + B ⇌ 3 C + D, undisturbed and with
// a disturbance: its message, or the amounts of every tenth turn (as bit
// patterns), the last lines, the words and the row, and the disturbed one
// warmed, compressed and catalysed from the model. Built natively
// and as WebAssembly; both must print the same bytes for the same cases.
//   core_outcome CASES OUTPUT [--full]
// CASES is a file of clicks (case_file.h). Without --full each case prints
// one line with a digest of its whole outcome (case_file.h); with --full
// the outcome itself. The output goes into a file, byte for
// byte (under Node.js, the standard output would pass through the console).
#include "case_file.h"
#include "compared_runs.h"
#include "compute_command.h"
#include "conversions.h"
#include "curve_geometry.h"
#include "messreihe.h"
#include "model_fit.h"
#include "qr_code.h"
#include "reaktion_rechnung.h"
#include "run_in_words.h"
#include "simulation.h"
#include "task_link.h"
#include "turn_lines.h"
#include "uebergaenge.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

std::string bits(double x)
{
    std::uint64_t pattern;
    std::memcpy(&pattern, &x, sizeof pattern);
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(pattern));
    return hex;
}

std::string task_outcome(const std::optional<Aufgabe> &aufgabe)
{
    if (!aufgabe)
        return "no task\n";
    std::string text = aufgabe->berechnen ? "task, run\n" : "task\n";
    for (const auto &field : aufgabe->texte)
        text += field ? "[" + *field + "]\n" : "~\n";
    return text;
}

std::string link_outcome(const CaseTexts &fields)
{
    const std::string fragment =
        aufgabe_als_fragment({fields[0], fields[1], fields[2], fields[3], fields[4]}, fields[4].size() % 2 == 1);
    std::string text = "link #" + fragment + "\n" + task_outcome(aufgabe_aus_link("#" + fragment));
    for (const std::string &field : fields)
        text += task_outcome(aufgabe_aus_link(field));
    const QrModules code = qr_code("https://schule.example/dornavel.html#" + fragment);
    text += "qr " + std::to_string(code.size) + " ";
    for (const unsigned char dark : code.dark)
        text += char('0' + dark);
    return text + "\n";
}

std::string run_outcome(Simulation &simulation, const CaseTexts &fields);
std::string disturbed_outcome(const CaseTexts &fields);
std::string simultaneous_outcome(const CaseTexts &fields);
std::string reaction_outcome(const CaseTexts &fields);

std::string outcome(Simulation &simulation, const CaseTexts &fields)
{
    return link_outcome(fields) + run_outcome(simulation, fields) + disturbed_outcome(fields)
        + simultaneous_outcome(fields) + reaction_outcome(fields);
}

// The run's row in the Messreihe of all the cases so far, and the last
// three rows in a link.
std::string row_outcome(const Simulation &simulation, const CaseTexts &fields)
{
    static Messreihe reihe;
    std::array<double, 5> werte{};
    for (std::size_t i = 0; i < werte.size(); ++i)
        werte[i] = text_zu_zahl(fields[i]);
    std::string text = reihe.hinzufuegen(werte, simulation) ? "row added" : "row kept";
    const std::size_t rows = reihe.zeilen();
    for (std::size_t spalte = 0; spalte < messreihe_spalten.size(); ++spalte)
        text.append("\t").append(reihe.zelle(rows - 1, spalte));
    std::vector<std::array<double, 5>> last;
    for (std::size_t row = rows - std::min<std::size_t>(rows, 3); row < rows; ++row)
        last.push_back(reihe.messung(row).werte);
    return text + "\nrows #" + aufgabe_als_fragment({"", "", "", "", ""}, false, last) + "\n";
}

// The run's counts at ten of its turns, rounded to a tenth as a class
// might measure them, fitted again.
std::string fit_outcome(const Simulation &simulation, const CaseTexts &fields)
{
    const int last = simulation.spielzug();
    if (last > 200)
        return {};
    std::vector<Messwert> werte;
    for (int turn = 0; turn <= last; turn += std::max(1, last / 10)) {
        const double a = simulation.anzahl_a()[std::size_t(turn)], b = simulation.anzahl_b()[std::size_t(turn)];
        if (std::isfinite(a) && std::isfinite(b) && std::fabs(a) < 1e12 && std::fabs(b) < 1e12)
            werte.push_back({turn, std::round(a * 10) / 10, std::round(b * 10) / 10});
    }
    std::string text = "fit #" + aufgabe_als_fragment({"", "", "", "", ""}, false, {}, werte) + "\n";
    const auto fit = modell_anpassen(werte, text_zu_zahl(fields[0]), text_zu_zahl(fields[1]));
    if (const auto *message = std::get_if<std::string>(&fit))
        return text + *message + "\n";
    const Anpassung &anpassung = std::get<Anpassung>(fit);
    text += anpassung_in_worten(anpassung) + "\n" + bits(anpassung.k1_genau) + bits(anpassung.k2_genau) + "\n";
    for (const std::string &field : anpassung_als_texte(anpassung))
        text += field + "\t";
    return text + "\n";
}

std::string run_outcome(Simulation &simulation, const CaseTexts &fields)
{
    const FieldTexts texts{fields[0], fields[1], fields[2], fields[3], fields[4]};
    if (const std::optional<std::string> message = berechnung_auswerten(simulation, texts))
        return "message " + *message + "\n";

    std::string text = "run " + std::to_string(simulation.spielzug()) + "\n" + row_outcome(simulation, fields);
    const std::vector<TurnLine> lines = turn_lines(simulation);
    for (const TurnLine &line : lines) {
        text += shown_line(line) + "\n" + spoken_line(line) + "\n" + named_line(line) + "\n";
        for (const std::string &cell : table_cells(line))
            text += cell + "\t";
        text += "\n";
    }
    text += lines_as_text(lines) + lines_as_table(lines);

    const auto last = std::size_t(simulation.spielzug()) + 1;
    const std::span a = std::span(simulation.anzahl_a()).first(last), b = std::span(simulation.anzahl_b()).first(last);
    const double reference = vertical_reference(simulation.anfang_a(), a, b);
    text += "reference " + bits(reference) + "\n";
    const struct { double width, height, ratio; } areas[] = {{281, 257, 1}, {281, 257, 2}, {421.5, 385.5, 1.25}};
    for (const auto &area : areas) {
        for (const std::span<const double> counts : {a, b}) {
            for (const Segment &s : drawn_segments(counts, reference, area.width, area.height, area.ratio))
                text += bits(s.x1) + bits(s.y1) + bits(s.x2) + bits(s.y2) + "\n";
            text += "--\n";
        }
    }
    // The two transfers of every turn, as bit patterns, and their words.
    for (std::size_t t = 1; t < last; ++t)
        text += bits(simulation.uebergang_ab()[t]) + bits(simulation.uebergang_ba()[t]) + "\n";
    text += uebergaenge_in_worten(simulation) + "\n";
    return text + plot_description(a, b) + "\n" + run_announcement(simulation) + "\n" + fit_outcome(simulation, fields);
}

// The case's run with two disturbances, as the window and the page compute
// it when they are typed beside the five fields.
std::string disturbed_outcome(const CaseTexts &fields)
{
    const int turns = int(text_zu_zahl(fields[4]));
    if (turns < 3 || turns > 10000)
        return {};
    const std::string first = std::to_string(turns / 3), second = std::to_string(std::max(turns / 3 + 1, 2 * turns / 3));
    const std::array<StoerungTexts, 2> typed{{{first, "7", "-3", "", ""}, {second, "", "", "0.3", "0.2"}}};
    const std::span<const StoerungTexts> stoerungen(typed);
    const auto simulation = std::make_unique<Simulation>();
    const FieldTexts texts{fields[0], fields[1], fields[2], fields[3], fields[4]};
    if (const std::optional<std::string> message = berechnung_auswerten(*simulation, texts, stoerungen))
        return "disturbed: message " + *message + "\n";
    std::string text = "disturbed run\n";
    for (const TurnLine &line : turn_lines(*simulation)) {
        if (line.kind == TurnLine::Kind::stoerung)
            text += shown_line(line) + "\n" + spoken_line(line) + "\n";
    }
    text += stoerungen_in_worten(*simulation) + "\n" + uebergaenge_in_worten(*simulation) + "\n";
    const Verlauf verlauf = verlauf_von(*simulation);
    text += "reference " + bits(verlauf.reference) + "\n";
    for (const auto &[counts, spruenge] : {std::pair{&verlauf.a, &verlauf.spruenge_a}, {&verlauf.b, &verlauf.spruenge_b}}) {
        for (const Segment &s : drawn_segments(*counts, *spruenge, verlauf.reference, 281, 257, 2))
            text += bits(s.x1) + bits(s.y1) + bits(s.x2) + bits(s.y2) + "\n";
        text += "--\n";
    }
    Messreihe reihe;
    reihe.hinzufuegen(gelesene_werte(texts), *simulation);
    for (std::size_t spalte = 0; spalte < messreihe_spalten.size(); ++spalte)
        text.append(reihe.zelle(0, spalte)).append("\t");
    const std::vector<Stoerung> gelesen = gelesene_stoerungen(stoerungen);
    const std::string fragment =
        aufgabe_als_fragment({fields[0], fields[1], fields[2], fields[3], fields[4]}, true, {}, {}, gelesen);
    text += "\nlink #" + fragment + "\n";
    if (const std::optional<Aufgabe> read = aufgabe_aus_link("#" + fragment))
        text += read->stoerungen == gelesen ? "disturbances read back\n" : "disturbances read otherwise\n";
    if (turns <= 200) {
        std::vector<Messwert> werte;
        for (int turn = 0; turn <= turns; turn += std::max(1, turns / 10)) {
            const double a = verlauf.a[std::size_t(turn)], b = verlauf.b[std::size_t(turn)];
            if (std::isfinite(a) && std::isfinite(b) && std::fabs(a) < 1e12 && std::fabs(b) < 1e12)
                werte.push_back({turn, std::round(a * 10) / 10, std::round(b * 10) / 10});
        }
        const auto fit = modell_anpassen(werte, text_zu_zahl(fields[0]), text_zu_zahl(fields[1]), gelesen);
        if (const auto *message = std::get_if<std::string>(&fit))
            text += *message + "\n";
        else
            text += anpassung_in_worten(std::get<Anpassung>(fit)) + "\n" + bits(std::get<Anpassung>(fit).k1_genau)
                + bits(std::get<Anpassung>(fit).k2_genau) + "\n";
    }
    return text;
}

// The case's run under the rule "gleichzeitig", undisturbed and with one
// disturbance at half its turns: its counts and transfers as bit patterns,
// its words, its row, its link, and for up to 200 turns the fit under it.
std::string simultaneous_outcome(const CaseTexts &fields)
{
    const FieldTexts texts{fields[0], fields[1], fields[2], fields[3], fields[4]};
    const int turns = int(text_zu_zahl(fields[4]));
    const std::string half = std::to_string(std::max(1, turns / 2));
    const std::array<StoerungTexts, 1> typed{{{half, "11", "", "", "0.25"}}};
    std::string text;
    for (const std::span<const StoerungTexts> stoerungen : {std::span<const StoerungTexts>(), std::span<const StoerungTexts>(typed)}) {
        const auto simulation = std::make_unique<Simulation>();
        if (const std::optional<std::string> message
            = berechnung_auswerten(*simulation, texts, stoerungen, Regel::gleichzeitig)) {
            text += "simultaneous: message " + *message + "\n";
            continue;
        }
        text += "simultaneous run\n";
        const auto last = std::size_t(simulation->spielzug());
        for (std::size_t t = 0; t <= last; ++t)
            text += bits(simulation->anzahl_a()[t]) + bits(simulation->anzahl_b()[t]) + bits(simulation->uebergang_ab()[t])
                + bits(simulation->uebergang_ba()[t]) + "\n";
        text += uebergaenge_in_worten(*simulation) + "\n" + stoerungen_in_worten(*simulation) + "\n"
            + regel_in_worten(simulation->regel()) + "\n";
        Messreihe reihe;
        reihe.hinzufuegen(gelesene_werte(texts), *simulation);
        for (std::size_t spalte = 0; spalte < messreihe_spalten.size(); ++spalte)
            text.append(reihe.zelle(0, spalte)).append("\t");
        const std::vector<Stoerung> gelesen = gelesene_stoerungen(stoerungen);
        const std::vector<Regel> regeln = reihe.alle_regeln();
        text += "\nlink #"
            + aufgabe_als_fragment({fields[0], fields[1], fields[2], fields[3], fields[4]}, true, reihe.alle_werte(), {},
                                   gelesen, reihe.alle_stoerungen(), false, Regel::gleichzeitig, regeln)
            + "\n";
        if (last > 200)
            continue;
        std::vector<Messwert> werte;
        for (std::size_t turn = 0; turn <= last; turn += std::max<std::size_t>(1, last / 10)) {
            const double a = simulation->anzahl_a()[turn], b = simulation->anzahl_b()[turn];
            if (std::isfinite(a) && std::isfinite(b) && std::fabs(a) < 1e12 && std::fabs(b) < 1e12)
                werte.push_back({int(turn), std::round(a * 10) / 10, std::round(b * 10) / 10});
        }
        const auto fit = modell_anpassen(werte, text_zu_zahl(fields[0]), text_zu_zahl(fields[1]), gelesen,
                                         Regel::gleichzeitig);
        if (const auto *message = std::get_if<std::string>(&fit))
            text += *message + "\n";
        else
            text += anpassung_in_worten(std::get<Anpassung>(fit)) + "\n" + bits(std::get<Anpassung>(fit).k1_genau)
                + bits(std::get<Anpassung>(fit).k2_genau) + "\n";
    }
    return text;
}

// The five texts as a reaction's: A's and B's start amounts, C's and D's
// 0.5 mol, the volume from the turns' text, k1, k2, the turns; then the
// same with A and C changed at half the turns.
std::string reaction_outcome(const CaseTexts &fields)
{
    std::string text;
    for (const bool gestoert : {false, true}) {
        ReaktionsFelder felder{"2 A + B ⇌ 3 C + D", {fields[0], fields[1], "0.5", "0.5"}, "10", fields[2], fields[3],
                               fields[4]};
        const std::string haelfte = std::to_string(std::max(1, int(text_zu_zahl(fields[4]) / 2)));
        if (gestoert)
            felder.stoerungen = {{haelfte, {"-0.25", "", "1", ""}, "", ""}};
        const auto gerechnet = reaktion_berechnen(felder);
        if (const auto *meldung = std::get_if<std::string>(&gerechnet)) {
            text += "reaction refused " + *meldung + "\n";
            continue;
        }
        const ReaktionsRechnung &r = std::get<ReaktionsRechnung>(gerechnet);
        text += "reaction";
        for (std::size_t t = 0; t < r.lauf.n[0].size(); t += 10) {
            for (const std::vector<double> &stoff : r.lauf.n)
                text.append(" ").append(bits(stoff[t]));
        }
        const auto liste = reaktion_liste(r);
        for (std::size_t i = liste.size() - std::min<std::size_t>(liste.size(), 3); i < liste.size(); ++i) {
            text += "\n";
            for (const std::string &zelle : liste[i])
                text.append(zelle).append("\t");
        }
        text.append("\n").append(reaktion_in_worten(r)).append("\n");
        for (const std::string &zelle : reaktion_zeile(r).zellen)
            text.append(zelle).append("\t");
        text.append("\n").append(reaktion_lesehinweis(r.reaktion, felder)).append("\n");
        if (!gestoert)
            continue;
        // The same from the model, the volume halved, warmed by 50 K and a
        // catalyst at a third and two thirds of the turns.
        std::vector<ReaktionsStoerung> stoerungen(2);
        stoerungen[0].nach_spielzug = std::max(1, r.lauf.spielzuege() / 3);
        stoerungen[0].volumen = r.volumen / 2;
        stoerungen[0].temperatur = 348.15;
        stoerungen[1].nach_spielzug = std::max(stoerungen[0].nach_spielzug + 1, 2 * r.lauf.spielzuege() / 3);
        stoerungen[1].katalysator = 4.0;
        const auto warm = berechne_reaktion(r.reaktion, r.anfang, r.volumen, r.k1, r.k2, r.lauf.spielzuege(),
                                            stoerungen, ReaktionsWaerme{40.0, -20.0, 298.15});
        if (const auto *l = std::get_if<ReaktionsLauf>(&warm)) {
            text.append("warmed");
            for (const std::vector<double> &stoff : l->n)
                text.append(" ").append(bits(stoff.back()));
            text.append(" ").append(bits(l->k1_ende)).append(" ").append(bits(l->k2_ende)).append("\n");
        } else {
            text.append("warmed refused at ").append(std::to_string(std::get<ReaktionVerweigert>(warm).spielzug)).append("\n");
        }
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: core_outcome CASES OUTPUT [--full]\n");
        return 2;
    }
    const bool full = argc > 3 && std::strcmp(argv[3], "--full") == 0;
    std::ifstream cases(argv[1], std::ios::binary);
    std::ofstream output(argv[2], std::ios::binary);
    if (!cases || !output) {
        std::fprintf(stderr, "core_outcome: cannot read %s or write %s\n", argv[1], argv[2]);
        return 1;
    }
    Simulation simulation;
    int number = 1;
    while (const std::optional<CaseTexts> fields = next_case(cases)) {
        const std::string text = outcome(simulation, *fields);
        if (full) {
            output << "== case " << number << "\n" << text;
        } else {
            output << digest_line(number, text);
        }
        ++number;
    }
    return output.good() ? 0 : 1;
}

