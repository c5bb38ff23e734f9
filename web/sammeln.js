// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Ergebnisse sammeln": the groups' links pasted at once, from a chat, a
// forum or an e-mail. The core finds them; each link's rows join the
// Messreihe once, under its group; the fields and the run shown stay.
import { closeModal, showModal } from "./message_box.js";

export class Sammeln {
    constructor(core, messreihe, zeigen) {
        this.core = core;
        this.messreihe = messreihe;
        this.zeigen = zeigen;
        this.dialog = document.getElementById("sammeln");
        this.text = document.getElementById("sammeln_text");
        this.status = document.getElementById("sammeln_status");
        this.undoButton = document.getElementById("sammeln_rueckgaengig");
        document.getElementById("ergebnisse_sammeln").addEventListener("click", () => this.open());
        document.getElementById("sammeln_ok").addEventListener("click", () => this.collect());
        this.undoButton.addEventListener("click", () => this.undo());
        document.getElementById("sammeln_schliessen").addEventListener("click", () => closeModal(this.dialog));
    }

    open() {
        this.status.textContent = "";
        this.undoButton.hidden = !this.core.collectUndoable();
        showModal(this.dialog, this.text);
    }

    // What joined is said on the status line; a link that cannot be read is
    // named in a message over the dialog.
    collect() {
        const answer = this.core.collect(this.text.value);
        this.status.textContent = this.core.collectedWords();
        this.undoButton.hidden = !this.core.collectUndoable();
        this.zeigen(answer);
    }

    // The whole collection back out, in one step.
    undo() {
        const answer = this.core.collectUndo();
        this.undoButton.hidden = true;
        this.text.focus();
        this.status.textContent = this.core.collectedWords();
        this.messreihe.show(0);
        this.zeigen(answer);
    }
}
