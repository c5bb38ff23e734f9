// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The printed Versuchsprotokoll: its axes at round numbers, its curves
// where the model puts them, its legend, tables and words, and the same
// as the page's script reads it.
#include "compared_runs.h"
#include "messreihe.h"
#include "model_fit.h"
#include "process_locale.h"
#include "protokoll.h"
#include "reaktion_protokoll.h"
#include "stunde.h"
#include "sample_run.h"
#include "task_link.h"
#include "conversions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>
#include <limits>
#include <set>

class TestProtokoll : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { adopt_environment_locale(); }
    void the_link_opens_what_was_printed();
    void ticks_at_round_numbers_data();
    void ticks_at_round_numbers();
    void ticks_of_any_number();
    void curves_where_the_model_puts_them();
    void every_count_drawn_shows();
    void compared_runs_marks_and_legend();
    void the_page_s_words_and_tables();
    void read_back_as_json();
    void the_link_opens_the_run_shown();
    void a_fit_beside_the_curves_of_another_run();
    void a_link_too_long_for_the_messreihe_says_so();
    void many_measured_values_read_in_order_on_every_page();
    void the_transfers_figure();
    void a_reaction_s_figure_and_rows();
};

namespace {

std::span<const double> counts(const Simulation &s, bool a)
{
    // Turn 0 counts too, so a run of 3 turns gives 4 counts. The span is a view into the
    // simulation, which must outlive it.
    return std::span(a ? s.anzahl_a() : s.anzahl_b()).first(std::size_t(s.spielzug()) + 1);
}

// Nothing checks that werte are the numbers s was run with; the caller has to pass the same ones.
// Compared runs, measured values, fit and link stay unset until a test adds them.
Versuch versuch_von(const Simulation &s, std::array<double, 5> werte)
{
    Versuch v;
    v.werte = werte;
    v.a = counts(s, true);
    v.b = counts(s, false);
    return v;
}

QStringList texts_of(const Abbildung &f)
{
    QStringList texts;
    for (const Beschriftung &t : f.texte)
        texts << QString::fromStdString(t.text);
    return texts;
}

// The run's curve: the solid (A) or dashed (B) black line of most points.
const Linienzug &curve(const Abbildung &f, bool a)
{
    const Linienzug *found = nullptr;
    for (const Linienzug &l : f.linien) {
        // More than one line of a figure may have this style, so the one with the most points is
        // taken, and the first of equals. The width can be compared with == because 0.5 is an
        // exact double.
        if (l.gestrichelt == !a && !l.grau && l.breite == 0.5 && (!found || l.punkte.size() > found->punkte.size()))
            found = &l;
    }
    if (!found)
        qFatal("no curve");
    // The reference points into f, so callers keep the figure in a named variable; with a
    // temporary it would dangle.
    return *found;
}

} // namespace

void TestProtokoll::ticks_at_round_numbers_data()
{
    QTest::addColumn<double>("bis");
    QTest::addColumn<int>("hoechstens");
    QTest::addColumn<QString>("ticks");

    // The second number limits the steps, not the ticks: steps of 10 would make ten, more than 8,
    // so 20 is taken, which makes five.
    QTest::newRow("100 A") << 100.0 << 8 << "0 20 40 60 80 100";
    // The axis goes on to the first tick at or past the value: 67 in steps of 10 ends at 70.
    QTest::newRow("67") << 67.0 << 8 << "0 10 20 30 40 50 60 70";
    QTest::newRow("decimals") << 0.35 << 8 << "0 0,05 0,1 0,15 0,2 0,25 0,3 0,35";
    QTest::newRow("tenths") << 0.7 << 8 << "0 0,1 0,2 0,3 0,4 0,5 0,6 0,7";
    // A highest count of 0 would leave an axis without length, so it runs to 1 instead.
    QTest::newRow("nothing") << 0.0 << 8 << "0 0,2 0,4 0,6 0,8 1";
    QTest::newRow("three turns") << 3.0 << 3 << "0 1 2 3";
    QTest::newRow("60 turns") << 60.0 << 10 << "0 10 20 30 40 50 60";
    QTest::newRow("10000 turns") << 10000.0 << 10 << "0 1000 2000 3000 4000 5000 6000 7000 8000 9000 10000";
    // Steps of 100 would need eleven to pass 1001. With 200 it takes six, and the axis ends at
    // 1200.
    QTest::newRow("past the top") << 1001.0 << 8 << "0 200 400 600 800 1000 1200";
}

void TestProtokoll::ticks_at_round_numbers()
{
    QFETCH(double, bis);
    QFETCH(int, hoechstens);
    QFETCH(QString, ticks);
    QStringList texts;
    for (const Teilstrich &t : teilstriche(bis, hoechstens))
        texts << QString::fromStdString(t.text);
    QCOMPARE(texts.join(' '), ticks);
}

void TestProtokoll::ticks_of_any_number()
{
    // The ends of what a double can hold: rounding the largest one up to a further step could
    // overflow, 4e-310 is subnormal and has fewer digits, and infinity and NaN have no round step
    // at all.
    for (const double bis : {std::numeric_limits<double>::max(), 1e300, 4e-310, -5.0,
                             std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        const std::vector<Teilstrich> teile = teilstriche(bis, 8);
        QVERIFY2(teile.size() >= 2 && teile.size() <= 10, qPrintable(QString::number(bis)));
        // Strictly rising ticks rule out steps of width 0. A NaN fails as well, because each
        // comparison with it is false.
        for (std::size_t i = 1; i < teile.size(); ++i)
            QVERIFY(std::isfinite(teile[i].wert) && teile[i].wert > teile[i - 1].wert);
    }
}

void TestProtokoll::curves_where_the_model_puts_them()
{
    // 100 A, k1 = k2 = 0.5, three turns: A 100, 75, 68.75, 67.1875 on an axis
    // from 0 to 100 and turns 0 to 3 across.
    const Simulation s = run_of(100, 0, 0.5, 0.5, 3);
    const Abbildung f = protokoll(versuch_von(s, {100, 0, 0.5, 0.5, 3}), "14.12.2026").abbildung;
    QCOMPARE(f.bis_anzahl, 100.0);
    QCOMPARE(f.bis_spielzug, 3.0);
    const Linienzug &a = curve(f, true);
    // Turn and count alternate, the same layout as punkte, where x and y alternate.
    const std::vector<double> want = {0, 100, 1, 75, 2, 68.75, 3, 67.1875};
    // A failed QCOMPARE leaves the test, so the loop below cannot read past the end of the points.
    QCOMPARE(a.punkte.size(), want.size());
    for (std::size_t i = 0; i < want.size(); i += 2) {
        QCOMPARE(a.punkte[i], f.links + want[i] / 3.0 * f.flaeche_breite);
        // y grows downwards: 0 lies on the lower edge of the plotting area and 100 on the upper,
        // so 75 is a quarter of the height below the top.
        QCOMPARE(a.punkte[i + 1], f.oben + f.flaeche_hoehe - want[i + 1] / 100.0 * f.flaeche_hoehe);
    }
    const Linienzug &b = curve(f, false);
    // The odd places hold the y values, so index 1 belongs to turn 0 and index 3 to turn 1.
    QCOMPARE(b.punkte[1], f.oben + f.flaeche_hoehe);                   // B starts at 0
    QCOMPARE(b.punkte[3], f.oben + f.flaeche_hoehe * (1.0 - 25.0 / 100)); // and is 25 after turn 1
    // The axes named, their numbers at the ticks.
    const QStringList texts = texts_of(f);
    for (const char *text : {"Spielzug", "Anzahl", "0", "1", "2", "3", "20", "100", "Teilchen A", "Teilchen B"})
        QVERIFY2(texts.contains(text), text);
    QVERIFY(!texts.contains("verglichene Läufe"));
    QVERIFY(!texts.contains("Messwerte A"));
}

void TestProtokoll::every_count_drawn_shows()
{
    // B from the start beyond A: the screen's plot clips it at A's start,
    // the printed figure's axis reaches past it.
    const Simulation s = run_of(10, 90, 0.1, 0.05, 30);
    const Abbildung f = protokoll(versuch_von(s, {10, 90, 0.1, 0.05, 30}), "").abbildung;
    QCOMPARE(f.bis_anzahl, 100.0);
    for (const Linienzug &l : f.linien) {
        for (std::size_t i = 0; i < l.punkte.size(); i += 2) {
            // The bounds are those of the whole figure, breite by hoehe, and not only the plotting
            // area, because the loop goes through all lines of the figure.
            QVERIFY(l.punkte[i] >= 0 && l.punkte[i] <= f.breite);
            QVERIFY(l.punkte[i + 1] >= 0 && l.punkte[i + 1] <= f.hoehe);
        }
    }
    // 10000 turns: thinned out for the printer, still from the first turn to the last.
    const Simulation lang = run_of(1000, 0, 0.001, 0.002, 10000);
    const Abbildung lange = protokoll(versuch_von(lang, {1000, 0, 0.001, 0.002, 10000}), "").abbildung;
    const Linienzug &a = curve(lange, true);
    // Each point takes two numbers, so 20002 would mean that all 10001 counts were drawn.
    QVERIFY(a.punkte.size() < 2 * 10001);
    QCOMPARE(a.punkte.front(), f.links);
    // The last x is the last number but one. Thinning must keep the final turn, or the curve would
    // end short of the axis.
    QCOMPARE(a.punkte[a.punkte.size() - 2], f.links + f.flaeche_breite);
}

void TestProtokoll::compared_runs_marks_and_legend()
{
    const Simulation s = run_of(100, 0, 0.5, 0.5, 10);
    const Verlauf longer = *verlauf_von(std::array<double, 5>{200, 0, 0.1, 0.1, 20});
    const std::vector<Messwert> werte = {{0, 100.0, 0.0}, {5, 52.0, std::nullopt}, {25, std::nullopt, 40.0}};
    Versuch v = versuch_von(s, {100, 0, 0.5, 0.5, 10});
    v.verglichen = std::span(&longer, 1);
    v.messwerte = werte;
    const Abbildung f = protokoll(v, "").abbildung;
    // The axes reach the longer run's 200 and the last measured turn.
    QCOMPARE(f.bis_anzahl, 200.0);
    QCOMPARE(f.bis_spielzug, 25.0);
    QVERIFY(std::any_of(f.linien.begin(), f.linien.end(), [](const Linienzug &l) { return l.grau && l.punkte.size() > 4; }));
    // A at turn 5 measured 52: an open circle there.
    const double x5 = f.links + 5.0 / 25.0 * f.flaeche_breite, y52 = f.oben + f.flaeche_hoehe * (1 - 52.0 / 200.0);
    QVERIFY(std::any_of(f.symbole.begin(), f.symbole.end(), [&](const Symbol &m) {
        return m.form == 0 && std::abs(m.x - x5) < 1e-9 && std::abs(m.y - y52) < 1e-9;
    }));
    const QStringList texts = texts_of(f);
    for (const char *text : {"verglichene Läufe", "Messwerte A", "Messwerte B", "25"})
        QVERIFY2(texts.contains(text), text);
}

void TestProtokoll::the_page_s_words_and_tables()
{
    const Simulation s = run_of(100, 0, 0.1, 0.05, 60);
    Messreihe reihe;
    reihe.hinzufuegen({100, 0, 0.1, 0.05, 60}, s);
    reihe.hinzufuegen({1000, 0, 0.3, 0.1, 20}, run_of(1000, 0, 0.3, 0.1, 20));
    const std::vector<Messwert> werte = {{0, 100.0, 0.0}, {10, 71.5, 28.5}, {20, std::nullopt, 40.0}};
    const auto fit = std::get<Anpassung>(modell_anpassen(werte, 100, 0));
    Versuch v = versuch_von(s, {100, 0, 0.1, 0.05, 60});
    v.messreihe = &reihe;
    v.messwerte = werte;
    v.anpassung = &fit;
    v.beschreibung = "Beschreibung des Laufs.";
    v.link = "https://schule.example/dornavel.html#a=100";
    const Protokoll p = protokoll(v, datum_deutsch(4, 3, 2027));

    QCOMPARE(p.titel, std::string("Versuchsprotokoll: Gleichgewicht im Modell"));
    QCOMPARE(p.datum, std::string("Datum: 04.03.2027"));
    // Each "name = number" keeps together at a line's end.
    QCOMPARE(p.aufgabe, std::string("A\u00A0=\u00A0100, B\u00A0=\u00A00, k1\u00A0=\u00A00,1, k2\u00A0=\u00A00,05, "
                                    "Spielzüge\u00A0=\u00A060"));
    QCOMPARE(p.unterschrift, std::string("Abb. 1: Teilchen A bzw. B in Abhängigkeit der Spielzüge"));
    QCOMPARE(p.beschreibung, std::string("Beschreibung des Laufs."));
    QVERIFY(p.messreihe.has_value());
    QCOMPARE(p.messreihe->kopf.size(), messreihe_spalten.size());
    QCOMPARE(p.messreihe->zeilen.size(), std::size_t(2));
    for (std::size_t spalte = 0; spalte < messreihe_spalten.size(); ++spalte)
        QCOMPARE(p.messreihe->zeilen[1][spalte], reihe.zelle(1, spalte));
    QVERIFY(p.messwerte.has_value());
    QCOMPARE(p.messwerte->zeilen[1], (std::vector<std::string>{"10", "71,5", "28,5"}));
    QCOMPARE(p.messwerte->zeilen[2], (std::vector<std::string>{"20", "", "40"}));
    // The fit beside the curves of another run says so; blanks read as
    // no-break spaces where a line must not break.
    QString said = QString::fromStdString(p.anpassung);
    said.replace(QChar(0xA0), QLatin1Char(' '));
    QVERIFY(said.startsWith(QString::fromStdString(anpassung_in_worten(fit)) + QStringLiteral(" Abb. 1 zeigt den Lauf mit k1 = 0,1")));
    QVERIFY(p.fuss.starts_with("Dornavel "));
    QVERIFY(p.fuss.ends_with("https://schule.example/dornavel.html#a=100"));

    // Before any run: no numbers to name, an empty figure, no tables.
    const Protokoll leer = protokoll(Versuch{}, "");
    QCOMPARE(leer.aufgabe, std::string("Noch keine Berechnung."));
    QVERIFY(!leer.messreihe && !leer.messwerte && leer.anpassung.empty());
    QVERIFY(leer.fuss.find("Link") == std::string::npos);
}

void TestProtokoll::read_back_as_json()
{
    const Simulation s = run_of(100, 0, 0.5, 0.5, 3);
    Versuch v = versuch_von(s, {100, 0, 0.5, 0.5, 3});
    const std::vector<Messwert> werte = {{1, 70.0, std::nullopt}};
    v.messwerte = werte;
    // Texts from outside stay text: quotes, backslashes, control characters and markup.
    v.beschreibung = "„B : A“ \"1\" \\ <b>fett</b>\n\t\x01 ende";
    const Protokoll p = protokoll(v, "01.02.2027");
    QJsonParseError fehler;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(protokoll_als_json(p)), &fehler);
    QCOMPARE(fehler.error, QJsonParseError::NoError);
    const QJsonObject o = doc.object();
    QCOMPARE(o["beschreibung"].toString().toStdString(), p.beschreibung);
    QCOMPARE(p.beschreibung, std::string("„B\u00A0:\u00A0A“ \"1\" \\ <b>fett</b>\n\t\x01 ende"));
    QCOMPARE(o["titel"].toString(), QString("Versuchsprotokoll: Gleichgewicht im Modell"));
    QCOMPARE(o["messreihe"].isNull(), true);
    QCOMPARE(o["messwerte"]["zeilen"][0][1].toString(), QString("70"));
    const QJsonObject f = o["abbildung"].toObject();
    QCOMPARE(f["linien"].toArray().size(), qsizetype(p.abbildung.linien.size()));
    QCOMPARE(f["texte"].toArray().size(), qsizetype(p.abbildung.texte.size()));
    QCOMPARE(f["symbole"].toArray().size(), qsizetype(p.abbildung.symbole.size()));
    const QJsonArray erste = f["linien"][0]["punkte"].toArray();
    QCOMPARE(erste.size(), qsizetype(p.abbildung.linien[0].punkte.size()));
    QVERIFY(std::abs(erste[0].toDouble() - p.abbildung.linien[0].punkte[0]) < 0.001);
}

void TestProtokoll::the_link_opens_the_run_shown()
{
    // 1.0 / 3.0 has no finite decimal form, so the link must carry enough digits to give the
    // number back.
    const std::array<double, 5> werte = {100, 0, 0.1, 1.0 / 3.0, 60};
    const std::vector<std::array<double, 5>> reihe = {werte, {50, 50, 0.2, 0.1, 30}};
    const std::vector<Messwert> gemessen = {{0, 100.0, 0.0}, {10, 80.0, std::nullopt}};
    const auto read_back = [](const std::string &fragment) {
        const std::optional<Aufgabe> aufgabe = aufgabe_aus_link(fragment);
        // The lambda returns a value, so it cannot use QVERIFY; an unreadable fragment ends the
        // program rather than being dereferenced.
        if (!aufgabe)
            qFatal("unreadable");
        return *aufgabe;
    };
    const Aufgabe alles = read_back(fragment_des_laufs(werte, reihe, gemessen));
    QVERIFY(alles.berechnen);
    for (std::size_t i = 0; i < werte.size(); ++i)
        QCOMPARE(text_zu_zahl(*alles.texte[i]), werte[i]);
    // Vectors are compared with ==, so 1.0 / 3.0 in the first row must survive to the last bit.
    QCOMPARE(alles.messreihe, reihe);
    QCOMPARE(alles.messwerte, gemessen);
    // Rows too many for a link: the run itself still travels.
    const std::vector<std::array<double, 5>> lang(400, werte);
    const Aufgabe ohne = read_back(fragment_des_laufs(werte, lang, gemessen));
    // 400 rows are left out altogether and not cut to a shorter series, while the run and the
    // measured values still arrive.
    QVERIFY(ohne.berechnen && ohne.messreihe.empty());
    QCOMPARE(ohne.messwerte, gemessen);
}

// After "Modell anpassen" without "In die Felder übernehmen", the figure
// shows the run typed, not the fit: the words say which constants the
// curves have. Taken over, they are the fit's, and nothing is added.
void TestProtokoll::a_fit_beside_the_curves_of_another_run()
{
    Stunde stunde;
    QVERIFY(stunde.berechnen({"100", "0", "0.1", "0.05", "20"}).meldung.empty());
    const Simulation made = run_of(100, 0, 0.3, 0.1, 20);
    std::vector<Messwert> werte;
    for (int turn = 0; turn <= 20; turn += 2)
        werte.push_back({turn, made.anzahl_a()[std::size_t(turn)], made.anzahl_b()[std::size_t(turn)]});
    const std::string text = messwerte_als_text(werte);
    QVERIFY(stunde.anpassen(text, "100", "0").meldung.empty());
    const std::string beside = stunde.versuchsprotokoll("", "").anpassung;
    QVERIFY2(beside.ends_with(" Abb.\u00A01 zeigt den Lauf mit k1\u00A0=\u00A00,1 und k2\u00A0=\u00A00,05, nicht das "
                              "angepasste Modell."),
             beside.c_str());
    const std::array<std::string, 5> texte = anpassung_als_texte(*stunde.anpassung());
    QVERIFY(stunde.berechnen({texte[0], texte[1], texte[2], texte[3], texte[4]}).meldung.empty());
    QVERIFY(stunde.anpassung_pruefen(text).geaendert == Stunde::nichts);
    const std::string taken = stunde.versuchsprotokoll("", "").anpassung;
    QVERIFY2(taken.find("Abb.") == std::string::npos, taken.c_str());
}

// Sixty rows with three disturbances each do not fit a link: the printed
// link opens the task without them, and says so beside it.
void TestProtokoll::a_link_too_long_for_the_messreihe_says_so()
{
    Stunde stunde;
    stunde.stoerungen_tippen({{"10", "50", "", "", ""}, {"20", "", "-30", "", ""}, {"30", "", "", "0.2", "0.1"}});
    for (int row = 0; row < 60; ++row)
        QVERIFY(stunde.berechnen({std::to_string(100 + row), "0", "0.1", "0.05", "60"}).meldung.empty());
    const Protokoll p = stunde.versuchsprotokoll("https://schule.example/dornavel.html", "");
    QVERIFY2(p.fuss.ends_with(" (ohne die Messreihe: zu lang für einen Link)"), p.fuss.c_str());
    QVERIFY(p.fuss.find("&m=") == std::string::npos);
    QVERIFY(p.fuss.find("&s=10_50___") != std::string::npos);
    stunde.leeren();
    QVERIFY(stunde.versuchsprotokoll("", "").fuss.find("(ohne") == std::string::npos);
}

// Eighty values side by side: each row holds three turns in order, so that
// a page break between any two rows leaves both pages in order.
void TestProtokoll::many_measured_values_read_in_order_on_every_page()
{
    std::vector<Messwert> werte;
    for (int turn = 0; turn < 80; ++turn)
        werte.push_back({turn, 100.0 - turn, double(turn)});
    Versuch v;
    v.messwerte = werte;
    const Protokoll p = protokoll(v, "");
    QVERIFY(p.messwerte.has_value());
    QCOMPARE(p.messwerte->kopf, (std::vector<std::string>{"Spielzug", "A", "B", "Spielzug", "A", "B", "Spielzug",
                                                          "A", "B"}));
    QCOMPARE(p.messwerte->zeilen.size(), std::size_t(27));
    QCOMPARE(p.messwerte->zeilen[0], (std::vector<std::string>{"0", "100", "0", "1", "99", "1", "2", "98", "2"}));
    QCOMPARE(p.messwerte->zeilen[26], (std::vector<std::string>{"78", "22", "78", "79", "21", "79", "", "", ""}));
    int next = 0;
    for (const auto &zeile : p.messwerte->zeilen) {
        for (std::size_t gruppe = 0; gruppe < 3 && !zeile[3 * gruppe].empty(); ++gruppe)
            QCOMPARE(zeile[3 * gruppe], std::to_string(next++));
    }
    QCOMPARE(next, 80);
}

// With the view "Übergänge" a second figure: the two transfers of every
// turn on their own scale, A -> B solid and B -> A dashed, named like the
// first, the disturbance marked; without the view, none.
void TestProtokoll::the_transfers_figure()
{
    Simulation s;
    const std::vector<Stoerung> stoerungen{{5, 50, 0, {}, {}}};
    QCOMPARE(s.berechne_spielzuege(100, 0, 0.1, 0.05, 10, stoerungen), RunOutcome::computed);
    Versuch v = versuch_von(s, {100, 0, 0.1, 0.05, 10});
    QVERIFY(!protokoll(v, "").uebergaenge.has_value());
    std::vector<double> ab(s.uebergang_ab().begin(), s.uebergang_ab().begin() + 11);
    std::vector<double> ba(s.uebergang_ba().begin(), s.uebergang_ba().begin() + 11);
    ab[0] = ab[1];
    ba[0] = ba[1];
    const std::vector<Sprungstelle> sprung{{5, 0.0}};
    v.ab = ab;
    v.ba = ba;
    v.spruenge_a = sprung;
    const Protokoll p = protokoll(v, "");
    QVERIFY(p.uebergaenge.has_value());
    QCOMPARE(QString::fromStdString(p.uebergaenge_unterschrift),
             QStringLiteral("Abb. 2: Übergänge von A nach B bzw. von B nach A je Spielzug"));
    const Abbildung &f = *p.uebergaenge;
    QVERIFY(f.hoehe < p.abbildung.hoehe);
    // Turn 6 starts from A 64.4 + 50: its 11.4 to B are the largest transfer.
    const double groesste = *std::max_element(ab.begin(), ab.end());
    QVERIFY(groesste > 11.0 && groesste < 12.0);
    QCOMPARE(f.bis_anzahl, 12.0);
    QCOMPARE(f.bis_spielzug, 10.0);
    const Linienzug &hin = curve(f, true), &rueck = curve(f, false);
    QCOMPARE(hin.punkte.size(), std::size_t(2 * 11));
    for (std::size_t t = 0; t <= 10; ++t) {
        QCOMPARE(hin.punkte[2 * t], f.links + double(t) / 10.0 * f.flaeche_breite);
        QCOMPARE(hin.punkte[2 * t + 1], f.oben + f.flaeche_hoehe * (1.0 - ab[t] / 12.0));
    }
    QCOMPARE(rueck.punkte[3], f.oben + f.flaeche_hoehe * (1.0 - 0.5 / 12.0)); // 0.5 back in turn 1
    const QStringList texts = texts_of(f);
    for (const char *text : {"Spielzug", "Teilchen je Spielzug", "von A nach B", "von B nach A", "Störung", "0", "10",
                             "12"})
        QVERIFY2(texts.contains(text), text);
    QVERIFY(!texts.contains("Anzahl") && !texts.contains("Teilchen A"));
    // The page's JSON carries it.
    const std::string json = protokoll_als_json(p);
    QVERIFY(json.find("\"uebergaenge\":{\"breite\":170.000,\"hoehe\":60.000") != std::string::npos);
    QVERIFY(protokoll_als_json(protokoll(versuch_von(s, {100, 0, 0.1, 0.05, 10}), "")).find("\"uebergaenge\":null")
            != std::string::npos);
}

// The printed link opens the view printed, and the rows' group; where the
// rows are of several groups, the words say that their names are left out.
void TestProtokoll::the_link_opens_what_was_printed()
{
    Stunde stunde;
    stunde.berechnen({"100", "0", "0.1", "0.05", "20"});
    stunde.uebergaenge_zeigen(true);
    QVERIFY(QString::fromStdString(stunde.versuchsprotokoll({}, "04.01.2027").fuss).contains("&u=1"));
    Stunde gruppe;
    gruppe.ergebnisse_sammeln("#m=100_0_0.5_0.5_3&gruppe=Rot");
    gruppe.berechnen({"100", "0", "0.1", "0.05", "20"});
    gruppe.entfernen(std::vector<std::size_t>{1});
    const QString eine = QString::fromStdString(gruppe.versuchsprotokoll({}, "04.01.2027").fuss);
    QVERIFY2(eine.contains("&gruppe=Rot") && !eine.contains("ohne die Namen"), qPrintable(eine));
    gruppe.ergebnisse_sammeln("#m=50_0_0.5_0.5_3&gruppe=Blau");
    const QString zwei = QString::fromStdString(gruppe.versuchsprotokoll({}, "04.01.2027").fuss);
    QVERIFY2(zwei.contains("(ohne die Namen der Gruppen: ein Link trägt nur den Namen einer Gruppe)")
                 && !zwei.contains("gruppe="),
             qPrintable(zwei));
}

// The ammonia synthesis with its volume halved after turn 150 and the
// class's amounts of ammonia: a curve a species, each with dashes of its
// own, the jump at the disturbance, every species in the key, the marks as
// circles (its shape as the third species), the rows turned; the same in
// the page's JSON.
void TestProtokoll::a_reaction_s_figure_and_rows()
{
    ReaktionsVersuch v;
    v.waehlen(3);
    QCOMPARE(QString::fromStdString(v.gleichung()), QStringLiteral("N2 + 3 H2 ⇌ 2 NH3"));
    v.stoerung_hinzufuegen();
    const std::vector<ReaktionsVersuch::Feld> spalten = v.stoerung_spalten();
    for (std::size_t spalte = 0; spalte < spalten.size(); ++spalte) {
        if (spalten[spalte].name == "nach")
            v.stoerung_tippen(0, spalte, "150");
        if (spalten[spalte].name == "v")
            v.stoerung_tippen(0, spalte, "0.5");
    }
    const std::string meldung = v.berechnen("0.002", "0.002", "300").meldung;
    QVERIFY2(meldung.empty(), meldung.c_str());
    QVERIFY(v.messwerte_einzeichnen("Spielzug\tNH3\n50\t0,4\n150\t0,5").meldung.empty());
    const Protokoll p = reaktions_protokoll(v, "04.01.2027", "https://example.org/#r=x");
    QVERIFY(QString::fromStdString(p.aufgabe).contains(QString::fromUtf8(
        "Reaktion: N₂\u00A0+\u00A03 H₂ ⇌ 2 NH₃; am Anfang n(N₂)\u00A0=\u00A01 mol")));
    QVERIFY(QString::fromStdString(p.aufgabe).contains(QStringLiteral("Störung nach Spielzug 150")));
    QVERIFY(QString::fromStdString(p.regel).contains(QString::fromUtf8("c(N₂) · c(H₂)³")));
    QVERIFY(QString::fromStdString(p.regel).contains(QString::fromUtf8("c(NH₃)²")));
    const Abbildung &f = p.abbildung;
    std::set<std::vector<double>> muster;
    std::size_t kurven = 0;
    for (const Linienzug &l : f.linien) {
        if (l.breite == 0.5 && l.punkte.size() > 20) {
            ++kurven;
            muster.insert(l.muster);
        }
    }
    QCOMPARE(kurven, std::size_t(3));
    QCOMPARE(muster.size(), std::size_t(3));
    const QStringList texts = texts_of(f);
    for (const char *text : {"N₂", "H₂", "NH₃", "Messwerte NH₃", "Stoffmenge n in mol", "Störung", "300"})
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    // Two marks in the plot and one in the key, each NH₃'s circle.
    QCOMPARE(f.symbole.size(), std::size_t(3));
    QVERIFY(std::all_of(f.symbole.begin(), f.symbole.end(), [](const Symbol &m) { return m.form == 2; }));
    const double x50 = f.links + 50.0 / f.bis_spielzug * f.flaeche_breite;
    QVERIFY(std::abs(f.symbole[0].x - x50) < 1e-9);
    QCOMPARE(p.reihen.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(p.reihen[0].titel), QString::fromUtf8("Messreihe: N₂ + 3 H₂ ⇌ 2 NH₃"));
    QCOMPARE(p.reihen[0].kopf, (std::vector<std::string>{"Lauf", "1"}));
    QCOMPARE(p.reihen[0].zeilen[0][0], std::string("n(N₂) am Anfang in mol"));
    QVERIFY(p.messwerte && p.messwerte->kopf == (std::vector<std::string>{"Spielzug", "n(NH₃) in mol"}));
    QVERIFY(QString::fromStdString(p.fuss).endsWith(
        QStringLiteral("Aufgabe als Link: https://example.org/#r=x")));

    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(protokoll_als_json(p))).object();
    QCOMPARE(json[QStringLiteral("reihen")].toArray().size(), 1);
    QCOMPARE(json[QStringLiteral("reihen")][0][QStringLiteral("titel")].toString(),
             QString::fromUtf8("Messreihe: N₂ + 3 H₂ ⇌ 2 NH₃"));
    QCOMPARE(json[QStringLiteral("abbildung")][QStringLiteral("symbole")][0][QStringLiteral("form")].toInt(), 2);
    std::set<QString> json_muster;
    for (const QJsonValue line : json[QStringLiteral("abbildung")][QStringLiteral("linien")].toArray())
        json_muster.insert(QString::fromUtf8(QJsonDocument(line[QStringLiteral("muster")].toArray()).toJson()));
    QVERIFY(json_muster.size() >= 3);
    QVERIFY(!p.uebergaenge);

    // The view shown, a second figure: Q and K_c on the decades the screen
    // shows, or the two rates.
    v.q_und_k_zeigen(true);
    const Protokoll q = reaktions_protokoll(v, "04.01.2027", {});
    QVERIFY(q.uebergaenge);
    QCOMPARE(q.abbildung.linien.size(), p.abbildung.linien.size()); // the amounts stay the first figure
    QStringList q_texte = texts_of(*q.uebergaenge);
    for (const ReaktionsVersuch::Teilstrich &t : v.achse())
        QVERIFY2(q_texte.contains(QString::fromStdString(t.text)), t.text.c_str());
    for (const char *text : {"Q", "K_c", "Q und K_c"})
        QVERIFY2(q_texte.contains(QString::fromUtf8(text)), text);
    QVERIFY(q.uebergaenge_unterschrift.starts_with("Abb. 2: Reaktionsquotient Q"));
    v.uebergaenge_zeigen(true);
    const Protokoll xi = reaktions_protokoll(v, "04.01.2027", {});
    QVERIFY(xi.uebergaenge && texts_of(*xi.uebergaenge).contains(QString::fromUtf8("ξ_rück")));
}

// These tests need no event loop, so the program starts without any application object.
QTEST_APPLESS_MAIN(TestProtokoll)
#include "test_protokoll.moc"
