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

// The open dialogs, the one on top last. Only the top one has the focus
// and takes keys; the cover stays while any is open. Each keeps where the
// focus goes back to when it closes. A dialog closes at once, not with its
// "close" event, which comes later (in some engines with the next frame),
// after a message opened at once again would already be showing.
const openDialogs = [];
const cover = () => document.getElementById("abdeckung");

// Focus that wanders out of the top dialog by other means is brought back.
function hold(event) {
    const top = openDialogs.at(-1);
    if (top && !top.dialog.contains(event.target))
        top.focus.focus();
}

// Escape closes the dialog, as it closes the desktop's; Tab stays among its
// controls.
function keys(event) {
    const top = openDialogs.at(-1);
    if (!top || event.currentTarget !== top.dialog)
        return;
    if (event.key === "Escape") {
        event.preventDefault();
        closeModal(top.dialog);
    } else if (event.key === "Tab") {
        const stops = [...top.dialog.querySelectorAll("button:not(:disabled), input:not(:disabled), textarea, [tabindex='0']")]
            .filter((stop) => !stop.closest("[hidden]"));
        const at = stops.indexOf(document.activeElement);
        event.preventDefault();
        stops[(at + (event.shiftKey ? stops.length - 1 : 1)) % stops.length].focus();
    }
}

// Later dialogs stand over earlier ones, all over the cover.
function stack() {
    openDialogs.forEach((entry, i) => {
        entry.dialog.style.zIndex = String(30 + i);
    });
    cover().hidden = openDialogs.length === 0;
}

// Opens a dialog as a modal one, over any that is open: a cover keeps the
// pointer off the page, Tab stays among the dialog's controls, and
// aria-modal tells screen readers that the rest of the page is out of
// reach. The browser's own modal dialogs take the rest of the page out of a
// screen reader's view at once, and a screen reader still holding on to the
// control that had the focus then loses the dialog's focus (Orca does);
// this way it follows the focus into the dialog.
export function showModal(dialog, focus) {
    const at = openDialogs.findIndex((entry) => entry.dialog === dialog);
    // Opened again, it comes to the top and keeps where the focus goes back to.
    const entry = at >= 0 ? openDialogs.splice(at, 1)[0] : { dialog, returnTo: returnTarget(document.activeElement) };
    entry.focus = focus;
    openDialogs.push(entry);
    if (at < 0) {
        dialog.setAttribute("aria-modal", "true");
        dialog.addEventListener("keydown", keys);
        if (openDialogs.length === 1)
            document.addEventListener("focusin", hold);
    }
    if (!dialog.open)
        dialog.show();
    stack();
    focus.focus();
}

// Where the focus goes back to: a context menu closes as the dialog takes
// the focus, so the focus goes back to the view the menu was opened from.
function returnTarget(element) {
    return element?.closest?.("[role='menu']")?.owner ?? element;
}

export function closeModal(dialog) {
    const at = openDialogs.findIndex((entry) => entry.dialog === dialog);
    if (at < 0)
        return;
    const [entry] = openDialogs.splice(at, 1);
    dialog.removeEventListener("keydown", keys);
    dialog.close();
    stack();
    if (openDialogs.length === 0)
        document.removeEventListener("focusin", hold);
    // A dialog closed under another hands where the focus goes back to on
    // to the one that would return into it.
    const above = openDialogs.slice(at).find((other) => dialog.contains(other.returnTo));
    if (above) {
        above.returnTo = entry.returnTo;
        return;
    }
    if (at === openDialogs.length) {
        const top = openDialogs.at(-1);
        (top && !top.dialog.contains(entry.returnTo) ? top.focus : entry.returnTo)?.focus();
        // A control that went out of reach meanwhile (disabled) leaves the
        // focus with the dialog below.
        if (top && !top.dialog.contains(document.activeElement))
            top.focus.focus();
    }
}

export function isModalOpen(dialog) {
    return openDialogs.some((entry) => entry.dialog === dialog);
}
