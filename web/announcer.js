// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells a screen reader something without moving the focus: a live region
// that shows nothing on the screen. The same words twice are spoken twice.
export class Announcer {
    constructor(region) {
        this.region = region;
    }

    announce(text) {
        this.region.textContent = "";
        requestAnimationFrame(() => {
            this.region.textContent = text;
        });
    }
}
