// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <string>

class Announcer;
class MessreiheModel;
class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

// The Messreihe in a window of its own beside the program's window, not
// modal, so that runs go on while it shows them. A row's box "im Diagramm"
// (Space, or a click) puts its run into the plot; rows are copied with
// Ctrl+C or the context menu, all of them when none is selected, and
// removed with Delete; Ctrl+Z brings back the last removed. Under the table the class's own measurements are
// typed or pasted, drawn over the curves ("Einzeichnen") and the model
// fitted to them ("Modell anpassen"); the program's window does the work.
class MessreiheWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MessreiheWindow(MessreiheModel *model, QWidget *parent = nullptr);

    // Shows the window beside `beside` the first time, raised and with the
    // focus in the table.
    void zeigen(const QWidget &beside);
    void kopieren();
    void zeilen_entfernen();
    // The last removal or emptying undone (Ctrl+Z, "Rückgängig").
    void rueckgaengig();

    QString messwerte_text() const;
    void messwerte_setzen(const QString &text);
    // Shows and announces the fitted values, with "In die Felder übernehmen".
    void anpassung_zeigen(const QString &sentence);
    void anpassung_vergessen();
    // Says the text to a screen reader, as a notification.
    void ansagen(const QString &text);

signals:
    void einzeichnen_verlangt();
    void anpassen_verlangt();
    void uebernehmen_verlangt();
    void messwerte_geaendert();
    // "Ergebnisse sammeln…": the dialog for the groups' links.
    void sammeln_verlangt();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The table's Ctrl+C copies whole rows, not the one cell an item view
    // copies of itself.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<int> chosen_rows() const;
    void fit_on_screen();
    void widen_columns(int first, int last);
    int table_width() const;
    void widen_window();
    void announce(const std::string &text);
    void update_state();
    // The window's state after rows changed: the group's column while a
    // row has a group.
    void rows_changed();

    MessreiheModel *model_;
    QTableView *tabelle_;
    QLabel *leer_;
    QPushButton *entfernen_;
    QPushButton *leeren_;
    QPushButton *rueckgaengig_;
    QPushButton *kopieren_;
    QPlainTextEdit *messwerte_;
    QLabel *status_; // what "Einzeichnen" drew
    QLabel *ergebnis_;
    QPushButton *uebernehmen_;
    Announcer *announcer_;
    bool placed_ = false;
};
