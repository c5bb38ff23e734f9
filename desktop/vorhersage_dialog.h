// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class Stunde;

// "Erst vorhersagen": the group's prediction before the run of a task that
// asks for it (the amounts after the last turn and the three statements),
// and after the run the prediction beside the result. It shows what the
// lesson holds; the program's window applies what is typed and chosen.
class VorhersageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VorhersageDialog(QWidget *parent = nullptr);

    // Shows the lesson's prediction as it stands: the request, the fields'
    // texts and answers, fixed once the run is made, and the result.
    void setzen(const Stunde &stunde);

signals:
    void getippt(int feld, const QString &text);
    void gewaehlt(int aussage, int antwort);
    void abgeben_verlangt();

private:
    QLabel *bitte_;
    std::array<QLabel *, 2> beschriftungen_{};
    std::array<QLineEdit *, 2> felder_{};
    std::array<QButtonGroup *, 3> aussagen_{};
    QPushButton *abgeben_;
    QLabel *ergebnis_;
};
