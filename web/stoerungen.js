// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Störung" region: the disturbances of the next run (as many as the
// core's run takes), each a
// row of five labelled fields (after which turn, the change of A and of B,
// the new k1 and k2) with a button that removes it. What is typed goes to
// the core as it is typed; the next run, fit and link apply it.
import { sharedText } from "./core.js";

const COLUMNS = [0, 1, 2, 3, 4].map((i) => sharedText(`stoerung_spalte_${i}`));
const NAMES = ["spielzug", "a", "b", "k1", "k2"];

export class Stoerungen {
    constructor(section, core) {
        this.core = core;
        this.list = section.querySelector("#stoerungen_liste");
        this.none = section.querySelector("#stoerungen_keine");
        this.add = section.querySelector("#stoerung_hinzufuegen");
        this.status = section.querySelector("#stoerungen_status");
        this.full = section.querySelector("#stoerungen_voll");
        this.most = core.mostDisturbances();
        this.add.addEventListener("click", () => this.hinzufuegen([]).querySelector("input").focus());
        this.list.addEventListener("input", () => this.toCore());
    }

    // The rows set; one that is being removed counts no more.
    rows() {
        return [...this.list.children].filter((row) => !row.classList.contains("geht"));
    }

    texts() {
        return this.rows().map((row) => [...row.querySelectorAll("input")].map((input) => input.value));
    }

    // Replaces the disturbances with these (a link's).
    setzen(list) {
        this.list.replaceChildren();
        for (const texts of list.slice(0, this.most))
            this.hinzufuegen(texts);
        this.update();
    }

    hinzufuegen(texts) {
        this.status.textContent = "";
        const row = document.createElement("fieldset");
        row.append(document.createElement("legend"));
        COLUMNS.forEach((column, i) => {
            const label = document.createElement("label");
            const input = document.createElement("input");
            input.type = "text";
            input.autocomplete = "off";
            input.spellcheck = false;
            input.value = texts[i] ?? "";
            label.append(column, input);
            row.append(label);
        });
        const remove = document.createElement("button");
        remove.type = "button";
        remove.textContent = sharedText("entfernen");
        remove.addEventListener("click", () => this.entfernen(row));
        row.append(remove);
        this.list.append(row);
        this.update();
        return row;
    }

    // The focus goes to the row that takes its place, else to "Störung
    // hinzufügen", and the row leaves the page after the next frame: a
    // browser tells a screen reader of a removal and of the focus that moved
    // in the same task in one batch, the removal first, and Orca then holds
    // on to the removed button and says nothing more until it is refocused.
    // From now on the row counts no more.
    entfernen(row) {
        const rows = this.rows();
        const next = rows[rows.indexOf(row) + 1];
        this.status.textContent = `${row.querySelector("legend").textContent} ist entfernt.`;
        this.showFull(false);
        (next ? next.querySelector("input") : this.add).focus();
        row.classList.add("geht");
        row.querySelectorAll("[id]").forEach((element) => element.removeAttribute("id"));
        requestAnimationFrame(() => setTimeout(() => row.remove()));
        this.update();
    }

    update() {
        const rows = this.rows();
        rows.forEach((row, i) => {
            const name = `Störung ${i + 1}`;
            row.querySelector("legend").textContent = name;
            row.querySelectorAll("input").forEach((input, column) => input.id = `stoerung${i + 1}_${NAMES[column]}`);
            const remove = row.querySelector("button");
            remove.id = `stoerung${i + 1}_entfernen`;
            remove.setAttribute("aria-label", `${name} entfernen`);
        });
        this.none.hidden = rows.length > 0;
        this.showFull(rows.length >= this.most);
        this.toCore();
    }

    // Full, "Störung hinzufügen" says why it cannot add one.
    showFull(full) {
        this.add.disabled = full;
        this.full.hidden = !full;
        if (full)
            this.add.setAttribute("aria-describedby", "stoerungen_voll");
        else
            this.add.removeAttribute("aria-describedby");
    }

    toCore() {
        this.core.setDisturbances(this.texts());
        this.changed?.();
    }
}
