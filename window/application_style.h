#pragma once

#include <QFont>

class QApplication;

// The window's layout is fixed, so every desktop gets the same widget style
// and the same font, which travels inside the program.
void apply_application_style(QApplication &application);

// The program's sans-serif at the given point size.
QFont program_font(qreal point_size);
