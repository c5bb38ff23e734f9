// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Any reaction a A + b B ⇌ c C + d D: the equation as a class types it,
// and the model of mass action in mol, against values computed here.
#include "reaktion.h"
#include "reaktion_anpassung.h"
#include "reaktion_lesen.h"
#include "reaktion_messwerte.h"
#include "reaktion_link.h"
#include "reaktion_protokoll.h"
#include "reaktion_rechnung.h"
#include "reaktions_versuch.h"
#include "simulation.h"

#include <QTest>

#include <cmath>
#include <random>
#include <vector>

namespace {

Reaktion gelesen(const char *text)
{
    auto r = reaktion_lesen(text);
    if (const auto *meldung = std::get_if<std::string>(&r))
        qFatal("%s: %s", text, meldung->c_str());
    return std::get<Reaktion>(r);
}

ReaktionsLauf gerechnet(const Reaktion &r, std::vector<double> anfang, double v, double k1, double k2, int z)
{
    auto lauf = berechne_reaktion(r, anfang, v, k1, k2, z);
    if (!std::holds_alternative<ReaktionsLauf>(lauf))
        qFatal("refused at turn %d", std::get<ReaktionVerweigert>(lauf).spielzug);
    return std::get<ReaktionsLauf>(std::move(lauf));
}

bool gleich(double x, double y, double relativ)
{
    return std::abs(x - y) <= relativ * std::abs(y);
}

std::vector<double> am_ende(const ReaktionsLauf &lauf)
{
    std::vector<double> n;
    for (const std::vector<double> &stoff : lauf.n)
        n.push_back(stoff.back());
    return n;
}

// K_c from the concentrations: Π c^ν over the products over the educts'.
double kc_aus(const Reaktion &r, const std::vector<double> &n, double v)
{
    long double q = 1.0L;
    for (std::size_t s = 0; s < r.stoffe(); ++s)
        q *= std::pow(static_cast<long double>(n[s] / v), r.vorzeichen_koeffizient(s));
    return double(q);
}

} // namespace

class TestReaktion : public QObject
{
    Q_OBJECT

private slots:
    void equations_accepted_data();
    void equations_accepted();
    void equations_refused_data();
    void equations_refused();
    void units_and_subscripts();
    void the_model_against_its_rule_data();
    void the_model_against_its_rule();
    void turns_refused();
    void the_examples_settle_at_k1_over_k2();
    void five_ester_mixtures();
    void a_to_b_is_the_rule_both_at_once();
    void the_fields_computed_and_described();
    void the_fields_refused_data();
    void the_fields_refused();
    void a_disturbed_equilibrium_settles_again();
    void the_region_s_fields_follow_the_equation();
    void the_region_s_run_curves_and_rows();
    void the_region_s_disturbances();
    void the_view_q_and_k();
    void the_view_transfers();
    void rows_compared_in_the_plot();
    void the_pressure_of_gases();
    void rows_removed_and_brought_back();
    void the_region_s_measured_values();
    void a_reaction_s_task_in_a_link();
    void k1_and_k2_fitted_to_measured_amounts();
    void measured_values_in_a_table_data();
    void measured_values_in_a_table();
    void k_c_from_the_class_s_measurement();
    void the_sign_of_k_minus_q_is_the_net_reaction();
    void the_volume_changes_q_by_its_factor();
    void arrhenius_van_t_hoff_and_a_catalyst();
    void haber_bosch_compressed_and_warmed_after_one_turn();
    void q_against_k_in_words();
    void five_temperatures_in_the_messreihe();
};

void TestReaktion::equations_accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("geschrieben");
    QTest::newRow("ester") << "Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser"
                           << "Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser";
    QTest::newRow("<=> and no spaces") << "H2+I2<=>2HI" << "H2 + I2 ⇌ 2 HI";
    QTest::newRow("<->") << "2 NO2 <-> N2O4" << "2 NO2 ⇌ N2O4";
    QTest::newRow("=") << "N2 + 3H2 = 2 NH3" << "N2 + 3 H2 ⇌ 2 NH3";
    QTest::newRow("coefficient 1 written") << "1 A ⇌ 1 B" << "A ⇌ B";
    QTest::newRow("subscripts") << "CH₃COOH + C₂H₅OH ⇌ CH₃COOC₂H₅ + H₂O" << "CH₃COOH + C₂H₅OH ⇌ CH₃COOC₂H₅ + H₂O";
    QTest::newRow("parentheses") << "Ca(OH)2 + 2 HCl ⇌ CaCl2 + 2 H2O" << "Ca(OH)2 + 2 HCl ⇌ CaCl2 + 2 H2O";
    QTest::newRow("blanks around, no-break spaces") << "  4 A\u00a0+ B ⇌ C\t" << "4 A + B ⇌ C";
}

void TestReaktion::equations_accepted()
{
    QFETCH(QString, text);
    QFETCH(QString, geschrieben);
    const Reaktion r = gelesen(text.toUtf8().constData());
    QCOMPARE(QString::fromStdString(reaktion_als_text(r)), geschrieben);
    // What the program writes reads back as the same reaction.
    QCOMPARE(gelesen(reaktion_als_text(r).c_str()), r);
}

void TestReaktion::equations_refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("empty") << " " << "Reaktion: Bitte eine Gleichung eingeben, zum Beispiel „H2 + I2 ⇌ 2 HI“.";
    QTest::newRow("no sides") << "H2 + I2 -> 2 HI" << "Reaktion: Zwischen den beiden Seiten fehlt „⇌“ (oder „<=>“, „=“).";
    QTest::newRow("three sides") << "A = B = C" << "Reaktion: „⇌“ steht mehr als einmal: Eine Gleichung hat zwei Seiten.";
    QTest::newRow("left empty") << " ⇌ B" << "Reaktion: vor „⇌“ fehlt ein Stoff.";
    QTest::newRow("right empty") << "A ⇌" << "Reaktion: nach „⇌“ fehlt ein Stoff.";
    QTest::newRow("after +") << "H2 + ⇌ 2 HI" << "Reaktion: nach „+“ fehlt ein Stoff.";
    QTest::newRow("before +") << "A ⇌ + B" << "Reaktion: vor „+“ fehlt ein Stoff.";
    QTest::newRow("three on a side") << "A + B + C ⇌ D" << "Reaktion: Links stehen mehr als zwei Stoffe: höchstens zwei auf "
                                                        "jeder Seite.";
    QTest::newRow("coefficient 5") << "5 A ⇌ B" << "Reaktion: Die Zahl vor „A“ muss 1, 2, 3 oder 4 sein.";
    QTest::newRow("coefficient 0") << "A ⇌ 0 B" << "Reaktion: Die Zahl vor „B“ muss 1, 2, 3 oder 4 sein.";
    QTest::newRow("a number alone") << "2 ⇌ B" << "Reaktion: „2“ ist kein Stoff: nach der Zahl fehlt sein Name.";
    QTest::newRow("a charge") << "Na + Cl- ⇌ NaCl" << "Reaktion: In „Cl-“ steht „-“: Der Name eines Stoffs hat nur "
                                                     "Buchstaben, Ziffern und Klammern.";
    QTest::newRow("a charge's plus") << "Na+ + Cl ⇌ NaCl" << "Reaktion: nach „+“ fehlt ein Stoff.";
    QTest::newRow("a space in a name") << "Ethyl ethanoat ⇌ B" << "Reaktion: In „Ethyl ethanoat“ steht ein Leerzeichen: "
                                                                 "Der Name eines Stoffs hat nur Buchstaben, Ziffern und "
                                                                 "Klammern.";
    QTest::newRow("markup") << "<b>A</b> ⇌ B" << "Reaktion: „<b>A</b>“ beginnt nicht mit einem Buchstaben: Der Name eines "
                                                 "Stoffs beginnt mit einem Buchstaben oder „(“.";
    QTest::newRow("open parenthesis") << "Ca(OH2 ⇌ B" << "Reaktion: In „Ca(OH2“ fehlt ein „)“.";
    QTest::newRow("closed first") << "CaOH)2 ⇌ B" << "Reaktion: In „CaOH)2“ steht „)“ vor seinem „(“.";
    QTest::newRow("twice on a side") << "H2 + H₂ ⇌ H4" << "Reaktion: „H2“ steht zweimal links: bitte einmal mit der Summe "
                                                         "der Zahlen schreiben.";
    QTest::newRow("on both sides") << "A + H2O ⇌ B + H2O" << "Reaktion: „H2O“ steht auf beiden Seiten: Ein Stoff steht nur "
                                                            "auf einer Seite.";
    QTest::newRow("a long name") << QString(41, 'x') + " ⇌ B" << "Reaktion: Der Name „" + QString(41, 'x')
                                                                     + "“ ist zu lang (höchstens 40 Zeichen).";
    QTest::newRow("a long equation") << "A ⇌ " + QString(300, 'B') << "Reaktion: Die Gleichung ist zu lang (höchstens "
                                                                       "200 Zeichen).";
}

void TestReaktion::equations_refused()
{
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    const auto r = reaktion_lesen(text.toStdString());
    QVERIFY(std::holds_alternative<std::string>(r));
    QCOMPARE(QString::fromStdString(std::get<std::string>(r)), meldung);
}

void TestReaktion::units_and_subscripts()
{
    QCOMPARE(stoff_anzeige("H2O"), std::string("H₂O"));
    QCOMPARE(stoff_anzeige("(NH4)2SO4"), std::string("(NH₄)₂SO₄"));
    QCOMPARE(stoff_anzeige("C₂H5OH"), std::string("C₂H₅OH"));
    QCOMPARE(kc_einheit(0), std::string());
    QCOMPARE(kc_einheit(-2), std::string("L²/mol²")); // N2 + 3 H2 ⇌ 2 NH3
    QCOMPARE(kc_einheit(-1), std::string("L/mol"));
    QCOMPARE(kc_einheit(1), std::string("mol/L"));
    QCOMPARE(k_einheit(1), std::string("1/Spielzug"));
    QCOMPARE(k_einheit(2), std::string("L/(mol·Spielzug)"));
    QCOMPARE(k_einheit(4), std::string("L³/(mol³·Spielzug)"));
    QCOMPARE(gelesen("N2 + 3 H2 ⇌ 2 NH3").delta_nu(), -2);
}

void TestReaktion::the_model_against_its_rule_data()
{
    QTest::addColumn<QString>("gleichung");
    QTest::addColumn<std::vector<double>>("anfang");
    QTest::addColumn<double>("volumen");
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::newRow("ester") << "A + B ⇌ C + D" << std::vector<double>{1, 1, 0, 0} << 1.0 << 0.1 << 0.025;
    QTest::newRow("Δν −2, coefficient 3") << "N2 + 3 H2 ⇌ 2 NH3" << std::vector<double>{1, 3, 0} << 2.0 << 0.02 << 0.01;
    QTest::newRow("coefficient 2, products first") << "2 NO2 ⇌ N2O4" << std::vector<double>{0.5, 1.5} << 10.0 << 1.7
                                                   << 0.01;
    QTest::newRow("four species, 2 and 3") << "2 A + B ⇌ 3 C + D" << std::vector<double>{2, 1, 0.5, 0.5} << 5.0 << 0.5
                                           << 0.05;
    QTest::newRow("amounts at a double's edge") << "A ⇌ B" << std::vector<double>{1e300, 1e-300} << 1e300 << 0.1
                                                << 0.05;
}

// Each turn as the rule says, computed here in long double from the amounts
// at the turn's start.
void TestReaktion::the_model_against_its_rule()
{
    QFETCH(QString, gleichung);
    QFETCH(std::vector<double>, anfang);
    QFETCH(double, volumen);
    QFETCH(double, k1);
    QFETCH(double, k2);
    const Reaktion r = gelesen(gleichung.toUtf8().constData());
    const int z = 300;
    const ReaktionsLauf lauf = gerechnet(r, anfang, volumen, k1, k2, z);
    std::vector<long double> n(anfang.begin(), anfang.end());
    for (int t = 1; t <= z; ++t) {
        long double hin = k1 * static_cast<long double>(volumen), rueck = k2 * static_cast<long double>(volumen);
        for (std::size_t s = 0; s < r.stoffe(); ++s) {
            const int nu = r.vorzeichen_koeffizient(s);
            (nu < 0 ? hin : rueck) *= std::pow(n[s] / volumen, std::abs(nu));
        }
        for (std::size_t s = 0; s < r.stoffe(); ++s)
            n[s] += r.vorzeichen_koeffizient(s) * (hin - rueck);
        for (std::size_t s = 0; s < r.stoffe(); ++s) {
            const double got = lauf.n[s][std::size_t(t)];
            QVERIFY2(std::abs(got - double(n[s])) <= 1e-12 * std::max(std::abs(double(n[s])), 1e-300),
                     qPrintable(QStringLiteral("turn %1, species %2: %3 against %4").arg(t).arg(s).arg(got).arg(double(n[s]))));
        }
        QCOMPARE(lauf.xi_hin[std::size_t(t)], double(hin));
    }
    // It approaches K_c = k1 / k2 from one side: Q never passes it.
    const double kc = k1 / k2;
    const double q0 = kc_aus(r, anfang, volumen);
    for (int t = 1; t <= z; ++t) {
        std::vector<double> jetzt;
        for (const auto &stoff : lauf.n)
            jetzt.push_back(stoff[std::size_t(t)]);
        const double q = kc_aus(r, jetzt, volumen);
        QVERIFY(q0 < kc ? q <= kc * (1 + 1e-9) : q >= kc * (1 - 1e-9));
    }
}

void TestReaktion::turns_refused()
{
    // The discrete step would take the ester past its equilibrium of
    // 0,667 mol in turn 1 (to 0,750).
    const Reaktion ester = gelesen("Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser");
    auto lauf = berechne_reaktion(ester, std::vector<double>{1, 1, 0, 0}, 1.0, 0.75, 0.1875, 10);
    QVERIFY(std::holds_alternative<ReaktionVerweigert>(lauf));
    const ReaktionVerweigert &ueber = std::get<ReaktionVerweigert>(lauf);
    QCOMPARE(ueber.spielzug, 1);
    QCOMPARE(ueber.grund, ReaktionVerweigert::Grund::ueber_gleichgewicht);
    QCOMPARE(verweigert_in_worten(ester, ueber),
             std::string("Im Spielzug 1 liefe die Reaktion über das Gleichgewicht hinaus (Q über K_c). Bitte kleinere "
                         "Werte für k1 und k2 oder ein größeres Volumen wählen."));
    // More NO2 than there is: 2 · 1 mol of 1 mol.
    const Reaktion no2 = gelesen("2 NO2 ⇌ N2O4");
    lauf = berechne_reaktion(no2, std::vector<double>{1, 0}, 1.0, 1.0, 0.001, 10);
    QVERIFY(std::holds_alternative<ReaktionVerweigert>(lauf));
    QCOMPARE(std::get<ReaktionVerweigert>(lauf).stoff, std::size_t(0));
    QCOMPARE(verweigert_in_worten(no2, std::get<ReaktionVerweigert>(lauf)),
             std::string("Im Spielzug 1 würde mehr NO₂ umgesetzt, als da ist. Bitte kleinere Werte für k1 und k2 oder ein "
                         "größeres Volumen wählen."));
    // The same in a volume ten times as large runs.
    QVERIFY(std::holds_alternative<ReaktionsLauf>(berechne_reaktion(no2, std::vector<double>{1, 0}, 10.0, 1.0, 0.001, 10)));
}

// Every example reaches K_c = k1 / k2 within its turns, at the equilibrium
// a class computes from K_c and the start amounts.
void TestReaktion::the_examples_settle_at_k1_over_k2()
{
    const std::vector<double> erwartet_kc{4.0, 50.0, 1.0, 170.0};
    QCOMPARE(beispiele().size(), erwartet_kc.size());
    for (std::size_t b = 0; b < beispiele().size(); ++b) {
        const Beispiel &beispiel = beispiele()[b];
        const Reaktion r = gelesen(std::string(beispiel.gleichung).c_str());
        const std::vector<double> anfang(beispiel.anfang.begin(), beispiel.anfang.begin() + std::ptrdiff_t(r.stoffe()));
        const ReaktionsLauf lauf = gerechnet(r, anfang, beispiel.volumen, beispiel.k1, beispiel.k2, beispiel.spielzuege);
        QCOMPARE(beispiel.k1 / beispiel.k2, erwartet_kc[b]);
        QVERIFY2(gleichgewicht_ab(lauf) < beispiel.spielzuege - 10, beispiel.gleichung.data());
        const std::vector<double> n = am_ende(lauf);
        QVERIFY(std::abs(kc_aus(r, n, beispiel.volumen) / erwartet_kc[b] - 1) < 1e-3);
        const std::vector<double> exakt = gleichgewicht(r, anfang, beispiel.volumen, erwartet_kc[b]).value();
        QVERIFY(std::abs(kc_aus(r, exakt, beispiel.volumen) / erwartet_kc[b] - 1) < 1e-12);
        for (std::size_t s = 0; s < n.size(); ++s)
            QCOMPARE(std::round(n[s] * 1000), std::round(exakt[s] * 1000));
        // Its heat: a back reaction's Ea of at least 0, and 20 K warmer or
        // colder after the first third of the turns it still runs.
        QVERIFY(beispiel.ea - beispiel.delta_h >= 0);
        for (const double dt : {-20.0, 20.0}) {
            ReaktionsStoerung warm;
            warm.nach_spielzug = beispiel.spielzuege / 3;
            warm.temperatur = beispiel.temperatur + dt;
            QVERIFY2(std::holds_alternative<ReaktionsLauf>(
                         berechne_reaktion(r, anfang, beispiel.volumen, beispiel.k1, beispiel.k2, beispiel.spielzuege,
                                           std::span(&warm, 1),
                                           ReaktionsWaerme{beispiel.ea, beispiel.delta_h, beispiel.temperatur})),
                     beispiel.gleichung.data());
        }
    }
}

// K_c stays the same while the amounts differ: five start mixtures of the
// ester equilibrium.
void TestReaktion::five_ester_mixtures()
{
    const Reaktion ester = gelesen("Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser");
    struct Fall
    {
        std::vector<double> anfang;
        double ester;   // mol at equilibrium, three decimals
        double ausbeute; // %
    };
    const std::vector<Fall> faelle{{{1, 1, 0, 0}, 0.667, 66.7}, {{1, 2, 0, 0}, 0.845, 84.5}, {{2, 1, 0, 0}, 0.845, 84.5},
                                   {{1, 1, 0, 1}, 0.543, 54.3}, {{0, 0, 1, 1}, 0.667, 66.7}};
    std::vector<double> kcs, ausbeuten;
    std::vector<std::vector<double>> enden;
    for (const Fall &fall : faelle) {
        const ReaktionsLauf lauf = gerechnet(ester, fall.anfang, 1.0, 0.1, 0.025, 200);
        const std::vector<double> n = am_ende(lauf);
        QCOMPARE(std::round(n[2] * 1000) / 1000, fall.ester);
        QCOMPARE(std::round(gleichgewicht(ester, fall.anfang, 1.0, 4.0).value()[2] * 1000) / 1000, fall.ester);
        const double a = ausbeute(ester, fall.anfang, n).value();
        QCOMPARE(std::round(a * 10) / 10, fall.ausbeute);
        kcs.push_back(kc_aus(ester, n, 1.0));
        ausbeuten.push_back(a);
        enden.push_back(n);
    }
    const auto [kleinstes, groesstes] = std::minmax_element(kcs.begin(), kcs.end());
    QVERIFY(*groesstes / *kleinstes - 1 < 0.005);
    const auto [wenig, viel] = std::minmax_element(ausbeuten.begin(), ausbeuten.end());
    QVERIFY(*viel - *wenig > 20);
    // 1 mol ester + 1 mol water ends where 1 + 1 mol does.
    for (std::size_t s = 0; s < 4; ++s)
        QCOMPARE(std::round(enden[4][s] * 1000), std::round(enden[0][s] * 1000));
    // The region's table says it under the rows: K_c the same, the Ausbeute not.
    ReaktionsVersuch versuch;
    versuch.waehlen(1);
    for (const Fall &fall : faelle) {
        for (std::size_t s = 0; s < 4; ++s)
            versuch.feld_tippen(s, QString::number(fall.anfang[s]).toStdString());
        QVERIFY(versuch.berechnen("0.1", "0.025", "200").meldung.empty());
    }
    const std::string hinweis = versuch.tabellen()[0].hinweis;
    QVERIFY2(hinweis.starts_with("5 Zeilen im Gleichgewicht: K_c aus c am Ende ")
                 && hinweis.ends_with(", die Ausbeute von 54,3 % bis 84,5 %."),
             hinweis.c_str());
}

// A typed A ⇌ B is the game's rule "gleichzeitig" in mol.
void TestReaktion::a_to_b_is_the_rule_both_at_once()
{
    Simulation spiel;
    QCOMPARE(spiel.berechne_spielzuege(100, 0, 0.1, 0.05, 60, {}, Regel::gleichzeitig), RunOutcome::computed);
    const ReaktionsLauf lauf = gerechnet(gelesen("A ⇌ B"), {100, 0}, 1.0, 0.1, 0.05, 60);
    for (std::size_t t = 0; t <= 60; ++t) {
        QVERIFY(std::abs(lauf.n[0][t] - spiel.anzahl_a()[t]) < 1e-12);
        QVERIFY(std::abs(lauf.n[1][t] - spiel.anzahl_b()[t]) < 1e-12);
    }
}

// The ester example as its fields give it: the list, the words and the
// Messreihe's row, one number a cell.
void TestReaktion::the_fields_computed_and_described()
{
    const ReaktionsFelder felder{"Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser", {"1", "1", "0", "0"}, "1", "0.1",
                                 "0.025", "150"};
    auto gerechnet = reaktion_berechnen(felder);
    QVERIFY(std::holds_alternative<ReaktionsRechnung>(gerechnet));
    const ReaktionsRechnung &r = std::get<ReaktionsRechnung>(gerechnet);
    const std::vector<std::vector<std::string>> liste = reaktion_liste(r);
    QCOMPARE(liste.size(), std::size_t(152));
    QCOMPARE(liste[0], (std::vector<std::string>{"Spielzug", "n(Ethansäure) in mol", "n(Ethanol) in mol",
                                                 "n(Ethylethanoat) in mol", "n(Wasser) in mol"}));
    QCOMPARE(liste[1], (std::vector<std::string>{"0", "1,000", "1,000", "0,000", "0,000"}));
    QCOMPARE(liste[2], (std::vector<std::string>{"1", "0,900", "0,900", "0,100", "0,100"}));
    QCOMPARE(liste.back(), (std::vector<std::string>{"150", "0,333", "0,333", "0,667", "0,667"}));
    QCOMPARE(reaktion_in_worten(r),
             std::string("Nach Spielzug 150: c(Ethansäure) = 0,333 mol/L, c(Ethanol) = 0,333 mol/L, c(Ethylethanoat) = "
                         "0,667 mol/L, c(Wasser) = 0,667 mol/L. Q = K_c = 4 = k1 / k2. Im Gleichgewicht ab Spielzug 75. "
                         "Aus K_c = 4 und den Anfangsstoffmengen: 0,667 mol Ethylethanoat im Gleichgewicht."));
    const ReaktionsZeile zeile = reaktion_zeile(r);
    QCOMPARE(zeile.zellen, (std::vector<std::string>{"Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser", "1,000", "1,000",
                                                     "0,000", "0,000", "1", "0,1", "0,025", "0,333", "0,333", "0,667",
                                                     "0,667", "4", "4", "0,667", "66,7", "75"}));
    QCOMPARE(zeile.spalten.size(), zeile.zellen.size());
    QCOMPARE(zeile.spalten[6], std::string("k1 in L/(mol·Spielzug)"));

    // Not yet settled after 20 turns, with units where Δν is not 0.
    const ReaktionsFelder kurz{"N2 + 3 H2 ⇌ 2 NH3", {"1", "3", "0"}, "1", "0.002", "0.002", "20"};
    const std::string worte = reaktion_in_worten(std::get<ReaktionsRechnung>(reaktion_berechnen(kurz)));
    QVERIFY2(worte.find(" < K_c = 1 L²/mol²: Die Hinreaktion überwiegt. Bis Spielzug 20 noch nicht im Gleichgewicht.")
                 != std::string::npos,
             worte.c_str());
    // A comma ends a number, as in the five fields.
    const ReaktionsFelder komma{"A ⇌ B", {"1,5", "0"}, "1", "0.1", "0.05", "10"};
    QCOMPARE(reaktion_lesehinweis(gelesen("A ⇌ B"), komma),
             std::string("n(A) am Anfang in mol gelesen als 1: ein Komma beendet die Zahl, bitte 1.5 schreiben."));
}

void TestReaktion::the_fields_refused_data()
{
    QTest::addColumn<QString>("gleichung");
    QTest::addColumn<QStringList>("anfang");
    QTest::addColumn<QStringList>("rest"); // V, k1, k2, turns
    QTest::addColumn<QString>("meldung");
    const QStringList gut{"1", "0.1", "0.05", "10"};
    QTest::newRow("the equation") << "A ⇌" << QStringList{"1"} << gut << "Reaktion: nach „⇌“ fehlt ein Stoff.";
    QTest::newRow("an empty field") << "A ⇌ B" << QStringList{"1", ""} << gut << "Werte eingeben!";
    QTest::newRow("an amount below 0") << "H2 + I2 ⇌ 2 HI" << QStringList{"1", "-1", "0"} << gut
                                       << "„n(I₂) am Anfang in mol“ muss eine Zahl von 0 bis 1000000 sein.";
    QTest::newRow("no volume") << "A ⇌ B" << QStringList{"1", "0"} << QStringList{"0", "0.1", "0.05", "10"}
                               << "„Volumen in L“ muss eine Zahl über 0 bis 1000000 sein.";
    QTest::newRow("k2 0") << "A ⇌ B" << QStringList{"1", "0"} << QStringList{"1", "0.1", "0", "10"}
                          << "k2 muss eine Zahl über 0 bis 1000000 sein: Im Gleichgewicht laufen Hin- und Rückreaktion "
                             "weiter.";
    QTest::newRow("turns") << "A ⇌ B" << QStringList{"1", "0"} << QStringList{"1", "0.1", "0.05", "2.5"}
                           << "Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein.";
    QTest::newRow("nothing to react") << "A + B ⇌ C" << QStringList{"1", "0", "0"} << gut
                                      << "Mit diesen Anfangsstoffmengen laufen weder Hin- noch Rückreaktion: Auf beiden "
                                         "Seiten fehlt ein Stoff. Bitte eine Anfangsstoffmenge über 0 eingeben.";
    QTest::newRow("a disturbance empty") << "A ⇌ B" << QStringList{"1", "0"} << gut << "Störung 1 ist leer: bitte den "
                                                                                      "Spielzug und eine Änderung "
                                                                                      "eingeben oder die Störung "
                                                                                      "entfernen.";
    QTest::newRow("a disturbance after the last turn") << "A ⇌ B" << QStringList{"1", "0"} << gut
                                                       << "Störung 1: Der Spielzug muss eine ganze Zahl von 1 bis 9 "
                                                          "sein, vor dem letzten Spielzug des Laufs.";
    QTest::newRow("a disturbance that changes nothing")
        << "A ⇌ B" << QStringList{"1", "0"} << gut
        << "Störung 1 ändert nichts: bitte eine Änderung einer Stoffmenge, ein neues k1 oder k2, ein Volumen, eine "
           "Temperatur oder einen Katalysator eingeben oder die Störung entfernen.";
    QTest::newRow("a temperature without the heat") << "A ⇌ B" << QStringList{"1", "0"} << gut
                                                    << "Störung 1: Für eine Temperatur oder einen Katalysator bitte Ea, "
                                                       "ΔH und die Temperatur der Reaktion eingeben.";
    QTest::newRow("no volume after a turn") << "A ⇌ B" << QStringList{"1", "0"} << gut
                                            << "Störung 1: Das Volumen muss eine Zahl über 0 bis 1000000 L sein.";
    QTest::newRow("a back reaction's Ea below 0") << "A ⇌ B" << QStringList{"1", "0"} << gut
                                                  << "Die Aktivierungsenergie der Rückreaktion, Ea − ΔH = -10 kJ/mol, läge "
                                                     "unter 0: Bitte ein größeres Ea oder ein kleineres ΔH eingeben.";
    QTest::newRow("a catalyst lowering too much") << "A ⇌ B" << QStringList{"1", "0"} << gut
                                                  << "Störung 1: Der Katalysator senkt beide Aktivierungsenergien um mehr "
                                                     "als 0 und weniger als 30 kJ/mol, die kleinere von ihnen.";
    QTest::newRow("a catalyst that overshoots") << "A ⇌ B" << QStringList{"1", "0"} << QStringList{"1", "0.3", "0.1", "10"}
                                                << "Im Spielzug 4 würde mehr A umgesetzt, als da ist. Bitte kleinere Werte "
                                                   "für k1 und k2 oder ein größeres Volumen wählen. Der Katalysator der "
                                                   "Störung 1 darf die Aktivierungsenergien höchstens um 2,285 kJ/mol "
                                                   "senken.";
    QTest::newRow("a disturbance's k1 of 0") << "A ⇌ B" << QStringList{"1", "0"} << gut
                                             << "Störung 1: Das neue k1 muss eine Zahl über 0 bis 1000000 sein.";
    QTest::newRow("a disturbance taking more than there is")
        << "A ⇌ B" << QStringList{"1", "0"} << gut
        << "Störung 1: Nach Spielzug 5 sind nur 0,629 mol A da; es können nicht 0,700 mol weggenommen werden. Bitte "
           "höchstens 0,629 mol wegnehmen.";
    QTest::newRow("a turn refused") << "2 NO2 ⇌ N2O4" << QStringList{"1", "0"} << QStringList{"1", "1", "0.001", "10"}
                                    << "Im Spielzug 1 würde mehr NO₂ umgesetzt, als da ist. Bitte kleinere Werte für k1 "
                                       "und k2 oder ein größeres Volumen wählen.";
}

void TestReaktion::the_fields_refused()
{
    QFETCH(QString, gleichung);
    QFETCH(QStringList, anfang);
    QFETCH(QStringList, rest);
    QFETCH(QString, meldung);
    const std::string g = gleichung.toStdString();
    std::vector<std::string> texte;
    for (const QString &t : anfang)
        texte.push_back(t.toStdString());
    std::vector<std::string> r;
    for (const QString &t : rest)
        r.push_back(t.toStdString());
    ReaktionsFelder felder{g, {}, r[0], r[1], r[2], r[3]};
    for (const std::string &t : texte)
        felder.anfang.push_back(t);
    // The rows named so, with one disturbance each.
    const QByteArray name = QTest::currentDataTag();
    if (name == "a disturbance empty")
        felder.stoerungen = {{"", {"", ""}, "", ""}};
    else if (name == "a disturbance after the last turn")
        felder.stoerungen = {{"10", {"1", ""}, "", ""}};
    else if (name == "a disturbance that changes nothing")
        felder.stoerungen = {{"5", {"0", ""}, "0.1", ""}};
    else if (name == "a disturbance's k1 of 0")
        felder.stoerungen = {{"5", {"", ""}, "0", ""}};
    else if (name == "a disturbance taking more than there is")
        felder.stoerungen = {{"5", {"-0.7", ""}, "", ""}};
    else if (name == "a temperature without the heat")
        felder.stoerungen = {{"5", {}, "", "", "", "350"}};
    else if (name == "no volume after a turn")
        felder.stoerungen = {{"5", {}, "", "", "0"}};
    const std::string ea = name == "a back reaction's Ea below 0" ? "40" : "50";
    const std::string dh = name == "a back reaction's Ea below 0" ? "50" : "20";
    if (name == "a back reaction's Ea below 0" || name.startsWith("a catalyst")) {
        felder.ea = ea;
        felder.delta_h = dh;
        felder.temperatur = "300";
    }
    if (name == "a catalyst lowering too much")
        felder.stoerungen = {{"5", {}, "", "", "", "", "30"}};
    else if (name == "a catalyst that overshoots")
        felder.stoerungen = {{"3", {}, "", "", "", "", "10"}};
    const auto gerechnet = reaktion_berechnen(felder);
    QVERIFY(std::holds_alternative<std::string>(gerechnet));
    QCOMPARE(QString::fromStdString(std::get<std::string>(gerechnet)), meldung);
}

// The ester at equilibrium, 1 mol ethanol added: it settles again where a
// start of 1 + 2 mol does; a new k1 moves K_c; an amount taken away whole
// as the list writes it empties it.
void TestReaktion::a_disturbed_equilibrium_settles_again()
{
    ReaktionsFelder felder{"Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser", {"1", "1", "0", "0"}, "1", "0.1", "0.025",
                           "250"};
    felder.stoerungen = {{"100", {"", "1", "", ""}, "", ""}};
    const ReaktionsRechnung r = std::get<ReaktionsRechnung>(reaktion_berechnen(felder));
    QCOMPARE(drei_dezimalen(r.am_ende()[2]), std::string("0,845"));
    const auto liste = reaktion_liste(r);
    QCOMPARE(liste[101], (std::vector<std::string>{"100", "0,333", "0,333", "0,667", "0,667"}));
    QCOMPARE(liste[102], (std::vector<std::string>{"Störung nach Spielzug 100: n(Ethanol) + 1", "0,333", "1,333", "0,667",
                                                   "0,667"}));
    QCOMPARE(liste.size(), std::size_t(1 + 251 + 1));
    const std::string worte = reaktion_in_worten(r);
    QVERIFY2(worte.find(". Störung nach Spielzug 100: n(Ethanol) + 1. Q = K_c = 4 = k1 / k2. Im Gleichgewicht ab "
                        "Spielzug ") != std::string::npos, worte.c_str());
    QVERIFY2(worte.ends_with("Aus K_c = 4 und den Stoffmengen nach der Störung nach Spielzug 100: 0,845 mol Ethylethanoat "
                             "im Gleichgewicht."), worte.c_str());
    QCOMPARE(reaktion_zeile(r).zellen[14], std::string("0,845"));

    felder.stoerungen = {{"100", {"", "", "", ""}, "0.2", ""}};
    const ReaktionsRechnung k = std::get<ReaktionsRechnung>(reaktion_berechnen(felder));
    QCOMPARE(k.kc_ende(), 8.0);
    QVERIFY(reaktion_in_worten(k).find("Q = K_c = 8 = k1 / k2.") != std::string::npos);
    QCOMPARE(reaktion_zeile(k).zellen[13], std::string("8"));

    felder.stoerungen = {{"100", {"-0.333", "", "", ""}, "", ""}};
    const ReaktionsRechnung weg = std::get<ReaktionsRechnung>(reaktion_berechnen(felder));
    QCOMPARE(weg.lauf.spruenge.front().nachher[0], 0.0);
    QCOMPARE(reaktion_liste(weg)[102][1], std::string("0,000"));
    // The ester then goes back to acid: the back reaction leads.
    QVERIFY(weg.lauf.n[0].back() > 0.1);
}

// The region's fields as the equation typed describes them: a species
// typed before keeps its amount, an equation that cannot be read changes
// nothing.
void TestReaktion::the_region_s_fields_follow_the_equation()
{
    ReaktionsVersuch versuch;
    const auto texte = [&versuch] {
        std::vector<std::string> t;
        for (const ReaktionsVersuch::Feld &f : versuch.felder())
            t.push_back(f.beschriftung + "=" + f.text);
        return t;
    };
    QCOMPARE(versuch.gleichung_setzen("H2 + I2 ⇌ 2 HI").geaendert, unsigned(ReaktionsVersuch::felder_geaendert));
    const std::vector<std::string> ohne_waerme{"Ea der Hinreaktion in kJ/mol=", "ΔH in kJ/mol=", "Temperatur in K="};
    const auto mit = [](std::vector<std::string> a, const std::vector<std::string> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    QCOMPARE(texte(), mit({"n(H₂) am Anfang in mol=1", "n(I₂) am Anfang in mol=1", "n(HI) am Anfang in mol=0",
                           "Volumen in L=1"}, ohne_waerme));
    QCOMPARE(versuch.felder()[2].name, std::string("anfang_2"));
    versuch.feld_tippen(0, "2.5");
    versuch.feld_tippen(3, "10");
    versuch.gleichung_setzen("N2 + 3 H₂ ⇌ 2 NH3");
    QCOMPARE(texte(), mit({"n(N₂) am Anfang in mol=1", "n(H₂) am Anfang in mol=2.5", "n(NH₃) am Anfang in mol=0",
                           "Volumen in L=10"}, ohne_waerme));
    const ReaktionsVersuch::Antwort falsch = versuch.gleichung_setzen("N2 + ⇌ NH3");
    QCOMPARE(falsch.meldung, std::string("Reaktion: nach „+“ fehlt ein Stoff."));
    QCOMPARE(falsch.geaendert, unsigned(ReaktionsVersuch::nichts));
    QCOMPARE(versuch.gleichung(), std::string("N2 + 3 H₂ ⇌ 2 NH3"));
    QCOMPARE(versuch.k1_einheit(), std::string("k1 in L³/(mol³·Spielzug)"));
    QCOMPARE(versuch.k2_einheit(), std::string("k2 in L/(mol·Spielzug)"));

    versuch.beispiel_waehlen(3);
    QCOMPARE(texte(), (std::vector<std::string>{"n(NO₂) am Anfang in mol=2", "n(N₂O₄) am Anfang in mol=0",
                                                "Volumen in L=10", "Ea der Hinreaktion in kJ/mol=5",
                                                "ΔH in kJ/mol=-57.2", "Temperatur in K=298.15"}));
    QCOMPARE(versuch.hauptfelder(), (std::array<std::string, 3>{"1.7", "0.01", "100"}));
}

// A run shown and kept as a row; the same again adds none; another
// reaction's rows keep their own headings.
void TestReaktion::the_region_s_run_curves_and_rows()
{
    ReaktionsVersuch versuch;
    QVERIFY(versuch.berechnen("0.1", "0.05", "10").meldung.starts_with("Reaktion: Bitte eine Gleichung"));
    versuch.beispiel_waehlen(2);
    const auto [k1, k2, z] = versuch.hauptfelder();
    QCOMPARE(versuch.berechnen(k1, k2, z).geaendert, unsigned(ReaktionsVersuch::lauf | ReaktionsVersuch::reihe));
    QCOMPARE(versuch.berechnen(k1, k2, z).geaendert, unsigned(ReaktionsVersuch::lauf));
    QCOMPARE(versuch.zeilen().size(), std::size_t(1));
    const std::vector<ReaktionsVersuch::Kurve> kurven = versuch.kurven();
    QCOMPARE(kurven.size(), std::size_t(3));
    QCOMPARE(kurven[2].name, std::string("NH₃"));
    QCOMPARE(kurven[0].werte.size(), std::size_t(101));
    QVERIFY(kurven[0].striche != kurven[1].striche && kurven[1].striche != kurven[2].striche
            && kurven[0].striche != kurven[2].striche);
    QCOMPARE(versuch.skala(), 3.0);
    QVERIFY(versuch.worte().starts_with("Nach Spielzug 100: c(N₂) = 0,457 mol/L"));
    QCOMPARE(versuch.liste().front().back(), std::string("n(NH₃) in mol"));

    // Refused: the run shown stays.
    versuch.feld_tippen(0, "-1");
    QCOMPARE(versuch.berechnen(k1, k2, z).meldung, std::string("„n(N₂) am Anfang in mol“ muss eine Zahl von 0 bis 1000000 "
                                                               "sein."));
    QVERIFY(versuch.rechnung());
    // Another reaction: the run goes, the rows stay, each with its headings
    // (and which of them can be compared changes).
    QCOMPARE(versuch.gleichung_setzen("A ⇌ B").geaendert,
             unsigned(ReaktionsVersuch::felder_geaendert | ReaktionsVersuch::lauf | ReaktionsVersuch::reihe));
    QVERIFY(!versuch.rechnung());
    QCOMPARE(versuch.berechnen("0.1", "0.05", "20").geaendert, unsigned(ReaktionsVersuch::lauf | ReaktionsVersuch::reihe));
    QCOMPARE(versuch.zeilen().size(), std::size_t(2));
    QCOMPARE(versuch.zeilen()[0].zellen[0], std::string("N2 + 3 H2 ⇌ 2 NH3"));
    QCOMPARE(versuch.zeilen()[1].spalten[1], std::string("n(A) am Anfang in mol"));
    QCOMPARE(versuch.zeilen()[0].spalten[1], std::string("n(N₂) am Anfang in mol"));
    // Back to the first reaction: its row joins its own table, not the other's.
    versuch.waehlen(3);
    versuch.feld_tippen(3, "2");
    QCOMPARE(versuch.berechnen(k1, k2, z).meldung, std::string());
    QCOMPARE(versuch.berechnen(k1, k2, "50").geaendert, unsigned(ReaktionsVersuch::lauf | ReaktionsVersuch::reihe));
    const std::vector<ReaktionsVersuch::Tabelle> tabellen = versuch.tabellen();
    QCOMPARE(tabellen.size(), std::size_t(2));
    QCOMPARE(tabellen[0].reaktion, std::string("N2 + 3 H2 ⇌ 2 NH3"));
    QCOMPARE(tabellen[0].zeilen[1][4], std::string("2"));
    QCOMPARE(tabellen[0].zeilen.size(), std::size_t(3));
    QCOMPARE(tabellen[1].zeilen.size(), std::size_t(1));
    const std::string text = versuch.tabellen_als_text();
    QVERIFY(text.starts_with("N2 + 3 H2 ⇌ 2 NH3\nReaktion\tn(N₂) am Anfang in mol\t"));
    QVERIFY(text.find("\n\nA ⇌ B\nReaktion\tn(A) am Anfang in mol\t") != std::string::npos);
    QCOMPARE(std::count(text.begin(), text.end(), '\n'), 9L);

    // The game: no fields of the region, the main fields' own A and B.
    QCOMPARE(ReaktionsVersuch::auswahl().front(), std::string("Spiel: A ⇌ B"));
    QCOMPARE(ReaktionsVersuch::auswahl().size(), beispiele().size() + 1);
    QVERIFY(!versuch.spiel());
    QCOMPARE(versuch.hauptfelder_hinweis(), std::string("Die Stoffmengen am Anfang stehen unter „Reaktion“."));
    QCOMPARE(versuch.waehlen(0).geaendert,
             unsigned(ReaktionsVersuch::felder_geaendert | ReaktionsVersuch::lauf | ReaktionsVersuch::reihe));
    QVERIFY(versuch.spiel() && versuch.felder().empty() && versuch.hauptfelder_hinweis().empty());
    QCOMPARE(versuch.gleichung_setzen("  Spiel: A ⇌ B ").geaendert, unsigned(ReaktionsVersuch::nichts));
    QCOMPARE(versuch.zeilen().size(), std::size_t(4));
    QCOMPARE(versuch.leeren().geaendert, unsigned(ReaktionsVersuch::reihe));
    QVERIFY(versuch.zeilen().empty());
}

// The region's disturbances: a row of the reaction's columns, at most three,
// kept by a species' name when the equation changes, in the run and its list.
void TestReaktion::the_region_s_disturbances()
{
    ReaktionsVersuch versuch;
    QCOMPARE(versuch.stoerung_hinzufuegen().geaendert, unsigned(ReaktionsVersuch::nichts));
    versuch.gleichung_setzen("H2 + I2 ⇌ 2 HI");
    std::vector<std::string> namen;
    for (const ReaktionsVersuch::Feld &f : versuch.stoerung_spalten())
        namen.push_back(f.beschriftung);
    QCOMPARE(namen, (std::vector<std::string>{"nach Spielzug", "n(H₂) ändern um (mol)", "n(I₂) ändern um (mol)",
                                             "n(HI) ändern um (mol)", "neues k1", "neues k2", "neues Volumen in L",
                                             "neue Temperatur in K", "Katalysator: Ea kleiner um (kJ/mol)"}));
    for (int i = 0; i < 4; ++i)
        versuch.stoerung_hinzufuegen();
    QCOMPARE(versuch.stoerungen().size(), std::size_t(3));
    QVERIFY(versuch.stoerungen_voll().starts_with("Höchstens 3 Störungen"));
    QCOMPARE(versuch.stoerung_entfernen(2).geaendert, unsigned(ReaktionsVersuch::felder_geaendert));
    QCOMPARE(versuch.stoerung_entfernen(5).geaendert, unsigned(ReaktionsVersuch::nichts));
    versuch.stoerung_entfernen(1);
    versuch.stoerung_tippen(0, 0, "30");
    versuch.stoerung_tippen(0, 2, "1");
    versuch.stoerung_tippen(0, 6, "2");
    // Another equation with I2: its change stays in its column.
    versuch.gleichung_setzen("I2 + Cl2 ⇌ 2 ICl");
    QCOMPARE(versuch.stoerungen()[0], (std::vector<std::string>{"30", "1", "", "", "", "", "2", "", ""}));
    versuch.gleichung_setzen("H2 + I2 ⇌ 2 HI");
    QCOMPARE(versuch.stoerungen()[0], (std::vector<std::string>{"30", "", "1", "", "", "", "2", "", ""}));
    QCOMPARE(versuch.berechnen("0.3", "0.006", "60").meldung, std::string());
    const auto liste = versuch.liste();
    QCOMPARE(liste[32][0], std::string("Störung nach Spielzug 30: n(I₂) + 1, V = 2 L"));
    // A line at a time, as the page draws them, and the widest texts.
    QCOMPARE(versuch.listenzeilen(), liste.size() - 1);
    std::vector<std::size_t> breiten(liste[0].size());
    for (std::size_t z = 0; z < liste.size(); ++z) {
        if (z > 0)
            QCOMPARE(versuch.listenzeile(z - 1), liste[z]);
        for (std::size_t i = 0; i < liste[z].size(); ++i)
            breiten[i] = std::max(breiten[i], std::size_t(QString::fromStdString(liste[z][i]).size()));
    }
    QCOMPARE(versuch.listenbreiten(), breiten);
    QVERIFY(versuch.listenzeile(liste.size()).empty());
    versuch.stoerung_tippen(0, 0, "60");
    QVERIFY(versuch.berechnen("0.3", "0.006", "60").meldung.starts_with("Störung 1: Der Spielzug muss"));
    // The game has no disturbances of its own here.
    versuch.waehlen(0);
    QVERIFY(versuch.stoerungen().empty());
}

// The view "Q und K": Q and the line of K_c on whole decades, Q = 0 left
// out, the words with Q against K_c; off, the run as before.
void TestReaktion::the_view_q_and_k()
{
    ReaktionsVersuch versuch;
    versuch.waehlen(1);
    QVERIFY(versuch.berechnen("0.1", "0.025", "150").meldung.empty());
    const std::string vorher = versuch.worte();
    QCOMPARE(versuch.q_und_k_zeigen(true).geaendert, unsigned(ReaktionsVersuch::lauf));
    QCOMPARE(versuch.q_und_k_zeigen(true).geaendert, unsigned(ReaktionsVersuch::nichts));
    const std::vector<ReaktionsVersuch::Kurve> kurven = versuch.kurven();
    QCOMPARE(kurven.size(), std::size_t(2));
    QCOMPARE(kurven[0].name, std::string("Q"));
    QCOMPARE(kurven[1].name, std::string("K_c"));
    QVERIFY(kurven[0].striche.empty() && !kurven[1].striche.empty());
    QVERIFY(std::isnan(kurven[0].werte[0])); // no product yet: Q = 0
    QCOMPARE(versuch.skala(), 1.0);
    // Q from 1/81 (turn 1) to 4: the decades 10⁻² to 10¹.
    std::vector<std::string> texte;
    for (const ReaktionsVersuch::Teilstrich &t : versuch.achse())
        texte.push_back(t.text);
    QCOMPARE(texte, (std::vector<std::string>{"10⁻²", "10⁻¹", "1", "10"}));
    const double k = kurven[1].werte[0];
    QVERIFY(std::abs(k - (std::log10(4.0) + 2.0) / 3.0) < 1e-12);
    QVERIFY(std::abs(kurven[0].werte.back() - k) < 1e-6);
    for (const double y : kurven[0].werte)
        QVERIFY(std::isnan(y) || (y >= 0.0 && y <= 1.0));
    QVERIFY(versuch.worte().starts_with(vorher + " Q und K_c: "));
    QVERIFY2(versuch.als_json(false).find("\"q_und_k\":true,\"uebergaenge\":false,\"achse\":[{\"hoehe\":0.000000,\"text\":\"10⁻²\"}")
                 != std::string::npos, versuch.als_json(false).c_str());
    QCOMPARE(versuch.stand().q_und_k, true);
    versuch.q_und_k_zeigen(false);
    QCOMPARE(versuch.worte(), vorher);
    QCOMPARE(versuch.kurven().size(), std::size_t(4));
    QVERIFY(versuch.achse().empty());
}

// The view "Übergänge": ξ_hin and ξ_rück as the curves and two columns of
// the list, the words with the turn from which both are as fast to the
// list's third decimal, again after a disturbance; it and "Q und K"
// exclude each other; off, the run as before.
void TestReaktion::the_view_transfers()
{
    ReaktionsVersuch versuch;
    versuch.waehlen(1);
    versuch.stoerung_hinzufuegen();
    versuch.stoerung_tippen(0, 0, "100");
    versuch.stoerung_tippen(0, 2, "1");
    QVERIFY(versuch.berechnen("0.1", "0.025", "150").meldung.empty());
    const std::string vorher = versuch.worte();
    const std::vector<std::string> kopf = versuch.listenkopf();
    QCOMPARE(versuch.uebergaenge_zeigen(true).geaendert, unsigned(ReaktionsVersuch::lauf));
    QCOMPARE(versuch.uebergaenge_zeigen(true).geaendert, unsigned(ReaktionsVersuch::nichts));
    std::vector<std::string> mit = kopf;
    mit.insert(mit.end(), {"ξ_hin in mol", "ξ_rück in mol"});
    QCOMPARE(versuch.listenkopf(), mit);
    // Turn 0 has none; turn 1 from 1 mol each in 1 L: 0,1 · 1 · 1 hin, none back.
    QCOMPARE(versuch.listenzeile(0).back(), std::string());
    QCOMPARE(versuch.listenzeile(1), (std::vector<std::string>{"1", "0,900", "0,900", "0,100", "0,100", "0,100", "0,000"}));
    QCOMPARE(versuch.listenzeile(101).size(), mit.size()); // the disturbance's line
    QCOMPARE(versuch.listenzeile(101).back(), std::string());
    QCOMPARE(versuch.listenbreiten().size(), mit.size());
    const std::vector<ReaktionsVersuch::Kurve> kurven = versuch.kurven();
    QCOMPARE(kurven.size(), std::size_t(2));
    QCOMPARE(kurven[0].name, std::string("ξ_hin"));
    QCOMPARE(kurven[1].name, std::string("ξ_rück"));
    QVERIFY(kurven[0].striche.empty() && !kurven[1].striche.empty());
    QVERIFY(std::isnan(kurven[0].werte[0]));
    QCOMPARE(versuch.skala(), 0.1);
    QVERIFY(versuch.marken().empty());
    // From which turn on both differ by less than 0,0005 mol, in each stretch.
    const ReaktionsLauf &l = versuch.rechnung()->lauf;
    const auto gleich_ab = [&l](int von, int bis) {
        int ab = bis + 1;
        while (ab > von + 1 && std::abs(l.xi_hin[std::size_t(ab - 1)] - l.xi_rueck[std::size_t(ab - 1)]) < 0.0005)
            --ab;
        return ab;
    };
    const int erst = gleich_ab(0, 100), wieder = gleich_ab(100, 150);
    QVERIFY(erst > 1 && erst <= 100 && wieder > 101 && wieder <= 150);
    const std::string worte = versuch.worte();
    QVERIFY2(worte.starts_with(vorher + " Übergänge: Gleich schnell ab Spielzug " + std::to_string(erst)
                               + "; im Spielzug 100 ξ_hin = 0,011 mol und ξ_rück = 0,011 mol: die Übergänge gehen "
                                 "weiter. Nach der Störung nach Spielzug 100: wieder gleich schnell ab Spielzug "
                               + std::to_string(wieder) + "; im Spielzug 150 ξ_hin = "),
             worte.c_str());
    QVERIFY(versuch.als_json(false).find("\"uebergaenge\":true") != std::string::npos);
    QVERIFY(versuch.stand().uebergaenge);
    // Too few turns to settle: said as such.
    QVERIFY(versuch.berechnen("0.1", "0.025", "110").meldung.empty());
    QVERIFY(versuch.worte().find("bis Spielzug 110 noch nicht wieder gleich schnell") != std::string::npos);
    QVERIFY(versuch.berechnen("0.1", "0.025", "150").meldung.empty());
    versuch.q_und_k_zeigen(true);
    QVERIFY(!versuch.uebergaenge());
    QCOMPARE(versuch.kurven()[0].name, std::string("Q"));
    versuch.uebergaenge_zeigen(true);
    QVERIFY(!versuch.q_und_k());
    versuch.uebergaenge_zeigen(false);
    QCOMPARE(versuch.worte(), vorher);
    QCOMPARE(versuch.listenkopf(), kopf);
    QCOMPARE(versuch.kurven().size(), std::size_t(4));
}

// A row of the Messreihe compared: its curves grey under the run, on one
// scale and to the longer run's last turn, said in the words; kept with the
// lesson; not while another reaction is typed, nor in another view.
void TestReaktion::rows_compared_in_the_plot()
{
    ReaktionsVersuch versuch;
    versuch.waehlen(1);
    QVERIFY(versuch.berechnen("0.1", "0.025", "200").meldung.empty());
    versuch.feld_tippen(1, "2");
    QVERIFY(versuch.berechnen("0.1", "0.025", "150").meldung.empty());
    QVERIFY(versuch.vergleichbar(0) && !versuch.verglichen(0));
    QCOMPARE(versuch.vergleichen(0, true).geaendert, unsigned(ReaktionsVersuch::lauf));
    QCOMPARE(versuch.vergleichen(0, true).geaendert, unsigned(ReaktionsVersuch::nichts));
    const ReaktionsVersuch::Zeichnung z = versuch.zeichnung();
    QCOMPARE(z.kurven.size(), std::size_t(4));
    QCOMPARE(z.verglichen.size(), std::size_t(4));
    QCOMPARE(z.verglichen[2].name, std::string("Ethylethanoat"));
    QCOMPARE(z.verglichen[2].striche, z.kurven[2].striche);
    QCOMPARE(z.verglichen[2].werte.size(), std::size_t(201));
    QCOMPARE(z.letzter, std::size_t(200));
    QCOMPARE(z.skala, 2.0); // the run shown starts with 2 mol ethanol
    QCOMPARE(z.vergleich_name, std::string("verglichene Läufe"));
    QVERIFY(std::abs(z.verglichen[2].werte.back() - 2.0 / 3.0) < 5e-4);
    // The page's lines of a compared curve: those of the curve drawn on the
    // plot's scale to its right edge.
    const std::vector<std::vector<Segment>> alle = versuch.segmente(true, 300, 200, 1);
    QCOMPARE(alle.size(), std::size_t(4));
    const std::vector<Segment> &linien = alle[2];
    const std::vector<Segment> gezeichnet =
        drawn_segments(z.verglichen[2].werte, z.verglichen[2].spruenge, z.skala, 300, 200, 1, z.letzter);
    QCOMPARE(linien.size(), gezeichnet.size());
    QVERIFY(!linien.empty() && linien.back().x2 == gezeichnet.back().x2 && linien.back().y2 == gezeichnet.back().y2);
    QCOMPARE(versuch.segmente(false, 300, 200, 1).size(), std::size_t(4));
    QVERIFY2(versuch.worte().ends_with(" Zum Vergleich grau: Lauf 1 mit 0,667 mol Ethylethanoat am Ende."),
             versuch.worte().c_str());
    const std::string json = versuch.als_json(false);
    QVERIFY(json.find("\"nummern\":[0,1],\"hinweis\":\"2 Zeilen im Gleichgewicht: K_c aus c am Ende überall 4, die "
                      "Ausbeute von 66,7 % bis 84,5 %.\",\"laeufe\":[\"Lauf 1\",\"Lauf 2\"],\"entfernen\":[\"Lauf 1 "
                      "entfernen\",\"Lauf 2 entfernen\"],\"verglichen\":[1,0]")
            != std::string::npos);
    QVERIFY(json.find("\"vergleich\":4,") != std::string::npos);
    QVERIFY(json.find("\"letzter\":200") != std::string::npos);
    // Kept: the lesson as it comes back compares the same row.
    ReaktionsVersuch wieder;
    QVERIFY(wieder.stand_setzen(versuch.stand()));
    QVERIFY(wieder.verglichen(0) && !wieder.verglichen(1));
    QCOMPARE(wieder.zeichnung().verglichen.size(), std::size_t(4));
    // Another view, another reaction: none drawn; the row's state stays.
    versuch.q_und_k_zeigen(true);
    QVERIFY(versuch.verglichene_kurven().empty());
    QCOMPARE(versuch.zeichnung().letzter, std::size_t(150));
    versuch.q_und_k_zeigen(false);
    QVERIFY(versuch.gleichung_setzen("H2 + I2 <=> 2 HI").geaendert & ReaktionsVersuch::reihe);
    QVERIFY(!versuch.vergleichbar(0));
    QVERIFY(versuch.verglichene_kurven().empty());
    QVERIFY(versuch.als_json(false).find("\"verglichen\":[-1,-1]") != std::string::npos);
    QVERIFY(versuch.vergleichen(1, true).meldung.starts_with("Nur Zeilen der Reaktion"));
    versuch.waehlen(1);
    QVERIFY(versuch.vergleichbar(0) && versuch.verglichen(0));
    QCOMPARE(versuch.verglichene_kurven().size(), std::size_t(4));
    QCOMPARE(versuch.vergleichen(0, false).geaendert, unsigned(ReaktionsVersuch::lauf));
    QVERIFY(versuch.verglichene_kurven().empty());
    QVERIFY(versuch.vergleichen(7, true).geaendert == ReaktionsVersuch::nichts);
    QVERIFY(versuch.vergleichen(1, true).meldung.empty());
    QCOMPARE(versuch.verglichene_kurven().size(), std::size_t(4));
    QCOMPARE(versuch.leeren().geaendert, unsigned(ReaktionsVersuch::reihe | ReaktionsVersuch::lauf));
    QVERIFY(versuch.verglichene_kurven().empty() && versuch.stand().verglichen.empty());
}

// A gas compressed to half its volume: the pressure doubles at once and,
// as the forward reaction takes amount away, ends lower; a liquid's
// volume names no pressure.
void TestReaktion::the_pressure_of_gases()
{
    ReaktionsVersuch versuch;
    versuch.waehlen(3);
    versuch.stoerung_hinzufuegen();
    const std::vector<ReaktionsVersuch::Feld> spalten = versuch.stoerung_spalten();
    const auto tippen = [&](std::string_view name, std::string text) {
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            if (spalten[i].name == name)
                versuch.stoerung_tippen(0, i, std::move(text));
        }
    };
    tippen("nach", "150");
    tippen("v", "0.5");
    QVERIFY(versuch.berechnen("0.002", "0.002", "300").meldung.empty());
    const ReaktionsLauf &l = versuch.rechnung()->lauf;
    double vorher = 0.0, ende = 0.0;
    for (const std::vector<double> &n : l.n) {
        vorher += n[150];
        ende += n[300];
    }
    const double faktor = (ende / 0.5) / (vorher / 1.0);
    QVERIFY(faktor > 1.0 && faktor < 2.0);
    const std::string worte = versuch.worte();
    const std::string zwei_stellen = QString::number(faktor, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')).toStdString();
    const std::string erwartet = "Druck bei gleicher Temperatur (p ∝ n / V): nach der Störung nach Spielzug 150 das "
                                 "2,00-Fache des Drucks davor, bis Spielzug 300 das "
        + zwei_stellen + "-Fache.";
    QVERIFY2(worte.find(erwartet) != std::string::npos, worte.c_str());
    // The ester's volume: no pressure.
    ReaktionsVersuch ester;
    ester.waehlen(1);
    ester.stoerung_hinzufuegen();
    ester.stoerung_tippen(0, 0, "100");
    ester.stoerung_tippen(0, 7, "2");
    QVERIFY(ester.berechnen("0.1", "0.025", "150").meldung.empty());
    QVERIFY(ester.worte().find("Druck") == std::string::npos);
}

// A row removed, named as its table shows it, and brought back at its
// place, compared as it was; the tables emptied and all brought back, before
// a row added since.
void TestReaktion::rows_removed_and_brought_back()
{
    ReaktionsVersuch versuch;
    versuch.waehlen(1);
    for (const char *ethanol : {"1", "2", "3"}) {
        versuch.feld_tippen(1, ethanol);
        QVERIFY(versuch.berechnen("0.1", "0.025", "150").meldung.empty());
    }
    versuch.vergleichen(1, true);
    QVERIFY(!versuch.rueckgaengig_moeglich());
    const auto ethanol = [&versuch] {
        std::vector<std::string> spalte;
        for (const ReaktionsZeile &z : versuch.zeilen())
            spalte.push_back(z.zellen[2]);
        return spalte;
    };
    QCOMPARE(versuch.zeile_entfernen(1).geaendert, unsigned(ReaktionsVersuch::reihe | ReaktionsVersuch::lauf));
    QCOMPARE(versuch.reihe_in_worten(),
             std::string("Lauf 2 von „Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser“ ist entfernt: „Rückgängig“ holt "
                         "ihn zurück."));
    QCOMPARE(ethanol(), (std::vector<std::string>{"1,000", "3,000"}));
    QVERIFY(versuch.verglichene_kurven().empty());
    QVERIFY(versuch.rueckgaengig_moeglich());
    QVERIFY(versuch.rueckgaengig().geaendert & ReaktionsVersuch::reihe);
    QCOMPARE(ethanol(), (std::vector<std::string>{"1,000", "2,000", "3,000"}));
    QVERIFY(versuch.verglichen(1));
    QCOMPARE(versuch.reihe_in_worten(), std::string("Die Zeile ist wieder da."));
    QVERIFY(!versuch.rueckgaengig_moeglich());
    versuch.leeren();
    QCOMPARE(versuch.reihe_in_worten(), std::string("Die Tabellen sind leer: „Rückgängig“ holt die 3 Zeilen zurück."));
    versuch.feld_tippen(1, "4");
    QVERIFY(versuch.berechnen("0.1", "0.025", "150").meldung.empty());
    versuch.rueckgaengig();
    QCOMPARE(ethanol(), (std::vector<std::string>{"1,000", "2,000", "3,000", "4,000"}));
    QCOMPARE(versuch.reihe_in_worten(), std::string("3 Zeilen sind wieder da."));
    QVERIFY(versuch.als_json(false).find("\"rueckgaengig\":false,\"reihe_worte\":\"3 Zeilen sind wieder da.\"")
            != std::string::npos);
    QVERIFY(versuch.zeile_entfernen(9).geaendert == ReaktionsVersuch::nichts);
}

// The region's measured values, from the ester's own run read to a
// thousandth: drawn as marks on the run's scale, K_c from the measurement
// beside the model's, the fit finds the constants; another equation lets
// them go; a table that cannot be read changes nothing.
void TestReaktion::the_region_s_measured_values()
{
    ReaktionsVersuch versuch;
    versuch.waehlen(1);
    QVERIFY(versuch.berechnen("0.1", "0.025", "150").meldung.empty());
    std::string tabelle = "Spielzug\tEthylethanoat\tEthanol\tEthansäure\tWasser\n";
    for (std::size_t t = 0; t <= 150; t += 15) {
        const std::vector<std::string> zeile = versuch.listenzeile(t);
        tabelle += zeile[0] + "\t" + zeile[3] + "\t" + zeile[2] + "\t" + zeile[1] + "\t" + zeile[4] + "\n";
    }
    QVERIFY(versuch.messwerte_einzeichnen("Spielzug\tEster\n1\t0,1").meldung.starts_with("Messwerte, Zeile 1: „Ester“ ist kein Stoff"));
    QVERIFY(versuch.messwerte().empty());
    QCOMPARE(versuch.messwerte_einzeichnen(tabelle).geaendert, unsigned(ReaktionsVersuch::lauf));
    QCOMPARE(versuch.marken().size(), std::size_t(44));
    QCOMPARE(versuch.marken()[0].stoff, std::size_t(2));
    QCOMPARE(versuch.marken()[1].stoff, std::size_t(1));
    QCOMPARE(versuch.messwerte_in_worten(),
             std::string("44 Messwerte eingezeichnet. K_c aus der eigenen Messung: 4,012 (im Modell 4,000)."));
    QCOMPARE(versuch.anpassen(tabelle).meldung, std::string());
    QVERIFY2(std::abs(versuch.anpassung()->k1 / 0.1 - 1) < 0.02 && std::abs(versuch.anpassung()->k2 / 0.025 - 1) < 0.02,
             versuch.messwerte_in_worten().c_str());
    QVERIFY2(versuch.messwerte_in_worten().find("Angepasst an 44 Messwerte: k1 = 0,0997 und k2 = 0,0249") != std::string::npos, versuch.messwerte_in_worten().c_str());
    QVERIFY(versuch.angepasste_felder()[0].starts_with("0.1") || versuch.angepasste_felder()[0].starts_with("0.09"));
    const ReaktionsStand stand = versuch.stand();
    QCOMPARE(stand.messwerte, tabelle);
    QVERIFY(stand.gezeichnet && stand.angepasst);
    ReaktionsVersuch zurueck;
    QVERIFY(zurueck.stand_setzen(stand));
    QCOMPARE(zurueck.messwerte_in_worten(), versuch.messwerte_in_worten());
    versuch.gleichung_setzen("H2 + I2 ⇌ 2 HI");
    QVERIFY(versuch.messwerte().empty() && !versuch.anpassung());
}

// The task in pieces of its own names: written and read back the same,
// beside the game's pieces; refused where a piece cannot be read.
void TestReaktion::a_reaction_s_task_in_a_link()
{
    const ReaktionsAufgabe nh3{"N2 + 3 H2 ⇌ 2 NH3", {"1", "3", "0"}, "1", "0.02", "0.02", "100", true};
    const std::string fragment = reaktions_aufgabe_als_fragment(nh3);
    QCOMPARE(fragment, std::string("r=N2+%2B+3+H2+%E2%87%8C+2+NH3&rn=1&rn=3&rn=0&rv=1&rk1=0.02&rk2=0.02&rz=100&rb=1"));
    QCOMPARE(reaktions_aufgabe_aus_link("https://schule.example/dornavel.html#" + fragment), nh3);
    // Beside the game's pieces and a later version's.
    const auto mit_spiel = reaktions_aufgabe_aus_link("#a=100&k1=0.5&" + fragment + "&zukunft=1");
    QCOMPARE(mit_spiel, nh3);
    // Only the equation: the fields keep what the equation gives them.
    const ReaktionsAufgabe nur{"2 NO2 ⇌ N2O4", {}, {}, {}, {}, {}, false};
    const std::string nur_fragment = std::string("#").append(reaktions_aufgabe_als_fragment(nur));
    QCOMPARE(reaktions_aufgabe_aus_link(nur_fragment), nur);
    for (const char *falsch : {"#a=100&k1=0.5", "#r=A+%E2%87%8C+B&rn=%zz", "#r=A+%2B+%E2%87%8C+B",
                               "#r=A+%E2%87%8C+B&rn=1", "#r=A+%E2%87%8C+B&rv=%01"})
        QVERIFY2(!reaktions_aufgabe_aus_link(falsch), falsch);
    QVERIFY(!reaktions_aufgabe_aus_link("#r=A+%E2%87%8C+B&rz=" + std::string(4000, '1')));
    // A text that cannot travel makes no link.
    QCOMPARE(reaktions_aufgabe_als_fragment({"A ⇌ B", {"1\n", "0"}, {}, {}, {}, {}, false}), std::string());
    // A group's rows: each its numbers as computed, the heat's where it had
    // them, and the group's name; a row of another length, a number that is
    // not one, a name too long: none.
    ReaktionsAufgabe reihe{"A ⇌ B", {}, {}, {}, {}, {}, false};
    reihe.zeilen = {{100, 0, 1, 0.1, 0.05, 60}, {100, 0, 1, 0.1, 0.05, 60, 50, -10, 298.15}};
    reihe.gruppe = "Rot & Blau";
    const std::string mit_zeilen = reaktions_aufgabe_als_fragment(reihe);
    QCOMPARE(mit_zeilen, std::string("r=A+%E2%87%8C+B&rm=100_0_1_0.1_0.05_60&rm=100_0_1_0.1_0.05_60_50_-10_298.15"
                                     "&rg=Rot+%26+Blau"));
    QCOMPARE(reaktions_aufgabe_aus_link("#" + mit_zeilen), reihe);
    // Disturbances as typed, a cell's own "_" and "&" kept; a row's as
    // computed.
    ReaktionsAufgabe gestoert{"A ⇌ B", {}, {}, {}, {}, {}, true};
    gestoert.stoerungen = {{"20", "-10", "", "", "", "0_5 & mehr", "", ""}};
    gestoert.zeilen = {{100, 0, 1, 0.1, 0.05, 60}, {100, 0, 1, 0.1, 0.05, 60}};
    gestoert.zeilen_stoerungen = {{}, {{"30", "", "5", "", "", "", "", ""}}};
    const std::string mit_stoerungen = reaktions_aufgabe_als_fragment(gestoert);
    QCOMPARE(mit_stoerungen, std::string("r=A+%E2%87%8C+B&rb=1&rs=20_-10____0%5F5+%26+mehr__&rm=100_0_1_0.1_0.05_60"
                                         "&rm=100_0_1_0.1_0.05_60&rmd=30__5_____"));
    QCOMPARE(reaktions_aufgabe_aus_link("#" + mit_stoerungen), gestoert);
    // Applied: the region's disturbances are the link's.
    ReaktionsVersuch versuch;
    versuch.aufgabe_setzen(gestoert);
    QCOMPARE(versuch.stoerungen(), gestoert.stoerungen);
    // Too few cells, a row's disturbance before any row, a fourth one.
    for (const char *falsch : {"#r=A+%E2%87%8C+B&rs=20_1", "#r=A+%E2%87%8C+B&rmd=30_______",
                               "#r=A+%E2%87%8C+B&rs=1_______&rs=2_______&rs=3_______&rs=4_______"})
        QVERIFY2(!reaktions_aufgabe_aus_link(falsch), falsch);
    for (const std::string &falsch : {std::string("#r=A+%E2%87%8C+B&rm=100_0_1_0.1_0.05"),
                                      std::string("#r=A+%E2%87%8C+B&rm=100_0_1_0.1_0.05_x"),
                                      std::string("#r=A+%E2%87%8C+B&rm=100__1_0.1_0.05_60"),
                                      "#r=A+%E2%87%8C+B&rg=" + std::string(41, 'x')})
        QVERIFY2(!reaktions_aufgabe_aus_link(falsch), falsch.c_str());
}

// A class's measured amounts of two of the ammonia synthesis' species,
// read to a thousandth: the fit finds the constants they were made with;
// too few values, and a species the reaction lacks, say why.
void TestReaktion::k1_and_k2_fitted_to_measured_amounts()
{
    const Reaktion nh3 = gelesen("N2 + 3 H2 ⇌ 2 NH3");
    const std::vector<double> anfang{1, 3, 0};
    const ReaktionsLauf lauf = gerechnet(nh3, anfang, 1.0, 0.02, 0.02, 30);
    std::vector<ReaktionsMesswert> werte;
    for (int t = 3; t <= 30; t += 3) {
        for (const std::size_t stoff : {std::size_t(0), std::size_t(2)})
            werte.push_back({t, stoff, std::round(lauf.n[stoff][std::size_t(t)] * 1000) / 1000});
    }
    const auto angepasst = reaktion_anpassen(nh3, anfang, 1.0, werte);
    QVERIFY(std::holds_alternative<ReaktionsAnpassung>(angepasst));
    const ReaktionsAnpassung &a = std::get<ReaktionsAnpassung>(angepasst);
    QVERIFY2(std::abs(a.k1 / 0.02 - 1) < 0.01 && std::abs(a.k2 / 0.02 - 1) < 0.01,
             qPrintable(QStringLiteral("k1 %1, k2 %2").arg(a.k1).arg(a.k2)));
    QVERIFY(a.abweichung < 0.001);
    QCOMPARE(a.anzahl, werte.size());

    const std::vector<ReaktionsMesswert> wenige{{0, 0, 1.0}, {5, 0, 0.8}};
    QVERIFY(std::get<std::string>(reaktion_anpassen(nh3, anfang, 1.0, wenige)).starts_with("Zu wenige Messwerte"));
    const std::vector<ReaktionsMesswert> fremd{{5, 3, 0.8}, {10, 0, 0.7}};
    QVERIFY(std::get<std::string>(reaktion_anpassen(nh3, anfang, 1.0, fremd)).starts_with("Die Messwerte passen nicht"));
}

void TestReaktion::measured_values_in_a_table_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gelesen"); // turn:species:amount, or the message
    QTest::newRow("semicolons, commas, a cell empty") << "Spielzug;N2;NH3\n0;1;0\n5;0,8;\n10;0.7;0,6\n"
                                                      << "0:0:1 0:2:0 5:0:0.8 10:0:0.7 10:2:0.6";
    QTest::newRow("tabs, n() and c() in 2 L") << "Spielzug\tn(N2)\tc(NH₃)\r\n5\t0,8\t0,25\r\n"
                                              << "5:0:0.8 5:2:0.5";
    QTest::newRow("blanks") << "Spielzug  H2   NH3\n 3   2,5  0,25" << "3:1:2.5 3:2:0.25";
    QTest::newRow("no heading") << "0;1;0" << "Messwerte, Zeile 1: Die erste Zeile nennt die Spalten: „Spielzug“ und dann "
                                              "die gemessenen Stoffe, zum Beispiel „Spielzug;N2;NH3“.";
    QTest::newRow("a species it lacks") << "Spielzug;N2;HI\n0;1;0"
                                        << "Messwerte, Zeile 1: „HI“ ist kein Stoff der Reaktion. Bitte die Spalte mit dem "
                                           "Namen eines ihrer Stoffe überschreiben.";
    QTest::newRow("not a number") << "Spielzug;N2\n0;1\n5;0,8 mol"
                                  << "Messwerte, Zeile 3: „0,8 mol“ ist keine Stoffmenge. Bitte eine Zahl ab 0 mit Komma "
                                     "oder Punkt eingeben.";
    QTest::newRow("turns not in order") << "Spielzug;N2\n5;1\n5;0,8"
                                        << "Messwerte, Zeile 3: Der Spielzug muss nach dem der Zeile davor liegen.";
    QTest::newRow("a turn of 2,5") << "Spielzug;N2\n2,5;1" << "Messwerte, Zeile 2: Der Spielzug „2,5“ muss eine ganze "
                                                              "Zahl von 0 bis 10000 sein.";
}

void TestReaktion::measured_values_in_a_table()
{
    QFETCH(QString, text);
    QFETCH(QString, gelesen);
    const auto werte = reaktion_messwerte_lesen(::gelesen("N2 + 3 H2 ⇌ 2 NH3"), 2.0, text.toStdString());
    if (const auto *meldung = std::get_if<std::string>(&werte)) {
        QCOMPARE(QString::fromStdString(*meldung), gelesen);
        return;
    }
    QStringList out;
    for (const ReaktionsMesswert &w : std::get<std::vector<ReaktionsMesswert>>(werte))
        out << QStringLiteral("%1:%2:%3").arg(w.spielzug).arg(w.stoff).arg(w.menge);
    QCOMPARE(out.join(' '), gelesen);
}

// A table of equilibrium values alone gives the class's own K_c.
void TestReaktion::k_c_from_the_class_s_measurement()
{
    const Reaktion ester = ::gelesen("Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser");
    const auto werte = reaktion_messwerte_lesen(
        ester, 1.0, "Spielzug;Ethansäure;Ethanol;Ethylethanoat;Wasser\n0;1;1;0;0\n150;0,34;0,33;0,67;0,66\n200;0,33;;;\n");
    const auto &w = std::get<std::vector<ReaktionsMesswert>>(werte);
    const std::optional<double> kc = kc_aus_messung(ester, 1.0, w);
    QVERIFY(kc);
    QVERIFY(std::abs(*kc - 0.67 * 0.66 / (0.34 * 0.33)) < 1e-12); // turn 150, the last with them all
    QVERIFY(!kc_aus_messung(ester, 1.0, {{5, 0, 1.0}}));
}

// Wherever |K_c − Q| at a turn's start exceeds rounding, its sign is that
// of ξ_hin − ξ_rück in the turn: for thousands of random runs, some with
// the volume changed halfway.
void TestReaktion::the_sign_of_k_minus_q_is_the_net_reaction()
{
    std::mt19937 zufall(20270104);
    const auto gleich = [&zufall](double a, double b) { return std::uniform_real_distribution<double>(a, b)(zufall); };
    const auto ganz = [&zufall](int a, int b) { return std::uniform_int_distribution<int>(a, b)(zufall); };
    int laeufe = 0, gepruefte_zuege = 0;
    while (laeufe < 3000) {
        Reaktion r;
        for (auto *seite : {&r.links, &r.rechts}) {
            const int stoffe = ganz(1, 2);
            for (int s = 0; s < stoffe; ++s)
                seite->push_back({std::string(1, char('A' + r.stoffe())), ganz(1, 4)});
        }
        std::vector<double> anfang;
        for (std::size_t s = 0; s < r.stoffe(); ++s)
            anfang.push_back(ganz(0, 3) == 0 ? 0.0 : gleich(0.01, 3.0));
        const double volumen = gleich(0.5, 20.0);
        const double k1 = std::pow(10.0, gleich(-4, 0)), k2 = std::pow(10.0, gleich(-4, 0));
        const int z = ganz(2, 200);
        ReaktionsStoerung kleiner;
        kleiner.nach_spielzug = z / 2;
        kleiner.volumen = volumen * gleich(0.3, 3.0);
        const bool gestoert = ganz(0, 1) == 1;
        const auto lauf = berechne_reaktion(r, anfang, volumen, k1, k2, z,
                                            gestoert ? std::span(&kleiner, 1) : std::span<const ReaktionsStoerung>());
        const auto *l = std::get_if<ReaktionsLauf>(&lauf);
        if (!l)
            continue; // refused: the same rule, held in turns_refused
        ++laeufe;
        const double kc = k1 / k2;
        for (int t = 1; t <= z; ++t) {
            std::vector<double> n;
            for (std::size_t s = 0; s < r.stoffe(); ++s)
                n.push_back(l->n[s][std::size_t(t - 1)]);
            if (gestoert && t - 1 == kleiner.nach_spielzug && !l->spruenge.empty())
                n = l->spruenge.front().nachher;
            const std::optional<double> q = reaktionsquotient(r, n, l->volumen[std::size_t(t)]);
            const double netto = l->xi_hin[std::size_t(t)] - l->xi_rueck[std::size_t(t)];
            if (!q) { // an educt used up: only the back reaction runs
                QVERIFY(netto <= 0.0);
                continue;
            }
            if (std::abs(kc - *q) <= 1e-9 * kc)
                continue;
            ++gepruefte_zuege;
            QVERIFY2((kc - *q > 0) == (netto > 0),
                     qPrintable(QStringLiteral("run %1, turn %2: K_c %3, Q %4, net %5").arg(laeufe).arg(t).arg(kc).arg(*q).arg(netto)));
        }
    }
    QVERIFY(gepruefte_zuege > 10000);
}

// Q changes by (V_alt / V_neu)^Δν where the volume changes, the amounts
// staying: halving the ammonia synthesis' volume quarters Q and the forward
// reaction runs until Q = K_c again, ammonia rising; for Δν = 0 nothing moves.
void TestReaktion::the_volume_changes_q_by_its_factor()
{
    struct Fall
    {
        const char *gleichung;
        std::vector<double> anfang;
        double k1, k2;
    };
    for (const Fall &fall : {Fall{"N2 + 3 H2 ⇌ 2 NH3", {1, 3, 0}, 0.002, 0.002}, Fall{"2 NO2 ⇌ N2O4", {2, 0}, 0.017, 0.0001},
                             Fall{"H2 + I2 ⇌ 2 HI", {1, 1, 0}, 0.03, 0.0006}, Fall{"N2O4 ⇌ 2 NO2", {1, 0}, 0.01, 0.05}}) {
        const Reaktion r = gelesen(fall.gleichung);
        ReaktionsStoerung halb;
        halb.nach_spielzug = 1000;
        halb.volumen = 0.5;
        const auto lauf = berechne_reaktion(r, fall.anfang, 1.0, fall.k1, fall.k2, 2000, std::span(&halb, 1));
        QVERIFY2(std::holds_alternative<ReaktionsLauf>(lauf), fall.gleichung);
        const ReaktionsLauf &l = std::get<ReaktionsLauf>(lauf);
        const std::vector<double> &n = l.spruenge.front().nachher;
        const double vorher = reaktionsquotient(r, n, 1.0).value(), nachher = reaktionsquotient(r, n, 0.5).value();
        QVERIFY(std::abs(nachher / vorher - std::pow(1.0 / 0.5, r.delta_nu())) < 1e-12);
        const std::size_t produkt = r.links.size();
        const double zuvor = l.n[produkt][1000], danach = l.n[produkt].back();
        if (r.delta_nu() < 0)
            QVERIFY2(danach > zuvor + 0.01, fall.gleichung); // fewer particles: the forward reaction
        else if (r.delta_nu() > 0)
            QVERIFY2(danach < zuvor - 0.01, fall.gleichung);
        else
            QVERIFY2(std::abs(danach - zuvor) < 1e-6, fall.gleichung); // settled already: it stays
        std::vector<double> ende;
        for (const auto &stoff : l.n)
            ende.push_back(stoff.back());
        const double q_ende = reaktionsquotient(r, ende, 0.5).value();
        QVERIFY(std::abs(q_ende / (fall.k1 / fall.k2) - 1) < 1e-3);
    }
}

// Arrhenius against the formula computed here; van 't Hoff: five settled
// runs at five temperatures give ln K_c against 1/T on a line of slope
// −ΔH / R; a catalyst leaves K_c and reaches it sooner.
void TestReaktion::arrhenius_van_t_hoff_and_a_catalyst()
{
    QVERIFY(std::abs(arrhenius(1.0, 50.0, 298.0, 308.0) - 1.93) <= 0.01);
    for (const double x : {-700.0, -30.0, -1.0, -1e-9, 0.0, 0.3, 2.0, 45.0, 700.0})
        QVERIFY2(std::abs(exp_gleich(x) / std::exp(x) - 1) < 1e-14, qPrintable(QString::number(x)));

    const Reaktion nh3 = gelesen("N2 + 3 H2 ⇌ 2 NH3");
    const ReaktionsWaerme waerme{60.0, -92.0, 700.0};
    std::vector<double> x, y;
    for (const double t : {650.0, 675.0, 700.0, 725.0, 750.0}) {
        ReaktionsStoerung warm;
        warm.nach_spielzug = 1;
        warm.temperatur = t;
        const auto lauf = berechne_reaktion(nh3, std::vector<double>{1, 3, 0}, 1.0, 0.002, 0.002, 3000,
                                            t == 700.0 ? std::span<const ReaktionsStoerung>() : std::span(&warm, 1),
                                            waerme);
        const ReaktionsLauf &l = std::get<ReaktionsLauf>(lauf);
        QVERIFY(gleichgewicht_ab(l) < 2900);
        std::vector<double> ende;
        for (const auto &stoff : l.n)
            ende.push_back(stoff.back());
        x.push_back(1.0 / t);
        y.push_back(std::log(kc_aus(nh3, ende, 1.0)));
    }
    // The least-squares line through the five points.
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        mx += x[i] / double(x.size());
        my += y[i] / double(x.size());
    }
    double oben = 0, unten = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        oben += (x[i] - mx) * (y[i] - my);
        unten += (x[i] - mx) * (x[i] - mx);
    }
    const double steigung = oben / unten, erwartet = 92000.0 / gaskonstante;
    QVERIFY2(std::abs(steigung / erwartet - 1) < 0.01, qPrintable(QStringLiteral("%1 against %2").arg(steigung).arg(erwartet)));

    ReaktionsStoerung katalysator;
    katalysator.nach_spielzug = 2;
    katalysator.katalysator = 5.0;
    const ReaktionsLauf ohne = std::get<ReaktionsLauf>(
        berechne_reaktion(nh3, std::vector<double>{1, 3, 0}, 1.0, 0.002, 0.002, 3000, {}, waerme));
    const ReaktionsLauf mit = std::get<ReaktionsLauf>(
        berechne_reaktion(nh3, std::vector<double>{1, 3, 0}, 1.0, 0.002, 0.002, 3000, std::span(&katalysator, 1), waerme));
    QVERIFY(std::abs((mit.k1_ende / mit.k2_ende) / (ohne.k1_ende / ohne.k2_ende) - 1) < 1e-9);
    QVERIFY(mit.k1_ende > 2 * ohne.k1_ende);
    QVERIFY(gleichgewicht_ab(mit) < gleichgewicht_ab(ohne));
    QCOMPARE(drei_dezimalen(mit.n[2].back()), drei_dezimalen(ohne.n[2].back()));
    // Said: the factor, K_c unchanged, and the equilibrium without it and
    // with it.
    ReaktionsFelder felder{"N2 + 3 H2 ⇌ 2 NH3", {"1", "3", "0"}, "1", "0.002", "0.002", "3000"};
    felder.ea = "60";
    felder.delta_h = "-92";
    felder.temperatur = "700";
    felder.stoerungen = {{"2", {}, "", "", "", "", "5"}};
    const auto gerechnet = reaktion_berechnen(felder);
    if (const auto *meldung = std::get_if<std::string>(&gerechnet))
        QFAIL(meldung->c_str());
    const ReaktionsRechnung &r = std::get<ReaktionsRechnung>(gerechnet);
    const std::string faktor = vier_stellen(std::exp(5000.0 / (gaskonstante * 700.0)));
    const std::string worte = reaktion_in_worten(r);
    const std::string gesagt = " Der Katalysator nach Spielzug 2 macht k1 und k2 je " + faktor
        + "-mal so groß; K_c ändert er nicht: 1 L²/mol². Im Gleichgewicht ohne ihn ab Spielzug "
        + std::to_string(gleichgewicht_ab(ohne)) + ", mit ihm ab Spielzug " + std::to_string(gleichgewicht_ab(mit)) + ".";
    QVERIFY2(worte.find(gesagt) != std::string::npos, worte.c_str());
}

// The volume halved and the temperature raised after the same turn, in
// their order, as the fields give them; said in the list and the words.
void TestReaktion::haber_bosch_compressed_and_warmed_after_one_turn()
{
    ReaktionsFelder felder{"N2 + 3 H2 ⇌ 2 NH3", {"1", "3", "0"}, "1", "0.002", "0.002", "1500"};
    felder.ea = "60";
    felder.delta_h = "-92";
    felder.temperatur = "700";
    felder.stoerungen = {{"500", {}, "", "", "0.5"}, {"500", {}, "", "", "", "750"}};
    const auto gerechnet = reaktion_berechnen(felder);
    if (const auto *meldung = std::get_if<std::string>(&gerechnet))
        QFAIL(meldung->c_str());
    const ReaktionsRechnung &r = std::get<ReaktionsRechnung>(gerechnet);
    QCOMPARE(r.lauf.volumen_ende, 0.5);
    QCOMPARE(r.lauf.temperatur_ende, 750.0);
    // Warmer, an exothermic reaction's K_c falls by van 't Hoff.
    const double erwartet = std::exp(92000.0 / gaskonstante * (1.0 / 750.0 - 1.0 / 700.0));
    QVERIFY(std::abs(r.kc_ende() / erwartet - 1) < 1e-12);
    const auto liste = reaktion_liste(r);
    QCOMPARE(liste[502][0], std::string("Störung nach Spielzug 500: V = 0,5 L"));
    QCOMPARE(liste[503][0], std::string("Störung nach Spielzug 500: T = 750 K (476,9 °C)"));
    const std::string worte = reaktion_in_worten(r);
    QVERIFY2(worte.find("Störung nach Spielzug 500: V = 0,5 L. Störung nach Spielzug 500: T = 750 K (476,9 °C).")
                 != std::string::npos, worte.c_str());
    QVERIFY2(worte.find(" L²/mol² = k1 / k2.") != std::string::npos, worte.c_str());
}

// The view "Q und K" in words: at the start and after each disturbance.
void TestReaktion::q_against_k_in_words()
{
    ReaktionsFelder ester{"Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser", {"1", "1", "0", "0"}, "1", "0.1", "0.025",
                          "250"};
    ester.stoerungen = {{"100", {"", "1", "", ""}, "", ""}};
    const ReaktionsRechnung r = std::get<ReaktionsRechnung>(reaktion_berechnen(ester));
    const std::string worte = q_und_k_in_worten(r);
    QVERIFY2(worte.starts_with("Q = 0, noch fehlt ein Produkt; K_c = 4: Die Hinreaktion überwiegt, bis Q = K_c ab "
                               "Spielzug "),
             worte.c_str());
    QVERIFY2(worte.find(". Nach der Störung nach Spielzug 100: Q = 0,9999 < K_c = 4: Die Hinreaktion überwiegt, bis Q = K_c "
                        "ab Spielzug ") != std::string::npos,
             worte.c_str());
    const std::vector<std::optional<double>> q = q_verlauf(r);
    QCOMPARE(q.size(), std::size_t(251));
    QCOMPARE(*q[0], 0.0);
    QVERIFY(gleich(*q[99], 4.0, 1e-3) && gleich(*q.back(), 4.0, 1e-3));
    QCOMPARE(k_verlauf(r).back(), 4.0);

    // From the products alone Q is unbounded: the back reaction leads.
    ester.anfang = {"0", "0", "1", "1"};
    ester.stoerungen.clear();
    QVERIFY(q_und_k_in_worten(std::get<ReaktionsRechnung>(reaktion_berechnen(ester)))
                .starts_with("Q ist unbegrenzt, ein Ausgangsstoff fehlt; K_c = 4: Die Rückreaktion überwiegt, bis Q = "
                             "K_c ab Spielzug "));

    // Warmed, the ammonia synthesis' K_c falls below Q: the back reaction.
    ReaktionsFelder nh3{"N2 + 3 H2 ⇌ 2 NH3", {"1", "3", "0"}, "1", "0.002", "0.002", "2000"};
    nh3.ea = "60";
    nh3.delta_h = "-92";
    nh3.temperatur = "700";
    nh3.stoerungen = {{"1000", {}, "", "", "", "750"}};
    const std::string warm = q_und_k_in_worten(std::get<ReaktionsRechnung>(reaktion_berechnen(nh3)));
    QVERIFY2(warm.find("Nach der Störung nach Spielzug 1000: Q = 1 > K_c = 0,3486 L²/mol²: Die Rückreaktion überwiegt, "
                       "bis Q = K_c ab Spielzug ") != std::string::npos,
             warm.c_str());
    // Too few turns to get there.
    nh3.spielzuege = "20";
    nh3.stoerungen.clear();
    QVERIFY2(q_und_k_in_worten(std::get<ReaktionsRechnung>(reaktion_berechnen(nh3)))
                 .ends_with("; bis Spielzug 20 ist Q noch nicht K_c."),
             q_und_k_in_worten(std::get<ReaktionsRechnung>(reaktion_berechnen(nh3))).c_str());
}

// Rows of the ammonia synthesis at five temperatures: a column "T", and ln
// K_c from their end concentrations against 1/T on a line whose slope
// gives ΔH = −92 kJ/mol within 1 %.
void TestReaktion::five_temperatures_in_the_messreihe()
{
    ReaktionsVersuch versuch;
    versuch.beispiel_waehlen(2);
    // Warmed after the first turn, in the region's disturbance: its turn,
    // and its temperature after the three species, k1, k2 and V.
    QCOMPARE(versuch.stoerung_hinzufuegen().geaendert, unsigned(ReaktionsVersuch::felder_geaendert));
    QCOMPARE(versuch.stoerung_spalten()[7].beschriftung, std::string("neue Temperatur in K"));
    versuch.stoerung_tippen(0, 0, "1");
    for (const char *t : {"683.15", "703.15", "723.15", "743.15", "763.15"}) {
        versuch.stoerung_tippen(0, 7, t);
        QVERIFY(versuch.berechnen("0.002", "0.002", "3000").meldung.empty());
    }
    QCOMPARE(versuch.zeilen().size(), std::size_t(5));
    const ReaktionsZeile &zeile = versuch.zeilen()[0];
    QCOMPARE(zeile.spalten[5], std::string("T in K"));
    QCOMPARE(zeile.zellen[5], std::string("683,15"));
    const std::optional<VantHoff> v = van_t_hoff(versuch.zeilen(), "N2 + 3 H2 ⇌ 2 NH3");
    QVERIFY(v);
    QCOMPARE(v->punkte.size(), std::size_t(5));
    QVERIFY2(std::abs(v->delta_h / -92.0 - 1) < 0.01, qPrintable(QString::number(v->delta_h)));
    QVERIFY(!van_t_hoff(versuch.zeilen(), "A ⇌ B"));
    // Said under the reaction's table, and printed as a figure: a square
    // a row, the line and its ΔH.
    const std::string hinweis = versuch.tabellen()[0].hinweis;
    // The slope in whole kelvins, ΔH to a tenth.
    const std::string steigung = std::to_string(std::lround(v->steigung));
    QVERIFY2(hinweis.starts_with("5 Zeilen im Gleichgewicht: K_c aus c am Ende von ")
                 && hinweis.ends_with(" ln K_c gegen 1/T aus 5 Zeilen: Steigung " + steigung + " K, also ΔH = "
                                      + QString::number(v->delta_h, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')).toStdString()
                                      + " kJ/mol (van 't Hoff)."),
             hinweis.c_str());
    const Protokoll p = reaktions_protokoll(versuch, "04.01.2027", {});
    QVERIFY(p.van_t_hoff);
    QCOMPARE(p.van_t_hoff_unterschrift, std::string("Abb. 2: ln K_c gegen 1/T aus 5 Zeilen der Messreihe"));
    QCOMPARE(p.van_t_hoff->symbole.size(), std::size_t(6));
    QStringList texte;
    for (const Beschriftung &t : p.van_t_hoff->texte)
        texte << QString::fromStdString(t.text);
    QVERIFY(texte.contains(QStringLiteral("ln K_c")) && texte.contains(QStringLiteral("1/T in 10⁻³/K")));
    QVERIFY(std::any_of(texte.begin(), texte.end(), [](const QString &t) { return t.startsWith(QStringLiteral("Ausgleichsgerade: ΔH = ")); }));
    // Exothermic: the coolest row furthest right (the largest 1/T) and
    // highest (the largest K_c).
    const Symbol &kalt = p.van_t_hoff->symbole[0];
    for (std::size_t i = 1; i < 5; ++i)
        QVERIFY(p.van_t_hoff->symbole[i].x < kalt.x && p.van_t_hoff->symbole[i].y > kalt.y);
}

QTEST_GUILESS_MAIN(TestReaktion)
#include "test_reaktion.moc"
