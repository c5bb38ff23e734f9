// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messreihe_model.h"

#include "form_texts.h"
#include "stunde.h"

#include <QMimeData>

#include <set>

// Serves the lesson's rows to a Qt view without a copy of its own: cell texts and ticks are read
// from stunde_ on demand, and just the row count is kept, in zeilen_. That count is what the view
// has been told, so it changes between the begin and end calls that announce new, removed or reset
// rows. Afterwards weitergeben turns the change bits into vergleich_geaendert. stunde_ is a
// reference, so the lesson has to outlive the model.
MessreiheModel::MessreiheModel(Stunde &stunde, QObject *parent)
    : QAbstractTableModel(parent)
    , stunde_(stunde)
    , zeilen_(int(stunde.messreihe().zeilen()))
{
}

const Messreihe &MessreiheModel::reihe() const
{
    return stunde_.messreihe();
}

void MessreiheModel::aktualisieren(unsigned geaendert)
{
    // The lesson has already grown when this runs, while zeilen_ still holds the old count. With 3
    // known rows and 5 in the lesson, rows 3 to 4 are announced; with equal counts just the bits
    // are passed on.
    const int rows = int(reihe().zeilen());
    if (rows > zeilen_) {
        beginInsertRows(QModelIndex(), zeilen_, rows - 1);
        zeilen_ = rows;
        endInsertRows();
    }
    weitergeben(geaendert);
}

void MessreiheModel::weitergeben(unsigned geaendert)
{
    if (geaendert & Stunde::vergleich)
        emit vergleich_geaendert();
}

template<typename Action>
void MessreiheModel::neu_zeigen(Action action)
{
    // The reset encloses the action because rows may come or go at several places. zeilen_ is read
    // again before endResetModel, since the view asks for rowCount once the reset ends.
    beginResetModel();
    const Stunde::Antwort antwort = action();
    zeilen_ = int(reihe().zeilen());
    endResetModel();
    weitergeben(antwort.geaendert);
}

Stunde::Antwort MessreiheModel::anwenden(const std::function<Stunde::Antwort()> &action)
{
    Stunde::Antwort antwort;
    neu_zeigen([&] { return antwort = action(); });
    return antwort;
}

void MessreiheModel::entfernen(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    const std::size_t zeile = std::size_t(row);
    const Stunde::Antwort antwort = stunde_.entfernen(std::span(&zeile, 1));
    // Removing row 2 of 5 leaves 4, and rows 2 to 3 are reported as changed further down. Removing
    // row 4 of 5 leaves none behind it, so that report is skipped.
    zeilen_ = int(reihe().zeilen());
    endRemoveRows();
    // The rows after it have new numbers.
    if (row < rowCount())
        emit dataChanged(index(row, 0), index(rowCount() - 1, 0));
    weitergeben(antwort.geaendert);
}

void MessreiheModel::entfernen(const QList<int> &rows)
{
    // A single row goes through beginRemoveRows, which lets the view keep the rest of its
    // selection; several rows may lie apart and take the full reset.
    if (rows.size() == 1) {
        entfernen(rows.first());
        return;
    }
    std::vector<std::size_t> chosen;
    for (const int row : rows) {
        if (row >= 0 && row < rowCount())
            chosen.push_back(std::size_t(row));
    }
    neu_zeigen([&] { return stunde_.entfernen(chosen); });
}

void MessreiheModel::leeren()
{
    neu_zeigen([&] { return stunde_.leeren(); });
}

bool MessreiheModel::rueckgaengig()
{
    if (!stunde_.rueckgaengig_moeglich())
        return false;
    neu_zeigen([&] { return stunde_.rueckgaengig(); });
    return true;
}

void MessreiheModel::im_diagramm_umschalten(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // Going through setData gives this the same effects as a click on the box: the cell is
    // repainted and the plot hears of it.
    setData(index(row, im_diagramm_spalte), reihe().im_diagramm(std::size_t(row)) ? Qt::Unchecked : Qt::Checked,
            Qt::CheckStateRole);
}

int MessreiheModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : zeilen_;
}

int MessreiheModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : im_diagramm_spalte + 1;
}

QVariant MessreiheModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const auto row = std::size_t(index.row());
    if (index.column() == im_diagramm_spalte) {
        if (role == Qt::CheckStateRole)
            return reihe().im_diagramm(row) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole)
            return reihe().im_diagramm(row) ? QString::fromUtf8(shared_text("im_diagramm")) : QStringLiteral("nicht ") + QString::fromUtf8(shared_text("im_diagramm"));
        return QVariant();
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return QString::fromStdString(reihe().zelle(row, std::size_t(index.column())));
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

bool MessreiheModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != im_diagramm_spalte || role != Qt::CheckStateRole)
        return false;
    const Stunde::Antwort antwort
        = stunde_.im_diagramm_setzen(std::size_t(index.row()), value.value<Qt::CheckState>() == Qt::Checked);
    // The accessible text depends on the tick too, so both roles are reported.
    emit dataChanged(index, index, {Qt::CheckStateRole, Qt::AccessibleTextRole});
    weitergeben(antwort.geaendert);
    return true;
}

Qt::ItemFlags MessreiheModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == im_diagramm_spalte ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant MessreiheModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section > im_diagramm_spalte)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == im_diagramm_spalte)
        return QString::fromUtf8(shared_text("im_diagramm"));
    if (section == gruppe_spalte_nr)
        return QString::fromUtf8(gruppe_spalte.data(), qsizetype(gruppe_spalte.size()));
    if (section >= vorhersage_spalte_nr) {
        const std::string_view heading = vorhersage_spalten[std::size_t(section - vorhersage_spalte_nr)];
        return QString::fromUtf8(heading.data(), qsizetype(heading.size()));
    }
    const std::string_view heading = messreihe_spalten[std::size_t(section)];
    return QString::fromUtf8(heading.data(), qsizetype(heading.size()));
}

QStringList MessreiheModel::mimeTypes() const
{
    return {QStringLiteral("text/plain"), QStringLiteral("text/html")};
}

QMimeData *MessreiheModel::mimeData(const QModelIndexList &indexes) const
{
    // The set drops repeats and sorts: cells from rows 4, 1 and 4 give rows 1 and 4, so a row is
    // copied once and in table order.
    std::set<std::size_t> rows;
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && index.row() < rowCount())
            rows.insert(std::size_t(index.row()));
    }
    const std::vector<std::size_t> chosen(rows.begin(), rows.end());
    auto *copied = new QMimeData;
    copied->setText(QString::fromStdString(reihe().als_text(chosen)));
    copied->setHtml(QString::fromStdString(reihe().als_tabelle(chosen)));
    return copied;
}
