// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's one kind of message: modal, titled "dornavel_ab", with one
// OK button. Closing it, with OK or Escape, gives the focus back to where it
// was.
export class MessageBox {
    constructor(dialog) {
        this.dialog = dialog;
        this.text = dialog.querySelector("#meldung_text");
        this.ok = dialog.querySelector("#meldung_ok");
        this.returnTo = null;
        this.ok.addEventListener("click", () => dialog.close());
        dialog.addEventListener("close", () => {
            this.returnTo?.focus();
            this.returnTo = null;
        });
    }

    zeigeMeldung(text) {
        this.returnTo = document.activeElement;
        this.text.textContent = text;
        this.dialog.showModal();
        this.ok.focus();
    }
}
