// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>

class QAction;
class Simulation;
class TurnListModel;

// A plain list box of text lines: unsorted, scrolls vertically, and a line
// wider than the list is clipped at its edge rather than shortened; such a
// line shows whole in its tooltip. Lines are selected as in any desktop list
// and copied with Ctrl+C or the context menu, as text and as a table. The
// keyboard cursor steps over the rule, and a screen reader hears where the
// cursor is as soon as the list takes the focus.
class TurnList : public QListView
{
    Q_OBJECT

public:
    explicit TurnList(QWidget *parent = nullptr);

    void clear();
    void werte(const Simulation &simulation);
    // With the view "Übergänge" on, the lines say and copy the transfers too.
    void uebergaenge_zeigen(bool an);
    // What the empty list says of itself to a screen reader.
    void leer_beschreiben(const QString &text);

    // Puts the selected lines, in list order, on the clipboard; with no
    // selection the clipboard stays as it was.
    void kopieren();

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void update_actions();
    void announce_current_line();
    bool wider_than_list(const QModelIndex &index) const;

    TurnListModel *lines_;
    QString leer_text_;
    QAction *kopieren_;
    QAction *alles_auswaehlen_;
};
