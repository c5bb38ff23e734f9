// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QPrintDialog>
#include <QString>
#include <QTimer>

#include <functional>

// What the print dialog that `action` opens shows: its title and, after
// "/", the objectName of the window it stands over. The dialog is cancelled.
inline QString print_dialog_seen(const std::function<void()> &action)
{
    QString seen;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        seen = dialog->windowTitle() + QLatin1Char('/') + dialog->parentWidget()->window()->objectName();
        dialog->reject();
    });
    watcher.start(5);
    action();
    return seen;
}
