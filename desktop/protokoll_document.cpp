// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "protokoll_document.h"

#include "application_style.h"
#include "figure_object.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace {

// Builds the printable record as one text document and sends it to the device it was laid out for.
// The constructor does all the building: it sets up the page, then moves one cursor from the title
// down to the foot, and the helpers each append at that cursor. Two measures are in play: page
// size and line widths are in device pixels, while margins, padding and borders go through mm(),
// which gives the format units that the layout scales itself. A helper that inserts a table leaves
// the cursor at the document's end, where start_block() expects it.
QString text_of(const std::string &text)
{
    return QString::fromStdString(text);
}

// Colour, weight and slant are set outright, so printed text is black whatever the program's
// palette is.
QTextCharFormat characters(double points, bool bold = false, bool italic = false)
{
    QTextCharFormat format;
    format.setFont(program_font(points));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setForeground(Qt::black);
    return format;
}

// A new paragraph, or the empty one a table leaves after it.
void start_block(QTextCursor &cursor, const QTextBlockFormat &block, const QTextCharFormat &chars)
{
    // A block's length counts its closing separator, so 1 means empty. Only the document's last
    // block is reused; a further block here would leave a blank line under each table.
    if (cursor.block().length() == 1 && cursor.block().next() == QTextBlock()) {
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(chars);
        cursor.setCharFormat(chars);
    } else {
        cursor.insertBlock(block, chars);
    }
}

// Lengths in a text document's formats are in pixels of the screen's
// resolution, which the layout scales to the device's: how many of them
// make an inch, as the layout itself measures a margin.
double units_per_inch(QPaintDevice &device)
{
    QTextDocument probe;
    probe.setDocumentMargin(0);
    probe.documentLayout()->setPaintDevice(&device);
    QTextFrameFormat frame = probe.rootFrame()->frameFormat();
    // A margin of 1000 units is the yardstick: large enough that rounding to whole pixels hardly
    // matters.
    frame.setTopMargin(1000);
    probe.rootFrame()->setFrameFormat(frame);
    probe.setTextWidth(device.width()); // lays it out
    const double device_pixels = probe.documentLayout()->blockBoundingRect(probe.firstBlock()).top();
    // If 1000 units come out as 12500 pixels on a 1200 dpi device, an inch is 1000 * 1200 / 12500
    // = 96 units. Where the margin measures nothing, one unit is taken as one device pixel.
    return device_pixels > 0 ? 1000 * device.logicalDpiY() / device_pixels : device.logicalDpiY();
}

// The lines of a text broken where a line of the given width ends, at a
// word's end where there is one, else inside a word, as a link needs.
QString broken_anywhere(const QString &text, const QFont &font, QPaintDevice &device, double width)
{
    // Given the device, the layout measures the font at the device's resolution, so width must be
    // in device pixels too.
    QTextLayout layout(text, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The space at which a line was broken belongs to that line, so it is trimmed off.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // A line separator breaks the line without ending the paragraph, so the result stays one block
    // with one set of margins.
    return lines.join(QChar::LineSeparator);
}

void solid_bottom(QTextTableCellFormat &cell, double width)
{
    cell.setBottomBorder(width);
    cell.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    cell.setBottomBorderBrush(Qt::black);
}

} // namespace

ProtokollDocument::ProtokollDocument(const Protokoll &p, QPagedPaintDevice &device, QObject *parent)
    : QTextDocument(parent), device_(device), units_per_mm_(units_per_inch(device) / 25.4)
{
    device_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
                                      QPageLayout::Millimeter));
    documentLayout()->setPaintDevice(&device_);
    setPageSize(QSizeF(device_.width(), device_.height()));
    setDocumentMargin(0);
    setDefaultFont(program_font(10));
    // Lines break between words only, so that a table's column is as wide
    // as its longest word ("Spielzüge" was split); the link in the footer
    // is broken beforehand.
    QTextOption words;
    words.setWrapMode(QTextOption::WordWrap);
    setDefaultTextOption(words);
    setUndoRedoEnabled(false);

    // One layout when all is in, not one after every cell.
    QTextCursor cursor(this);
    cursor.beginEditBlock();
    QTextBlockFormat title;
    title.setBottomMargin(mm(1));
    cursor.setBlockFormat(title);
    cursor.setBlockCharFormat(characters(15, true));
    cursor.insertText(text_of(p.titel), characters(15, true));
    paragraph(cursor, p.datum, 10);
    names_line(cursor, p);
    heading(cursor, p.aufgabe_titel);
    paragraph(cursor, p.aufgabe, 10);
    paragraph(cursor, p.regel, 10);
    heading(cursor, p.abbildung_titel);
    figure(cursor, p.abbildung, FigureObject::object_type);
    paragraph(cursor, p.unterschrift, 9, true);
    if (p.uebergaenge) {
        figure(cursor, *p.uebergaenge, FigureObject::uebergaenge_type);
        paragraph(cursor, p.uebergaenge_unterschrift, 9, true);
    }
    if (p.van_t_hoff) {
        figure(cursor, *p.van_t_hoff, FigureObject::van_t_hoff_type);
        paragraph(cursor, p.van_t_hoff_unterschrift, 9, true);
    }
    paragraph(cursor, p.beschreibung, 10);
    if (p.messreihe) {
        heading(cursor, p.messreihe->titel);
        table(cursor, *p.messreihe);
    }
    for (const Tabelle &reihe : p.reihen) {
        heading(cursor, reihe.titel);
        table(cursor, reihe);
    }
    if (p.messwerte) {
        heading(cursor, p.messwerte->titel);
        // Side by side, so that a class's twenty values take a few lines.
        table(cursor, *p.messwerte);
    }
    if (!p.anpassung.empty())
        paragraph(cursor, p.anpassung, 10);
    QTextBlockFormat foot;
    foot.setTopMargin(mm(3));
    start_block(cursor, foot, characters(8));
    // The link is one long word, which goes on over as many lines as it needs.
    cursor.insertText(broken_anywhere(text_of(p.fuss), program_font(8), device_, pageSize().width()));
    cursor.endEditBlock();
}

void ProtokollDocument::drucken() const
{
    // Because the page size has a height, print() takes the pages as they are laid out here and
    // adds no margins of its own.
    print(&device_);
}

double ProtokollDocument::mm(double millimetres) const
{
    return millimetres * units_per_mm_;
}

void ProtokollDocument::heading(QTextCursor &cursor, const std::string &text) const
{
    QTextBlockFormat block;
    block.setTopMargin(mm(3.5));
    block.setBottomMargin(mm(1));
    start_block(cursor, block, characters(11, true));
    cursor.insertText(text_of(text));
}

void ProtokollDocument::paragraph(QTextCursor &cursor, const std::string &text, double points, bool italic) const
{
    // An empty text adds no block at all, so an absent part leaves no gap on the page.
    if (text.empty())
        return;
    QTextBlockFormat block;
    block.setBottomMargin(mm(1));
    block.setLineHeight(130, QTextBlockFormat::ProportionalHeight);
    start_block(cursor, block, characters(points, false, italic));
    cursor.insertText(text_of(text));
}

// "Namen:" and "Klasse:", each with a line to write on.
void ProtokollDocument::names_line(QTextCursor &cursor, const Protokoll &p) const
{
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(mm(0.5));
    format.setTopMargin(mm(3));
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The labels in columns 0 and 2 take the width they need; the writing lines get 60 percent and
    // a fixed 30 mm.
    format.setColumnWidthConstraints({QTextLength(), QTextLength(QTextLength::PercentageLength, 60), QTextLength(),
                                      QTextLength(QTextLength::FixedLength, mm(30))});
    QTextTable *line = cursor.insertTable(1, 4, format);
    for (int column = 0; column < 4; ++column) {
        QTextTableCell cell = line->cellAt(0, column);
        QTextTableCellFormat cell_format = cell.format().toTableCellFormat();
        cell_format.setTopPadding(mm(3));
        // Odd columns are the writing lines and get only a bottom border; even ones hold the
        // labels, so columns 0 and 2 take eintragen[0] and eintragen[1].
        if (column % 2 == 1)
            solid_bottom(cell_format, mm(0.3));
        cell.setFormat(cell_format);
        if (column % 2 == 0)
            cell.firstCursorPosition().insertText(text_of(p.eintragen[std::size_t(column / 2)]), characters(10));
    }
    // insertTable() leaves the cursor in the table's first cell. Without this step the next
    // heading would be written into the table.
    cursor.movePosition(QTextCursor::End);
}

void ProtokollDocument::figure(QTextCursor &cursor, const Abbildung &abbildung, int type)
{
    documentLayout()->registerHandler(type, new FigureObject(abbildung, this));
    QTextBlockFormat block;
    block.setTopMargin(mm(1));
    block.setBottomMargin(mm(1));
    block.setNonBreakableLines(true);
    start_block(cursor, block, characters(10));
    QTextCharFormat object;
    object.setObjectType(type);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
}

namespace {

// A word longer than a column can be (a group's name of forty letters, or
// of emoji) may break between its characters, never inside one: the lines
// break between words only, and so such a word would push the table's
// columns off the page.
QString breakable(const QString &text)
{
    constexpr int longest = 8;
    QString out;
    int run = 0;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = graphemes.toNextBoundary(); to != -1; to = graphemes.toNextBoundary()) {
        const QString piece = text.mid(from, to - from);
        run = piece.at(0).isSpace() ? 0 : run + 1;
        if (run > longest) {
            out += QChar(0x200B);
            run = 1;
        }
        out += piece;
        from = to;
    }
    return out;
}

} // namespace

void ProtokollDocument::table(QTextCursor &cursor, const Tabelle &tabelle) const
{
    const int rows = int(tabelle.zeilen.size());
    const int columns = int(tabelle.kopf.size());
    QTextTableFormat format;
    format.setBorder(mm(0.2));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setHeaderRowCount(1);
    format.setBottomMargin(mm(1));
    QTextTable *grid = cursor.insertTable(rows + 1, columns, format);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            QTextTableCell cell = grid->cellAt(row, column);
            QTextTableCellFormat cell_format = cell.format().toTableCellFormat();
            cell_format.setLeftPadding(mm(1.5));
            cell_format.setRightPadding(mm(1.5));
            cell_format.setTopPadding(mm(0.3));
            cell_format.setBottomPadding(mm(0.3));
            cell_format.setBorder(mm(0.2));
            cell_format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cell_format.setBorderBrush(Qt::black);
            cell.setFormat(cell_format);
            QTextCursor in_cell = cell.firstCursorPosition();
            in_cell.setBlockFormat(right);
            const std::string &text = row == 0 ? tabelle.kopf[std::size_t(column)]
                                               : tabelle.zeilen[std::size_t(row) - 1][std::size_t(column)];
            in_cell.insertText(breakable(text_of(text)), characters(9, row == 0));
        }
    }
    cursor.movePosition(QTextCursor::End);
}
