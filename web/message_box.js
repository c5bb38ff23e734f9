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
        this.ok.addEventListener("click", () => closeModal(dialog));
    }

    zeigeMeldung(text) {
        this.text.textContent = text;
        showModal(this.dialog, this.ok);
    }
}

// Opens a dialog as a modal one: a cover keeps the pointer off the page, Tab
// stays among the dialog's controls, and aria-modal tells screen readers
// that the rest of the page is out of reach. The browser's own modal
// dialogs take the rest of the page out of a screen reader's view at once,
// and a screen reader still holding on to the control that had the focus
// then loses the dialog's focus (Orca does); this way it follows the focus
// into the dialog. Escape closes the dialog, as it closes the desktop's.
export function showModal(dialog, focus) {
    const returnTo = document.activeElement;
    const cover = document.getElementById("abdeckung");
    dialog.setAttribute("aria-modal", "true");
    dialog.show();
    cover.hidden = false;
    focus.focus();
    const keys = (event) => {
        if (event.key === "Escape") {
            event.preventDefault();
            closeModal(dialog);
        } else if (event.key === "Tab") {
            const stops = [...dialog.querySelectorAll("button:not(:disabled), input, [tabindex='0']")]
                .filter((stop) => !stop.closest("[hidden]"));
            const at = stops.indexOf(document.activeElement);
            event.preventDefault();
            stops[(at + (event.shiftKey ? stops.length - 1 : 1)) % stops.length].focus();
        }
    };
    // Focus that wanders out by other means is brought back.
    const hold = (event) => {
        if (!dialog.contains(event.target))
            focus.focus();
    };
    dialog.addEventListener("keydown", keys);
    document.addEventListener("focusin", hold);
    dialog.addEventListener("close", () => {
        dialog.removeEventListener("keydown", keys);
        document.removeEventListener("focusin", hold);
        cover.hidden = true;
        returnTo?.focus();
    }, { once: true });
}

export function closeModal(dialog) {
    dialog.close();
}
