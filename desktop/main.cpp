// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_style.h"
#include "form1.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char *no_display =
    "dornavel: keine grafische Anzeige erreichbar (DISPLAY oder WAYLAND_DISPLAY); bitte an einem Desktop starten.\n";

bool names_a_display()
{
#ifdef Q_OS_WIN
    return true; // a Windows program always starts on its user's desktop
#else
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char *value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
#endif
}

QtMessageHandler toolkit_handler = nullptr;

// While the toolkit connects to the display, a display that cannot be
// reached would end the program with pages of plugin diagnostics; it is
// reported as one line instead.
void startup_handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs(no_display, stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    toolkit_handler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!names_a_display()) {
        std::fputs(no_display, stderr);
        return EXIT_FAILURE;
    }
    toolkit_handler = qInstallMessageHandler(startup_handler);
    QApplication application(argc, argv);
    qInstallMessageHandler(toolkit_handler);

    QApplication::setApplicationName(QStringLiteral("dornavel_ab"));
    apply_application_style(application);

    Form1 form;
    form.show();
    // A task handed out as a link, from a shortcut, a Start-menu entry or
    // "open with": taken once the window is up, so that a message about it
    // stands over the window.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        const std::string link = arguments.at(1).toStdString();
        QTimer::singleShot(0, &form, [&form, link] { form.aufgabe_einsetzen(link); });
    }
    return application.exec();
}
