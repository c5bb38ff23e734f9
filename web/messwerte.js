// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The class's own measurements: a table typed or pasted into the
// "Messwerte" area, drawn as marks over the curves, and k1 and k2 fitted to
// it, which "In die Felder übernehmen" puts into the fields and runs. The
// text stays exactly as typed; a line that cannot be read is named in a
// message.
export class MesswerteArea {
    constructor(core, fields, messages, announcer, plotChanged, compute) {
        this.core = core;
        this.fields = fields;
        this.messages = messages;
        this.announcer = announcer;
        this.plotChanged = plotChanged;
        this.compute = compute;
        this.text = document.getElementById("messwerte");
        this.result = document.getElementById("anpassung_ergebnis");
        this.take = document.getElementById("anpassung_uebernehmen");
        this.status = document.getElementById("messwerte_status");
        this.undoButton = document.getElementById("messwerte_rueckgaengig");
        this.texts = null;
        // What a link's values replaced, until it is brought back or typed over.
        this.replaced = null;
        this.undoButton.addEventListener("click", () => this.undo());
        // How many values were drawn, seen and heard: the status line is
        // read out as it changes.
        document.getElementById("messwerte_zeichnen").addEventListener("click", () => {
            if (this.draw()) {
                this.status.textContent = this.core.measuredWords();
            }
        });
        document.getElementById("modell_anpassen").addEventListener("click", () => this.fit());
        this.take.addEventListener("click", () => this.takeOver());
        // A fit belongs to the values it was made from.
        this.text.addEventListener("input", () => {
            this.checkFit();
            this.forgetReplaced();
            this.status.textContent = "";
        });
    }

    // Reads the area and draws its values; false after a message.
    draw() {
        const { message } = this.core.readMeasured(this.text.value);
        this.checkFit();
        this.plotChanged();
        if (message) {
            this.messages.zeigeMeldung(message);
            return false;
        }
        return true;
    }

    // The fit's sentence and button go once the values drawn or the
    // area's text are no longer those it was made from.
    checkFit() {
        if (this.texts && !this.core.fitHolds(this.text.value))
            this.forget();
    }

    fit() {
        this.forget();
        const fit = this.core.fit(this.text.value, this.fields[0].value, this.fields[1].value);
        this.plotChanged();
        if (fit.message || !fit.sentence) {
            this.messages.zeigeMeldung(fit.message);
            return;
        }
        this.texts = fit.texts;
        this.result.textContent = fit.sentence;
        this.take.hidden = false;
        this.announcer.announce(fit.sentence);
    }

    forget() {
        if (document.activeElement === this.take)
            this.text.focus();
        this.texts = null;
        this.result.textContent = "";
        this.take.hidden = true;
    }

    // The fitted run as any other: its texts in the fields, then
    // "Berechnung", so that the list, the curves and the Messreihe take it.
    takeOver() {
        this.checkFit();
        if (!this.texts)
            return;
        this.texts.forEach((text, i) => {
            this.fields[i].value = text;
        });
        this.compute();
    }

    // Values handed on in a link: into the area, drawn.
    // Text the student typed is not lost: "Rückgängig" brings it back.
    fromTask(text) {
        this.forget();
        const before = this.text.value;
        // Back and Forward to the same values keep the offer to bring back
        // what was typed before them.
        if (before !== text) {
            this.text.value = text;
            this.forgetReplaced();
            if (before.trim() !== "") {
                this.replaced = before;
                this.undoButton.hidden = false;
                this.status.textContent = "Die Messwerte kommen aus dem Link. „Rückgängig“ holt die Werte zurück, "
                    + "die vorher im Feld standen.";
            }
        }
        this.plotChanged();
    }

    // The area as a kept or opened lesson holds it, with its fit.
    fromLesson(text) {
        this.forgetReplaced();
        this.forget();
        this.text.value = text;
        this.status.textContent = "";
        const fit = this.core.currentFit();
        if (fit) {
            this.texts = fit.texts;
            this.result.textContent = fit.sentence;
            this.take.hidden = false;
        }
        this.plotChanged();
    }

    forgetReplaced() {
        if (this.replaced === null)
            return;
        this.replaced = null;
        if (document.activeElement === this.undoButton)
            this.text.focus();
        this.undoButton.hidden = true;
        this.status.textContent = "";
    }

    // The text from before the link, back in the area and drawn.
    undo() {
        const before = this.replaced;
        if (before === null)
            return;
        this.text.value = before;
        this.forgetReplaced();
        this.text.focus();
        this.status.textContent = "Die Werte von vorher stehen wieder im Feld.";
        this.draw();
    }
}
