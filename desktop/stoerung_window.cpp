// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stoerung_window.h"

#include "compute_command.h"
#include "form_texts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The columns' headings (stoerung_spalten) name each field to a screen
// reader too.
constexpr std::array<const char *, 5> namen{"spielzug", "a", "b", "k1", "k2"};

QString from_view(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QPushButton *new_button(const QString &text, const QString &name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

StoerungWindow::StoerungWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("stoerungen"));
    setWindowTitle(QStringLiteral("Störungen"));

    auto *hinweis = new QLabel(QString::fromUtf8(shared_text("stoerungen_hinweis")));
    hinweis->setWordWrap(true);
    keine_ = new QLabel(QString::fromUtf8(shared_text("stoerungen_keine")));
    keine_->setObjectName(QStringLiteral("stoerungen_keine"));
    voll_ = new QLabel(QString::fromStdString(stoerungen_voll_in_worten()));
    voll_->setObjectName(QStringLiteral("stoerungen_voll"));
    voll_->setWordWrap(true);
    voll_->hide();

    auto *grid = new QGridLayout;
    for (std::size_t spalte = 0; spalte < stoerung_spalten.size(); ++spalte)
        grid->addWidget(new QLabel(from_view(stoerung_spalten[spalte])), 0, int(spalte) + 1);
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        Zeile &zeile = zeilen_[i];
        const QString nummer = QString::number(i + 1);
        zeile.name = new QLabel(QStringLiteral("Störung %1").arg(nummer));
        grid->addWidget(zeile.name, int(i) + 1, 0);
        for (std::size_t spalte = 0; spalte < stoerung_spalten.size(); ++spalte) {
            auto *feld = new QLineEdit;
            feld->setObjectName(QStringLiteral("stoerung%1_%2").arg(nummer, QLatin1String(namen[spalte])));
            feld->setAccessibleName(QStringLiteral("Störung %1, %2").arg(nummer, from_view(stoerung_spalten[spalte])));
            feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(from_view(stoerung_spalten[spalte])));
            grid->addWidget(feld, int(i) + 1, int(spalte) + 1);
            connect(feld, &QLineEdit::textChanged, this, &StoerungWindow::texte_geaendert);
            zeile.felder[spalte] = feld;
        }
        zeile.entfernen = new_button(from_view(shared_text("entfernen")), QStringLiteral("stoerung%1_entfernen").arg(nummer));
        zeile.entfernen->setAccessibleName(QStringLiteral("Störung %1 entfernen").arg(nummer));
        connect(zeile.entfernen, &QPushButton::clicked, this, [this, i] { entfernen(int(i)); });
        grid->addWidget(zeile.entfernen, int(i) + 1, int(stoerung_spalten.size()) + 1);
    }

    hinzufuegen_ = new_button(from_view(shared_text("stoerung_hinzufuegen")), QStringLiteral("stoerung_hinzufuegen"));
    connect(hinzufuegen_, &QPushButton::clicked, this, &StoerungWindow::hinzufuegen);
    QPushButton *schliessen = new_button(QString::fromUtf8(shared_text("schliessen")), QStringLiteral("stoerungen_schliessen"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(hinzufuegen_);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);

    // The rule the run takes, which applies at the next "Berechnung" as the
    // disturbances do.
    auto *regel = new QGroupBox(from_view(shared_text("regel")));
    regel->setObjectName(QStringLiteral("regel"));
    regel->setAccessibleDescription(from_view(shared_text("regel_hinweis")));
    nacheinander_ = new QRadioButton(from_view(shared_text("regel_nacheinander")));
    nacheinander_->setObjectName(QStringLiteral("regel_nacheinander"));
    nacheinander_->setChecked(true);
    gleichzeitig_ = new QRadioButton(from_view(shared_text("regel_gleichzeitig")));
    gleichzeitig_->setObjectName(QStringLiteral("regel_gleichzeitig"));
    connect(gleichzeitig_, &QRadioButton::toggled, this, &StoerungWindow::regel_gewaehlt);
    auto *regeln = new QHBoxLayout(regel);
    regeln->addWidget(nacheinander_);
    regeln->addWidget(gleichzeitig_);
    regeln->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hinweis);
    layout->addWidget(keine_);
    layout->addLayout(grid);
    layout->addWidget(regel);
    layout->addStretch();
    layout->addLayout(knoepfe);
    layout->addWidget(voll_);
    anzeigen();
}

void StoerungWindow::zeigen(const QWidget &beside)
{
    if (anzahl_ == 0)
        hinzufuegen();
    // Shown before it is placed, because the height used below is settled only when the window is
    // laid out.
    show();
    // Placed only once, so that later calls leave the window where the user has moved it.
    if (!placed_) {
        placed_ = true;
        // Under the program's window, or at the screen's edge where the
        // screen has no room there.
        const QRect frame = beside.frameGeometry();
        QPoint place(frame.left(), frame.bottom() + 1);
        if (const QScreen *screen = beside.screen()) {
            const QRect room = screen->availableGeometry();
            // With a screen ending at 1080 and a window 300 high, the top is at most 780. The
            // inner max keeps the upper bound from falling below the lower one, which std::clamp
            // requires, when the window is higher than the screen's room.
            place.setY(std::clamp(place.y(), room.top(),
                                  std::max(room.top(), room.bottom() + 1 - frameGeometry().height())));
        }
        move(place);
    }
    raise();
    activateWindow();
    zeilen_[0].felder[0]->setFocus();
}

// Gives the texts just as typed, unchecked, with an empty string for an empty field.
std::vector<std::array<std::string, 5>> StoerungWindow::texte() const
{
    auto texte = std::vector<std::array<std::string, 5>>(std::size_t(anzahl_));
    for (std::size_t i = 0; i < texte.size(); ++i) {
        for (std::size_t spalte = 0; spalte < 5; ++spalte)
            texte[i][spalte] = zeilen_[i].felder[spalte]->text().toStdString();
    }
    return texte;
}

void StoerungWindow::setzen(const std::vector<std::array<std::string, 5>> &texte)
{
    anzahl_ = int(std::min(texte.size(), zeilen_.size()));
    const QSignalBlocker blocker(this);
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        for (std::size_t spalte = 0; spalte < 5; ++spalte)
            zeilen_[i].felder[spalte]->setText(i < texte.size() ? QString::fromStdString(texte[i][spalte]) : QString());
    }
    anzeigen();
}

void StoerungWindow::regel_setzen(bool gleichzeitig)
{
    const QSignalBlocker blocker(gleichzeitig_);
    (gleichzeitig ? gleichzeitig_ : nacheinander_)->setChecked(true);
}

void StoerungWindow::hinzufuegen()
{
    if (anzahl_ >= int(zeilen_.size()))
        return;
    ++anzahl_;
    anzeigen();
    zeilen_[std::size_t(anzahl_ - 1)].felder[0]->setFocus();
    emit texte_geaendert();
}

// The rows after it move up, with what was typed in them.
void StoerungWindow::entfernen(int zeile)
{
    if (zeile < 0 || zeile >= anzahl_)
        return;
    for (int i = zeile; i + 1 < anzahl_; ++i) {
        for (std::size_t spalte = 0; spalte < 5; ++spalte)
            zeilen_[std::size_t(i)].felder[spalte]->setText(zeilen_[std::size_t(i) + 1].felder[spalte]->text());
    }
    for (QLineEdit *feld : zeilen_[std::size_t(anzahl_ - 1)].felder)
        feld->clear();
    --anzahl_;
    anzeigen();
    emit texte_geaendert();
    if (zeile < anzahl_)
        zeilen_[std::size_t(zeile)].felder[0]->setFocus();
    else
        hinzufuegen_->setFocus();
}

void StoerungWindow::anzeigen()
{
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const bool gesetzt = int(i) < anzahl_;
        zeilen_[i].name->setVisible(gesetzt);
        for (QLineEdit *feld : zeilen_[i].felder)
            feld->setVisible(gesetzt);
        zeilen_[i].entfernen->setVisible(gesetzt);
    }
    keine_->setVisible(anzahl_ == 0);
    const bool voll = anzahl_ >= int(zeilen_.size());
    hinzufuegen_->setEnabled(!voll);
    hinzufuegen_->setAccessibleDescription(voll ? voll_->text() : QString());
    voll_->setVisible(voll);
}

void StoerungWindow::keyPressEvent(QKeyEvent *event)
{
    // A plain window, unlike a dialog, doesn't close on Escape by itself.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
