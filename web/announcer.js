// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells a screen reader something without moving the focus: a live region
// that shows nothing on the screen. The same words twice are spoken twice.
export class Announcer {
    constructor(region) {
        this.region = region;
    }

    // Once a message covers the page, the last announcement is over: it is
    // not spoken again when the page comes back.
    clear() {
        this.region.textContent = "";
    }

    announce(text) {
        this.region.textContent = "";
        requestAnimationFrame(() => {
            this.region.textContent = text;
        });
    }
}
