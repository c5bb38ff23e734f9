#pragma once

class QString;
class QWidget;

// The program's one kind of message: modal, one OK button, no icon, the
// application title "dornavel_ab".
void zeige_meldung(QWidget *parent, const QString &text);
