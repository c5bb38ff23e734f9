// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vorhersage_dialog.h"

#include "form_texts.h"
#include "stunde.h"
#include "vorhersage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString from(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

VorhersageDialog::VorhersageDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("vorhersage"));
    setWindowTitle(from(shared_text("vorhersage_titel")));
    bitte_ = new QLabel;
    bitte_->setObjectName(QStringLiteral("vorhersage_bitte"));
    bitte_->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bitte_);
    auto *felder = new QGridLayout;
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        beschriftungen_[i] = new QLabel;
        felder_[i] = new QLineEdit;
        felder_[i]->setObjectName(QStringLiteral("vorhersage_%1").arg(i == 0 ? QLatin1Char('a') : QLatin1Char('b')));
        beschriftungen_[i]->setBuddy(felder_[i]);
        connect(felder_[i], &QLineEdit::textEdited, this, [this, i](const QString &text) { emit getippt(int(i), text); });
        connect(felder_[i], &QLineEdit::returnPressed, this, &VorhersageDialog::abgeben_verlangt);
        felder->addWidget(beschriftungen_[i], int(i), 0);
        felder->addWidget(felder_[i], int(i), 1);
    }
    layout->addLayout(felder);
    for (std::size_t a = 0; a < aussagen.size(); ++a) {
        auto *box = new QGroupBox(from(aussagen[a]));
        box->setObjectName(QStringLiteral("vorhersage_aussage%1").arg(a + 1));
        auto *reihe = new QHBoxLayout(box);
        aussagen_[a] = new QButtonGroup(this);
        for (std::size_t w = 0; w < antworten.size(); ++w) {
            auto *knopf = new QRadioButton(from(antworten[w]));
            knopf->setObjectName(QStringLiteral("vorhersage_aussage%1_%2").arg(a + 1).arg(w));
            aussagen_[a]->addButton(knopf, int(w));
            reihe->addWidget(knopf);
        }
        reihe->addStretch();
        connect(aussagen_[a], &QButtonGroup::idClicked, this, [this, a](int w) { emit gewaehlt(int(a), w); });
        layout->addWidget(box);
    }
    abgeben_ = new QPushButton(from(shared_text("vorhersage_abgeben")));
    abgeben_->setObjectName(QStringLiteral("vorhersage_abgeben"));
    abgeben_->setAutoDefault(false);
    connect(abgeben_, &QPushButton::clicked, this, &VorhersageDialog::abgeben_verlangt);
    auto *schliessen = new QPushButton(from(shared_text("schliessen")));
    schliessen->setObjectName(QStringLiteral("vorhersage_schliessen"));
    schliessen->setAutoDefault(false);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(abgeben_);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    layout->addLayout(knoepfe);
    ergebnis_ = new QLabel;
    ergebnis_->setObjectName(QStringLiteral("vorhersage_ergebnis"));
    ergebnis_->setWordWrap(true);
    ergebnis_->setTextFormat(Qt::PlainText);
    ergebnis_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ergebnis_->hide();
    layout->addWidget(ergebnis_);
}

void VorhersageDialog::setzen(const Stunde &stunde)
{
    bitte_->setText(QString::fromStdString(stunde.vorhersage_bitte()));
    const bool fest = stunde.vorhersage_fest();
    const std::vector<Stunde::VorhersageFeld> felder = stunde.vorhersage_felder();
    for (std::size_t i = 0; i < felder_.size() && i < felder.size(); ++i) {
        beschriftungen_[i]->setText(QString::fromStdString(felder[i].beschriftung));
        felder_[i]->setAccessibleName(QString::fromStdString(felder[i].beschriftung));
        if (felder_[i]->text() != QString::fromStdString(felder[i].text))
            felder_[i]->setText(QString::fromStdString(felder[i].text));
        felder_[i]->setReadOnly(fest);
    }
    for (std::size_t a = 0; a < aussagen_.size(); ++a) {
        const std::optional<Einschaetzung> &wahl = stunde.vorhersage_wahl()[a];
        QButtonGroup *gruppe = aussagen_[a];
        // None chosen: the group lets its buttons be all unchecked.
        gruppe->setExclusive(false);
        for (QAbstractButton *knopf : gruppe->buttons()) {
            knopf->setChecked(wahl && gruppe->id(knopf) == int(*wahl));
            knopf->setEnabled(!fest);
        }
        gruppe->setExclusive(true);
    }
    abgeben_->setEnabled(!fest);
    const QString ergebnis = QString::fromStdString(stunde.vorhersage_ergebnis());
    ergebnis_->setText(ergebnis);
    ergebnis_->setVisible(!ergebnis.isEmpty());
    ergebnis_->setAccessibleName(ergebnis);
    // As tall as its words need: none is cut short.
    adjustSize();
}
