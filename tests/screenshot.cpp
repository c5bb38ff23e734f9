// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the real window offscreen after a sample run and saves it as a
// PNG, so that the README's picture can be made anew after every change:
//   QT_QPA_PLATFORM=offscreen build/tests/screenshot docs/dornavel.png
#include "application_style.h"
#include "form1.h"
#include "form_fields.h"

#include <QApplication>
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

    if (!form.grab().save(path)) {
        QTextStream(stderr) << "screenshot: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
