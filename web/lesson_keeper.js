// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the lesson in the browser's own storage, so that a reload, a tab the
// browser put to sleep, a closed browser or a crash loses nothing: written
// at once after each change, and again when the page is hidden. The core
// writes and reads the lesson; this only stores it, says what came back,
// and makes sure two tabs never overwrite each other's work.
import { sharedText } from "./core.js";

const KEY = "dornavel-stunde";
const ASIDE = "dornavel-stunde-unlesbar";


// The browser's storage, or null where it refuses it (site data blocked, a
// private window, a page from a file in a browser that gives it none).
function openStorage() {
    try {
        const storage = window.localStorage;
        storage.setItem(`${KEY}-probe`, "1");
        storage.removeItem(`${KEY}-probe`);
        return storage;
    } catch {
        return null;
    }
}

export class LessonKeeper {
    // fields: the five inputs; measured(): the "Messwerte" area's text;
    // shown(answer): draws what a change of the whole lesson changed.
    constructor(core, fields, measured, shown) {
        this.core = core;
        this.fields = fields;
        this.measured = measured;
        this.shown = shown;
        this.storage = openStorage();
        this.keeping = false;
        this.written = null;
        this.unreadable = false;
        this.saidNotKept = false;
        this.line = document.getElementById("stunde_zeile");
        this.box = document.getElementById("stunde");
        this.undoButton = document.getElementById("stunde_zuruecknehmen");
        this.takeOverButton = document.getElementById("hier_weiterarbeiten");
        document.getElementById("neu_beginnen").addEventListener("click", () => this.beginAnew());
        this.undoButton.addEventListener("click", () => this.undo());
        this.takeOverButton.addEventListener("click", () => this.takeOver());
        // After whatever a person did, once its own handlers ran.
        for (const kind of ["input", "change", "click", "keyup"])
            addEventListener(kind, () => this.changed());
        addEventListener("pagehide", () => this.write());
        document.addEventListener("visibilitychange", () => {
            if (document.visibilityState === "hidden")
                this.write();
        });
    }

    texts() {
        return this.fields.map((field) => field.value);
    }

    // At the start, before a task link: the lesson kept comes back, and this
    // tab keeps it from now on, unless another tab of the page does.
    async start() {
        if (!this.storage) {
            this.notKept();
            return;
        }
        this.restore();
        // What the page starts with is not written until something changes:
        // a kept lesson that cannot be read stays as it is until then.
        this.written ??= this.core.lesson(this.texts(), this.measured());
        if (!navigator.locks) {
            this.keeping = true;
            return;
        }
        // A tab reloaded may still see its own lock for a moment, as the
        // browser releases it: a lock not granted by then is another tab's.
        const waited = new AbortController();
        const timer = setTimeout(() => waited.abort(), 500);
        await new Promise((granted) => {
            navigator.locks.request(KEY, { signal: waited.signal }, () => {
                clearTimeout(timer);
                this.keeping = true;
                granted();
                return new Promise(() => {});
            }).catch(() => {
                granted();
                if (this.keeping)
                    this.lost();
                else
                    this.otherTab(sharedText("anderer_tab"));
            });
        });
    }

    restore() {
        let text = null;
        try {
            text = this.storage.getItem(KEY);
        } catch {
            this.notKept();
            return;
        }
        if (text === null)
            return;
        const answer = this.core.restoreLesson(text);
        if (answer.message) {
            // Not overwritten: put aside whole before the next change is kept.
            this.unreadable = true;
            this.say(answer.message);
            return;
        }
        this.written = text;
        this.shown({ ...answer, message: "" });
        const words = this.core.lessonWords();
        if (words)
            this.say(words);
    }

    // "Hier weiterarbeiten": this tab takes the lesson as the other one kept
    // it, and keeps it from now on; the other one is told.
    takeOver() {
        navigator.locks.request(KEY, { steal: true }, () => {
            this.keeping = true;
            this.takeOverButton.hidden = true;
            this.restore();
            if (!this.core.lessonWords())
                this.say(sharedText("hier_aufbewahrt"));
            document.getElementById("neu_beginnen").focus();
            return new Promise(() => {});
        }).catch(() => this.lost());
    }

    lost() {
        this.keeping = false;
        this.otherTab(sharedText("anderer_tab_weiter"));
    }

    otherTab(text) {
        this.say(text);
        this.takeOverButton.hidden = false;
    }

    notKept() {
        if (this.saidNotKept)
            return;
        this.saidNotKept = true;
        this.keeping = false;
        this.say(sharedText("stunde_nicht_aufbewahrt"));
    }

    say(text) {
        this.box.hidden = false;
        this.line.textContent = text;
    }

    // Kept at once; "Rückgängig" goes once it can no longer take the last
    // step back.
    changed() {
        this.write();
        if (!this.undoButton.hidden && !this.core.lessonUndoable(this.texts(), this.measured())) {
            if (document.activeElement === this.undoButton)
                document.getElementById("neu_beginnen").focus();
            this.undoButton.hidden = true;
        }
    }

    write() {
        if (!this.keeping)
            return;
        const text = this.core.lesson(this.texts(), this.measured());
        if (text === this.written)
            return;
        try {
            if (this.unreadable) {
                this.storage.setItem(ASIDE, this.storage.getItem(KEY) ?? "");
                this.unreadable = false;
            }
            this.storage.setItem(KEY, text);
            this.written = text;
        } catch {
            this.notKept();
        }
    }

    // What replaced the whole lesson: drawn, said, and kept.
    replaced(answer) {
        this.shown(answer);
        if (answer.changed === 0)
            return;
        this.say(this.core.lessonWords());
        this.undoButton.hidden = !this.core.lessonUndoable(this.texts(), this.measured());
        this.write();
    }

    beginAnew() {
        this.replaced(this.core.beginAnew(this.texts(), this.measured()));
        this.fields[0].focus();
    }

    undo() {
        if (!this.core.lessonUndoable(this.texts(), this.measured()))
            return;
        this.replaced(this.core.undoLesson(this.texts(), this.measured()));
        document.getElementById("neu_beginnen").focus();
    }

    // Files in one step: from the file input, a drop. Of a file larger than
    // a lesson can be, only as much as tells the core so is read; one the
    // browser does not read (a folder dropped, a file gone) is named.
    async open(fileList) {
        const most = this.core.lessonFileLimit() + 1;
        const files = await Promise.all([...fileList].map(async (file) => {
            try {
                return { name: file.name, text: await file.slice(0, most).text(), reason: "" };
            } catch (error) {
                return { name: file.name, text: "", reason: error.message || String(error) };
            }
        }));
        if (files.length > 0)
            this.replaced(this.core.openFiles(files, this.texts(), this.measured()));
    }

    // "Speichern": the whole lesson as a file, through the browser's
    // downloads, named by the day and the group.
    save(group) {
        const now = new Date();
        const day = [now.getFullYear(), now.getMonth() + 1, now.getDate()].map((n) => String(n).padStart(2, "0")).join("-");
        const name = this.core.lessonFileName(day, group);
        const blob = new Blob([this.core.lesson(this.texts(), this.measured())], { type: "text/plain;charset=utf-8" });
        const link = document.createElement("a");
        link.href = window.URL.createObjectURL(blob);
        link.download = name;
        link.hidden = true;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => window.URL.revokeObjectURL(link.href), 60000);
        this.say(this.core.savedWords(name));
    }
}
