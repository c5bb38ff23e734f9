// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stunde.h"

#include <QWidget>

#include <string_view>

class Announcer;
class CurvePlot;
class LessonStore;
class MessreiheModel;
class MessreiheWindow;
class SammelnDialog;
class VorhersageDialog;
class QAction;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPagedPaintDevice;
class QPushButton;
class ReaktionWindow;
class StoerungWindow;
class TurnList;

// The program's only window: five input fields, the two buttons, the turn
// list and the curve plot at fixed places, and the state of the latest run.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // A task from a link (a whole link or its part from "#"): its texts go
    // into the fields as written, and "Berechnung" runs if the link asks for
    // it. A link that holds no readable task changes nothing and says so.
    void aufgabe_einsetzen(std::string_view link);

    // The Messreihe's window, beside this one (Ctrl+M, or the list's and the
    // plot's context menus).
    void messreihe_zeigen();
    MessreiheModel *messreihe() const { return messreihe_; }
    const Stunde &stunde() const { return stunde_; }
    MessreiheWindow *messreihe_fenster() const { return messreihe_fenster_; }

    // The window of the disturbances of the next run, beside this one
    // (Ctrl+T, or the list's and the plot's context menus).
    void stoerungen_zeigen();
    StoerungWindow *stoerungen_fenster() const { return stoerungen_fenster_; }

    // The window "Reaktion", beside this one (Ctrl+R, the menu "Reaktion"):
    // a typed reaction instead of the game, run with this window's k1, k2
    // and "Spielzüge".
    void reaktion_zeigen();
    ReaktionWindow *reaktion_fenster();

    // "Erst vorhersagen": the dialog of a task that asks for a prediction,
    // beside this window (also the menu "Messreihe").
    void vorhersage_zeigen();

    // Keeps the lesson in the store from now on, after what it kept has
    // come back; the line under the window's area says so.
    void aufbewahren_in(LessonStore *store);
    // "Öffnen" of these files in one step: from the dialog (Ctrl+O), the
    // command line or a drop.
    void dateien_oeffnen(const QStringList &paths);
    void oeffnen();
    // "Speichern" (Ctrl+S): the whole lesson into a file the dialog names.
    void speichern();
    bool speichern_unter(const QString &path);
    // "Neu beginnen", and the step that takes it or an opened file back.
    void neu_beginnen();
    void stunde_zuruecknehmen();
    // The line under the window's area: what came back, was opened or is
    // not kept; empty while it is hidden.
    QString stunde_zeile() const;

    // The Versuchsprotokoll through the system's print dialog (Ctrl+P, or
    // the list's and the plot's context menus).
    void protokoll_drucken();
    // The Versuchsprotokoll of what the window shows now, printed on the
    // device without a dialog.
    void protokoll_schreiben(QPagedPaintDevice &device) const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void berechnung_Click();
    void hilfe_Click();

private:
    void add_menus(QMenuBar *bar);
    FieldTexts felder(const std::array<std::string, 5> &texte) const;
    // The "Messwerte" area's text, where the Messreihe's window holds it.
    std::string messwerte_feld() const;
    // Shows what replaced the whole lesson (kept, opened, begun anew).
    void stunde_zeigen(const Stunde::Antwort &antwort);
    void zeile_zeigen(const QString &text);
    void aufbewahren();
    MessreiheWindow *fenster();
    StoerungWindow *stoerungen();
    void reaktion_berechnen();
    void hauptfelder_pruefen();
    void beispiel_uebernehmen();
    std::array<std::string, 5> feldtexte() const;
    bool zeigen(const Stunde::Antwort &antwort, QWidget *ueber = nullptr);
    void einzeichnen_Click();
    // The fit goes once it no longer belongs to the values drawn and typed.
    void anpassung_pruefen();
    void modell_anpassen();
    void anpassung_uebernehmen();
    QAction *add_window_action(const QString &text, const char *name, const QKeySequence &keys, void (Form1::*slot)());
    void uebergaenge_umschalten();
    void q_und_k_umschalten();
    // "Ergebnisse sammeln": its dialog, the groups' links applied, and the
    // collection taken back.
    void sammeln_zeigen();
    void vorhersage_aktualisieren(unsigned geaendert);
    void ergebnisse_sammeln();
    void sammlung_zuruecknehmen();
    void sammlung_pruefen();
    // The rule of the next run, from the menus, Ctrl+G or the disturbances'
    // window.
    void regel_waehlen(Regel regel);
    void regel_gewaehlt(const Stunde::Antwort &antwort);
    void place(QWidget *control, const char *name, const QRect &geometry);
    QLabel *add_label(const char *name, const QRect &geometry);
    QLineEdit *add_field(const char *name, const QRect &geometry, QLabel *label);
    QPushButton *add_button(const char *name, const QRect &geometry);
    void set_focus_order();

    Stunde stunde_; // the run, the Messreihe, the measured values and the fit
    LessonStore *store_ = nullptr;
    QWidget *bereich_; // the area of the fields, the buttons, the list and the plot
    QWidget *zeile_;   // the line under it
    QLabel *stunde_zeile_;
    QPushButton *neu_beginnen_;
    QPushButton *zuruecknehmen_;
    QLineEdit *text_a;
    QLineEdit *text_b;
    QLineEdit *text_k1;
    QLineEdit *text_k2;
    QLineEdit *text_z;
    QPushButton *berechnung;
    QPushButton *hilfe;
    TurnList *list_ausgabe;
    CurvePlot *diagramm;
    Announcer *announcer;
    MessreiheModel *messreihe_;
    MessreiheWindow *messreihe_fenster_ = nullptr; // made when first shown
    SammelnDialog *sammeln_ = nullptr;              // made when first asked for
    VorhersageDialog *vorhersage_ = nullptr;        // made when a task first asks for one
    StoerungWindow *stoerungen_fenster_ = nullptr;  // made when first shown or set by a link
    ReaktionWindow *reaktion_fenster_ = nullptr;    // made when first shown
    QAction *uebergaenge_;                          // the view "Übergänge", on or off
    QAction *q_und_k_;                              // the view "Q und K", on or off
    QAction *regel_nacheinander_;                   // the rules, one of them checked
    QAction *regel_gleichzeitig_;
};
