// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn list: a list box of up to 10002 lines that keeps only the lines
// in view (and the one under the cursor) as elements, so that a long run
// shows at once. Each line element carries its place in the whole list and
// its spoken form, so a screen reader reads every line as the cursor comes
// to it. Lines are selected as in a desktop list (click, Shift+click,
// Ctrl+click, arrows with Shift, Ctrl+A) and copied as text and as a table.
export class TurnList {
    constructor(element, core) {
        this.element = element;
        this.core = core;
        this.rows = element.querySelector(".zeilen");
        this.count = 0;
        this.current = -1;
        this.anchor = -1;
        this.selected = new Uint8Array(0);
        this.shown = new Map(); // row -> element
        this.rowHeight = 0;
        this.pending = false;

        element.addEventListener("keydown", (event) => this.keydown(event));
        // A mouse selects as it presses; a finger selects with its tap, so
        // that a swipe scrolls.
        this.pointerType = "mouse";
        element.addEventListener("pointerdown", (event) => {
            this.pointerType = event.pointerType;
            if (event.pointerType !== "touch")
                this.choose(event);
        });
        element.addEventListener("click", (event) => {
            if (this.pointerType === "touch")
                this.choose(event);
        });
        element.addEventListener("pointerover", (event) => this.pointerover(event));
        element.addEventListener("scroll", () => this.schedule());
        element.addEventListener("focus", () => this.focused());
        document.addEventListener("copy", (event) => this.copy(event));
        new ResizeObserver(() => {
            this.rowHeight = 0;
            this.render();
        }).observe(element);
    }

    clear() {
        this.fill(0);
    }

    // The lines of the latest run, as the core holds them.
    werte() {
        this.fill(this.core.lineCount());
    }

    fill(count) {
        this.count = count;
        // An empty list box holds an empty group, so that a screen reader
        // that looks for the first line finds a child and speaks the list;
        // it says why it is empty, as the plot does. With lines, the lines
        // are the list's own children.
        this.rows.setAttribute("role", count ? "presentation" : "group");
        if (count)
            this.element.removeAttribute("aria-describedby");
        else
            this.element.setAttribute("aria-describedby", "liste_leer");
        this.selected = new Uint8Array(count);
        this.current = -1;
        this.anchor = -1;
        for (const line of this.shown.values())
            line.remove();
        this.shown.clear();
        this.element.scrollTop = 0;
        if (document.activeElement === this.element)
            this.focused();
        else
            this.render();
    }

    // The lines' names anew, as the view "Übergänge" adds the transfers to
    // them or takes them away.
    benennen() {
        for (const [row, line] of this.shown)
            line.setAttribute("aria-label", this.core.namedLine(row));
    }

    hasSelection() {
        return this.selected.includes(1);
    }

    selectAll() {
        this.selected.fill(1);
        this.refresh();
    }

    // The selected lines, in list order, on the clipboard; with none selected
    // the clipboard stays as it was.
    copy(event) {
        if (document.activeElement !== this.element || !this.hasSelection())
            return;
        event.preventDefault();
        const rows = [];
        this.selected.forEach((chosen, row) => chosen && rows.push(row));
        const { text, table } = this.core.copied(Int32Array.from(rows));
        event.clipboardData.setData("text/plain", text);
        event.clipboardData.setData("text/html", table);
    }

    focused() {
        if (this.current < 0 && this.count > 0)
            this.current = 0;
        this.refresh();
    }

    lineHeight() {
        if (!this.rowHeight) {
            const probe = document.createElement("div");
            probe.setAttribute("role", "option");
            probe.style.visibility = "hidden";
            this.rows.append(probe);
            this.rowHeight = probe.getBoundingClientRect().height || 24;
            probe.remove();
        }
        return this.rowHeight;
    }

    pageSize() {
        return Math.max(1, Math.floor(this.element.clientHeight / this.lineHeight()) - 1);
    }

    keydown(event) {
        const control = event.ctrlKey || event.metaKey;
        if (control && !event.altKey && event.key.toLowerCase() === "a") {
            event.preventDefault();
            this.selectAll();
            return;
        }
        if (this.count === 0)
            return;
        const moves = {
            ArrowDown: 1,
            ArrowUp: -1,
            PageDown: this.pageSize(),
            PageUp: -this.pageSize(),
            Home: -this.count,
            End: this.count,
        };
        if (event.key in moves) {
            event.preventDefault();
            this.moveTo(this.stepped(moves[event.key]), event.shiftKey, control);
        } else if (event.key === " ") {
            event.preventDefault();
            const row = Math.max(this.current, 0);
            if (control)
                this.selected[row] ^= 1;
            else
                this.selectOnly(row);
            this.refresh();
        }
    }

    // The row `step` lines from the cursor; the rule only separates the
    // heading from the turns, so the cursor steps over it.
    stepped(step) {
        const from = Math.max(this.current, 0);
        let row = Math.min(this.count - 1, Math.max(0, from + step));
        if (this.core.isRule(row)) {
            const beyond = row + (step >= 0 ? 1 : -1);
            if (beyond >= 0 && beyond < this.count)
                row = beyond;
        }
        return row;
    }

    moveTo(row, extend, keepSelection) {
        this.current = row;
        if (extend) {
            this.selectRange(this.anchor < 0 ? row : this.anchor, row);
        } else if (!keepSelection) {
            this.selectOnly(row);
        }
        this.scrollIntoView(row);
        this.refresh();
    }

    selectOnly(row) {
        this.selected.fill(0);
        this.selected[row] = 1;
        this.anchor = row;
    }

    selectRange(from, to) {
        this.selected.fill(0);
        this.selected.fill(1, Math.min(from, to), Math.max(from, to) + 1);
    }

    rowAt(event) {
        const box = this.rows.getBoundingClientRect();
        const row = Math.floor((event.clientY - box.top) / this.lineHeight());
        return row >= 0 && row < this.count ? row : -1;
    }

    choose(event) {
        if (event.button !== 0 || !this.rows.contains(event.target))
            return;
        const row = this.rowAt(event);
        if (row < 0)
            return;
        this.current = row;
        if (event.shiftKey)
            this.selectRange(this.anchor < 0 ? row : this.anchor, row);
        else if (event.ctrlKey || event.metaKey) {
            this.selected[row] ^= 1;
            this.anchor = row;
        } else
            this.selectOnly(row);
        this.refresh();
    }

    // A line wider than the list shows whole in its tooltip.
    pointerover(event) {
        const line = event.target.closest?.("[role=option]");
        if (line && !line.title && line.scrollWidth > line.clientWidth)
            line.title = line.textContent;
    }

    scrollIntoView(row) {
        const height = this.lineHeight();
        const top = row * height;
        if (top < this.element.scrollTop)
            this.element.scrollTop = top;
        else if (top + height > this.element.scrollTop + this.element.clientHeight)
            this.element.scrollTop = top + height - this.element.clientHeight;
    }

    schedule() {
        if (this.pending)
            return;
        this.pending = true;
        requestAnimationFrame(() => {
            this.pending = false;
            this.render();
        });
    }

    refresh() {
        this.render();
        for (const [row, line] of this.shown)
            this.mark(line, row);
    }

    idOf(row) {
        return "zeile-" + row;
    }

    mark(line, row) {
        line.setAttribute("aria-selected", this.selected[row] ? "true" : "false");
        line.classList.toggle("aktuell", row === this.current);
    }

    // Keeps elements for the lines in view and the cursor's line, no others.
    render() {
        // An empty list has no line to measure, which would lay out the page.
        const height = this.count ? this.lineHeight() : 0;
        this.rows.style.height = this.count * height + "px";
        const wanted = new Set();
        if (this.count) {
            const first = Math.max(0, Math.floor(this.element.scrollTop / height) - 2);
            const last = Math.min(this.count - 1, Math.ceil((this.element.scrollTop + this.element.clientHeight) / height) + 2);
            for (let row = first; row <= last; ++row)
                wanted.add(row);
        }
        if (this.current >= 0 && this.current < this.count)
            wanted.add(this.current);
        for (const [row, line] of this.shown) {
            if (!wanted.has(row)) {
                line.remove();
                this.shown.delete(row);
            }
        }
        for (const row of wanted) {
            if (!this.shown.has(row))
                this.shown.set(row, this.lineElement(row, height));
        }
        // Named after the elements just kept, so that the list never names a
        // line it does not hold, whatever emptied or refilled it.
        if (this.shown.has(this.current))
            this.element.setAttribute("aria-activedescendant", this.idOf(this.current));
        else
            this.element.removeAttribute("aria-activedescendant");
    }

    lineElement(row, height) {
        const line = document.createElement("div");
        line.id = this.idOf(row);
        line.setAttribute("role", "option");
        line.setAttribute("aria-posinset", String(row + 1));
        line.setAttribute("aria-setsize", String(this.count));
        line.setAttribute("aria-label", this.core.namedLine(row));
        line.textContent = this.core.shownLine(row);
        line.style.top = row * height + "px";
        this.mark(line, row);
        this.rows.append(line);
        return line;
    }
}
