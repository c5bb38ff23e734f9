// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"
#include "application_style.h"
#include "context_menu_probe.h"
#include "curve_plot.h"
#include "form1.h"
#include "messreihe_model.h"
#include "messreihe_window.h"
#include "form_fields.h"
#include "modal_box_watcher.h"
#include "pdf_reader.h"
#include "print_dialog_probe.h"
#include "process_locale.h"
#include "protokoll.h"
#include "sammeln_dialog.h"
#include "stoerung_window.h"
#include "vorhersage_dialog.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The two refusals are kept here because the tables of refused_run_says_why and hostile_input both
// expect them word for word.
const QString turns_message = QStringLiteral("Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein.");
const QString initial_a_message = QStringLiteral("Die Anzahl der Teilchen A muss zwischen -32768 und 32767 liegen.");

// The longest run of dark pixels in the column: its first and its end.
std::pair<int, int> longest_dark_run(const QImage &grey, int x)
{
    // The second number is one past the last dark row, so second - first is the length and {0, 0}
    // means none was found. Dark rows 2 to 4 give {2, 5}.
    std::pair<int, int> longest{0, 0};
    // -1 means that no run is open at the moment.
    int start = -1;
    // Goes one row past the image. That extra row counts as light and closes a run that reaches
    // the bottom edge.
    for (int y = 0; y <= grey.height(); ++y) {
        // The bound is tested before the pixel is read, as the last y lies outside the image.
        const bool dark = y < grey.height() && qGray(grey.pixel(x, y)) < 100;
        if (dark && start < 0)
            start = y;
        if (!dark && start >= 0) {
            // Only a longer run replaces the one held, so of two equal ones the upper stays.
            if (y - start > longest.second - longest.first)
                longest = {start, y};
            start = -1;
        }
    }
    return longest;
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these three by their names: initTestCase once before everything, init before
    // and cleanup after each test and each data row.
    void initTestCase();
    void init();
    void cleanup();

    void starts_with_b_zero_and_focus_in_a();
    void controls_sit_at_their_places_data();
    void controls_sit_at_their_places();
    void every_caption_fits_its_place();
    void tab_cycles_in_the_set_order();
    void help_shows_the_advice();
    void empty_field_asks_for_values_data();
    void empty_field_asks_for_values();
    void worked_run_fills_list_and_plot();
    void decimal_comma_reads_as_zero();
    void blank_field_counts_as_filled();
    void shorter_run_replaces_longer_one();
    void same_inputs_give_same_result();
    void refused_run_says_why_data();
    void refused_run_says_why();
    void zero_initial_a_scales_by_largest_count();
    void enter_does_nothing_and_space_clicks();
    void accessible_names_and_description();
    void plot_describes_the_run_data();
    void plot_describes_the_run();
    void announces_a_completed_run();
    void list_lines_speak_their_meaning();
    void entering_the_list_says_where_the_cursor_is();
    void carries_the_program_icon();
    void focus_shows_on_the_border();
    void plot_is_sharp_at_the_screen_scale();
    void hostile_input_data();
    void hostile_input();
    void a_task_link_fills_the_fields();
    void an_unreadable_link_says_so_and_changes_nothing();
    void messreihe_keeps_a_row_for_each_run();
    void messreihe_copies_its_rows();
    void messreihe_compares_runs_in_the_plot();
    void messreihe_from_a_link();
    void measured_values_drawn_and_fitted();
    void measured_values_that_cannot_be_read();
    void a_fit_goes_with_its_values();
    void messreihe_undo_space_and_copies_after_delete();
    void a_wide_number_widens_the_messreihe_window();
    void what_the_reading_rule_passed_over_is_heard();
    void many_measured_values_print_in_order_on_every_page();
    void the_view_of_the_two_transfers();
    void the_view_q_against_k();
    void a_prediction_first();
    void the_rule_both_at_once();
    void a_class_s_results_collected();
    void messreihe_window_within_the_screen();
    void protokoll_drucken_by_keys_and_menus();
    void versuchsprotokoll_on_one_a4_page();
    void a_long_messreihe_goes_on_over_pages();
    void a_group_s_long_name_stays_on_the_page();
    void printed_after_a_fit_went_and_a_refused_run();
    void disturbances_set_run_refused_and_removed();
    void disturbances_from_a_link();
    void a_disturbed_experiment_fitted_and_taken_over();

private:
    QTableView *open_messreihe();
    QStringList messreihe_row(int row) const;
    template<typename T> T *control(const char *name) const;
    void type(const QString &a, const QString &b, const QString &k1, const QString &k2, const QString &z);
    QStringList list_lines() const;
    QList<ModalBoxWatcher::Seen> click_berechnung();

    // Owns the window under test. Pointers from control() belong to it and are valid until cleanup
    // resets it.
    std::unique_ptr<Form1> form;
};

// Locale and style apply to the whole program, so they are set once, before init builds the first
// window.
void TestForm1::initTestCase()
{
    adopt_environment_locale();
    apply_application_style(*qApp);
}

void TestForm1::init()
{
    form = std::make_unique<Form1>();
    form->show();
    QApplication::setActiveWindow(form.get());
    // Keyboard focus only works in an active window. If this fails, Qt Test does not run the test
    // that would follow.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestForm1::cleanup()
{
    form.reset();
}

// Searches the window and everything below it for an object of that name and type. A name that
// does not exist, or one of another type, ends the program with the name in the message instead of
// handing a null pointer to the test.
template<typename T> T *TestForm1::control(const char *name) const
{
    T *found = form->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

// The order is A, B, k1, k2, turns. field_texts gives the fields back in the same order, so a list
// typed here can be compared with it directly.
void TestForm1::type(const QString &a, const QString &b, const QString &k1, const QString &k2, const QString &z)
{
    type_into_fields(*form, {a, b, k1, k2, z});
}

// Reads the lines through the view's model, in the form in which they are shown. Heading and rule
// are lines too: a run of 3 turns gives 5, and the list is empty while there is no result.
QStringList TestForm1::list_lines() const
{
    const QAbstractItemModel *lines = control<QListView>("list_ausgabe")->model();
    QStringList texts;
    for (int row = 0; row < lines->rowCount(); ++row)
        texts.append(lines->index(row, 0).data().toString());
    return texts;
}

// Clicks the button and returns the message boxes that came up. An empty list means the run was
// accepted.
QList<ModalBoxWatcher::Seen> TestForm1::click_berechnung()
{
    // A modal box keeps the click from returning until it is closed, so the watcher has to be
    // there before the click.
    ModalBoxWatcher watcher;
    QTest::mouseClick(control<QPushButton>("berechnung"), Qt::LeftButton);
    return watcher.seen();
}

void TestForm1::starts_with_b_zero_and_focus_in_a()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Dornavel"));
    // The area as laid out, under the menu bar; the window is no larger.
    auto *bereich = control<QWidget>("bereich");
    QCOMPARE(bereich->size(), QSize(497, 448));
    QCOMPARE(bereich->geometry().top(), control<QWidget>("menue")->geometry().bottom() + 1);
    QCOMPARE(form->size(), QSize(497, bereich->geometry().bottom() + 1));
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("text_a"));
    QCOMPARE(control<QLineEdit>("text_b")->text(), QStringLiteral("0"));
    for (const char *name : {"text_a", "text_k1", "text_k2", "text_z"})
        QVERIFY(control<QLineEdit>(name)->text().isEmpty());
    QCOMPARE(list_lines(), QStringList());
    QVERIFY(control<CurvePlot>("diagramm")->a_segments().isEmpty());
}

void TestForm1::controls_sit_at_their_places_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    // Left, top, width and height in twips, 15 to a logical pixel.
    const struct { const char *name; int l, t, w, h; } table[] = {
        {"Label1", 1320, 120, 4575, 375},  {"hilfe", 6720, 120, 495, 375},
        {"Label2", 360, 840, 1815, 255},   {"text_a", 2400, 840, 615, 285},
        {"Label4", 3360, 840, 2415, 255},  {"text_k1", 6000, 840, 615, 285},
        {"Label3", 360, 1320, 1815, 255},  {"text_b", 2400, 1320, 615, 285},
        {"Label5", 3360, 1320, 2415, 255}, {"text_k2", 6000, 1320, 615, 285},
        {"Label6", 360, 1800, 1575, 255},  {"text_z", 2400, 1800, 615, 285},
        {"berechnung", 4560, 2160, 2055, 375}, {"Label7", 360, 2400, 3615, 255},
        {"diagramm", 240, 2760, 4215, 3855},   {"list_ausgabe", 4560, 2760, 2535, 3765},
    };
    for (const auto &row : table)
        QTest::newRow(row.name) << QString::fromLatin1(row.name)
                                << QRect(row.l / 15, row.t / 15, row.w / 15, row.h / 15);
}

void TestForm1::controls_sit_at_their_places()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QCOMPARE(control<QWidget>(name.toLatin1().constData())->geometry(), place);
    // The controls have fixed places: a larger window may add space around them but must not move
    // or stretch one.
    form->resize(800, 700);
    QCOMPARE(control<QWidget>(name.toLatin1().constData())->geometry(), place);
}

void TestForm1::every_caption_fits_its_place()
{
    // Goes over every label in the window, also one that the table of places does not list. The
    // space needed is measured with the label's own font, so a wider font or a longer text fails
    // here instead of being cut off on the screen.
    for (QLabel *label : form->findChildren<QLabel *>()) {
        const QFontMetrics metrics(label->font());
        const QRect needed = metrics.boundingRect(label->text());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width()
                     && metrics.height() <= label->contentsRect().height(),
                 qPrintable(label->objectName() + QString(" needs %1 x %2").arg(needed.width()).arg(metrics.height())));
    }
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        const QFontMetrics metrics(button->font());
        // The button's frame takes two pixels on each side.
        const QSize room = button->size() - QSize(4, 4);
        QVERIFY2(metrics.horizontalAdvance(button->text()) <= room.width() && metrics.height() <= room.height(),
                 qPrintable(button->objectName()));
    }
    QCOMPARE(control<QLabel>("Label1")->font().pointSizeF(), 13.5);
    QCOMPARE(control<QPushButton>("berechnung")->font().pointSizeF(), 12.0);
    QCOMPARE(control<QLabel>("Label2")->font().pointSizeF(), 8.0);
    // QFontInfo tells which font is really used, while font() only tells which one was asked for.
    // On a machine without this font the measured widths above would mean nothing, and this line
    // shows it.
    QCOMPARE(QFontInfo(control<QLabel>("Label2")->font()).family(), QStringLiteral("Liberation Sans"));
}

void TestForm1::tab_cycles_in_the_set_order()
{
    // text_a stands at both ends, which closes the circle.
    const QStringList order{"text_a", "text_b", "text_k1", "text_k2", "berechnung",
                            "list_ausgabe", "text_z", "diagramm", "hilfe", "text_a"};
    // Starts at 1 because the focus is already in text_a when the window opens.
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
    // The forward loop ended on the last entry, text_a again, so the way back begins one before
    // it: nine steps in each direction.
    for (int i = order.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
}

void TestForm1::help_shows_the_advice()
{
    // Filled so that the end of the test can tell whether the help box touched a field or started
    // a run.
    type("12", "3", "0.1", "0.2", "4");
    ModalBoxWatcher watcher;
    QTest::mouseClick(control<QPushButton>("hilfe"), Qt::LeftButton);
    QCOMPARE(watcher.seen().size(), 1);
    const ModalBoxWatcher::Seen box = watcher.seen().first();
    QCOMPARE(box.title, QStringLiteral("dornavel_ab"));
    QCOMPARE(box.text, QStringLiteral("Für die Anzahl der Teilchen A Werte bis maximal 1000 eingeben. "
                                      "Teilchenzahl B in aller Regel auf 0 belassen. "
                                      "Die Geschwindigkeitskonstanten immer kleiner als 1 wählen. "
                                      "Für die Spielzüge maximal einen Wert von 1000 eingeben."));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.button_count, 1);
    QVERIFY(box.modal);
    QCOMPARE(control<QLineEdit>("text_a")->text(), QStringLiteral("12"));
    QCOMPARE(list_lines(), QStringList());
}

void TestForm1::empty_field_asks_for_values_data()
{
    QTest::addColumn<QString>("empty_field");
    for (const char *name : {"text_a", "text_b", "text_k1", "text_k2", "text_z"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestForm1::empty_field_asks_for_values()
{
    QFETCH(QString, empty_field);
    // A good run first, so that there is a curve which the refused click could destroy.
    type("100", "0", "0.5", "0.5", "3");
    QCOMPARE(click_berechnung().size(), 0);
    const QList<QLineF> earlier_curve = control<CurvePlot>("diagramm")->a_segments();

    type("40", "2", "0.1", "0.2", "7");
    // The five new values are complete except for this one field, so each data row tests exactly
    // one of them.
    control<QLineEdit>(empty_field.toLatin1().constData())->clear();
    const QList<ModalBoxWatcher::Seen> seen = click_berechnung();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().text, QStringLiteral("Werte eingeben!"));
    QCOMPARE(seen.first().title, QStringLiteral("dornavel_ab"));
    // The list is emptied while the plot keeps the earlier curve; the two behave differently on a
    // refusal, and both are fixed here.
    QCOMPARE(list_lines(), QStringList());
    QCOMPARE(control<CurvePlot>("diagramm")->a_segments(), earlier_curve);
    // Nothing is filled in for the user: the emptied field stays empty, and in the other rows the
    // typed 7 is still there.
    QCOMPARE(control<QLineEdit>("text_z")->text(), empty_field == "text_z" ? QString() : QStringLiteral("7"));
}

void TestForm1::worked_run_fills_list_and_plot()
{
    type("100", "0", "0.5", "0.5", "3");
    QCOMPARE(click_berechnung().size(), 0);
    // Within a turn A gives first, then B gives back from what it now holds. Turn 1: 50 go over,
    // half of B's 50 return, 75 and 25. Turn 2: 37.5 go over, 31.25 of 62.5 return, 68.75 and
    // 31.25, shown as 069 and 031. Turn 3 ends at 67.19 and 32.81.
    QCOMPARE(list_lines(), QStringList({"Spielzug   Anzahl A  Anzahl B", QString(45, '-'),
                                        "001          075              025", "002          069              031",
                                        "003          067              033"}));
    const auto *plot = control<CurvePlot>("diagramm");
    const QSizeF area = plot->contentsRect().size();
    const QList<QLineF> a = plot->a_segments();
    const QList<QLineF> b = plot->b_segments();
    // One segment for each turn, from the count before it to the count after it.
    QCOMPARE(a.size(), 3);
    QCOMPARE(b.size(), 3);
    // y grows downwards, so 75 of 100 lies a quarter of the height below the top edge, and B's 25
    // a quarter above the bottom.
    QCOMPARE(a.first(), QLineF(0, 0, area.width() / 3, area.height() / 4));
    QCOMPARE(b.first(), QLineF(0, area.height(), area.width() / 3, area.height() * 3 / 4));
    // The last turn ends exactly on the right edge, whatever the number of turns.
    QCOMPARE(a.last().p2().x(), area.width());
}

void TestForm1::decimal_comma_reads_as_zero()
{
    // Reading stops at the comma, so "0,5" counts as 0 and nothing moves between A and B. The text
    // in the field is left as it was typed.
    type("80", "0", "0,5", "0,5", "4");
    QCOMPARE(click_berechnung().size(), 0);
    const QStringList lines = list_lines();
    QCOMPARE(lines.size(), 6);
    // Starts at 2 to pass the heading and the rule; mid(3) cuts off the turn's number, which
    // differs from line to line.
    for (int row = 2; row < lines.size(); ++row)
        QCOMPARE(lines[row].mid(3), QStringLiteral("          080              000"));
    for (const QLineF &segment : control<CurvePlot>("diagramm")->a_segments())
        QCOMPARE(segment.dy(), 0.0);
    QCOMPARE(control<QLineEdit>("text_k1")->text(), QStringLiteral("0,5"));
}

void TestForm1::blank_field_counts_as_filled()
{
    // A single blank is not an empty field, so no box asks for values; it reads as 0.
    type("100", " ", "0.5", "0.5", "2");
    QCOMPARE(click_berechnung().size(), 0);
    QCOMPARE(list_lines().size(), 4);
    QCOMPARE(control<QLineEdit>("text_b")->text(), QStringLiteral(" "));
}

void TestForm1::shorter_run_replaces_longer_one()
{
    type("100", "0", "0.5", "0.5", "30");
    click_berechnung();
    // 30 turns plus heading and rule. After the second run there must be 4 lines and 2 segments,
    // with no rest of the longer run.
    QCOMPARE(list_lines().size(), 32);
    control<QLineEdit>("text_z")->setText("2");
    click_berechnung();
    QCOMPARE(list_lines().size(), 4);
    QCOMPARE(control<CurvePlot>("diagramm")->a_segments().size(), 2);
    QCOMPARE(control<CurvePlot>("diagramm")->b_segments().size(), 2);
}

void TestForm1::same_inputs_give_same_result()
{
    type("123", "45", "0.3", "0.2", "50");
    click_berechnung();
    const QStringList first = list_lines();
    const QList<QLineF> first_curve = control<CurvePlot>("diagramm")->b_segments();
    // The second click starts from the typed values again, not from where the first run ended.
    // Otherwise its counts would go on towards the balance and the lists would differ.
    click_berechnung();
    QCOMPARE(list_lines(), first);
    QCOMPARE(control<CurvePlot>("diagramm")->b_segments(), first_curve);
}

void TestForm1::refused_run_says_why_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("message");

    QTest::newRow("fractional turns") << "100" << "2.5" << turns_message;
    QTest::newRow("no turn") << "100" << "0" << turns_message;
    QTest::newRow("too many turns") << "100" << "10001" << turns_message;
    QTest::newRow("turns as letters") << "100" << "viele" << turns_message;
    // The limit holds after rounding: 32767.5 becomes 32768 and is refused.
    QTest::newRow("A past the 16-bit range") << "32767.5" << "3" << initial_a_message;
    // 1e999 is beyond the largest double and reads as infinite, so it has to be caught before it
    // becomes a scale for the plot.
    QTest::newRow("A infinite") << "1e999" << "3" << initial_a_message;
}

void TestForm1::refused_run_says_why()
{
    QFETCH(QString, a);
    QFETCH(QString, z);
    QFETCH(QString, message);

    type("100", "0", "0.5", "0.5", "3");
    click_berechnung();
    // A copy of the segments, so that the comparison after the refusal is against the picture of
    // the accepted run.
    const QList<QLineF> earlier_curve = control<CurvePlot>("diagramm")->a_segments();

    type(a, "0", "0.5", "0.5", z);
    const QList<ModalBoxWatcher::Seen> seen = click_berechnung();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().text, message);
    QCOMPARE(seen.first().title, QStringLiteral("dornavel_ab"));
    QCOMPARE(seen.first().icon, QMessageBox::NoIcon);
    QCOMPARE(list_lines(), QStringList());
    QCOMPARE(control<CurvePlot>("diagramm")->a_segments(), earlier_curve);
    // The refused text stays in its field, where it can be corrected.
    QCOMPARE(control<QLineEdit>("text_a")->text(), a);
    QCOMPARE(control<QLineEdit>("text_z")->text(), z);
}

void TestForm1::zero_initial_a_scales_by_largest_count()
{
    // The plot usually takes the initial A as the full height. With A = 0 that would be a division
    // by zero, so the largest count of the run takes its place, here 50.
    type("0", "50", "0.5", "0.5", "2");
    QCOMPARE(click_berechnung().size(), 0);
    const auto *plot = control<CurvePlot>("diagramm");
    const double h = plot->contentsRect().height();
    // B starts at the largest count, 50, on the top edge and flows back to A.
    QCOMPARE(plot->b_segments().first().p1().y(), 0.0);
    QCOMPARE(plot->a_segments().first().p1().y(), h);
    // In turn 1 A has nothing to give and receives half of B's 50, so it rises to 25, half the
    // height.
    QCOMPARE(plot->a_segments().first().p2().y(), h - h * 25.0 / 50.0);

    // With both counts 0 there is no largest count either. The curves then lie on the bottom edge,
    // and every coordinate must still be a usable number.
    type("0", "0", "0.5", "0.5", "2");
    click_berechnung();
    for (const QLineF &segment : plot->a_segments() + plot->b_segments()) {
        QCOMPARE(segment.p1().y(), h);
        QCOMPARE(segment.p2().y(), h);
    }
}

void TestForm1::enter_does_nothing_and_space_clicks()
{
    type("100", "0", "0.5", "0.5", "3");
    auto *berechnung = control<QPushButton>("berechnung");
    // A default or auto-default button in a dialog reacts to Enter in another field, so both must
    // be off for Enter to do nothing.
    QVERIFY(!berechnung->isDefault() && !berechnung->autoDefault());
    QTest::keyClick(control<QLineEdit>("text_z"), Qt::Key_Return);
    QCOMPARE(list_lines(), QStringList());

    // Space only clicks the button that has the focus.
    berechnung->setFocus();
    ModalBoxWatcher watcher;
    QTest::keyClick(berechnung, Qt::Key_Space);
    QCOMPARE(watcher.seen().size(), 0);
    QCOMPARE(list_lines().size(), 5);
}

namespace {

// The interface belongs to Qt, which keeps one for each object, so callers must not delete it. An
// object without one ends the program with a message.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qFatal("no accessible interface");
    return interface;
}

} // namespace

void TestForm1::accessible_names_and_description()
{
    const auto name = [this](const char *control) {
        return accessible(this->control<QWidget>(control))->text(QAccessible::Name);
    };
    QCOMPARE(name("text_a"), QStringLiteral("Anzahl der Teilchen A"));
    QCOMPARE(name("text_b"), QStringLiteral("Anzahl der Teilchen B"));
    QCOMPARE(name("text_z"), QStringLiteral("Anzahl der Spielzüge"));
    QCOMPARE(name("berechnung"), QStringLiteral("Berechnung"));
    QCOMPARE(name("hilfe"), QStringLiteral("Hilfe"));
    QCOMPARE(name("list_ausgabe"), QStringLiteral("Anzahl A und B je Spielzug"));
    // A voice reads "->" as punctuation: the rate fields and their labels
    // are named in words, while the captions keep their arrows.
    QCOMPARE(name("text_k1"), QStringLiteral("Geschwindigkeitskonstante A nach B"));
    QCOMPARE(name("text_k2"), QStringLiteral("Geschwindigkeitskonstante B nach A"));
    QCOMPARE(name("Label4"), QStringLiteral("Geschwindigkeitskonstante A nach B"));
    QCOMPARE(control<QLabel>("Label4")->text(), QStringLiteral("Geschwindigkeitskonstante A->B"));
    QCOMPARE(control<QLabel>("Label5")->text(), QStringLiteral("Geschwindigkeitskonstante B->A"));

    QCOMPARE(accessible(form.get())->role(), QAccessible::Window);
    QAccessibleInterface *plot = accessible(control<QWidget>("diagramm"));
    QCOMPARE(plot->role(), QAccessible::Chart);
    QCOMPARE(plot->text(QAccessible::Name), QStringLiteral("Teilchen A bzw. B in Abhängigkeit der Spielzüge"));
    QCOMPARE(plot->text(QAccessible::Description), QStringLiteral("Noch keine Berechnung."));
    // The empty list says why it is empty; with lines, they speak for themselves.
    QAccessibleInterface *list = accessible(control<QWidget>("list_ausgabe"));
    QCOMPARE(list->text(QAccessible::Description), QStringLiteral("Noch keine Berechnung."));
    type("100", "0", "0.5", "0.5", "3");
    QCOMPARE(click_berechnung().size(), 0);
    QCOMPARE(list->text(QAccessible::Description), QString());
    // Emptied by a message, the list says that the plot still shows the
    // last run and the Messreihe holds it.
    type("100", "0", "0.5", "0.5", "0");
    QCOMPARE(click_berechnung().size(), 1);
    QVERIFY(list->text(QAccessible::Description)
                .startsWith(QStringLiteral("Die Liste ist nach der Meldung leer. Das Diagramm zeigt noch die letzte "
                                           "Berechnung")));
    QVERIFY(plot->text(QAccessible::Description).startsWith(QStringLiteral("Zwei Kurven über 3 Spielzüge.")));
}

void TestForm1::plot_describes_the_run_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("description");

    // B approaches 65.517 and crosses 65.5 in turn 53. From then on it rounds to 66 and A to 34,
    // which is why the text names turn 53, although the exact counts still move a little.
    QTest::newRow("settles") << QStringList{"100", "0", "0.1", "0.05", "60"}
                             << "Zwei Kurven über 60 Spielzüge. Zu Beginn A 100 und B 0, nach Spielzug 60 A 34 und B 66. "
                                "Ab Spielzug 53 bleiben A 34 und B 66 gleich.";
    QTest::newRow("still changes at the last turn")
        << QStringList{"100", "0", "0.5", "0.5", "3"}
        << "Zwei Kurven über 3 Spielzüge. Zu Beginn A 100 und B 0, nach Spielzug 3 A 67 und B 33. "
           "Bis zum letzten Spielzug ändern sich die gerundeten Zahlen noch.";
    // Covers the singular "1 Spielzug" and a run that is in balance from the start because both
    // rates are 0.
    QTest::newRow("never changes") << QStringList{"100", "0", "0", "0", "1"}
                                   << "Zwei Kurven über 1 Spielzug. Zu Beginn A 100 und B 0, nach Spielzug 1 A 100 und B 0. "
                                      "Von Beginn an bleiben A 100 und B 0 gleich.";
    // Two rates of 7 make the counts about 36 times larger each turn, so a double overflows before
    // turn 200. The description has to say this in words, as there is no number left to name.
    QTest::newRow("overflows") << QStringList{"100", "0", "7", "7", "10000"}
                               << "Zwei Kurven über 10000 Spielzüge. Zu Beginn A 100 und B 0, "
                                  "nach Spielzug 10000 A undefiniert und B undefiniert. "
                                  "Ab Spielzug 198 sind die Zahlen zu groß zum Rechnen.";
}

// The description is made from the run, so it is read only after the click; the fields come from
// the data row in the order that type expects.
void TestForm1::plot_describes_the_run()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, description);
    type(fields[0], fields[1], fields[2], fields[3], fields[4]);
    click_berechnung();
    QCOMPARE(accessible(control<QWidget>("diagramm"))->text(QAccessible::Description), description);
}

namespace {

// Counts how often a widget starts to show: the moment a screen reader
// speaks a notification.
class ShowCounter : public QObject
{
public:
    // Watches from outside, so the widget needs no code of its own for the test. Qt drops the
    // filter when this object goes.
    explicit ShowCounter(QWidget *watched) { watched->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Adds 1 for a show event and 0 for any other. Returning false lets the event reach the
        // widget as usual.
        shows += event->type() == QEvent::Show;
        return false;
    }
};

} // namespace

void TestForm1::announces_a_completed_run()
{
    auto *berechnung = control<QPushButton>("berechnung");
    auto *announcer = control<QWidget>("announcer");
    QAccessibleInterface *notice = accessible(announcer);
    QCOMPARE(notice->role(), QAccessible::Notification);
    // The notice must not take the focus away from where the user is working.
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QCOMPARE(announcer->size(), QSize(0, 0)); // nothing to see
    // Installed before the first run, so the count starts at 0.
    ShowCounter counter(announcer);

    type("100", "0", "0.5", "0.5", "3");
    berechnung->setFocus();
    // The same outcome is announced again; only the first run adds a row.
    for (const QString &row : {QStringLiteral(" Neu in der Messreihe: Nr. 1."), QString()}) {
        // Pressed twice with the same values. The second time the run equals the last row, so the
        // sentence comes without the part about a new row.
        QTest::keyClick(berechnung, Qt::Key_Space);
        QVERIFY(announcer->isVisible());
        QCOMPARE(notice->text(QAccessible::Name),
                 QStringLiteral("Berechnung fertig: 3 Spielzüge. Nach Spielzug 3 A 67 und B 33.") + row);
        QCOMPARE(QApplication::focusWidget(), berechnung);
    }
    // The text alone would not show whether the second run was spoken; a second show event does.
    QCOMPARE(counter.shows, 2);

    // A refused run and an empty field announce only their message box.
    for (const QString &turns : {QStringLiteral("2.5"), QString()}) {
        control<QLineEdit>("text_z")->setText(turns);
        // The message box is read aloud by itself, so the notice stays silent and the count stays
        // at 2.
        QCOMPARE(click_berechnung().size(), 1);
        QCOMPARE(counter.shows, 2);
    }
}

void TestForm1::list_lines_speak_their_meaning()
{
    type("100", "0", "0.5", "0.5", "3");
    click_berechnung();
    QAccessibleInterface *list = accessible(control<QWidget>("list_ausgabe"));
    const QStringList shown = list_lines();
    // The spoken lines leave out the leading zeros and name each number; the dashes are read as
    // one word instead of 45 signs.
    const QStringList spoken{"Spalten Spielzug, Anzahl A, Anzahl B", "Trennlinie", "Spielzug 1: A 75, B 25",
                             "Spielzug 2: A 69, B 31", "Spielzug 3: A 67, B 33"};
    QCOMPARE(list->childCount(), spoken.size());
    // Goes through the accessible children, which stand in the same order as the lines.
    for (int row = 0; row < spoken.size(); ++row)
        QCOMPARE(list->child(row)->text(QAccessible::Name), spoken[row]);
    // The spoken text must be kept apart from the shown one. If it replaced the display text, the
    // columns on the screen would change.
    QCOMPARE(list_lines(), shown); // what the list shows stays as it was
    QCOMPARE(shown.value(1), QString(45, '-'));
}

void TestForm1::entering_the_list_says_where_the_cursor_is()
{
    type("100", "0", "0.5", "0.5", "3");
    click_berechnung();
    auto *list = control<QListView>("list_ausgabe");
    // In the tab order the list comes right after this button, so one Tab enters it in the way a
    // keyboard user does.
    control<QPushButton>("berechnung")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    // What a screen reader asks the list for: the line under the cursor.
    QAccessibleInterface *under_cursor = accessible(list)->focusChild();
    QVERIFY(under_cursor);
    // On entry the cursor stands on the heading, so something is spoken at once.
    QCOMPARE(under_cursor->text(QAccessible::Name), QStringLiteral("Spalten Spielzug, Anzahl A, Anzahl B"));

    // The cursor steps over the rule both ways.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 2);
    QCOMPARE(accessible(list)->focusChild()->text(QAccessible::Name), QStringLiteral("Spielzug 1: A 75, B 25"));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 3);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), 0);
}

void TestForm1::carries_the_program_icon()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("de.dornavel.Dornavel"));
    // The icon's images are rendered from its SVG when the program is
    // built. Both curves must show in their colours.
    const QImage image = form->windowIcon().pixmap(QSize(64, 64), 1.0).toImage();
    QCOMPARE(image.size(), QSize(64, 64));
    // Only pixels of exactly the curve's colour are counted. Mixed pixels at the edges of a line
    // do not match, so more than 50 of each means that both lines are drawn solidly.
    int a_curve = 0, b_curve = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            a_curve += pixel == QColor(0x1f, 0x5f, 0xa8);
            b_curve += pixel == QColor(0xc0, 0x39, 0x2b);
        }
    }
    QVERIFY2(a_curve > 50 && b_curve > 50, qPrintable(QString("A %1, B %2 pixels").arg(a_curve).arg(b_curve)));
}

void TestForm1::focus_shows_on_the_border()
{
    // Compares a view with and without focus. Both the list and the plot are frames, which is why
    // one function can serve them.
    const auto check = [this](const char *name) {
        auto *view = control<QFrame>(name);
        // The focus is first put elsewhere, so that the first picture really is the one without
        // it.
        control<QLineEdit>("text_a")->setFocus();
        const QImage unfocused = view->grab().toImage();
        view->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), view);
        const QImage focused = view->grab().toImage();

        // The pictures are in device pixels while contentsRect is in logical ones, so everything
        // below is converted with this factor.
        const qreal scale = focused.devicePixelRatio();
        // At a fractional scale the device pixels at the inner edge are shared with the border.
        const QRect inner = QRect(view->contentsRect().topLeft() * scale, view->contentsRect().size() * scale)
                                .adjusted(1, 1, -1, -1);
        const QColor highlight = view->palette().color(QPalette::Highlight);
        // The border is tested at the middle of the top and of the left side, away from the
        // corners.
        QCOMPARE(focused.pixelColor(focused.width() / 2, 0), highlight);
        QCOMPARE(focused.pixelColor(0, focused.height() / 2), highlight);
        QVERIFY(unfocused.pixelColor(focused.width() / 2, 0) != highlight);
        // What the view shows inside the border is the same with and without focus.
        QCOMPARE(focused.copy(inner), unfocused.copy(inner));
    };
    check("list_ausgabe"); // empty: no current line could show the focus
    // A failed check inside the function only leaves the function, so the test itself has to be
    // stopped here.
    if (QTest::currentTestFailed())
        return;
    type("100", "0", "0.5", "0.5", "3");
    click_berechnung();
    check("diagramm");
}

void TestForm1::plot_is_sharp_at_the_screen_scale()
{
    // Registered once at scale 1 and once with QT_SCALE_FACTOR=2.
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    QCOMPARE(form->devicePixelRatio(), scale);
    QCOMPARE(control<QWidget>("bereich")->grab().size(), QSize(497, 448) * scale);

    // B stays at half of A: a horizontal line across the middle.
    type("80", "40", "0", "0", "5");
    click_berechnung();
    auto *plot = control<CurvePlot>("diagramm");
    const QImage image = plot->grab().toImage();
    QCOMPARE(image.devicePixelRatio(), scale);
    const QRect inner(plot->contentsRect().topLeft() * scale, plot->contentsRect().size() * scale);
    const int x = inner.center().x();
    const QColor background = plot->palette().color(QPalette::Base);
    int inked_rows = 0, strongest = 0;
    for (int y = inner.top() + 4 * int(scale); y < inner.bottom() - 4 * int(scale); ++y) {
        const int ink = background.lightness() - image.pixelColor(x, y).lightness();
        if (ink > 0)
            ++inked_rows;
        strongest = std::max(strongest, ink);
    }
    // A line one logical pixel wide: about one row per device pixel, at full strength.
    QVERIFY2(inked_rows >= scale && inked_rows <= 2 * scale, qPrintable(QString("%1 rows").arg(inked_rows)));
    QVERIFY2(strongest > background.lightness() * 3 / 4, qPrintable(QString("ink %1").arg(strongest)));
}

void TestForm1::hostile_input_data()
{
    // A row with a message expects a refusal and an empty list. A row without one expects a run,
    // whose first line is compared and, where it is given, its last line too.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("first_line");
    QTest::addColumn<QString>("last_line");

    // Builds a line as the list shows it: ten blanks between turn and A, fourteen between A and B.
    const auto line = [](const char *t, const char *a, const char *b) {
        return QString::fromLatin1(t) + QString(10, ' ') + QLatin1String(a) + QString(14, ' ') + QLatin1String(b);
    };
    const QStringList worked{"100", "0", "0.5", "0.5", "3"};
    // Changes one field of the worked run, counted from 0 for A to 4 for the turns, so that a
    // different result can only come from that field.
    const auto with = [&worked](int field, const QString &text) {
        QStringList fields = worked;
        fields[field] = text;
        return fields;
    };
    const QString none;

    // Five blanks count as filled fields. All read as 0, which is allowed for A but not for the
    // number of turns, so the message is about the turns.
    QTest::newRow("blanks only") << QStringList(5, " ") << turns_message << none << none;
    QTest::newRow("letters only") << QStringList(5, "abc") << turns_message << none << none;

    QTest::newRow("A 1e999") << with(0, "1e999") << initial_a_message << none << none;
    QTest::newRow("A -1e999") << with(0, "-1e999") << initial_a_message << none << none;
    // B is infinite, so half of it, also infinite, flows to A. What is left of B is infinite minus
    // infinite, which is not a number and is shown as "undefiniert".
    QTest::newRow("B 1e999") << with(1, "1e999") << none << line("001", "unendlich", "undefiniert") << none;
    QTest::newRow("B -1e999") << with(1, "-1e999") << none << line("001", "-unendlich", "undefiniert") << none;
    // An infinite amount leaves A and the same returns, so both counts end as infinite minus
    // infinite.
    QTest::newRow("k1 1e999") << with(2, "1e999") << none << line("001", "undefiniert", "undefiniert") << none;
    QTest::newRow("k1 -1e999") << with(2, "-1e999") << none << line("001", "undefiniert", "undefiniert") << none;
    // The way to B is still normal, 50 and 50. Only then an infinite amount goes back, which makes
    // A infinite and B minus infinite.
    QTest::newRow("k2 1e999") << with(3, "1e999") << none << line("001", "unendlich", "-unendlich") << none;
    QTest::newRow("k2 -1e999") << with(3, "-1e999") << none << line("001", "-unendlich", "unendlich") << none;
    QTest::newRow("turns 1e999") << with(4, "1e999") << turns_message << none << none;
    QTest::newRow("turns -1e999") << with(4, "-1e999") << turns_message << none << none;

    // The C library would read these words as special numbers. Here they are letters like any
    // other and count as 0: with A at 0 nothing moves, with k1 at 0 A stays at 100, with k2 at 0
    // nothing returns from the 50.
    for (const char *word : {"nan", "inf"}) {
        const QString name = QString::fromLatin1(word);
        QTest::addRow("A %s reads 0", word) << with(0, name) << none << line("001", "000", "000") << none;
        QTest::addRow("B %s reads 0", word) << with(1, name) << none << line("001", "075", "025") << none;
        QTest::addRow("k1 %s reads 0", word) << with(2, name) << none << line("001", "100", "000") << none;
        QTest::addRow("k2 %s reads 0", word) << with(3, name) << none << line("001", "050", "050") << none;
        QTest::addRow("turns %s reads 0", word) << with(4, name) << turns_message << none << none;
    }
    QTest::newRow("A &H10 reads 0") << with(0, "&H10") << none << line("001", "000", "000") << none;
    // A thousand nines are too large for a double and end up infinite, with the same refusal as
    // 1e999.
    QTest::newRow("A of 1000 digits") << with(0, QString(1000, '9')) << initial_a_message << none << none;
    QTest::newRow("B of 1000 digits")
        << with(1, QString(1000, '9')) << none << line("001", "unendlich", "undefiniert") << none;
    // k2 is about 0.5556, so 27.78 of B's 50 return: 77.78 and 22.22. That the field kept all
    // 40000 characters is checked when the fields are read back at the end of hostile_input.
    QTest::newRow("k2 of 40000 characters, all kept")
        << with(3, "0.5" + QString(39997, '5')) << none << line("001", "078", "022") << none;

    QTest::newRow("turns 2.5") << with(4, "2.5") << turns_message << none << none;
    QTest::newRow("turns 0") << with(4, "0") << turns_message << none << none;
    QTest::newRow("turns -3") << with(4, "-3") << turns_message << none << none;
    QTest::newRow("turns 10001") << with(4, "10001") << turns_message << none << none;
    // The exponent form is a whole number within the limit, so it is accepted and counts as 10000
    // turns, the most that are allowed.
    QTest::newRow("turns 1e4 is 10000") << with(4, "1e4") << none << line("001", "075", "025")
                                        << line("10000", "067", "033");

    QTest::newRow("A 32767.5") << with(0, "32767.5") << initial_a_message << none << none;
    // A half goes to the even neighbour: -32768.5 becomes -32768, which is just allowed, while
    // 32767.5 in the row above becomes 32768, which is not.
    QTest::newRow("A -32768.5 rounds to -32768")
        << with(0, "-32768.5") << none << line("001", "-24576", "-8192") << none;
    QTest::newRow("A 0") << with(0, "0") << none << line("001", "000", "000") << none;

    // All of A goes over and all of it returns in the same turn, so the line is the same after 1
    // turn and after 10000.
    QTest::newRow("rates 1 over 10000 turns")
        << QStringList{"100", "0", "1", "1", "10000"} << none << line("001", "100", "000") << line("10000", "100", "000");
    // In turn 1 200 leave A, then 400 return from B's 200: 300 and -200. Each further turn adds
    // 200 to A, so after 10000 turns it stands at 2000100. Counts may become negative and wider
    // than three digits.
    QTest::newRow("rates 2 over 10000 turns")
        << QStringList{"100", "0", "2", "2", "10000"} << none << line("001", "300", "-200")
        << line("10000", "2000100", "-2000000");
    // 700 leave A and 4900 return: 4300 and -4200. The growth goes on until the numbers overflow,
    // long before the last turn.
    QTest::newRow("rates 7 over 10000 turns")
        << QStringList{"100", "0", "7", "7", "10000"} << none << line("001", "4300", "-4200")
        << line("10000", "undefiniert", "undefiniert");

    // Each field is read up to its comma: 1, 2, 0, 0 and 3. With both rates 0 the counts stay 1
    // and 2 for three turns.
    QTest::newRow("decimal comma in every field")
        << QStringList{"1,5", "2,5", "0,5", "0,5", "3,5"} << none << line("001", "001", "002") << line("003", "001", "002");
}

void TestForm1::hostile_input()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    QFETCH(QString, first_line);
    QFETCH(QString, last_line);

    type(fields[0], fields[1], fields[2], fields[3], fields[4]);
    const QList<ModalBoxWatcher::Seen> seen = click_berechnung();
    const QStringList lines = list_lines();
    if (message.isEmpty()) {
        QCOMPARE(seen.size(), 0);
        // Index 2 is the first turn, after heading and rule. value() gives an empty text when the
        // list is shorter, so the comparison fails instead of reading past the end.
        QCOMPARE(lines.value(2), first_line);
        if (!last_line.isEmpty())
            QCOMPARE(lines.last(), last_line);
    } else {
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().text, message);
        QCOMPARE(lines, QStringList());
    }
    // The counts may be infinite or undefined, but the coordinates handed to the painter may not.
    // Adding all four is enough, since one value that is not finite makes the sum not finite.
    for (const QLineF &segment : control<CurvePlot>("diagramm")->a_segments() + control<CurvePlot>("diagramm")->b_segments())
        QVERIFY(std::isfinite(segment.x1() + segment.y1() + segment.x2() + segment.y2()));
    QCOMPARE(field_texts(*form), fields);
}

void TestForm1::a_task_link_fills_the_fields()
{
    // B is set although the link does not name it, to show that such a field keeps its text.
    type("", "0", "", "", "");
    // %C3%BC is the letter ü in UTF-8, a plus sign stands for a blank and %2C for a comma. The
    // texts go into the fields as they are, even if no run could be made from them.
    form->aufgabe_einsetzen("https://schule.example/dornavel.html#a=f%C3%BCnf+hundert&k1=0%2C5&z=3");
    QCOMPARE(field_texts(*form), QStringList({"fünf hundert", "0", "0,5", "", "3"}));
    // A link only starts a run when it asks for one with berechnung=1.
    QCOMPARE(list_lines(), QStringList());

    ModalBoxWatcher watcher;
    form->aufgabe_einsetzen("#a=100&b=0&k1=0.5&k2=0.5&z=3&berechnung=1");
    QCOMPARE(watcher.seen().size(), 0);
    QCOMPARE(field_texts(*form), QStringList({"100", "0", "0.5", "0.5", "3"}));
    QCOMPARE(list_lines().size(), 5);
    QCOMPARE(list_lines().last(), QStringLiteral("003          067              033"));
}

void TestForm1::an_unreadable_link_says_so_and_changes_nothing()
{
    // Every field gets a value of its own, so a change in any one would show.
    type("1", "2", "3", "4", "5");
    ModalBoxWatcher watcher;
    // %E2%82 begins a character of three bytes and breaks off after two. The link is refused as a
    // whole: the readable z=7 is not taken either.
    form->aufgabe_einsetzen("#a=%E2%82&z=7");
    const QList<ModalBoxWatcher::Seen> seen = watcher.seen();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, QStringLiteral("dornavel_ab"));
    QCOMPARE(seen.first().text, QStringLiteral("Dieser Link enthält keine Aufgabe, die sich lesen lässt. "
                                               "Bitte den Link prüfen oder die Werte von Hand eingeben."));
    QCOMPARE(field_texts(*form), QStringList({"1", "2", "3", "4", "5"}));
}

// Opens the window with the runs by its key, as a user would, and returns its table. Null means
// that it did not open; the result is meant for QVERIFY, which can stop the test.
QTableView *TestForm1::open_messreihe()
{
    // The key is sent to the program's window, which an earlier window may have put in the
    // background.
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
    auto *window = form->findChild<QWidget *>(QStringLiteral("messreihe"));
    if (!window || !window->isVisible())
        return nullptr;
    return window->findChild<QTableView *>(QStringLiteral("messreihe_tabelle"));
}

QStringList TestForm1::messreihe_row(int row) const
{
    QStringList cells;
    for (int column = 0; column < MessreiheModel::gruppe_spalte_nr; ++column)
        cells << form->messreihe()->index(row, column).data().toString();
    return cells;
}

void TestForm1::messreihe_keeps_a_row_for_each_run()
{
    type("100", "0", "0.5", "0.5", "3");
    click_berechnung();
    // The same numbers again, a refused run and an empty field add nothing.
    type("100", "0", "0.50", "0.5", "3");
    click_berechnung();
    type("100", "0", "0.5", "0.5", "0");
    QCOMPARE(click_berechnung().size(), 1);
    type("0", "100", "0.5", "", "3");
    QCOMPARE(click_berechnung().size(), 1);
    type("0", "100", "0.5", "0.5", "3");
    click_berechnung();
    QCOMPARE(form->messreihe()->rowCount(), 2);
    QCOMPARE(messreihe_row(0).join('|'), QStringLiteral("1|100|0|0,5|0,5|3|keine|67|33|0,49|0,50|noch nicht"));
    QCOMPARE(messreihe_row(1).join('|'), QStringLiteral("2|0|100|0,5|0,5|3|keine|66|34|0,52|0,50|noch nicht"));

    // Its own window, not modal, beside the program's; the focus in the table.
    QTableView *table = open_messreihe();
    QVERIFY(table);
    QWidget *window = table->window();
    QCOMPARE(window->windowTitle(), QStringLiteral("Messreihe"));
    QVERIFY(!window->isModal());
    // Beside the window where the screen has room, else at the screen's edge.
    const QRect screen = form->screen()->availableGeometry();
    QVERIFY(window->x() >= form->frameGeometry().right() || window->geometry().right() <= screen.right()
            || window->frameGeometry().width() > screen.width());
    QVERIFY(window->x() >= screen.left());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), table);
    // Every heading shown whole.
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        if (table->isColumnHidden(column))
            continue;
        const QString heading = table->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(table->horizontalHeader()->sectionSize(column)
                     >= table->horizontalHeader()->fontMetrics().horizontalAdvance(heading),
                 qPrintable(heading));
    }
    // Where the screen leaves room, the table shows every column at once.
    if (window->frameGeometry().width() < screen.width())
        QVERIFY(table->horizontalHeader()->length() <= table->viewport()->width());

    // A run while it is open adds a row to it.
    type("100", "0", "0.1", "0.05", "60");
    click_berechnung();
    QCOMPARE(table->model()->rowCount(), 3);

    // Delete removes the chosen row; the rows after it are numbered anew.
    table->setFocus();
    table->selectRow(1);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(messreihe_row(1).mid(0, 2).join('|'), QStringLiteral("2|100"));
    QCOMPARE(table->currentIndex().row(), 1);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("messreihe_leeren")), Qt::LeftButton);
    QCOMPARE(table->model()->rowCount(), 0);
    QCOMPARE(QApplication::focusWidget(), table);
    // Escape closes it; the program's window stays as it was.
    QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QCOMPARE(field_texts(*form), QStringList({"100", "0", "0.1", "0.05", "60"}));
}

void TestForm1::messreihe_copies_its_rows()
{
    type("100", "0", "0.5", "0.5", "3");
    click_berechnung();
    type("0", "100", "0.5", "0.5", "3");
    click_berechnung();
    QTableView *table = open_messreihe();
    QVERIFY(table);
    const QString headings = QStringLiteral("Nr.\tA\tB\tk1\tk2\tSpielzüge\tStörung\tA am Ende\tB am Ende\tB : A\t"
                                            "K aus k1, k2\tgleich ab Spielzug\n");
    // Nothing chosen: all rows.
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             headings + "1\t100\t0\t0,5\t0,5\t3\tkeine\t67\t33\t0,49\t0,50\tnoch nicht\n"
                        "2\t0\t100\t0,5\t0,5\t3\tkeine\t66\t34\t0,52\t0,50\tnoch nicht\n");
    QVERIFY(QApplication::clipboard()->mimeData()->html().contains(
        QStringLiteral("<td sdval=\"100\" sdnum=\"1033;\" x:num=\"100\">100</td><td sdval=\"0.5\" sdnum=\"1033;\" "
                       "x:num=\"0.5\">0,5</td>")));
    table->selectRow(1);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), headings + "2\t0\t100\t0,5\t0,5\t3\tkeine\t66\t34\t0,52\t0,50\tnoch nicht\n");
}

void TestForm1::messreihe_compares_runs_in_the_plot()
{
    auto *plot = control<CurvePlot>("diagramm");
    // A flat run at half the height, over half the turns of the current run.
    type("50", "50", "0", "0", "10");
    click_berechnung();
    // The current run has 20 turns, so the earlier one with 10 turns covers only the left half of
    // the plot.
    type("100", "0", "0.5", "0.5", "20");
    click_berechnung();
    // The picture without a comparison, taken first as the reference for both checks below.
    const QImage alone = plot->bild();
    const QList<QLineF> current = plot->a_segments();
    QTableView *table = open_messreihe();
    QVERIFY(table);
    // Space on the row's box puts its run into the plot.
    table->setCurrentIndex(table->model()->index(0, MessreiheModel::im_diagramm_spalte));
    QTest::keyClick(table, Qt::Key_Space);
    QVERIFY(form->messreihe()->reihe().im_diagramm(0));
    QVERIFY(plot->accessibleDescription().endsWith(
        QStringLiteral(" Gestrichelt zum Vergleich: Nr. 1 mit A 50, B 50, k1 0 und k2 0, nach Spielzug 10 A 50 und "
                       "B 50.")));
    // The current run's curves are where they were: the same scale.
    QCOMPARE(plot->a_segments(), current);

    // Dashed at mid-height on the left half, nothing on the right half.
    const QImage compared = plot->bild();
    // 50 of 100 is half the height. The current run does not come near it, since A stays above 65
    // and B below 35 after the start, apart from nothing else drawn there.
    const int y = int(compared.height() / 2);
    int ink = 0, gaps = 0;
    bool before = false;
    for (int x = 0; x < compared.width(); ++x) {
        bool dark = false;
        // Counts a pixel only if it is dark now and was light before, within one row of the
        // middle. So ink of the current run is not mistaken for the compared one.
        for (int dy = -1; dy <= 1; ++dy)
            dark = dark || (qGray(compared.pixel(x, y + dy)) < 200 && qGray(alone.pixel(x, y + dy)) >= 200);
        // Turn 10 of 20 is half the width; two logical pixels more are allowed for the end of the
        // line.
        if (dark && x > compared.width() / 2 + 2 * compared.devicePixelRatio())
            QFAIL("a compared run drawn beyond its turns");
        ink += dark;
        // A gap starts where a dark pixel is followed by a light one. The last four pixels before
        // the middle are left out, because the line ends there anyway.
        gaps += before && !dark && x < compared.width() / 2 - 4;
        before = dark;
    }
    // Dashes must cover a fair part of the left half, and at least five gaps show that the line is
    // not solid.
    QVERIFY(ink > compared.width() / 5);
    QVERIFY(gaps >= 5);

    // Unticked, the plot is the current run's alone again.
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(plot->bild(), alone);
}

void TestForm1::messreihe_from_a_link()
{
    type("1", "0", "0.5", "0.5", "3");
    click_berechnung();
    // A link that holds no task changes nothing: the list stays.
    {
        ModalBoxWatcher unreadable;
        form->aufgabe_einsetzen("#a=%zz");
        QCOMPARE(unreadable.seen().size(), 1);
        QCOMPARE(list_lines().size(), 5);
    }
    ModalBoxWatcher watcher;
    form->aufgabe_einsetzen("#a=100&b=0&m=100_0_0.5_0.5_3&m=0_100_0.5_0.5_3&m=1_0_0.5_0.5_0");
    // After the row there was; a row whose run is refused stays out, and
    // the message names it.
    QCOMPARE(form->messreihe()->rowCount(), 3);
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().text,
             QStringLiteral("Zeile 3 des Links kommt nicht in die Messreihe: Die Anzahl der Spielzüge muss eine "
                            "ganze Zahl von 1 bis 10000 sein."));
    QCOMPARE(messreihe_row(1).join('|'), QStringLiteral("2|100|0|0,5|0,5|3|keine|67|33|0,49|0,50|noch nicht"));
    QCOMPARE(messreihe_row(2).join('|'), QStringLiteral("3|0|100|0,5|0,5|3|keine|66|34|0,52|0,50|noch nicht"));
}

void TestForm1::measured_values_drawn_and_fitted()
{
    auto *plot = control<CurvePlot>("diagramm");
    type("100", "0", "0.5", "0.5", "10");
    click_berechnung();
    const QImage alone = plot->bild();
    QVERIFY(open_messreihe());
    // The window is asked for after open_messreihe, which has made sure that it exists and is
    // visible.
    QWidget *window = form->messreihe_fenster();
    auto *text = window->findChild<QPlainTextEdit *>(QStringLiteral("messwerte"));
    // Pasted as a spreadsheet copies it.
    QApplication::clipboard()->setText(QStringLiteral("Spielzug\tA\tB\n0\t100\t0\n5\t50\t50\n10\t80\t\n"));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    // The pasted text stays as it came, with the heading line and the empty last cell.
    QCOMPARE(text->toPlainText(), QStringLiteral("Spielzug\tA\tB\n0\t100\t0\n5\t50\t50\n10\t80\t\n"));
    // The heading line is passed over and the empty cell is no value, so there are five values:
    // two each at turns 0 and 5, one at turn 10.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("messwerte_zeichnen")), Qt::LeftButton);
    QVERIFY(plot->accessibleDescription().contains(
        QStringLiteral(" 5 Messwerte als Punkte eingezeichnet, A als Quadrate, B als Kreuze; im Mittel ")));
    // The marks where the model puts them: only near the measured points.
    const QImage marked = plot->bild();
    const qreal ratio = marked.devicePixelRatio();
    const QSizeF area = QSizeF(marked.size()) / ratio;
    // Turns 0, 5 and 10 of 10 are the left edge, the middle and the right edge. At turn 5 A and B
    // are both 50 and share one place, so five values have four centres.
    const QList<QPointF> centres{{0, 0}, {area.width() / 2, area.height() / 2}, {area.width(), area.height() * 0.2},
                                 {0, area.height()}};
    QSet<int> seen;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            // Whatever is equal to the picture without marks is not part of a mark.
            if (marked.pixel(x, y) == alone.pixel(x, y))
                continue;
            const QPointF at(x / ratio, y / ratio);
            bool near = false;
            for (int i = 0; i < centres.size(); ++i) {
                // Six logical pixels in each direction are the room for one mark. The index is
                // remembered, so that the test can also tell if one of the marks was not drawn.
                if (qAbs(at.x() - centres[i].x()) <= 6 && qAbs(at.y() - centres[i].y()) <= 6)
                    near = true, seen.insert(i);
            }
            QVERIFY2(near, qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
        }
    }
    QCOMPARE(seen.size(), 4);

    // Values the model made with k1 = 0.3, k2 = 0.1: fitted, taken into the
    // fields and run, with a row in the Messreihe.
    Simulation made;
    // Values straight from the model have an exact solution, which the fit must find again.
    made.berechne_spielzuege(100, 0, 0.3, 0.1, 20);
    QString table;
    // Every second turn from 0 to 20 makes 11 lines and 22 values. Seventeen digits give a double
    // back exactly, so writing and reading add no error to the deviation of 0,00.
    for (int turn = 0; turn <= 20; turn += 2)
        table += QStringLiteral("%1;%2;%3\n").arg(turn).arg(made.anzahl_a()[std::size_t(turn)], 0, 'g', 17)
                     .arg(made.anzahl_b()[std::size_t(turn)], 0, 'g', 17);
    text->setPlainText(table);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("modell_anpassen")), Qt::LeftButton);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("anpassung_ergebnis"))->text(),
             QStringLiteral("Angepasst an 22 Messwerte: k1 = 0,300 und k2 = 0,100, mittlere Abweichung 0,00."));
    auto *take = window->findChild<QPushButton *>(QStringLiteral("anpassung_uebernehmen"));
    QVERIFY(take->isVisible());
    // Counted just before the click, since the earlier part of the test has added a row already.
    const int rows = form->messreihe()->rowCount();
    QTest::mouseClick(take, Qt::LeftButton);
    // The number of turns becomes 20, the last measured turn, where 10 stood before. The rates are
    // written with a point, as the fields read them.
    QCOMPARE(field_texts(*form), QStringList({"100", "0", "0.3", "0.1", "20"}));
    QCOMPARE(list_lines().size(), 22);
    QCOMPARE(form->messreihe()->rowCount(), rows + 1);
    // Taking the fit over leaves the measured values in the area.
    QCOMPARE(text->toPlainText(), table);
    // Every cell whole, the new row's too.
    auto *view = window->findChild<QTableView *>(QStringLiteral("messreihe_tabelle"));
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        for (int column = 0; column < MessreiheModel::im_diagramm_spalte; ++column) {
            const QString cell = view->model()->index(row, column).data().toString();
            // A new row may hold longer texts than those before it, so the columns must have grown
            // with it.
            QVERIFY2(view->columnWidth(column) >= view->fontMetrics().horizontalAdvance(cell), qPrintable(cell));
        }
    }
}

void TestForm1::measured_values_that_cannot_be_read()
{
    QVERIFY(open_messreihe());
    QWidget *window = form->messreihe_fenster();
    auto *text = window->findChild<QPlainTextEdit *>(QStringLiteral("messwerte"));
    text->setPlainText(QStringLiteral("0;100;0\n5;fünfzig;3\n"));
    // Has to exist before the button is pressed, as the box would otherwise hold the test.
    ModalBoxWatcher watcher;
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("modell_anpassen")), Qt::LeftButton);
    const QList<ModalBoxWatcher::Seen> seen = watcher.seen();
    QCOMPARE(seen.size(), 1);
    // The message names the line, counted from 1, and quotes the word that could not be read.
    QCOMPARE(seen.first().text, QStringLiteral("Messwerte, Zeile 2: „fünfzig“ ist keine Zahl. Jede Zeile: Spielzug, "
                                               "A und B, getrennt durch Tabulator, Semikolon oder Leerzeichen."));
    // The text with the mistake stays, so that it can be corrected.
    QCOMPARE(text->toPlainText(), QStringLiteral("0;100;0\n5;fünfzig;3\n"));
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("anpassung_uebernehmen"))->isVisible());

    // From a link: into the area and onto the plot; Ctrl+Z in the area
    // brings back what was typed.
    form->aufgabe_einsetzen("#a=100&w=0_100_0&w=5_50.5_&w=10__35");
    // The link's underscores become tabs and its point becomes the comma of the display. Empty
    // parts stay empty, which leaves four values in three lines.
    QCOMPARE(text->toPlainText(), QStringLiteral("0\t100\t0\n5\t50,5\t\n10\t\t35\n"));
    QVERIFY(control<CurvePlot>("diagramm")->accessibleDescription().contains(QStringLiteral("4 Messwerte als Punkte")));
    text->setFocus();
    // Works only if the link's values were put in as an edit. QPlainTextEdit::setPlainText would
    // have thrown away the undo history and with it the typed text.
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text->toPlainText(), QStringLiteral("0;100;0\n5;fünfzig;3\n"));
}

// Fitted to one set of values, then other values drawn or typed: the fit's
// sentence and button go, and the button never runs the old fit.
void TestForm1::a_fit_goes_with_its_values()
{
    type("100", "0", "0.1", "0.05", "20");
    click_berechnung();
    QVERIFY(open_messreihe());
    QWidget *window = form->messreihe_fenster();
    auto *text = window->findChild<QPlainTextEdit *>(QStringLiteral("messwerte"));
    auto *result = window->findChild<QLabel *>(QStringLiteral("anpassung_ergebnis"));
    auto *take = window->findChild<QPushButton *>(QStringLiteral("anpassung_uebernehmen"));
    const auto made = [](double k1, double k2, int last) {
        Simulation run;
        run.berechne_spielzuege(100, 0, k1, k2, last);
        QString table;
        for (int turn = 0; turn <= last; turn += 2)
            table += QStringLiteral("%1;%2;%3\n").arg(turn).arg(run.anzahl_a()[std::size_t(turn)], 0, 'g', 17)
                         .arg(run.anzahl_b()[std::size_t(turn)], 0, 'g', 17);
        return table;
    };
    const auto fit = [&] {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("modell_anpassen")), Qt::LeftButton);
        return take->isVisible();
    };
    // Other values drawn with Einzeichnen.
    text->setPlainText(made(0.3, 0.1, 20));
    QVERIFY(fit());
    text->setPlainText(made(0.05, 0.02, 30));
    QVERIFY(take->isHidden());
    QVERIFY(result->text().isEmpty());
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("messwerte_zeichnen")), Qt::LeftButton);
    QVERIFY(take->isHidden());
    // Written otherwise, the same values keep it; one value changed does not.
    text->setPlainText(made(0.3, 0.1, 20));
    QVERIFY(fit());
    text->setPlainText(made(0.3, 0.1, 20).replace(';', '\t'));
    QVERIFY(take->isVisible());
    QVERIFY(fit());
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral("22;1;1"));
    QVERIFY(take->isHidden());
    // The area emptied; values from a link.
    text->setPlainText(made(0.3, 0.1, 20));
    QVERIFY(fit());
    text->clear();
    QVERIFY(take->isHidden());
    text->setPlainText(made(0.3, 0.1, 20));
    QVERIFY(fit());
    form->aufgabe_einsetzen("#w=0_100_0&w=2_50_50&w=4_40_60");
    QVERIFY(take->isHidden());
    QCOMPARE(field_texts(*form), QStringList({"100", "0", "0.1", "0.05", "20"}));
    // Einzeichnen says what it drew.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("messwerte_zeichnen")), Qt::LeftButton);
    const QList<Announcer *> announcers = window->findChildren<Announcer *>();
    QCOMPARE(announcers.size(), 1);
    QCOMPARE(announcers.first()->accessibleName(), QStringLiteral("6 Messwerte eingezeichnet."));
    // Seen too, under the buttons, until the values change.
    auto *status = window->findChild<QLabel *>(QStringLiteral("messwerte_status"));
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), QStringLiteral("6 Messwerte eingezeichnet."));
    text->setPlainText(made(0.3, 0.1, 20));
    QVERIFY(status->isHidden());
}

// A run whose B : A is wide (169793975,73) widens its column; the window
// widens with it where the screen has room beside the program's window, so
// that "im Diagramm" stays whole, and never over the program's window.
void TestForm1::a_wide_number_widens_the_messreihe_window()
{
    type("100", "0", "0.5", "0.5", "3");
    click_berechnung();
    QVERIFY(open_messreihe());
    QWidget *window = form->messreihe_fenster();
    auto *table = window->findChild<QTableView *>(QStringLiteral("messreihe_tabelle"));
    const int before = window->width();
    const int room = window->screen()->availableGeometry().width();
    const int beside = window->screen()->availableGeometry().right() - form->frameGeometry().right();
    const bool had_room = window->frameGeometry().width() < beside;
    const int left_before = window->frameGeometry().left();
    type("0.00001", "16979.3975", "0", "0", "1");
    click_berechnung();
    QCOMPARE(messreihe_row(1)[9], QStringLiteral("1697939750,00"));
    const int needed = table->horizontalHeader()->length() + 2 * table->frameWidth();
    if (had_room)
        QVERIFY2(window->width() > before, qPrintable(QString::number(window->width())));
    // Every column in view, or the window as wide as the screen and the
    // table scrolling.
    QVERIFY2(table->width() >= needed || window->frameGeometry().width() >= std::min(room, beside),
             qPrintable(QStringLiteral("%1 < %2").arg(table->width()).arg(needed)));
    QVERIFY(window->frameGeometry().width() <= room);
    // It grew to the left, if at all, only where the program's window is not.
    QVERIFY(window->frameGeometry().left() >= std::min(left_before, form->frameGeometry().right() + 1));
}

// Two hundred values go on over a page break of the printed Protokoll; each
// page reads in order.
void TestForm1::many_measured_values_print_in_order_on_every_page()
{
    type("100", "0", "0.1", "0.05", "200");
    click_berechnung();
    QVERIFY(open_messreihe());
    QString values;
    for (int turn = 0; turn < 200; ++turn)
        values += QStringLiteral("%1;%2;%3\n").arg(turn).arg(1000 + turn).arg(2000 + turn);
    QWidget *window = form->messreihe_fenster();
    window->findChild<QPlainTextEdit *>(QStringLiteral("messwerte"))->setPlainText(values);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("messwerte_zeichnen")), Qt::LeftButton);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("messwerte.pdf"));
    {
        QPdfWriter writer(pdf);
        form->protokoll_schreiben(writer);
    }
#ifdef Q_OS_WIN
    QSKIP("poppler, which reads the PDF back, runs on Linux");
#endif
    static const QRegularExpression heading(QStringLiteral("^\\s*Messwerte\\s*$"),
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression a_value(QStringLiteral("(?<![\\d,_])1\\d{3}(?![\\d,_])"));
    QList<int> found;
    QSet<int> on_pages;
    bool table = false;
    for (int page = 1; page <= pdf_pages(pdf); ++page) {
        QString text = pdf_text(pdf, page);
        if (!table) {
            const QRegularExpressionMatch at = heading.match(text);
            if (!at.hasMatch())
                continue;
            table = true;
            text = text.mid(at.capturedEnd());
        }
        for (const QRegularExpressionMatch &number : a_value.globalMatch(text)) {
            found.append(number.captured().toInt());
            on_pages.insert(page);
        }
    }
    QVERIFY2(on_pages.size() >= 2, "the values should go on over a page break");
    QList<int> expected;
    for (int value = 1000; value < 1200; ++value)
        expected.append(value);
    QCOMPARE(found, expected);
}

// Ctrl+U or the menus' "Übergänge": the plot draws the two transfers, B -> A
// dashed, and says them; off again, it is as before, to the pixel.
void TestForm1::the_view_of_the_two_transfers()
{
    const MenuEntry entry{QStringLiteral("Übergänge"), true};
    QVERIFY(context_menu_by_key(control<QListView>("list_ausgabe"), Qt::Key_Menu).contains(entry));
    QVERIFY(context_menu_by_key(control<CurvePlot>("diagramm"), Qt::Key_Menu).contains(entry));
    auto *plot = control<CurvePlot>("diagramm");
    type("100", "0", "0.1", "0.05", "60");
    QVERIFY(click_berechnung().isEmpty());
    const QImage counts = plot->bild();
    const QString said = plot->accessibleDescription();
    QApplication::setActiveWindow(form.get());
    auto *field = control<QLineEdit>("text_a");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("100"));
    QVERIFY(form->stunde().uebergaenge());
    QVERIFY(plot->bild() != counts);
    QVERIFY2(plot->accessibleDescription().startsWith(QStringLiteral("Übergänge: zwei Kurven über 60 Spielzüge")),
             qPrintable(plot->accessibleDescription()));
    QVERIFY(form->findChild<Announcer *>()->accessibleName().contains(
        QStringLiteral("Spielzug 1: 10,00 von A nach B, 0,50 von B nach A")));
    // The list's lines say and copy each turn's transfers; they show as before.
    auto *list = control<QListView>("list_ausgabe");
    const QModelIndex turn1 = list->model()->index(2, 0);
    QCOMPARE(turn1.data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Spielzug 1: A 91, B 10; 10,00 von A nach B, 0,50 von B nach A"));
    QCOMPARE(turn1.data().toString(), QStringLiteral("001          091              010"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().section('\n', 2, 2),
             QStringLiteral("001          091              010         10,00          0,50"));
    QVERIFY(QApplication::clipboard()->mimeData()->html().contains(QStringLiteral("<th>von B nach A</th>")));
    // Printed: a second figure of the transfers, on the same page.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("uebergaenge.pdf"));
    {
        QPdfWriter writer(pdf);
        form->protokoll_schreiben(writer);
    }
#ifndef Q_OS_WIN
    QCOMPARE(pdf_pages(pdf), 1);
    const QString printed = pdf_text(pdf, 1).simplified();
    for (const char *words : {"Teilchen je Spielzug", "von A nach B", "von B nach A", "Gleich schnell ab Spielzug 20.",
                              "Abb. 2: Übergänge von A nach B bzw. von B nach A je Spielzug"})
        QVERIFY2(printed.contains(QString::fromUtf8(words)), words);
#endif
    field->setFocus();
    QTest::keyClick(field, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(turn1.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Spielzug 1: A 91, B 10"));
    QVERIFY(!form->stunde().uebergaenge());
    QCOMPARE(plot->bild(), counts);
    QCOMPARE(plot->accessibleDescription(), said);
    // A link opens with it; the menus' entry is ticked.
    form->aufgabe_einsetzen("#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1&u=1");
    QVERIFY(form->stunde().uebergaenge());
    QVERIFY(form->findChild<QAction *>(QStringLiteral("uebergaenge_zeigen"))->isChecked());
}

// Ctrl+K or the menus' "Q und K": the plot draws Q against K on decades,
// labelled, and says it; it and "Übergänge" exclude each other; printed, a
// second figure; off, the plot is as before, to the pixel.
void TestForm1::the_view_q_against_k()
{
    const MenuEntry entry{QStringLiteral("Q und K"), true};
    QVERIFY(context_menu_by_key(control<CurvePlot>("diagramm"), Qt::Key_Menu).contains(entry));
    auto *plot = control<CurvePlot>("diagramm");
    type("100", "0", "0.1", "0.05", "60");
    QVERIFY(click_berechnung().isEmpty());
    const QImage counts = plot->bild();
    QApplication::setActiveWindow(form.get());
    auto *field = control<QLineEdit>("text_a");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_U, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(form->stunde().q_und_k() && !form->stunde().uebergaenge());
    QVERIFY(!form->findChild<QAction *>(QStringLiteral("uebergaenge_zeigen"))->isChecked());
    QVERIFY(form->findChild<QAction *>(QStringLiteral("q_und_k_zeigen"))->isChecked());
    QVERIFY2(plot->accessibleDescription().startsWith(QStringLiteral("Q und K: zwei Kurven über 60 Spielzüge")),
             qPrintable(plot->accessibleDescription()));
    QVERIFY(form->findChild<Announcer *>()->accessibleName().contains(QStringLiteral("Q = 0, noch fehlt B; K = 1,9")));
    // The labels of the decades stand at the left edge: ink there that the
    // counts' plot has not.
    const QImage view = plot->bild();
    QVERIFY(view != counts);
    const auto ink_left = [](const QImage &image) {
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 8; x < std::min(image.width(), 30); ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        }
        return ink;
    };
    QVERIFY(ink_left(view) > ink_left(counts) + 20);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("q.pdf"));
    {
        QPdfWriter writer(pdf);
        form->protokoll_schreiben(writer);
    }
#ifndef Q_OS_WIN
    const QString printed = pdf_text(pdf, 1).simplified();
    for (const char *words : {"Abb. 2: Q = B : A und K je Spielzug", "noch fehlt B;"})
        QVERIFY2(printed.contains(QString::fromUtf8(words)), words);
#endif
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(!form->stunde().q_und_k());
    QCOMPARE(plot->bild(), counts);
    form->aufgabe_einsetzen("#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1&q=1");
    QVERIFY(form->findChild<QAction *>(QStringLiteral("q_und_k_zeigen"))->isChecked());
}

// Every name and description of the window and its children, as the
// accessibility tree a screen reader reads gives them.
static QStringList accessible_texts(QWidget *window)
{
    QStringList texts;
    std::vector<QAccessibleInterface *> offen{QAccessible::queryAccessibleInterface(window)};
    while (!offen.empty()) {
        QAccessibleInterface *i = offen.back();
        offen.pop_back();
        if (!i)
            continue;
        texts << i->text(QAccessible::Name) << i->text(QAccessible::Description) << i->text(QAccessible::Value);
        for (int c = 0; c < i->childCount(); ++c)
            offen.push_back(i->child(c));
    }
    return texts;
}

// A task that asks for a prediction first: its dialog asks for it, and
// nothing of the result is in the window nor in its accessibility tree
// until it is given; then the run, the prediction beside it, in the plot,
// its words and the Messreihe's columns.
void TestForm1::a_prediction_first()
{
    form->aufgabe_einsetzen("#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1&vh=1");
    auto *dialog = form->findChild<VorhersageDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("vorhersage_bitte"))->text().startsWith(
        QStringLiteral("Erst vorhersagen: Wie viele Teilchen A und B")));
    QVERIFY(!form->stunde().hat_lauf());
    const auto nothing_given_away = [this] {
        const QStringList texts = accessible_texts(form.get());
        for (const QString &text : texts)
            QVERIFY2(!text.contains(QStringLiteral("Spielzug 1")) && !text.contains(QStringLiteral("nach Spielzug 60")),
                     qPrintable(text));
        QCOMPARE(control<QListView>("list_ausgabe")->model()->rowCount(), 0);
    };
    nothing_given_away();
    const QList<ModalBoxWatcher::Seen> gesperrt = click_berechnung();
    QCOMPARE(gesperrt.size(), 1);
    QVERIFY(gesperrt[0].text.startsWith(QStringLiteral("Erst vorhersagen: Bitte zuerst die Vorhersage abgeben")));
    nothing_given_away();
    // The prediction typed and chosen, then given: the link's run comes.
    auto *a = dialog->findChild<QLineEdit *>(QStringLiteral("vorhersage_a"));
    QCOMPARE(a->accessibleName(), QStringLiteral("Anzahl der Teilchen A nach dem letzten Spielzug"));
    QTest::keyClicks(a, QStringLiteral("50"));
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("vorhersage_b")), QStringLiteral("50"));
    for (const char *name : {"vorhersage_aussage1_0", "vorhersage_aussage2_1", "vorhersage_aussage3_2"})
        QTest::mouseClick(dialog->findChild<QRadioButton *>(QLatin1String(name)), Qt::LeftButton);
    auto *plot = control<CurvePlot>("diagramm");
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("vorhersage_abgeben")), Qt::LeftButton);
    QVERIFY(form->stunde().hat_lauf());
    QVERIFY2(plot->accessibleDescription().contains(QStringLiteral("Vorhersage: A 50, B 50; berechnet: A 34,5, B 65,5")),
             qPrintable(plot->accessibleDescription()));
    auto *ergebnis = dialog->findChild<QLabel *>(QStringLiteral("vorhersage_ergebnis"));
    QVERIFY(ergebnis->isVisibleTo(dialog));
    QVERIFY(ergebnis->text().contains(QStringLiteral("Eure Antwort: stimmt. Die Übergänge hören nicht auf:")));
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("vorhersage_abgeben"))->isEnabled());
    QVERIFY(form->findChild<Announcer *>()->accessibleName().contains(QStringLiteral("Vorhersage: A 50, B 50")));
    QTableView *tabelle = open_messreihe();
    QVERIFY(!tabelle->isColumnHidden(MessreiheModel::vorhersage_spalte_nr));
    QCOMPARE(tabelle->model()->headerData(MessreiheModel::vorhersage_spalte_nr + 2, Qt::Horizontal).toString(),
             QStringLiteral("Aussage 1"));
    QCOMPARE(tabelle->model()->index(0, MessreiheModel::vorhersage_spalte_nr + 3).data().toString(),
             QStringLiteral("stimmt nicht"));
    // A task that asks for none closes it.
    form->aufgabe_einsetzen("#a=100&b=0&k1=0.1&k2=0.05&z=30&berechnung=1");
    QVERIFY(!dialog->isVisible());
}

// The rule "gleichzeitig": in the menus, by Ctrl+G and in the disturbances'
// window, all of one mind; it applies at the next run, which says it, and a
// fit under it goes when the rule changes.
void TestForm1::the_rule_both_at_once()
{
    const MenuEntry gleichzeitig{QStringLiteral("gleichzeitig: wie mit zwei Glasrohren"), true};
    const MenuEntry nacheinander{QStringLiteral("nacheinander: k2 vom vermehrten B"), true};
    for (QWidget *view : {static_cast<QWidget *>(control<QListView>("list_ausgabe")),
                          static_cast<QWidget *>(control<CurvePlot>("diagramm"))}) {
        const auto entries = context_menu_by_key(view, Qt::Key_Menu);
        QVERIFY(entries.contains(gleichzeitig) && entries.contains(nacheinander));
    }
    auto *menu_gleichzeitig = form->findChild<QAction *>(QStringLiteral("regel_gleichzeitig"));
    QVERIFY(form->findChild<QAction *>(QStringLiteral("regel_nacheinander"))->isChecked());
    type("100", "0", "0.1", "0.05", "200");
    QApplication::setActiveWindow(form.get());
    auto *field = control<QLineEdit>("text_a");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("100"));
    QCOMPARE(form->stunde().regel(), Regel::gleichzeitig);
    QVERIFY(menu_gleichzeitig->isChecked());
    QCOMPARE(form->findChild<Announcer *>()->accessibleName(),
             QStringLiteral("Regel gleichzeitig: wie mit zwei Glasrohren. Sie gilt ab der nächsten Berechnung."));
    QVERIFY(click_berechnung().isEmpty());
    QVERIFY(form->findChild<Announcer *>()->accessibleName().contains(QStringLiteral("Regel gleichzeitig")));
    QVERIFY(control<CurvePlot>("diagramm")->accessibleDescription().contains(QStringLiteral("Regel gleichzeitig")));
    QCOMPARE(QString::fromStdString(form->stunde().messreihe().zelle(0, 6)), QStringLiteral("gleichzeitig; keine"));
    // The disturbances' window shows the rule chosen and chooses it too.
    form->stoerungen_zeigen();
    auto *window = form->stoerungen_fenster();
    window->entfernen(0); // the empty disturbance it opened with
    auto *box_nacheinander = window->findChild<QRadioButton *>(QStringLiteral("regel_nacheinander"));
    QVERIFY(window->findChild<QRadioButton *>(QStringLiteral("regel_gleichzeitig"))->isChecked());
    box_nacheinander->click();
    QCOMPARE(form->stunde().regel(), Regel::nacheinander);
    QVERIFY(!menu_gleichzeitig->isChecked());
    menu_gleichzeitig->trigger();
    QVERIFY(window->findChild<QRadioButton *>(QStringLiteral("regel_gleichzeitig"))->isChecked());
    // A fit under it goes with the rule.
    QVERIFY(open_messreihe());
    QWidget *messreihe = form->messreihe_fenster();
    Simulation made;
    made.berechne_spielzuege(100, 0, 0.3, 0.1, 20, {}, Regel::gleichzeitig);
    QString table;
    for (int turn = 0; turn <= 20; turn += 2)
        table += QStringLiteral("%1\t%2\t%3\n").arg(turn).arg(made.anzahl_a()[std::size_t(turn)], 0, 'f', 6)
                     .arg(made.anzahl_b()[std::size_t(turn)], 0, 'f', 6).replace(u'.', u',');
    messreihe->findChild<QPlainTextEdit *>(QStringLiteral("messwerte"))->setPlainText(table);
    QTest::mouseClick(messreihe->findChild<QPushButton *>(QStringLiteral("modell_anpassen")), Qt::LeftButton);
    auto *fit = messreihe->findChild<QLabel *>(QStringLiteral("anpassung_ergebnis"));
    QVERIFY2(fit->text().startsWith(QStringLiteral("Angepasst an 22 Messwerte (Regel gleichzeitig): k1 = 0,300 und "
                                                   "k2 = 0,100")),
             qPrintable(fit->text()));
    box_nacheinander->click();
    QVERIFY(!form->stunde().anpassung());
    QCOMPARE(fit->text(), QString());
    // A link names it, and the menus follow.
    form->aufgabe_einsetzen("#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1&g=1");
    QVERIFY(menu_gleichzeitig->isChecked());
    QVERIFY(window->findChild<QRadioButton *>(QStringLiteral("regel_gleichzeitig"))->isChecked());
}

// "Ergebnisse sammeln…" in the Messreihe's window: the groups' links pasted
// at once join under their groups, a broken one is named over the dialog,
// and one step takes them back; the group's column shows while a row has
// a group.
void TestForm1::a_class_s_results_collected()
{
    type("1", "0", "0.5", "0.5", "3");
    QVERIFY(click_berechnung().isEmpty());
    QTableView *table = open_messreihe();
    QVERIFY(table->isColumnHidden(MessreiheModel::gruppe_spalte_nr));
    QWidget *window = form->messreihe_fenster();
    window->findChild<QPushButton *>(QStringLiteral("ergebnisse_sammeln"))->click();
    auto *dialog = form->findChild<SammelnDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    dialog->findChild<QPlainTextEdit *>(QStringLiteral("sammeln_text"))
        ->setPlainText(QStringLiteral("Rot: #m=100_0_0.1_0.05_60&gruppe=Rot.\nKaputt: #m=1_2\n"
                                      "file:///d.html#m=200_0_0.1_0.05_60&m=300_0_0.1_0.05_60"));
    ModalBoxWatcher watcher;
    dialog->findChild<QPushButton *>(QStringLiteral("sammeln_ok"))->click();
    QTRY_COMPARE(watcher.seen().size(), 1);
    QVERIFY(watcher.seen()[0].text.startsWith(QStringLiteral("Link 2: Dieser Link enthält keine Aufgabe")));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("sammeln_status"))->text(),
             QStringLiteral("3 Zeilen aus 2 Links in die Messreihe."));
    QCOMPARE(table->model()->rowCount(), 4);
    QVERIFY(!table->isColumnHidden(MessreiheModel::gruppe_spalte_nr));
    const auto group = [table](int row) {
        return table->model()->index(row, MessreiheModel::gruppe_spalte_nr).data().toString();
    };
    QCOMPARE(QStringList({group(0), group(1), group(2), group(3)}),
             QStringList({QString(), QStringLiteral("Rot"), QStringLiteral("Link 3"), QStringLiteral("Link 3")}));
    QCOMPARE(table->model()->headerData(MessreiheModel::gruppe_spalte_nr, Qt::Horizontal).toString(),
             QStringLiteral("Gruppe"));
    QCOMPARE(QString::fromStdString(form->stunde().messreihe().zelle(0, 0)), QStringLiteral("1")); // the run made here
    QCOMPARE(control<QLineEdit>("text_a")->text(), QStringLiteral("1"));
    dialog->findChild<QPushButton *>(QStringLiteral("sammeln_rueckgaengig"))->click();
    QCOMPARE(table->model()->rowCount(), 1);
    QVERIFY(table->isColumnHidden(MessreiheModel::gruppe_spalte_nr));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("sammeln_status"))->text(),
             QStringLiteral("Die gesammelten Zeilen sind wieder aus der Messreihe."));
    // Collected again, then a run beside the open dialog: its undo is no
    // longer offered, nor what it said. Pasted a second time, a link
    // without a group's name goes on from the last "Link n".
    dialog->findChild<QPushButton *>(QStringLiteral("sammeln_ok"))->click();
    QTRY_COMPARE(watcher.seen().size(), 2);
    auto *undo = dialog->findChild<QPushButton *>(QStringLiteral("sammeln_rueckgaengig"));
    QVERIFY(undo->isEnabled());
    type("2", "0", "0.5", "0.5", "3");
    QVERIFY(click_berechnung().isEmpty());
    QVERIFY(!undo->isEnabled());
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("sammeln_status"))->text(), QString());
    dialog->findChild<QPlainTextEdit *>(QStringLiteral("sammeln_text"))->setPlainText(QStringLiteral("#m=7_0_0.5_0.5_3"));
    dialog->findChild<QPushButton *>(QStringLiteral("sammeln_ok"))->click();
    QCOMPARE(group(table->model()->rowCount() - 1), QStringLiteral("Link 4"));
}

void TestForm1::what_the_reading_rule_passed_over_is_heard()
{
    type("100", "0", "0,5", "0.05", "20");
    QVERIFY(click_berechnung().isEmpty());
    const QString heard = form->findChild<Announcer *>()->accessibleName();
    QVERIFY2(heard.endsWith(QStringLiteral(" k1 gelesen als 0: ein Komma beendet die Zahl, bitte 0.5 schreiben.")),
             qPrintable(heard));
    QCOMPARE(control<QLineEdit>("text_k1")->text(), QStringLiteral("0,5"));
    // Seen over the field it names; the others say nothing.
    QCOMPARE(control<QLineEdit>("text_k1")->toolTip(),
             QStringLiteral("k1 gelesen als 0: ein Komma beendet die Zahl, bitte 0.5 schreiben"));
    QCOMPARE(control<QLineEdit>("text_k2")->toolTip(), QString());
    type("100", "0", "0.5", "0.05", "20");
    QVERIFY(click_berechnung().isEmpty());
    QCOMPARE(control<QLineEdit>("text_k1")->toolTip(), QString());
}

void TestForm1::messreihe_undo_space_and_copies_after_delete()
{
    for (const char *a : {"10", "20", "30"}) {
        type(QString::fromLatin1(a), "0", "0.5", "0.5", "3");
        click_berechnung();
    }
    QTableView *table = open_messreihe();
    QVERIFY(table);
    QWidget *window = table->window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *undo = window->findChild<QPushButton *>(QStringLiteral("messreihe_rueckgaengig"));
    const auto firsts = [this] {
        QStringList a;
        for (int row = 0; row < form->messreihe()->rowCount(); ++row)
            a << messreihe_row(row).at(1);
        return a.join(' ');
    };
    QVERIFY(!undo->isEnabled());
    // Space ticks the row's box from any of its cells, and unticks it.
    table->setCurrentIndex(table->model()->index(1, 3));
    const auto heard = [window] { return window->findChild<Announcer *>()->accessibleName(); };
    QTest::keyClick(table, Qt::Key_Space);
    QVERIFY(form->messreihe()->reihe().im_diagramm(1));
    QCOMPARE(heard(), QStringLiteral("Nr. 2 im Diagramm."));
    QVERIFY(control<CurvePlot>("diagramm")->accessibleDescription().contains(QStringLiteral("Nr. 2 mit A 20")));
    QTest::keyClick(table, Qt::Key_Space);
    QVERIFY(!form->messreihe()->reihe().im_diagramm(1));
    // Delete chooses no row: Ctrl+C then copies every row that is left.
    QApplication::setActiveWindow(window);
    table->setFocus();
    table->selectRow(1);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(firsts(), QStringLiteral("10 30"));
    QCOMPARE(heard(), QStringLiteral("Nr. 2 ist entfernt. Strg+Z oder „Rückgängig“ holt die Zeile zurück."));
    QVERIFY(table->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(table->currentIndex().row(), 1);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().count('\n'), 3);
    // Ctrl+Z brings the row back at its place; emptying is undone as well.
    QVERIFY(undo->isEnabled());
    table->setCurrentIndex(table->model()->index(0, 2));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(firsts(), QStringLiteral("10 20 30"));
    QCOMPARE(heard(), QStringLiteral("Die Zeile ist wieder da."));
    // The focus on the row that came back.
    QCOMPARE(table->currentIndex().row(), 1);
    QVERIFY(!undo->isEnabled());
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("messreihe_leeren")), Qt::LeftButton);
    QCOMPARE(form->messreihe()->rowCount(), 0);
    type("40", "0", "0.5", "0.5", "3");
    click_berechnung();
    QCOMPARE(heard(), QStringLiteral("Die Messreihe ist leer. Strg+Z oder „Rückgängig“ holt die Zeilen zurück."));
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(firsts(), QStringLiteral("10 20 30 40"));
    QCOMPARE(heard(), QStringLiteral("3 Zeilen sind wieder da."));
    QCOMPARE(QApplication::focusWidget(), table);
    // In the "Messwerte" area Ctrl+Z undoes the typing, not the Messreihe.
    table->selectRow(0);
    QTest::keyClick(table, Qt::Key_Delete);
    auto *text = window->findChild<QPlainTextEdit *>(QStringLiteral("messwerte"));
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("0;1;2"));
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(text->toPlainText() != QStringLiteral("0;1;2"));
    QCOMPARE(firsts(), QStringLiteral("20 30 40"));
}

// Whatever the scale, the window stands on the screen with every button in
// it; the table and the area scroll inside.
void TestForm1::messreihe_window_within_the_screen()
{
    // Forty rows would make the table higher than many screens if it did not scroll. A differs in
    // each run, so none is left out as a repetition.
    for (int run = 0; run < 40; ++run) {
        type(QString::number(run + 1), "0", "0.5", "0.5", "3");
        click_berechnung();
    }
    QTableView *table = open_messreihe();
    QVERIFY(table);
    QWidget *window = table->window();
    // The part of the screen that is free of task bars and the like.
    const QRect room = window->screen()->availableGeometry();
    // Written before the checks, so that a failure comes with the sizes it happened at.
    qInfo("screen %dx%d, window %dx%d, at least %dx%d", room.width(), room.height(), window->width(), window->height(),
          window->minimumSizeHint().width(), window->minimumSizeHint().height());
    QVERIFY(room.contains(window->frameGeometry()));
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        // Buttons that are not offered at the moment have no place to check.
        if (button->isHidden())
            continue;
        // Turned into the window's coordinates first, because a button may sit inside another
        // widget and its own position counts from there.
        const QRect where(button->mapTo(window, QPoint(0, 0)), button->size());
        QVERIFY2(window->rect().contains(where), qPrintable(button->text()));
    }
}

void TestForm1::protokoll_drucken_by_keys_and_menus()
{
    type("100", "0", "0.1", "0.05", "60");
    click_berechnung();
    const MenuEntry entry{QStringLiteral("Protokoll drucken…"), true};
    QVERIFY(context_menu_by_key(control<QListView>("list_ausgabe"), Qt::Key_Menu).contains(entry));
    QVERIFY(context_menu_by_key(control<CurvePlot>("diagramm"), Qt::Key_Menu).contains(entry));
#ifdef Q_OS_WIN
    // Without a printer Windows' dialog cannot open, and the window says so.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("Windows' own print dialog is not a widget that a test can close");
    QApplication::setActiveWindow(form.get());
    ModalBoxWatcher boxes;
    QTest::keyClick(control<QLineEdit>("text_k1"), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().first().text, QString::fromUtf8(kein_drucker.data(), qsizetype(kein_drucker.size())));
    return;
#endif
    // Ctrl+P from a field opens the print dialog; cancelled, it changes nothing.
    QApplication::setActiveWindow(form.get());
    auto *field = control<QLineEdit>("text_k1");
    field->setFocus();
    QCOMPARE(print_dialog_seen([field] { QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier); }),
             QStringLiteral("Protokoll drucken/Form1"));
    QCOMPARE(field_texts(*form), QStringList({"100", "0", "0.1", "0.05", "60"}));
    QCOMPARE(list_lines().size(), 62);
    QCOMPARE(form->focusWidget(), field);
}

// Five runs in the Messreihe, the last one shown, and measured values the
// model made with k1 = 0.3, k2 = 0.1, counted to a tenth, with their fit.
// Then the Versuchsprotokoll as Qt's PDF writer prints it, read back.
void TestForm1::versuchsprotokoll_on_one_a4_page()
{
    // The last of the five is the run on display, so the task line and the figure of the page must
    // show its values, while the table lists all five.
    const QList<QStringList> runs{{"100", "0", "0.5", "0.5", "30"}, {"100", "0", "0.2", "0.1", "40"},
                                  {"50", "50", "0.1", "0.1", "20"}, {"100", "0", "0.1", "0.2", "50"},
                                  {"100", "0", "0.1", "0.05", "60"}};
    for (const QStringList &run : runs) {
        type(run[0], run[1], run[2], run[3], run[4]);
        click_berechnung();
    }
    QVERIFY(open_messreihe());
    QWidget *window = form->messreihe_fenster();
    Simulation made;
    made.berechne_spielzuege(100, 0, 0.3, 0.1, 20);
    QString table;
    // Rounded to one decimal and with a comma, as someone would note measured values. The fit's
    // sentence is therefore not compared with fixed numbers but taken from the window and looked
    // for on the page.
    for (int turn = 0; turn <= 20; turn += 2)
        table += QStringLiteral("%1\t%2\t%3\n").arg(turn).arg(made.anzahl_a()[std::size_t(turn)], 0, 'f', 1)
                     .arg(made.anzahl_b()[std::size_t(turn)], 0, 'f', 1).replace(u'.', u',');
    window->findChild<QPlainTextEdit *>(QStringLiteral("messwerte"))->setPlainText(table);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("modell_anpassen")), Qt::LeftButton);
    const QString fit = window->findChild<QLabel *>(QStringLiteral("anpassung_ergebnis"))->text();
    QVERIFY(fit.startsWith(QStringLiteral("Angepasst an 22 Messwerte")));

    // Removed with everything in it at the end of the test, including the picture that pdf_grey
    // puts beside the PDF.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("protokoll.pdf"));
    {
        // The PDF is complete only when the writer is gone, so it has to end before the file is
        // read.
        QPdfWriter writer(pdf);
        form->protokoll_schreiben(writer);
    }
#ifdef Q_OS_WIN
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(5) == "%PDF-");
    QSKIP("poppler, which reads the PDF back, runs on Linux");
#endif
    QCOMPARE(pdf_pages(pdf), 1);
    QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("(A4)")));
    // The flat text has single blanks in place of line breaks, so that a sentence is found even
    // where it wraps. The table rows below are looked for in the text with its lines.
    const QString text = pdf_text(pdf, 1), flat = text.simplified();
    for (const QString &words :
         {QStringLiteral("Versuchsprotokoll: Gleichgewicht im Modell"),
          QStringLiteral("Datum: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
          QStringLiteral("A = 100, B = 0, k1 = 0,1, k2 = 0,05, Spielzüge = 60"), QStringLiteral("Spielzug"),
          QStringLiteral("Anzahl"), QStringLiteral("Teilchen A"), QStringLiteral("Teilchen B"),
          QStringLiteral("Messwerte A"), fit.simplified(),
          QStringLiteral("#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1")})
        QVERIFY2(flat.contains(words), qPrintable(words));
    for (int row = 0; row < form->messreihe()->rowCount(); ++row) {
        QStringList cells = messreihe_row(row);
        // Cells may hold signs with a meaning in regular expressions, such as the point after a
        // number or a plus; escaped, they stand for themselves.
        for (QString &cell : cells)
            cell = QRegularExpression::escape(cell);
        // Any amount of space is allowed between the cells, as the layout decides how wide it is.
        QVERIFY2(text.contains(QRegularExpression(cells.join(QStringLiteral("\\s+")))), qPrintable(cells.join(' ')));
    }

    // The figure: its y axis the longest dark line down the page, the x
    // axis the line right from its foot; A and B where the model puts them
    // on an axis of 0 to 100 counts over 60 turns, printed at its size.
    const QImage grey = pdf_grey(pdf, 1);
    QVERIFY(!grey.isNull());
    int left = 0;
    std::pair<int, int> axis{0, 0};
    for (int x = 0; x < grey.width(); ++x) {
        const auto run = longest_dark_run(grey, x);
        // A longer run replaces the one held, so of a thick axis the leftmost column is taken.
        if (run.second - run.first > axis.second - axis.first)
            axis = run, left = x;
    }
    // The x axis: below it only the tick at turn 0 goes on.
    const auto reach = [&grey, left](int y) {
        // Walks right from the y axis as long as the pixels are dark, and returns the last dark
        // column.
        int x = left;
        while (x + 1 < grey.width() && qGray(grey.pixel(x + 1, y)) < 100)
            ++x;
        return x;
    };
    // The dark line of the y axis may go on below the x axis for the tick, so its last row is only
    // where the search starts. Of the last 20 rows the one reaching furthest right is the x axis.
    int bottom = axis.second - 1;
    for (int y = axis.second - 20; y < axis.second; ++y) {
        if (reach(y) > reach(bottom))
            bottom = y;
    }
    const int right = reach(bottom);
    // 149 mm at 150 dots per inch are 880 pixels; four more or fewer are allowed. A page scaled to
    // fit would fail here.
    QVERIFY2(qAbs((right - left) - 149 / 25.4 * 150) <= 4, qPrintable(QString::number(right - left)));
    // The figure is 68 mm high to 149 mm wide, so the top follows from the measured width.
    const double top = bottom - (right - left) * 68.0 / 149.0;
    Simulation shown;
    shown.berechne_spielzuege(100, 0, 0.1, 0.05, 60);
    // Tells whether there is ink where the counts say, within the given number of columns around a
    // turn. For each column it works out the turn and the count between its two neighbours, and
    // accepts two rows above or below.
    const auto on_curve = [&](int turn, const TurnTable &counts, int along) {
        for (int x = left + qRound(turn / 60.0 * (right - left)) - along;
             x <= left + qRound(turn / 60.0 * (right - left)) + along; ++x) {
            const double t = (x - left) * 60.0 / (right - left);
            // Held to 59 at most, so that i + 1 is at most turn 60, the last one of the run.
            const auto i = std::size_t(qBound(0, int(t), 59));
            const double count = counts[i] + (t - double(i)) * (counts[i + 1] - counts[i]);
            const int y = qRound(bottom - count / 100 * (bottom - top));
            for (int dy = -2; dy <= 2; ++dy) {
                if (qGray(grey.pixel(x, y + dy)) < 100)
                    return true;
            }
        }
        return false;
    };
    for (const int turn : {3, 17, 33, 51}) {
        // A is a solid line, so two columns on each side are enough. For B 14 columns on each side
        // are nearly 5 mm, more than one gap.
        QVERIFY2(on_curve(turn, shown.anzahl_a(), 2), qPrintable(QStringLiteral("A at %1").arg(turn)));
        // B's dashes leave gaps of 2 mm.
        QVERIFY2(on_curve(turn, shown.anzahl_b(), 14), qPrintable(QStringLiteral("B at %1").arg(turn)));
    }
    // The counter-check: at turn 40 the curves are near 35 and 65, so a curve at 90 must not be
    // found. Without it on_curve could say yes to anything.
    TurnTable nowhere;
    nowhere.fill(90.0);
    QVERIFY(!on_curve(40, nowhere, 14));
}

// Sixty rows go on over further pages, each under the headings.
void TestForm1::a_long_messreihe_goes_on_over_pages()
{
    QString link = QStringLiteral("#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1");
    // Sixty rows that differ in the number of turns. The last has the same values as the run
    // itself, and the table still holds 60 rows, not 61.
    for (int turns = 1; turns <= 60; ++turns)
        link += QStringLiteral("&m=100_0_0.1_0.05_%1").arg(turns);
    form->aufgabe_einsetzen(link.toStdString());
    QCOMPARE(form->messreihe()->rowCount(), 60);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("lang.pdf"));
    {
        QPdfWriter writer(pdf);
        form->protokoll_schreiben(writer);
    }
#ifdef Q_OS_WIN
    QSKIP("poppler, which reads the PDF back, runs on Linux");
#endif
    const int pages = pdf_pages(pdf);
    QVERIFY(pages >= 2);
    const QRegularExpression headings(QStringLiteral("Nr\\.\\s+A\\s+B\\s+k1\\s+k2\\s+Spielzüge"));
    // The headings have to be repeated on each page, since a page of bare numbers could not be
    // read by itself.
    for (int page = 1; page <= pages; ++page)
        QVERIFY2(pdf_text(pdf, page).contains(headings), qPrintable(QString::number(page)));
    // Number 60 stands on the last page and has 60 turns, so no row was lost at a page break and
    // the order is the link's.
    QVERIFY(pdf_text(pdf, pages).contains(QRegularExpression(QStringLiteral("60\\s+100\\s+0\\s+0,1\\s+0,05\\s+60\\s"))));
}

// A group's name without spaces (40 letters, emoji) breaks inside its
// cell: every column stays on the page, and no number breaks.
void TestForm1::a_group_s_long_name_stays_on_the_page()
{
    const QString ae = QString(40, QChar(0x00E4));
    const QString emoji = QString::fromUtf8("\xF0\x9F\xA7\xAA").repeated(20);
    QVERIFY(open_messreihe());
    form->messreihe_fenster()->findChild<QPushButton *>(QStringLiteral("ergebnisse_sammeln"))->click();
    auto *dialog = form->findChild<QDialog *>(QStringLiteral("sammeln"));
    for (const QString &name : {ae, emoji}) {
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("sammeln_text"))
            ->setPlainText("#m=100_0_0.1_0.05_60&m=100_0_0.2_0.05_60&gruppe=" + QUrl::toPercentEncoding(name));
        dialog->findChild<QPushButton *>(QStringLiteral("sammeln_ok"))->click();
        QCOMPARE(form->messreihe()->rowCount() % 2, 0);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("gruppe.pdf"));
        {
            QPdfWriter writer(pdf);
            form->protokoll_schreiben(writer);
        }
#ifdef Q_OS_WIN
        QSKIP("poppler, which reads the PDF back, runs on Linux");
#endif
        const QString text = pdf_text(pdf, 1);
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("gleich ab\\s+Gruppe"))), qPrintable(text));
        if (name == ae)
            QVERIFY2(text.contains(name.left(4)), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("100\\s+0\\s+0,1\\s+0,05\\s+60\\s"))), qPrintable(text));
    }
}

// What the page holds after the orders a class makes: values changed after
// a fit (the fit's sentence goes), then a refused run (the run shown stays).
void TestForm1::printed_after_a_fit_went_and_a_refused_run()
{
    type("100", "0", "0.1", "0.05", "60");
    click_berechnung();
    QVERIFY(open_messreihe());
    QWidget *window = form->messreihe_fenster();
    auto *area = window->findChild<QPlainTextEdit *>(QStringLiteral("messwerte"));
    // Blanks between the values are read as well. These counts do not come from the model, but
    // they are enough for a fit.
    area->setPlainText(QStringLiteral("0 100 0\n10 50 50\n20 40 60\n"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("modell_anpassen")), Qt::LeftButton);
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("anpassung_ergebnis"))->text().startsWith("Angepasst"));
    // One line fewer and other counts, so the fit's sentence is gone before anything is printed.
    area->setPlainText(QStringLiteral("0 100 0\n10 60 40\n"));
    type("100", "0", "0.1", "0.05", "0");
    // The 0 turns are refused, so the field for the turns and the run on display no longer agree
    // when the page is written.
    QCOMPARE(click_berechnung().size(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("danach.pdf"));
    {
        QPdfWriter writer(pdf);
        form->protokoll_schreiben(writer);
    }
#ifdef Q_OS_WIN
    QSKIP("poppler, which reads the PDF back, runs on Linux");
#endif
    const QString text = pdf_text(pdf, 1).simplified();
    // The page shows the values of the run on display, 60 turns, not the 0 that stands in the
    // field.
    QVERIFY(text.contains(QStringLiteral("A = 100, B = 0, k1 = 0,1, k2 = 0,05, Spielzüge = 60")));
    QVERIFY(!text.contains(QStringLiteral("Angepasst")));
}

// A disturbance typed in its window (Ctrl+T) applies on the next click on
// "Berechnung": a line of its own in the list, the curve's jump in the plot,
// the words; refused, the run shown stays; removed, the next run goes
// undisturbed.
void TestForm1::disturbances_set_run_refused_and_removed()
{
    const MenuEntry entry{QStringLiteral("Störungen…"), true};
    QVERIFY(context_menu_by_key(control<QListView>("list_ausgabe"), Qt::Key_Menu).contains(entry));
    QVERIFY(context_menu_by_key(control<CurvePlot>("diagramm"), Qt::Key_Menu).contains(entry));
    type("100", "0", "0.1", "0.05", "60");
    QApplication::setActiveWindow(form.get());
    auto *field = control<QLineEdit>("text_k1");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_T, Qt::ControlModifier);
    StoerungWindow *window = form->stoerungen_fenster();
    QVERIFY(window && window->isVisible());
    // The fields carry the disturbance's number in their names, counted from 1.
    auto *turn = window->findChild<QLineEdit *>(QStringLiteral("stoerung1_spielzug"));
    QVERIFY(turn->isVisible());
    QCOMPARE(turn->accessibleName(), QStringLiteral("Störung 1, nach Spielzug"));
    // The row for a second disturbance exists already but stays hidden until it is added.
    QVERIFY(!window->findChild<QLineEdit *>(QStringLiteral("stoerung2_spielzug"))->isVisible());
    QTest::keyClicks(turn, QStringLiteral("20"));
    QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("stoerung1_a")), QStringLiteral("50"));
    // The disturbance needs no button of its own: typed into its window, it goes into the next
    // run.
    QVERIFY(click_berechnung().isEmpty());

    // Turn 20's line, then the disturbance's, then turn 21 from the new counts.
    const QStringList lines = list_lines();
    // 60 turns, heading and rule, and one line for the disturbance. Turn 20 is at index 21, the
    // disturbance at 22, turn 21 at 23.
    QCOMPARE(lines.size(), 63);
    QVERIFY2(lines[22].startsWith(QStringLiteral("Störung nach Spielzug 20: A + 50 → A ")), qPrintable(lines[22]));
    QVERIFY(lines[21].startsWith(QStringLiteral("020")));
    QVERIFY(lines[23].startsWith(QStringLiteral("021")));
    auto *plot = control<CurvePlot>("diagramm");
    QVERIFY(plot->accessibleDescription().contains(QStringLiteral("Störung nach Spielzug 20 (A + 50)")));
    const QString heard = form->findChild<Announcer *>()->accessibleName();
    QVERIFY2(heard.contains(QStringLiteral("Störung nach Spielzug 20 (A + 50): vorher")), qPrintable(heard));

    // The jump: a solid line at turn 20 as long as the 50 added, on a scale
    // that shows every count.
    const double reference = form->stunde().skala().reference;
    // A disturbance can lift a count above the initial A, so the full height may stand for more
    // than 100. The length of the jump below is worked out with this value.
    QVERIFY(reference >= 100.0);
    const QImage image = plot->bild().convertToFormat(QImage::Format_Grayscale8);
    // Turn 20 of 60 is a third of the width. The neighbouring columns are tried as well, because
    // the line may fall between two.
    const int x = int(std::lround(20.0 / 60.0 * (image.width() - 1)));
    int longest = 0;
    for (const int dx : {-1, 0, 1}) {
        const auto [first, end] = longest_dark_run(image, x + dx);
        longest = std::max(longest, end - first);
    }
    // With a full height of 100 the jump of 50 would be half the picture's height. Three logical
    // pixels are allowed for the line's ends.
    QVERIFY2(std::abs(longest - 50.0 / reference * image.height()) <= 3 * image.devicePixelRatio(),
             qPrintable(QString::number(longest)));

    // Refused: the message names the disturbance, the run shown stays.
    const QList<QLineF> shown = plot->a_segments();
    // Turn 70 lies beyond the run of 60. The limit in the message is 59, as a disturbance needs at
    // least one turn after it.
    turn->setText(QStringLiteral("70"));
    const QList<ModalBoxWatcher::Seen> boxes = click_berechnung();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().text.startsWith(QStringLiteral("Störung 1: Der Spielzug muss eine ganze Zahl von 1 bis 59")),
             qPrintable(boxes.first().text));
    // Curve and description both still belong to the accepted run, so picture and words agree.
    QCOMPARE(plot->a_segments(), shown);
    QVERIFY(plot->accessibleDescription().contains(QStringLiteral("Störung nach Spielzug 20")));

    // Removed, the same task runs undisturbed, as it did before.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("stoerung1_entfernen")), Qt::LeftButton);
    QVERIFY(!turn->isVisible());
    // Removing the row also drops what was typed in it; a text left in a hidden field would
    // otherwise disturb the next run.
    QVERIFY(window->texte().empty());
    QVERIFY(click_berechnung().isEmpty());
    QCOMPARE(list_lines().size(), 62);
    QVERIFY(!plot->accessibleDescription().contains(QStringLiteral("Störung")));
    // The full height is the initial A again and keeps nothing of the disturbed run.
    QCOMPARE(form->stunde().skala().reference, 100.0);
}

// A link's disturbances fill the window and apply to the run it asks for;
// the rows after a removed one move up with what was typed.
void TestForm1::disturbances_from_a_link()
{
    form->aufgabe_einsetzen("#a=100&b=0&k1=0.1&k2=0.05&z=60&s=20_50___&s=40__-30_0.2_&berechnung=1");
    StoerungWindow *window = form->stoerungen_fenster();
    QVERIFY(window);
    using Texte = std::vector<std::array<std::string, 5>>;
    QCOMPARE(window->texte(), (Texte{{"20", "50", "", "", ""}, {"40", "", "-30", "0.2", ""}}));
    const QStringList lines = list_lines();
    QCOMPARE(lines.size(), 64);
    QCOMPARE(lines[22], QStringLiteral("Störung nach Spielzug 20: A + 50 → A 87, B 63"));
    QCOMPARE(lines[43], QStringLiteral("Störung nach Spielzug 40: B − 30, k1 = 0,2 → A 53, B 67"));
    window->entfernen(0);
    QCOMPARE(window->texte(), (Texte{{"40", "", "-30", "0.2", ""}}));
    window->hinzufuegen();
    window->hinzufuegen();
    window->hinzufuegen();
    QCOMPARE(window->texte().size(), std::size_t(3));
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("stoerung_hinzufuegen"))->isEnabled());
    // Full, the window says why no further one can be added.
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("stoerungen_voll"))->isVisibleTo(window));
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("stoerung_hinzufuegen"))->accessibleDescription(),
             QString::fromStdString(stoerungen_voll_in_worten()));
    // Empty ones are refused by name, and the window says how to go on.
    const QList<ModalBoxWatcher::Seen> boxes = click_berechnung();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().text.startsWith(QStringLiteral("Störung 2 ist leer")), qPrintable(boxes.first().text));
}

// The class poured 50 into A after turn 10 and measured on: with that
// disturbance set, "Modell anpassen" fits the experiment as it was made, and
// the fit taken over runs disturbed as it.
void TestForm1::a_disturbed_experiment_fitted_and_taken_over()
{
    // 50 are added to A after turn 10 and nothing to B; the two empty values leave the rates as
    // they are.
    const std::vector<Stoerung> stoerung{{10, 50, 0, std::nullopt, std::nullopt}};
    Simulation made;
    // The same disturbance goes into the model here and into the window below. Only if the fit
    // uses it can it find 0.3 and 0.1 again with no deviation.
    made.berechne_spielzuege(100, 0, 0.3, 0.1, 20, stoerung);
    QString table;
    for (int turn = 0; turn <= 20; turn += 2)
        table += QStringLiteral("%1;%2;%3\n").arg(turn).arg(made.anzahl_a()[std::size_t(turn)], 0, 'g', 17)
                     .arg(made.anzahl_b()[std::size_t(turn)], 0, 'g', 17);
    form->stoerungen_zeigen();
    StoerungWindow *disturbances = form->stoerungen_fenster();
    // The fields are filled without a run: the fit reads the disturbance from the window itself.
    disturbances->findChild<QLineEdit *>(QStringLiteral("stoerung1_spielzug"))->setText(QStringLiteral("10"));
    disturbances->findChild<QLineEdit *>(QStringLiteral("stoerung1_a"))->setText(QStringLiteral("50"));
    QVERIFY(open_messreihe());
    QWidget *window = form->messreihe_fenster();
    window->findChild<QPlainTextEdit *>(QStringLiteral("messwerte"))->setPlainText(table);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("modell_anpassen")), Qt::LeftButton);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("anpassung_ergebnis"))->text(),
             QStringLiteral("Angepasst an 22 Messwerte: k1 = 0,300 und k2 = 0,100, mittlere Abweichung 0,00. Mit der "
                            "Störung gerechnet."));
    // Takes over the rates and runs at once. The disturbance is still in its window and applies to
    // this run too.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("anpassung_uebernehmen")), Qt::LeftButton);
    QCOMPARE(field_texts(*form), QStringList({"100", "0", "0.3", "0.1", "20"}));
    // 20 turns, heading and rule, and the line of the disturbance, which follows turn 10 at index
    // 12.
    QCOMPARE(list_lines().size(), 23);
    QVERIFY(list_lines()[12].startsWith(QStringLiteral("Störung nach Spielzug 10: A + 50")));
    // Column 6 says in short what disturbed the run; without a disturbance it reads "keine".
    QCOMPARE(messreihe_row(0)[6], QStringLiteral("nach 10: A + 50"));

    // A disturbance after the last measured turn is refused by name, and
    // no fit stands.
    disturbances->findChild<QLineEdit *>(QStringLiteral("stoerung1_spielzug"))->setText(QStringLiteral("20"));
    ModalBoxWatcher boxes;
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("modell_anpassen")), Qt::LeftButton);
    QCOMPARE(boxes.seen().size(), 1);
    // The last measured turn is 20, so the limit for the fit is 19, even though the field for the
    // turns is not asked.
    QVERIFY(boxes.seen().first().text.startsWith(QStringLiteral("Störung 1: Der Spielzug muss eine ganze Zahl von 1 bis 19")));
    // The earlier fit was offered until now; after the refusal it must not be taken over any more.
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("anpassung_uebernehmen"))->isVisible());
}

// Makes the main function with a QApplication, which the widgets and initTestCase need, and runs
// the slots in the order of their declaration.
QTEST_MAIN(TestForm1)
#include "test_form1.moc"
