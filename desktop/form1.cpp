// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "accessible_role.h"
#include "announcer.h"
#include "application_style.h"
#include "compute_command.h"
#include "conversions.h"
#include "curve_plot.h"
#include "form_texts.h"
#include "lesson_store.h"
#include "message_box.h"
#include "messreihe_model.h"
#include "messreihe_window.h"
#include "protokoll_document.h"
#include "reaktion_window.h"
#include "run_in_words.h"
#include "sammeln_dialog.h"
#include "stoerung_window.h"
#include "task_link.h"
#include "turn_list.h"
#include "vorhersage_dialog.h"
#include "uebergaenge.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <array>
#include <limits>
#include <string>

namespace {

// The layout is drawn in twips, 1/1440 inch: 15 twips make one logical pixel.
constexpr QRect twips(int left, int top, int width, int height)
{
    // Whole-number division: the form's 7455 by 6720 twips become 497 by 448 pixels. A measure
    // that is no multiple of 15 loses its remainder.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QString from_view(std::string_view text)
{
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString text_of(const char *name)
{
    return from_view(control_text(name).text);
}

QString shared(const char *name)
{
    return from_view(shared_text(name));
}

// The files a drop brings: local files only.
QStringList dropped_files(const QMimeData *data)
{
    QStringList paths;
    if (!data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    // A top-level window to screen readers, not a filler inside one.
    set_accessible_role("Form1", QAccessible::Window);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Dornavel"));
    setFont(program_font(8));
    setAcceptDrops(true);
    // The area keeps its size and its controls their places, whatever the
    // window's size; the menu bar is above it, the line of the kept lesson
    // under it.
    bereich_ = new QWidget(this);
    bereich_->setObjectName(QStringLiteral("bereich"));
    bereich_->setFixedSize(twips(0, 0, 7455, 6720).size());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menue"));
    layout->setMenuBar(bar);
    layout->addWidget(bereich_, 0, Qt::AlignLeft | Qt::AlignTop);
    zeile_ = new QWidget(this);
    zeile_->setObjectName(QStringLiteral("stunde"));
    auto *zeile_layout = new QHBoxLayout(zeile_);
    zeile_layout->setContentsMargins(twips(240, 0, 0, 0).left(), 2, twips(240, 0, 0, 0).left(), 4);
    stunde_zeile_ = new QLabel(zeile_);
    stunde_zeile_->setObjectName(QStringLiteral("stunde_zeile"));
    stunde_zeile_->setWordWrap(true);
    stunde_zeile_->setTextFormat(Qt::PlainText);
    zeile_layout->addWidget(stunde_zeile_, 1);
    neu_beginnen_ = new QPushButton(shared("neu_beginnen"), zeile_);
    neu_beginnen_->setObjectName(QStringLiteral("neu_beginnen"));
    zuruecknehmen_ = new QPushButton(shared("stunde_zuruecknehmen"), zeile_);
    zuruecknehmen_->setObjectName(QStringLiteral("stunde_zuruecknehmen"));
    for (QPushButton *button : {neu_beginnen_, zuruecknehmen_}) {
        button->setAutoDefault(false);
        zeile_layout->addWidget(button, 0, Qt::AlignTop);
    }
    connect(neu_beginnen_, &QPushButton::clicked, this, &Form1::neu_beginnen);
    connect(zuruecknehmen_, &QPushButton::clicked, this, &Form1::stunde_zuruecknehmen);
    zuruecknehmen_->hide();
    zeile_->hide();
    layout->addWidget(zeile_);
    layout->addStretch(1);

    add_label("Label1", twips(1320, 120, 4575, 375))->setFont(program_font(13.5));
    hilfe = add_button("hilfe", twips(6720, 120, 495, 375));
    QLabel *label2 = add_label("Label2", twips(360, 840, 1815, 255));
    text_a = add_field("text_a", twips(2400, 840, 615, 285), label2);
    QLabel *label4 = add_label("Label4", twips(3360, 840, 2415, 255));
    text_k1 = add_field("text_k1", twips(6000, 840, 615, 285), label4);
    QLabel *label3 = add_label("Label3", twips(360, 1320, 1815, 255));
    text_b = add_field("text_b", twips(2400, 1320, 615, 285), label3);
    QLabel *label5 = add_label("Label5", twips(3360, 1320, 2415, 255));
    text_k2 = add_field("text_k2", twips(6000, 1320, 615, 285), label5);
    QLabel *label6 = add_label("Label6", twips(360, 1800, 1575, 255));
    text_z = add_field("text_z", twips(2400, 1800, 615, 285), label6);
    berechnung = add_button("berechnung", twips(4560, 2160, 2055, 375));
    berechnung->setFont(program_font(12));
    add_label("Label7", twips(360, 2400, 3615, 255));

    diagramm = new CurvePlot(bereich_);
    place(diagramm, "diagramm", twips(240, 2760, 4215, 3855));
    list_ausgabe = new TurnList(bereich_);
    place(list_ausgabe, "list_ausgabe", twips(4560, 2760, 2535, 3765));
    announcer = new Announcer(this);
    announcer->setObjectName(QStringLiteral("announcer"));

    messreihe_ = new MessreiheModel(stunde_, this);
    connect(messreihe_, &QAbstractItemModel::rowsRemoved, this, &Form1::sammlung_pruefen);
    connect(messreihe_, &QAbstractItemModel::modelReset, this, &Form1::sammlung_pruefen);
    connect(messreihe_, &MessreiheModel::vergleich_geaendert, this, [this] { diagramm->grafik(stunde_); });
    // In the list's and the plot's context menus, and from anywhere in the
    // window by its keys; the window's Tab order stays as it is.
    add_window_action(QString::fromUtf8(shared_text("messreihe_zeigen")), "messreihe_zeigen", QKeySequence(Qt::CTRL | Qt::Key_M),
                      &Form1::messreihe_zeigen);
    add_window_action(QString::fromUtf8(shared_text("stoerungen_zeigen")), "stoerungen_zeigen", QKeySequence(Qt::CTRL | Qt::Key_T),
                      &Form1::stoerungen_zeigen);
    add_window_action(QString::fromUtf8(shared_text("reaktion_zeigen")), "reaktion_zeigen", QKeySequence(Qt::CTRL | Qt::Key_R),
                      &Form1::reaktion_zeigen);
    add_window_action(QString::fromUtf8(shared_text("protokoll_drucken")), "protokoll_drucken", QKeySequence::Print,
                      &Form1::protokoll_drucken);
    uebergaenge_ = add_window_action(QString::fromUtf8(shared_text("uebergaenge")), "uebergaenge_zeigen",
                                     QKeySequence(Qt::CTRL | Qt::Key_U), &Form1::uebergaenge_umschalten);
    uebergaenge_->setCheckable(true);
    q_und_k_ = add_window_action(QString::fromUtf8(shared_text("q_und_k")), "q_und_k_zeigen",
                                 QKeySequence(Qt::CTRL | Qt::Key_K), &Form1::q_und_k_umschalten);
    q_und_k_->setCheckable(true);
    // The two rules in the menus, one checked; Ctrl+G switches between them.
    auto *trenner = new QAction(this);
    trenner->setSeparator(true);
    list_ausgabe->addAction(trenner);
    diagramm->addAction(trenner);
    auto *regeln = new QActionGroup(this);
    const auto regel_action = [this, regeln](const char *text, const char *name, Regel regel) {
        auto *action = new QAction(QString::fromUtf8(shared_text(text)), regeln);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, regel] { regel_waehlen(regel); });
        list_ausgabe->addAction(action);
        diagramm->addAction(action);
        return action;
    };
    regel_nacheinander_ = regel_action("regel_nacheinander", "regel_nacheinander", Regel::nacheinander);
    regel_gleichzeitig_ = regel_action("regel_gleichzeitig", "regel_gleichzeitig", Regel::gleichzeitig);
    regel_nacheinander_->setChecked(true);
    auto *umschalten = new QAction(this);
    umschalten->setObjectName(QStringLiteral("regel_umschalten"));
    umschalten->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    umschalten->setShortcutContext(Qt::WindowShortcut);
    connect(umschalten, &QAction::triggered, this, [this] { regel_gewaehlt(stunde_.regel_umschalten()); });
    addAction(umschalten);

    connect(berechnung, &QPushButton::clicked, this, &Form1::berechnung_Click);
    connect(hilfe, &QPushButton::clicked, this, &Form1::hilfe_Click);
    add_menus(bar);

    set_focus_order();
    resize(sizeHint());
    text_a->setFocus();
}

// The menus reach what the context menus and the keys reach, each entry
// with its keys.
void Form1::add_menus(QMenuBar *bar)
{
    const auto action = [this](QMenu *menu, const QString &text, const char *name, const QKeySequence &keys,
                               auto slot) {
        QAction *added = menu->addAction(text, this, slot);
        added->setObjectName(QLatin1String(name));
        if (!keys.isEmpty()) {
            added->setShortcut(keys);
            added->setShortcutContext(Qt::WindowShortcut);
            addAction(added);
        }
        return added;
    };
    const auto named = [this](const char *name) { return findChild<QAction *>(QLatin1String(name)); };
    QMenu *datei = bar->addMenu(QStringLiteral("&Datei"));
    action(datei, shared("oeffnen"), "oeffnen", QKeySequence::Open, &Form1::oeffnen);
    action(datei, shared("speichern"), "speichern", QKeySequence::Save, &Form1::speichern);
    action(datei, shared("neu_beginnen"), "menue_neu_beginnen", {}, &Form1::neu_beginnen);
    datei->addSeparator();
    datei->addAction(named("protokoll_drucken"));
    datei->addSeparator();
    action(datei, shared("beenden"), "beenden", QKeySequence(Qt::CTRL | Qt::Key_Q), &QWidget::close);
    QMenu *messreihe = bar->addMenu(QStringLiteral("&Messreihe"));
    messreihe->addAction(named("messreihe_zeigen"));
    action(messreihe, shared("ergebnisse_sammeln"), "menue_ergebnisse_sammeln", {}, &Form1::sammeln_zeigen);
    action(messreihe, shared("vorhersage_zeigen"), "vorhersage_zeigen", {}, &Form1::vorhersage_zeigen)->setEnabled(false);
    QMenu *reaktion = bar->addMenu(QStringLiteral("Re&aktion"));
    reaktion->addAction(named("reaktion_zeigen"));
    QMenu *stoerungen = bar->addMenu(QStringLiteral("&Störungen"));
    stoerungen->addAction(named("stoerungen_zeigen"));
    QMenu *ansicht = bar->addMenu(QStringLiteral("&Ansicht"));
    ansicht->addAction(uebergaenge_);
    ansicht->addAction(q_und_k_);
    QMenu *regel = bar->addMenu(QStringLiteral("&Regel"));
    regel->addAction(regel_nacheinander_);
    regel->addAction(regel_gleichzeitig_);
    regel->addSeparator();
    QAction *umschalten = named("regel_umschalten");
    umschalten->setText(QStringLiteral("Regel wechseln"));
    regel->addAction(umschalten);
    QMenu *hilfe_menue = bar->addMenu(QStringLiteral("&Hilfe"));
    action(hilfe_menue, text_of("hilfe"), "menue_hilfe", QKeySequence::HelpContents, &Form1::hilfe_Click);
}

// An action from anywhere in the window by its keys, and in the list's and
// the plot's context menus.
QAction *Form1::add_window_action(const QString &text, const char *name, const QKeySequence &keys,
                                  void (Form1::*slot)())
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    list_ausgabe->addAction(action);
    diagramm->addAction(action);
    return action;
}

// Names the control and places it; a screen reader hears its name and
// description where the program gives them.
void Form1::place(QWidget *control, const char *name, const QRect &geometry)
{
    const ControlText &text = control_text(name);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    // Empty texts are skipped, which leaves Qt's own accessible name and description in force.
    if (!text.spoken_name.empty())
        control->setAccessibleName(from_view(text.spoken_name));
    if (!text.description.empty())
        control->setAccessibleDescription(from_view(text.description));
}

QLabel *Form1::add_label(const char *name, const QRect &geometry)
{
    auto *label = new QLabel(text_of(name), bereich_);
    place(label, name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit *Form1::add_field(const char *name, const QRect &geometry, QLabel *label)
{
    auto *field = new QLineEdit(text_of(name), bereich_);
    place(field, name, geometry);
    field->setMaxLength(std::numeric_limits<int>::max());
    label->setBuddy(field);
    return field;
}

QPushButton *Form1::add_button(const char *name, const QRect &geometry)
{
    auto *button = new QPushButton(text_of(name), bereich_);
    place(button, name, geometry);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void Form1::set_focus_order()
{
    const std::array<QWidget *, 11> order{text_a, text_b, text_k1,  text_k2, berechnung,   list_ausgabe,
                                          text_z, diagramm, hilfe, neu_beginnen_, zuruecknehmen_};
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

std::array<std::string, 5> Form1::feldtexte() const
{
    std::array<std::string, 5> texte;
    const std::array<const QLineEdit *, 5> fields{text_a, text_b, text_k1, text_k2, text_z};
    for (std::size_t i = 0; i < fields.size(); ++i)
        texte[i] = fields[i]->text().toStdString();
    return texte;
}

void Form1::aufgabe_einsetzen(std::string_view link)
{
    const std::array<std::string, 5> texte = feldtexte();
    zeigen(stunde_.aufgabe_anwenden(link, {texte[0], texte[1], texte[2], texte[3], texte[4]}), this);
}

MessreiheWindow *Form1::fenster()
{
    if (!messreihe_fenster_) {
        messreihe_fenster_ = new MessreiheWindow(messreihe_, this);
        connect(messreihe_fenster_, &MessreiheWindow::einzeichnen_verlangt, this, &Form1::einzeichnen_Click);
        connect(messreihe_fenster_, &MessreiheWindow::messwerte_geaendert, this, &Form1::anpassung_pruefen);
        connect(messreihe_fenster_, &MessreiheWindow::messwerte_geaendert, this, &Form1::aufbewahren);
        connect(messreihe_fenster_, &MessreiheWindow::anpassen_verlangt, this, &Form1::modell_anpassen);
        connect(messreihe_fenster_, &MessreiheWindow::uebernehmen_verlangt, this, &Form1::anpassung_uebernehmen);
        connect(messreihe_fenster_, &MessreiheWindow::sammeln_verlangt, this, &Form1::sammeln_zeigen);
        // Made when first needed: what the lesson holds for it, so far kept
        // in the core.
        messreihe_fenster_->messwerte_setzen(QString::fromStdString(stunde_.messwerte_text()));
        if (stunde_.anpassung())
            messreihe_fenster_->anpassung_zeigen(QString::fromStdString(anpassung_in_worten(*stunde_.anpassung())));
    }
    return messreihe_fenster_;
}

void Form1::messreihe_zeigen()
{
    fenster()->zeigen(*this);
}

StoerungWindow *Form1::stoerungen()
{
    if (!stoerungen_fenster_) {
        stoerungen_fenster_ = new StoerungWindow(this);
        connect(stoerungen_fenster_, &StoerungWindow::texte_geaendert, this,
                [this] {
                    stunde_.stoerungen_tippen(stoerungen_fenster_->texte());
                    // A fit made under other disturbances is no longer taken over.
                    anpassung_pruefen();
                    aufbewahren();
                });
        stoerungen_fenster_->regel_setzen(stunde_.regel() == Regel::gleichzeitig);
        connect(stoerungen_fenster_, &StoerungWindow::regel_gewaehlt, this, [this](bool gleichzeitig) {
            regel_waehlen(gleichzeitig ? Regel::gleichzeitig : Regel::nacheinander);
        });
    }
    return stoerungen_fenster_;
}

void Form1::stoerungen_zeigen()
{
    stoerungen()->zeigen(*this);
}

ReaktionWindow *Form1::reaktion_fenster()
{
    if (!reaktion_fenster_) {
        reaktion_fenster_ = new ReaktionWindow(stunde_.reaktion(), this);
        connect(reaktion_fenster_, &ReaktionWindow::berechnen_verlangt, this, &Form1::reaktion_berechnen);
        connect(reaktion_fenster_, &ReaktionWindow::geaendert, this, [this] {
            hauptfelder_pruefen();
            aufbewahren();
        });
        connect(reaktion_fenster_, &ReaktionWindow::beispiel_gewaehlt, this, &Form1::beispiel_uebernehmen);
        connect(reaktion_fenster_, &ReaktionWindow::angepasst_uebernehmen, this, [this] {
            const std::array<std::string, 2> texte = stunde_.reaktion().angepasste_felder();
            text_k1->setText(QString::fromStdString(texte[0]));
            text_k2->setText(QString::fromStdString(texte[1]));
            aufbewahren();
        });
        connect(reaktion_fenster_, &ReaktionWindow::meldung, this,
                [this](const QString &text) { zeige_meldung(reaktion_fenster_, text); });
        // The reaction's protocol is printed from its window too.
        reaktion_fenster_->addAction(findChild<QAction *>(QStringLiteral("protokoll_drucken")));
    }
    return reaktion_fenster_;
}

void Form1::reaktion_zeigen()
{
    reaktion_fenster()->zeigen(*this);
}

// k1, k2 and the turns from this window's fields, the amounts from the
// window "Reaktion", where the run is shown.
void Form1::reaktion_berechnen()
{
    ReaktionWindow *fenster = reaktion_fenster();
    if (!fenster->isVisible())
        fenster->zeigen(*this);
    const std::array<std::string, 5> texte = feldtexte();
    const ReaktionsVersuch::Antwort antwort = stunde_.reaktion().berechnen(texte[2], texte[3], texte[4]);
    fenster->anzeigen(antwort.geaendert);
    if (antwort.geaendert != ReaktionsVersuch::nichts)
        aufbewahren();
    if (antwort.geaendert & ReaktionsVersuch::lauf)
        fenster->ansagen(QString::fromStdString(stunde_.reaktion().worte()));
    if (!antwort.meldung.empty())
        zeige_meldung(fenster, QString::fromStdString(antwort.meldung));
}

// While a reaction is typed, the amounts are typed in its window: the
// fields for A and B say so and take no typing.
void Form1::hauptfelder_pruefen()
{
    const ReaktionsVersuch &versuch = stunde_.reaktion();
    const QString hinweis = QString::fromStdString(versuch.hauptfelder_hinweis());
    for (QLineEdit *feld : {text_a, text_b}) {
        feld->setReadOnly(!versuch.spiel());
        feld->setAccessibleDescription(hinweis);
        if (!versuch.spiel())
            feld->setToolTip(hinweis);
        else if (feld->toolTip() == QString::fromStdString(ReaktionsVersuch().hauptfelder_hinweis()))
            feld->setToolTip({});
    }
}

// An example's k1, k2 and turns into this window's fields.
void Form1::beispiel_uebernehmen()
{
    const std::array<QLineEdit *, 3> fields{text_k1, text_k2, text_z};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(QString::fromStdString(stunde_.reaktion().hauptfelder()[i]));
    aufbewahren();
}

// Draws what an action changed and shows the message it gave over
// `ueber`: false after a message.
bool Form1::zeigen(const Stunde::Antwort &antwort, QWidget *ueber)
{
    const unsigned geaendert = antwort.geaendert;
    if (geaendert & Stunde::felder_gesetzt) {
        const std::array<QLineEdit *, 5> fields{text_a, text_b, text_k1, text_k2, text_z};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (const auto &text = stunde_.feldtexte()[i])
                fields[i]->setText(QString::fromStdString(*text));
        }
    }
    if (geaendert & Stunde::stoerungen_gesetzt)
        stoerungen()->setzen(stunde_.stoerungsfelder());
    vorhersage_aktualisieren(geaendert);
    if (geaendert & Stunde::reaktion_gesetzt) {
        if (reaktion_fenster_)
            reaktion_fenster_->anzeigen(ReaktionsVersuch::felder_geaendert | ReaktionsVersuch::lauf
                                        | ReaktionsVersuch::reihe);
        hauptfelder_pruefen();
        // A reaction's task (a link, a file, the lesson kept) is worked on in
        // its window: it opens beside this one.
        if (!stunde_.reaktion().spiel() && isVisible())
            reaktion_zeigen();
    }
    if ((geaendert & Stunde::messwerte_gesetzt) && messreihe_fenster_)
        messreihe_fenster_->messwerte_setzen(QString::fromStdString(stunde_.messwerte_text()));
    if ((geaendert & Stunde::liste_geleert) || ((geaendert & Stunde::lauf) && !stunde_.hat_lauf()))
        list_ausgabe->clear();
    if ((geaendert & Stunde::lauf) && stunde_.hat_lauf()) {
        list_ausgabe->werte(stunde_.simulation());
        // What the reading rule passed over, seen where it was typed.
        const std::array<std::string, 5> texte = feldtexte();
        const std::array<QLineEdit *, 5> fields{text_a, text_b, text_k1, text_k2, text_z};
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i]->setToolTip(QString::fromStdString(feld_lesehinweis(i, texte[i])));
    }
    list_ausgabe->leer_beschreiben(QString::fromUtf8(leere_liste(stunde_.hat_lauf())));
    if (geaendert & Stunde::ansicht) {
        uebergaenge_->setChecked(stunde_.uebergaenge());
        q_und_k_->setChecked(stunde_.q_und_k());
        list_ausgabe->uebergaenge_zeigen(stunde_.uebergaenge());
    }
    if (geaendert & Stunde::regel_gesetzt) {
        const bool gleichzeitig = stunde_.regel() == Regel::gleichzeitig;
        (gleichzeitig ? regel_gleichzeitig_ : regel_nacheinander_)->setChecked(true);
        if (stoerungen_fenster_)
            stoerungen_fenster_->regel_setzen(gleichzeitig);
    }
    if (geaendert & (Stunde::lauf | Stunde::vergleich | Stunde::marken | Stunde::ansicht))
        diagramm->grafik(stunde_);
    if (geaendert & (Stunde::reihe | Stunde::vergleich))
        messreihe_->aktualisieren(geaendert);
    if ((geaendert & Stunde::angepasst) && !stunde_.anpassung() && messreihe_fenster_)
        messreihe_fenster_->anpassung_vergessen();
    sammlung_pruefen();
    // A blind student hears that the run is done without leaving "Berechnung".
    if ((geaendert & Stunde::lauf) && stunde_.hat_lauf())
        announcer->announce(QString::fromStdString(stunde_.ansage()));
    else if (!antwort.ansage.empty())
        announcer->announce(QString::fromStdString(antwort.ansage));
    aufbewahren();
    if (!antwort.meldung.empty()) {
        zeige_meldung(ueber ? ueber : fenster(), QString::fromStdString(antwort.meldung));
        return false;
    }
    return true;
}

void Form1::einzeichnen_Click()
{
    // The announcement is made only when zeigen() had no message to show.
    if (zeigen(stunde_.messwerte_einzeichnen(fenster()->messwerte_text().toStdString())))
        fenster()->ansagen(QString::fromStdString(eingezeichnet_in_worten(stunde_.messwerte())));
}

void Form1::anpassung_pruefen()
{
    zeigen(stunde_.anpassung_pruefen(messwerte_feld()));
}

void Form1::modell_anpassen()
{
    fenster()->anpassung_vergessen();
    if (zeigen(stunde_.anpassen(fenster()->messwerte_text().toStdString(), text_a->text().toStdString(),
                                text_b->text().toStdString())))
        fenster()->anpassung_zeigen(QString::fromStdString(anpassung_in_worten(*stunde_.anpassung())));
}

// The fitted run as any other: its texts in the fields, then "Berechnung".
void Form1::anpassung_uebernehmen()
{
    // Checks the fit against the text typed now. This can discard it, so the test for a fit has to
    // come after this call.
    anpassung_pruefen();
    if (!stunde_.anpassung())
        return;
    const std::array<std::string, 5> texts = anpassung_als_texte(*stunde_.anpassung());
    // The same order as in berechnung_Click: A, B, the two constants, then text_z. The texts are
    // assigned by position.
    const std::array<QLineEdit *, 5> fields{text_a, text_b, text_k1, text_k2, text_z};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(QString::fromStdString(texts[i]));
    berechnung_Click();
}

void Form1::protokoll_drucken()
{
#ifdef Q_OS_WIN
    // Windows' print dialog does not open without a printer; Qt's own
    // offers a PDF file in every case.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        zeige_meldung(this, from_view(kein_drucker));
        return;
    }
#endif
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Versuchsprotokoll"));
    // Over the window it was asked from: this one or "Reaktion".
    QWidget *over = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : this;
    QPrintDialog dialog(&printer, over);
    dialog.setWindowTitle(QStringLiteral("Protokoll drucken"));
    if (dialog.exec() == QDialog::Accepted)
        protokoll_schreiben(printer);
}

// Takes any paged device and opens no dialog, so the protocol can be written without
// protokoll_drucken. It reads the lesson's present state and sets today's date.
void Form1::protokoll_schreiben(QPagedPaintDevice &device) const
{
    // The program takes the part of a link from "#" as its task.
    const QDate today = QDate::currentDate();
    ProtokollDocument document(stunde_.versuchsprotokoll({}, datum_deutsch(today.day(), today.month(), today.year())),
                               device);
    document.drucken();
}

// The view "Übergänge", switched from the menus or by Ctrl+U: a screen
// reader hears the transfers as the plot now draws them.
void Form1::sammeln_zeigen()
{
    if (!sammeln_) {
        sammeln_ = new SammelnDialog(fenster());
        connect(sammeln_, &SammelnDialog::sammeln_verlangt, this, &Form1::ergebnisse_sammeln);
        connect(sammeln_, &SammelnDialog::zuruecknehmen_verlangt, this, &Form1::sammlung_zuruecknehmen);
    }
    sammeln_->stand_zeigen(QString(), stunde_.sammlung_zuruecknehmbar());
    sammeln_->show();
    sammeln_->raise();
    sammeln_->activateWindow();
}

// A task that asks for a prediction opens its dialog beside the window; it
// shows the prediction beside the result after the run, and goes with a
// task that asks for none.
void Form1::vorhersage_aktualisieren(unsigned geaendert)
{
    if (!(geaendert & (Stunde::vorhersage_geaendert | Stunde::lauf)))
        return;
    const bool verlangt = stunde_.vorhersage_verlangt();
    if (QAction *menue = findChild<QAction *>(QStringLiteral("vorhersage_zeigen")))
        menue->setEnabled(verlangt);
    if (!verlangt) {
        if (vorhersage_)
            vorhersage_->hide();
        return;
    }
    const bool neu = !vorhersage_;
    if (neu) {
        vorhersage_ = new VorhersageDialog(fenster());
        connect(vorhersage_, &VorhersageDialog::getippt, this, [this](int feld, const QString &text) {
            stunde_.vorhersage_tippen(std::size_t(feld), text.toStdString());
            aufbewahren();
        });
        connect(vorhersage_, &VorhersageDialog::gewaehlt, this, [this](int aussage, int antwort) {
            stunde_.vorhersage_waehlen(std::size_t(aussage), Einschaetzung(antwort));
            aufbewahren();
        });
        connect(vorhersage_, &VorhersageDialog::abgeben_verlangt, this, [this] {
            const std::array<std::string, 5> texte = feldtexte();
            const Stunde::Antwort antwort
                = stunde_.vorhersage_abgeben({texte[0], texte[1], texte[2], texte[3], texte[4]});
            if (zeigen(antwort, vorhersage_) && !antwort.ansage.empty())
                announcer->announce(QString::fromStdString(antwort.ansage));
        });
    }
    vorhersage_->setzen(stunde_);
    // Asked anew: the dialog comes to the front with its request.
    if ((geaendert & Stunde::vorhersage_geaendert) && (neu || !vorhersage_->isVisible()) && isVisible()
        && stunde_.vorhersage_offen())
        vorhersage_zeigen();
}

void Form1::vorhersage_zeigen()
{
    if (!vorhersage_)
        return;
    vorhersage_->setzen(stunde_);
    vorhersage_->show();
    vorhersage_->raise();
    vorhersage_->activateWindow();
}

// What joined is seen in the dialog and heard; a link that cannot be read
// is named in a message over it.
void Form1::ergebnisse_sammeln()
{
    const Stunde::Antwort antwort = stunde_.ergebnisse_sammeln(sammeln_->text().toStdString());
    const QString worte = QString::fromStdString(stunde_.sammlung_in_worten());
    sammeln_->stand_zeigen(worte, stunde_.sammlung_zuruecknehmbar());
    if (!worte.isEmpty())
        announcer->announce(worte);
    zeigen(antwort, sammeln_);
}

// "Rückgängig" of a collection is offered only while it can be done: a run,
// a removal or an emptying since takes it away, and what it said with it.
void Form1::sammlung_pruefen()
{
    if (sammeln_ && sammeln_->zuruecknehmbar() && !stunde_.sammlung_zuruecknehmbar())
        sammeln_->stand_zeigen({}, false);
}

void Form1::sammlung_zuruecknehmen()
{
    const Stunde::Antwort antwort = messreihe_->anwenden([this] { return stunde_.sammlung_zuruecknehmen(); });
    const QString worte = QString::fromStdString(stunde_.sammlung_in_worten());
    sammeln_->stand_zeigen(worte, false);
    announcer->announce(worte);
    zeigen({antwort.meldung, antwort.geaendert & ~unsigned(Stunde::reihe)}, sammeln_);
}

void Form1::regel_waehlen(Regel regel)
{
    regel_gewaehlt(stunde_.regel_waehlen(regel));
}

// Chosen by a key or a menu, the choice is heard where the focus stays.
void Form1::regel_gewaehlt(const Stunde::Antwort &antwort)
{
    if (zeigen(antwort, this))
        announcer->announce(QString::fromStdString(regel_gewaehlt_in_worten(stunde_.regel())));
}

void Form1::uebergaenge_umschalten()
{
    zeigen(stunde_.uebergaenge_zeigen(uebergaenge_->isChecked()), this);
}

void Form1::q_und_k_umschalten()
{
    zeigen(stunde_.q_und_k_zeigen(q_und_k_->isChecked()), this);
}

void Form1::hilfe_Click()
{
    zeige_meldung(this, from_view(hilfe_text()));
}

void Form1::berechnung_Click()
{
    if (!stunde_.reaktion().spiel()) {
        reaktion_berechnen();
        return;
    }
    const std::array<std::string, 5> texte = feldtexte();
    zeigen(stunde_.berechnen({texte[0], texte[1], texte[2], texte[3], texte[4]}), this);
}

FieldTexts Form1::felder(const std::array<std::string, 5> &texte) const
{
    return {texte[0], texte[1], texte[2], texte[3], texte[4]};
}

std::string Form1::messwerte_feld() const
{
    return messreihe_fenster_ ? messreihe_fenster_->messwerte_text().toStdString() : stunde_.messwerte_text();
}

// Something may have changed: it is kept, and "Rückgängig" of the line
// goes once it can no longer take the last step back.
void Form1::aufbewahren()
{
    if (store_)
        store_->changed();
    if (zuruecknehmen_->isVisibleTo(this)) {
        const std::array<std::string, 5> texte = feldtexte();
        if (!stunde_.zuruecknehmbar(felder(texte), messwerte_feld()))
            zuruecknehmen_->hide();
    }
}

void Form1::aufbewahren_in(LessonStore *store)
{
    if (const std::optional<QByteArray> kept = store->read()) {
        const Stunde::Antwort antwort =
            messreihe_->anwenden([this, &kept] { return stunde_.wiederherstellen(kept->toStdString()); });
        if (!antwort.meldung.empty()) {
            // Put aside before anything overwrites it.
            store->keep_aside_before_writing();
            const QString ordner = QDir::toNativeSeparators(QFileInfo(store->aside_path()).absolutePath());
            zeile_zeigen(QString::fromStdString(antwort.meldung + " " + beiseite_in_worten(ordner.toStdString())));
        } else {
            stunde_zeigen(antwort);
        }
    }
    store_ = store;
    store->set_source([this] {
        const std::array<std::string, 5> texte = feldtexte();
        return stunde_.als_datei(felder(texte), messwerte_feld());
    });
    connect(store, &LessonStore::cannot_keep, this, [this, store] {
        const QString ordner = QDir::toNativeSeparators(QFileInfo(store->path()).absolutePath());
        zeile_zeigen(shared("stunde_nicht_aufbewahrt") + QLatin1Char(' ')
                     + QString::fromStdString(ordner_nicht_beschreibbar_in_worten(ordner.toStdString())));
    });
    for (QLineEdit *field : {text_a, text_b, text_k1, text_k2, text_z})
        connect(field, &QLineEdit::textChanged, this, &Form1::aufbewahren);
    connect(messreihe_, &QAbstractItemModel::dataChanged, this, &Form1::aufbewahren);
    connect(messreihe_, &QAbstractItemModel::rowsInserted, this, &Form1::aufbewahren);
    connect(messreihe_, &QAbstractItemModel::rowsRemoved, this, &Form1::aufbewahren);
    connect(messreihe_, &QAbstractItemModel::modelReset, this, &Form1::aufbewahren);
    connect(qApp, &QCoreApplication::aboutToQuit, store, &LessonStore::write_now);
}

void Form1::zeile_zeigen(const QString &text)
{
    stunde_zeile_->setText(text);
    // Heard with the button too, where the line is what it is about.
    neu_beginnen_->setAccessibleDescription(text);
    zeile_->show();
    resize(width(), std::max(height(), sizeHint().height()));
    announcer->announce(text);
}

QString Form1::stunde_zeile() const
{
    return zeile_->isVisibleTo(this) ? stunde_zeile_->text() : QString();
}

void Form1::stunde_zeigen(const Stunde::Antwort &antwort)
{
    zeigen({antwort.meldung, antwort.geaendert & ~unsigned(Stunde::reihe)}, this);
    if (messreihe_fenster_ && stunde_.anpassung())
        messreihe_fenster_->anpassung_zeigen(QString::fromStdString(anpassung_in_worten(*stunde_.anpassung())));
    else if (messreihe_fenster_)
        messreihe_fenster_->anpassung_vergessen();
    if (stunde_.stunde_in_worten().empty())
        return;
    const std::array<std::string, 5> texte = feldtexte();
    zuruecknehmen_->setVisible(stunde_.zuruecknehmbar(felder(texte), messwerte_feld()));
    zeile_zeigen(QString::fromStdString(stunde_.stunde_in_worten()));
}

void Form1::neu_beginnen()
{
    const std::array<std::string, 5> texte = feldtexte();
    const std::string text = messwerte_feld();
    stunde_zeigen(messreihe_->anwenden([&] { return stunde_.neu_beginnen(felder(texte), text); }));
    text_a->setFocus();
}

void Form1::stunde_zuruecknehmen()
{
    const std::array<std::string, 5> texte = feldtexte();
    const std::string text = messwerte_feld();
    if (!stunde_.zuruecknehmbar(felder(texte), text))
        return;
    stunde_zeigen(messreihe_->anwenden([&] { return stunde_.zuruecknehmen(felder(texte), text); }));
    neu_beginnen_->setFocus();
}

void Form1::oeffnen()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Öffnen"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("Stunden von Dornavel (*.dornavel);;Alle Dateien (*)"));
    if (!paths.isEmpty())
        dateien_oeffnen(paths);
}

void Form1::dateien_oeffnen(const QStringList &paths)
{
    std::vector<Stunde::Datei> dateien;
    for (const QString &path : paths) {
        QFile file(path);
        Stunde::Datei datei{QFileInfo(path).fileName().toStdString(), {}};
        if (file.open(QIODevice::ReadOnly))
            datei.text = file.read(qint64(stunde_datei_bytes) + 1).toStdString();
        else
            datei.nicht_lesbar = file.errorString().toStdString();
        dateien.push_back(std::move(datei));
    }
    const std::array<std::string, 5> texte = feldtexte();
    const std::string text = messwerte_feld();
    stunde_zeigen(messreihe_->anwenden([&] { return stunde_.dateien_oeffnen(dateien, felder(texte), text); }));
}

void Form1::speichern()
{
    const QDate today = QDate::currentDate();
    const QString name = QString::fromStdString(stunde_dateiname(today.toString(Qt::ISODate).toStdString(), {}));
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Speichern"),
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name),
        QStringLiteral("Stunden von Dornavel (*.dornavel)"));
    if (!path.isEmpty())
        speichern_unter(path);
}

bool Form1::speichern_unter(const QString &path)
{
    const std::array<std::string, 5> texte = feldtexte();
    const std::string text = stunde_.als_datei(felder(texte), messwerte_feld());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !file.commit()) {
        zeige_meldung(this, QString::fromStdString(nicht_geschrieben_in_worten(
                                QDir::toNativeSeparators(path).toStdString(), file.errorString().toStdString())));
        return false;
    }
    zeile_zeigen(QString::fromStdString(gespeichert_in_worten(QFileInfo(path).fileName().toStdString(),
                                                              stunde_.messreihe().zeilen())));
    return true;
}

void Form1::dragEnterEvent(QDragEnterEvent *event)
{
    if (!dropped_files(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent *event)
{
    const QStringList paths = dropped_files(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    dateien_oeffnen(paths);
}

void Form1::closeEvent(QCloseEvent *event)
{
    if (store_)
        store_->write_now();
    QWidget::closeEvent(event);
}
