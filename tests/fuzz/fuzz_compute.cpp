// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Five arbitrary field texts, separated by NUL bytes, go into the real
// window's fields (offscreen) and "Berechnung" is clicked. Whatever was
// typed, the window answers with at most one of its messages and a list of
// the exact shape, and the fields keep what was typed.
#include "application_style.h"
#include "conversions.h"
#include "form1.h"
#include "form_fields.h"
#include "modal_box_watcher.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QStringList messages{
    QStringLiteral("Werte eingeben!"),
    QStringLiteral("Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein."),
    QStringLiteral("Die Anzahl der Teilchen A muss zwischen -32768 und 32767 liegen."),
};

Form1 *form = nullptr;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_compute: %s\n", what);
    std::abort();
}

bool is_count(const QString &text)
{
    if (text == "unendlich" || text == "-unendlich" || text == "undefiniert")
        return true;
    const QString digits = text.startsWith('-') ? text.mid(1) : text;
    if (digits.size() < 3 || text == "-000")
        return false;
    for (QChar c : digits) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool is_turn_line(const QString &line, int turn)
{
    const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
    return parts.size() == 3 && parts[0] == QString::fromStdString(format_dreistellig(turn)) && is_count(parts[1])
        && is_count(parts[2]) && line == parts[0] + QString(10, ' ') + parts[1] + QString(14, ' ') + parts[2];
}

void check_list(const QAbstractItemModel &lines, const QString &turns_text)
{
    const int rows = lines.rowCount();
    if (rows == 0)
        return;
    const double turns = text_zu_zahl(turns_text.toStdString());
    if (rows != 2 + turns)
        fail("the list does not hold 2 + spielzug lines");
    if (lines.index(0, 0).data().toString() != "Spielzug   Anzahl A  Anzahl B"
        || lines.index(1, 0).data().toString() != QString(45, '-'))
        fail("heading or rule differs");
    for (int row = 2; row < rows; ++row) {
        if (!is_turn_line(lines.index(row, 0).data().toString(), row - 1))
            fail("a turn line has the wrong shape");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Kept to the end of the process: libFuzzer leaves through exit(), and
    // the window must not outlive a destroyed application.
    auto *application = new QApplication(*argc, *argv);
    apply_application_style(*application);
    form = new Form1;
    form->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QList<QByteArray> pieces = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
    QStringList texts;
    for (const QByteArray &piece : pieces)
        texts.append(QString::fromUtf8(piece));
    type_into_fields(*form, texts);
    const QStringList typed = field_texts(*form);

    ModalBoxWatcher watcher;
    form->findChild<QPushButton *>(QStringLiteral("berechnung"))->click();

    if (watcher.seen().size() > 1)
        fail("more than one message box");
    const QAbstractItemModel &lines = *form->findChild<QListView *>(QStringLiteral("list_ausgabe"))->model();
    if (watcher.seen().size() == 1) {
        const ModalBoxWatcher::Seen &box = watcher.seen().first();
        if (!messages.contains(box.text) || box.title != "dornavel_ab")
            fail("a message box that is not one of the program's");
        if (lines.rowCount() != 0)
            fail("a message box, but the list is not empty");
    } else if (lines.rowCount() == 0) {
        fail("neither a message nor a list");
    }
    check_list(lines, typed[4]);
    if (field_texts(*form) != typed)
        fail("a field no longer holds what was typed");
    return 0;
}
