// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The core, compiled from the same C++ as the desktop program: what a click
// decides, the list's lines, the plot's lines and the words for both. Texts
// cross as UTF-8 in the core's memory.
import { inflate } from "./inflate.js";

async function unpacked(gzipped) {
    if (typeof DecompressionStream === "function") {
        const stream = new Blob([gzipped]).stream().pipeThrough(new DecompressionStream("gzip"));
        return new Uint8Array(await new Response(stream).arrayBuffer());
    }
    // A gzip member without name or comment: a header of 10 bytes, and the
    // size last.
    const end = gzipped.length;
    const size = (gzipped[end - 4] | (gzipped[end - 3] << 8) | (gzipped[end - 2] << 16) | (gzipped[end - 1] << 24)) >>> 0;
    return inflate(gzipped.subarray(10, end - 8), size);
}

// The values of seven bits that a block's character cannot be alone: the
// page's writer puts each together with the next seven bits into one
// character from U+0100 on.
const FORBIDDEN = [0, 13, 34, 38, 39, 60, 62, 127];

// A block of the page that travels gzip-compressed (the core, the licences'
// long texts): its byte count, a space, then seven bits a character,
// gathered in a plain loop, as a mapping function called for each of its
// characters made the longest task of the page's start on a slow tablet.
export async function unpackedBlock(id) {
    const text = document.getElementById(id).textContent;
    const space = text.indexOf(" ");
    const packed = new Uint8Array(Number(text.slice(0, space)));
    let held = 0;
    let bits = 0;
    let n = 0;
    const put = (value) => {
        held = ((held << 7) | value) & 0x7fff;
        bits += 7;
        if (bits >= 8) {
            bits -= 8;
            packed[n++] = held >> bits;
        }
    };
    for (let i = space + 1; i < text.length && n < packed.length; ++i) {
        const c = text.charCodeAt(i);
        if (c < 128) {
            put(c);
        } else {
            put(FORBIDDEN[(c - 256) >> 7]);
            if (n < packed.length)
                put(c & 127);
        }
    }
    return unpacked(packed);
}

// A text that the window shows too, as the core gives it to the page.
export const sharedText = (name) => document.getElementById(`text_${name}`).content.textContent;

// What an action changed, as the core's Stunde::Teil names it.
export const Teil = Object.freeze({
    lauf: 1 << 0, reihe: 1 << 1, vergleich: 1 << 2, marken: 1 << 3, angepasst: 1 << 4,
    felder: 1 << 5, stoerungen: 1 << 6, messwerte: 1 << 7, ansicht: 1 << 8, regel: 1 << 9, liste: 1 << 10,
    reaktion: 1 << 11, vorhersage: 1 << 12,
});

// What an action of the region "Reaktion" changed, as ReaktionsVersuch::Teil
// names it.
export const ReaktionsTeil = Object.freeze({ felder: 1 << 0, lauf: 1 << 1, reihe: 1 << 2 });

export class Core {
    constructor(module) {
        this.module = module;
    }

    static async load() {
        return new Core(await dornavelCore({ wasmBinary: await unpackedBlock("core_wasm") }));
    }

    // Calls the core with each text as a pointer and a length in its
    // memory, then the further arguments.
    withTexts(texts, call, ...more) {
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
            return call(...args, ...more);
        } finally {
            pointers.forEach((pointer) => m._free(pointer));
        }
    }

    // What an action of the core changed (the bits of Teil), and its
    // message ("" where it gave none).
    answer(changed) {
        return {
            changed,
            message: this.module.UTF8ToString(this.module._core_message()),
            announcement: this.module.UTF8ToString(this.module._core_announcement()),
        };
    }

    // A click on "Berechnung" with the five typed texts.
    compute(texts) {
        return this.answer(this.withTexts(texts, this.module._core_compute));
    }

    // What the reading rule passed over in the texts of the run shown: ""
    // where it read them whole.
    readingHint() {
        return this.module.UTF8ToString(this.module._core_reading_hint());
    }

    // What the empty list says of itself.
    emptyListText() {
        return this.module.UTF8ToString(this.module._core_empty_list_text());
    }

    // A task from a link over the five fields' texts as they stand.
    applyTask(link, texts) {
        return this.answer(this.withTexts([link, ...texts], this.module._core_apply_task));
    }

    // The texts the last task gives the fields it names, null for the others.
    fieldTexts() {
        const m = this.module;
        return [0, 1, 2, 3, 4].map((field) => m._core_field_named(field) ? m.UTF8ToString(m._core_field_text(field))
            : null);
    }

    // The disturbances as the core holds them typed: five texts each.
    disturbanceTexts() {
        const m = this.module;
        return Array.from({ length: m._core_stoerungen_count() }, (_, i) =>
            [0, 1, 2, 3, 4].map((field) => m.UTF8ToString(m._core_stoerung_text(i, field))));
    }

    // The disturbances as typed, five texts each, for the next run, fit
    // and link.
    setDisturbances(list) {
        this.module._core_stoerungen_leeren();
        for (const texts of list)
            this.withTexts(texts, this.module._core_stoerung);
    }

    // The x of each disturbance of the run shown on an area this wide.
    disturbanceMarks(width) {
        const m = this.module;
        const pointer = m._core_stoerung_marks(width);
        return m.HEAPF64.slice(pointer >> 3, (pointer >> 3) + m._core_stoerung_count());
    }

    // The whole lesson with the fields' and the "Messwerte" area's texts, as
    // it is kept and saved.
    lesson(texts, measured) {
        return this.module.UTF8ToString(this.withTexts([...texts, measured], this.module._core_lesson));
    }

    // The lesson kept, brought back; lessonWords() says what came back.
    restoreLesson(text) {
        return this.answer(this.withTexts([text], this.module._core_lesson_restore));
    }

    // The "Messwerte" area's text as the lesson kept or opened holds it.
    lessonMeasuredText() {
        return this.module.UTF8ToString(this.module._core_lesson_measured_text());
    }

    lessonWords() {
        return this.module.UTF8ToString(this.module._core_lesson_words());
    }

    // Files ({name, text}) opened in one step over the lesson.
    openFiles(files, texts, measured) {
        for (const { name, text, reason } of files)
            this.withTexts([name, text, reason ?? ""], this.module._core_files_add);
        return this.answer(this.withTexts([...texts, measured], this.module._core_files_open));
    }

    // The most bytes a lesson's file may have.
    lessonFileLimit() {
        return this.module._core_lesson_file_limit();
    }

    beginAnew(texts, measured) {
        return this.answer(this.withTexts([...texts, measured], this.module._core_begin_anew));
    }

    lessonUndoable(texts, measured) {
        return this.withTexts([...texts, measured], this.module._core_lesson_undoable) === 1;
    }

    undoLesson(texts, measured) {
        return this.answer(this.withTexts([...texts, measured], this.module._core_lesson_undo));
    }

    lessonFileName(day, group) {
        return this.module.UTF8ToString(this.withTexts([day, group], this.module._core_lesson_file_name));
    }

    savedWords(name) {
        return this.module.UTF8ToString(this.withTexts([name], this.module._core_saved_words));
    }

    // The fit the core holds: its sentence and the fields' texts, or null.
    currentFit() {
        const m = this.module;
        if (m._core_has_fit() === 0)
            return null;
        return { sentence: m.UTF8ToString(m._core_fit_sentence()),
            texts: [0, 1, 2, 3, 4].map((field) => m.UTF8ToString(m._core_fit_text(field))) };
    }

    // The measured values drawn, as the text for the "Messwerte" area.
    measuredText() {
        return this.module.UTF8ToString(this.module._core_measured_text());
    }

    // The text of the "Messwerte" area read, its values drawn from now on.
    readMeasured(text) {
        return this.answer(this.withTexts([text], this.module._core_read_measured));
    }

    // What "Einzeichnen" says of the values drawn.
    measuredWords() {
        return this.module.UTF8ToString(this.module._core_measured_words());
    }

    // Whether the last fit still belongs to the values drawn and to this
    // text of the area; one that no longer does is forgotten.
    fitHolds(text) {
        this.withTexts([text], this.module._core_fit_check);
        return this.module._core_has_fit() !== 0;
    }

    measuredCount() {
        return this.module._core_measured_count();
    }

    // The marks on an area of this CSS size: x, y and 1 for A, 0 for B.
    marks(width, height) {
        const m = this.module;
        const pointer = m._core_marks(width, height);
        return m.HEAPF64.slice(pointer >> 3, (pointer >> 3) + 3 * m._core_mark_count());
    }

    // "Modell anpassen" for the area's text, drawn first: what changed, the
    // message, and where a fit was made its sentence and the five texts for
    // the fields.
    fit(text, a, b) {
        const m = this.module;
        const answer = this.answer(this.withTexts([text, a, b], m._core_fit));
        if (m._core_has_fit() === 0)
            return answer;
        return { ...answer, sentence: m.UTF8ToString(m._core_fit_sentence()),
            texts: [0, 1, 2, 3, 4].map((field) => m.UTF8ToString(m._core_fit_text(field))) };
    }

    // The fragment of a link that gives the fields these texts, with the
    // Messreihe where asked; "" when one of them cannot travel in a link.
    taskFragment(texts, run, rows, measured, group = "", predict = false) {
        return this.module.UTF8ToString(this.withTexts([...texts, group], this.module._core_task_fragment,
            run ? 1 : 0, rows ? 1 : 0, measured ? 1 : 0, predict ? 1 : 0));
    }

    // "Erst vorhersagen": the prediction as the core describes it, typed,
    // chosen and given (what changed), and its marks on the plot.
    vorhersage() {
        return JSON.parse(this.module.UTF8ToString(this.module._core_vorhersage()));
    }

    vorhersageTippen(feld, text) {
        this.withTexts([text], (pointer, length) => this.module._core_vorhersage_tippen(feld, pointer, length));
    }

    vorhersageWaehlen(aussage, antwort) {
        this.module._core_vorhersage_waehlen(aussage, antwort);
    }

    vorhersageAbgeben(texts) {
        return this.answer(this.withTexts(texts, this.module._core_vorhersage_abgeben));
    }

    vorhersageMarken(width, height) {
        const m = this.module;
        const pointer = m._core_vorhersage_marken(width, height);
        return m.HEAPF64.slice(pointer >> 3, (pointer >> 3) + m._core_vorhersage_marken_count());
    }

    messreiheVorhersagen() {
        return this.module._core_messreihe_predictions() !== 0;
    }

    // "Ergebnisse sammeln" over the pasted text, and what joined.
    collect(text) {
        return this.answer(this.withTexts([text], this.module._core_collect));
    }

    collectedWords() {
        return this.module.UTF8ToString(this.module._core_collected_words());
    }

    cameraBegin() {
        this.module._core_camera_begin();
    }

    // null for a code seen since the camera began.
    collectCode(text) {
        const changed = this.withTexts([text], this.module._core_collect_code);
        return changed < 0 ? null : this.answer(changed);
    }

    codeWords() {
        return this.module.UTF8ToString(this.module._core_code_words());
    }

    collectUndo() {
        return this.answer(this.module._core_collect_undo());
    }

    collectUndoable() {
        return this.module._core_collect_undoable() !== 0;
    }

    messreiheGroups() {
        return this.module._core_messreihe_groups() !== 0;
    }

    // The Versuchsprotokoll, as the core lays it out: the page's address for
    // the link to its task, and the day of printing.
    protokoll(address, date) {
        return JSON.parse(this.module.UTF8ToString(this.withTexts([address], this.module._core_protokoll,
            date.getDate(), date.getMonth() + 1, date.getFullYear())));
    }

    // Why the last taskFragment() was empty: what is too long, what helps.
    taskNoLink() {
        return this.module.UTF8ToString(this.module._core_task_no_link());
    }

    // What helps where the link is too long for a QR code.
    qrTooLong(rows, measured) {
        return this.module.UTF8ToString(this.module._core_qr_too_long(rows ? 1 : 0, measured ? 1 : 0));
    }

    // The text as a QR code: { size, dark } with size × size modules, row by
    // row, 1 for dark; size 0 when it does not fit.
    qrCode(text) {
        const size = this.withTexts([text], this.module._core_qr_code);
        const pointer = this.module._core_qr_modules();
        return { size, dark: this.module.HEAPU8.slice(pointer, pointer + size * size) };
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
    copied(rows, text = this.module._core_copied_text, table = this.module._core_copied_table) {
        const m = this.module;
        const pointer = m._malloc(Math.max(1, rows.length) * 4);
        try {
            m.HEAP32.set(rows, pointer >> 2);
            return { text: m.UTF8ToString(text(pointer, rows.length)), table: m.UTF8ToString(table(pointer, rows.length)) };
        } finally {
            m._free(pointer);
        }
    }

    messreiheCopied(rows) {
        return this.copied(rows, this.module._core_messreihe_text, this.module._core_messreihe_table);
    }

    // What is said when rows go: `number` of the row (from 1), or 0 when
    // several or all went; and when `count` rows came back.
    removedWords(number, all) {
        return this.module.UTF8ToString(this.module._core_removed_words(number, all ? 1 : 0));
    }

    emptiedWords(had) {
        return this.module.UTF8ToString(this.module._core_emptied_words(had ? 1 : 0));
    }

    copiedWords(rows) {
        return this.module.UTF8ToString(this.module._core_copied_words(rows));
    }

    cameraOffWords() {
        return this.module.UTF8ToString(this.module._core_camera_off_words());
    }

    imageCopyable() {
        return this.module._core_image_copyable() === 1;
    }

    mostDisturbances() {
        return this.module._core_most_disturbances();
    }

    backWords(count) {
        return this.module.UTF8ToString(this.module._core_back_words(count));
    }

    messreiheRows() {
        return this.module._core_messreihe_rows();
    }

    messreiheCell(row, column) {
        return this.module.UTF8ToString(this.module._core_messreihe_cell(row, column));
    }

    messreiheCompared(row) {
        return this.module._core_messreihe_compared(row) !== 0;
    }

    // What these change, as compute() tells it.
    messreiheCompare(row, shown) {
        return this.answer(this.module._core_messreihe_compare(row, shown ? 1 : 0));
    }

    messreiheRemove(row) {
        return this.answer(this.module._core_messreihe_remove(row));
    }

    messreiheClear() {
        return this.answer(this.module._core_messreihe_clear());
    }

    // The last removal or emptying undone: nothing changes where there was
    // none.
    messreiheUndo() {
        return this.answer(this.module._core_messreihe_undo());
    }

    // Whether the Messreihe's one undo can be done, and what it did.
    messreiheUndoable() {
        return this.module._core_messreihe_undoable() === 1;
    }

    undoWords() {
        return this.module.UTF8ToString(this.module._core_undo_words());
    }

    // The first row the last undo brought back.
    messreiheBackFirst() {
        return this.module._core_messreihe_back_first();
    }

    comparedCount() {
        return this.module._core_compared_count();
    }

    // The lines of curve 0 or 1 of compared run `run`, as segments() gives
    // the current run's.
    comparedSegments(run, curve, width, height, pixelRatio) {
        const m = this.module;
        const pointer = m._core_compared_segments(run, curve, width, height, pixelRatio);
        return m.HEAPF64.slice(pointer >> 3, (pointer >> 3) + 4 * m._core_segment_count());
    }

    // Changes whenever the compared runs' lines would.
    comparedKey() {
        return this.module.UTF8ToString(this.module._core_compared_key());
    }

    hasRun() {
        return this.module._core_has_run() !== 0;
    }

    // The view "Übergänge": switched, what changed; whether it is on.
    showTransfers(on) {
        return this.answer(this.module._core_show_transfers(on ? 1 : 0));
    }

    // The rule of the next run: true for "gleichzeitig".
    chooseRule(gleichzeitig) {
        return this.answer(this.module._core_choose_rule(gleichzeitig ? 1 : 0));
    }

    ruleSimultaneous() {
        return this.module._core_rule() !== 0;
    }

    transfersShown() {
        return this.module._core_transfers_shown() !== 0;
    }

    // The view "Q und K": switched, what changed; whether it is on.
    showQ(on) {
        return this.answer(this.module._core_show_q(on ? 1 : 0));
    }

    qShown() {
        return this.module._core_q_shown() !== 0;
    }

    // Whether the plot's second curve is dashed, and the decades of its
    // axis in the view "Q und K" (height from 0 to 1 and label each).
    secondDashed() {
        return this.module._core_second_dashed() !== 0;
    }

    plotAxis() {
        return JSON.parse(this.module.UTF8ToString(this.module._core_plot_axis()));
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

    // The region "Reaktion" as the core describes it (with the run's list
    // where `withList`).
    reaktion(withList) {
        return JSON.parse(this.module.UTF8ToString(this.module._core_reaktion(withList ? 1 : 0)));
    }

    reaktionAnswer(changed) {
        return { changed, message: this.module.UTF8ToString(this.module._core_message()) };
    }

    reaktionGleichung(text) {
        return this.reaktionAnswer(this.withTexts([text], this.module._core_reaktion_gleichung));
    }

    reaktionWaehlen(auswahl) {
        return this.reaktionAnswer(this.module._core_reaktion_waehlen(auswahl));
    }

    reaktionFeld(feld, text) {
        this.withTexts([text], (pointer, length) => this.module._core_reaktion_feld(feld, pointer, length));
    }

    // The texts an example gives k1, k2 and "Spielzüge".
    reaktionHauptfelder() {
        return [0, 1, 2].map((feld) => this.module.UTF8ToString(this.module._core_reaktion_hauptfeld(feld)));
    }

    reaktionBerechnen(k1, k2, z) {
        return this.reaktionAnswer(this.withTexts([k1, k2, z], this.module._core_reaktion_berechnen));
    }

    reaktionStoerungHinzufuegen() {
        return this.reaktionAnswer(this.module._core_reaktion_stoerung_hinzufuegen());
    }

    reaktionStoerungEntfernen(zeile) {
        return this.reaktionAnswer(this.module._core_reaktion_stoerung_entfernen(zeile));
    }

    reaktionStoerungTippen(zeile, spalte, text) {
        this.withTexts([text], (pointer, length) =>
            this.module._core_reaktion_stoerung_tippen(zeile, spalte, pointer, length));
    }

    // A line of the run's list under its heading: its cells.
    reaktionZeile(zeile) {
        return this.module.UTF8ToString(this.module._core_reaktion_zeile(zeile)).split("\t");
    }

    reaktionMesswerteTippen(text) {
        this.withTexts([text], this.module._core_reaktion_messwerte_tippen);
    }

    reaktionEinzeichnen(text) {
        return this.reaktionAnswer(this.withTexts([text], this.module._core_reaktion_einzeichnen));
    }

    reaktionAnpassen(text) {
        return this.reaktionAnswer(this.withTexts([text], this.module._core_reaktion_anpassen));
    }

    reaktionMesswerteText() {
        return this.module.UTF8ToString(this.module._core_reaktion_messwerte_text());
    }

    reaktionQUndK(an) {
        return this.reaktionAnswer(this.module._core_reaktion_q_und_k(an ? 1 : 0));
    }

    reaktionUebergaenge(an) {
        return this.reaktionAnswer(this.module._core_reaktion_uebergaenge(an ? 1 : 0));
    }

    reaktionLeeren() {
        return this.reaktionAnswer(this.module._core_reaktion_leeren());
    }

    reaktionEntfernen(zeile) {
        return this.reaktionAnswer(this.module._core_reaktion_entfernen(zeile));
    }

    reaktionRueckgaengig() {
        return this.reaktionAnswer(this.module._core_reaktion_rueckgaengig());
    }

    reaktionTabellenText() {
        return this.module.UTF8ToString(this.module._core_reaktion_tabellen_text());
    }

    reaktionVergleichen(zeile, an) {
        return this.reaktionAnswer(this.module._core_reaktion_vergleichen(zeile, an ? 1 : 0));
    }

    // Each curve's segments, four numbers each.
    reaktionSegments(compared, width, height, pixelRatio) {
        const m = this.module;
        const at = m._core_reaktion_segments(compared ? 1 : 0, width, height, pixelRatio) >> 3;
        const curves = m.HEAPF64[at];
        const lines = [];
        let from = at + 1 + curves;
        for (let i = 0; i < curves; i++) {
            const count = m.HEAPF64[at + 1 + i];
            lines.push(m.HEAPF64.subarray(from, from + 4 * count));
            from += 4 * count;
        }
        return lines;
    }
}
