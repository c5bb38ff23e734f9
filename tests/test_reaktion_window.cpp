// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Reaktion" beside the program's window: an example or a typed
// equation, its fields, the run with the main fields' k1, k2 and turns, the
// list, the curves, the words and the Messreihe's tables.
#include "application_style.h"
#include "form1.h"
#include "form_fields.h"
#include "form_texts.h"
#include "modal_box_watcher.h"
#include "pdf_reader.h"
#include "print_dialog_probe.h"
#include "process_locale.h"
#include "reaktion_plot.h"
#include "reaktion_window.h"
#include "sammeln_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <memory>

class TestReaktionWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void an_example_runs_with_the_main_fields();
    void a_typed_equation_and_what_is_refused();
    void rows_of_two_reactions_in_their_own_tables();
    void a_reaction_s_task_from_a_link();
    void a_disturbance_compresses_the_ammonia();
    void measured_values_drawn_and_fitted();
    void the_reaction_s_protocol();
    void a_group_s_rows_collected();
    void rows_at_two_temperatures();
    void narrow_the_fields_stand_one_under_the_other();

private:
    template<typename T> T *in_window(const char *name) const;
    void choose(int auswahl) const;
    QList<ModalBoxWatcher::Seen> click(QPushButton *button) const;

    std::unique_ptr<Form1> form;
};

void TestReaktionWindow::initTestCase()
{
    adopt_environment_locale();
    apply_application_style(*qApp);
}

void TestReaktionWindow::init()
{
    form = std::make_unique<Form1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // By its keys, as the menu "Reaktion" does.
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(form->reaktion_fenster() && form->reaktion_fenster()->isVisible());
}

void TestReaktionWindow::cleanup()
{
    form.reset();
}

template<typename T> T *TestReaktionWindow::in_window(const char *name) const
{
    T *found = form->reaktion_fenster()->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

void TestReaktionWindow::choose(int auswahl) const
{
    auto *beispiele = in_window<QComboBox>("reaktion_beispiele");
    beispiele->setCurrentIndex(auswahl);
    emit beispiele->activated(auswahl);
}

QList<ModalBoxWatcher::Seen> TestReaktionWindow::click(QPushButton *button) const
{
    ModalBoxWatcher watcher;
    QTest::mouseClick(button, Qt::LeftButton);
    return watcher.seen();
}

void TestReaktionWindow::an_example_runs_with_the_main_fields()
{
    QCOMPARE(in_window<QComboBox>("reaktion_beispiele")->itemText(0), QStringLiteral("Spiel: A ⇌ B"));
    QCOMPARE(in_window<QLineEdit>("reaktion_gleichung")->text(), QStringLiteral("Spiel: A ⇌ B"));
    auto *text_a = input_field(*form, 0);
    QVERIFY(!text_a->isReadOnly());
    choose(1);
    QCOMPARE(in_window<QLineEdit>("reaktion_gleichung")->text(), QStringLiteral("Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser"));
    // The amounts here, the constants and turns in the main fields.
    QCOMPARE(in_window<QLineEdit>("reaktion_anfang_0")->text(), QStringLiteral("1"));
    QCOMPARE(in_window<QLineEdit>("reaktion_volumen")->text(), QStringLiteral("1"));
    QCOMPARE(field_texts(*form).mid(2), (QStringList{"0.1", "0.025", "150"}));
    QVERIFY(text_a->isReadOnly() && input_field(*form, 1)->isReadOnly());
    QCOMPARE(text_a->accessibleDescription(), QStringLiteral("Die Stoffmengen am Anfang stehen unter „Reaktion“."));
    QCOMPARE(in_window<QLabel>("reaktion_einheiten")->text(), QStringLiteral("k1 in L/(mol·Spielzug), k2 in L/(mol·Spielzug)"));

    // "Berechnung" on the program's window runs the reaction.
    QVERIFY(click(form->findChild<QPushButton *>(QStringLiteral("berechnung"))).isEmpty());
    const QAbstractItemModel *liste = in_window<QTableView>("reaktion_liste")->model();
    QCOMPARE(liste->rowCount(), 151);
    QCOMPARE(liste->headerData(1, Qt::Horizontal).toString(), QStringLiteral("n(Ethansäure) in mol"));
    QCOMPARE(liste->index(150, 3).data().toString(), QStringLiteral("0,667"));
    QCOMPARE(form->reaktion_fenster()->plot()->kurven().size(), std::size_t(4));
    QVERIFY(in_window<QLabel>("reaktion_worte")->text().contains(
        QStringLiteral("Aus K_c = 4 und den Anfangsstoffmengen: 0,667 mol Ethylethanoat im Gleichgewicht.")));
    QCOMPARE(form->reaktion_fenster()->plot()->accessibleDescription(), in_window<QLabel>("reaktion_worte")->text());
    QVERIFY(!form->reaktion_fenster()->plot()->bild().isNull());
    // The game's own list stays as it was.
    QCOMPARE(form->findChild<QListView *>(QStringLiteral("list_ausgabe"))->model()->rowCount(), 0);

    // Back to the game: its fields and its run.
    choose(0);
    QVERIFY(!text_a->isReadOnly());
    QVERIFY(text_a->accessibleDescription().isEmpty());
    QVERIFY(!in_window<QLabel>("reaktion_einheiten")->isVisibleTo(form->reaktion_fenster()));
    type_into_fields(*form, {"100", "0", "0.1", "0.05", "20"});
    QVERIFY(click(form->findChild<QPushButton *>(QStringLiteral("berechnung"))).isEmpty());
    QCOMPARE(form->findChild<QListView *>(QStringLiteral("list_ausgabe"))->model()->rowCount(), 22);
}

void TestReaktionWindow::a_typed_equation_and_what_is_refused()
{
    auto *gleichung = in_window<QLineEdit>("reaktion_gleichung");
    gleichung->setText(QStringLiteral("N2 + ⇌ NH3"));
    {
        ModalBoxWatcher watcher;
        QTest::keyClick(gleichung, Qt::Key_Return);
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(watcher.seen()[0].text, QStringLiteral("Reaktion: nach „+“ fehlt ein Stoff."));
    }
    QVERIFY(!form->reaktion_fenster()->findChild<QLineEdit *>(QStringLiteral("reaktion_anfang_0")));

    gleichung->setText(QStringLiteral("H2 + I2 <=> 2HI"));
    QTest::mouseClick(in_window<QPushButton>("reaktion_uebernehmen"), Qt::LeftButton);
    auto *hi = in_window<QLineEdit>("reaktion_anfang_2");
    QCOMPARE(hi->text(), QStringLiteral("0"));
    // Tab reaches the new fields in their place: after the choice, before
    // "Berechnung".
    QApplication::setActiveWindow(form->reaktion_fenster());
    QApplication::processEvents(); // the layout shows the new fields
    in_window<QComboBox>("reaktion_beispiele")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), in_window<QLineEdit>("reaktion_anfang_0"));
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), in_window<QPushButton>("reaktion_stoerung_hinzufuegen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), in_window<QPushButton>("reaktion_berechnung"));
    type_into_fields(*form, {"", "", "0.1", "0.002", "50"});
    // A typed amount the reading rule refuses: the message, no run.
    hi->clear();
    QTest::keyClicks(hi, QStringLiteral("-1"));
    const QList<ModalBoxWatcher::Seen> refused = click(in_window<QPushButton>("reaktion_berechnung"));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused[0].text, QStringLiteral("„n(HI) am Anfang in mol“ muss eine Zahl von 0 bis 1000000 sein."));
    QCOMPARE(in_window<QTableView>("reaktion_liste")->model()->rowCount(), 0);
    hi->clear();
    QTest::keyClicks(hi, QStringLiteral("0"));
    QVERIFY(click(in_window<QPushButton>("reaktion_berechnung")).isEmpty());
    QCOMPARE(in_window<QTableView>("reaktion_liste")->model()->rowCount(), 51);
    QCOMPARE(form->reaktion_fenster()->plot()->kurven()[2].name, std::string("HI"));
}

void TestReaktionWindow::rows_of_two_reactions_in_their_own_tables()
{
    choose(2);
    QVERIFY(click(in_window<QPushButton>("reaktion_berechnung")).isEmpty());
    choose(4);
    QVERIFY(click(in_window<QPushButton>("reaktion_berechnung")).isEmpty());
    choose(2);
    in_window<QLineEdit>("reaktion_anfang_0")->setText(QStringLiteral("2"));
    emit in_window<QLineEdit>("reaktion_anfang_0")->textEdited(QStringLiteral("2"));
    QVERIFY(click(in_window<QPushButton>("reaktion_berechnung")).isEmpty());
    auto *erste = in_window<QTableView>("reaktion_tabelle_1");
    auto *zweite = in_window<QTableView>("reaktion_tabelle_2");
    QCOMPARE(erste->accessibleName(), QStringLiteral("H2 + I2 ⇌ 2 HI"));
    QCOMPARE(erste->model()->rowCount(), 2);
    QCOMPARE(erste->model()->index(1, 2).data().toString(), QStringLiteral("2,000"));
    QCOMPARE(zweite->accessibleName(), QStringLiteral("2 NO2 ⇌ N2O4"));
    QCOMPARE(zweite->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("n(NO₂) am Anfang in mol"));
    // The first column ticks a row of the reaction typed for comparison, by
    // the keyboard too; a row of another reaction has no box.
    QCOMPARE(erste->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Vergleichen"));
    QCOMPARE(erste->model()->index(0, 0).data().toString(), QStringLiteral("Lauf 1"));
    QVERIFY(!(zweite->model()->flags(zweite->model()->index(0, 0)) & Qt::ItemIsUserCheckable));
    QApplication::setActiveWindow(form->reaktion_fenster());
    erste->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), erste);
    erste->setCurrentIndex(erste->model()->index(0, 0));
    QTest::keyClick(erste, Qt::Key_Space);
    QCOMPARE(erste->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(form->reaktion_fenster()->plot()->verglichen().size(), std::size_t(3));
    QCOMPARE(QApplication::focusWidget(), erste);
    QVERIFY2(form->reaktion_fenster()->plot()->accessibleDescription().endsWith(
                 QStringLiteral("Zum Vergleich grau: Lauf 1 mit 1,559 mol HI am Ende.")),
             qPrintable(form->reaktion_fenster()->plot()->accessibleDescription()));
    QVERIFY(form->stunde().reaktion().stand().verglichen[0]);
    QTest::keyClick(erste, Qt::Key_Space);
    QVERIFY(form->reaktion_fenster()->plot()->verglichen().empty());
    // A row removed by its button, reached by Tab from its table, and
    // brought back by "Rückgängig", which takes the focus.
    auto *weg = in_window<QPushButton>("reaktion_tabelle_1_entfernen_1");
    erste->setFocus();
    QTest::keyClick(erste, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), weg);
    QTest::keyClick(weg, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), in_window<QPushButton>("reaktion_tabelle_1_entfernen_2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), zweite);
    QCOMPARE(weg->accessibleName(), QStringLiteral("Lauf 1 entfernen"));
    QTest::mouseClick(weg, Qt::LeftButton);
    QCOMPARE(in_window<QTableView>("reaktion_tabelle_1")->model()->rowCount(), 1);
    QCOMPARE(in_window<QLabel>("reaktion_messreihe_status")->text(),
             QStringLiteral("Lauf 1 von „H2 + I2 ⇌ 2 HI“ ist entfernt: „Rückgängig“ holt ihn zurück."));
    auto *zurueck = in_window<QPushButton>("reaktion_messreihe_rueckgaengig");
    QVERIFY(zurueck->isEnabled());
    QCOMPARE(QApplication::focusWidget(), zurueck);
    QTest::keyClick(zurueck, Qt::Key_Space);
    QCOMPARE(in_window<QTableView>("reaktion_tabelle_1")->model()->rowCount(), 2);
    QVERIFY(!zurueck->isEnabled());
    QCOMPARE(in_window<QLabel>("reaktion_messreihe_status")->text(), QStringLiteral("Die Zeile ist wieder da."));
    QTest::mouseClick(in_window<QPushButton>("reaktion_messreihe_kopieren"), Qt::LeftButton);
    QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("H2 + I2 ⇌ 2 HI\nReaktion\t")));
    QTest::mouseClick(in_window<QPushButton>("reaktion_messreihe_leeren"), Qt::LeftButton);
    QVERIFY(!form->reaktion_fenster()->findChild<QTableView *>(QStringLiteral("reaktion_tabelle_1")));
    QVERIFY(in_window<QLabel>("reaktion_messreihe_leer")->isVisibleTo(form->reaktion_fenster()));
}

// Opened with a reaction's task (the command line, a link handed over):
// the window shows it, the main fields take its k1, k2 and turns.
void TestReaktionWindow::a_reaction_s_task_from_a_link()
{
    ModalBoxWatcher watcher;
    form->aufgabe_einsetzen("#r=2+NO2+%E2%87%8C+N2O4&rn=2&rn=0&rv=10&rk1=1.7&rk2=0.01&rz=80&rb=1");
    QVERIFY2(watcher.seen().isEmpty(), qPrintable(watcher.seen().value(0).text));
    QCOMPARE(in_window<QLineEdit>("reaktion_gleichung")->text(), QStringLiteral("2 NO2 ⇌ N2O4"));
    QCOMPARE(in_window<QLineEdit>("reaktion_anfang_0")->text(), QStringLiteral("2"));
    QCOMPARE(in_window<QLineEdit>("reaktion_volumen")->text(), QStringLiteral("10"));
    QCOMPARE(field_texts(*form).mid(2), (QStringList{"1.7", "0.01", "80"}));
    QCOMPARE(in_window<QTableView>("reaktion_liste")->model()->rowCount(), 81);
    QVERIFY(input_field(*form, 0)->isReadOnly());
}

// Halving the volume after turn 150: a row of the disturbance's fields, its
// line in the list, at most three, and Tab through them to "Berechnung".
void TestReaktionWindow::a_disturbance_compresses_the_ammonia()
{
    choose(3);
    type_into_fields(*form, {"", "", "0.002", "0.002", "300"});
    auto *hinzufuegen = in_window<QPushButton>("reaktion_stoerung_hinzufuegen");
    QTest::mouseClick(hinzufuegen, Qt::LeftButton);
    auto *nach = in_window<QLineEdit>("reaktion_stoerung1_nach");
    QCOMPARE(nach->accessibleName(), QStringLiteral("Störung 1, nach Spielzug"));
    QTRY_COMPARE(form->reaktion_fenster()->focusWidget(), nach); // typed next
    QApplication::setActiveWindow(form->reaktion_fenster());
    QTest::keyClicks(nach, QStringLiteral("150"));
    // Tab goes on through the disturbance's fields.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), in_window<QLineEdit>("reaktion_stoerung1_n0"));
    QTest::keyClicks(in_window<QLineEdit>("reaktion_stoerung1_v"), QStringLiteral("0.5"));
    const QList<ModalBoxWatcher::Seen> gesehen = click(in_window<QPushButton>("reaktion_berechnung"));
    QVERIFY2(gesehen.isEmpty(), qPrintable(gesehen.value(0).text));
    const QAbstractItemModel *liste = in_window<QTableView>("reaktion_liste")->model();
    QCOMPARE(liste->index(151, 0).data().toString(), QStringLiteral("Störung nach Spielzug 150: V = 0,5 L"));
    // Q against K: compressed, Q falls by a factor 4 and the forward
    // reaction brings it back to K_c.
    auto *q_und_k = in_window<QPushButton>("reaktion_q_und_k");
    QTest::mouseClick(q_und_k, Qt::LeftButton);
    QVERIFY(q_und_k->isChecked());
    QCOMPARE(form->reaktion_fenster()->plot()->kurven().size(), std::size_t(2));
    QVERIFY(in_window<QLabel>("reaktion_worte")->text().contains(QStringLiteral("Nach der Störung nach Spielzug 150: Q")));
    QTest::mouseClick(q_und_k, Qt::LeftButton);
    QCOMPARE(form->reaktion_fenster()->plot()->kurven().size(), std::size_t(3));
    // "Übergänge" takes the place of "Q und K": ξ_hin and ξ_rück in the plot
    // and as the list's last two columns, said in the words.
    auto *uebergaenge = in_window<QPushButton>("reaktion_uebergaenge");
    const std::string_view beschreibung = shared_text("reaktion_uebergaenge_beschreibung");
    QCOMPARE(uebergaenge->accessibleDescription(), QString::fromUtf8(beschreibung.data(), qsizetype(beschreibung.size())));
    QTest::mouseClick(uebergaenge, Qt::LeftButton);
    QVERIFY(uebergaenge->isChecked() && !q_und_k->isChecked());
    QCOMPARE(form->reaktion_fenster()->plot()->kurven()[0].name, std::string("ξ_hin"));
    QCOMPARE(liste->headerData(liste->columnCount() - 1, Qt::Horizontal).toString(), QStringLiteral("ξ_rück in mol"));
    QVERIFY(in_window<QLabel>("reaktion_worte")->text().contains(QStringLiteral("Übergänge: Gleich schnell ab Spielzug")));
    QTest::mouseClick(uebergaenge, Qt::LeftButton);
    QCOMPARE(liste->headerData(liste->columnCount() - 1, Qt::Horizontal).toString(), QStringLiteral("n(NH₃) in mol"));
    QTest::mouseClick(q_und_k, Qt::LeftButton);
    QTest::mouseClick(hinzufuegen, Qt::LeftButton);
    QTest::mouseClick(hinzufuegen, Qt::LeftButton);
    QVERIFY(!hinzufuegen->isEnabled());
    QVERIFY(in_window<QLabel>("reaktion_stoerungen_voll")->text().startsWith(QStringLiteral("Höchstens 3 Störungen")));
    QTest::mouseClick(in_window<QPushButton>("reaktion_stoerung3_entfernen"), Qt::LeftButton);
    QTest::mouseClick(in_window<QPushButton>("reaktion_stoerung2_entfernen"), Qt::LeftButton);
    QVERIFY(hinzufuegen->isEnabled());
    QCOMPARE(form->stunde().reaktion().stoerungen().size(), std::size_t(1));
    QCOMPARE(in_window<QLineEdit>("reaktion_stoerung1_nach")->text(), QStringLiteral("150"));
}

// The class's measured amounts of the ester equilibrium, drawn over the run,
// K_c from them, the model fitted and its constants taken into the fields.
void TestReaktionWindow::measured_values_drawn_and_fitted()
{
    choose(1);
    QVERIFY(click(in_window<QPushButton>("reaktion_berechnung")).isEmpty());
    auto *messwerte = in_window<QPlainTextEdit>("reaktion_messwerte");
    QVERIFY(messwerte->isVisibleTo(form->reaktion_fenster()));
    messwerte->setPlainText(QStringLiteral("Spielzug\tEthansäure\tEthanol\tEthylethanoat\tWasser\n"
                                           "0\t1\t1\t0\t0\n10\t0,5\t0,5\t0,5\t0,5\n30\t0,36\t0,36\t0,64\t0,64\n"
                                           "60\t0,34\t0,34\t0,66\t0,66"));
    QVERIFY(click(in_window<QPushButton>("reaktion_einzeichnen")).isEmpty());
    QCOMPARE(in_window<QLabel>("reaktion_messwerte_worte")->text(),
             QStringLiteral("16 Messwerte eingezeichnet. K_c aus der eigenen Messung: 3,768 (im Modell 4,000)."));
    QVERIFY(!in_window<QPushButton>("reaktion_anpassung_uebernehmen")->isEnabled());
    QVERIFY(click(in_window<QPushButton>("reaktion_anpassen")).isEmpty());
    QVERIFY(in_window<QLabel>("reaktion_messwerte_worte")->text().contains(QStringLiteral("Angepasst an 16 Messwerte")));
    QTest::mouseClick(in_window<QPushButton>("reaktion_anpassung_uebernehmen"), Qt::LeftButton);
    const QStringList felder = field_texts(*form);
    QVERIFY2(felder[2] != QStringLiteral("0.1") && felder[2].startsWith(QStringLiteral("0.")), qPrintable(felder[2]));
    QCOMPARE(QString::fromStdString(form->stunde().reaktion().angepasste_felder()[1]), felder[3]);
    // A table that cannot be read says where.
    messwerte->setPlainText(QStringLiteral("Spielzug;HI\n1;2"));
    const QList<ModalBoxWatcher::Seen> gesehen = click(in_window<QPushButton>("reaktion_einzeichnen"));
    QCOMPARE(gesehen.size(), 1);
    QVERIFY(gesehen[0].text.startsWith(QStringLiteral("Messwerte, Zeile 1: „HI“ ist kein Stoff")));
}

// While a reaction is typed the Versuchsprotokoll is the reaction's, asked
// for by Ctrl+P in its window too: the equation and task, the model, every
// species in the figure's key, K_c and the rows; the game's again after.
void TestReaktionWindow::the_reaction_s_protocol()
{
    choose(1);
    QVERIFY(click(in_window<QPushButton>("reaktion_berechnung")).isEmpty());
    in_window<QPlainTextEdit>("reaktion_messwerte")->setPlainText(QStringLiteral("Spielzug\tEthylethanoat\n10\t0,5\n60\t0,66"));
    QVERIFY(click(in_window<QPushButton>("reaktion_einzeichnen")).isEmpty());
    QApplication::setActiveWindow(form->reaktion_fenster());
    auto *gleichung = in_window<QLineEdit>("reaktion_gleichung");
    gleichung->setFocus();
#ifdef Q_OS_WIN
    // Without a printer Windows' dialog cannot open, and the program says so.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        ModalBoxWatcher boxes;
        QTest::keyClick(gleichung, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(boxes.seen().size(), 1);
    }
#else
    QCOMPARE(print_dialog_seen([gleichung] { QTest::keyClick(gleichung, Qt::Key_P, Qt::ControlModifier); }),
             QStringLiteral("Protokoll drucken/") + form->reaktion_fenster()->objectName());
#endif

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("reaktion.pdf"));
    {
        QPdfWriter writer(pdf);
        form->protokoll_schreiben(writer);
    }
#ifdef Q_OS_WIN
    QSKIP("poppler, which reads the PDF back, runs on Linux");
#endif
    // The figure and the words on the first page; the rows turned, a line
    // a column, go on over the next.
    QVERIFY(pdf_pages(pdf) <= 2);
    QVERIFY(pdf_text(pdf, 1).contains(QStringLiteral("Abb. 1: Stoffmenge jedes Stoffs in mol je Spielzug")));
    QString printed;
    for (int page = 1; page <= pdf_pages(pdf); ++page)
        printed += pdf_text(pdf, page).simplified() + QLatin1Char(' ');
    for (const char *words :
         {"Reaktion: Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser; am Anfang n(Ethansäure) = 1 mol",
          "ξ_hin = k1 · V · c(Ethansäure) · c(Ethanol)", "Stoffmenge n in mol", "Messwerte Ethylethanoat",
          "Q = K_c = 4", "Messreihe: Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser", "Ausbeute in % 66,7",
          "2 Messwerte eingezeichnet.",
          "Aufgabe als Link: #r="})
        QVERIFY2(printed.contains(QString::fromUtf8(words)), words);
    for (const char *name : {"Ethansäure", "Ethanol", "Ethylethanoat", "Wasser"})
        QVERIFY2(printed.count(QString::fromUtf8(name)) >= 3, name);

    choose(0);
    {
        QPdfWriter writer(pdf);
        form->protokoll_schreiben(writer);
    }
    const QString game = pdf_text(pdf, 1).simplified();
    QVERIFY(game.contains(QStringLiteral("Teilchen A")));
    QVERIFY(!game.contains(QStringLiteral("Ethansäure")));
}

// "Ergebnisse sammeln" with a group's link of a reaction's rows: they join
// the window's table of that reaction, with the group's column.
void TestReaktionWindow::a_group_s_rows_collected()
{
    form->findChild<QAction *>(QStringLiteral("menue_ergebnisse_sammeln"))->trigger();
    auto *dialog = form->findChild<SammelnDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    dialog->findChild<QPlainTextEdit *>(QStringLiteral("sammeln_text"))
        ->setPlainText(QStringLiteral("#r=H2+%2B+I2+%E2%87%8C+2+HI&rm=1_1_0_1_0.1_0.002_100&rm=2_1_0_1_0.1_0.002_100&rg=Rot"));
    ModalBoxWatcher watcher;
    dialog->findChild<QPushButton *>(QStringLiteral("sammeln_ok"))->click();
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("sammeln_status"))->text(),
             QStringLiteral("2 Zeilen aus 1 Link in die Messreihe."));
    dialog->close();
    QVERIFY(watcher.seen().isEmpty());
    form->reaktion_zeigen();
    auto *tabelle = in_window<QTableView>("reaktion_tabelle_1");
    QCOMPARE(tabelle->accessibleName(), QStringLiteral("H2 + I2 ⇌ 2 HI"));
    // The group's column last, before the rows' buttons.
    const int letzte = tabelle->model()->columnCount() - 2;
    QCOMPARE(tabelle->model()->headerData(letzte, Qt::Horizontal).toString(), QStringLiteral("Gruppe"));
    QCOMPARE(tabelle->model()->index(1, letzte).data().toString(), QStringLiteral("Rot"));
    QCOMPARE(tabelle->model()->index(1, 2).data().toString(), QStringLiteral("2,000"));
}

// Two rows of the ammonia synthesis warmed to two temperatures: under their
// table what ln K_c against 1/T gives, which the table's description says.
void TestReaktionWindow::rows_at_two_temperatures()
{
    choose(3);
    type_into_fields(*form, {"", "", "0.002", "0.002", "3000"});
    QTest::mouseClick(in_window<QPushButton>("reaktion_stoerung_hinzufuegen"), Qt::LeftButton);
    QTest::keyClicks(in_window<QLineEdit>("reaktion_stoerung1_nach"), QStringLiteral("1"));
    auto *t = in_window<QLineEdit>("reaktion_stoerung1_t");
    for (const QString &kelvin : {QStringLiteral("703.15"), QStringLiteral("743.15")}) {
        t->clear();
        QTest::keyClicks(t, kelvin);
        QVERIFY(click(in_window<QPushButton>("reaktion_berechnung")).isEmpty());
    }
    auto *hinweis = in_window<QLabel>("reaktion_tabelle_1_hinweis");
    QVERIFY2(hinweis->text().contains(QStringLiteral("ln K_c gegen 1/T aus 2 Zeilen: Steigung ")), qPrintable(hinweis->text()));
    QCOMPARE(in_window<QTableView>("reaktion_tabelle_1")->accessibleDescription(), hinweis->text());
}

// At the width of a phone, or beside another window, nothing needs a
// scroll bar to the side: the fields stand one under the other, the list
// over the curves; wide again, as before.
void TestReaktionWindow::narrow_the_fields_stand_one_under_the_other()
{
    choose(1);
    ReaktionWindow *window = form->reaktion_fenster();
    const auto column_of = [window](const char *name) {
        for (auto *grid : window->findChildren<QGridLayout *>()) {
            const int index = grid->indexOf(window->findChild<QLineEdit *>(QLatin1String(name)));
            if (index >= 0) {
                int row, column, rows, columns;
                grid->getItemPosition(index, &row, &column, &rows, &columns);
                return column;
            }
        }
        return -1;
    };
    window->resize(1000, 800);
    QCOMPARE(column_of("reaktion_anfang_1"), 3);
    QCOMPARE(window->findChild<QSplitter *>()->orientation(), Qt::Horizontal);
    window->resize(360, 800);
    QCOMPARE(column_of("reaktion_anfang_1"), 1);
    QCOMPARE(window->findChild<QSplitter *>()->orientation(), Qt::Vertical);
    QApplication::processEvents();
    auto *scroll = window->findChild<QScrollArea *>();
    QVERIFY2(scroll->widget()->minimumSizeHint().width() <= scroll->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(scroll->widget()->minimumSizeHint().width())
                            .arg(scroll->viewport()->width())));
    window->resize(1000, 800);
    QCOMPARE(column_of("reaktion_anfang_1"), 3);
}

QTEST_MAIN(TestReaktionWindow)
#include "test_reaktion_window.moc"
