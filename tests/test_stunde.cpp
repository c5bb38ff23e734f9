// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson's state through the orders of actions a class makes: runs and
// refusals, rows compared, removed and brought back, values drawn and
// fitted, a link's task.
#include "messreihe.h"
#include "messwerte.h"
#include "run_in_words.h"
#include "sample_run.h"
#include "spiel_q_und_k.h"
#include "stunde.h"
#include "task_link.h"

#include <QtTest>

#include <random>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::string values_of_the_model(double k1, double k2, int turns)
{
    const Simulation run = run_of(100, 0, k1, k2, turns);
    std::vector<Messwert> werte;
    for (int turn = 0; turn <= turns; turn += 3)
        werte.push_back({turn, std::round(run.anzahl_a()[std::size_t(turn)]), std::round(run.anzahl_b()[std::size_t(turn)])});
    return messwerte_als_text(werte);
}

} // namespace

class TestStunde : public QObject
{
    Q_OBJECT

private slots:
    void one_undo_for_the_messreihe();
    void the_transfers_view_names_the_compared_runs();
    void a_fit_goes_with_its_disturbances();
    void a_group_s_link_too_long_says_why();
    void a_run_its_row_and_a_refusal();
    void compared_runs_follow_the_rows();
    void a_fit_belongs_to_the_values_drawn();
    void a_link_replaces_the_run_shown();
    void a_disturbed_run_shown_compared_and_printed();
    void a_task_comes_in_data();
    void a_task_comes_in();
    void a_link_s_rows_join_once();
    void a_link_s_row_a_run_would_refuse();
    void a_reaction_s_task_shared_and_applied_once();
    void a_share_link_or_why_not_data();
    void a_share_link_or_why_not();
    void what_the_reading_rule_passed_over_data();
    void what_the_reading_rule_passed_over();
    void the_view_of_the_two_transfers();
    void the_view_q_against_k();
    void a_prediction_first();
    void q_against_k_tells_the_net_transfer();
    void the_rule_both_at_once();
    void what_the_front_ends_are_told();
    void a_reaction_s_rows_shared_and_collected();
};

void TestStunde::a_run_its_row_and_a_refusal()
{
    Stunde stunde;
    QVERIFY(!stunde.hat_lauf());
    QVERIFY(stunde.a().empty());
    Stunde::Antwort antwort = stunde.berechnen({"100", "0", "0.1", "0.05", "20"});
    QVERIFY(antwort.meldung.empty());
    QCOMPARE(antwort.geaendert, unsigned(Stunde::liste_geleert | Stunde::lauf | Stunde::reihe));
    QCOMPARE(stunde.a().size(), std::size_t(21));
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(1));
    QVERIFY(stunde.ansage().ends_with(neue_zeile_in_worten(1)));

    // The same run again shows it, but adds no row and says none.
    antwort = stunde.berechnen({"100", "0", "0.10", "0.050", "20"});
    QCOMPARE(antwort.geaendert, unsigned(Stunde::liste_geleert | Stunde::lauf));
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(1));
    QVERIFY(!stunde.ansage().ends_with(neue_zeile_in_worten(1)));

    // A refused run changes nothing of the run shown; the list is emptied
    // first, as it is before every run.
    const std::vector<double> before(stunde.a().begin(), stunde.a().end());
    antwort = stunde.berechnen({"100", "0", "0.1", "0.05", "0"});
    QVERIFY(!antwort.meldung.empty());
    QCOMPARE(antwort.geaendert, unsigned(Stunde::liste_geleert));
    QVERIFY(std::ranges::equal(stunde.a(), before));
    QCOMPARE((*stunde.werte())[4], 20.0);
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(1));
}

void TestStunde::compared_runs_follow_the_rows()
{
    Stunde stunde;
    stunde.berechnen({"100", "0", "0.1", "0.05", "20"});
    stunde.berechnen({"300", "0", "0.1", "0.05", "40"});
    stunde.berechnen({"200", "0", "0.1", "0.05", "30"});
    const int stand = stunde.vergleich_stand();

    QCOMPARE(stunde.im_diagramm_setzen(1, true).geaendert, unsigned(Stunde::reihe | Stunde::vergleich));
    QCOMPARE(stunde.im_diagramm_setzen(1, true).geaendert, unsigned(Stunde::nichts));
    QCOMPARE(stunde.im_diagramm_setzen(7, true).geaendert, unsigned(Stunde::nichts));
    QCOMPARE(stunde.verglichen().size(), std::size_t(1));
    QVERIFY(stunde.vergleich_stand() != stand);
    // The scale is the compared run's where it reaches further.
    QCOMPARE(stunde.skala().right_turn, std::size_t(40));
    QVERIFY(stunde.diagramm_in_worten().find(vergleich_in_worten(stunde.messreihe())) != std::string::npos);

    const std::size_t first = 0, second = 1;
    stunde.entfernen(std::span(&first, 1));
    QCOMPARE(stunde.verglichen().size(), std::size_t(1));
    QCOMPARE(stunde.verglichen().front().spielzuege(), std::size_t(40));
    QCOMPARE(stunde.entfernen(std::span(&first, 1)).geaendert, unsigned(Stunde::reihe | Stunde::vergleich));
    QVERIFY(stunde.verglichen().empty());
    QCOMPARE(stunde.skala().right_turn, std::size_t(30));

    // The last removal comes back ticked, and so does its run.
    QVERIFY(stunde.rueckgaengig().geaendert & Stunde::vergleich);
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(2));
    QCOMPARE(stunde.verglichen().size(), std::size_t(1));
    QCOMPARE(stunde.rueckgaengig().geaendert, unsigned(Stunde::nichts));

    QCOMPARE(stunde.entfernen(std::span(&second, 1)).geaendert, unsigned(Stunde::reihe));
    QCOMPARE(stunde.leeren().geaendert, unsigned(Stunde::reihe | Stunde::vergleich));
    QCOMPARE(stunde.leeren().geaendert, unsigned(Stunde::nichts));
    QVERIFY(stunde.rueckgaengig().geaendert & Stunde::reihe);
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(1));
    QCOMPARE(stunde.verglichen().size(), std::size_t(1));
}

void TestStunde::a_fit_belongs_to_the_values_drawn()
{
    Stunde stunde;
    stunde.berechnen({"100", "0", "0.1", "0.05", "20"});
    const std::string made = values_of_the_model(0.3, 0.1, 30);
    Stunde::Antwort antwort = stunde.anpassen(made, "100", "0");
    QVERIFY2(antwort.meldung.empty(), antwort.meldung.c_str());
    QCOMPARE(antwort.geaendert, unsigned(Stunde::marken | Stunde::angepasst));
    QVERIFY(stunde.anpassung());
    QCOMPARE(stunde.anpassung_pruefen(made).geaendert, unsigned(Stunde::nichts));
    // The scale reaches the last measured turn.
    QCOMPARE(stunde.skala().right_turn, std::size_t(30));

    // Other values typed: the fit no longer holds, whether they are drawn
    // or not.
    const std::string other = values_of_the_model(0.05, 0.02, 30);
    QCOMPARE(stunde.anpassung_pruefen(other).geaendert, unsigned(Stunde::angepasst));
    QVERIFY(!stunde.anpassung());
    QVERIFY(stunde.anpassen(made, "100", "0").meldung.empty());
    QCOMPARE(stunde.messwerte_einzeichnen(other).geaendert, unsigned(Stunde::marken | Stunde::angepasst));
    QVERIFY(!stunde.anpassung());

    // A text that cannot be read keeps the values drawn, and no fit.
    const std::vector<Messwert> drawn = stunde.messwerte();
    QVERIFY(stunde.anpassen(made, "100", "0").meldung.empty());
    antwort = stunde.anpassen("3 x 4", "100", "0");
    QVERIFY(!antwort.meldung.empty());
    QVERIFY(antwort.geaendert & Stunde::angepasst);
    QVERIFY(!stunde.anpassung());
    QVERIFY(stunde.messwerte() != drawn);
    QCOMPARE(stunde.messwerte(), std::get<std::vector<Messwert>>(messwerte_im_feld(made)));

    // A link's values replace them, and the fit made from the old goes.
    QVERIFY(stunde.anpassen(made, "100", "0").meldung.empty());
    QCOMPARE(stunde.messwerte_setzen(drawn).geaendert, unsigned(Stunde::marken | Stunde::angepasst));
    QCOMPARE(stunde.messwerte(), drawn);
    QVERIFY(!stunde.anpassung());
}

void TestStunde::a_link_replaces_the_run_shown()
{
    Stunde stunde;
    QVERIFY(stunde.link("https://schule.example/dornavel.html").empty());
    stunde.berechnen({"100", "0", "0.1", "0.05", "20"});
    const std::string link = stunde.link("https://schule.example/dornavel.html");
    QVERIFY(link.starts_with("https://schule.example/dornavel.html#"));
    QVERIFY(link.find("berechnung=1") != std::string::npos);
    const Protokoll protokoll = stunde.versuchsprotokoll("", "15. Dezember 2026");
    QVERIFY(protokoll.fuss.find(stunde.link("")) != std::string::npos);
    QCOMPARE(protokoll.beschreibung, stunde.diagramm_in_worten());

    // The link's rows join the Messreihe; its task replaces the run shown.
    const std::array<double, 5> row{200, 0, 0.1, 0.05, 20};
    QCOMPARE(stunde.zeilen_nachrechnen(std::span(&row, 1)).geaendert, unsigned(Stunde::reihe));
    QCOMPARE(stunde.lauf_vergessen().geaendert, unsigned(Stunde::lauf));
    QVERIFY(!stunde.hat_lauf());
    QVERIFY(stunde.a().empty());
    QVERIFY(stunde.link("").empty());
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(2));
    QCOMPARE(stunde.diagramm_in_worten(), plot_description({}, {}));
    QCOMPARE(stunde.lauf_vergessen().geaendert, unsigned(Stunde::nichts));
}

void TestStunde::a_disturbed_run_shown_compared_and_printed()
{
    Stunde stunde;
    stunde.stoerungen_tippen({{"20", "150", "", "", ""}});
    Stunde::Antwort antwort = stunde.berechnen({"100", "0", "0.1", "0.05", "60"});
    QVERIFY2(antwort.meldung.empty(), antwort.meldung.c_str());
    QCOMPARE(stunde.messreihe().zelle(0, 6), std::string("nach 20: A + 150"));
    // Scaled to show the count after the jump, which exceeds the initial A.
    const std::vector<Sprungstelle> sprung = stunde.sprungstellen(0);
    QCOMPARE(sprung.size(), std::size_t(1));
    QCOMPARE(sprung[0].nachher, stunde.a()[20] + 150);
    QCOMPARE(stunde.skala().reference, sprung[0].nachher);
    QVERIFY(stunde.ansage().find("Störung nach Spielzug 20 (A + 150): vorher") != std::string::npos);
    QVERIFY(stunde.diagramm_in_worten().find("Störung nach Spielzug 20 (A + 150): vorher") != std::string::npos);

    // The same five numbers undisturbed are a run of their own; the
    // disturbed one compared keeps its jump and the shared scale.
    stunde.stoerungen_tippen({});
    QCOMPARE(stunde.berechnen({"100", "0", "0.1", "0.05", "60"}).geaendert,
             unsigned(Stunde::liste_geleert | Stunde::lauf | Stunde::reihe));
    QCOMPARE(stunde.skala().reference, 100.0);
    stunde.im_diagramm_setzen(0, true);
    QCOMPARE(stunde.verglichen().front().spruenge_a.size(), std::size_t(1));
    QCOMPARE(stunde.skala().reference, sprung[0].nachher);

    // Printed: the task names the disturbance; the figure marks its turn.
    stunde.stoerungen_tippen({{"20", "150", "", "", ""}});
    stunde.berechnen({"100", "0", "0.1", "0.05", "60"});
    const Protokoll protokoll = stunde.versuchsprotokoll("", "15. Dezember 2026");
    QVERIFY2(protokoll.aufgabe.ends_with("; Störung nach Spielzug 20: A\u00A0+\u00A0150"), protokoll.aufgabe.c_str());
    QVERIFY2(protokoll.fuss.find("&s=20_150___") != std::string::npos, protokoll.fuss.c_str());
    QVERIFY(std::ranges::any_of(protokoll.abbildung.texte, [](const Beschriftung &b) { return b.text == "Störung"; }));
    QCOMPARE(protokoll.abbildung.bis_anzahl, 200.0); // A 37 + 150 after turn 20

    // A link of the Messreihe gives another lesson the same rows, the
    // disturbed one disturbed.
    const std::optional<Aufgabe> aufgabe = aufgabe_aus_link(stunde.link(""));
    QVERIFY(aufgabe);
    Stunde andere;
    andere.zeilen_nachrechnen(aufgabe->messreihe, aufgabe->messreihe_stoerungen);
    QCOMPARE(andere.messreihe().zeilen(), std::size_t(3));
    for (std::size_t zeile = 0; zeile < 3; ++zeile) {
        for (std::size_t spalte = 1; spalte < messreihe_spalten.size(); ++spalte)
            QCOMPARE(andere.messreihe().zelle(zeile, spalte), stunde.messreihe().zelle(zeile, spalte));
    }
}

using Teile = unsigned;

// What a task does to a lesson that shows a run, has one row and a typed
// disturbance: the fields it names, the disturbances, the rows, the values,
// the run, and what it says changed.
void TestStunde::a_task_comes_in_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("fields");      // "-" for a field it leaves
    QTest::addColumn<QStringList>("disturbances"); // each as its five texts joined by "|"
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("values");
    QTest::addColumn<bool>("run");
    QTest::addColumn<Teile>("changed");
    QTest::addColumn<QString>("message");

    const QStringList typed{"20|50|||"};
    QTest::newRow("fields only") << "#a=200&k1=0.3" << QStringList{"200", "-", "0.3", "-", "-"} << typed << 1 << 0
                                 << false << Teile(Stunde::felder_gesetzt | Stunde::lauf) << "";
    QTest::newRow("its run") << "https://schule.example/dornavel.html#a=200&z=30&berechnung=1"
                             << QStringList{"200", "-", "-", "-", "30"} << QStringList{} << 2 << 0 << true
                             << Teile(Stunde::felder_gesetzt | Stunde::stoerungen_gesetzt | Stunde::lauf
                                      | Stunde::reihe | Stunde::liste_geleert)
                             << "";
    QTest::newRow("its disturbance") << "#s=10__-20__" << QStringList{"-", "-", "-", "-", "-"}
                                     << QStringList{"10||-20||"} << 1 << 0 << false
                                     << Teile(Stunde::stoerungen_gesetzt | Stunde::lauf) << "";
    QTest::newRow("rows") << "#m=300_0_0.1_0.05_10&m=0_300_0.1_0.05_10&ms=2_5_50___"
                          << QStringList{"-", "-", "-", "-", "-"} << typed << 3 << 0 << false
                          << Teile(Stunde::lauf | Stunde::reihe) << "";
    QTest::newRow("values") << "#w=0_100_0&w=5_60_40" << QStringList{"-", "-", "-", "-", "-"} << typed << 1 << 2
                            << false << Teile(Stunde::lauf | Stunde::marken | Stunde::messwerte_gesetzt) << "";
    QTest::newRow("its run refused") << "#z=0&berechnung=1" << QStringList{"-", "-", "-", "-", "0"} << QStringList{}
                                     << 1 << 0 << false
                                     << Teile(Stunde::felder_gesetzt | Stunde::stoerungen_gesetzt | Stunde::lauf
                                              | Stunde::liste_geleert)
                                     << "Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein.";
    QTest::newRow("unreadable") << "#a=%zz" << QStringList{"-", "-", "-", "-", "-"} << typed << 1 << 0 << true
                                << Teile(Stunde::nichts) << QString::fromUtf8(aufgabe_unlesbar);
    QTest::newRow("too long") << "#a=1&x=" + QString(4000, 'x') << QStringList{"-", "-", "-", "-", "-"} << typed << 1
                              << 0 << true << Teile(Stunde::nichts)
                              << "Dieser Link ist zu lang, um eine Aufgabe zu sein (4006 Zeichen nach „#“, höchstens "
                                 "4000). Bitte den Link prüfen, ob er ganz und nur einmal kopiert ist, oder die Werte "
                                 "von Hand eingeben.";
}

void TestStunde::a_task_comes_in()
{
    QFETCH(QString, link);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, disturbances);
    QFETCH(int, rows);
    QFETCH(int, values);
    QFETCH(bool, run);
    QFETCH(Teile, changed);
    QFETCH(QString, message);

    Stunde stunde;
    stunde.stoerungen_tippen({{"20", "50", "", "", ""}});
    QVERIFY(stunde.berechnen({"100", "0", "0.1", "0.05", "60"}).meldung.empty());
    const Stunde::Antwort antwort = stunde.aufgabe_anwenden(link.toStdString(), {"100", "0", "0.1", "0.05", "60"});
    QCOMPARE(QString::fromStdString(antwort.meldung), message);
    QCOMPARE(antwort.geaendert, changed);
    if (changed != Stunde::nichts) {
        QStringList given;
        for (const auto &text : stunde.feldtexte())
            given << (text ? QString::fromStdString(*text) : QStringLiteral("-"));
        QCOMPARE(given, fields);
    }
    QStringList typed;
    for (const auto &texts : stunde.stoerungsfelder()) {
        QStringList parts;
        for (const std::string &text : texts)
            parts << QString::fromStdString(text);
        typed << parts.join('|');
    }
    QCOMPARE(typed, disturbances);
    QCOMPARE(int(stunde.messreihe().zeilen()), rows);
    QCOMPARE(int(stunde.messwerte().size()), values);
    QCOMPARE(stunde.hat_lauf(), run);
}

// A reload, Back and Forward, or the same link opened again, apply it no
// more: its fields are as typed since, and its rows joined once, whether
// given whole or as its fragment, also after they were removed.
void TestStunde::a_link_s_rows_join_once()
{
    Stunde stunde;
    const std::string fragment = "#a=100&m=100_0_0.5_0.5_3&m=0_100_0.5_0.5_3";
    QCOMPARE(stunde.aufgabe_anwenden(fragment, {}).geaendert, unsigned(Stunde::felder_gesetzt | Stunde::reihe));
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(2));
    QCOMPARE(stunde.aufgabe_anwenden("file:///home/klasse/dornavel.html" + fragment, {}).geaendert,
             unsigned(Stunde::nichts));
    QCOMPARE(stunde.aufgabe_anwenden("#a=50", {}).geaendert, unsigned(Stunde::felder_gesetzt));
    stunde.aufgabe_anwenden(fragment, {});
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(2));
    stunde.leeren();
    QCOMPARE(stunde.aufgabe_anwenden(fragment, {}).geaendert, unsigned(Stunde::nichts));
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(0));
    stunde.rueckgaengig();
    // Another link with the same rows is another class's: its rows join.
    stunde.aufgabe_anwenden(fragment + "&b=0", {});
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(4));
}

// A reaction's task: the share link of the region as it stands, opened in
// another lesson: the region, the main fields' k1, k2 and turns and the run;
// once, as any task; and a link of the game over it chooses nothing else.
void TestStunde::a_reaction_s_task_shared_and_applied_once()
{
    Stunde lehrer;
    ReaktionsVersuch &r = lehrer.reaktion();
    r.waehlen(2);
    r.feld_tippen(1, "2");
    const Stunde::Teilen geteilt = lehrer.teilen({"", "0", "0.3", "0.006", "100"}, true, true, false, "");
    QCOMPARE(geteilt.grund, std::string());
    // With the example's heat, which a temperature disturbance needs.
    QCOMPARE(geteilt.fragment, std::string("r=H2+%2B+I2+%E2%87%8C+2+HI&rn=1&rn=2&rn=0&rv=1&rea=60&rdh=-9.4&rt=723.15&rk1=0.3&"
                                           "rk2=0.006&rz=100&rb=1"));

    Stunde klasse;
    const Stunde::Antwort antwort = klasse.aufgabe_anwenden("https://schule.example/d.html#" + geteilt.fragment,
                                                            {"", "0", "", "", ""});
    QCOMPARE(antwort.meldung, std::string());
    QCOMPARE(antwort.geaendert, unsigned(Stunde::reaktion_gesetzt | Stunde::felder_gesetzt));
    QCOMPARE(klasse.feldtexte()[2], std::optional<std::string>("0.3"));
    QCOMPARE(klasse.feldtexte()[0], std::optional<std::string>());
    QCOMPARE(klasse.reaktion().felder()[1].text, std::string("2"));
    QVERIFY(klasse.reaktion().rechnung());
    QCOMPARE(klasse.reaktion().zeilen().size(), std::size_t(1));
    // Typed since, then the link again (a reload, Back): the lesson stays.
    klasse.reaktion().feld_tippen(0, "5");
    QCOMPARE(klasse.aufgabe_anwenden("#" + geteilt.fragment, {}).geaendert, unsigned(Stunde::nichts));
    QCOMPARE(klasse.reaktion().felder()[0].text, std::string("5"));
    // A run the link asks for that is refused says why; the region is set.
    Stunde zu_viel;
    const Stunde::Antwort refused = zu_viel.aufgabe_anwenden("#r=H2%2BI2%3D2HI&rk1=50&rk2=0.006&rz=10&rb=1", {});
    QVERIFY(refused.meldung.starts_with("Im Spielzug 1"));
    QCOMPARE(zu_viel.reaktion().gleichung(), std::string("H2+I2=2HI"));
}

// A row whose disturbance takes away more than there is never joins with
// counts below zero: the message names the row and why, the others join.
void TestStunde::a_link_s_row_a_run_would_refuse()
{
    Stunde stunde;
    const Stunde::Antwort antwort
        = stunde.aufgabe_anwenden("#a=100&m=100_0_0.1_0.05_20&ms=1_5_-500___&m=50_0_0.1_0.05_20", {});
    QCOMPARE(QString::fromStdString(antwort.meldung),
             QStringLiteral("Zeile 1 des Links kommt nicht in die Messreihe: Störung 1: Nach Spielzug 5 sind nur "
                            "64,42 Teilchen A da; es können nicht 500 weggenommen werden. Bitte höchstens 64 "
                            "wegnehmen."));
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(1));
    QCOMPARE(stunde.messreihe().zelle(0, 1), std::string("50"));
    QCOMPARE(stunde.skala().reference, 0.0);
}

void TestStunde::a_share_link_or_why_not_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("disturbed"); // every row and the task three times
    QTest::addColumn<QString>("reason");

    const QStringList task{"100", "0", "0.1", "0.05", "60"};
    QTest::newRow("a link") << task << 3 << true << "";
    QTest::newRow("70 disturbed rows")
        << task << 70 << true
        << "Die Messreihe (70 Zeilen mit ihren Störungen) ist zu lang für einen Link: bitte Zeilen entfernen oder die "
           "Aufgabe ohne Messreihe teilen.";
    QTest::newRow("250 rows") << task << 250 << false
                              << "Die Messreihe (250 Zeilen) ist zu lang für einen Link: bitte Zeilen entfernen oder "
                                 "die Aufgabe ohne Messreihe teilen.";
    const QString turns = "Die Störungen gehen erst mit einer ganzen Zahl von 1 bis 10000 im Feld „Spielzüge“ in den "
                          "Link: bitte die Spielzüge eingeben oder die Störungen entfernen.";
    for (const char *z : {"", "abc", "0,5", "1e99"})
        QTest::addRow("turns \"%s\"", z) << QStringList{"100", "0", "0.1", "0.05", z} << 0 << true << turns;
    QTest::newRow("a long field") << QStringList{"100", QString(101, '0'), "0.1", "0.05", "60"} << 0 << false
                                  << "Das Feld „B“ ist zu lang für einen Link (101 Zeichen, höchstens 100): bitte den "
                                     "Text im Feld kürzen.";
    QString wide;
    for (int i = 0; i < 100; ++i)
        wide += QStringLiteral("🧪");
    QTest::newRow("the fields together") << QStringList{wide, wide, wide, wide, "60"} << 0 << false
                                         << "Die Texte der Felder sind zusammen zu lang für einen Link: bitte die "
                                            "Texte in den Feldern kürzen.";
}

void TestStunde::a_share_link_or_why_not()
{
    QFETCH(QStringList, fields);
    QFETCH(int, rows);
    QFETCH(bool, disturbed);
    QFETCH(QString, reason);

    Stunde stunde;
    const std::vector<Stunde::StoerungFelder> three{{"10", "50", "", "", ""}, {"20", "", "-30", "", ""},
                                                   {"30", "", "", "0.2", "0.1"}};
    stunde.stoerungen_tippen(disturbed ? three : std::vector<Stunde::StoerungFelder>{});
    for (int row = 0; row < rows; ++row)
        QVERIFY(stunde.berechnen({std::to_string(100 + row), "0", "0.1", "0.05", "60"}).meldung.empty());
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = fields[int(i)].toStdString();
    const Stunde::Teilen teilen
        = stunde.teilen({texts[0], texts[1], texts[2], texts[3], texts[4]}, true, true, false);
    QCOMPARE(QString::fromStdString(teilen.grund), reason);
    QCOMPARE(teilen.fragment.empty(), !reason.isEmpty());
    if (!teilen.fragment.empty()) {
        const std::optional<Aufgabe> back = aufgabe_aus_link(teilen.fragment);
        QVERIFY(back);
        QCOMPARE(back->stoerungen.size(), std::size_t(3));
        QCOMPARE(back->messreihe_stoerungen.at(std::size_t(rows - 1)).size(), std::size_t(3));
    }
}

void TestStunde::what_the_reading_rule_passed_over_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("disturbance");
    QTest::addColumn<QString>("hint");

    QTest::newRow("read whole") << QStringList{"100", " 0", "0.1", "1 000", "+60"} << QStringList{} << "";
    QTest::newRow("a decimal comma")
        << QStringList{"100", "0", "0,5", ",05", "60"} << QStringList{}
        << "k1 gelesen als 0: ein Komma beendet die Zahl, bitte 0.5 schreiben; k2 gelesen als 0: ein Komma beendet "
           "die Zahl, bitte 0.05 schreiben.";
    QTest::newRow("a comma after a point")
        << QStringList{"1.000,5", "0", "0.1", "0.05", "60"} << QStringList{}
        << "A gelesen als 1: ein Komma beendet die Zahl, bitte einen Punkt vor die Nachkommastellen schreiben.";
    QTest::newRow("letters and blanks")
        << QStringList{"100 Teilchen", " ", "0.1", "klein", "60"} << QStringList{}
        << "A gelesen als 100: „Teilchen“ nach der Zahl zählt nicht, bitte nur die Zahl schreiben; B gelesen als 0: "
           "im Feld stehen nur Leerzeichen, bitte eine Zahl schreiben; k2 gelesen als 0: „klein“ beginnt nicht mit "
           "einer Zahl, bitte eine Zahl schreiben.";
    QTest::newRow("a disturbance's field")
        << QStringList{"100", "0", "0.1", "0.05", "60"} << QStringList{"20", "", "", "0,2", ""}
        << "Störung 1, neues k1 gelesen als 0: ein Komma beendet die Zahl, bitte 0.2 schreiben.";
    QTest::newRow("a long rest cut short")
        << QStringList{"100", "0", "0.1", "0.05", "60ÄÄÄÄÄÄÄÄÄÄÄÄÄÄ"} << QStringList{}
        << "Spielzüge gelesen als 60: „ÄÄÄÄÄÄÄÄÄÄ…“ nach der Zahl zählt nicht, bitte nur die Zahl schreiben.";
}

// The run is what the reading rule makes of the texts; what it passed
// over is said after the run, never changed in the fields.
void TestStunde::what_the_reading_rule_passed_over()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, disturbance);
    QFETCH(QString, hint);

    Stunde stunde;
    if (!disturbance.isEmpty()) {
        Stunde::StoerungFelder texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = disturbance[int(i)].toStdString();
        stunde.stoerungen_tippen({texts});
    }
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = fields[int(i)].toStdString();
    const FieldTexts typed{texts[0], texts[1], texts[2], texts[3], texts[4]};
    const Stunde::Antwort antwort = stunde.berechnen(typed);
    QVERIFY2(antwort.meldung.empty(), antwort.meldung.c_str());
    QCOMPARE(QString::fromStdString(stunde.lesehinweis()), hint);
    if (hint.isEmpty())
        QVERIFY(stunde.ansage().find("gelesen als") == std::string::npos);
    else
        QVERIFY(stunde.ansage().ends_with(hint.toStdString()));
}

// The view "Übergänge": the plot draws the two transfers and says them;
// off, it is as before; a link opens with it, and one that asks for its
// run without it closes it.
// The game's view "Q und K": Q = B : A against the K of its rule, on
// decades, said with the turn from which Q = K and again after a
// disturbance; exclusive with "Übergänge"; in the link, the file and the
// Protokoll.
void TestStunde::the_view_q_against_k()
{
    Stunde stunde;
    stunde.stoerungen_tippen({{"30", "50", "", "", ""}});
    QVERIFY(stunde.berechnen({"100", "0", "0.1", "0.05", "60"}).meldung.empty());
    const std::string counts = stunde.diagramm_in_worten();
    stunde.uebergaenge_zeigen(true);
    const Stunde::Antwort an = stunde.q_und_k_zeigen(true);
    QCOMPARE(an.geaendert, unsigned(Stunde::ansicht));
    QVERIFY(stunde.q_und_k() && !stunde.uebergaenge());
    QCOMPARE(an.ansage, stunde.diagramm_in_worten());
    const Stunde::Zeichnung z = stunde.zeichnung();
    QCOMPARE(z.a.size(), std::size_t(61));
    QVERIFY(std::isnan(z.a[0])); // Q = 0 is left out of the axis
    QCOMPARE(z.skala.reference, 1.0);
    QVERIFY(z.b_gestrichelt && !z.achse.empty());
    QCOMPARE(z.achse.front().text, std::string("10⁻¹"));
    QCOMPARE(z.achse.back().text, std::string("10"));
    QCOMPARE(z.spruenge_a.size(), std::size_t(1));
    QVERIFY(z.spruenge_a[0].nachher < z.a[30]); // 50 more A: Q falls
    const std::string words = stunde.diagramm_in_worten();
    QVERIFY2(words.starts_with("Q und K: zwei Kurven über 60 Spielzüge, Q durchgezogen, K gestrichelt. Q = B : A "
                               "gegen K auf einer logarithmischen Achse von 10⁻¹ bis 10. Q = 0, noch fehlt B; K = 1,9: "
                               "Von A nach B geht mehr als zurück; bis Spielzug 30 ist Q noch nicht K. Nach der Störung "
                               "nach Spielzug 30: Q = 0,7631 < K = 1,9: Von A nach B geht mehr als zurück; bis "
                               "Spielzug 60 ist Q noch nicht K."),
             words.c_str());
    QVERIFY(stunde.ansage().find("Q = 0, noch fehlt B; K = 1,9") != std::string::npos);
    // Under "gleichzeitig" K = k1 / k2.
    stunde.regel_waehlen(Regel::gleichzeitig);
    stunde.berechnen({"100", "0", "0.1", "0.05", "60"});
    QVERIFY(stunde.diagramm_in_worten().find("K = 2:") != std::string::npos);
    // A disturbance of k2 moves K: the words give the new one.
    stunde.stoerungen_tippen({{"30", "", "", "", "0.1"}});
    stunde.berechnen({"100", "0", "0.1", "0.05", "60"});
    QVERIFY2(stunde.diagramm_in_worten().find("Nach der Störung nach Spielzug 30: Q = 1,955 > K = 1: Von B nach A geht mehr als hin, bis Q = K ab Spielzug 60.") != std::string::npos,
             stunde.diagramm_in_worten().c_str());

    // In the share link and the file; a link with it opens the view.
    const Stunde::Teilen geteilt = stunde.teilen({"100", "0", "0.1", "0.05", "60"}, true, false, false);
    QVERIFY2(geteilt.fragment.ends_with("&q=1"), geteilt.fragment.c_str());
    Stunde geoeffnet;
    geoeffnet.aufgabe_anwenden("#" + geteilt.fragment, {"", "", "", "", ""});
    QVERIFY(geoeffnet.q_und_k() && geoeffnet.hat_lauf());
    const std::string datei = stunde.als_datei({"100", "0", "0.1", "0.05", "60"}, {});
    QVERIFY(datei.starts_with("Dornavel-Stunde 3\n"));
    QVERIFY(datei.find("\nansicht q_und_k\n") != std::string::npos);
    Stunde wieder;
    QVERIFY(wieder.wiederherstellen(datei).meldung.empty());
    QVERIFY(wieder.q_und_k() && wieder.hat_lauf());
    // Printed: a second figure and the words.
    const Protokoll printed = stunde.versuchsprotokoll("https://schule.example/d.html", "");
    QVERIFY(printed.uebergaenge.has_value());
    QCOMPARE(printed.uebergaenge_unterschrift,
             std::string("Abb. 2: Q = B : A und K je Spielzug, auf einer logarithmischen Achse"));
    QVERIFY(printed.beschreibung.find("noch fehlt B;") != std::string::npos);
    // Off, the run reads as before.
    stunde.q_und_k_zeigen(false);
    stunde.regel_waehlen(Regel::nacheinander);
    stunde.stoerungen_tippen({{"30", "50", "", "", ""}});
    stunde.berechnen({"100", "0", "0.1", "0.05", "60"});
    QCOMPARE(stunde.diagramm_in_worten(), counts);
    QVERIFY(stunde.zeichnung().achse.empty());
    QVERIFY(stunde.als_datei({}, {}).starts_with("Dornavel-Stunde 1\n"));
}

// "Erst vorhersagen": the task's run waits for the group's prediction, which
// the run fixes and its row holds; the group's link takes it back to the
// teacher, whose collection sums the class up; kept, and marked where it
// came after a result.
void TestStunde::a_prediction_first()
{
    const FieldTexts felder{"100", "0", "0.1", "0.05", "60"};
    Stunde lehrer;
    const Stunde::Teilen aufgabe = lehrer.teilen(felder, true, false, false, {}, true);
    QCOMPARE(aufgabe.fragment, std::string("a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1&vh=1"));

    Stunde gruppe;
    gruppe.aufgabe_anwenden("#" + aufgabe.fragment, {"", "", "", "", ""});
    QVERIFY(gruppe.vorhersage_verlangt() && gruppe.vorhersage_offen());
    QVERIFY(!gruppe.hat_lauf()); // the link's run waits
    QVERIFY(gruppe.vorhersage_bitte().starts_with("Erst vorhersagen: Wie viele Teilchen A und B"));
    const Stunde::Antwort gesperrt = gruppe.berechnen(felder);
    QVERIFY2(gesperrt.meldung.starts_with("Erst vorhersagen: Bitte zuerst die Vorhersage abgeben"), gesperrt.meldung.c_str());
    QVERIFY(!gruppe.hat_lauf() && gruppe.messreihe().zeilen() == 0);
    QCOMPARE(gruppe.vorhersage_abgeben(felder).meldung,
             std::string("Vorhersage: Bitte vorhersagen, wie viel A nach dem letzten Spielzug da ist."));
    QCOMPARE(gruppe.vorhersage_felder()[1].beschriftung, std::string("Anzahl der Teilchen B nach dem letzten Spielzug"));
    gruppe.vorhersage_tippen(0, "50");
    gruppe.vorhersage_tippen(1, "50");
    gruppe.vorhersage_waehlen(0, Einschaetzung::stimmt);
    gruppe.vorhersage_waehlen(1, Einschaetzung::stimmt_nicht);
    QVERIFY(gruppe.vorhersage_abgeben(felder).meldung.find("„weiß nicht“") != std::string::npos);
    gruppe.vorhersage_waehlen(2, Einschaetzung::weiss_nicht);
    const Stunde::Antwort gegeben = gruppe.vorhersage_abgeben(felder);
    QVERIFY2(gegeben.meldung.empty(), gegeben.meldung.c_str());
    QVERIFY(gegeben.geaendert & Stunde::lauf); // the link asked for its run
    QVERIFY(gruppe.hat_lauf() && gruppe.vorhersage_fest());
    const std::string ergebnis = gruppe.vorhersage_ergebnis();
    QVERIFY2(ergebnis.starts_with("Vorhersage: A 50, B 50; berechnet: A 34,5, B 65,5. „Im Gleichgewicht hören die "
                                  "Übergänge auf.“ Eure Antwort: stimmt. Die Übergänge hören nicht auf: im letzten "
                                  "Spielzug gehen "),
             ergebnis.c_str());
    QVERIFY(gruppe.zeichnung().vorhersage == (std::array<double, 2>{50, 50}));
    QVERIFY(gruppe.diagramm_in_worten().find("Vorhersage: A 50, B 50; berechnet: A 34,5, B 65,5") != std::string::npos);
    QVERIFY(gruppe.vorhersage_abgeben(felder).meldung.starts_with("Die Vorhersage steht fest"));
    const Messreihe &reihe = gruppe.messreihe();
    QVERIFY(reihe.mit_vorhersagen());
    QCOMPARE(reihe.kopf().back(), std::string("Vorhersage gegeben"));
    std::vector<std::string> zellen;
    for (std::size_t spalte = 13; spalte < 19; ++spalte)
        zellen.push_back(reihe.zelle(0, spalte));
    QCOMPARE(zellen, (std::vector<std::string>{"50", "50", "stimmt", "stimmt nicht", "weiß nicht", "vor dem Lauf"}));
    QVERIFY(gruppe.versuchsprotokoll("", "").beschreibung.find("Eure Antwort") != std::string::npos);

    // Kept as it is.
    const std::string datei = gruppe.als_datei(felder, {});
    QVERIFY(datei.starts_with("Dornavel-Stunde 4\n"));
    Stunde wieder;
    QVERIFY(wieder.wiederherstellen(datei).meldung.empty());
    QVERIFY(wieder.vorhersage_fest() && wieder.vorhersage() == gruppe.vorhersage());
    QCOMPARE(wieder.messreihe().zelle(0, 15), std::string("stimmt"));

    // The group's link back carries its prediction.
    const Stunde::Teilen zurueck = gruppe.teilen(felder, false, true, false, "Rot");
    QVERIFY2(zurueck.fragment.ends_with("&m=100_0_0.1_0.05_60&mv=1_50_50_j_n_w"), zurueck.fragment.c_str());

    // Begun anew, the task again: the prediction came after a result.
    gruppe.neu_beginnen(felder, {});
    gruppe.aufgabe_anwenden("#" + aufgabe.fragment, {"", "", "", "", ""});
    QVERIFY(gruppe.vorhersage_offen());
    gruppe.vorhersage_tippen(0, "34");
    gruppe.vorhersage_tippen(1, "66");
    for (std::size_t i = 0; i < 3; ++i)
        gruppe.vorhersage_waehlen(i, Einschaetzung::stimmt_nicht);
    gruppe.vorhersage_abgeben(felder);
    QCOMPARE(gruppe.messreihe().zelle(0, 18), std::string("nach einem Ergebnis"));
    const Stunde::Teilen spaet = gruppe.teilen(felder, false, true, false, "Blau");
    QVERIFY2(spaet.fragment.ends_with("&mv=1_34_66_n_n_n&mvn=1"), spaet.fragment.c_str());

    // The teacher collects: each statement's counts, the mean deviation.
    const std::string links = "#" + zurueck.fragment + "\n#" + spaet.fragment
        + "\n#a=100&b=0&k1=0.1&k2=0.05&z=60&m=100_0_0.1_0.05_60&mv=1_30_70_j_j_j&gruppe=Gelb";
    const Stunde::Antwort gesammelt = lehrer.ergebnisse_sammeln(links);
    QVERIFY2(gesammelt.meldung.empty(), gesammelt.meldung.c_str());
    QVERIFY2(lehrer.sammlung_in_worten() ==
             std::string("3 Zeilen aus 3 Links in die Messreihe.\n"
                         "„Im Gleichgewicht hören die Übergänge auf.“ stimmt: 2 von 3, stimmt nicht: 1, weiß nicht: 0\n"
                         "„Im Gleichgewicht sind von allen Stoffen gleich viele da.“ stimmt: 1 von 3, stimmt nicht: 2, "
                         "weiß nicht: 0\n"
                         "„Hin- und Rückreaktion laufen im Gleichgewicht gleich schnell weiter.“ stimmt: 1 von 3, "
                         "stimmt nicht: 1, weiß nicht: 1\n"
                         "Mittlere Abweichung der vorhergesagten Mengen vom berechneten Ende: 6,8."),
             lehrer.sammlung_in_worten().c_str());
    QCOMPARE(lehrer.messreihe().zelle(1, 18), std::string("nach einem Ergebnis"));
    // A link that asks for a prediction brings none of its rows.
    Stunde andere;
    andere.aufgabe_anwenden("#" + aufgabe.fragment + "&m=100_0_0.1_0.05_60", {"", "", "", "", ""});
    QCOMPARE(andere.messreihe().zeilen(), std::size_t(0));
}

// Where Q < K more goes from A to B in the next turn than back, where Q > K
// less: for thousands of random runs under both rules, with disturbances.
void TestStunde::q_against_k_tells_the_net_transfer()
{
    std::mt19937 zufall(20270104);
    std::uniform_real_distribution<double> k(0.001, 0.999), anzahl(0.0, 500.0);
    std::size_t geprueft = 0;
    for (int lauf = 0; lauf < 3000; ++lauf) {
        const double k1 = k(zufall), k2 = k(zufall);
        const Regel regel = lauf % 2 ? Regel::gleichzeitig : Regel::nacheinander;
        std::vector<Stoerung> stoerungen{{10, anzahl(zufall) - 250.0, anzahl(zufall) - 250.0, k(zufall), std::nullopt}};
        Simulation s;
        if (s.berechne_spielzuege(std::round(anzahl(zufall)), std::round(anzahl(zufall)), k1, k2, 30, stoerungen, regel)
            != RunOutcome::computed)
            continue;
        const SpielQundK view = spiel_q_und_k(s, k1, k2);
        for (std::size_t t = 0; t < 30; ++t) {
            std::optional<double> q = view.q[t];
            for (const Sprung &sprung : s.spruenge()) {
                if (std::size_t(sprung.stoerung.nach_spielzug) == t)
                    q = sprung.b_nachher / sprung.a_nachher;
            }
            const double kk = view.k[t + 1];
            if (!q || !std::isfinite(*q) || *q < 0.0 || !(kk > 0.0) || std::abs(kk - *q) <= 1e-9 * kk)
                continue;
            const double netto = s.uebergang_ab()[t + 1] - s.uebergang_ba()[t + 1];
            if (std::abs(netto) < 1e-12 * (s.uebergang_ab()[t + 1] + s.uebergang_ba()[t + 1]))
                continue;
            QVERIFY2((kk > *q) == (netto > 0.0), qPrintable(QStringLiteral("run %1, turn %2").arg(lauf).arg(t)));
            ++geprueft;
        }
    }
    QVERIFY(geprueft > 50000);
}

void TestStunde::the_view_of_the_two_transfers()
{
    Stunde stunde;
    stunde.stoerungen_tippen({{"30", "50", "", "", ""}});
    QVERIFY(stunde.berechnen({"100", "0", "0.1", "0.05", "60"}).meldung.empty());
    const std::string before = stunde.diagramm_in_worten();
    const Stunde::Zeichnung counts = stunde.zeichnung();
    QCOMPARE(stunde.uebergaenge_zeigen(true).geaendert, unsigned(Stunde::ansicht));
    QCOMPARE(stunde.uebergaenge_zeigen(true).geaendert, unsigned(Stunde::nichts));
    const Stunde::Zeichnung z = stunde.zeichnung();
    QCOMPARE(z.a.size(), std::size_t(61));
    QCOMPARE(z.a[0], 10.0); // the transfers at the start: those of turn 1
    QCOMPARE(z.a[1], 10.0);
    QCOMPARE(z.b[1], 0.5);
    QCOMPARE(z.a[60], stunde.simulation().uebergang_ab()[60]);
    QCOMPARE(z.spruenge_a.size(), std::size_t(1));
    QCOMPARE(z.spruenge_a[0].nachher, z.a[30]); // its mark, and no jump
    QCOMPARE(z.skala.reference, 10.0);
    QVERIFY(z.verglichen.empty() && z.messwerte.empty());
    const std::string words = stunde.diagramm_in_worten();
    QVERIFY2(words.starts_with("Übergänge: zwei Kurven über 60 Spielzüge, von A nach B durchgezogen, von B nach A "
                               "gestrichelt. Übergänge je Spielzug: Spielzug 1: 10,00 von A nach B, 0,50 von B nach A; "
                               "Spielzug 60: "),
             words.c_str());
    QVERIFY2(words.find(" Nach der Störung nach Spielzug 30 ") != std::string::npos, words.c_str());
    QVERIFY(stunde.ansage().find("Übergänge je Spielzug: Spielzug 1: 10,00 von A nach B") != std::string::npos);
    // Printed, the figure shows the counts, and its words the transfers too.
    const Protokoll printed = stunde.versuchsprotokoll("", "");
    QVERIFY2(printed.beschreibung.starts_with("Zwei Kurven über 60 Spielzüge."), printed.beschreibung.c_str());
    QVERIFY(printed.beschreibung.find("Gleich schnell ab Spielzug") != std::string::npos);
    QVERIFY(printed.uebergaenge.has_value());
    QCOMPARE(printed.uebergaenge_unterschrift, std::string("Abb. 2: Übergänge von A nach B bzw. von B nach A je Spielzug"));
    // Shared, the link opens with it.
    const Stunde::Teilen teilen = stunde.teilen({"100", "0", "0.1", "0.05", "60"}, true, false, false);
    QVERIFY2(teilen.fragment.find("&u=1") != std::string::npos, teilen.fragment.c_str());
    // Off: the counts and their words as before.
    QCOMPARE(stunde.uebergaenge_zeigen(false).geaendert, unsigned(Stunde::ansicht));
    QCOMPARE(stunde.diagramm_in_worten(), before);
    QVERIFY(std::ranges::equal(stunde.zeichnung().a, counts.a));
    QVERIFY(!stunde.versuchsprotokoll("", "").uebergaenge.has_value());
    QCOMPARE(stunde.zeichnung().skala.reference, counts.skala.reference);
    // In by a link, and out by Back to one that asks for its run without it.
    Stunde andere;
    QCOMPARE(andere.aufgabe_anwenden("#" + teilen.fragment, {}).geaendert & Stunde::ansicht, unsigned(Stunde::ansicht));
    QVERIFY(andere.uebergaenge());
    QVERIFY(andere.zeichnung().a.size() == 61 && andere.zeichnung().a[1] == 10.0);
    andere.aufgabe_anwenden("#a=100&b=0&k1=0.1&k2=0.05&z=60", {});
    QVERIFY(andere.uebergaenge()); // a task without its run leaves the view
    andere.aufgabe_anwenden("#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1", {});
    QVERIFY(!andere.uebergaenge());
}

// "gleichzeitig": chosen for the next run, like the disturbances; said in
// the run's words; a row of its own beside the same five numbers under the
// program's rule, drawn compared by its own rule; in the share link and
// back; the fit made under it and gone when the rule changes.
void TestStunde::the_rule_both_at_once()
{
    Stunde stunde;
    const FieldTexts felder{"100", "0", "0.1", "0.05", "200"};
    QVERIFY(stunde.berechnen(felder).meldung.empty());
    QCOMPARE(stunde.regel_waehlen(Regel::gleichzeitig).geaendert, unsigned(Stunde::regel_gesetzt));
    QCOMPARE(stunde.regel_waehlen(Regel::gleichzeitig).geaendert, unsigned(Stunde::nichts));
    QCOMPARE(stunde.regel_umschalten().geaendert, unsigned(Stunde::regel_gesetzt));
    QCOMPARE(stunde.regel(), Regel::nacheinander);
    QCOMPARE(stunde.regel_umschalten().geaendert, unsigned(Stunde::regel_gesetzt));
    QCOMPARE(stunde.simulation().regel(), Regel::nacheinander); // until the next run
    QVERIFY(stunde.diagramm_in_worten().find("gleichzeitig") == std::string::npos);
    QCOMPARE(stunde.berechnen(felder).geaendert, unsigned(Stunde::liste_geleert | Stunde::lauf | Stunde::reihe));
    QCOMPARE(stunde.simulation().regel(), Regel::gleichzeitig);
    // Settled at A : B = k2 : k1 = 1 : 2.
    QCOMPARE(std::round(stunde.simulation().anzahl_a()[200] * 1000), 33333.0);
    const std::string regel = "Regel gleichzeitig: beide Übergänge vom Stand zu Beginn des Spielzugs, wie mit zwei "
                              "Glasrohren.";
    QVERIFY2(stunde.ansage().find(regel) != std::string::npos, stunde.ansage().c_str());
    QVERIFY(stunde.diagramm_in_worten().find(regel) != std::string::npos);
    const Messreihe &reihe = stunde.messreihe();
    QCOMPARE(reihe.zeilen(), std::size_t(2));
    QCOMPARE(reihe.zelle(0, 6), std::string("keine"));
    QCOMPARE(reihe.zelle(1, 6), std::string("gleichzeitig; keine"));
    QCOMPARE(reihe.zelle(0, 10), std::string("1,90"));
    QCOMPARE(reihe.zelle(1, 10), std::string("2,00"));
    QCOMPARE(reihe.zelle(1, 9), std::string("2,00"));
    // Both drawn compared, each by its own rule.
    stunde.im_diagramm_setzen(0, true);
    stunde.im_diagramm_setzen(1, true);
    QCOMPARE(stunde.verglichen().size(), std::size_t(2));
    QVERIFY(std::abs(stunde.verglichen()[0].a[200] - stunde.verglichen()[1].a[200]) > 0.5);
    QCOMPARE(stunde.verglichen()[1].a[200], stunde.simulation().anzahl_a()[200]);

    // Shared and back: the task's rule and the row's.
    const Stunde::Teilen teilen = stunde.teilen(felder, true, true, false);
    QVERIFY2(teilen.fragment.find("&g=1") != std::string::npos && teilen.fragment.find("&mg=2") != std::string::npos
                 && teilen.fragment.find("&mg=1") == std::string::npos,
             teilen.fragment.c_str());
    Stunde andere;
    const Stunde::Antwort geoeffnet = andere.aufgabe_anwenden("#" + teilen.fragment, {});
    QVERIFY(geoeffnet.geaendert & Stunde::regel_gesetzt);
    QCOMPARE(andere.regel(), Regel::gleichzeitig);
    QCOMPARE(andere.simulation().regel(), Regel::gleichzeitig);
    QCOMPARE(andere.messreihe().zelle(1, 6), std::string("gleichzeitig; keine"));
    QCOMPARE(andere.messreihe().zelle(0, 6), std::string("keine"));
    QVERIFY(andere.link("").find("&g=1") != std::string::npos);
    QVERIFY(andere.versuchsprotokoll("", "").regel.starts_with("Modell (Regel gleichzeitig"));
    // Back to a link that asks for its run without naming a rule: the
    // program's own.
    QVERIFY(andere.aufgabe_anwenden("#a=100&b=0&k1=0.1&k2=0.05&z=200&berechnung=1", {}).geaendert
            & Stunde::regel_gesetzt);
    QCOMPARE(andere.regel(), Regel::nacheinander);
    QCOMPARE(andere.versuchsprotokoll("", "").regel,
             std::string("Modell: In jedem Spielzug geht der Anteil k1 der Teilchen A zu B über, danach der Anteil k2 "
                         "der Teilchen B zu A."));

    // A fit under the rule says it; the other rule chosen, it goes.
    Simulation gemessen;
    gemessen.berechne_spielzuege(100, 0, 0.3, 0.1, 30, {}, Regel::gleichzeitig);
    std::vector<Messwert> werte;
    for (int turn = 0; turn <= 30; turn += 3)
        werte.push_back({turn, gemessen.anzahl_a()[std::size_t(turn)], gemessen.anzahl_b()[std::size_t(turn)]});
    QVERIFY(stunde.anpassen(messwerte_als_text(werte), "100", "0").meldung.empty());
    QVERIFY(stunde.anpassung());
    QCOMPARE(stunde.anpassung()->k1, 0.3);
    QCOMPARE(stunde.anpassung()->k2, 0.1);
    QVERIFY(anpassung_in_worten(*stunde.anpassung()).starts_with("Angepasst an 22 Messwerte (Regel gleichzeitig): "));
    QCOMPARE(stunde.regel_waehlen(Regel::nacheinander).geaendert, unsigned(Stunde::regel_gesetzt | Stunde::angepasst));
    QVERIFY(!stunde.anpassung());
}

// The table's undo and the collection's are one: the last change goes back,
// and what a collection's undo took never comes in again by the table's.
void TestStunde::one_undo_for_the_messreihe()
{
    Stunde stunde;
    stunde.berechnen({"1", "0", "0.5", "0.5", "3"});
    stunde.berechnen({"2", "0", "0.5", "0.5", "3"});
    stunde.entfernen(std::vector<std::size_t>{0});
    stunde.ergebnisse_sammeln("#m=100_0_0.5_0.5_3&gruppe=Rot #m=200_0_0.5_0.5_3&gruppe=Blau");
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(3));
    QVERIFY(stunde.rueckgaengig_moeglich());
    stunde.rueckgaengig();
    QCOMPARE(stunde.rueckgaengig_in_worten(), std::string("Die gesammelten Zeilen sind wieder aus der Messreihe."));
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(1));
    QVERIFY(!stunde.sammlung_zuruecknehmbar());
    // The step before: the row removed comes back, not the collection.
    stunde.rueckgaengig();
    QCOMPARE(stunde.rueckgaengig_in_worten(), std::string("Die Zeile ist wieder da."));
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(2));
    QCOMPARE(stunde.messreihe().messung(0).werte[0], 1.0);
    QVERIFY(!stunde.rueckgaengig_moeglich());
    QCOMPARE(stunde.rueckgaengig().geaendert, unsigned(Stunde::nichts));
}

// With the view "Übergänge" and a row ticked "im Diagramm", the words say
// where the compared run is drawn.
void TestStunde::the_transfers_view_names_the_compared_runs()
{
    Stunde stunde;
    stunde.berechnen({"100", "0", "0.1", "0.05", "20"});
    stunde.uebergaenge_zeigen(true);
    QVERIFY(!QString::fromStdString(stunde.diagramm_in_worten()).contains("zum Vergleich"));
    stunde.im_diagramm_setzen(0, true);
    QVERIFY(QString::fromStdString(stunde.diagramm_in_worten())
                .endsWith("Die Läufe aus der Messreihe zum Vergleich zeigt das Diagramm der Anzahlen: „Übergänge“ "
                          "ausschalten."));
    QVERIFY(stunde.zeichnung().verglichen.empty());
}

// Fitted under a disturbance, then the disturbance edited: the fit would
// take its constants over under another run, so it goes.
void TestStunde::a_fit_goes_with_its_disturbances()
{
    Stunde stunde;
    const std::string text = "0;100;0\n5;70;30\n10;60;40\n20;45;75\n30;50;70\n";
    stunde.stoerungen_tippen({{"15", "", "50", "", ""}});
    QCOMPARE(stunde.anpassen(text, "100", "0").meldung, std::string());
    QVERIFY(stunde.anpassung());
    QCOMPARE(stunde.anpassung_pruefen(text).geaendert, unsigned(Stunde::nichts));
    stunde.stoerungen_tippen({{"15", "", "40", "", ""}});
    QCOMPARE(stunde.anpassung_pruefen(text).geaendert, unsigned(Stunde::angepasst));
    QVERIFY(!stunde.anpassung());
    // Without disturbances, a fit made without any stays.
    stunde.stoerungen_tippen({});
    QCOMPARE(stunde.anpassen(text, "100", "0").meldung, std::string());
    QCOMPARE(stunde.anpassung_pruefen(text).geaendert, unsigned(Stunde::nichts));
    stunde.stoerungen_tippen({{"15", "", "40", "", ""}});
    QCOMPARE(stunde.anpassung_pruefen(text).geaendert, unsigned(Stunde::angepasst));
}

// The rows fit a link without the group's name, not with it: the link is
// refused, and the reason is judged on the same fragment, with the group.
void TestStunde::a_group_s_link_too_long_says_why()
{
    Stunde stunde;
    const std::string gruppe(40, 'x');
    for (int row = 1; row < 400; ++row) {
        const std::string a = std::to_string(row);
        stunde.berechnen({a, "0", "0.1", "0.05", "3"});
        const Stunde::Teilen ohne = stunde.teilen({a, "0", "0.1", "0.05", "3"}, false, true, false);
        const Stunde::Teilen mit = stunde.teilen({a, "0", "0.1", "0.05", "3"}, false, true, false, gruppe);
        if (ohne.fragment.empty())
            QFAIL("no row count where only the group's name is too much");
        if (mit.fragment.empty()) {
            QVERIFY2(!mit.grund.empty(), "a link refused without a reason");
            QVERIFY(QString::fromStdString(mit.grund).contains("Messreihe"));
            return;
        }
    }
    QFAIL("the link never grew too long");
}

// What the front ends show and say they ask the core, so that the page and
// the window cannot disagree.
void TestStunde::what_the_front_ends_are_told()
{
    Stunde stunde;
    // Switched on before a run, the view has nothing to say; after one its
    // curves are heard, as the plot describes them; off, nothing.
    QVERIFY(stunde.uebergaenge_zeigen(true).ansage.empty());
    stunde.uebergaenge_zeigen(false);
    QVERIFY(!stunde.bild_kopierbar());
    // Measured values drawn alone make a picture to copy.
    QVERIFY(stunde.messwerte_einzeichnen("0;100;0\n10;60;40").meldung.empty());
    QVERIFY(stunde.bild_kopierbar());
    stunde.berechnen({"100", "0", "0.1", "0.05", "20"});
    const Stunde::Antwort an = stunde.uebergaenge_zeigen(true);
    QCOMPARE(an.ansage, stunde.diagramm_in_worten());
    QVERIFY(an.ansage.find("Übergänge") != std::string::npos || an.ansage.find("wechseln") != std::string::npos);
    QVERIFY(stunde.uebergaenge_zeigen(false).ansage.empty());

    QCOMPARE(geleert_in_worten(false), std::string("Die Messreihe ist leer."));
    QCOMPARE(geleert_in_worten(true), entfernt_in_worten(0, true));
    QVERIFY(kopiert_in_worten(0).starts_with("Die Messreihe ist leer"));
    QCOMPARE(kopiert_in_worten(2), std::string("Die Messreihe ist in der Zwischenablage."));
    // The number of disturbances a run takes is said where it is reached
    // and where more are typed.
    QVERIFY(stoerungen_voll_in_worten().starts_with("Höchstens " + std::to_string(max_stoerungen) + " Störungen"));
    stunde.stoerungen_tippen(std::vector<Stunde::StoerungFelder>(max_stoerungen + 1, {"5", "1", "", "", ""}));
    QVERIFY(stunde.berechnen({"100", "0", "0.1", "0.05", "20"}).meldung.starts_with("Höchstens "));
}

// A group's rows of the ester equilibrium in its link (a disturbed row
// with its disturbance), collected by the teacher
// with another group's into one table with a column "Gruppe"; the same link
// once only; the collection taken back; kept in the lesson's file.
void TestStunde::a_reaction_s_rows_shared_and_collected()
{
    const auto gruppe = [](std::string_view name, std::string_view ethanol) -> std::string {
        Stunde stunde;
        ReaktionsVersuch &r = stunde.reaktion();
        r.waehlen(1);
        r.berechnen("0.1", "0.025", "150");
        r.feld_tippen(1, std::string(ethanol));
        r.berechnen("0.1", "0.025", "150");
        r.stoerung_hinzufuegen();
        r.stoerung_tippen(0, 0, "100");
        r.stoerung_tippen(0, 2, "1");
        r.berechnen("0.1", "0.025", "150");
        if (r.zeilen().size() != 3)
            qFatal("the group's three rows");
        const Stunde::Teilen geteilt = stunde.teilen({"", "", "0.1", "0.025", "150"}, false, true, false, name);
        if (geteilt.fragment.empty() || !geteilt.grund.empty())
            qFatal("%s", geteilt.grund.c_str());
        return "https://schule.example/dornavel.html#" + geteilt.fragment;
    };
    const std::string rot = gruppe("Rot", "2"), blau = gruppe("Blau", "3");
    QVERIFY(rot.find("&rm=1_2_0_0_1_0.1_0.025_150_50_0_298.15&rm=1_2_0_0_1_0.1_0.025_150_50_0_298.15&rmd=100__1_______&rg=Rot")
            != std::string::npos);

    Stunde lehrer;
    const Stunde::Antwort a = lehrer.ergebnisse_sammeln(rot + "\n" + blau + "\n" + rot);
    QVERIFY2(a.meldung.empty(), a.meldung.c_str());
    QVERIFY(a.geaendert & Stunde::reaktion_gesetzt);
    QCOMPARE(lehrer.sammlung_in_worten(), std::string("6 Zeilen aus 2 Links in die Messreihe."));
    const std::vector<ReaktionsVersuch::Tabelle> tabellen = lehrer.reaktion().tabellen();
    QCOMPARE(tabellen.size(), std::size_t(1));
    QCOMPARE(tabellen[0].spalten.back(), std::string("Gruppe"));
    std::vector<std::string> gruppen, ethanol;
    for (const std::vector<std::string> &z : tabellen[0].zeilen) {
        gruppen.push_back(z.back());
        ethanol.push_back(z[2]);
    }
    QCOMPARE(gruppen, (std::vector<std::string>{"Rot", "Rot", "Rot", "Blau", "Blau", "Blau"}));
    QCOMPARE(ethanol, (std::vector<std::string>{"1,000", "2,000", "2,000", "1,000", "3,000", "3,000"}));
    // The disturbed row came with its disturbance: computed again, the same
    // end as the group's.
    QVERIFY(lehrer.reaktion().zeilen()[2].zellen != lehrer.reaktion().zeilen()[1].zellen);
    // The same link again: nothing new.
    lehrer.ergebnisse_sammeln(blau);
    QCOMPARE(lehrer.reaktion().zeilen().size(), std::size_t(6));
    QCOMPARE(lehrer.sammlung_in_worten(), std::string("0 Zeilen aus 0 Links in die Messreihe."));
    // Kept: the groups and where the rows came from.
    Stunde wieder;
    QVERIFY(wieder.wiederherstellen(lehrer.als_datei({}, {})).meldung.empty());
    QCOMPARE(wieder.reaktion().tabellen()[0].zeilen[3].back(), std::string("Blau"));
    QVERIFY(wieder.reaktion().hat_herkunft(blau.substr(blau.find('#') + 1)));
    // Taken back: the rows of that collection go.
    lehrer.ergebnisse_sammeln(gruppe("Grün", "4"));
    QCOMPARE(lehrer.reaktion().zeilen().size(), std::size_t(9));
    QVERIFY(lehrer.sammlung_zuruecknehmbar());
    QVERIFY(lehrer.sammlung_zuruecknehmen().geaendert & Stunde::reaktion_gesetzt);
    QCOMPARE(lehrer.reaktion().zeilen().size(), std::size_t(6));
    // The camera: a game's code and a reaction's in one collection, both
    // counted and both taken back by one undo.
    Stunde kamera;
    kamera.kamera_beginnen();
    kamera.code_sammeln("#m=100_0_0.1_0.05_60&gruppe=Blau");
    kamera.code_sammeln(gruppe("Gelb", "4"));
    QVERIFY2(kamera.code_in_worten() == "Gruppe Gelb: 3 Zeilen", kamera.code_in_worten().c_str());
    kamera.code_sammeln(gruppe("Gelb", "4"));
    QCOMPARE(kamera.reaktion().zeilen().size(), std::size_t(3));
    QVERIFY(kamera.sammlung_zuruecknehmbar());
    kamera.sammlung_zuruecknehmen();
    QCOMPARE(kamera.messreihe().zeilen(), std::size_t(0));
    QCOMPARE(kamera.reaktion().zeilen().size(), std::size_t(0));
    // A task link with its rows and measured values, opened: the rows join
    // the tables once, the values are drawn over the run it asks for.
    Stunde klasse;
    ReaktionsVersuch &r = klasse.reaktion();
    r.waehlen(1);
    QVERIFY(r.berechnen("0.1", "0.025", "150").meldung.empty());
    QVERIFY(r.messwerte_einzeichnen("Spielzug\tEthylethanoat\n10\t0,5\n60\t0,66").meldung.empty());
    const Stunde::Teilen geteilt = klasse.teilen({"", "", "0.1", "0.025", "150"}, true, true, true, {});
    QVERIFY2(geteilt.fragment.find("&rw=Spielzug%09Ethylethanoat%0A10%090%2C5%0A60%090%2C66") != std::string::npos,
             geteilt.fragment.c_str());
    Stunde geoeffnet;
    const Stunde::Antwort offen = geoeffnet.aufgabe_anwenden("#" + geteilt.fragment, {"", "", "", "", ""});
    QVERIFY2(offen.meldung.empty(), offen.meldung.c_str());
    QCOMPARE(geoeffnet.reaktion().zeilen().size(), std::size_t(1));
    QVERIFY(geoeffnet.reaktion().rechnung().has_value());
    QCOMPARE(geoeffnet.reaktion().messwerte().size(), std::size_t(2));
    QCOMPARE(geoeffnet.reaktion().messwerte_text(), std::string("Spielzug\tEthylethanoat\n10\t0,5\n60\t0,66"));
    geoeffnet.aufgabe_anwenden("#" + geteilt.fragment, {"", "", "", "", ""});
    QCOMPARE(geoeffnet.reaktion().zeilen().size(), std::size_t(1));
    // A reaction's link without rows says what to choose.
    const Stunde::Antwort ohne = lehrer.ergebnisse_sammeln("#r=A+%E2%87%8C+B&rg=Gelb");
    QCOMPARE(ohne.meldung, std::string("Gruppe Gelb: Er enthält keine Zeilen der Messreihe. Bitte beim Teilen "
                                       "„Messreihe mitgeben“ wählen."));
}

QTEST_GUILESS_MAIN(TestStunde)
#include "test_stunde.moc"
