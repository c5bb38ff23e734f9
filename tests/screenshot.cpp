// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the real window offscreen after a sample run and saves it as a
// PNG, so that the README's picture can be made anew after every change:
//   QT_QPA_PLATFORM=offscreen build/tests/screenshot docs/dornavel.png
// With a second argument, the window "Reaktion" after that example's run
// (1 to 4) goes into the file instead:
//   QT_QPA_PLATFORM=offscreen build/tests/screenshot reaktion.png 1
#include "application_style.h"
#include "form1.h"
#include "form_fields.h"
#include "reaktion_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QPushButton>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    apply_application_style(application);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dornavel.png");

    Form1 form;
    form.show();
    type_into_fields(form, {"100", "0", "0.1", "0.05", "60"});
    form.findChild<QPushButton *>(QStringLiteral("berechnung"))->click();
    QApplication::processEvents();

    QWidget *window = &form;
    if (argc > 2) {
        form.reaktion_zeigen();
        auto *beispiele = form.reaktion_fenster()->findChild<QComboBox *>(QStringLiteral("reaktion_beispiele"));
        beispiele->setCurrentIndex(QString::fromLocal8Bit(argv[2]).toInt());
        emit beispiele->activated(beispiele->currentIndex());
        form.reaktion_fenster()->findChild<QPushButton *>(QStringLiteral("reaktion_berechnung"))->click();
        // With "--vergleich", a second run from twice the second species,
        // the first compared with it; with another third argument, that text
        // as the class's measured values, drawn.
        if (argc > 3 && QString::fromLocal8Bit(argv[3]) == QLatin1String("--vergleich")) {
            auto *zweiter = form.reaktion_fenster()->findChild<QLineEdit *>(QStringLiteral("reaktion_anfang_1"));
            zweiter->setText(QStringLiteral("2"));
            emit zweiter->textEdited(zweiter->text());
            form.reaktion_fenster()->findChild<QPushButton *>(QStringLiteral("reaktion_berechnung"))->click();
            QApplication::processEvents();
            auto *tabelle = form.reaktion_fenster()->findChild<QTableView *>(QStringLiteral("reaktion_tabelle_1"));
            tabelle->model()->setData(tabelle->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        } else if (argc > 3) {
            form.reaktion_fenster()->findChild<QPlainTextEdit *>(QStringLiteral("reaktion_messwerte"))
                ->setPlainText(QString::fromLocal8Bit(argv[3]).replace(QLatin1String("\\n"), QLatin1String("\n")));
            form.reaktion_fenster()->findChild<QPushButton *>(QStringLiteral("reaktion_einzeichnen"))->click();
        }
        // The layout takes a few rounds to settle the new rows and fields.
        for (int round = 0; round < 5; ++round)
            QApplication::processEvents();
        window = form.reaktion_fenster();
    }
    if (!window->grab().save(path)) {
        QTextStream(stderr) << "screenshot: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
