// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the start-up benchmark: a window with the same controls in
// the same places, the same style and the same font as the program's, and
// nothing else (no icon, no model, no list model, no screen-reader roles).
#include "application_style.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyleFactory>

namespace {

// Shows a fixed window of plain Qt widgets and runs the event loop, with no signal connected to
// any action. Each control is created as a child of the window and passes through place, which
// sets its geometry from a rectangle that twips has scaled down by 15. The division is in
// integers, so a measure that is not a multiple of 15 would lose its fraction; 615 gives 41
// pixels.
constexpr QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Returns the pointer with its own type, so that a caller can chain setFont or keep a QFrame for
// further calls.
template <typename Control>
Control *place(Control *control, const QRect &where)
{
    control->setGeometry(where);
    return control;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The application takes ownership of the style.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The default for every widget; the heading and the Berechnung button set larger fonts of
    // their own.
    application.setFont(program_font(8));

    // Declared after the application, so it is destroyed first, and it deletes the controls
    // created with new.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Dornavel"));
    // Just the size is used, 497 by 448 pixels; the position is left to the window system.
    window.resize(twips(0, 0, 7455, 6720).size());
    place(new QLabel(QStringLiteral("Simulation des Dornavels A/B"), &window), twips(1320, 120, 4575, 375))
        ->setFont(program_font(13.5));
    place(new QPushButton(QStringLiteral("Hilfe"), &window), twips(6720, 120, 495, 375));
    place(new QLabel(QStringLiteral("Anzahl der Teilchen A"), &window), twips(360, 840, 1815, 255));
    place(new QLineEdit(&window), twips(2400, 840, 615, 285));
    place(new QLabel(QStringLiteral("Geschwindigkeitskonstante A->B"), &window), twips(3360, 840, 2415, 255));
    place(new QLineEdit(&window), twips(6000, 840, 615, 285));
    place(new QLabel(QStringLiteral("Anzahl der Teilchen B"), &window), twips(360, 1320, 1815, 255));
    place(new QLineEdit(QStringLiteral("0"), &window), twips(2400, 1320, 615, 285));
    place(new QLabel(QStringLiteral("Geschwindigkeitskonstante B->A"), &window), twips(3360, 1320, 2415, 255));
    place(new QLineEdit(&window), twips(6000, 1320, 615, 285));
    place(new QLabel(QStringLiteral("Anzahl der Spielzüge"), &window), twips(360, 1800, 1575, 255));
    place(new QLineEdit(&window), twips(2400, 1800, 615, 285));
    place(new QPushButton(QStringLiteral("Berechnung"), &window), twips(4560, 2160, 2055, 375))
        ->setFont(program_font(12));
    place(new QLabel(QStringLiteral("Teilchen A bzw. B in Abhängigkeit der Spielzüge"), &window),
          twips(360, 2400, 3615, 255));
    auto *plot = place(new QFrame(&window), twips(240, 2760, 4215, 3855));
    plot->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    plot->setLineWidth(2);
    place(new QListView(&window), twips(4560, 2760, 2535, 3765));
    // Shown after the controls exist, so they appear along with their parent.
    window.show();
    return application.exec();
}
