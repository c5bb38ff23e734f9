// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "protokoll.h"

#include <QTextDocument>

class QPagedPaintDevice;
class QTextCursor;

// The Versuchsprotokoll laid out for a printer or a PDF writer: A4
// portrait, the core's texts, figure and tables in the order the core
// gives them, the Messreihe going on over further pages under its
// headings. Every text goes in as text, never as markup.
class ProtokollDocument : public QTextDocument
{
    Q_OBJECT

public:
    ProtokollDocument(const Protokoll &protokoll, QPagedPaintDevice &device, QObject *parent = nullptr);

    // Prints the pages the device asks for (all, or the print dialog's
    // choice).
    void drucken() const;

private:
    double mm(double millimetres) const;
    void heading(QTextCursor &cursor, const std::string &text) const;
    void paragraph(QTextCursor &cursor, const std::string &text, double points, bool italic = false) const;
    void names_line(QTextCursor &cursor, const Protokoll &protokoll) const;
    void figure(QTextCursor &cursor, const Abbildung &abbildung, int type);
    void table(QTextCursor &cursor, const Tabelle &tabelle) const;

    QPagedPaintDevice &device_;
    double units_per_mm_;
};
