// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_style.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyleFactory>

namespace {

QString program_font_family()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("Sans Serif") : families.first();
    }();
    return family;
}

// The images of the icon, one per size, read as PNG by the toolkit's own
// reader: an image reader left to detect the format would first load every
// image format plugin of the system to ask it, the SVG one among them. The
// folder holds only these images; a name filter would compile a regular
// expression, whose engine costs more memory than the icon.
QIcon program_icon()
{
    QIcon icon;
    const QDir images(QStringLiteral(":/icons"));
    for (const QString &name : images.entryList(QDir::Files)) {
        QImageReader reader(images.filePath(name), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

QFont program_font(qreal point_size)
{
    QFont font(program_font_family());
    font.setPointSizeF(point_size);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void apply_application_style(QApplication &application)
{
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    application.setFont(program_font(8));
    QGuiApplication::setDesktopFileName(QLatin1String(application_id));
    QApplication::setWindowIcon(program_icon());
}
