// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reaktion_window.h"

#include "announcer.h"
#include "form_texts.h"
#include "reaktion_list_model.h"
#include "reaktion_plot.h"
#include "reaktions_versuch.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString shared(std::string_view name)
{
    const std::string_view text = shared_text(name);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString from(const std::string &text)
{
    return QString::fromStdString(text);
}

QPushButton *new_button(const QString &text, const QString &name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel *wrapped(const QString &text, const QString &name = {})
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ReaktionWindow::ReaktionWindow(ReaktionsVersuch &versuch, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , versuch_(versuch)
{
    setObjectName(QStringLiteral("reaktion"));
    setWindowTitle(shared("reaktion"));

    auto *gleichung_label = new QLabel(shared("reaktion"));
    gleichung_ = new QLineEdit;
    gleichung_->setObjectName(QStringLiteral("reaktion_gleichung"));
    gleichung_->setAccessibleDescription(shared("reaktion_hinweis"));
    gleichung_label->setBuddy(gleichung_);
    auto *uebernehmen = new_button(shared("reaktion_uebernehmen"), QStringLiteral("reaktion_uebernehmen"));
    connect(gleichung_, &QLineEdit::returnPressed, this, &ReaktionWindow::gleichung_uebernehmen);
    connect(uebernehmen, &QPushButton::clicked, this, &ReaktionWindow::gleichung_uebernehmen);
    auto *beispiele_label = new QLabel(shared("beispiele"));
    beispiele_ = new QComboBox;
    beispiele_->setObjectName(QStringLiteral("reaktion_beispiele"));
    for (const std::string &name : ReaktionsVersuch::auswahl())
        beispiele_->addItem(from(name));
    beispiele_label->setBuddy(beispiele_);
    connect(beispiele_, &QComboBox::activated, this, &ReaktionWindow::beispiel_waehlen);

    auto *oben = new QGridLayout;
    oben->addWidget(gleichung_label, 0, 0);
    oben->addWidget(gleichung_, 0, 1);
    oben->addWidget(uebernehmen, 0, 2);
    oben->addWidget(beispiele_label, 1, 0);
    oben->addWidget(beispiele_, 1, 1, 1, 2);
    oben->setColumnStretch(1, 1);

    felder_ = new QGridLayout;
    einheiten_ = wrapped({}, QStringLiteral("reaktion_einheiten"));
    stoerungen_ = new QGridLayout;
    hinzufuegen_ = new_button(shared("stoerung_hinzufuegen"), QStringLiteral("reaktion_stoerung_hinzufuegen"));
    connect(hinzufuegen_, &QPushButton::clicked, this, [this] {
        antwort(versuch_.stoerung_hinzufuegen().geaendert, {});
        // The new disturbance is typed next: the focus goes to its turn.
        const QString name = QStringLiteral("reaktion_stoerung%1_nach").arg(versuch_.stoerungen().size());
        // It is shown once the event loop lays it out, and takes the focus then.
        if (auto *nach = findChild<QLineEdit *>(name))
            QTimer::singleShot(0, nach, [nach] { nach->setFocus(); });
    });
    voll_ = wrapped({}, QStringLiteral("reaktion_stoerungen_voll"));
    berechnung_ = new_button(QStringLiteral("Berechnung"), QStringLiteral("reaktion_berechnung"));
    connect(berechnung_, &QPushButton::clicked, this, &ReaktionWindow::berechnen_verlangt);
    q_und_k_ = new_button(shared("q_und_k"), QStringLiteral("reaktion_q_und_k"));
    q_und_k_->setCheckable(true);
    q_und_k_->setAccessibleDescription(shared("q_und_k_beschreibung"));
    // A view switched: its words heard, as the plot now shows them.
    connect(q_und_k_, &QPushButton::toggled, this, [this](bool an) {
        antwort(versuch_.q_und_k_zeigen(an).geaendert, {});
        ansagen(from(versuch_.worte()));
    });
    uebergaenge_ = new_button(shared("uebergaenge"), QStringLiteral("reaktion_uebergaenge"));
    uebergaenge_->setCheckable(true);
    uebergaenge_->setAccessibleDescription(shared("reaktion_uebergaenge_beschreibung"));
    connect(uebergaenge_, &QPushButton::toggled, this, [this](bool an) {
        antwort(versuch_.uebergaenge_zeigen(an).geaendert, {});
        ansagen(from(versuch_.worte()));
    });
    worte_ = wrapped({}, QStringLiteral("reaktion_worte"));

    liste_model_ = new ReaktionListModel(this);
    liste_ = new QTableView;
    liste_->setObjectName(QStringLiteral("reaktion_liste"));
    liste_->setAccessibleName(shared("reaktion_liste"));
    liste_->setModel(liste_model_);
    liste_->verticalHeader()->hide();
    liste_->verticalHeader()->setDefaultSectionSize(liste_->fontMetrics().height() + 6);
    liste_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    plot_ = new ReaktionPlot;
    plot_->setObjectName(QStringLiteral("reaktion_diagramm"));
    plot_->setAccessibleName(QStringLiteral("Stoffmengen in Abhängigkeit der Spielzüge"));
    auto *lauf = new QSplitter;
    lauf->addWidget(liste_);
    lauf->addWidget(plot_);
    lauf->setStretchFactor(1, 1);
    // Room for the list and the curves; the window scrolls for the rest.
    lauf->setMinimumHeight(320);
    lauf_ = lauf;

    // The class's own measured values, drawn over the model and fitted.
    messwerte_bereich_ = new QWidget;
    auto *messwerte_label = new QLabel(shared("reaktion_messwerte"));
    messwerte_ = new QPlainTextEdit;
    messwerte_->setObjectName(QStringLiteral("reaktion_messwerte"));
    messwerte_->setAccessibleName(shared("reaktion_messwerte"));
    messwerte_->setAccessibleDescription(shared("reaktion_messwerte_hinweis"));
    messwerte_->setTabChangesFocus(true);
    messwerte_->setFixedHeight(messwerte_->fontMetrics().lineSpacing() * 6);
    messwerte_label->setBuddy(messwerte_);
    connect(messwerte_, &QPlainTextEdit::textChanged, this, [this] {
        versuch_.messwerte_tippen(messwerte_->toPlainText().toStdString());
        emit geaendert();
    });
    auto *einzeichnen = new_button(shared("einzeichnen"), QStringLiteral("reaktion_einzeichnen"));
    connect(einzeichnen, &QPushButton::clicked, this, [this] {
        const ReaktionsVersuch::Antwort a = versuch_.messwerte_einzeichnen(messwerte_->toPlainText().toStdString());
        antwort(a.geaendert, a.meldung);
    });
    auto *anpassen = new_button(shared("modell_anpassen"), QStringLiteral("reaktion_anpassen"));
    connect(anpassen, &QPushButton::clicked, this, [this] {
        const ReaktionsVersuch::Antwort a = versuch_.anpassen(messwerte_->toPlainText().toStdString());
        antwort(a.geaendert, a.meldung);
    });
    uebernehmen_ = new_button(shared("anpassung_uebernehmen"), QStringLiteral("reaktion_anpassung_uebernehmen"));
    connect(uebernehmen_, &QPushButton::clicked, this, &ReaktionWindow::angepasst_uebernehmen);
    messwerte_worte_ = wrapped({}, QStringLiteral("reaktion_messwerte_worte"));
    auto *messwerte_knoepfe = new QHBoxLayout;
    messwerte_knoepfe->addWidget(einzeichnen);
    messwerte_knoepfe->addWidget(anpassen);
    messwerte_knoepfe->addWidget(uebernehmen_);
    messwerte_knoepfe->addStretch();
    auto *messwerte_layout = new QVBoxLayout(messwerte_bereich_);
    messwerte_layout->setContentsMargins(0, 0, 0, 0);
    messwerte_layout->addWidget(messwerte_label);
    messwerte_layout->addWidget(wrapped(shared("reaktion_messwerte_hinweis")));
    messwerte_layout->addWidget(messwerte_);
    messwerte_layout->addLayout(messwerte_knoepfe);
    messwerte_layout->addWidget(messwerte_worte_);

    auto *reihe_titel = new QLabel(shared("reaktion_messreihe"));
    QFont titel_font = reihe_titel->font();
    titel_font.setBold(true);
    reihe_titel->setFont(titel_font);
    reihe_leer_ = wrapped(from(versuch_.reihe_leer_in_worten()), QStringLiteral("reaktion_messreihe_leer"));
    reihe_ = new QVBoxLayout;
    kopieren_ = new_button(shared("reaktion_messreihe_kopieren"), QStringLiteral("reaktion_messreihe_kopieren"));
    auto *kopieren = kopieren_;
    connect(kopieren, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(from(versuch_.tabellen_als_text())); });
    auto *leeren = new_button(shared("messreihe_leeren"), QStringLiteral("reaktion_messreihe_leeren"));
    connect(leeren, &QPushButton::clicked, this, [this] { antwort(versuch_.leeren().geaendert, {}); });
    rueckgaengig_ = new_button(shared("rueckgaengig"), QStringLiteral("reaktion_messreihe_rueckgaengig"));
    connect(rueckgaengig_, &QPushButton::clicked, this, [this] {
        antwort(versuch_.rueckgaengig().geaendert, {});
        kopieren_->setFocus();
    });
    reihe_status_ = wrapped({}, QStringLiteral("reaktion_messreihe_status"));
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(kopieren);
    knoepfe->addWidget(leeren);
    knoepfe->addWidget(rueckgaengig_);
    knoepfe->addStretch();

    auto *inhalt = new QWidget;
    auto *layout = new QVBoxLayout(inhalt);
    layout->addWidget(wrapped(shared("reaktion_hinweis")));
    layout->addLayout(oben);
    layout->addLayout(felder_);
    layout->addWidget(einheiten_);
    layout->addLayout(stoerungen_);
    layout->addWidget(hinzufuegen_, 0, Qt::AlignLeft);
    layout->addWidget(voll_);
    auto *rechnen = new QHBoxLayout;
    rechnen->addWidget(berechnung_);
    rechnen->addWidget(q_und_k_);
    rechnen->addWidget(uebergaenge_);
    rechnen->addStretch();
    layout->addLayout(rechnen);
    layout->addWidget(worte_);
    layout->addWidget(lauf, 1);
    layout->addWidget(messwerte_bereich_);
    layout->addWidget(reihe_titel);
    layout->addWidget(reihe_leer_);
    layout->addLayout(reihe_);
    layout->addLayout(knoepfe);
    layout->addWidget(reihe_status_);
    auto *scroll = new QScrollArea;
    scroll->setWidget(inhalt);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    announcer_ = new Announcer(this);
    announcer_->setObjectName(QStringLiteral("reaktion_announcer"));
    auto *aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(scroll);
    resize(960, 760);
    anzeigen(ReaktionsVersuch::felder_geaendert | ReaktionsVersuch::lauf | ReaktionsVersuch::reihe);
}

void ReaktionWindow::zeigen(const QWidget &beside)
{
    show();
    if (!placed_) {
        placed_ = true;
        // Right of the program's window, or at the screen's edge.
        const QRect frame = beside.frameGeometry();
        QPoint place(frame.right() + 1, frame.top());
        if (const QScreen *screen = beside.screen()) {
            const QRect room = screen->availableGeometry();
            place.setX(std::clamp(place.x(), room.left(),
                                  std::max(room.left(), room.right() + 1 - frameGeometry().width())));
        }
        move(place);
    }
    raise();
    activateWindow();
    gleichung_->setFocus();
}

void ReaktionWindow::ansagen(const QString &text)
{
    announcer_->announce(text);
}

void ReaktionWindow::gleichung_uebernehmen()
{
    const ReaktionsVersuch::Antwort a = versuch_.gleichung_setzen(gleichung_->text().toStdString());
    antwort(a.geaendert, a.meldung);
}

void ReaktionWindow::beispiel_waehlen(int index)
{
    if (index < 0)
        return;
    const ReaktionsVersuch::Antwort a = versuch_.waehlen(std::size_t(index));
    antwort(a.geaendert | ReaktionsVersuch::felder_geaendert, a.meldung);
    if (index > 0)
        emit beispiel_gewaehlt();
}

void ReaktionWindow::antwort(unsigned geaendert, const std::string &text)
{
    anzeigen(geaendert);
    if (geaendert != ReaktionsVersuch::nichts)
        emit this->geaendert();
    if (!text.empty())
        emit meldung(from(text));
}

void ReaktionWindow::anzeigen(unsigned geaendert)
{
    if (geaendert & ReaktionsVersuch::felder_geaendert) {
        {
            const QSignalBlocker blocker(gleichung_);
            gleichung_->setText(versuch_.spiel() ? from(ReaktionsVersuch::auswahl().front()) : from(versuch_.gleichung()));
        }
        // The choice shows the example the equation is, else stays.
        const std::vector<std::string> auswahl = ReaktionsVersuch::auswahl();
        const auto gewaehlt = versuch_.spiel() ? auswahl.begin()
                                               : std::find(auswahl.begin(), auswahl.end(), versuch_.gleichung());
        if (gewaehlt != auswahl.end()) {
            const QSignalBlocker blocker(beispiele_);
            beispiele_->setCurrentIndex(int(gewaehlt - auswahl.begin()));
        }
        felder_anlegen();
        stoerungen_anlegen();
        tab_folge();
    }
    if (geaendert & ReaktionsVersuch::lauf) {
        // Each line written only when it shows.
        liste_model_->setzen(versuch_.listenkopf(), versuch_.listenzeilen(),
                             [this](std::size_t zeile) { return versuch_.listenzeile(zeile); });
        worte_->setText(from(versuch_.worte()));
        worte_->setVisible(versuch_.rechnung().has_value());
        plot_->setzen(versuch_.zeichnung(), from(versuch_.worte()));
        messwerte_worte_->setText(from(versuch_.messwerte_in_worten()));
        uebernehmen_->setEnabled(versuch_.anpassung().has_value());
        const QSignalBlocker blocker(q_und_k_), also(uebergaenge_);
        q_und_k_->setChecked(versuch_.q_und_k());
        uebergaenge_->setChecked(versuch_.uebergaenge());
        // Each column as wide as its widest text, which the core tells
        // without the list measuring ten thousand lines; the list as wide as
        // its columns, the plot the rest.
        const std::vector<std::size_t> breiten = versuch_.listenbreiten();
        const QFontMetrics metrics = liste_->fontMetrics();
        int breite = 2 * liste_->frameWidth() + liste_->verticalScrollBar()->sizeHint().width();
        for (std::size_t spalte = 0; spalte < breiten.size(); ++spalte) {
            const QString kopf = liste_model_->headerData(int(spalte), Qt::Horizontal).toString();
            const int spaltenbreite = std::max(metrics.horizontalAdvance(kopf) + 16,
                                               metrics.horizontalAdvance(QLatin1Char('0')) * int(breiten[spalte]) + 12);
            liste_->setColumnWidth(int(spalte), spaltenbreite);
            breite += spaltenbreite;
        }
        if (lauf_->orientation() == Qt::Horizontal)
            lauf_->setSizes({breite, std::max(320, lauf_->width() - breite)});
    }
    if (geaendert & ReaktionsVersuch::reihe)
        reihe_anlegen();
}

// A caption and a field for each of the core's fields, in its order.
void ReaktionWindow::felder_anlegen()
{
    for (QWidget *widget : feld_widgets_)
        delete widget;
    feld_widgets_.clear();
    const std::vector<ReaktionsVersuch::Feld> &felder = versuch_.felder();
    for (std::size_t i = 0; i < felder.size(); ++i) {
        auto *label = new QLabel(from(felder[i].beschriftung));
        auto *feld = new QLineEdit(from(felder[i].text));
        feld->setObjectName(QStringLiteral("reaktion_") + from(felder[i].name));
        label->setBuddy(feld);
        connect(feld, &QLineEdit::textEdited, this, [this, i](const QString &text) {
            versuch_.feld_tippen(i, text.toStdString());
            emit geaendert();
        });
        connect(feld, &QLineEdit::returnPressed, this, &ReaktionWindow::berechnen_verlangt);
        feld_widgets_.push_back(label);
        feld_widgets_.push_back(feld);
    }
    felder_setzen();

    einheiten_->setText(versuch_.spiel() ? QString()
                                         : from(versuch_.k1_einheit() + ", " + versuch_.k2_einheit()));
    einheiten_->setVisible(!versuch_.spiel());
}

void ReaktionWindow::felder_setzen()
{
    for (QWidget *widget : feld_widgets_)
        felder_->removeWidget(widget);
    for (std::size_t i = 0; i + 1 < feld_widgets_.size(); i += 2) {
        const int nummer = int(i / 2);
        const int zeile = nummer / feld_spalten_, spalte = 2 * (nummer % feld_spalten_);
        felder_->addWidget(feld_widgets_[i], zeile, spalte);
        felder_->addWidget(feld_widgets_[i + 1], zeile, spalte + 1);
    }
}

// Narrow, as on a small screen or beside another window, the fields stand
// one under the other, so that no caption is cut and the words wrap to the
// window's width.
void ReaktionWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    int beschriftung = 0, feld = 0;
    for (std::size_t i = 0; i + 1 < feld_widgets_.size(); i += 2) {
        beschriftung = std::max(beschriftung, feld_widgets_[i]->sizeHint().width());
        feld = std::max(feld, feld_widgets_[i + 1]->minimumSizeHint().width());
    }
    const int abstand = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) + 2;
    const int noetig = 2 * (beschriftung + feld + 2 * abstand) + 4 * abstand;
    const int spalten = width() < noetig ? 1 : 2;
    if (spalten != feld_spalten_) {
        feld_spalten_ = spalten;
        felder_setzen();
        // The list over the curves, each as wide as the window.
        lauf_->setOrientation(spalten == 1 ? Qt::Vertical : Qt::Horizontal);
        lauf_->setMinimumHeight(spalten == 1 ? 560 : 320);
    }
}

// A row for each disturbance typed: a field for each of the core's columns,
// named with its number and column, and "Entfernen".
void ReaktionWindow::stoerungen_anlegen()
{
    for (QWidget *widget : stoerung_widgets_)
        delete widget;
    stoerung_widgets_.clear();
    stoerung_felder_.clear();
    const std::vector<ReaktionsVersuch::Feld> spalten = versuch_.stoerung_spalten();
    const auto &zeilen = versuch_.stoerungen();
    const auto dazu = [this](QWidget *widget, int zeile, int spalte) {
        stoerungen_->addWidget(widget, zeile, spalte);
        stoerung_widgets_.push_back(widget);
    };
    for (std::size_t s = 0; s < spalten.size() && !zeilen.empty(); ++s) {
        auto *kopf = wrapped(from(spalten[s].beschriftung));
        dazu(kopf, 0, int(s) + 1);
    }
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        const QString nummer = QString::number(z + 1);
        dazu(new QLabel(QStringLiteral("Störung %1").arg(nummer)), int(z) + 1, 0);
        for (std::size_t s = 0; s < spalten.size(); ++s) {
            auto *feld = new QLineEdit(from(zeilen[z][s]));
            feld->setObjectName(QStringLiteral("reaktion_stoerung%1_%2").arg(nummer, from(spalten[s].name)));
            feld->setAccessibleName(QStringLiteral("Störung %1, %2").arg(nummer, from(spalten[s].beschriftung)));
            feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
            connect(feld, &QLineEdit::textEdited, this, [this, z, s](const QString &text) {
                versuch_.stoerung_tippen(z, s, text.toStdString());
                emit geaendert();
            });
            dazu(feld, int(z) + 1, int(s) + 1);
            stoerung_felder_.push_back(feld);
        }
        auto *entfernen = new_button(shared("entfernen"), QStringLiteral("reaktion_stoerung%1_entfernen").arg(nummer));
        entfernen->setAccessibleName(QStringLiteral("Störung %1 entfernen").arg(nummer));
        connect(entfernen, &QPushButton::clicked, this,
                [this, z] { antwort(versuch_.stoerung_entfernen(z).geaendert, {}); });
        dazu(entfernen, int(z) + 1, int(spalten.size()) + 1);
        stoerung_felder_.push_back(entfernen);
    }
    hinzufuegen_->setVisible(!versuch_.spiel());
    q_und_k_->setVisible(!versuch_.spiel());
    uebergaenge_->setVisible(!versuch_.spiel());
    messwerte_bereich_->setVisible(!versuch_.spiel());
    if (messwerte_->toPlainText() != from(versuch_.messwerte_text())) {
        const QSignalBlocker blocker(messwerte_);
        messwerte_->setPlainText(from(versuch_.messwerte_text()));
    }
    hinzufuegen_->setEnabled(versuch_.stoerungen_voll().empty());
    voll_->setText(from(versuch_.stoerungen_voll()));
    voll_->setVisible(!versuch_.stoerungen_voll().empty());
    hinzufuegen_->setAccessibleDescription(voll_->text());
}

// Made after the window's other controls, the fields and the disturbances
// are put in their place for Tab: after the choice, before "Berechnung".
void ReaktionWindow::tab_folge()
{
    QWidget *vorher = beispiele_;
    const auto weiter = [&vorher](QWidget *naechstes) {
        setTabOrder(vorher, naechstes);
        vorher = naechstes;
    };
    for (std::size_t i = 1; i < feld_widgets_.size(); i += 2)
        weiter(feld_widgets_[i]);
    for (QWidget *feld : stoerung_felder_)
        weiter(feld);
    weiter(hinzufuegen_);
    weiter(berechnung_);
    weiter(q_und_k_);
    weiter(uebergaenge_);
}

// A table for each reaction, headed by its equation.
void ReaktionWindow::reihe_anlegen()
{
    for (QWidget *widget : reihe_widgets_)
        delete widget;
    reihe_widgets_.clear();
    for (QWidget *widget : reihe_hinweise_)
        delete widget;
    reihe_hinweise_.clear();
    const std::vector<ReaktionsVersuch::Tabelle> tabellen = versuch_.tabellen();
    reihe_leer_->setVisible(tabellen.empty());
    std::vector<QWidget *> folge; // each table, then its rows' buttons
    rueckgaengig_->setEnabled(versuch_.rueckgaengig_moeglich());
    reihe_status_->setText(from(versuch_.reihe_in_worten()));
    reihe_status_->setVisible(!versuch_.reihe_in_worten().empty());
    for (const ReaktionsVersuch::Tabelle &t : tabellen) {
        auto *titel = new QLabel(from(t.reaktion));
        auto *tabelle = new QTableView;
        auto *model = new ReaktionListModel(tabelle);
        std::vector<std::vector<std::string>> zeilen{t.spalten};
        zeilen.insert(zeilen.end(), t.zeilen.begin(), t.zeilen.end());
        model->setzen(std::move(zeilen));
        std::vector<int> zustaende;
        for (const std::size_t n : t.nummern)
            zustaende.push_back(!versuch_.vergleichbar(n) ? -1 : versuch_.verglichen(n) ? 1 : 0);
        model->vergleich_spalte(std::move(zustaende), t.laeufe);
        connect(model, &ReaktionListModel::vergleichen, this, [this, model, nummern = t.nummern](int row, bool an) {
            const ReaktionsVersuch::Antwort a = versuch_.vergleichen(nummern[std::size_t(row)], an);
            model->vergleich_zustand(row, versuch_.verglichen(nummern[std::size_t(row)]) ? 1 : 0);
            antwort(a.geaendert, a.meldung);
        });
        model->entfernen_spalte(true);
        tabelle->setModel(model);
        folge.push_back(tabelle);
        // A button a row that takes it away; "Rückgängig" brings it back.
        for (std::size_t row = 0; row < t.nummern.size(); ++row) {
            auto *weg = new QPushButton(shared("entfernen"));
            weg->setObjectName(QStringLiteral("reaktion_tabelle_%1_entfernen_%2").arg(reihe_widgets_.size() / 2 + 1).arg(row + 1));
            weg->setAccessibleName(from(t.entfernen[row]));
            connect(weg, &QPushButton::clicked, this, [this, nummer = t.nummern[row]] {
                // The table goes with its rows' buttons: the focus to "Rückgängig".
                antwort(versuch_.zeile_entfernen(nummer).geaendert, {});
                rueckgaengig_->setFocus();
            });
            tabelle->setIndexWidget(model->index(int(row), model->columnCount() - 1), weg);
            folge.push_back(weg);
        }
        tabelle->setObjectName(QStringLiteral("reaktion_tabelle_%1").arg(reihe_widgets_.size() / 2 + 1));
        tabelle->setAccessibleName(from(t.reaktion));
        tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Tab goes on to the rows' buttons; the arrows move in the table.
        tabelle->setTabKeyNavigation(false);
        tabelle->verticalHeader()->hide();
        tabelle->verticalHeader()->setDefaultSectionSize(tabelle->fontMetrics().height() + 6);
        tabelle->resizeColumnsToContents();
        tabelle->setFixedHeight(tabelle->horizontalHeader()->sizeHint().height() + 2 * tabelle->frameWidth()
                                + tabelle->verticalHeader()->length() + tabelle->horizontalScrollBar()->sizeHint().height());
        titel->setBuddy(tabelle);
        reihe_->addWidget(titel);
        reihe_->addWidget(tabelle);
        reihe_widgets_.push_back(titel);
        reihe_widgets_.push_back(tabelle);
        // What its rows at several temperatures give, under it.
        if (!t.hinweis.empty()) {
            QLabel *hinweis = wrapped(from(t.hinweis), QStringLiteral("reaktion_tabelle_%1_hinweis")
                                                           .arg(reihe_widgets_.size() / 2));
            tabelle->setAccessibleDescription(hinweis->text());
            reihe_->addWidget(hinweis);
            reihe_hinweise_.push_back(hinweis);
        }
    }
    // The tables before their buttons, in the order they are shown, each
    // followed by its rows' own.
    QWidget *vorher = uebernehmen_;
    for (QWidget *widget : folge) {
        setTabOrder(vorher, widget);
        vorher = widget;
    }
    setTabOrder(vorher, kopieren_);
}
