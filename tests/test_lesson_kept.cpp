// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window keeps its lesson in the data folder and brings it back when it
// starts again; saves and opens it as a file; and its menu bar reaches every
// command by its keys.
#include "application_style.h"
#include "form1.h"
#include "form_fields.h"
#include "lesson_store.h"
#include "messreihe_window.h"
#include "modal_box_watcher.h"
#include "reaktion_window.h"

#include <QtTest>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

class TestLessonKept : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void kept_and_back_after_a_restart();
    void a_reaction_kept_and_back_after_a_restart();
    void begun_anew_and_taken_back();
    void a_damaged_kept_lesson_is_put_aside();
    void a_folder_that_cannot_be_written();
    void saved_and_opened_as_a_file();
    void every_command_in_the_menus();

private:
    // A window that keeps its lesson in the test's folder, as the program
    // starts it.
    std::unique_ptr<Form1> start();
    void compute(Form1 &form, const QStringList &texts);

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<LessonStore> store;
};

void TestLessonKept::initTestCase()
{
    apply_application_style(*qApp);
}

void TestLessonKept::init()
{
    store.reset();
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

std::unique_ptr<Form1> TestLessonKept::start()
{
    auto form = std::make_unique<Form1>();
    store = std::make_unique<LessonStore>(folder->filePath("dornavel_ab"));
    form->aufbewahren_in(store.get());
    form->show();
    return form;
}

void TestLessonKept::compute(Form1 &form, const QStringList &texts)
{
    type_into_fields(form, texts);
    QTest::mouseClick(form.findChild<QPushButton *>("berechnung"), Qt::LeftButton);
}

// As a kill would leave it: what the last write left, the next start shows.
void TestLessonKept::kept_and_back_after_a_restart()
{
    {
        auto form = start();
        QCOMPARE(form->stunde_zeile(), QString());
        compute(*form, {"100", "0", "0.1", "0.05", "60"});
        compute(*form, {"100", "0", "0.5", "0.5", "3"});
        input_field(*form, 0)->setText("250");
        // Kept within a second, without a close.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(store->path()), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile(store->path()).size() > 0 && [this] {
            QFile file(store->path());
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("felder a=250&");
        }(), 1000);
        store.reset(); // no write at the close: the state of a kill
    }
    auto form = start();
    QCOMPARE(form->stunde_zeile(), QStringLiteral("Die Arbeit von vorhin ist wieder da: 2 Zeilen in der Messreihe."));
    QCOMPARE(field_texts(*form), (QStringList{"250", "0", "0.5", "0.5", "3"}));
    QCOMPARE(form->stunde().messreihe().zeilen(), std::size_t(2));
    QVERIFY(form->stunde().hat_lauf());
    QVERIFY(form->findChild<QPushButton *>("neu_beginnen")->isVisible());
    // The window grew by the line; the area stays as it is.
    QCOMPARE(form->findChild<QWidget *>("bereich")->size(), QSize(497, 448));
    QVERIFY(form->findChild<QWidget *>("stunde")->geometry().top()
            > form->findChild<QWidget *>("bereich")->geometry().bottom());
}

void TestLessonKept::a_reaction_kept_and_back_after_a_restart()
{
    {
        auto form = start();
        form->reaktion_zeigen();
        auto *beispiele = form->reaktion_fenster()->findChild<QComboBox *>("reaktion_beispiele");
        beispiele->setCurrentIndex(2);
        emit beispiele->activated(2);
        QTest::mouseClick(form->findChild<QPushButton *>("berechnung"), Qt::LeftButton);
        auto *hi = form->reaktion_fenster()->findChild<QLineEdit *>("reaktion_anfang_2");
        QTest::keyClicks(hi, "5");
        QTRY_VERIFY_WITH_TIMEOUT([this] {
            QFile file(store->path());
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("reaktion g=H2+%2B+I2+%E2%87%8C+2+HI&f=1&f=1&f=05&");
        }(), 1000);
        store.reset();
    }
    auto form = start();
    QCOMPARE(form->stunde_zeile(),
             QStringLiteral("Die Arbeit von vorhin ist wieder da: 1 Zeile in der Messreihe der Reaktionen."));
    QVERIFY(input_field(*form, 0)->isReadOnly());
    form->reaktion_zeigen();
    ReaktionWindow *fenster = form->reaktion_fenster();
    QCOMPARE(fenster->findChild<QLineEdit *>("reaktion_gleichung")->text(), QStringLiteral("H2 + I2 ⇌ 2 HI"));
    QCOMPARE(fenster->findChild<QLineEdit *>("reaktion_anfang_2")->text(), QStringLiteral("05"));
    // The run shown, computed again from what it was computed from.
    QCOMPARE(fenster->findChild<QTableView *>("reaktion_liste")->model()->rowCount(), 101);
    QVERIFY(fenster->findChild<QTableView *>("reaktion_tabelle_1"));
    // Begun anew: the game again, its fields free; taken back: the reaction.
    form->neu_beginnen();
    QCOMPARE(fenster->findChild<QLineEdit *>("reaktion_gleichung")->text(), QStringLiteral("Spiel: A ⇌ B"));
    QVERIFY(!input_field(*form, 0)->isReadOnly());
    QCOMPARE(fenster->findChild<QTableView *>("reaktion_liste")->model()->rowCount(), 0);
    QTest::mouseClick(form->findChild<QPushButton *>("stunde_zuruecknehmen"), Qt::LeftButton);
    QCOMPARE(fenster->findChild<QLineEdit *>("reaktion_gleichung")->text(), QStringLiteral("H2 + I2 ⇌ 2 HI"));
    QVERIFY(input_field(*form, 0)->isReadOnly());
    QVERIFY(fenster->findChild<QTableView *>("reaktion_tabelle_1"));
}

void TestLessonKept::begun_anew_and_taken_back()
{
    auto form = start();
    compute(*form, {"100", "0", "0.1", "0.05", "60"});
    form->neu_beginnen();
    QCOMPARE(field_texts(*form), (QStringList{"", "0", "", "", ""}));
    QCOMPARE(form->stunde().messreihe().zeilen(), std::size_t(0));
    auto *zurueck = form->findChild<QPushButton *>("stunde_zuruecknehmen");
    QVERIFY(zurueck->isVisible());
    QTest::mouseClick(zurueck, Qt::LeftButton);
    QCOMPARE(field_texts(*form), (QStringList{"100", "0", "0.1", "0.05", "60"}));
    QCOMPARE(form->stunde().messreihe().zeilen(), std::size_t(1));
    QVERIFY(!zurueck->isVisible());
    // Typing after "Neu beginnen" takes its undo away.
    form->neu_beginnen();
    QVERIFY(zurueck->isVisible());
    input_field(*form, 0)->setText("5");
    QVERIFY(!zurueck->isVisible());
}

// What cannot be read starts an empty lesson, and is not overwritten: the
// next change puts it aside whole first.
void TestLessonKept::a_damaged_kept_lesson_is_put_aside()
{
    QDir().mkpath(folder->filePath("dornavel_ab"));
    QFile damaged(folder->filePath("dornavel_ab/stunde.dornavel"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("Dornavel-Stunde 1\nfelder a=1");
    damaged.close();
    auto form = start();
    QVERIFY(form->stunde_zeile().startsWith("Die Arbeit von vorhin lässt sich nicht lesen"));
    QCOMPARE(form->stunde().messreihe().zeilen(), std::size_t(0));
    QVERIFY(store->write_now());
    compute(*form, {"100", "0", "0.5", "0.5", "3"});
    QVERIFY(store->write_now());
    const QStringList aside = QDir(folder->filePath("dornavel_ab")).entryList({"stunde-unlesbar-*.dornavel"});
    QCOMPARE(aside.size(), 1);
    QFile kept(folder->filePath("dornavel_ab/" + aside.front()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("Dornavel-Stunde 1\nfelder a=1"));
}

void TestLessonKept::a_folder_that_cannot_be_written()
{
    // A file where the folder should be: even root cannot write there.
    QFile blocker(folder->filePath("dornavel_ab"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto form = start();
    compute(*form, {"100", "0", "0.5", "0.5", "3"});
    QVERIFY(!store->write_now());
    QVERIFY(form->stunde_zeile().startsWith("Die Arbeit wird auf diesem Gerät nicht aufbewahrt"));
    // The program works as before.
    QCOMPARE(form->stunde().messreihe().zeilen(), std::size_t(1));
    compute(*form, {"100", "0", "0.1", "0.05", "60"});
    QCOMPARE(form->stunde().messreihe().zeilen(), std::size_t(2));
}

void TestLessonKept::saved_and_opened_as_a_file()
{
    auto form = start();
    compute(*form, {"100", "0", "0.1", "0.05", "60"});
    form->messreihe_zeigen();
    form->messreihe_fenster()->findChild<QPlainTextEdit *>()->setPlainText("0;100;0\n10;60;40\n");
    const QString path = folder->filePath("Messreihe 2027-01-04 Gruppe Rot.dornavel");
    QVERIFY(form->speichern_unter(path));
    QCOMPARE(form->stunde_zeile(), QStringLiteral("Gespeichert als „Messreihe 2027-01-04 Gruppe Rot.dornavel“ mit 1 Zeile "
                                                  "der Messreihe."));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();

    // Another teacher's window, with a row of its own: the file's row joins,
    // once; its fields and values replace; saved into an empty lesson it
    // gives the same bytes.
    Form1 other;
    compute(other, {"10", "0", "0.5", "0.5", "3"});
    other.dateien_oeffnen({path, path});
    QCOMPARE(other.stunde().messreihe().zeilen(), std::size_t(2));
    QCOMPARE(field_texts(other), (QStringList{"100", "0", "0.1", "0.05", "60"}));
    other.messreihe_zeigen();
    QCOMPARE(other.messreihe_fenster()->messwerte_text(), QStringLiteral("0;100;0\n10;60;40\n"));
    Form1 empty;
    empty.dateien_oeffnen({path});
    const QString again = folder->filePath("again.dornavel");
    QVERIFY(empty.speichern_unter(again));
    QFile second(again);
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), bytes);

    // A file that is none changes nothing and says why.
    QFile none(folder->filePath("notiz.dornavel"));
    QVERIFY(none.open(QIODevice::WriteOnly));
    none.write("Einkaufsliste");
    none.close();
    ModalBoxWatcher watcher;
    empty.dateien_oeffnen({none.fileName()});
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(watcher.seen().front().text.contains("keine Stunde von Dornavel"));
    QCOMPARE(empty.stunde().messreihe().zeilen(), std::size_t(1));
}

void TestLessonKept::every_command_in_the_menus()
{
    auto form = start();
    auto *bar = form->findChild<QMenuBar *>("menue");
    QStringList menus;
    for (QAction *menu : bar->actions())
        menus << menu->text();
    QCOMPARE(menus, (QStringList{"&Datei", "&Messreihe", "Re&aktion", "&Störungen", "&Ansicht", "&Regel", "&Hilfe"}));
    const auto keys = [&form](const char *name) { return form->findChild<QAction *>(name)->shortcut(); };
    QCOMPARE(keys("oeffnen"), QKeySequence(QKeySequence::Open));
    QCOMPARE(keys("speichern"), QKeySequence(QKeySequence::Save));
    QCOMPARE(keys("protokoll_drucken"), QKeySequence(QKeySequence::Print));
    QCOMPARE(keys("messreihe_zeigen"), QKeySequence(Qt::CTRL | Qt::Key_M));
    QCOMPARE(keys("reaktion_zeigen"), QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(keys("beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Every entry of every menu does something, and says what.
    for (QAction *menu : bar->actions()) {
        for (QAction *entry : menu->menu()->actions()) {
            if (!entry->isSeparator())
                QVERIFY2(!entry->text().isEmpty(), qPrintable(menu->text()));
        }
    }
}

QTEST_MAIN(TestLessonKept)
#include "test_lesson_kept.moc"
