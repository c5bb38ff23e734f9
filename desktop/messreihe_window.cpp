// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messreihe_window.h"

#include "announcer.h"
#include "form_texts.h"
#include "messreihe_model.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString shared(const char *name)
{
    return QString::fromUtf8(shared_text(name));
}

// Shows the model's rows in a table with a text area for measured values below it, and turns
// clicks and keys into calls on the model. Copying, removing, undoing and ticking are done here
// through model_; drawing, fitting and taking over values leave as signals, and results come back
// through methods such as anpassung_zeigen. Column widths and button states follow the model's
// signals, so a row added from elsewhere updates them as well.
QPushButton *add_button(QHBoxLayout &row, const QString &text, const char *name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    // The button has no parent yet; it gets one when its row is added to the window's layout.
    row.addWidget(button);
    return button;
}

} // namespace

MessreiheWindow::MessreiheWindow(MessreiheModel *model, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , model_(model)
{
    setObjectName(QStringLiteral("messreihe"));
    setWindowTitle(shared("messreihe"));

    leer_ = new QLabel(QString::fromUtf8(shared_text("messreihe_leer")));
    leer_->setObjectName(QStringLiteral("messreihe_leer"));
    leer_->setWordWrap(true);

    tabelle_ = new QTableView;
    tabelle_->setObjectName(QStringLiteral("messreihe_tabelle"));
    tabelle_->setAccessibleName(shared("messreihe"));
    tabelle_->setModel(model_);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setTabKeyNavigation(false);
    tabelle_->verticalHeader()->hide();
    // One line a row, high enough for its text at any scale.
    tabelle_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabelle_->verticalHeader()->setDefaultSectionSize(tabelle_->fontMetrics().height() + 8);
    tabelle_->setWordWrap(false);
    tabelle_->setTextElideMode(Qt::ElideNone);
    // Every heading and cell whole: the columns take their contents' width,
    // measured anew for the whole table only when rows go or come back, and
    // for a new row by its own cells, so that a run adds a row to a table
    // of a thousand without measuring them all.
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabelle_->setContextMenuPolicy(Qt::ActionsContextMenu);

    tabelle_->installEventFilter(this);

    QAction *copy = new QAction(QString::fromUtf8(shared_text("kopieren")), tabelle_);
    copy->setObjectName(QStringLiteral("messreihe_kopieren_aktion"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &MessreiheWindow::kopieren);
    QAction *select_all = new QAction(QString::fromUtf8(shared_text("alles_auswaehlen")), tabelle_);
    select_all->setShortcut(QKeySequence::SelectAll);
    select_all->setShortcutContext(Qt::WidgetShortcut);
    connect(select_all, &QAction::triggered, tabelle_, &QTableView::selectAll);
    QAction *remove = new QAction(QStringLiteral("Zeile entfernen"), tabelle_);
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    connect(remove, &QAction::triggered, this, &MessreiheWindow::zeilen_entfernen);
    tabelle_->addActions({copy, select_all, remove});

    auto *buttons = new QHBoxLayout;
    kopieren_ = add_button(*buttons, QString::fromUtf8(shared_text("kopieren")), "messreihe_kopieren");
    entfernen_ = add_button(*buttons, QStringLiteral("Zeile entfernen"), "messreihe_entfernen");
    leeren_ = add_button(*buttons, shared("messreihe_leeren"), "messreihe_leeren");
    rueckgaengig_ = add_button(*buttons, shared("rueckgaengig"), "messreihe_rueckgaengig");
    buttons->addStretch();
    // In a row of its own, so that the window stays as narrow at any scale.
    auto *collect_row = new QHBoxLayout;
    QPushButton *sammeln = add_button(*collect_row, shared("ergebnisse_sammeln"), "ergebnisse_sammeln");
    collect_row->addStretch();
    connect(sammeln, &QPushButton::clicked, this, &MessreiheWindow::sammeln_verlangt);
    connect(rueckgaengig_, &QPushButton::clicked, this, &MessreiheWindow::rueckgaengig);
    // Anywhere in the window but in the "Messwerte" area, which undoes its
    // own typing.
    QAction *undo = new QAction(shared("rueckgaengig"), this);
    undo->setObjectName(QStringLiteral("messreihe_rueckgaengig_aktion"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QAction::triggered, this, &MessreiheWindow::rueckgaengig);
    addAction(undo);
    connect(kopieren_, &QPushButton::clicked, this, &MessreiheWindow::kopieren);
    connect(entfernen_, &QPushButton::clicked, this, &MessreiheWindow::zeilen_entfernen);
    connect(leeren_, &QPushButton::clicked, this, [this] {
        model_->leeren();
        tabelle_->setFocus();
        announce(entfernt_in_worten(0, true));
    });

    auto *messwerte_label = new QLabel(QStringLiteral("&Messwerte"));
    auto *hinweis = new QLabel(QString::fromUtf8(shared_text("messwerte_hinweis")));
    hinweis->setWordWrap(true);
    messwerte_ = new QPlainTextEdit;
    messwerte_->setObjectName(QStringLiteral("messwerte"));
    messwerte_->setAccessibleName(QStringLiteral("Messwerte"));
    messwerte_->setAccessibleDescription(hinweis->text());
    messwerte_->setTabChangesFocus(true);
    messwerte_->setLineWrapMode(QPlainTextEdit::NoWrap);
    messwerte_label->setBuddy(messwerte_);
    connect(messwerte_, &QPlainTextEdit::textChanged, this, &MessreiheWindow::messwerte_geaendert);
    connect(messwerte_, &QPlainTextEdit::textChanged, this, [this] { status_->hide(); });
    auto *fit_buttons = new QHBoxLayout;
    QPushButton *zeichnen = add_button(*fit_buttons, shared("einzeichnen"), "messwerte_zeichnen");
    QPushButton *anpassen = add_button(*fit_buttons, shared("modell_anpassen"), "modell_anpassen");
    fit_buttons->addStretch();
    connect(zeichnen, &QPushButton::clicked, this, &MessreiheWindow::einzeichnen_verlangt);
    connect(anpassen, &QPushButton::clicked, this, &MessreiheWindow::anpassen_verlangt);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("messwerte_status"));
    status_->setWordWrap(true);
    status_->hide();
    ergebnis_ = new QLabel;
    ergebnis_->setObjectName(QStringLiteral("anpassung_ergebnis"));
    ergebnis_->setWordWrap(true);
    ergebnis_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *take_row = new QHBoxLayout;
    uebernehmen_ = add_button(*take_row, shared("anpassung_uebernehmen"), "anpassung_uebernehmen");
    take_row->addStretch();
    uebernehmen_->hide();
    connect(uebernehmen_, &QPushButton::clicked, this, &MessreiheWindow::uebernehmen_verlangt);
    announcer_ = new Announcer(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(leer_);
    layout->addWidget(tabelle_, 2);
    layout->addLayout(buttons);
    layout->addLayout(collect_row);
    layout->addSpacing(8);
    layout->addWidget(messwerte_label);
    layout->addWidget(hinweis);
    layout->addWidget(messwerte_, 1);
    layout->addLayout(fit_buttons);
    layout->addWidget(status_);
    layout->addWidget(ergebnis_);
    layout->addLayout(take_row);

    connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        rows_changed();
        widen_columns(first, last);
        widen_window();
        update_state();
    });
    const auto measure_all = [this] {
        rows_changed();
        tabelle_->resizeColumnsToContents();
        widen_window();
        update_state();
    };
    connect(model_, &QAbstractItemModel::rowsRemoved, this, measure_all);
    connect(model_, &QAbstractItemModel::modelReset, this, measure_all);
    connect(tabelle_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MessreiheWindow::update_state);
    rows_changed();
    tabelle_->resizeColumnsToContents();
    update_state();
}

void MessreiheWindow::rows_changed()
{
    const auto zeigen = [this](int from, int count, bool shown) {
        if (tabelle_->isColumnHidden(from) != shown)
            return;
        for (int column = from; column < from + count; ++column) {
            tabelle_->setColumnHidden(column, !shown);
            if (shown)
                tabelle_->resizeColumnToContents(column);
        }
    };
    zeigen(MessreiheModel::gruppe_spalte_nr, 1, model_->reihe().mit_gruppen());
    zeigen(MessreiheModel::vorhersage_spalte_nr, int(vorhersage_spalten.size()), model_->reihe().mit_vorhersagen());
}

void MessreiheWindow::zeigen(const QWidget &beside)
{
    const bool first = !placed_;
    if (first) {
        placed_ = true;
        const QMargins margins = layout()->contentsMargins();
        resize(std::max(table_width() + margins.left() + margins.right(), sizeHint().width()),
               std::max(sizeHint().height(), beside.height()));
    }
    show();
    if (first) {
        // Beside the program's window, or at the screen's edge where the
        // screen has no room beside it; with its frame, once it has one.
        const QRect frame = beside.frameGeometry();
        QPoint place(frame.right() + 1, frame.top());
        if (const QScreen *screen = beside.screen()) {
            const QRect room = screen->availableGeometry();
            const int width = frameGeometry().width();
            place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - width)));
        }
        move(place);
    }
    fit_on_screen();
    raise();
    activateWindow();
    tabelle_->setFocus();
}

// The table's columns with its frame.
int MessreiheWindow::table_width() const
{
    return tabelle_->horizontalHeader()->length() + 2 * tabelle_->frameWidth();
}

// A shown window wide enough for every column where the screen has room,
// once a wide number widens one; beyond the screen the table scrolls.
void MessreiheWindow::widen_window()
{
    if (!isVisible())
        return;
    // Wider to the right up to the screen's edge, then to the left, but not
    // over the program's window beside it; beyond, the table scrolls inside.
    const int lacking = table_width() - tabelle_->width();
    const QScreen *shown_on = screen();
    if (lacking <= 0 || !shown_on)
        return;
    const QRect room = shown_on->availableGeometry();
    const QRect now = frameGeometry();
    int left_edge = room.left();
    if (const QWidget *program = parentWidget(); program && program->frameGeometry().left() <= now.left())
        left_edge = std::max({left_edge, std::min(now.left(), program->frameGeometry().right() + 1)});
    const int right = std::min(lacking, std::max(0, room.right() - now.right()));
    const int left = std::min(lacking - right, std::max(0, now.left() - left_edge));
    if (right + left == 0)
        return;
    resize(width() + right + left, height());
    move(pos().x() - left, pos().y());
}

// No larger than the screen, frame included, so that every button stays
// reachable; the table and the area scroll inside.
void MessreiheWindow::fit_on_screen()
{
    const QScreen *shown_on = screen();
    if (!shown_on)
        return;
    const QRect room = shown_on->availableGeometry();
    // resize() takes the size without the frame, so the frame is subtracted: room for 1366 by 728
    // with a frame of 16 by 39 leaves 1350 by 689.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize most = room.size() - frame;
    if (width() > most.width() || height() > most.height())
        resize(std::min(width(), most.width()), std::min(height(), most.height()));
    // Read again because the resize may have changed it. A window that its minimum size keeps
    // larger than the screen is put at the left and top edges.
    const QRect now = frameGeometry();
    move(std::clamp(now.left(), room.left(), std::max(room.left(), room.right() + 1 - now.width())),
         std::clamp(now.top(), room.top(), std::max(room.top(), room.bottom() + 1 - now.height())));
}

QList<int> MessreiheWindow::chosen_rows() const
{
    QList<int> rows;
    for (const QModelIndex &index : tabelle_->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model promises no order; sorted, the first entry is the topmost row, which
    // zeilen_entfernen relies on.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void MessreiheWindow::kopieren()
{
    QModelIndexList cells;
    QList<int> rows = chosen_rows();
    if (rows.isEmpty()) {
        for (int row = 0; row < model_->rowCount(); ++row)
            rows.append(row);
    }
    // One cell a row is enough, as mimeData works out the rows and copies them whole.
    for (const int row : rows)
        cells.append(model_->index(row, 0));
    // An empty table leaves the clipboard as it was. Otherwise the clipboard takes ownership of
    // the new data.
    if (!cells.isEmpty())
        QApplication::clipboard()->setMimeData(model_->mimeData(cells));
}

void MessreiheWindow::zeilen_entfernen()
{
    // Taken before the removal, which changes the selection.
    const QList<int> rows = chosen_rows();
    if (rows.isEmpty())
        return;
    model_->entfernen(rows);
    // A single row is announced by its number counted from 1, so index 4 is passed as 5; for
    // several rows 0 is passed.
    announce(entfernt_in_worten(rows.size() == 1 ? std::size_t(rows.first()) + 1 : 0, false));
    // The cursor stays where the first removed row was, choosing none: a
    // copy then takes every row, as before any was chosen.
    tabelle_->clearSelection();
    // Removing rows 3 and 4 of 5 leaves 3 rows, so the cursor goes to min(3, 2) = 2. An emptied
    // table gives -1 and gets no cursor.
    const int next = std::min(rows.first(), model_->rowCount() - 1);
    if (next >= 0)
        tabelle_->selectionModel()->setCurrentIndex(model_->index(next, 0), QItemSelectionModel::NoUpdate);
    tabelle_->setFocus();
}

void MessreiheWindow::rueckgaengig()
{
    const int before = model_->rowCount();
    if (!model_->rueckgaengig())
        return;
    // The focus on the first row that came back.
    tabelle_->setFocus();
    if (model_->rowCount() > before)
        tabelle_->setCurrentIndex(model_->index(int(model_->reihe().zurueck_ab()), 0));
    announce(model_->stunde().rueckgaengig_in_worten());
}

void MessreiheWindow::announce(const std::string &text)
{
    announcer_->announce(QString::fromStdString(text));
}

// A new row's numbers may be wider than the column so far.
void MessreiheWindow::widen_columns(int first, int last)
{
    // Columns grow but do not shrink here, and the headings need no measuring, being part of the
    // current width. With a column of 60 and a new cell of 71, the grid line adds 1 and the column
    // becomes 72.
    for (int column = 0; column < model_->columnCount(); ++column) {
        int width = tabelle_->columnWidth(column);
        for (int row = first; row <= last; ++row)
            width = std::max(width, tabelle_->sizeHintForIndex(model_->index(row, column)).width()
                                        + (tabelle_->showGrid() ? 1 : 0));
        if (width > tabelle_->columnWidth(column))
            tabelle_->setColumnWidth(column, width);
    }
}

void MessreiheWindow::update_state()
{
    const bool rows = model_->rowCount() > 0;
    leer_->setVisible(!rows);
    kopieren_->setEnabled(rows);
    leeren_->setEnabled(rows);
    entfernen_->setEnabled(!chosen_rows().isEmpty());
    rueckgaengig_->setEnabled(model_->stunde().rueckgaengig_moeglich());
}

QString MessreiheWindow::messwerte_text() const
{
    return messwerte_->toPlainText();
}

void MessreiheWindow::messwerte_setzen(const QString &text)
{
    // As one edit, so that Ctrl+Z in the area brings back what was typed.
    QTextCursor cursor(messwerte_->document());
    // Inserting over the selection replaces the whole text and keeps the undo history, which
    // setPlainText would clear. It also emits messwerte_geaendert through textChanged.
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    // A fit on show belongs to the replaced values.
    anpassung_vergessen();
}

void MessreiheWindow::anpassung_zeigen(const QString &sentence)
{
    ergebnis_->setText(sentence);
    uebernehmen_->show();
    announcer_->announce(sentence);
}

void MessreiheWindow::ansagen(const QString &text)
{
    status_->setText(text);
    status_->show();
    announcer_->announce(text);
}

void MessreiheWindow::anpassung_vergessen()
{
    ergebnis_->clear();
    // The focus moves before the button is hidden; otherwise Qt would pass it to the next control
    // in the tab order.
    if (uebernehmen_->hasFocus())
        messwerte_->setFocus();
    uebernehmen_->hide();
}

bool MessreiheWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tabelle_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Returning true keeps the key press from the view, which would put the current cell alone
        // on the clipboard.
        if (key->matches(QKeySequence::Copy)) {
            kopieren();
            return true;
        }
        // Space ticks "im Diagramm" for the current row, whichever cell.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && tabelle_->currentIndex().isValid()) {
            const int row = tabelle_->currentIndex().row();
            model_->im_diagramm_umschalten(row);
            // The tick is read back after the switch, so the new state is announced, with the row
            // counted from 1.
            announce(im_diagramm_in_worten(std::size_t(row) + 1, model_->reihe().im_diagramm(std::size_t(row))));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MessreiheWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys arrive here when the focused control leaves them unhandled. The constructor does not
    // set Qt::WA_DeleteOnClose, so closing hides the window and the typed values are still there
    // when it is shown again.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
