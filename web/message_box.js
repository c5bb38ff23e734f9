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

// What closes each open dialog: its key and focus handlers go, the cover
// goes and the focus goes back, all at the moment it closes. The dialog's
// own "close" event comes later (in some engines with the next frame), after
// a message opened at once again would already be showing.
const closers = new WeakMap();

// Opens a dialog as a modal one: a cover keeps the pointer off the page, Tab
// stays among the dialog's controls, and aria-modal tells screen readers
// that the rest of the page is out of reach. The browser's own modal
// dialogs take the rest of the page out of a screen reader's view at once,
// and a screen reader still holding on to the control that had the focus
// then loses the dialog's focus (Orca does); this way it follows the focus
// into the dialog. Escape closes the dialog, as it closes the desktop's.
export function showModal(dialog, focus) {
    if (closers.has(dialog)) {
        if (dialog.open) {  // it keeps where the focus goes back to
            focus.focus();
            return;
        }
        closeModal(dialog);  // closed by other means: its handlers go first
    }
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
    closers.set(dialog, () => {
        dialog.removeEventListener("keydown", keys);
        document.removeEventListener("focusin", hold);
        dialog.close();
        cover.hidden = true;
        returnTo?.focus();
    });
}

export function closeModal(dialog) {
    const close = closers.get(dialog);
    closers.delete(dialog);
    close?.();
}
