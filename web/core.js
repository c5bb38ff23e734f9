// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The core, compiled from the same C++ as the desktop program: what a click
// decides, the list's lines, the plot's lines and the words for both. Texts
// cross as UTF-8 in the core's memory.
export class Core {
    constructor(module) {
        this.module = module;
    }

    // The WebAssembly travels in the page as base64.
    static async load() {
        const text = document.getElementById("core_wasm").textContent;
        const wasmBinary = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
        return new Core(await dornavelCore({ wasmBinary }));
    }

    // A click on "Berechnung" with the five typed texts: the message to show,
    // or null when the run was computed.
    compute(texts) {
        const m = this.module;
        const pointers = [];
        const args = [];
        for (const text of texts) {
            const length = m.lengthBytesUTF8(text);
            const pointer = m._malloc(length + 1);
            m.stringToUTF8(text, pointer, length + 1);
            pointers.push(pointer);
            args.push(pointer, length);
        }
        try {
            const message = m._core_compute(...args);
            return message ? m.UTF8ToString(message) : null;
        } finally {
            pointers.forEach((pointer) => m._free(pointer));
        }
    }

    lineCount() {
        return this.module._core_line_count();
    }

    isRule(row) {
        return this.module._core_line_kind(row) === 1;
    }

    shownLine(row) {
        return this.module.UTF8ToString(this.module._core_shown_line(row));
    }

    // What a screen reader says for the line, with the text it shows.
    namedLine(row) {
        return this.module.UTF8ToString(this.module._core_named_line(row));
    }

    // The rows (ascending) as the clipboard's text and HTML table.
    copied(rows) {
        const m = this.module;
        const pointer = m._malloc(Math.max(1, rows.length) * 4);
        try {
            m.HEAP32.set(rows, pointer >> 2);
            const text = m.UTF8ToString(m._core_copied_text(pointer, rows.length));
            const table = m.UTF8ToString(m._core_copied_table(pointer, rows.length));
            return { text, table };
        } finally {
            m._free(pointer);
        }
    }

    // The lines of curve 0 (A) or 1 (B) on an area of the given CSS size:
    // x1, y1, x2, y2 for each.
    segments(curve, width, height, pixelRatio) {
        const m = this.module;
        const pointer = m._core_drawn_segments(curve, width, height, pixelRatio);
        const count = m._core_segment_count();
        return m.HEAPF64.slice(pointer >> 3, (pointer >> 3) + 4 * count);
    }

    plotDescription() {
        return this.module.UTF8ToString(this.module._core_plot_description());
    }

    runAnnouncement() {
        return this.module.UTF8ToString(this.module._core_run_announcement());
    }
}
