// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The region "Reaktion": an example or a typed equation, the fields the core
// names for it, its run as a list, curves and words, and a table of rows for
// each reaction. k1, k2 and "Spielzüge" are the window's fields. Everything
// shown comes from the core's description; what is typed goes to the core.
import { ReaktionsTeil, sharedText } from "./core.js";
import { drawDecades } from "./curve_plot.js";

const element = (id) => document.getElementById(id);

// Told apart by their dashes first; the colours help where they can be seen.
const KURVEN_FARBEN = ["#000000", "#005ab5", "#ad2e00", "#00703c"];
const VERGLICHEN_FARBE = "#707070";

export class ReaktionRegion {
    constructor(core, fields, messages, announcer, changed) {
        this.core = core;
        this.fields = fields;
        this.messages = messages;
        this.announcer = announcer;
        this.changed = changed;
        this.gleichung = element("reaktion_gleichung");
        this.beispiele = element("reaktion_beispiele");
        this.felder = element("reaktion_felder");
        this.einheiten = element("reaktion_einheiten");
        this.stoerungen = element("reaktion_stoerungen");
        this.hinzufuegen = element("reaktion_stoerung_hinzufuegen");
        this.voll = element("reaktion_stoerungen_voll");
        this.worte = element("reaktion_worte");
        this.lauf = element("reaktion_lauf");
        this.liste = this.lauf.querySelector("table");
        this.rahmen = this.lauf.querySelector(".reaktion_liste");
        this.anzahl = 0;
        this.spaltenzahl = 1;
        this.zeilenhoehe = 24;
        this.rahmen.addEventListener("scroll", () => this.zeilenZeigen(), { passive: true });
        this.canvas = element("reaktion_diagramm");
        this.tabellen = element("reaktion_tabellen");
        this.leer = element("reaktion_messreihe_leer");
        this.status = element("reaktion_status");
        this.hinweis = element("hauptfelder_hinweis");
        this.kurven = [];
        this.achse = [];
        this.copyAsked = false;

        element("reaktion_uebernehmen").addEventListener("click", () => this.gleichungUebernehmen());
        this.gleichung.addEventListener("keydown", (event) => {
            if (event.key === "Enter") {
                event.preventDefault();
                this.gleichungUebernehmen();
            }
        });
        this.beispiele.addEventListener("change", () => this.waehlen(this.beispiele.selectedIndex));
        element("reaktion_berechnung").addEventListener("click", () => this.berechnen());
        this.qUndK = element("reaktion_q_und_k");
        // A view switched: its words heard, as the plot now shows them.
        this.qUndK.addEventListener("click", () => {
            this.zeigen(this.core.reaktionQUndK(this.qUndK.getAttribute("aria-pressed") !== "true"));
            this.announcer.announce(this.beschreibung.worte);
        });
        this.uebergaenge = element("reaktion_uebergaenge");
        this.uebergaenge.addEventListener("click", () => {
            this.zeigen(this.core.reaktionUebergaenge(this.uebergaenge.getAttribute("aria-pressed") !== "true"));
            this.announcer.announce(this.beschreibung.worte);
        });
        this.messwerteBereich = element("reaktion_messwerte_bereich");
        this.messwerte = element("reaktion_messwerte");
        this.messwerteWorte = element("reaktion_messwerte_worte");
        this.uebernehmen = element("reaktion_anpassung_uebernehmen");
        this.messwerte.addEventListener("input", () => {
            this.core.reaktionMesswerteTippen(this.messwerte.value);
            this.changed();
        });
        element("reaktion_einzeichnen").addEventListener("click", () =>
            this.zeigen(this.core.reaktionEinzeichnen(this.messwerte.value)));
        element("reaktion_anpassen").addEventListener("click", () =>
            this.zeigen(this.core.reaktionAnpassen(this.messwerte.value)));
        // The fitted k1 and k2 into the window's fields.
        this.uebernehmen.addEventListener("click", () => {
            this.beschreibung.angepasst.forEach((text, i) => this.fields[2 + i].value = text);
            this.changed();
        });
        this.hinzufuegen.addEventListener("click", () => {
            this.zeigen(this.core.reaktionStoerungHinzufuegen());
            this.stoerungen.querySelector("fieldset:last-child input")?.focus();
        });
        element("reaktion_messreihe_leeren").addEventListener("click", () => this.zeigen(this.core.reaktionLeeren()));
        this.rueckgaengig = element("reaktion_messreihe_rueckgaengig");
        this.rueckgaengig.addEventListener("click", () => {
            this.zeigen(this.core.reaktionRueckgaengig());
            element("reaktion_messreihe_kopieren").focus();
        });
        element("reaktion_messreihe_kopieren").addEventListener("click", () => this.copyAll());
        document.addEventListener("copy", (event) => {
            if (!this.copyAsked)
                return;
            event.preventDefault();
            event.clipboardData.setData("text/plain", this.core.reaktionTabellenText());
        });
        new ResizeObserver(() => this.draw()).observe(this.canvas);
        this.alles();
    }

    // The game is chosen: the window's five fields run it.
    get spiel() {
        return this.beschreibung.spiel;
    }

    gleichungUebernehmen() {
        this.zeigen(this.core.reaktionGleichung(this.gleichung.value));
    }

    waehlen(auswahl) {
        this.zeigen(this.core.reaktionWaehlen(auswahl));
        // An example brings its k1, k2 and turns into the window's fields.
        if (auswahl > 0) {
            this.core.reaktionHauptfelder().forEach((text, i) => this.fields[2 + i].value = text);
            this.changed();
        }
    }

    berechnen() {
        const answer = this.core.reaktionBerechnen(this.fields[2].value, this.fields[3].value, this.fields[4].value);
        this.zeigen(answer);
        // The run is shown here, under the window: brought into view.
        if (answer.changed & ReaktionsTeil.lauf) {
            this.announcer.announce(this.beschreibung.worte);
            this.lauf.scrollIntoView({ block: "nearest" });
        }
    }

    // The whole region anew, as after a lesson came back: nothing new to keep.
    alles() {
        this.zeigen({ changed: ReaktionsTeil.felder | ReaktionsTeil.lauf | ReaktionsTeil.reihe, message: "" }, false);
    }

    // Draws what an action changed and shows its message.
    zeigen({ changed, message }, kept = true) {
        const b = this.core.reaktion((changed & ReaktionsTeil.lauf) !== 0);
        this.beschreibung = b;
        if (changed & ReaktionsTeil.felder)
            this.felderZeigen(b);
        if (changed & ReaktionsTeil.lauf)
            this.laufZeigen(b);
        if (changed & ReaktionsTeil.reihe)
            this.reiheZeigen(b);
        if (changed && kept)
            this.changed();
        if (message)
            this.messages.zeigeMeldung(message);
    }

    felderZeigen(b) {
        this.gleichung.value = b.spiel ? b.namen[0] : b.gleichung;
        if (this.beispiele.options.length !== b.namen.length)
            this.beispiele.replaceChildren(...b.namen.map((name) => new Option(name)));
        if (b.auswahl >= 0)
            this.beispiele.selectedIndex = b.auswahl;
        this.felder.replaceChildren(...b.felder.map((feld, i) => {
            const label = document.createElement("label");
            const input = document.createElement("input");
            input.type = "text";
            input.id = `reaktion_${feld.name}`;
            input.value = feld.text;
            input.autocomplete = "off";
            input.spellcheck = false;
            input.addEventListener("input", () => {
                this.core.reaktionFeld(i, input.value);
                this.changed();
            });
            label.append(feld.beschriftung, input);
            return label;
        }));
        this.einheiten.textContent = b.einheiten;
        this.einheiten.hidden = b.spiel;
        this.qUndK.hidden = b.spiel;
        this.uebergaenge.hidden = b.spiel;
        this.messwerteBereich.hidden = b.spiel;
        const text = this.core.reaktionMesswerteText();
        if (this.messwerte.value !== text)
            this.messwerte.value = text;
        this.stoerungenZeigen(b);
        // The window's fields for A and B while a reaction is typed.
        this.hinweis.textContent = b.hinweis;
        for (const field of this.fields.slice(0, 2)) {
            field.readOnly = !b.spiel;
            if (b.spiel) {
                field.removeAttribute("aria-describedby");
                field.removeAttribute("title");
            } else {
                field.setAttribute("aria-describedby", "hauptfelder_hinweis");
                field.title = b.hinweis;
            }
        }
    }

    // A row of labelled fields for each disturbance, in the core's columns,
    // with "Entfernen"; on a phone the fields wrap under each other.
    stoerungenZeigen(b) {
        this.stoerungen.replaceChildren(...b.stoerungen.map((zeile, z) => {
            const fieldset = document.createElement("fieldset");
            const legend = document.createElement("legend");
            legend.textContent = `Störung ${z + 1}`;
            fieldset.append(legend);
            b.stoerung_spalten.forEach((spalte, s) => {
                const label = document.createElement("label");
                const input = document.createElement("input");
                input.type = "text";
                input.id = `reaktion_stoerung${z + 1}_${spalte.name}`;
                input.value = zeile[s];
                input.autocomplete = "off";
                input.spellcheck = false;
                input.setAttribute("aria-label", `Störung ${z + 1}, ${spalte.beschriftung}`);
                input.addEventListener("input", () => {
                    this.core.reaktionStoerungTippen(z, s, input.value);
                    this.changed();
                });
                label.append(spalte.beschriftung, input);
                fieldset.append(label);
            });
            const entfernen = document.createElement("button");
            entfernen.type = "button";
            entfernen.id = `reaktion_stoerung${z + 1}_entfernen`;
            entfernen.textContent = sharedText("entfernen");
            entfernen.setAttribute("aria-label", `Störung ${z + 1} entfernen`);
            entfernen.addEventListener("click", () => {
                this.zeigen(this.core.reaktionStoerungEntfernen(z));
                this.hinzufuegen.focus();
            });
            fieldset.append(entfernen);
            return fieldset;
        }));
        this.hinzufuegen.hidden = b.spiel;
        this.hinzufuegen.disabled = b.voll !== "";
        this.voll.textContent = b.voll;
        this.voll.hidden = b.voll === "";
        if (b.voll)
            this.hinzufuegen.setAttribute("aria-describedby", "reaktion_stoerungen_voll");
        else
            this.hinzufuegen.removeAttribute("aria-describedby");
    }

    laufZeigen(b) {
        const kopf = b.kopf ?? [];
        this.lauf.hidden = kopf.length === 0;
        this.worte.hidden = b.worte === "";
        this.worte.textContent = b.worte;
        // Each column as wide as its longest text, so that the rows drawn
        // while scrolling never change the widths.
        const spalten = document.createElement("colgroup");
        for (const breite of b.breiten ?? []) {
            const col = document.createElement("col");
            col.style.width = `${breite + 2}ch`;
            spalten.append(col);
        }
        this.liste.querySelector("colgroup")?.remove();
        this.liste.prepend(spalten);
        const head = document.createElement("tr");
        head.setAttribute("aria-rowindex", "1");
        for (const text of kopf) {
            const th = document.createElement("th");
            th.scope = "col";
            th.textContent = text;
            head.append(th);
        }
        this.liste.tHead.replaceChildren(head);
        if (kopf.length)
            this.liste.setAttribute("aria-rowcount", String(b.listenzeilen + 1));
        else
            this.liste.removeAttribute("aria-rowcount");
        // The same lines and columns as before (a run of as many turns) keep
        // their rows, which take the new texts; else they are made anew.
        if (this.anzahl !== (b.listenzeilen ?? 0) || this.spaltenzahl !== kopf.length)
            this.fenster = null;
        this.anzahl = b.listenzeilen ?? 0;
        this.spaltenzahl = kopf.length;
        this.texteNeu = true;
        this.rahmen.scrollTop = 0;
        this.zeilenZeigen();
        this.kurven = b.kurven;
        this.verglichen = b.vergleich;
        this.vergleichName = b.vergleich_name;
        // Which rows are compared: the grey curves change with it, the
        // scale or the plot's size, not with a click that runs the same.
        const verglichen = b.tabellen.map((t) => t.nummern.filter((n, i) => t.verglichen[i] === 1).join(","));
        this.vergleichSchluessel = `${b.skala}/${b.letzter}/${verglichen.join(";")}`;
        this.achse = b.achse;
        this.marken = b.marken;
        this.mengeOben = b.skala;
        this.anzahlSpielzuege = b.letzter;
        this.messwerteWorte.textContent = b.messwerte_worte;
        this.uebernehmen.disabled = b.angepasst.length === 0;
        this.qUndK.setAttribute("aria-pressed", String(b.q_und_k));
        this.uebergaenge.setAttribute("aria-pressed", String(b.uebergaenge));
        this.draw();
    }

    // The rows in view and some around them; the others' height stands in
    // two empty rows, so that a run of 10000 turns is drawn at once and
    // scrolls as one table. Each row says its place in the whole.
    zeilenZeigen() {
        const anzahl = this.anzahl;
        const hoehe = this.zeilenhoehe;
        const erste = Math.max(0, Math.floor(this.rahmen.scrollTop / hoehe) - 20);
        const letzte = Math.min(anzahl, erste + Math.ceil(this.rahmen.clientHeight / hoehe) + 40);
        if (this.fenster?.[0] === erste && this.fenster?.[1] === letzte) {
            if (this.texteNeu) {
                this.texteNeu = false;
                this.liste.tBodies[0].querySelectorAll("tr:not(.abstand)").forEach((tr, k) => {
                    this.core.reaktionZeile(erste + k).forEach((text, spalte) => {
                        if (tr.cells[spalte].textContent !== text)
                            tr.cells[spalte].textContent = text;
                    });
                });
            }
            return;
        }
        this.texteNeu = false;
        this.fenster = [erste, letzte];
        const abstand = (zeilen) => {
            const tr = document.createElement("tr");
            tr.className = "abstand";
            tr.setAttribute("aria-hidden", "true");
            const td = tr.insertCell();
            td.colSpan = Math.max(1, this.spaltenzahl);
            td.style.height = `${zeilen * hoehe}px`;
            return tr;
        };
        const body = document.createDocumentFragment();
        if (erste > 0)
            body.append(abstand(erste));
        for (let i = erste; i < letzte; ++i) {
            const tr = document.createElement("tr");
            tr.setAttribute("aria-rowindex", String(i + 2));
            for (const text of this.core.reaktionZeile(i))
                tr.insertCell().textContent = text;
            body.append(tr);
        }
        if (letzte < anzahl)
            body.append(abstand(anzahl - letzte));
        this.liste.tBodies[0].replaceChildren(body);
        // The height of a row as the page draws it, once it shows.
        const gemessen = this.liste.tBodies[0].querySelector("tr:not(.abstand)")?.getBoundingClientRect().height;
        if (gemessen && Math.abs(gemessen - hoehe) > 0.5) {
            this.zeilenhoehe = gemessen;
            this.fenster = null;
            this.zeilenZeigen();
        }
    }

    reiheZeigen(b) {
        this.leer.textContent = b.leer;
        this.leer.hidden = b.tabellen.length > 0;
        this.rueckgaengig.hidden = !b.rueckgaengig;
        this.status.textContent = b.reihe_worte;
        this.tabellen.replaceChildren(...b.tabellen.map((t) => {
            const rahmen = document.createElement("div");
            rahmen.className = "messreihe_rahmen";
            rahmen.tabIndex = 0;
            rahmen.setAttribute("role", "region");
            rahmen.setAttribute("aria-label", t.reaktion);
            const table = document.createElement("table");
            table.createCaption().textContent = t.reaktion;
            const head = table.createTHead().insertRow();
            for (const spalte of [sharedText("vergleichen"), ...t.spalten, sharedText("entfernen")]) {
                const th = document.createElement("th");
                th.scope = "col";
                th.textContent = spalte;
                head.append(th);
            }
            const body = table.createTBody();
            t.zeilen.forEach((zeile, i) => {
                const tr = body.insertRow();
                const lauf = tr.insertCell();
                const label = document.createElement("label");
                // A row of another reaction than the one typed has no box.
                if (t.verglichen[i] >= 0) {
                    const box = document.createElement("input");
                    box.type = "checkbox";
                    box.checked = t.verglichen[i] === 1;
                    box.addEventListener("change", () => {
                        const answer = this.core.reaktionVergleichen(t.nummern[i], box.checked);
                        if (answer.message)
                            box.checked = !box.checked;
                        this.zeigen(answer);
                    });
                    label.append(box);
                }
                label.append(t.laeufe[i]);
                lauf.append(label);
                for (const zelle of zeile)
                    tr.insertCell().textContent = zelle;
                // Its table goes with the row: the focus to "Rückgängig".
                const weg = document.createElement("button");
                weg.type = "button";
                weg.textContent = sharedText("entfernen");
                weg.setAttribute("aria-label", t.entfernen[i]);
                weg.addEventListener("click", () => {
                    this.zeigen(this.core.reaktionEntfernen(t.nummern[i]));
                    this.rueckgaengig.focus();
                });
                tr.insertCell().append(weg);
            });
            rahmen.append(table);
            if (!t.hinweis)
                return rahmen;
            // What its rows at several temperatures give, under it.
            const hinweis = document.createElement("p");
            hinweis.textContent = t.hinweis;
            hinweis.className = "reaktion_hinweis";
            const teil = document.createElement("div");
            teil.append(rahmen, hinweis);
            return teil;
        }));
    }

    copyAll() {
        this.copyAsked = true;
        const copied = document.execCommand("copy");
        this.copyAsked = false;
        const zeilen = this.beschreibung.tabellen.reduce((n, t) => n + t.zeilen.length, 0);
        this.status.textContent = !copied
            ? "Der Browser lässt nichts in die Zwischenablage: die Tabellen markieren und mit Strg+C kopieren."
            : this.core.copiedWords(zeilen);
    }

    // The curves on a canvas of one pixel per device pixel, with a key.
    draw() {
        const box = this.canvas.getBoundingClientRect();
        const width = Math.max(0, box.width - 2 * this.canvas.clientLeft);
        const height = Math.max(0, box.height - 2 * this.canvas.clientTop);
        if (this.kurven.length === 0 || width <= 0 || height <= 0)
            return;
        const ratio = devicePixelRatio;
        // A new size takes new memory; the same size is only painted over.
        if (this.canvas.width !== Math.round(width * ratio) || this.canvas.height !== Math.round(height * ratio)) {
            this.canvas.width = Math.round(width * ratio);
            this.canvas.height = Math.round(height * ratio);
        }
        const context = this.canvas.getContext("2d");
        const style = getComputedStyle(this.canvas);
        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        context.fillStyle = style.backgroundColor;
        context.fillRect(0, 0, width, height);
        context.lineWidth = 2;
        const forced = matchMedia("(forced-colors: active)").matches;
        const curve = (lines, on = context) => {
            on.beginPath();
            for (let j = 0; j < lines.length; j += 4) {
                if (j === 0 || lines[j] !== lines[j - 2] || lines[j + 1] !== lines[j - 1])
                    on.moveTo(lines[j], lines[j + 1]);
                on.lineTo(lines[j + 2], lines[j + 3]);
            }
            on.stroke();
        };
        // The compared runs under the run, grey and thinner, in the same
        // dashes as their species.
        if (this.verglichen > 0) {
            // Drawn once into a picture of their own, then only copied.
            const key = `${this.vergleichSchluessel}/${this.canvas.width}x${this.canvas.height}/${forced}`;
            if (this.grauSchluessel !== key) {
                this.grau ??= document.createElement("canvas");
                this.grau.width = this.canvas.width;
                this.grau.height = this.canvas.height;
                const grau = this.grau.getContext("2d");
                grau.setTransform(ratio, 0, 0, ratio, 0, 0);
                grau.lineWidth = 1;
                grau.strokeStyle = forced ? style.color : VERGLICHEN_FARBE;
                this.core.reaktionSegments(true, width, height, ratio).forEach((lines, i) => {
                    grau.setLineDash(this.kurven[i % this.kurven.length].striche.map((n) => 2 * n));
                    curve(lines, grau);
                });
                this.grauSchluessel = key;
            }
            context.drawImage(this.grau, 0, 0, width, height);
        }
        context.lineWidth = 2;
        const lines = this.core.reaktionSegments(false, width, height, ratio);
        this.kurven.forEach((kurve, i) => {
            context.strokeStyle = forced ? style.color : KURVEN_FARBEN[i % KURVEN_FARBEN.length];
            context.setLineDash(kurve.striche.map((n) => 2 * n));
            curve(lines[i] ?? []);
        });
        drawDecades(context, height, style, this.achse);
        this.drawMarks(context, width, height, forced, style);
        this.drawKey(context, width, style, forced);
    }

    // Each measured value at its turn and amount, in its species' colour
    // and shape: a square, a cross, a circle, a triangle.
    drawMarks(context, width, height, forced, style) {
        const turns = this.anzahlSpielzuege;
        if (!this.marken?.length || !(turns > 0) || !(this.mengeOben > 0))
            return;
        context.setLineDash([]);
        context.lineWidth = 1.5;
        const r = 3.5;
        for (const [spielzug, menge, stoff] of this.marken) {
            const x = width * spielzug / turns;
            const y = height * (1 - menge / this.mengeOben);
            context.strokeStyle = forced ? style.color : KURVEN_FARBEN[stoff % KURVEN_FARBEN.length];
            context.beginPath();
            if (stoff % 4 === 0) {
                context.rect(x - r, y - r, 2 * r, 2 * r);
            } else if (stoff % 4 === 1) {
                context.moveTo(x - r, y - r);
                context.lineTo(x + r, y + r);
                context.moveTo(x - r, y + r);
                context.lineTo(x + r, y - r);
            } else if (stoff % 4 === 2) {
                context.arc(x, y, r, 0, 2 * Math.PI);
            } else {
                context.moveTo(x, y - r);
                context.lineTo(x + r, y + r);
                context.lineTo(x - r, y + r);
                context.closePath();
            }
            context.stroke();
        }
    }

    drawKey(context, width, style, forced) {
        context.font = `${style.fontSize} ${style.fontFamily}`;
        const line = parseFloat(style.fontSize) * 1.3;
        const sample = 3 * line;
        const entries = this.kurven.map((k, i) => ({ name: k.name, striche: k.striche, width: 2,
            colour: forced ? style.color : KURVEN_FARBEN[i % KURVEN_FARBEN.length] }));
        if (this.vergleichName)
            entries.push({ name: this.vergleichName, striche: [], width: 1, colour: forced ? style.color : VERGLICHEN_FARBE });
        const textWidth = Math.max(...entries.map((k) => context.measureText(k.name).width));
        const left = width - textWidth - sample - 1.5 * line;
        const top = 0.25 * line;
        context.setLineDash([]);
        context.lineWidth = 1;
        context.fillStyle = style.backgroundColor;
        context.strokeStyle = "#a0a0a0";
        context.fillRect(left, top, textWidth + sample + line, line * (entries.length + 0.5));
        context.strokeRect(left, top, textWidth + sample + line, line * (entries.length + 0.5));
        context.textBaseline = "middle";
        entries.forEach((entry, i) => {
            const y = top + line * (i + 0.75);
            context.lineWidth = entry.width;
            context.strokeStyle = entry.colour;
            context.setLineDash(entry.striche.map((n) => 2 * n));
            context.beginPath();
            context.moveTo(left + 0.5 * line, y);
            context.lineTo(left + sample, y);
            context.stroke();
            context.fillStyle = style.color;
            context.fillText(entry.name, left + sample + 0.5 * line, y);
        });
        context.setLineDash([]);
    }
}
