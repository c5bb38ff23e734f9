// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What poppler reads in a PDF: its pages, its text and its pixels.
inline QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s did not run: install Debian's poppler-utils", qPrintable(tool));
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdf_pages(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(poppler(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

inline QString pdf_text(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    return poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                                 QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
}

inline QImage pdf_grey(const QString &pdf, int page)
{
    const QString number = QString::number(page), image = pdf + QStringLiteral("-") + number;
    poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("150"),
                                        QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                        QStringLiteral("-singlefile"), pdf, image});
    return QImage(image + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}
