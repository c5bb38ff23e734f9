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

QImage read_image(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The images of the icon, one per size, as colours (PPM) and opacity (PGM):
// plain pixels, which the toolkit reads itself, where PNG would load a
// decoder library at every start. A reader left to detect the format would
// first load every image format plugin of the system to ask it, the SVG one
// among them, and a name filter on the folder would compile a regular
// expression, whose engine costs more memory than the icon.
QIcon program_icon()
{
    QIcon icon;
    const QDir images(QStringLiteral(":/icons"));
    for (const QString &name : images.entryList(QDir::Files)) {
        if (!name.endsWith(QLatin1String(".ppm")))
            continue;
        QImage image = read_image(images.filePath(name), "ppm");
        image.setAlphaChannel(read_image(images.filePath(name.chopped(4) + QLatin1String(".pgm")), "pgm"));
        icon.addPixmap(QPixmap::fromImage(image));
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
