// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "context_menu_probe.h"
#include "sample_run.h"
#include "html_table.h"
#include "turn_list.h"

#include <QClipboard>
#include <QMimeData>
#include <QToolTip>
#include <QtTest>

#include <limits>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// Reads the model's display text, so it returns the whole line even where the painted one is cut
// off.
QString line(const TurnList &list, int row)
{
    return list.model()->index(row, 0).data().toString();
}

// What a spreadsheet receives: the table between the document's head and foot.
QString table_rows(const QMimeData *copied)
{
    const QString html = copied->html();
    // The 8 is the length of the searched text, seven characters of tag and the line break, so the
    // result begins at the first row.
    const qsizetype start = html.indexOf("<table>\n") + 8;
    return html.mid(start, html.indexOf("</table>") - start);
}

// Builds one expected row, line break included. A data cell that reads as a number gets the value
// attributes, so 75 carries them; a word such as unendlich, or a header cell, stays bare.
QString row(const char *tag, const QStringList &cells)
{
    QString text = "<tr>";
    for (const QString &cell : cells) {
        const QString value = QString::fromStdString(html_cell_value(cell.toStdString()));
        const QString attributes = QLatin1String(tag) == QLatin1String("td") && !value.isEmpty()
            ? QStringLiteral(" sdval=\"%1\" sdnum=\"1033;\" x:num=\"%1\"").arg(value)
            : QString();
        text += QString("<%1%3>%2</%1>").arg(QLatin1String(tag), cell, attributes);
    }
    return text + "</tr>\n";
}

// A known text placed on the clipboard beforehand; finding it there afterwards shows that a copy
// attempt wrote nothing.
const QString clipboard_before = QStringLiteral("was there before");

void mark_clipboard()
{
    QApplication::clipboard()->setText(clipboard_before);
}

// Looks the action up by its object name. The callers use the result without a null check, so the
// name must be one that the list gives to a child action.
QAction *action(const TurnList &list, const char *name)
{
    return list.findChild<QAction *>(QLatin1String(name));
}

// A list on the screen with the focus, as a student finds it.
struct ShownList
{
    TurnList list;
    ShownList()
    {
        list.resize(170, 250);
        list.show();
        // A widget can hold the keyboard focus only while its window is active, so activation
        // comes before setFocus.
        QApplication::setActiveWindow(&list);
        list.setFocus();
    }
    // The list is shown and focused while still empty, and the run's lines arrive afterwards.
    explicit ShownList(const Simulation &run)
        : ShownList()
    {
        list.werte(run);
    }
    void click(int row, Qt::KeyboardModifiers modifiers = {})
    {
        // Item views take mouse events on their viewport, and visualRect is in viewport
        // coordinates too. The row must be visible, or the click misses it.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                          list.visualRect(list.model()->index(row, 0)).center());
    }
};

} // namespace

class TestTurnList : public QObject
{
    Q_OBJECT

private slots:
    void lines_of_a_run_data();
    void lines_of_a_run();
    void holds_ten_thousand_turns();
    void appends_without_emptying();
    void clips_a_wide_line_at_the_edge();
    void copies_all_lines_as_text_and_table();
    void copies_a_selection_in_list_order();
    void table_cells_are_numbers_or_words_data();
    void table_cells_are_numbers_or_words();
    void nothing_to_copy_leaves_the_clipboard();
    void context_menu_opens_from_the_keyboard_data();
    void context_menu_opens_from_the_keyboard();
    void tooltip_only_on_a_line_wider_than_the_list();
};

void TestTurnList::lines_of_a_run_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::addColumn<int>("turns");
    QTest::addColumn<QStringList>("data_lines");

    // What flows back is taken from B after the inflow: 100 sends 50 over, and half of those 50
    // returns, giving 75 and 25. Taking it from the old B of 0 would give 50 and 50. Turn 2 gives
    // 68.75 and 31.25, turn 3 gives 67.1875 and 32.8125.
    QTest::newRow("return flow from the increased B count")
        << 100.0 << 0.5 << 0.5 << 3
        << QStringList{"001          075              025", "002          069              031",
                       "003          067              033"};
    // Turn 2 leaves 12.5 and 37.5, shown as 13 and 38. The shown counts add up to 51 although the
    // run holds 50, because each is rounded on its own.
    QTest::newRow("halves round away from zero")
        << 50.0 << 0.5 << 0.0 << 2
        << QStringList{"001          025              025", "002          013              038"};
    QTest::newRow("one turn gives three lines") << 10.0 << 0.0 << 0.0 << 1
                                                << QStringList{"001          010              000"};
    QTest::newRow("negative counts keep a minus")
        << -5.0 << 0.0 << 0.0 << 1 << QStringList{"001          -005              000"};
}

void TestTurnList::lines_of_a_run()
{
    QFETCH(double, a);
    QFETCH(double, k1);
    QFETCH(double, k2);
    QFETCH(int, turns);
    QFETCH(QStringList, data_lines);

    TurnList list;
    list.werte(run_of(a, 0, k1, k2, turns));
    // Heading and rule take rows 0 and 1, so turn t stands in row 1 + t.
    QCOMPARE(list.model()->rowCount(), 2 + turns);
    QCOMPARE(line(list, 0), QStringLiteral("Spielzug   Anzahl A  Anzahl B"));
    QCOMPARE(line(list, 1), QString(45, '-'));
    for (int t = 1; t <= turns; ++t)
        QCOMPARE(line(list, 1 + t), data_lines[t - 1]);
}

void TestTurnList::holds_ten_thousand_turns()
{
    TurnList list;
    list.werte(run_of(100, 0, 0.5, 0.5, 10000));
    QCOMPARE(list.model()->rowCount(), 10002);
    // With both rates at 0.5 the counts settle where B is half of A, at 66.67 and 33.33.
    QCOMPARE(line(list, 10001), QStringLiteral("10000          067              033"));
}

void TestTurnList::appends_without_emptying()
{
    TurnList list;
    const Simulation run = run_of(100, 0, 0.5, 0.5, 3);
    list.werte(run);
    list.werte(run);
    // Each call adds a block of its own, heading and rule included: twice 2 + 3 lines. The second
    // heading is therefore in row 5.
    QCOMPARE(list.model()->rowCount(), 10);
    QCOMPARE(line(list, 5), QStringLiteral("Spielzug   Anzahl A  Anzahl B"));
    list.clear();
    QCOMPARE(list.model()->rowCount(), 0);
}

void TestTurnList::clips_a_wide_line_at_the_edge()
{
    TurnList list;
    list.werte(run_of(1, 1e40, 0, 0, 1));
    const QString wide = line(list, 2);
    // The list ends well inside the long B count, and well past the heading.
    const QFontMetrics metrics(list.font());
    // The search starts at position 20 to pass the ones in the turn number and in the A count,
    // which end at position 15. It finds the first digit of B, and 60 pixels more put the edge
    // inside that number.
    const int edge = metrics.horizontalAdvance(wide.left(wide.indexOf('1', 20))) + 60;
    // Keeps the test meaningful: the 20 columns examined below must lie beyond the heading, or a
    // line cut at the heading's width could still pass.
    QVERIFY(edge > metrics.horizontalAdvance(line(list, 0)) + 20);
    // The frame is added on both sides so that the viewport itself is exactly edge pixels wide,
    // which is confirmed once the window is exposed.
    list.resize(edge + 2 * list.frameWidth(), 80);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.viewport()->width(), edge);

    // The line's text runs up to the right edge: it is cut there, neither at
    // the heading's width nor shortened with an ellipsis.
    const QImage image = list.viewport()->grab().toImage();
    const QRect row = list.visualRect(list.model()->index(2, 0));
    const QColor background = list.viewport()->palette().color(QPalette::Base);
    int inked_columns = 0;
    for (int x = edge - 20; x < edge; ++x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            // The grabbed image is in device pixels while x and y are logical, hence the scaling.
            // One pixel that differs from the background marks the column as inked, and the break
            // counts it once.
            if (image.pixelColor(QPoint(x, y) * image.devicePixelRatio()) != background) {
                ++inked_columns;
                break;
            }
        }
    }
    // Gaps between digits leave some columns blank, so half of them is enough.
    QVERIFY2(inked_columns >= 10, qPrintable(QString("%1 of 20 columns inked").arg(inked_columns)));
}

void TestTurnList::copies_all_lines_as_text_and_table()
{
    ShownList shown(run_of(100, 0, 0.5, 0.5, 3));
    QTest::keyClick(&shown.list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&shown.list, Qt::Key_C, Qt::ControlModifier);

    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QCOMPARE(copied->text(), "Spielzug   Anzahl A  Anzahl B\n" + QString(45, '-') + "\n"
                                 "001          075              025\n"
                                 "002          069              031\n"
                                 "003          067              033\n");
    // The text has five lines but the table only four rows, since the rule has no cells.
    QCOMPARE(table_rows(copied), row("th", {"Spielzug", "Anzahl A", "Anzahl B"}) + row("td", {"1", "75", "25"})
                                     + row("td", {"2", "69", "31"}) + row("td", {"3", "67", "33"}));
}

void TestTurnList::copies_a_selection_in_list_order()
{
    ShownList shown(run_of(100, 0, 0.5, 0.5, 3));
    // Rows are picked in the order 3, 4, 1 but must be copied as 1, 3, 4. The Ctrl click adds the
    // rule without dropping the range.
    shown.click(3);
    shown.click(4, Qt::ShiftModifier);
    shown.click(1, Qt::ControlModifier); // the rule: a line of text, no table row
    QVERIFY(action(shown.list, "kopieren")->isEnabled());
    action(shown.list, "kopieren")->trigger();

    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QCOMPARE(copied->text(), QString(45, '-') + "\n002          069              031\n003          067              033\n");
    QCOMPARE(table_rows(copied), row("td", {"2", "69", "31"}) + row("td", {"3", "67", "33"}));

    // Shift+Down extends the selection from the current line.
    shown.click(2);
    QTest::keyClick(&shown.list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&shown.list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             "001          075              025\n002          069              031\n");
}

void TestTurnList::table_cells_are_numbers_or_words_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::addColumn<int>("turns");
    QTest::addColumn<QStringList>("last_row");

    QTest::newRow("padding zeros go") << 5.0 << 0.0 << 0.0 << 1 << QStringList{"1", "5", "0"};
    QTest::newRow("minus stays") << -5.0 << 0.0 << 0.0 << 1 << QStringList{"1", "-5", "0"};
    QTest::newRow("five digits stay") << 100.0 << 0.5 << 0.5 << 10000 << QStringList{"10000", "67", "33"};
    // An infinite k2 sends an infinite amount back: A becomes 50 + infinity and B 50 - infinity.
    // Both cells are words, the second with its minus.
    QTest::newRow("overflow stays in words")
        << 100.0 << 0.5 << infinity << 1 << QStringList{"1", "unendlich", "-unendlich"};
}

void TestTurnList::table_cells_are_numbers_or_words()
{
    QFETCH(double, a);
    QFETCH(double, k1);
    QFETCH(double, k2);
    QFETCH(int, turns);
    QFETCH(QStringList, last_row);

    TurnList list;
    list.werte(run_of(a, 0, k1, k2, turns));
    const QModelIndex last = list.model()->index(list.model()->rowCount() - 1, 0);
    // The model is asked directly, so neither a shown window nor the clipboard is involved.
    // mimeData hands over a new object that the caller must delete.
    std::unique_ptr<QMimeData> copied(list.model()->mimeData({last}));
    QCOMPARE(table_rows(copied.get()), row("td", last_row));
    QCOMPARE(copied->text(), line(list, last.row()) + "\n");
}

void TestTurnList::nothing_to_copy_leaves_the_clipboard()
{
    ShownList empty;
    // Set once for both halves of the test: the second half relies on the marker still being there
    // after the first.
    mark_clipboard();
    QTest::keyClick(&empty.list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&empty.list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), clipboard_before);
    QVERIFY(!action(empty.list, "kopieren")->isEnabled());
    QVERIFY(!action(empty.list, "alles_auswaehlen")->isEnabled());

    // Lines, but none selected: the current line alone is not copied either.
    ShownList unselected(run_of(100, 0, 0.5, 0.5, 3));
    // Setting the current index also selects the line. Clearing the selection afterwards leaves
    // the line current but unselected, which is the state to be tested.
    unselected.list.setCurrentIndex(unselected.list.model()->index(2, 0));
    unselected.list.clearSelection();
    QTest::keyClick(&unselected.list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), clipboard_before);
    QVERIFY(!action(unselected.list, "kopieren")->isEnabled());
}

void TestTurnList::context_menu_opens_from_the_keyboard_data()
{
    // Key and modifiers travel as plain integers and are cast back to their Qt types when the menu
    // is opened.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void TestTurnList::context_menu_opens_from_the_keyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    ShownList shown(run_of(100, 0, 0.5, 0.5, 3));
    const auto open = [&] { return context_menu_by_key(&shown.list, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); };
    // The menu is opened afresh for each check. Selecting everything is possible as soon as there
    // are lines, but copying needs a selection, which the click on row 2 provides.
    QCOMPARE(open(), (QList<MenuEntry>{{"Kopieren", false}, {"Alles auswählen", true}}));
    shown.click(2);
    QCOMPARE(open(), (QList<MenuEntry>{{"Kopieren", true}, {"Alles auswählen", true}}));
}

void TestTurnList::tooltip_only_on_a_line_wider_than_the_list()
{
    ShownList shown(run_of(1, 1e40, 0, 0, 1));
    const QFontMetrics metrics(shown.list.font());
    // The width follows the font: the heading fits with 40 pixels to spare, while the line with
    // the huge B count does not.
    shown.list.resize(metrics.horizontalAdvance(line(shown.list, 0)) + 40, 100);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.list));
    const auto tooltip_at = [&shown](int row) {
        QToolTip::hideText();
        const QPoint place = shown.list.visualRect(shown.list.model()->index(row, 0)).center();
        // The help event is sent straight to the viewport, so the test does not depend on a
        // resting mouse or on the tooltip delay. It needs the position both within the viewport
        // and on the screen.
        QHelpEvent help(QEvent::ToolTip, place, shown.list.viewport()->mapToGlobal(place));
        QCoreApplication::sendEvent(shown.list.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tooltip_at(0), QString()); // the heading fits
    QCOMPARE(tooltip_at(2), line(shown.list, 2));
}

// Widgets and the clipboard need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestTurnList)
#include "test_turn_list.moc"
