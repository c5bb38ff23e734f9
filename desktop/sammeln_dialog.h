// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Ergebnisse sammeln": a text with the groups' links pasted at once, from
// a chat, a forum or an e-mail. The program's window applies it; the
// dialog shows what joined and offers to take it back in one step.
class SammelnDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SammelnDialog(QWidget *parent = nullptr);

    QString text() const;
    // What joined, or that it went back, and whether "Rückgängig" can.
    void stand_zeigen(const QString &worte, bool zuruecknehmbar);
    bool zuruecknehmbar() const;

signals:
    void sammeln_verlangt();
    void zuruecknehmen_verlangt();

private:
    QPlainTextEdit *text_;
    QLabel *status_;
    QPushButton *rueckgaengig_;
};
