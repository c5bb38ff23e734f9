// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's binding to the core, built natively: the C functions the
// page's script calls, in the orders a class uses them, without a browser.
#include "stunde.h"

#include <QtTest>

#include <string>
#include <string_view>

extern "C" {
int core_compute(const char *, int, const char *, int, const char *, int, const char *, int, const char *, int);
const char *core_message();
const char *core_reading_hint();
const char *core_empty_list_text();
int core_line_count();
const char *core_shown_line(int row);
int core_has_run();
int core_apply_task(const char *, int, const char *, int, const char *, int, const char *, int, const char *, int,
                    const char *, int);
int core_field_named(int field);
const char *core_field_text(int field);
int core_stoerungen_count();
const char *core_stoerung_text(int index, int field);
void core_stoerungen_leeren();
void core_stoerung(const char *, int, const char *, int, const char *, int, const char *, int, const char *, int);
const char *core_measured_text();
const char *core_task_fragment(const char *, int, const char *, int, const char *, int, const char *, int,
                               const char *, int, const char *, int, int, int, int);
const char *core_task_no_link();
int core_messreihe_rows();
int core_messreihe_remove(int row);
int core_messreihe_undo();
int core_read_measured(const char *, int);
int core_fit(const char *, int, const char *, int, const char *, int);
int core_fit_check(const char *, int);
int core_has_fit();
}

namespace {

using Texts = std::array<std::string_view, 5>;

int compute(const Texts &t)
{
    return core_compute(t[0].data(), int(t[0].size()), t[1].data(), int(t[1].size()), t[2].data(),
                        int(t[2].size()), t[3].data(), int(t[3].size()), t[4].data(), int(t[4].size()));
}

int apply(std::string_view link, const Texts &t)
{
    return core_apply_task(link.data(), int(link.size()), t[0].data(), int(t[0].size()), t[1].data(),
                           int(t[1].size()), t[2].data(), int(t[2].size()), t[3].data(), int(t[3].size()),
                           t[4].data(), int(t[4].size()));
}

std::string fragment(const Texts &t, bool rows)
{
    return core_task_fragment(t[0].data(), int(t[0].size()), t[1].data(), int(t[1].size()), t[2].data(),
                              int(t[2].size()), t[3].data(), int(t[3].size()), t[4].data(), int(t[4].size()), "", 0,
                              1, rows ? 1 : 0, 0);
}

void type_disturbance(const std::array<std::string_view, 5> &t)
{
    core_stoerung(t[0].data(), int(t[0].size()), t[1].data(), int(t[1].size()), t[2].data(), int(t[2].size()),
                  t[3].data(), int(t[3].size()), t[4].data(), int(t[4].size()));
}

std::string message()
{
    return core_message();
}

} // namespace

class TestPageCore : public QObject
{
    Q_OBJECT

private slots:
    void a_run_a_refusal_and_a_hint();
    void a_link_over_typed_fields_then_back_and_forward();
    void the_share_link_names_its_true_cause();
    void rows_removed_and_back();
    void a_fit_goes_with_its_values();
};

void TestPageCore::a_run_a_refusal_and_a_hint()
{
    QCOMPARE(std::string(core_empty_list_text()), "Noch keine Berechnung.");
    QCOMPARE(compute({"100", "0", "0,5", "0.5", "3"}), int(Stunde::liste_geleert | Stunde::lauf | Stunde::reihe));
    QCOMPARE(message(), "");
    QCOMPARE(core_line_count(), 5);
    QCOMPARE(std::string(core_reading_hint()), "k1 gelesen als 0: ein Komma beendet die Zahl, bitte 0.5 schreiben.");
    // Refused: the list is empty, the plot keeps the run, and the empty
    // list says so.
    QCOMPARE(compute({"100", "0", "0.5", "0.5", "0"}), int(Stunde::liste_geleert));
    QCOMPARE(message(), "Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein.");
    QCOMPARE(core_line_count(), 0);
    QCOMPARE(core_has_run(), 1);
    QVERIFY(std::string(core_empty_list_text()).starts_with("Die Liste ist nach der Meldung leer."));
    QCOMPARE(std::string(core_reading_hint()), "k1 gelesen als 0: ein Komma beendet die Zahl, bitte 0.5 schreiben.");
    // A link that holds no task changes nothing: the list shown stays.
    QCOMPARE(compute({"100", "0", "0.5", "0.5", "3"}) & Stunde::lauf, int(Stunde::lauf));
    QCOMPARE(apply("#a=%zz", {"100", "0", "0.5", "0.5", "3"}), int(Stunde::nichts));
    QCOMPARE(message(), std::string(aufgabe_unlesbar));
    QCOMPARE(core_line_count(), 5);
}

void TestPageCore::a_link_over_typed_fields_then_back_and_forward()
{
    const std::string link = "#a=200&k1=0.1&m=50_0_0.1_0.05_10&s=5_10___&berechnung=1";
    const int rows = core_messreihe_rows();
    const int changed = apply(link, {"100", "0", "0.5", "0.5", "20"});
    QCOMPARE(changed & (Stunde::felder_gesetzt | Stunde::stoerungen_gesetzt | Stunde::lauf | Stunde::reihe),
             int(Stunde::felder_gesetzt | Stunde::stoerungen_gesetzt | Stunde::lauf | Stunde::reihe));
    QCOMPARE(core_field_named(0), 1);
    QCOMPARE(std::string(core_field_text(0)), "200");
    QCOMPARE(core_field_named(1), 0);
    QCOMPARE(core_stoerungen_count(), 1);
    QCOMPARE(std::string(core_stoerung_text(0, 1)), "10");
    // The run from the link's texts over those typed, disturbed as it says.
    QCOMPARE(core_line_count(), 2 + 20 + 1);
    QCOMPARE(std::string(core_shown_line(7)), "Störung nach Spielzug 5: A + 10 → A 192, B 18");
    QCOMPARE(core_messreihe_rows(), rows + 2);
    // Another link, then Back to the first: applied once, it changes
    // nothing again, and its row joins no more.
    apply("#a=100", {"200", "0", "0.1", "0.5", "20"});
    QCOMPARE(core_has_run(), 0);
    QCOMPARE(core_line_count(), 0);
    QCOMPARE(apply(link, {"100", "0", "0.1", "0.5", "20"}), int(Stunde::nichts));
    QCOMPARE(core_line_count(), 0);
    QCOMPARE(core_messreihe_rows(), rows + 2);
    core_stoerungen_leeren();
}

void TestPageCore::the_share_link_names_its_true_cause()
{
    QVERIFY(!fragment({"100", "0", "0.1", "0.05", "60"}, false).empty());
    type_disturbance({"20", "50", "", "", ""});
    for (const std::string_view turns : {"", "abc", "0,5", "1e99", "-1e308"}) {
        QVERIFY(fragment({"100", "0", "0.1", "0.05", turns}, false).empty());
        QVERIFY2(std::string(core_task_no_link()).starts_with("Die Störungen gehen erst mit einer ganzen Zahl"),
                 core_task_no_link());
    }
    const std::string made = fragment({"100", "0", "0.1", "0.05", "60"}, false);
    QVERIFY(made.find("&s=20_50___") != std::string::npos);
    QCOMPARE(std::string(core_task_no_link()), "");
    core_stoerungen_leeren();
}

void TestPageCore::rows_removed_and_back()
{
    compute({"300", "0", "0.1", "0.05", "10"});
    const int rows = core_messreihe_rows();
    QCOMPARE(core_messreihe_remove(rows - 1), int(Stunde::reihe));
    QCOMPARE(core_messreihe_rows(), rows - 1);
    QCOMPARE(core_messreihe_remove(rows + 5), int(Stunde::nichts));
    QCOMPARE(core_messreihe_remove(-1), int(Stunde::nichts));
    QCOMPARE(core_messreihe_undo(), int(Stunde::reihe));
    QCOMPARE(core_messreihe_undo(), int(Stunde::nichts));
    QCOMPARE(core_messreihe_rows(), rows);
}

void TestPageCore::a_fit_goes_with_its_values()
{
    const std::string values = "0;100;0\n1;90;10\n2;82;18\n3;75;25\n";
    QCOMPARE(core_read_measured(values.data(), int(values.size())) & Stunde::marken, int(Stunde::marken));
    QCOMPARE(std::string(core_measured_text()).substr(0, 8), "0\t100\t0\n");
    QCOMPARE(core_fit(values.data(), int(values.size()), "100", 3, "0", 1) & Stunde::angepasst, int(Stunde::angepasst));
    QCOMPARE(core_has_fit(), 1);
    QCOMPARE(core_fit_check(values.data(), int(values.size())), int(Stunde::nichts));
    const std::string other = values + "4;70;30\n";
    QCOMPARE(core_fit_check(other.data(), int(other.size())), int(Stunde::angepasst));
    QCOMPARE(core_has_fit(), 0);
    const std::string broken = "0;100;0\nx\n";
    core_read_measured(broken.data(), int(broken.size()));
    QVERIFY(!message().empty());
}

QTEST_APPLESS_MAIN(TestPageCore)
#include "test_page_core.moc"
