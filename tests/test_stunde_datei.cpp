// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson kept and saved as a file, and read back: every kind of state it
// holds, the same bytes again, and every damaged form refused.
#include "lesson_texts.h"
#include "stunde.h"
#include "stunde_datei.h"

#include <QtTest>

#include <functional>

namespace {

const std::array<std::string, 5> start{"", "0", "", "", ""};


// A lesson made by a class's actions, with the fields and the area's text
// as typed last.
struct Stand
{
    Stunde stunde;
    std::array<std::string, 5> felder = start;
    std::string messwerte;
    std::string datei() const { return stunde.als_datei(views(felder), messwerte); }
};

using Schritte = std::function<void(Stand &)>;

void rechnen(Stand &s, std::array<std::string, 5> felder)
{
    s.felder = std::move(felder);
    QVERIFY(s.stunde.berechnen(views(s.felder)).meldung.empty());
}

const char *const gruppen_links = "https://schule.example/d.html#a=1&m=100_0_0.5_0.5_3&gruppe=Rot "
                                  "#m=0_100_0.1_0.05_60&ms=1_20_20___&mg=1&gruppe=Gr%C3%BCn%20%E2%80%9Eneu%E2%80%9C";

} // namespace

Q_DECLARE_METATYPE(Schritte)

class TestStundeDatei : public QObject
{
    Q_OBJECT

private slots:
    void a_lesson_comes_back_as_it_was_data();
    void a_lesson_comes_back_as_it_was();
    void a_damaged_file_is_refused_data();
    void a_damaged_file_is_refused();
    void a_file_opened_over_a_lesson();
    void thirty_groups_files_at_once();
    void starting_anew_and_back();
    void a_kept_lesson_that_cannot_be_read();
    void a_link_applied_once_also_after_a_reload();
    void collected_links_join_while_their_rows_are_in();
    void the_file_s_name();
};

void TestStundeDatei::a_lesson_comes_back_as_it_was_data()
{
    QTest::addColumn<Schritte>("schritte");
    QTest::addColumn<int>("zeilen");

    QTest::newRow("empty") << Schritte([](Stand &) {}) << 0;
    QTest::newRow("typed only, with a tab, a blank and an ampersand")
        << Schritte([](Stand &s) { s.felder = {"1 00&x", "\t0", "0,5 %", "=0.5", "ä😀"}; }) << 0;
    QTest::newRow("a run with a reading hint")
        << Schritte([](Stand &s) { rechnen(s, {"100", "0", "0,5", "0.5", "3"}); }) << 1;
    QTest::newRow("disturbed under gleichzeitig, the view on, typed after the run")
        << Schritte([](Stand &s) {
               s.stunde.stoerungen_tippen({{"20", "20", "", "", ""}, {"40", "", "", "0.2", ""}});
               s.stunde.regel_waehlen(Regel::gleichzeitig);
               rechnen(s, {"100", "0", "0.1", "0.05", "60"});
               s.stunde.uebergaenge_zeigen(true);
               s.stunde.stoerungen_tippen({{"30", "", "-5", "", ""}});
               s.stunde.regel_waehlen(Regel::nacheinander);
               s.felder[0] = "250";
           })
        << 1;
    QTest::newRow("rows drawn, removed, the same run twice after a removal")
        << Schritte([](Stand &s) {
               rechnen(s, {"100", "0", "0.5", "0.5", "3"});
               rechnen(s, {"100", "0", "0.1", "0.05", "60"});
               rechnen(s, {"100", "0", "0.5", "0.5", "3"});
               s.stunde.entfernen(std::vector<std::size_t>{1});
               s.stunde.im_diagramm_setzen(0, true);
           })
        << 2;
    QTest::newRow("a class's links collected, groups and their rules")
        << Schritte([](Stand &s) { s.stunde.ergebnisse_sammeln(gruppen_links); }) << 2;
    QTest::newRow("measured values drawn, the text edited since")
        << Schritte([](Stand &s) {
               s.messwerte = "0\t100\t0\n5\t81\t\n10\t\t35\n";
               QVERIFY(s.stunde.messwerte_einzeichnen(s.messwerte).meldung.empty());
               s.messwerte += "15;60";
           })
        << 0;
    QTest::newRow("a fit")
        << Schritte([](Stand &s) {
               s.felder = {"100", "0", "", "", "60"};
               s.messwerte = "0;100;0\n10;52;48\n20;38;62\n40;34;66\n";
               QVERIFY(s.stunde.anpassen(s.messwerte, "100", "0").meldung.empty());
               QVERIFY(s.stunde.anpassung());
           })
        << 0;
    QTest::newRow("a task link applied")
        << Schritte([](Stand &s) {
               s.stunde.aufgabe_anwenden("#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1&w=0_100_0", views(s.felder));
               s.felder = feldtexte(s.stunde);
               s.messwerte = s.stunde.messwerte_text();
           })
        << 1;
    // The region "Reaktion": rows of two reactions, the run shown, an
    // amount typed since and a text the reading rule passes over.
    QTest::newRow("reactions: rows of two, the run shown, typed since")
        << Schritte([](Stand &s) {
               ReaktionsVersuch &r = s.stunde.reaktion();
               r.waehlen(2);
               r.stoerung_hinzufuegen();
               r.stoerung_tippen(0, 0, "40");
               r.stoerung_tippen(0, 2, "0.5 & mehr");
               QVERIFY(r.berechnen("0.3", "0.006", "100").meldung.empty());
               r.gleichung_setzen("Ethansäure + Ethanol <=> Ethylethanoat + Wasser");
               r.feld_tippen(1, "2,5");
               // The disturbance keeps its turn; a change of Ethanol now.
               r.stoerung_tippen(0, 2, "1");
               QVERIFY(r.berechnen("0.1", "0.025", "150").meldung.empty());
               r.feld_tippen(0, "3 & mehr");
               r.stoerung_hinzufuegen();
               r.q_und_k_zeigen(true);
               QVERIFY(r.messwerte_einzeichnen("Spielzug;Ethanol\n0;2,5\n10;2").meldung.empty());
               r.messwerte_tippen("Spielzug;Ethanol\n0;2,5\n10;2\n20;");
           })
        << 0;
    QTest::newRow("reactions: the view Übergänge, a row compared")
        << Schritte([](Stand &s) {
               ReaktionsVersuch &r = s.stunde.reaktion();
               r.waehlen(1);
               QVERIFY(r.berechnen("0.1", "0.025", "150").meldung.empty());
               r.uebergaenge_zeigen(true);
               r.feld_tippen(1, "2");
               QVERIFY(r.berechnen("0.1", "0.025", "150").meldung.empty());
               r.vergleichen(0, true);
           })
        << 0;
    QTest::newRow("reactions: back to the game, the rows kept")
        << Schritte([](Stand &s) {
               ReaktionsVersuch &r = s.stunde.reaktion();
               r.waehlen(4);
               QVERIFY(r.berechnen("1.7", "0.01", "100").meldung.empty());
               r.waehlen(0);
               r.messwerte_tippen("typed, never drawn");
           })
        << 0;
}

// Written, read into another lesson and written again: the same bytes, and
// the same lesson as the class sees it.
void TestStundeDatei::a_lesson_comes_back_as_it_was()
{
    QFETCH(Schritte, schritte);
    QFETCH(int, zeilen);
    Stand stand;
    schritte(stand);
    const std::string datei = stand.datei();
    // A lesson with a reaction in a format an older program refuses as newer.
    const bool reaktion = stand.stunde.reaktion().stand() != ReaktionsStand{};
    QVERIFY(datei.starts_with(reaktion ? "Dornavel-Stunde 2\n" : "Dornavel-Stunde 1\n"));

    Stunde zurueck;
    const Stunde::Antwort antwort = zurueck.wiederherstellen(datei);
    QCOMPARE(antwort.meldung, std::string());
    QVERIFY(antwort.geaendert & Stunde::felder_gesetzt);
    QCOMPARE(feldtexte(zurueck), stand.felder);
    QCOMPARE(zurueck.messwerte_text(), stand.messwerte);
    QCOMPARE(zurueck.als_datei(views(stand.felder), stand.messwerte), datei);
    QCOMPARE(int(zurueck.messreihe().zeilen()), zeilen);
    // What is shown comes back the same: the run, its words, the table.
    const Stunde &vorher = stand.stunde;
    QCOMPARE(zurueck.hat_lauf(), vorher.hat_lauf());
    QCOMPARE(zurueck.diagramm_in_worten(), vorher.diagramm_in_worten());
    QCOMPARE(zurueck.lesehinweis(), vorher.lesehinweis());
    QCOMPARE(zurueck.verglichen().size(), vorher.verglichen().size());
    QCOMPARE(zurueck.anpassung().has_value(), vorher.anpassung().has_value());
    for (std::size_t z = 0; z < vorher.messreihe().zeilen(); ++z) {
        for (std::size_t sp = 0; sp < vorher.messreihe().spalten(); ++sp)
            QCOMPARE(zurueck.messreihe().zelle(z, sp), vorher.messreihe().zelle(z, sp));
    }
    QCOMPARE(zurueck.stunde_in_worten().empty(), datei == Stand().datei());
    const ReaktionsVersuch &r = zurueck.reaktion();
    QVERIFY(r.stand() == vorher.reaktion().stand());
    QCOMPARE(r.liste(), vorher.reaktion().liste());
    QCOMPARE(r.worte(), vorher.reaktion().worte());
    QCOMPARE(r.tabellen_als_text(), vorher.reaktion().tabellen_als_text());
    QCOMPARE(r.felder().size(), vorher.reaktion().felder().size());
}

void TestStundeDatei::a_damaged_file_is_refused_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("meldung");

    Stand stand;
    stand.stunde.ergebnisse_sammeln(gruppen_links);
    rechnen(stand, {"100", "0", "0.1", "0.05", "60"});
    const QByteArray ganz = QByteArray::fromStdString(stand.datei());
    const QString keine = "keine Stunde von Dornavel";
    const QString kaputt = "beschädigt";
    const QString ende = "nicht vollständig";

    QTest::newRow("nothing") << QByteArray() << keine;
    QTest::newRow("another file") << QByteArray("PK\x03\x04zip") << keine;
    QTest::newRow("a link") << QByteArray("#a=100&b=0") << keine;
    QTest::newRow("a later version") << QByteArray(ganz).replace("Stunde 1\n", "Stunde 5\n") << "neueren Version";
    QTest::newRow("no version") << QByteArray(ganz).replace("Stunde 1\n", "Stunde x\n") << keine;
    QTest::newRow("cut in a line") << ganz.left(ganz.size() / 2) << ende;
    QTest::newRow("cut after a line") << ganz.left(ganz.lastIndexOf("ende")) << ende;
    QTest::newRow("a line lost") << QByteArray(ganz).replace("regel nacheinander\n", "") << ende;
    QTest::newRow("a row's number") << QByteArray(ganz).replace("m=100_0_0.5", "m=1x0_0_0.5") << kaputt;
    QTest::newRow("a row that cannot run") << QByteArray(ganz).replace("m=100_0_0.5_0.5_3", "m=100_0_0.5_0.5_0")
                                           << kaputt;
    QTest::newRow("a broken percent") << QByteArray(ganz).replace("gruppe=Rot", "gruppe=R%zt") << kaputt;
    QTest::newRow("a field twice") << QByteArray(ganz).replace("felder a=100&", "felder a=100&a=1&") << kaputt;
    QTest::newRow("an unknown record") << QByteArray(ganz).replace("regel nacheinander", "farbe rot\xff") << kaputt;
    QTest::newRow("an unknown rule") << QByteArray(ganz).replace("regel nacheinander", "regel gleichzeiti") << kaputt;
    QTest::newRow("a group too long")
        << QByteArray(ganz).replace("gruppe=Rot", "gruppe=" + QByteArray(41, 'x')) << kaputt;
    const QByteArray mit_reaktion = QByteArray(ganz).replace(
        "ende ", "reaktion g=H2+%2B+I2+%E2%87%8C+2+HI&f=1&f=1&f=0&f=1&f=&f=&f=\n"
                 "reaktionszeile g=H2+%2B+I2+%E2%87%8C+2+HI&f=1&f=1&f=0&f=1&f=&f=&f=&k1=0.3&k2=0.006&z=100\nende ");
    const auto gelesen = stunde_aus_datei(QByteArray(mit_reaktion).replace(QByteArray("ende ") + QByteArray::number(
        mit_reaktion.count('\n') - 3), QByteArray("ende ") + QByteArray::number(mit_reaktion.count('\n') - 1)).toStdString());
    QVERIFY(std::holds_alternative<StundenStand>(gelesen));
    QCOMPARE(std::get<StundenStand>(gelesen).reaktion.zeilen.size(), std::size_t(1));
    const auto reaktion = [&mit_reaktion](const QByteArray &vorher, const QByteArray &nachher) {
        QByteArray datei = QByteArray(mit_reaktion).replace(vorher, nachher);
        const qsizetype zeilen = datei.count('\n');
        return datei.replace(QByteArray("ende ") + QByteArray::number(zeilen - 3),
                             QByteArray("ende ") + QByteArray::number(zeilen - 1));
    };
    QTest::newRow("a reaction without its equation") << reaktion("reaktion g=H2+%2B+I2+%E2%87%8C+2+HI&", "reaktion ")
                                                     << kaputt;
    QTest::newRow("a reaction's row without k2") << reaktion("&k2=0.006", "") << kaputt;
    QTest::newRow("a reaction's row with nine fields") << reaktion("&k1=0.3", "&f=&f=&k1=0.3") << kaputt;
    QTest::newRow("a reaction's row with an unknown piece") << reaktion("&z=100", "&z=100&x=1") << kaputt;
    QTest::newRow("too large") << (ganz + QByteArray(int(stunde_datei_bytes), '\n')) << "zu groß";
}

void TestStundeDatei::a_damaged_file_is_refused()
{
    QFETCH(QByteArray, datei);
    QFETCH(QString, meldung);
    const auto gelesen = stunde_aus_datei(datei.toStdString());
    QVERIFY(std::holds_alternative<std::string>(gelesen));
    QVERIFY2(QString::fromStdString(std::get<std::string>(gelesen)).contains(meldung),
             std::get<std::string>(gelesen).c_str());
    // Opened over a lesson, it changes nothing.
    Stand stand;
    rechnen(stand, {"100", "0", "0.5", "0.5", "3"});
    const std::string vorher = stand.datei();
    const Stunde::Antwort antwort = stand.stunde.datei_oeffnen(datei.toStdString(), views(stand.felder), {});
    QCOMPARE(antwort.geaendert, unsigned(Stunde::nichts));
    QVERIFY(!antwort.meldung.empty());
    QCOMPARE(stand.datei(), vorher);
}

// Over a lesson with rows: the file's rows join once, its fields and the
// rest replace the lesson's, and one undo takes it all back.
void TestStundeDatei::a_file_opened_over_a_lesson()
{
    Stand gruppe;
    gruppe.stunde.regel_waehlen(Regel::gleichzeitig);
    rechnen(gruppe, {"100", "0", "0.1", "0.05", "60"});
    rechnen(gruppe, {"50", "50", "0.1", "0.05", "60"});
    gruppe.messwerte = "0;100;0\n";
    const std::string datei = gruppe.datei();

    Stand lehrer;
    rechnen(lehrer, {"10", "0", "0.5", "0.5", "3"});
    const std::string vorher = lehrer.datei();
    Stunde::Antwort antwort = lehrer.stunde.datei_oeffnen(datei, views(lehrer.felder), lehrer.messwerte);
    QCOMPARE(antwort.meldung, std::string());
    QCOMPARE(lehrer.stunde.messreihe().zeilen(), std::size_t(3));
    QCOMPARE(lehrer.stunde.stunde_in_worten(), std::string("Die Datei ist geöffnet: 2 Zeilen in die Messreihe."));
    QCOMPARE(lehrer.stunde.regel(), Regel::gleichzeitig);
    lehrer.felder = feldtexte(lehrer.stunde);
    lehrer.messwerte = lehrer.stunde.messwerte_text();
    QCOMPARE(lehrer.felder, gruppe.felder);
    QCOMPARE(lehrer.messwerte, gruppe.messwerte);
    // The same file again adds none.
    QVERIFY(lehrer.stunde.zuruecknehmbar(views(lehrer.felder), lehrer.messwerte));
    lehrer.stunde.datei_oeffnen(datei, views(lehrer.felder), lehrer.messwerte);
    QCOMPARE(lehrer.stunde.messreihe().zeilen(), std::size_t(3));
    QCOMPARE(lehrer.stunde.stunde_in_worten(),
             std::string("Die Datei ist geöffnet; ihre 2 Zeilen sind schon in der Messreihe."));
    // One undo: the lesson before the second opening, then nothing more.
    lehrer.stunde.zuruecknehmen(views(lehrer.felder), lehrer.messwerte);
    QVERIFY(!lehrer.stunde.zuruecknehmbar(views(lehrer.felder), lehrer.messwerte));
    QCOMPARE(lehrer.stunde.messreihe().zeilen(), std::size_t(3));

    // Into an empty lesson, exactly the lesson saved.
    Stand leer;
    leer.stunde.datei_oeffnen(datei, views(leer.felder), leer.messwerte);
    leer.felder = feldtexte(leer.stunde);
    leer.messwerte = leer.stunde.messwerte_text();
    QCOMPARE(leer.datei(), datei);

    // Undone at once: the lesson as before, and the words say so.
    Stand wieder;
    rechnen(wieder, {"10", "0", "0.5", "0.5", "3"});
    wieder.stunde.datei_oeffnen(datei, views(wieder.felder), {});
    antwort = wieder.stunde.zuruecknehmen(views(feldtexte(wieder.stunde)), wieder.stunde.messwerte_text());
    QVERIFY(antwort.geaendert & Stunde::reihe);
    wieder.felder = feldtexte(wieder.stunde);
    QCOMPARE(wieder.datei(), vorher);
}

// Thirty groups' files in one step, one of them broken: the others' rows
// join, the broken one is named, one undo takes them all back; the class's
// table with 200 measured values then goes through one file.
void TestStundeDatei::thirty_groups_files_at_once()
{
    std::vector<Stunde::Datei> dateien;
    for (int g = 1; g <= 30; ++g) {
        Stand gruppe;
        for (int r = 1; r <= 5; ++r)
            rechnen(gruppe, {std::to_string(100 * g + r), "0", "0.1", "0.05", "60"});
        dateien.push_back({"Gruppe " + std::to_string(g) + ".dornavel", gruppe.datei()});
    }
    dateien[6].text.resize(dateien[6].text.size() / 2);
    // One the system would not let the program read.
    dateien.push_back({"Gruppe 31.dornavel", {}, "Permission denied"});
    Stand lehrer;
    const Stunde::Antwort antwort = lehrer.stunde.dateien_oeffnen(dateien, views(lehrer.felder), {});
    QVERIFY(QString::fromStdString(antwort.meldung).startsWith("„Gruppe 7.dornavel“: Diese Datei ist nicht vollständig"));
    QVERIFY(antwort.meldung.ends_with(" „Gruppe 31.dornavel“: Die Datei lässt sich nicht lesen (Permission denied). "
                                      "Bitte die Datei prüfen."));
    QCOMPARE(lehrer.stunde.messreihe().zeilen(), std::size_t(29 * 5));
    QCOMPARE(lehrer.stunde.stunde_in_worten(), std::string("29 Dateien sind geöffnet: 145 Zeilen in die Messreihe."));
    lehrer.felder = feldtexte(lehrer.stunde);
    lehrer.stunde.zuruecknehmen(views(lehrer.felder), {});
    QCOMPARE(lehrer.stunde.messreihe().zeilen(), std::size_t(0));

    lehrer.stunde.dateien_oeffnen(dateien, views(lehrer.felder), {});
    lehrer.felder = feldtexte(lehrer.stunde);
    for (int t = 0; t < 200; ++t)
        lehrer.messwerte += std::to_string(t) + "\t" + std::to_string(1000 - t) + "\t" + std::to_string(t) + "\n";
    QVERIFY(lehrer.stunde.messwerte_einzeichnen(lehrer.messwerte).meldung.empty());
    const std::string datei = lehrer.datei();
    Stunde zurueck;
    QCOMPARE(zurueck.wiederherstellen(datei).meldung, std::string());
    QCOMPARE(zurueck.messreihe().zeilen(), std::size_t(145));
    QCOMPARE(zurueck.messwerte().size(), std::size_t(200));
    QCOMPARE(zurueck.als_datei(views(lehrer.felder), lehrer.messwerte), datei);
}

void TestStundeDatei::starting_anew_and_back()
{
    Stand stand;
    stand.stunde.ergebnisse_sammeln(gruppen_links);
    rechnen(stand, {"100", "0", "0.1", "0.05", "60"});
    stand.messwerte = "0;100;0";
    const std::string vorher = stand.datei();
    stand.stunde.neu_beginnen(views(stand.felder), stand.messwerte);
    QCOMPARE(stand.stunde.messreihe().zeilen(), std::size_t(0));
    QVERIFY(!stand.stunde.hat_lauf());
    QCOMPARE(feldtexte(stand.stunde), start);
    QCOMPARE(stand.stunde.messwerte_text(), std::string());
    // Until the next change: a text typed takes the undo away.
    QVERIFY(stand.stunde.zuruecknehmbar(views(start), {}));
    QVERIFY(!stand.stunde.zuruecknehmbar(views({"1", "0", "", "", ""}), {}));
    QCOMPARE(stand.stunde.zuruecknehmen(views({"1", "0", "", "", ""}), {}).geaendert, unsigned(Stunde::nichts));
    stand.stunde.zuruecknehmen(views(start), {});
    stand.felder = feldtexte(stand.stunde);
    stand.messwerte = stand.stunde.messwerte_text();
    QCOMPARE(stand.datei(), vorher);
    QCOMPARE(stand.stunde.stunde_in_worten(), std::string("Die Arbeit ist wieder wie vorher: 3 Zeilen in der Messreihe."));
    // Only typed fields kept: back, without a count of no rows.
    Stand getippt;
    getippt.felder = {"250", "0", "0.1", "", ""};
    Stunde wieder;
    wieder.wiederherstellen(getippt.datei());
    QCOMPARE(wieder.stunde_in_worten(), std::string("Die Arbeit von vorhin ist wieder da."));
    // After a run nothing is taken back.
    stand.stunde.neu_beginnen(views(stand.felder), stand.messwerte);
    rechnen(stand, {"100", "0", "0.5", "0.5", "3"});
    QVERIFY(!stand.stunde.zuruecknehmbar(views(stand.felder), {}));
}

void TestStundeDatei::a_kept_lesson_that_cannot_be_read()
{
    Stunde stunde;
    const Stunde::Antwort antwort = stunde.wiederherstellen("Dornavel-Stunde 1\nfelder a=1");
    QVERIFY(QString::fromStdString(antwort.meldung).contains("lässt sich nicht lesen"));
    QCOMPARE(antwort.geaendert, unsigned(Stunde::nichts));
    QCOMPARE(stunde.stunde_in_worten(), std::string());
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(0));
}

// Reloaded with the link still in the address bar, the lesson comes back
// as it was, and the link is not applied again.
void TestStundeDatei::a_link_applied_once_also_after_a_reload()
{
    const std::string link = "https://schule.example/d.html#a=100&b=0&k1=0.1&k2=0.05&z=60&m=1_0_0.5_0.5_3";
    Stand stand;
    stand.stunde.aufgabe_anwenden(link, views(stand.felder));
    stand.felder = feldtexte(stand.stunde);
    stand.felder[0] = "150";
    stand.stunde.entfernen(std::vector<std::size_t>{0});
    Stunde neu;
    neu.wiederherstellen(stand.datei());
    QCOMPARE(neu.aufgabe_anwenden(link, views(feldtexte(neu))).geaendert, unsigned(Stunde::nichts));
    QCOMPARE(feldtexte(neu)[0], std::string("150"));
    QCOMPARE(neu.messreihe().zeilen(), std::size_t(0));
    // A link not yet applied over a kept lesson sets its fields and adds its
    // rows; the kept Messreihe stays.
    rechnen(stand, {"100", "0", "0.5", "0.5", "3"});
    Stunde weiter;
    weiter.wiederherstellen(stand.datei());
    QCOMPARE(weiter.aufgabe_anwenden("#a=7&m=2_0_0.5_0.5_3", views(stand.felder)).geaendert,
             unsigned(Stunde::felder_gesetzt | Stunde::reihe | Stunde::lauf));
    QCOMPARE(weiter.messreihe().zeilen(), std::size_t(2));
    // After "Neu beginnen" the task may be given again.
    weiter.neu_beginnen(views(stand.felder), {});
    QVERIFY(weiter.aufgabe_anwenden(link, views(start)).geaendert & Stunde::felder_gesetzt);
}

// A pasted link joins once while its rows are in the Messreihe, and again
// once they are gone: emptied, undone, or removed.
void TestStundeDatei::collected_links_join_while_their_rows_are_in()
{
    Stunde stunde;
    stunde.ergebnisse_sammeln(gruppen_links);
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(2));
    stunde.leeren();
    stunde.ergebnisse_sammeln(gruppen_links);
    QCOMPARE(stunde.sammlung_in_worten(), std::string("2 Zeilen aus 2 Links in die Messreihe."));
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(2));
    // The collection undone, then the table's own undo: its rows are back,
    // and so its links count as joined.
    stunde.sammlung_zuruecknehmen();
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(0));
    stunde.kamera_beginnen();
    stunde.code_sammeln("#m=0_100_0.1_0.05_60&ms=1_20_20___&mg=1&gruppe=Gr%C3%BCn%20%E2%80%9Eneu%E2%80%9C");
    QCOMPARE(stunde.code_in_worten(), std::string("Gruppe Grün „neu“: 1 Zeile"));
    stunde.kamera_beginnen();
    stunde.code_sammeln("#m=0_100_0.1_0.05_60&ms=1_20_20___&mg=1&gruppe=Gr%C3%BCn%20%E2%80%9Eneu%E2%80%9C");
    QCOMPARE(stunde.code_in_worten(), std::string("Gruppe Grün „neu“: schon in der Messreihe"));
    stunde.leeren();
    stunde.kamera_beginnen();
    stunde.code_sammeln("#m=0_100_0.1_0.05_60&ms=1_20_20___&mg=1&gruppe=Gr%C3%BCn%20%E2%80%9Eneu%E2%80%9C");
    QCOMPARE(stunde.code_in_worten(), std::string("Gruppe Grün „neu“: 1 Zeile"));
}

void TestStundeDatei::the_file_s_name()
{
    QCOMPARE(stunde_dateiname("2027-01-04", "Rot"), std::string("Messreihe 2027-01-04 Gruppe Rot.dornavel"));
    QCOMPARE(stunde_dateiname("2027-01-04", "Gruppe Blau"), std::string("Messreihe 2027-01-04 Gruppe Blau.dornavel"));
    QCOMPARE(stunde_dateiname("2027-01-04", ""), std::string("Messreihe 2027-01-04.dornavel"));
    QCOMPARE(stunde_dateiname("2027-01-04", "a/b:c?"), std::string("Messreihe 2027-01-04 Gruppe a_b_c_.dornavel"));
}

QTEST_APPLESS_MAIN(TestStundeDatei)
#include "test_stunde_datei.moc"
