// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Aufgabe teilen": the link that opens the program with the five texts as
// they stand in the fields, to copy or to scan from a QR code on the
// projector. The link and the code are made by the core.
import { closeModal, isModalOpen, showModal } from "./message_box.js";

export class TaskShare {
    constructor(core, fields) {
        this.core = core;
        this.fields = fields;
        this.dialog = document.getElementById("teilen");
        this.link = document.getElementById("teilen_link");
        this.run = document.getElementById("teilen_ergebnis");
        this.rows = document.getElementById("teilen_messreihe");
        this.measured = document.getElementById("teilen_messwerte");
        this.predict = document.getElementById("teilen_vorhersagen");
        this.group = document.getElementById("teilen_gruppe");
        this.status = document.getElementById("teilen_status");
        this.canvas = document.getElementById("teilen_qr");
        this.copyButton = document.getElementById("teilen_kopieren");
        this.bigButton = document.getElementById("teilen_gross");
        this.big = document.getElementById("qr_gross");
        this.bigCanvas = document.getElementById("qr_gross_code");
        this.bigLink = document.getElementById("qr_gross_link");
        this.code = { size: 0 };
        this.run.addEventListener("change", () => this.update());
        this.rows.addEventListener("change", () => this.update());
        this.measured.addEventListener("change", () => this.update());
        this.predict.addEventListener("change", () => this.update());
        this.group.addEventListener("input", () => this.update());
        this.copyButton.addEventListener("click", () => this.copy());
        document.getElementById("teilen_ok").addEventListener("click", () => closeModal(this.dialog));
        this.bigButton.addEventListener("click", () => this.showBig());
        document.getElementById("qr_gross_schliessen").addEventListener("click", () => closeModal(this.big));
        window.addEventListener("resize", () => isModalOpen(this.dialog) && this.drawCode());
    }

    open() {
        // A file's address reaches no other device.
        document.getElementById("teilen_datei").hidden = location.protocol !== "file:";
        showModal(this.dialog, this.link);
        this.update();
        this.link.select();
    }

    // The fields were filled from a link while the dialog may be open: it
    // shows the link for what stands in them now.
    felderGeaendert() {
        if (!isModalOpen(this.dialog))
            return;
        this.update();
        if (document.activeElement === this.link)
            this.link.select();
    }

    update() {
        // The group's name goes with the rows.
        this.group.disabled = !this.rows.checked;
        const fragment = this.core.taskFragment(this.fields.map((field) => field.value), this.run.checked,
            this.rows.checked, this.measured.checked, this.group.value, this.predict.checked);
        const address = location.href.split("#")[0];
        this.link.value = fragment ? `${address}#${fragment}` : "";
        this.copyButton.disabled = !fragment;
        this.code = fragment ? this.core.qrCode(this.link.value) : { size: 0 };
        this.bigButton.disabled = this.code.size === 0;
        if (!fragment || this.core.taskNoLink())
            this.status.textContent = this.core.taskNoLink();
        else if (this.code.size === 0)
            this.status.textContent = this.core.qrTooLong(this.rows.checked, this.measured.checked);
        else
            this.status.textContent = "";
        this.drawCode();
    }

    // As large as the dialog and the screen allow, so that it reads from
    // the back of a classroom: first as wide as the dialog, then smaller by
    // what the dialog would otherwise have to scroll.
    drawCode() {
        let room = this.dialog.querySelector(".teilen_inhalt").clientWidth - 32;
        for (let pass = 0; pass < 4; ++pass) {
            drawQrCode(this.canvas, this.code, Math.max(160, room));
            const over = Math.max(this.dialog.scrollHeight - this.dialog.clientHeight,
                this.dialog.scrollWidth - this.dialog.clientWidth);
            if (over <= 0 || room <= 160)
                break;
            room = this.canvas.getBoundingClientRect().width - over - 1;
        }
        if (isModalOpen(this.big))
            this.drawBig();
    }

    // The code alone on the whole screen, with the link in large type.
    showBig() {
        if (this.code.size === 0)
            return;
        showModal(this.big, document.getElementById("qr_gross_schliessen"));
        this.drawBig();
    }

    drawBig() {
        if (this.code.size === 0) {
            closeModal(this.big);
            return;
        }
        this.bigLink.textContent = this.link.value;
        // In large type where it fits the line, else smaller, scrolling.
        this.bigLink.classList.remove("lang");
        if (this.bigLink.scrollWidth > this.bigLink.clientWidth)
            this.bigLink.classList.add("lang");
        const foot = document.getElementById("qr_gross_fuss");
        const style = getComputedStyle(this.big);
        const gap = parseFloat(style.rowGap) || 0;
        const width = this.big.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        const height = this.big.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom)
            - foot.offsetHeight - gap;
        drawQrCode(this.bigCanvas, this.code, Math.max(40, Math.min(width, height)), true);
    }

    // To the clipboard; where the browser refuses, the link stays selected
    // for Ctrl+C.
    async copy() {
        try {
            await navigator.clipboard.writeText(this.link.value);
            this.status.textContent = "Der Link ist in der Zwischenablage.";
        } catch {
            this.link.focus();
            this.link.select();
            const copied = document.execCommand("copy");
            this.status.textContent = copied ? "Der Link ist in der Zwischenablage."
                : "Der Browser lässt den Link nicht in die Zwischenablage: Er ist markiert, Strg+C kopiert ihn.";
        }
    }
}

// The code with the light border around it that a reader needs, at most
// "room" CSS pixels wide and crisp at every device pixel ratio: each module
// on whole device pixels, all of the same size, or, to fill the room, of
// sizes that differ by a pixel at most.
function drawQrCode(canvas, code, room, fill = false) {
    canvas.hidden = code.size === 0;
    canvas.dataset.modules = String(code.size);
    if (code.size === 0)
        return;
    const quiet = 4;
    const modules = code.size + 2 * quiet;
    const ratio = window.devicePixelRatio || 1;
    const pixels = Math.max(1, Math.floor((room * ratio) / modules));
    const side = fill ? Math.max(modules, Math.floor(room * ratio)) : modules * pixels;
    const edge = (module) => Math.round((module * side) / modules);
    canvas.width = side;
    canvas.height = side;
    canvas.style.width = `${side / ratio}px`;
    canvas.style.height = `${side / ratio}px`;
    const context = canvas.getContext("2d");
    context.fillStyle = "#fff";
    context.fillRect(0, 0, side, side);
    context.fillStyle = "#000";
    for (let y = 0; y < code.size; ++y)
        for (let x = 0; x < code.size; ++x)
            if (code.dark[y * code.size + x])
                context.fillRect(edge(x + quiet), edge(y + quiet), edge(x + quiet + 1) - edge(x + quiet),
                    edge(y + quiet + 1) - edge(y + quiet));
}
