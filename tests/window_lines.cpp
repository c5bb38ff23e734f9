// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop window shows for a file of clicks (case_file.h): each
// click's texts go into the real window's fields (offscreen) and
// "Berechnung" is clicked. What it showed is one block of text: "message "
// and the message, or every line of the turn list, each ended by a line
// feed. The output has a line for each click with the block's digest
// (case_file.h); with --full, the blocks themselves. The page's test writes the same for the page, and the two
// must be the same, byte for byte.
//   QT_QPA_PLATFORM=offscreen window_lines CASES OUTPUT [--full]
#include "application_style.h"
#include "case_file.h"
#include "form1.h"
#include "form_fields.h"
#include "modal_box_watcher.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>

#include <cstring>
#include <fstream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    apply_application_style(application);
    if (argc < 3) {
        qWarning("usage: window_lines CASES OUTPUT [--full]");
        return 2;
    }
    const bool full = argc > 3 && std::strcmp(argv[3], "--full") == 0;
    std::ifstream cases(argv[1], std::ios::binary);
    std::ofstream output(argv[2], std::ios::binary);
    Form1 form;
    form.show();
    auto *berechnung = form.findChild<QPushButton *>(QStringLiteral("berechnung"));
    const QAbstractItemModel &lines = *form.findChild<QListView *>(QStringLiteral("list_ausgabe"))->model();

    int number = 1;
    while (const std::optional<CaseTexts> texts = next_case(cases)) {
        QStringList typed;
        for (const std::string &text : *texts)
            typed.append(QString::fromStdString(text));
        type_into_fields(form, typed);
        ModalBoxWatcher watcher;
        berechnung->click();
        std::string shown;
        for (const ModalBoxWatcher::Seen &box : watcher.seen())
            shown += "message " + box.text.toStdString() + "\n";
        for (int row = 0; row < lines.rowCount(); ++row)
            shown += lines.index(row, 0).data().toString().toStdString() + "\n";
        if (full)
            output << "== " << number << "\n" << shown;
        else
            output << digest_line(number, shown);
        ++number;
    }
    return output.good() ? 0 : 1;
}
