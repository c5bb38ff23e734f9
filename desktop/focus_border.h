// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Paints the border of a framed view (the band between its outer rectangle
// and its contents) in the highlight colour while the view has the keyboard
// focus, so that the focus shows without covering what the view holds.
void paint_focus_border(QWidget &view);
