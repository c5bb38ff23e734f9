// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

import { sharedText } from "./core.js";

// The Messreihe: a table of the runs shown, one row each, kept by the core.
// A row can be drawn in the plot for comparison, removed, and the whole
// table copied or emptied. Only the rows that changed are laid out anew, so
// that a run adds one row to a table of a thousand.
export class MessreiheTable {
    constructor(section, core, vergleichGeaendert) {
        this.core = core;
        this.vergleichGeaendert = vergleichGeaendert;
        this.table = section.querySelector("table");
        this.head = section.querySelector("thead tr");
        this.body = section.querySelector("tbody");
        // The columns' widths in CSS pixels, as wide as their widest cell so far.
        this.widths = Array.from(this.head.cells, () => 0);
        // The core's columns; "im Diagramm" and the removal's after them.
        // The groups' shows while a row has one, the prediction's after it
        // while a row has one.
        this.columns = this.head.cells.length - 2;
        this.groupColumn = Array.from(this.head.cells).findIndex((cell) => cell.classList.contains("gruppe"));
        this.groups = false;
        this.predictions = false;
        this.frame = section.querySelector(".messreihe_rahmen");
        // New rows are measured as copies of their cells in a grid of their
        // own, the headings' copies first: measured there, a thousand rows
        // are not laid out again. The rows themselves never pass through it:
        // Firefox then told a screen reader a row's cells as if they were the
        // headings. A grid of plain cells, not a table with its parts'
        // boxes left out: WebKitGTK's web process crashed laying that out
        // for printing.
        this.measure = document.createElement("div");
        this.measure.className = "messreihe_mass";
        this.measure.setAttribute("aria-hidden", "true");
        this.measureHead = Array.from(this.head.cells, (cell) => {
            const copy = cell.cloneNode(true);
            copy.removeAttribute("scope");
            copy.classList.add("kopf");
            return copy;
        });
        this.measure.style.gridTemplateColumns = `repeat(${this.head.cells.length}, max-content)`;
        this.measure.append(...this.measureHead);
        section.append(this.measure);
        this.empty = document.getElementById("messreihe_leer");
        this.copyButton = document.getElementById("messreihe_kopieren");
        this.clearButton = document.getElementById("messreihe_leeren");
        this.status = document.getElementById("messreihe_status");
        this.undoButton = document.getElementById("messreihe_rueckgaengig");
        this.copyAsked = false;
        this.copyButton.addEventListener("click", () => this.copyAll());
        this.clearButton.addEventListener("click", () => this.clear());
        this.undoButton.addEventListener("click", () => this.undo());
        section.addEventListener("keydown", (event) => {
            if ((event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey
                && event.key.toLowerCase() === "z" && !this.undoButton.hidden) {
                event.preventDefault();
                this.undo();
            }
        });
        this.body.addEventListener("change", (event) => {
            const tr = event.target.closest("tr");
            if (tr.classList.contains("geht"))
                return;
            this.core.messreiheCompare(tr.rowIndex - 1, event.target.checked);
            this.vergleichGeaendert();
        });
        this.body.addEventListener("click", (event) => {
            const tr = event.target.closest("button") && event.target.closest("tr");
            if (tr && !tr.classList.contains("geht"))
                this.remove(tr.rowIndex - 1);
        });
        document.addEventListener("copy", (event) => this.copy(event));
        this.show(0);
    }

    // The rows that count: a removed row can still be on the page for a frame.
    rows() {
        return Array.prototype.slice.call(this.body.rows, 0, this.count);
    }

    // Rows on their way out are always the last ones (a removal marks the
    // last row that counts, and laying out removes every row after those
    // that count), so a run's count looks at them alone, not at every row.
    get count() {
        const rows = this.body.rows;
        let count = rows.length;
        while (count > 0 && rows[count - 1].classList.contains("geht"))
            --count;
        return count;
    }

    // Lays out the rows from `from` on as the core holds them now.
    show(from) {
        const groups = this.core.messreiheGroups();
        const predictions = this.core.messreiheVorhersagen();
        const retrack = groups !== this.groups || predictions !== this.predictions;
        if (groups !== this.groups) {
            this.groups = groups;
            this.table.classList.toggle("mit_gruppen", groups);
            this.widths[this.groupColumn] = 0;
        }
        if (predictions !== this.predictions) {
            this.predictions = predictions;
            this.table.classList.toggle("mit_vorhersagen", predictions);
            for (let column = this.groupColumn + 1; column < this.columns; ++column)
                this.widths[column] = 0;
        }
        while (this.body.rows.length > from)
            this.body.lastElementChild.remove();
        const total = this.core.messreiheRows();
        const rows = [];
        for (let row = from; row < total; ++row)
            rows.push(this.rowElement(row));
        this.measure.replaceChildren(...this.measureHead, ...this.measuredCells(rows));
        this.widen(retrack);
        this.measure.replaceChildren(...this.measureHead);
        this.body.append(...rows);
        this.showEmpty();
        // One undo for the table, whatever changed its rows last.
        if (this.core.messreiheUndoable())
            this.undoButton.hidden = false;
    }

    // The table's frame, or the words that say it is empty.
    showEmpty() {
        this.empty.hidden = this.count > 0;
        this.frame.hidden = this.count === 0;
    }

    // The new rows' cells as the columns' widths need them, each in its
    // column: a text once however many rows hold it, and one control of a
    // column, as wide as the others.
    measuredCells(rows) {
        const cells = [];
        for (let column = 0; column < this.head.cells.length; ++column) {
            const seen = new Set();
            for (const tr of rows) {
                const cell = tr.cells[column];
                const text = column < this.columns ? cell.textContent : "";
                if (seen.has(text))
                    continue;
                seen.add(text);
                const copy = cell.cloneNode(true);
                copy.style.gridColumn = String(column + 1);
                cells.push(copy);
            }
        }
        return cells;
    }

    // Every cell whole: a column as wide as the widest of the new rows' cells
    // and those before. The new rows are measured in one grid, whose
    // heading's cells are as wide as their columns: one layout, a reading a
    // column.
    widen(retrack = false) {
        let wider = retrack;
        this.measureHead.forEach((cell, column) => {
            const needed = Math.ceil(cell.getBoundingClientRect().width);
            if (needed > this.widths[column]) {
                this.widths[column] = needed;
                wider = true;
            }
        });
        // A hidden column takes no track.
        if (wider)
            this.table.style.setProperty("--messreihe-spalten", this.widths
                .filter((_, column) => this.shown(column))
                .map((width) => `${width}px`).join(" "));
    }

    // Whether a column takes a track: the groups' and the prediction's only
    // while a row has one.
    shown(column) {
        if (column === this.groupColumn)
            return this.groups;
        return column < this.groupColumn || column >= this.columns || this.predictions;
    }

    rowElement(row) {
        const tr = document.createElement("tr");
        tr.setAttribute("role", "row");
        for (let column = 0; column < this.columns; ++column) {
            const cell = document.createElement(column === 0 ? "th" : "td");
            cell.setAttribute("role", column === 0 ? "rowheader" : "cell");
            if (column === this.groupColumn)
                cell.className = "gruppe";
            else if (column > this.groupColumn)
                cell.className = "vorhersage";
            if (column === 0)
                cell.scope = "row";
            tr.append(cell);
        }
        const box = document.createElement("input");
        box.type = "checkbox";
        const remove = document.createElement("button");
        remove.type = "button";
        remove.textContent = sharedText("entfernen");
        for (const control of [box, remove]) {
            const cell = tr.insertCell();
            cell.setAttribute("role", "cell");
            cell.append(control);
        }
        this.fill(tr, row);
        return tr;
    }

    // A row's cells and controls as the core holds the row now.
    fill(tr, row) {
        const nr = `Nr. ${row + 1}`;
        for (let column = 0; column < this.columns; ++column)
            tr.cells[column].textContent = this.core.messreiheCell(row, column);
        const [box, remove] = tr.querySelectorAll("input, button");
        box.checked = this.core.messreiheCompared(row);
        box.setAttribute("aria-label", `${nr} ${sharedText("im_diagramm")}`);
        remove.setAttribute("aria-label", `${nr} entfernen`);
    }

    // After a run or a link: the rows the core added.
    aktualisieren() {
        this.status.textContent = "";
        this.show(this.count);
    }

    // The rows after it take the next ones' cells in place, so that the
    // focus stays on the button in its place; after the last row it goes to
    // the row before, else to "Messreihe leeren". The row left over at the
    // end leaves the page after the next frame: a browser tells a screen
    // reader of a removal and of the focus that moved in the same task in
    // one batch, the removal first, and Orca then holds on to the removed
    // button and says nothing more until it is refocused.
    remove(row) {
        // The compared rows after it are named by new numbers too.
        const compared = this.core.comparedCount() > 0;
        this.core.messreiheRemove(row);
        const rows = this.rows();
        const total = rows.length - 1;
        rows.slice(row, total).forEach((tr, i) => this.fill(tr, row + i));
        (rows[Math.min(row, total - 1)]?.querySelector("button") ?? this.clearButton).focus();
        const left = rows[total];
        left.classList.add("geht");
        requestAnimationFrame(() => setTimeout(() => {
            left.remove();
            this.showEmpty();
        }));
        this.status.textContent = this.core.removedWords(row + 1, false);
        this.undoButton.hidden = false;
        if (compared)
            this.vergleichGeaendert();
    }

    clear() {
        const compared = this.core.comparedCount() > 0;
        const had = this.count > 0;
        this.core.messreiheClear();
        this.show(0);
        this.status.textContent = this.core.emptiedWords(had);
        if (had)
            this.undoButton.hidden = false;
        if (compared)
            this.vergleichGeaendert();
    }

    // The rows of the last removal or emptying back where they were; the
    // focus goes to the first that came back, wherever it was.
    undo() {
        const before = this.count;
        if (!this.core.messreiheUndo().changed)
            return;
        this.undoButton.hidden = true;
        this.show(0);
        this.status.textContent = this.core.undoWords();
        if (this.count > before)
            this.body.rows[this.core.messreiheBackFirst()]?.querySelector("input")?.focus();
        else
            this.frame.hidden ? this.clearButton.focus() : this.frame.focus();
        if (this.core.comparedCount() > 0)
            this.vergleichGeaendert();
    }

    // The whole table, as the list copies its lines: text for an editor and
    // a table for a spreadsheet. Ctrl+C in the table does the same.
    copyAll() {
        if (this.count === 0) {
            this.status.textContent = this.core.copiedWords(0);
            return;
        }
        this.copyAsked = true;
        const copied = document.execCommand("copy");
        this.copyAsked = false;
        this.status.textContent = copied ? this.core.copiedWords(this.count)
            : "Der Browser lässt nichts in die Zwischenablage: die Tabelle markieren und mit Strg+C kopieren.";
    }

    copy(event) {
        const inTable = this.frame.contains(document.activeElement) && document.getSelection().isCollapsed;
        if (!(this.copyAsked || inTable) || this.count === 0)
            return;
        event.preventDefault();
        const { text, table } = this.core.messreiheCopied(Int32Array.from(this.rows(), (_, row) => row));
        event.clipboardData.setData("text/plain", text);
        event.clipboardData.setData("text/html", table);
    }
}
