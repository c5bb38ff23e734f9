/*
 * Checks the environment for a display, then styles the application before building its one window
 * and entering the event loop.
 */
#include "application_style.h"
#include "form1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool names_a_display()
{
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char *value = std::getenv(name);
        // A variable that is set but empty counts as absent.
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must precede QApplication, which aborts the process when it can't connect to a display.
    if (!names_a_display()) {
        std::fputs("dornavel: kein grafischer Bildschirm gefunden (DISPLAY ist nicht gesetzt); "
                   "bitte auf einem Desktop starten.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dornavel_ab"));
    apply_application_style(application);

    Form1 form;
    form.show();
    return application.exec();
}
