// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

void zeige_meldung(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("dornavel_ab"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // Some desktop themes put a picture on dialog buttons; the box stays plain.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}
