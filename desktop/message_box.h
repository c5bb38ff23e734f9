// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// The program's one kind of message: modal, one OK button, no icon, the
// application title "dornavel_ab".
void zeige_meldung(QWidget *parent, const QString &text);
