// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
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
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(application_id))));
}
