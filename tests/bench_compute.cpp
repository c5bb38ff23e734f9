// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a click on "Berechnung" takes until the list and the plot have
// been painted, and how long copying every line of a 10000-turn run takes.
// Run offscreen, for example:
//   QT_QPA_PLATFORM=offscreen build/tests/bench_compute -median 21
#include "application_style.h"
#include "form1.h"
#include "lesson_store.h"
#include "stoerung_window.h"
#include "messreihe_window.h"
#include "form_fields.h"
#include "messreihe_model.h"
#include "model_fit.h"
#include "reaktion_anpassung.h"
#include "reaktion_plot.h"
#include "reaktion_window.h"
#include "reaktions_versuch.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>

#include <cmath>
#include <utility>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QPushButton>
#include <QtTest>
#include <QTemporaryDir>

// Three disturbances, the last after turn 8000, as a task link sets them.
constexpr std::string_view drei_stoerungen = "#s=2000_100___&s=5000__-50_0.2_&s=8000____0.1";

// Thirty groups' links of five rows each, as a chat writes them.
QStringList thirty_groups_links(bool vorhersagen = false)
{
    QStringList links;
    for (int g = 0; g < 30 && vorhersagen; ++g)
        links << QStringLiteral("Gruppe %1: https://schule.example/dornavel.html#m=100_0_0.1_0.05_60&mv=1_%2_%3_j_n_w"
                                "&gruppe=Gruppe+%1.")
                     .arg(g).arg(30 + g).arg(70 - g);
    for (int g = 0; g < 30 && !vorhersagen; ++g) {
        QStringList rows;
        for (int r = 0; r < 5; ++r)
            rows << QStringLiteral("m=%1_0_0.1_0.05_60").arg(100 + 10 * g + r);
        links << QStringLiteral("Gruppe %1: https://schule.example/dornavel.html#%2&gruppe=Gruppe+%1.")
                     .arg(g).arg(rows.join('&'));
    }
    return links;
}

class BenchCompute : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { apply_application_style(*qApp); }
    void click_until_painted_data();
    void click_until_painted();
    void switch_the_view();
    void collect_thirty_links_data();
    void collect_thirty_links();
    void keep_save_and_open_150_rows_data();
    void keep_save_and_open_150_rows();
    void copy_all_lines();
    void fit_hundred_turns();
    void reaction_ten_thousand_turns();
    void reaction_click_until_painted_data();
    void reaction_click_until_painted();
    void reaction_fit_hundred_turns();
};

// A list longer than its box gets a scroll bar, and painting that costs
// more than the extra lines and curve points; the rows with the scroll bar
// shown either way tell the two apart.
void BenchCompute::click_until_painted_data()
{
    QTest::addColumn<QString>("turns");
    QTest::addColumn<bool>("scroll_bar_shown");
    QTest::addColumn<bool>("compared");
    QTest::addColumn<int>("rows"); // in the Messreihe, its window open, before each click adds one
    QTest::addColumn<bool>("disturbed"); // three times, the last at turn 8000
    QTest::addColumn<bool>("uebergaenge"); // the view of the transfers on
    QTest::addColumn<bool>("gleichzeitig"); // the rule "gleichzeitig" chosen
    QTest::newRow("10 turns") << "10" << false << false << -1 << false << false << false;
    QTest::newRow("1000 turns") << "1000" << false << false << -1 << false << false << false;
    QTest::newRow("10000 turns") << "10000" << false << false << -1 << false << false << false;
    QTest::newRow("10 turns, scroll bar shown") << "10" << true << false << -1 << false << false << false;
    QTest::newRow("10000 turns, scroll bar shown") << "10000" << true << false << -1 << false << false << false;
    QTest::newRow("10000 turns, gleichzeitig") << "10000" << false << false << -1 << false << false << true;
    // Each click adds a row (another k2 than the one before) and ten runs
    // of 10000 turns are drawn beside it.
    QTest::newRow("10000 turns, a row added, ten runs compared") << "10000" << false << true << -1 << false << false << false;
    // A class's runs: a row added to the Messreihe in its window, empty,
    // holding forty rows (more than the window shows: every row it shows is
    // painted) and holding a thousand.
    QTest::newRow("1000 turns, a row added, Messreihe empty") << "1000" << false << false << 0 << false << false << false;
    QTest::newRow("1000 turns, a row added, forty rows") << "1000" << false << false << 40 << false << false << false;
    QTest::newRow("1000 turns, a row added, a thousand rows") << "1000" << false << false << 1000 << false << false << false;
    QTest::newRow("10000 turns, three disturbances, a row added, ten runs compared")
        << "10000" << false << true << -1 << true << false << false;
    QTest::newRow("10000 turns, three disturbances, a row added, ten runs compared, gleichzeitig")
        << "10000" << false << true << -1 << true << false << true;
    QTest::newRow("10000 turns, three disturbances, a row added, ten runs compared, the view Übergänge on")
        << "10000" << false << true << -1 << true << true << false;
}

void BenchCompute::click_until_painted()
{
    QFETCH(QString, turns);
    QFETCH(bool, scroll_bar_shown);
    QFETCH(bool, compared);
    QFETCH(int, rows);
    QFETCH(bool, disturbed);
    QFETCH(bool, uebergaenge);
    QFETCH(bool, gleichzeitig);
    Form1 form;
    if (gleichzeitig)
        form.findChild<QAction *>(QStringLiteral("regel_gleichzeitig"))->trigger();
    if (disturbed)
        form.aufgabe_einsetzen(drei_stoerungen);
    if (scroll_bar_shown) {
        form.findChild<QListView *>(QStringLiteral("list_ausgabe"))
            ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *berechnung = form.findChild<QPushButton *>(QStringLiteral("berechnung"));
    if (compared) {
        for (int run = 0; run < 10; ++run) {
            type_into_fields(form, {"1000", "0", QString::number(0.1 + 0.02 * run), "0.05", turns});
            berechnung->click();
        }
        MessreiheModel *reihe = form.messreihe();
        for (int row = 0; row < 10; ++row)
            reihe->setData(reihe->index(row, MessreiheModel::im_diagramm_spalte), Qt::Checked, Qt::CheckStateRole);
        QCOMPARE(form.stunde().verglichen().size(), std::size_t(10));
    }
    if (rows >= 0) {
        for (int run = 0; run < rows; ++run) {
            type_into_fields(form, {QString::number(2000 + run), "0", "0.1", "0.05", "10"});
            berechnung->click();
        }
        form.messreihe_zeigen();
        QCOMPARE(form.messreihe()->rowCount(), rows);
    }
    type_into_fields(form, {"1000", "0", "0.1", "0.05", turns});
    if (uebergaenge)
        form.findChild<QAction *>(QStringLiteral("uebergaenge_zeigen"))->trigger();
    auto *k2 = form.findChild<QLineEdit *>(QStringLiteral("text_k2"));
    int round = 0;

    QBENCHMARK {
        if (compared)
            k2->setText(++round % 2 ? QStringLiteral("0.06") : QStringLiteral("0.05"));
        if (rows >= 0)
            k2->setText(QString::number(0.05 + ++round / 100000.0));
        berechnung->click();
        // The list lays out its items on a zero timer; that work counts too.
        QCoreApplication::processEvents();
        form.repaint();
        if (rows >= 0)
            form.messreihe_fenster()->repaint();
    }
    QCOMPARE(form.stunde().simulation().spruenge().size(), std::size_t(disturbed ? 3 : 0));
}

// The view "Übergänge" switched on and off by turns over a 10000-turn run
// with three disturbances and ten runs compared, until painted.
void BenchCompute::switch_the_view()
{
    Form1 form;
    form.aufgabe_einsetzen(drei_stoerungen);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *berechnung = form.findChild<QPushButton *>(QStringLiteral("berechnung"));
    for (int run = 0; run < 10; ++run) {
        type_into_fields(form, {"1000", "0", QString::number(0.1 + 0.02 * run), "0.05", "10000"});
        berechnung->click();
    }
    MessreiheModel *reihe = form.messreihe();
    for (int row = 0; row < 10; ++row)
        reihe->setData(reihe->index(row, MessreiheModel::im_diagramm_spalte), Qt::Checked, Qt::CheckStateRole);
    type_into_fields(form, {"1000", "0", "0.1", "0.05", "10000"});
    berechnung->click();
    QCOMPARE(form.stunde().simulation().spruenge().size(), std::size_t(3));
    auto *view = form.findChild<QAction *>(QStringLiteral("uebergaenge_zeigen"));
    QBENCHMARK {
        view->trigger();
        QCoreApplication::processEvents();
        form.repaint();
    }
}

// Thirty groups' links of five rows pasted at once into "Ergebnisse
// sammeln", until the Messreihe's window is painted; the collection before
// is taken back first, in the same round. Or thirty links of a row and its
// prediction each, until the table and the class's summary are painted.
void BenchCompute::collect_thirty_links_data()
{
    QTest::addColumn<bool>("vorhersagen");
    QTest::newRow("five rows each") << false;
    QTest::newRow("a row and its prediction each") << true;
}

void BenchCompute::collect_thirty_links()
{
    QFETCH(bool, vorhersagen);
    Form1 form;
    form.show();
    form.messreihe_zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QStringList links = thirty_groups_links(vorhersagen);
    form.messreihe_fenster()->findChild<QPushButton *>(QStringLiteral("ergebnisse_sammeln"))->click();
    auto *dialog = form.findChild<QDialog *>(QStringLiteral("sammeln"));
    dialog->findChild<QPlainTextEdit *>(QStringLiteral("sammeln_text"))->setPlainText(links.join('\n'));
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("sammeln_ok"));
    auto *undo = dialog->findChild<QPushButton *>(QStringLiteral("sammeln_rueckgaengig"));
    QBENCHMARK {
        if (undo->isEnabled())
            undo->click();
        ok->click();
        QCoreApplication::processEvents();
        form.messreihe_fenster()->repaint();
        dialog->repaint();
    }
    QCOMPARE(form.messreihe()->rowCount(), vorhersagen ? 30 : 150);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("sammeln_status"))->text().contains(QStringLiteral("stimmt: 30 von 30")),
             vorhersagen);
}

// A class's table of 150 rows with 200 measured values: kept after a
// change (written 0.3 s after the click, not in it), saved as a file, and
// that file opened into an empty window until its rows are painted.
void BenchCompute::keep_save_and_open_150_rows_data()
{
    QTest::addColumn<int>("was");
    QTest::newRow("kept") << 0;
    QTest::newRow("saved") << 1;
    QTest::newRow("opened") << 2;
}

void BenchCompute::keep_save_and_open_150_rows()
{
    QFETCH(int, was);
    QTemporaryDir folder;
    Form1 form;
    LessonStore store(folder.filePath(QStringLiteral("dornavel_ab")));
    form.aufbewahren_in(&store);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QStringList links = thirty_groups_links();
    form.messreihe_zeigen();
    form.messreihe_fenster()->findChild<QPushButton *>(QStringLiteral("ergebnisse_sammeln"))->click();
    QWidget *dialog = form.findChild<QDialog *>(QStringLiteral("sammeln"));
    dialog->findChild<QPlainTextEdit *>(QStringLiteral("sammeln_text"))->setPlainText(links.join('\n'));
    dialog->findChild<QPushButton *>(QStringLiteral("sammeln_ok"))->click();
    dialog->close();
    QString values;
    for (int t = 0; t < 200; ++t)
        values += QStringLiteral("%1\t%2\t%3\n").arg(t).arg(1000 - t).arg(t);
    form.messreihe_fenster()->findChild<QPlainTextEdit *>()->setPlainText(values);
    QCOMPARE(form.messreihe()->rowCount(), 150);
    const QString file = folder.filePath(QStringLiteral("Messreihe.dornavel"));
    QVERIFY(form.speichern_unter(file));
    Form1 empty;
    empty.show();
    empty.messreihe_zeigen();
    int round = 0;
    QBENCHMARK {
        if (was == 0) {
            input_field(form, 0)->setText(QString::number(++round));
            QVERIFY(store.write_now());
        } else if (was == 1) {
            QVERIFY(form.speichern_unter(file));
        } else {
            empty.neu_beginnen();
            empty.dateien_oeffnen({file});
            QCoreApplication::processEvents();
            empty.messreihe_fenster()->repaint();
        }
    }
    if (was == 2)
        QCOMPARE(empty.messreihe()->rowCount(), 150);
}

void BenchCompute::copy_all_lines()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    type_into_fields(form, {"1000", "0", "0.1", "0.05", "10000"});
    form.findChild<QPushButton *>(QStringLiteral("berechnung"))->click();
    auto *list = form.findChild<QListView *>(QStringLiteral("list_ausgabe"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);

    QBENCHMARK {
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    }
    QCOMPARE(QApplication::clipboard()->text().count(QLatin1Char('\n')), 10002);
}

// The fit for 100 measured turns up to turn 1000, with a little noise.
void BenchCompute::fit_hundred_turns()
{
    Simulation made;
    made.berechne_spielzuege(1000, 0, 0.013, 0.004, 1000);
    std::vector<Messwert> werte;
    for (int turn = 0; turn <= 1000; turn += 10) {
        const double wobble = 1.0 + 0.01 * ((turn * 7919) % 13 - 6) / 6.0;
        werte.push_back({turn, std::round(made.anzahl_a()[std::size_t(turn)] * wobble),
                         std::round(made.anzahl_b()[std::size_t(turn)] * wobble)});
    }
    QBENCHMARK {
        const auto fit = modell_anpassen(werte, 1000, 0);
        QVERIFY(std::holds_alternative<Anpassung>(fit));
    }
    static bool told = false;
    if (!std::exchange(told, true))
        qInfo("%s", anpassung_in_worten(std::get<Anpassung>(modell_anpassen(werte, 1000, 0))).c_str());
}

// The core's part of a click for the ammonia synthesis, 10000 turns and
// three disturbances: the run, its list, words, curves and row (the
// windows that draw them come with the reaction's region).
void BenchCompute::reaction_ten_thousand_turns()
{
    ReaktionsVersuch versuch;
    versuch.beispiel_waehlen(2);
    // The turn, a change of N2, H2 and NH3, k1, k2, V, T, the catalyst.
    const std::vector<std::vector<std::string>> stoerungen{{"2000", "", "1", "", "", "", "", "", ""},
                                                          {"5000", "0.5", "", "-0.2", "", "", "", "", ""},
                                                          {"8000", "", "", "", "0.03", "", "", "", ""}};
    for (std::size_t z = 0; z < stoerungen.size(); ++z) {
        versuch.stoerung_hinzufuegen();
        for (std::size_t spalte = 0; spalte < stoerungen[z].size(); ++spalte)
            versuch.stoerung_tippen(z, spalte, stoerungen[z][spalte]);
    }
    QBENCHMARK {
        QVERIFY(versuch.berechnen("0.002", "0.002", "10000").meldung.empty());
        QVERIFY(versuch.liste().size() > 10000);
        QVERIFY(!versuch.worte().empty());
        QCOMPARE(versuch.kurven().size(), std::size_t(3));
    }
}

// The same click in the window "Reaktion", until the window is painted:
// alone, and with ten runs of 10000 turns compared beside it.
void BenchCompute::reaction_click_until_painted_data()
{
    QTest::addColumn<int>("compared");
    // The disturbances of the amounts and k1, or of the volume, the
    // temperature and a catalyst with the view "Q und K" on.
    QTest::addColumn<bool>("heat");
    QTest::newRow("three disturbances") << 0 << false;
    QTest::newRow("three disturbances, ten runs compared") << 10 << false;
    QTest::newRow("volume, temperature, catalyst, Q und K") << 0 << true;
}

void BenchCompute::reaction_click_until_painted()
{
    QFETCH(int, compared);
    QFETCH(bool, heat);
    Form1 form;
    form.show();
    form.reaktion_zeigen();
    ReaktionWindow *fenster = form.reaktion_fenster();
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    auto *beispiele = fenster->findChild<QComboBox *>(QStringLiteral("reaktion_beispiele"));
    beispiele->setCurrentIndex(3);
    emit beispiele->activated(3);
    auto *berechnung = form.findChild<QPushButton *>(QStringLiteral("berechnung"));
    // Ten rows, each another k1, all ticked for comparison.
    for (int row = 0; row < compared; ++row) {
        type_into_fields(form, {"", "", QString::number(0.0015 + 0.0001 * row), "0.002", "10000"});
        berechnung->click();
    }
    if (compared > 0) {
        QCoreApplication::processEvents();
        auto *tabelle = fenster->findChild<QTableView *>(QStringLiteral("reaktion_tabelle_1"));
        for (int row = 0; row < compared; ++row)
            tabelle->model()->setData(tabelle->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        QCOMPARE(fenster->plot()->verglichen().size(), std::size_t(3 * compared));
    }
    type_into_fields(form, {"", "", "0.002", "0.002", "10000"});
    const std::vector<std::pair<QString, QString>> stoerungen = heat
        ? std::vector<std::pair<QString, QString>>{{"reaktion_stoerung1_nach", "2000"}, {"reaktion_stoerung1_v", "0.5"},
                                                   {"reaktion_stoerung2_nach", "5000"}, {"reaktion_stoerung2_t", "750"},
                                                   {"reaktion_stoerung3_nach", "8000"}, {"reaktion_stoerung3_kat", "2"}}
        : std::vector<std::pair<QString, QString>>{{"reaktion_stoerung1_nach", "2000"}, {"reaktion_stoerung1_n1", "1"},
                                                   {"reaktion_stoerung2_nach", "5000"}, {"reaktion_stoerung2_n0", "0.5"},
                                                   {"reaktion_stoerung3_nach", "8000"}, {"reaktion_stoerung3_k1", "0.003"}};
    auto *hinzufuegen = fenster->findChild<QPushButton *>(QStringLiteral("reaktion_stoerung_hinzufuegen"));
    for (const auto &[name, text] : stoerungen) {
        if (!fenster->findChild<QLineEdit *>(name))
            hinzufuegen->click();
        auto *feld = fenster->findChild<QLineEdit *>(name);
        feld->setText(text);
        emit feld->textEdited(text);
    }
    if (heat)
        fenster->findChild<QPushButton *>(QStringLiteral("reaktion_q_und_k"))->click();
    QBENCHMARK {
        berechnung->click();
        QCoreApplication::processEvents();
        fenster->repaint();
    }
    QVERIFY(form.stunde().reaktion().rechnung().has_value());
    QCOMPARE(form.stunde().reaktion().rechnung()->lauf.spruenge.size(), std::size_t(3));
    QCOMPARE(form.stunde().reaktion().q_und_k(), heat);
}

// k1 and k2 fitted to 100 measured turns of two species up to turn 1000.
void BenchCompute::reaction_fit_hundred_turns()
{
    ReaktionsVersuch versuch;
    versuch.gleichung_setzen("N2 + 3 H2 ⇌ 2 NH3");
    versuch.feld_tippen(1, "3");
    QVERIFY(versuch.berechnen("0.0005", "0.0005", "1000").meldung.empty());
    const ReaktionsLauf &lauf = versuch.rechnung()->lauf;
    std::vector<ReaktionsMesswert> werte;
    for (int t = 10; t <= 1000; t += 10) {
        for (const std::size_t stoff : {std::size_t(0), std::size_t(2)})
            werte.push_back({t, stoff, std::round(lauf.n[stoff][std::size_t(t)] * 1000) / 1000});
    }
    const Reaktion reaktion = *versuch.reaktion();
    const std::vector<double> anfang{1, 3, 0};
    QBENCHMARK {
        QVERIFY(std::holds_alternative<ReaktionsAnpassung>(reaktion_anpassen(reaktion, anfang, 1.0, werte)));
    }
}

QTEST_MAIN(BenchCompute)
#include "bench_compute.moc"
