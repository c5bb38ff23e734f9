// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "protokoll.h"

#include <QObject>
#include <QTextObjectInterface>

class QPainter;
class QRectF;

// The Versuchsprotokoll's figure inside a text document: it takes the
// width and height the core gives it in millimetres on the device the
// document is laid out for, and draws its lines, marks and texts as
// vector graphics, so that a printer or a PDF draws them at its own
// resolution.
class FigureObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // The counts' figure and the transfers' each have a type of their own.
    static constexpr int object_type = QTextFormat::UserObject + 1;
    static constexpr int uebergaenge_type = QTextFormat::UserObject + 2;
    static constexpr int van_t_hoff_type = QTextFormat::UserObject + 3;

    explicit FigureObject(Abbildung abbildung, QObject *parent = nullptr);

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;

    // Draws the figure into `target`, scaled to its width.
    static void paint(QPainter &painter, const Abbildung &abbildung, const QRectF &target);

private:
    Abbildung abbildung_;
};
