// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_style.h"
#include "command_line.h"
#include "form1.h"
#include "lesson_store.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#ifdef Q_OS_WIN
#include <QMessageBox>
#include <windows.h>
#endif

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

// Help, the version or a mistake on the command line, written where the
// caller reads it. A Windows program with a window has no console of its
// own: it writes into the console it was started from, or into what its
// output is redirected to; started from neither, it shows a message box.
void tell(const std::string &text, bool mistake, int argc, char *argv[])
{
#ifdef Q_OS_WIN
    const HANDLE handle = GetStdHandle(mistake ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        if (AttachConsole(ATTACH_PARENT_PROCESS)) {
            SetConsoleOutputCP(CP_UTF8);
            std::freopen("CONOUT$", "w", mistake ? stderr : stdout);
            std::fputs(text.c_str(), mistake ? stderr : stdout);
            return;
        }
        QApplication application(argc, argv);
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("dornavel_ab"), QString::fromStdString(text),
                        QMessageBox::Ok);
        box.exec();
        return;
    }
#else
    (void)argc;
    (void)argv;
#endif
    std::fputs(text.c_str(), mistake ? stderr : stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    const Befehlszeile befehlszeile = befehlszeile_lesen(std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
    switch (befehlszeile.aktion) {
    case Befehlszeile::Aktion::hilfe:
        tell(befehlszeile_hilfe(), false, argc, argv);
        return EXIT_SUCCESS;
    case Befehlszeile::Aktion::version:
        tell(befehlszeile_version(), false, argc, argv);
        return EXIT_SUCCESS;
    case Befehlszeile::Aktion::fehler:
        tell(befehlszeile.fehler + "\n" + befehlszeile_hilfe(), true, argc, argv);
        return 2;
    case Befehlszeile::Aktion::starten:
        break;
    }
    if (!names_a_display()) {
        std::fputs(no_display, stderr);
        return EXIT_FAILURE;
    }
    toolkit_handler = qInstallMessageHandler(startup_handler);
    QApplication application(argc, argv);
    qInstallMessageHandler(toolkit_handler);

    QApplication::setApplicationName(QStringLiteral("dornavel_ab"));
    apply_application_style(application);
    // Qt's own dialogs (the print dialog) speak German with the program,
    // where the system has Qt's translations; Windows' dialogs speak the
    // system's language.
    QTranslator qt_texts;
    if (qt_texts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt_texts);

    Form1 form;
    LessonStore store(LessonStore::standard_folder());
    form.aufbewahren_in(&store);
    form.show();
    // A lesson kept with a reaction typed goes on in its window.
    if (!form.stunde().reaktion().spiel())
        form.reaktion_zeigen();
    // A prediction asked for and not given yet is asked for again.
    if (form.stunde().vorhersage_offen())
        form.vorhersage_zeigen();
    // A task handed out as a link, from a shortcut, a Start-menu entry or
    // "open with": taken once the window is up, so that a message about it
    // stands over the window. The link is read again from Qt's arguments,
    // which are Unicode on every system.
    std::vector<std::string> arguments;
    for (const QString &argument : QApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    const Befehlszeile gelesen = befehlszeile_lesen({arguments.begin(), arguments.end()});
    QStringList dateien;
    for (const std::string &datei : gelesen.dateien)
        dateien.append(QString::fromStdString(datei));
    if (!dateien.isEmpty())
        QTimer::singleShot(0, &form, [&form, dateien] { form.dateien_oeffnen(dateien); });
    if (!gelesen.link.empty())
        QTimer::singleShot(0, &form, [&form, link = gelesen.link] { form.aufgabe_einsetzen(link); });
    return application.exec();
}
