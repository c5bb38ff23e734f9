// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Erst vorhersagen": a group's prediction read, set beside its result and
// answered from the run, and a class's predictions summed up.
#include "simulation.h"
#include "vorhersage.h"

#include <QTest>

class TestVorhersage : public QObject
{
    Q_OBJECT

private slots:
    void read_or_asked_for();
    void beside_the_result_and_answered();
    void equal_counts_from_equal_constants();
    void the_class_s_predictions();
    void in_a_link_s_piece();
};

namespace {

const std::vector<std::string> namen{"A", "B"};
const std::array<std::optional<Einschaetzung>, 3> alle{Einschaetzung::stimmt, Einschaetzung::stimmt, Einschaetzung::weiss_nicht};

Vorhersage gelesen(std::vector<std::string_view> mengen, std::array<std::optional<Einschaetzung>, 3> a = alle)
{
    return std::get<Vorhersage>(vorhersage_lesen(namen, mengen, a));
}

} // namespace

void TestVorhersage::read_or_asked_for()
{
    QCOMPARE(gelesen({"50", "50.5"}).mengen, (std::vector<double>{50, 50.5}));
    const auto meldung = [](std::vector<std::string_view> mengen, std::array<std::optional<Einschaetzung>, 3> a) {
        return QString::fromStdString(std::get<std::string>(vorhersage_lesen(namen, mengen, a)));
    };
    QCOMPARE(meldung({"50", " "}, alle), QStringLiteral("Vorhersage: Bitte vorhersagen, wie viel B nach dem letzten "
                                                        "Spielzug da ist."));
    QCOMPARE(meldung({"50", "-3"}, alle), QStringLiteral("Vorhersage: Für B bitte eine Zahl ab 0 eingeben."));
    QCOMPARE(meldung({"50", "50"}, {Einschaetzung::stimmt, std::nullopt, Einschaetzung::stimmt}),
             QStringLiteral("Vorhersage: Bitte zu „Im Gleichgewicht sind von allen Stoffen gleich viele da.“ „stimmt“, "
                            "„stimmt nicht“ oder „weiß nicht“ wählen."));
}

// 100/0/0,1/0,05/60 under "nacheinander".
void TestVorhersage::beside_the_result_and_answered()
{
    Simulation s;
    QCOMPARE(s.berechne_spielzuege(100, 0, 0.1, 0.05, 60), RunOutcome::computed);
    const Vorhersage v = gelesen({"50", "50"});
    QCOMPARE(vorhersage_neben_ergebnis(v, s), std::string("Vorhersage: A 50, B 50; berechnet: A 34,5, B 65,5"));
    const std::array<std::string, 3> antwort = aussagen_beantwortet(s);
    QCOMPARE(antwort[0], std::string("Die Übergänge hören nicht auf: im letzten Spielzug gehen 3,45 von A nach B und 3,45 "
                                     "von B nach A."));
    QCOMPARE(antwort[1], std::string("Es sind nicht gleich viele da: am Ende A 34,5 und B 65,5."));
    QCOMPARE(antwort[2], std::string("Ja: im letzten Spielzug gehen 3,45 von A nach B und 3,45 von B nach A, gleich viele "
                                     "in beide Richtungen."));
    QCOMPARE(richtig_beantwortet(v, s), (std::array<bool, 3>{false, false, false}));
    const Vorhersage gut = gelesen({"34", "66"}, {Einschaetzung::stimmt_nicht, Einschaetzung::stimmt_nicht, Einschaetzung::stimmt});
    QCOMPARE(richtig_beantwortet(gut, s), (std::array<bool, 3>{true, true, true}));
    // Not yet settled after 5 turns.
    QCOMPARE(s.berechne_spielzuege(100, 0, 0.1, 0.05, 5), RunOutcome::computed);
    QVERIFY(aussagen_beantwortet(s)[2].starts_with("Noch nicht: im letzten Spielzug gehen "));
}

// k1 = k2 under "gleichzeitig" ends with equal counts: the answer says that
// this comes from the constants, not from the equilibrium.
void TestVorhersage::equal_counts_from_equal_constants()
{
    Simulation s;
    QCOMPARE(s.berechne_spielzuege(100, 0, 0.1, 0.1, 60, {}, Regel::gleichzeitig), RunOutcome::computed);
    QCOMPARE(aussagen_beantwortet(s)[1],
             std::string("Am Ende sind A 50 und B 50 gleich viele da: Das kommt von diesen Geschwindigkeitskonstanten, "
                         "nicht vom Gleichgewicht; mit anderen sind es im Gleichgewicht verschieden viele."));
}

void TestVorhersage::the_class_s_predictions()
{
    std::vector<GruppenVorhersage> klasse;
    for (int g = 0; g < 28; ++g) {
        const std::array<std::optional<Einschaetzung>, 3> a{g < 12 ? Einschaetzung::stimmt : g < 25 ? Einschaetzung::stimmt_nicht
                                                                                    : Einschaetzung::weiss_nicht,
                                                      Einschaetzung::stimmt_nicht, Einschaetzung::stimmt};
        klasse.push_back({gelesen({"50", "50"}, a), {34.5, 65.5}});
    }
    const std::string text = vorhersagen_der_klasse(klasse);
    QVERIFY2(text.starts_with("„Im Gleichgewicht hören die Übergänge auf.“ stimmt: 12 von 28, stimmt nicht: 13, weiß "
                              "nicht: 3\n"),
             text.c_str());
    QVERIFY2(text.ends_with("\nMittlere Abweichung der vorhergesagten Mengen vom berechneten Ende: 15,5."), text.c_str());
}

void TestVorhersage::in_a_link_s_piece()
{
    const Vorhersage v = gelesen({"50", "12.25"}, {Einschaetzung::stimmt, Einschaetzung::stimmt_nicht, Einschaetzung::weiss_nicht});
    QCOMPARE(vorhersage_als_piece(v), std::string("50_12.25_j_n_w"));
    QCOMPARE(vorhersage_aus_piece("50_12.25_j_n_w", 2), std::optional<Vorhersage>(v));
    for (const char *falsch : {"50_j_n_w", "50_12_j_n", "50_-1_j_n_w", "50_1_j_n_x", "50_1,5_j_n_w", ""})
        QVERIFY2(!vorhersage_aus_piece(falsch, 2), falsch);
}

QTEST_GUILESS_MAIN(TestVorhersage)
#include "test_vorhersage.moc"
