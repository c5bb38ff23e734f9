// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The links in a pasted text, as chats, forums and e-mails write them, and
// a class's results collected from them into one Messreihe.
#include "links_im_text.h"
#include "stunde.h"

#include <QtTest>

class TestLinksImText : public QObject
{
    Q_OBJECT

private slots:
    void finds_the_links_data();
    void finds_the_links();
    void collects_a_class_s_rows();
    void collects_codes_one_at_a_time();
};

void TestLinksImText::finds_the_links_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");

    QTest::newRow("none") << "Hier ist nichts." << QStringList{};
    QTest::newRow("a whole link and a fragment, by lines")
        << "https://schule.example/d.html#m=1_0_0.5_0.5_3\n#m=2_0_0.5_0.5_3\n"
        << QStringList{"https://schule.example/d.html#m=1_0_0.5_0.5_3", "#m=2_0_0.5_0.5_3"};
    QTest::newRow("in a sentence, with its punctuation")
        << "Unser Link (Gruppe Rot): file:///home/lehrer/d.html#m=1_0_0.5_0.5_3. Und eurer?"
        << QStringList{"file:///home/lehrer/d.html#m=1_0_0.5_0.5_3"};
    QTest::newRow("in brackets, quotes and angle brackets")
        << "(https://a.example/#m=1_0_0.5_0.5_3), \"#m=2_0_0.5_0.5_3\" <HTTP://b.example/#m=3_0_0.5_0.5_3>"
        << QStringList{"https://a.example/#m=1_0_0.5_0.5_3", "#m=2_0_0.5_0.5_3", "HTTP://b.example/#m=3_0_0.5_0.5_3"};
    QTest::newRow("in German quotation marks, after a no-break space, as word processors write them")
        << QString::fromUtf8("Unser Link: „https://a.example/#m=1_0_0.5_0.5_3“ und\u00a0#m=2_0_0.5_0.5_3, "
                             "\u00bbfile:///d.html#m=3_0_0.5_0.5_3\u00ab ‚#m=4_0_0.5_0.5_3‘")
        << QStringList{"https://a.example/#m=1_0_0.5_0.5_3", "#m=2_0_0.5_0.5_3", "file:///d.html#m=3_0_0.5_0.5_3",
                       "#m=4_0_0.5_0.5_3"};
    QTest::newRow("not inside a word")
        << "abc#m=1_0_0.5_0.5_3 xhttps://a.example/ mailto:x@y.example" << QStringList{};
    QTest::newRow("a link without a task is still a link")
        << "Seite: https://schule.example/d.html!" << QStringList{"https://schule.example/d.html"};
    QTest::newRow("a hash alone") << "# und #." << QStringList{"#", "#"};
    QTest::newRow("a scheme alone, then a sentence's end") << "http:. https:" << QStringList{"http:", "https:"};
}

void TestLinksImText::finds_the_links()
{
    QFETCH(QString, text);
    QFETCH(QStringList, links);
    QStringList found;
    for (const std::string &link : links_im_text(text.toStdString()))
        found << QString::fromStdString(link);
    QCOMPARE(found, links);
}

// Three groups' links, one broken and one repeated, pasted at once and
// again: each group's rows join once under its name, the broken one is
// named, and the fields and the run shown stay.
void TestLinksImText::collects_a_class_s_rows()
{
    Stunde stunde;
    QVERIFY(stunde.berechnen({"100", "0", "0.1", "0.05", "60"}).meldung.empty());
    const std::string rot = "https://schule.example/d.html#a=1&m=100_0_0.1_0.05_60&m=200_0_0.1_0.05_60&gruppe=Rot";
    const std::string blau = "#m=50_50_0.1_0.05_60&ms=1_20_10___&g=1&mg=1&gruppe=Gr%C3%BCn+Blau";
    const std::string ohne = "#m=300_0_0.1_0.05_60";
    const std::string text = "Rot: " + rot + ".\nKaputt: #m=1_2_3\nBlau: " + blau + ", nochmal " + rot + "\n" + ohne
        + " (ohne Namen) #a=5";
    const Stunde::Antwort antwort = stunde.ergebnisse_sammeln(text);
    QVERIFY(antwort.geaendert & Stunde::reihe);
    QCOMPARE(QString::fromStdString(antwort.meldung),
             QStringLiteral("Link 2: Dieser Link enthält keine Aufgabe, die sich lesen lässt. Bitte den Link prüfen oder "
                            "die Werte von Hand eingeben. Link 6: Er enthält keine Zeilen der Messreihe. Bitte beim "
                            "Teilen „Messreihe mitgeben“ wählen."));
    QCOMPARE(QString::fromStdString(stunde.sammlung_in_worten()), QStringLiteral("4 Zeilen aus 3 Links in die Messreihe."));
    const Messreihe &reihe = stunde.messreihe();
    QCOMPARE(reihe.zeilen(), std::size_t(5));
    const QStringList gruppen{QString(), "Rot", "Rot", "Grün Blau", "Link 5"};
    for (std::size_t zeile = 0; zeile < reihe.zeilen(); ++zeile)
        QCOMPARE(QString::fromStdString(reihe.messung(zeile).gruppe), gruppen[int(zeile)]);
    QCOMPARE(reihe.messung(3).regel, Regel::gleichzeitig);
    QCOMPARE(reihe.messung(3).stoerungen.size(), std::size_t(1));
    QCOMPARE(stunde.werte()->at(0), 100.0); // the run shown stays
    QVERIFY(stunde.hat_lauf());
    // The same text again adds nothing.
    QCOMPARE(stunde.ergebnisse_sammeln(text).geaendert & Stunde::reihe, 0u);
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(5));
    QCOMPARE(QString::fromStdString(stunde.sammlung_in_worten()), QStringLiteral("0 Zeilen aus 0 Links in die Messreihe."));
    // The group's column in the copies and the Protokoll, while a row has a
    // group; the first row, made here, has none.
    const std::size_t alle[] = {0, 1, 2, 3, 4};
    const std::string copied = stunde.messreihe().als_text(alle);
    QVERIFY(copied.starts_with("Nr.\tA\tB\tk1\tk2\tSpielzüge\tStörung\tA am Ende\tB am Ende\tB : A\tK aus k1, k2\t"
                               "gleich ab Spielzug\tGruppe\n"));
    QCOMPARE(copied.substr(copied.find('\n') + 1, 2), std::string("1\t"));
    QVERIFY(copied.find("\t\n") != std::string::npos); // the row made here: no group
    QVERIFY(copied.ends_with("\tLink 5\n"));
    const Protokoll printed = stunde.versuchsprotokoll("", "");
    QCOMPARE(printed.messreihe->kopf.back(), std::string("Gruppe"));
    QCOMPARE(printed.messreihe->zeilen[3].back(), std::string("Grün Blau"));
    // Shared with its rows under a group's name, and back.
    const Stunde::Teilen geteilt = stunde.teilen({"100", "0", "0.1", "0.05", "60"}, false, true, false, "Gelb & Co.");
    QVERIFY2(geteilt.fragment.find("&gruppe=Gelb+%26+Co.") != std::string::npos, geteilt.fragment.c_str());
    QCOMPARE(aufgabe_aus_link(geteilt.fragment)->gruppe.value_or(""), std::string("Gelb & Co."));
    QCOMPARE(stunde.teilen({"100", "0", "0.1", "0.05", "60"}, false, true, false, std::string(41, 'x')).grund,
             std::string("Der Name der Gruppe ist zu lang für einen Link (41 Zeichen, höchstens 40): bitte kürzen."));
    QCOMPARE(stunde.teilen({"100", "0", "0.1", "0.05", "60"}, false, false, false, "Rot").fragment.find("gruppe"),
             std::string::npos);

    // The collection taken back at once; its links then join again.
    Stunde klasse;
    klasse.ergebnisse_sammeln(rot + " " + blau);
    QCOMPARE(klasse.messreihe().zeilen(), std::size_t(3));
    QVERIFY(klasse.sammlung_zuruecknehmbar());
    QCOMPARE(klasse.sammlung_zuruecknehmen().geaendert & Stunde::reihe, unsigned(Stunde::reihe));
    QCOMPARE(klasse.messreihe().zeilen(), std::size_t(0));
    QVERIFY(!klasse.sammlung_zuruecknehmbar());
    klasse.ergebnisse_sammeln(rot);
    QCOMPARE(klasse.messreihe().zeilen(), std::size_t(2));
    // Not once the Messreihe has changed otherwise.
    klasse.berechnen({"1", "0", "0.5", "0.5", "3"});
    QVERIFY(!klasse.sammlung_zuruecknehmbar());
    QCOMPARE(klasse.sammlung_zuruecknehmen().geaendert, unsigned(Stunde::nichts));

    // A text without links says what to paste.
    QVERIFY(stunde.ergebnisse_sammeln("nur Worte").meldung.starts_with("Im Text steht kein Link."));
}

// The camera sees each code over and over while it is held up: every code
// joins once, says what it brought, and all it read go back in one undo.
void TestLinksImText::collects_codes_one_at_a_time()
{
    Stunde stunde;
    QVERIFY(stunde.berechnen({"100", "0", "0.1", "0.05", "60"}).meldung.empty());
    const std::string rot = "https://schule.example/d.html#m=100_0_0.1_0.05_60&m=200_0_0.1_0.05_60&gruppe=Rot";
    const std::string gruppe_blau = "file:///d.html#m=50_50_0.1_0.05_60&gruppe=Gruppe+Blau";
    const std::string ohne = "#m=300_0_0.1_0.05_60";
    const auto worte = [&stunde] { return QString::fromStdString(stunde.code_in_worten()); };

    stunde.kamera_beginnen();
    QCOMPARE(QString::fromStdString(stunde.kamera_aus_in_worten()), QStringLiteral("Die Kamera ist aus."));
    QVERIFY(stunde.code_sammeln(rot)->geaendert & Stunde::reihe);
    QCOMPARE(worte(), QStringLiteral("Gruppe Rot: 2 Zeilen"));
    QCOMPARE(QString::fromStdString(stunde.kamera_aus_in_worten()), QStringLiteral("Die Kamera ist aus. 1 QR-Code gelesen."));
    for (int again = 0; again < 3; ++again)
        QVERIFY(!stunde.code_sammeln(rot)); // seen: passed over
    stunde.code_sammeln(gruppe_blau);
    QCOMPARE(worte(), QStringLiteral("Gruppe Blau: 1 Zeile"));
    stunde.code_sammeln(ohne);
    QCOMPARE(worte(), QStringLiteral("Link 3: 1 Zeile"));
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(5));
    QCOMPARE(stunde.messreihe().messung(4).gruppe, std::string("Link 3"));
    QCOMPARE(stunde.werte()->at(0), 100.0); // the run shown stays

    // Codes that are none of the program's links, or hold no rows.
    for (const char *fremd : {"WIFI:S:Schule;T:WPA;P:geheim;;", "https://a.example/ https://b.example/", ""}) {
        const Stunde::Antwort antwort = stunde.code_sammeln(fremd).value();
        QVERIFY2(antwort.meldung.starts_with("Der QR-Code enthält keinen Link zur Aufgabe."), fremd);
        QVERIFY(worte().isEmpty());
    }
    QCOMPARE(QString::fromStdString(stunde.code_sammeln("#m=1_2_3")->meldung),
             QStringLiteral("Link 4: Dieser Link enthält keine Aufgabe, die sich lesen lässt. Bitte den Link prüfen oder "
                            "die Werte von Hand eingeben."));
    QCOMPARE(QString::fromStdString(stunde.code_sammeln("#a=1")->meldung),
             QStringLiteral("Link 4: Er enthält keine Zeilen der Messreihe. Bitte beim Teilen „Messreihe mitgeben“ wählen."));
    QCOMPARE(QString::fromStdString(stunde.kamera_aus_in_worten()), QStringLiteral("Die Kamera ist aus. 8 QR-Codes gelesen."));

    // Started again, codes that are in already leave the collection as it
    // was: one undo takes all the camera read; then the codes join again,
    // as a new collection.
    stunde.kamera_beginnen();
    stunde.code_sammeln(rot);
    QCOMPARE(worte(), QStringLiteral("Gruppe Rot: schon in der Messreihe"));
    QVERIFY(stunde.sammlung_zuruecknehmbar());
    stunde.sammlung_zuruecknehmen();
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(1));
    stunde.kamera_beginnen();
    stunde.code_sammeln(gruppe_blau);
    QCOMPARE(worte(), QStringLiteral("Gruppe Blau: 1 Zeile"));
    // A run between two codes starts a new collection: undo leaves the run's row.
    QVERIFY(stunde.berechnen({"10", "0", "0.5", "0.5", "3"}).meldung.empty());
    stunde.code_sammeln(rot);
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(5));
    stunde.sammlung_zuruecknehmen();
    QCOMPARE(stunde.messreihe().zeilen(), std::size_t(3));
    QCOMPARE(stunde.messreihe().messung(2).werte[0], 10.0);
}

QTEST_GUILESS_MAIN(TestLinksImText)
#include "test_links_im_text.moc"
