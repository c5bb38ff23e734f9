// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop program's command line: a task link, help, the version, and
// what it refuses.
#include "command_line.h"

#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void files_of_saved_lessons();
    void help_names_the_link();
};

void TestCommandLine::reads_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("aktion");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("fehler");

    // The enum travels through the table as int, so it needs no registration with Qt's meta-type
    // system.
    const int starten = int(Befehlszeile::Aktion::starten);
    const int hilfe = int(Befehlszeile::Aktion::hilfe);
    const int version = int(Befehlszeile::Aktion::version);
    const int fehler = int(Befehlszeile::Aktion::fehler);
    QTest::newRow("nothing") << QStringList{} << starten << "" << "";
    QTest::newRow("a link") << QStringList{"#a=1&z=3"} << starten << "#a=1&z=3" << "";
    QTest::newRow("a whole link") << QStringList{"https://schule.example/dornavel.html#z=3"} << starten
                                  << "https://schule.example/dornavel.html#z=3" << "";
    QTest::newRow("an empty argument") << QStringList{""} << starten << "" << "";
    // A fragment with nothing in it counts as no link, both alone and at the end of a whole
    // address.
    QTest::newRow("a lone #") << QStringList{"#"} << starten << "" << "";
    QTest::newRow("a link with an empty fragment") << QStringList{"https://schule.example/dornavel.html#"} << starten << "" << "";
    // %E2%82 is a UTF-8 sequence cut short; the command line hands it on unchanged rather than
    // refusing it.
    QTest::newRow("a link that cannot be read is the window's to tell") << QStringList{"#a=%E2%82"} << starten << "#a=%E2%82" << "";
    // After -- a leading dash no longer marks an option.
    QTest::newRow("a link after --") << QStringList{"--", "-a=1"} << starten << "-a=1" << "";
    QTest::newRow("--help") << QStringList{"--help"} << hilfe << "" << "";
    // Help wins over the link before it, and the link is dropped.
    QTest::newRow("-h after a link") << QStringList{"#a=1", "-h"} << hilfe << "" << "";
    QTest::newRow("--version") << QStringList{"--version"} << version << "" << "";
    QTest::newRow("an unknown option") << QStringList{"--farbe"} << fehler << "" << "dornavel: unbekannte Option \u201e--farbe\u201c";
    // Only the option is named: reading ends there, before xcb could count as a link.
    QTest::newRow("a toolkit option") << QStringList{"-platform", "xcb"} << fehler << "" << "dornavel: unbekannte Option \u201e-platform\u201c";
    QTest::newRow("two links") << QStringList{"#a=1", "#a=2"} << fehler << "" << "dornavel: nur ein Aufgabenlink ist m\u00f6glich";
    // An empty argument still counts towards the limit of one, though alone it means no link.
    QTest::newRow("a second, empty argument") << QStringList{"#a=1", ""} << fehler << "" << "dornavel: nur ein Aufgabenlink ist m\u00f6glich";
}

void TestCommandLine::reads()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, aktion);
    QFETCH(QString, link);
    QFETCH(QString, fehler);
    // toStdString() yields UTF-8 whatever the locale is.
    std::vector<std::string> utf8;
    for (const QString &argument : arguments)
        utf8.push_back(argument.toStdString());
    const Befehlszeile befehlszeile = befehlszeile_lesen({utf8.begin(), utf8.end()});
    QCOMPARE(int(befehlszeile.aktion), aktion);
    QCOMPARE(QString::fromStdString(befehlszeile.link), link);
    QCOMPARE(QString::fromStdString(befehlszeile.fehler), fehler);
}

// Saved lessons beside a link, as "open with" and a double click hand them
// over: by their names' ending, whatever the case; a name with "#" is a
// link.
void TestCommandLine::files_of_saved_lessons()
{
    const Befehlszeile befehlszeile = befehlszeile_lesen(
        {"/home/lehrer/Messreihe 2027-01-04 Gruppe Rot.dornavel", "#a=1", "C:\\Stunde.DORNAVEL", "x#y.dornavel"});
    QCOMPARE(int(befehlszeile.aktion), int(Befehlszeile::Aktion::fehler));
    const Befehlszeile zwei = befehlszeile_lesen({"a.dornavel", "#a=1", "b.Dornavel"});
    QCOMPARE(int(zwei.aktion), int(Befehlszeile::Aktion::starten));
    QCOMPARE(zwei.link, std::string("#a=1"));
    QCOMPARE(zwei.dateien, (std::vector<std::string>{"a.dornavel", "b.Dornavel"}));
    QCOMPARE(befehlszeile_lesen({".dornavel"}).link, std::string(".dornavel"));
}

void TestCommandLine::help_names_the_link()
{
    const QString hilfe = QString::fromStdString(befehlszeile_hilfe());
    QVERIFY(hilfe.startsWith("Aufruf: dornavel [AUFGABENLINK] [DATEI.dornavel ...]\n"));
    QVERIFY(hilfe.contains("dornavel '#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1'"));
    QVERIFY(hilfe.contains("--version"));
    for (const char *piece : {"berechnung=1", "u=1", "m=A_B_k1_k2_Z", "w=Spielzug_A_B", "s=Spielzug_A_B_k1_k2",
                              "ms=Zeile_Spielzug_A_B_k1_k2", "g=1", "mg=Zeile", "\n  --  "})
        QVERIFY2(hilfe.contains(QString::fromUtf8(piece)), piece);
    QCOMPARE(QString::fromStdString(befehlszeile_version()).section('\n', 0, 0), QStringLiteral("dornavel 1.0"));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
