// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson's state through the orders of actions a class makes: runs and
// refusals, rows compared, removed and brought back, values drawn and
// fitted, a link's task.
#include "messreihe.h"
#include "messwerte.h"
#include "run_in_words.h"
#include "sample_run.h"
#include "stunde.h"
#include "task_link.h"

#include <QtTest>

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
    void a_run_its_row_and_a_refusal();
    void compared_runs_follow_the_rows();
    void a_fit_belongs_to_the_values_drawn();
    void a_link_replaces_the_run_shown();
    void a_disturbed_run_shown_compared_and_printed();
};

void TestStunde::a_run_its_row_and_a_refusal()
{
    Stunde stunde;
    QVERIFY(!stunde.hat_lauf());
    QVERIFY(stunde.a().empty());
    Stunde::Antwort antwort = stunde.berechnen({"100", "0", "0.1", "0.05", "20"});
    QVERIFY(antwort.meldung.empty());
    QCOMPARE(antwort.geaendert, unsigned(Stunde::lauf | Stunde::reihe));
    QCOMPARE(stunde.a().size(), std::size_t(21));
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(1));
    QVERIFY(stunde.ansage().ends_with(neue_zeile_in_worten(1)));

    // The same run again shows it, but adds no row and says none.
    antwort = stunde.berechnen({"100", "0", "0.10", "0.050", "20"});
    QCOMPARE(antwort.geaendert, unsigned(Stunde::lauf));
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(1));
    QVERIFY(!stunde.ansage().ends_with(neue_zeile_in_worten(1)));

    // A refused run changes nothing of the run shown.
    const std::vector<double> before(stunde.a().begin(), stunde.a().end());
    antwort = stunde.berechnen({"100", "0", "0.1", "0.05", "0"});
    QVERIFY(!antwort.meldung.empty());
    QCOMPARE(antwort.geaendert, unsigned(Stunde::nichts));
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
    QCOMPARE(stunde.berechnen({"100", "0", "0.1", "0.05", "60"}).geaendert, unsigned(Stunde::lauf | Stunde::reihe));
    QCOMPARE(stunde.skala().reference, 100.0);
    stunde.im_diagramm_setzen(0, true);
    QCOMPARE(stunde.verglichen().front().spruenge_a.size(), std::size_t(1));
    QCOMPARE(stunde.skala().reference, sprung[0].nachher);

    // Printed: the task names the disturbance; the figure marks its turn.
    stunde.stoerungen_tippen({{"20", "150", "", "", ""}});
    stunde.berechnen({"100", "0", "0.1", "0.05", "60"});
    const Protokoll protokoll = stunde.versuchsprotokoll("", "15. Dezember 2026");
    QVERIFY2(protokoll.aufgabe.ends_with("; Störung nach Spielzug 20: A + 150"), protokoll.aufgabe.c_str());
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

QTEST_GUILESS_MAIN(TestStunde)
#include "test_stunde.moc"
