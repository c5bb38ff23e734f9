// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Ergebnisse sammeln": the groups' links pasted at once, from a chat, a
// forum or an e-mail. The core finds them; each link's rows join the
// Messreihe once, under its group; the fields and the run shown stay. Or
// the groups' QR codes held up to the camera, one after another.
import { sharedText } from "./core.js";
import { closeModal, showModal } from "./message_box.js";
import { QrCamera } from "./qr_camera.js";

export class Sammeln {
    constructor(core, messreihe, zeigen) {
        this.core = core;
        this.messreihe = messreihe;
        this.zeigen = zeigen;
        this.dialog = document.getElementById("sammeln");
        this.text = document.getElementById("sammeln_text");
        this.status = document.getElementById("sammeln_status");
        this.undoButton = document.getElementById("sammeln_rueckgaengig");
        this.cameraButton = document.getElementById("sammeln_kamera");
        this.doneButton = document.getElementById("sammeln_fertig");
        this.picture = document.getElementById("sammeln_kamerabild");
        this.readList = document.getElementById("sammeln_gelesen");
        this.camera = new QrCamera(document.getElementById("sammeln_video"), (texts) => this.codes(texts));
        document.getElementById("ergebnisse_sammeln").addEventListener("click", () => this.open());
        document.getElementById("sammeln_ok").addEventListener("click", () => this.collect());
        this.undoButton.addEventListener("click", () => this.undo());
        this.cameraButton.addEventListener("click", () => this.startCamera());
        this.doneButton.addEventListener("click", () => this.stopCamera(this.cameraButton));
        document.getElementById("sammeln_schliessen").addEventListener("click", () => closeModal(this.dialog));
        // Escape and every other way of closing the dialog stop the camera,
        // and so does a page that is no longer seen (another tab, a locked
        // screen): it says why.
        this.dialog.addEventListener("close", () => this.stopCamera(null));
        document.addEventListener("visibilitychange", () => {
            if (document.visibilityState !== "hidden" || !this.camera.started)
                return;
            this.stopCamera(this.cameraButton);
            this.status.textContent = sharedText("kamera_verborgen");
        });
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

    async startCamera() {
        this.readList.replaceChildren();
        this.core.cameraBegin();
        this.status.textContent = sharedText("kamera_startet");
        this.cameraButton.hidden = true;
        this.doneButton.hidden = false;
        this.doneButton.focus();
        const cannot = await this.camera.start();
        if (cannot) {
            this.stopCamera(this.cameraButton);
            this.status.textContent = cannot;
            return;
        }
        if (!this.camera.started)
            return;
        this.picture.hidden = false;
        this.status.textContent = sharedText("kamera_laeuft");
    }

    stopCamera(focus) {
        const wasOn = !this.doneButton.hidden;
        this.camera.stop();
        this.picture.hidden = true;
        this.doneButton.hidden = true;
        this.cameraButton.hidden = false;
        if (!wasOn)
            return;
        this.undoButton.hidden = !this.core.collectUndoable();
        focus?.focus();
        this.status.textContent = this.core.cameraOffWords();
    }

    // Each code joins once, the moment it is first seen; what it brought is
    // shown and said in one short line. Seen again, the core passes it over.
    codes(texts) {
        for (const text of texts) {
            const answer = this.core.collectCode(text);
            if (answer === null)
                continue;
            // Rows it held that a run would refuse are named after it.
            const line = [this.core.codeWords(), answer.message].filter((text) => text).join(" ");
            const item = document.createElement("li");
            item.textContent = line;
            this.readList.append(item);
            item.scrollIntoView({ block: "nearest" });
            this.status.textContent = line;
            this.undoButton.hidden = !this.core.collectUndoable();
            this.zeigen({ changed: answer.changed, message: "" });
        }
    }

    // The whole collection back out, in one step.
    undo() {
        const answer = this.core.collectUndo();
        this.undoButton.hidden = true;
        // With the camera on, its codes join again when they are held up again.
        if (this.camera.started) {
            this.readList.replaceChildren();
            this.core.cameraBegin();
        }
        this.text.focus();
        this.status.textContent = this.core.collectedWords();
        this.messreihe.show(0);
        this.zeigen(answer);
    }
}
