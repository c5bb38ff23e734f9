// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sammeln_dialog.h"

#include "form_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString shared(const char *name)
{
    return QString::fromUtf8(shared_text(name));
}

} // namespace

SammelnDialog::SammelnDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("sammeln"));
    setWindowTitle(shared("sammeln_titel"));
    auto *hinweis = new QLabel(shared("sammeln_hinweis"));
    hinweis->setWordWrap(true);
    auto *label = new QLabel(QLatin1Char('&') + shared("sammeln_text"));
    text_ = new QPlainTextEdit;
    text_->setObjectName(QStringLiteral("sammeln_text"));
    text_->setAccessibleName(shared("sammeln_text"));
    text_->setAccessibleDescription(hinweis->text());
    text_->setTabChangesFocus(true);
    label->setBuddy(text_);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("sammeln_status"));
    status_->setWordWrap(true);

    const auto button = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *ok = button(shared("sammeln_ok"), "sammeln_ok");
    rueckgaengig_ = button(shared("rueckgaengig"), "sammeln_rueckgaengig");
    rueckgaengig_->setEnabled(false);
    QPushButton *schliessen = button(shared("schliessen"), "sammeln_schliessen");
    connect(ok, &QPushButton::clicked, this, &SammelnDialog::sammeln_verlangt);
    connect(rueckgaengig_, &QPushButton::clicked, this, &SammelnDialog::zuruecknehmen_verlangt);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ok);
    knoepfe->addWidget(rueckgaengig_);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hinweis);
    layout->addWidget(label);
    layout->addWidget(text_);
    layout->addWidget(status_);
    layout->addLayout(knoepfe);
    resize(560, 360);
}

QString SammelnDialog::text() const
{
    return text_->toPlainText();
}

bool SammelnDialog::zuruecknehmbar() const
{
    return rueckgaengig_->isEnabled();
}

void SammelnDialog::stand_zeigen(const QString &worte, bool zuruecknehmbar)
{
    status_->setText(worte);
    rueckgaengig_->setEnabled(zuruecknehmbar);
}
