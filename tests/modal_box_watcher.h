// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Closes every modal message box the code under test opens, and remembers
// what each one showed.
class ModalBoxWatcher
{
public:
    // Field order matters, because close_open_box() fills it by position.
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        int button_count;
        bool modal;
    };

    // A modal box's exec() runs its own event loop, so the timer keeps firing while the code under
    // test waits there.
    ModalBoxWatcher()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { close_open_box(); });
        timer_.start();
    }

    const QList<Seen> &seen() const { return seen_; }

private:
    void close_open_box()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Other modal widgets and boxes already hidden are passed over, so a box being closed is
        // not noted twice.
        if (!box || !box->isVisible())
            return;
        // Noted before the click below, which closes the box.
        seen_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                      int(box->buttons().size()), box->windowModality() != Qt::NonModal});
        // A box without an Ok button, such as Yes/No, is rejected instead.
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    }

    QTimer timer_;
    QList<Seen> seen_;
};
