// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTableView;
class QVBoxLayout;
class Announcer;
class ReaktionListModel;
class ReaktionPlot;
class ReaktionsVersuch;

// The window "Reaktion": a typed reaction or an example, the fields it
// needs, its run as a list, curves and words, and its Messreihe, all as the
// core's experiment describes them. k1, k2 and the turns are the program's
// window's fields; the program's window runs the calculation.
class ReaktionWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ReaktionWindow(ReaktionsVersuch &versuch, QWidget *parent = nullptr);

    // Shows the window beside `beside` the first time, raised.
    void zeigen(const QWidget &beside);
    // Draws what an action changed (ReaktionsVersuch::Teil).
    void anzeigen(unsigned geaendert);

    ReaktionPlot *plot() const { return plot_; }
    // Tells a screen reader the run's words, the focus where it is.
    void ansagen(const QString &text);

signals:
    // "Berechnung" here, as on the program's window.
    void berechnen_verlangt();
    // The choice, the equation or a field changed: the lesson is kept.
    void geaendert();
    // An example was chosen: its k1, k2 and turns go into the program's
    // window's fields (ReaktionsVersuch::hauptfelder).
    void beispiel_gewaehlt();
    // "In die Felder übernehmen": the fitted k1 and k2 go into the program's
    // window's fields (ReaktionsVersuch::angepasste_felder).
    void angepasst_uebernehmen();
    // A message to show over this window.
    void meldung(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void gleichung_uebernehmen();
    void beispiel_waehlen(int index);
    void felder_anlegen();
    // The fields two pairs of caption and field a row, or one where the
    // window is too narrow for two.
    void felder_setzen();
    void stoerungen_anlegen();
    void tab_folge();
    void reihe_anlegen();
    void antwort(unsigned geaendert, const std::string &meldung);

    ReaktionsVersuch &versuch_;
    QLineEdit *gleichung_;
    QComboBox *beispiele_;
    QGridLayout *felder_;
    std::vector<QWidget *> feld_widgets_; // caption, field, caption, field, …
    int feld_spalten_ = 2;
    QLabel *einheiten_;
    QGridLayout *stoerungen_;
    std::vector<QWidget *> stoerung_widgets_;
    std::vector<QWidget *> stoerung_felder_; // in Tab's order
    QPushButton *hinzufuegen_;
    QLabel *voll_;
    QPushButton *berechnung_;
    QPushButton *kopieren_;
    QPushButton *rueckgaengig_;
    QLabel *reihe_status_;
    QPushButton *q_und_k_;
    QPushButton *uebergaenge_;
    QPlainTextEdit *messwerte_;
    QLabel *messwerte_worte_;
    QPushButton *uebernehmen_;
    QWidget *messwerte_bereich_;
    QLabel *worte_;
    QTableView *liste_;
    ReaktionListModel *liste_model_;
    ReaktionPlot *plot_;
    QSplitter *lauf_;
    QVBoxLayout *reihe_;
    QLabel *reihe_leer_;
    std::vector<QWidget *> reihe_widgets_;
    std::vector<QWidget *> reihe_hinweise_; // the sentences under tables
    Announcer *announcer_;
    bool placed_ = false;
};
