// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start: the core is loaded, and the two buttons get their
// handlers, as the window's do. The fields, the list and the plot follow the
// window's keyboard order; nothing typed is ever changed.
import { Announcer } from "./announcer.js";
import { ContextMenu } from "./context_menu.js";
import { Core, sharedText, Teil, unpackedBlock } from "./core.js";
import { CurvePlot } from "./curve_plot.js";
import { closeModal, MessageBox, showModal } from "./message_box.js";
import { MessreiheTable } from "./messreihe.js";
import { Stoerungen } from "./stoerungen.js";
import { MesswerteArea } from "./messwerte.js";
import { Protokoll } from "./protokoll.js";
import { ReaktionRegion } from "./reaktion.js";
import { LessonKeeper } from "./lesson_keeper.js";
import { Sammeln } from "./sammeln.js";
import { TaskShare } from "./task_share.js";
import { TurnList } from "./turn_list.js";
import { VorhersagePanel } from "./vorhersage.js";

const byId = (id) => document.getElementById(id);

// The window starts with the focus in the first field, unless the reader
// has already moved on with Tab. Set here, not by the autofocus attribute,
// which some browsers apply late enough to take the focus back; at the
// first frame, so that the page's first layout is the browser's own and
// not forced into the script's start.
function focusFirstField() {
    if (!document.activeElement || document.activeElement === document.body)
        byId("text_a").focus({ preventScroll: true });
}
requestAnimationFrame(focusFirstField);

// The start is cut into short tasks, so that a slow tablet answers a touch
// between them: the core, then the window's controls, then the Messreihe's
// and the rest, then a task from the link. A
// button pressed before its handler is there is pressed again once it is.
const nextTask = () => new Promise((resolve) => setTimeout(resolve));
let pressedEarly = null;
const noteEarlyPress = (event) => {
    pressedEarly = event.currentTarget;
};
for (const id of ["berechnung", "hilfe"])
    byId(id).addEventListener("click", noteEarlyPress);

const core = await Core.load();
await nextTask();
const fields = ["text_a", "text_b", "text_k1", "text_k2", "text_z"].map(byId);
const list_ausgabe = new TurnList(byId("list_ausgabe"), core);
const diagramm = new CurvePlot(byId("diagramm"), byId("diagramm_beschreibung"), core);
const messages = new MessageBox(byId("meldung"));
const announcer = new Announcer(byId("announcer"));
const menu = new ContextMenu(byId("kontextmenue"));
await nextTask();
const stoerungen = new Stoerungen(byId("stoerungen"), core);
const messreihe = new MessreiheTable(byId("messreihe"), core, () => diagramm.grafik());
const messwerte = new MesswerteArea(core, fields, messages, announcer, () => diagramm.grafik(), () => berechnung_Click());
// A fit made under other disturbances is no longer taken over.
stoerungen.changed = () => messwerte.checkFit();

const lesehinweis = byId("lesehinweis");
const uebergaenge = byId("uebergaenge");
const qUndK = byId("q_und_k");
const regelNacheinander = byId("regel_nacheinander");
const regelGleichzeitig = byId("regel_gleichzeitig");
const listeLeer = byId("liste_leer");

let keeper = null;
const reaktion = new ReaktionRegion(core, fields, messages, announcer, () => keeper?.changed());
// "Vorhersage abgeben": where the link asked for its run, it comes with it.
const vorhersage = new VorhersagePanel(core, () => keeper?.changed(), () => zeigen(core.vorhersageAbgeben(fieldValues())));

// Draws what an action of the core changed, and shows its message.
function zeigen({ changed, message, announcement }) {
    if (changed & Teil.felder)
        core.fieldTexts().forEach((text, i) => {
            if (text !== null)
                fields[i].value = text;
        });
    if (changed & Teil.stoerungen)
        stoerungen.setzen(core.disturbanceTexts());
    if (changed & Teil.reaktion)
        reaktion.alles();
    if (changed & (Teil.vorhersage | Teil.lauf))
        vorhersage.aktualisieren();
    if (changed & Teil.messwerte)
        messwerte.fromTask(core.measuredText());
    const run = (changed & Teil.lauf) !== 0 && core.hasRun();
    if (run)
        list_ausgabe.werte();
    else if (changed & (Teil.lauf | Teil.liste))
        list_ausgabe.clear();
    listeLeer.textContent = core.emptyListText();
    // The plot measures its canvas before the Messreihe grows, so that the
    // page is not laid out once more with a thousand rows for it.
    if (changed & Teil.ansicht) {
        uebergaenge.setAttribute("aria-pressed", String(core.transfersShown()));
        qUndK.setAttribute("aria-pressed", String(core.qShown()));
        if (!run)
            list_ausgabe.benennen();
    }
    if (changed & Teil.regel)
        (core.ruleSimultaneous() ? regelGleichzeitig : regelNacheinander).checked = true;
    // A fit the core let go (its rule changed) takes its sentence along.
    if (changed & Teil.angepasst)
        messwerte.checkFit();
    if (changed & (Teil.lauf | Teil.vergleich | Teil.marken | Teil.ansicht))
        diagramm.grafik();
    if (changed & Teil.reihe)
        messreihe.aktualisieren();
    if (changed & Teil.lauf) {
        lesehinweis.textContent = core.readingHint();
        lesehinweis.hidden = lesehinweis.textContent === "";
    }
    // A blind student hears that the run is done without leaving "Berechnung".
    if (run)
        announcer.announce(core.runAnnouncement());
    else if (announcement)
        announcer.announce(announcement);
    else if (message || (changed & Teil.lauf))
        announcer.clear();
    if (message)
        messages.zeigeMeldung(message);
    // Kept at once, whatever brought the change: a click, a link, a code.
    keeper?.changed();
}

const fieldValues = () => fields.map((field) => field.value);

// With a reaction typed, "Berechnung" runs it in the region "Reaktion".
function berechnung_Click() {
    if (!reaktion.spiel) {
        reaktion.berechnen();
        return;
    }
    zeigen(core.compute(fieldValues()));
}

// The view "Übergänge" switched: the plot draws the two transfers, and a
// screen reader hears them.
function uebergaenge_Click() {
    zeigen(core.showTransfers(uebergaenge.getAttribute("aria-pressed") !== "true"));
}

// The view "Q und K" likewise: Q = B : A against K.
function q_und_k_Click() {
    zeigen(core.showQ(qUndK.getAttribute("aria-pressed") !== "true"));
}

function hilfe_Click() {
    announcer.clear();
    messages.zeigeMeldung(byId("hilfe_text").content.textContent);
}

// A browser that keeps the clipboard to itself is told so, with what to do.
async function bildKopieren() {
    if (!(await diagramm.bildKopieren()))
        messages.zeigeMeldung("Dieser Browser lässt kein Bild in die Zwischenablage. "
            + "Ein Bildschirmfoto nimmt die Kurven auf.");
}

// A task handed out as a link, applied by the core: its texts go into the
// fields as written, the run of an earlier task goes, its rows join the
// Messreihe once, and "Berechnung" runs if the link asks for it. A second
// link opened in the same tab, or Back and Forward between two, changes
// only the address's fragment. The share dialog, if open, shows the link
// for the new task.
function aufgabeAusLink() {
    if (location.hash.length <= 1)
        return;
    zeigen(core.applyTask(location.href, fieldValues()));
    teilen.felderGeaendert();
}

byId("berechnung").addEventListener("click", berechnung_Click);
byId("hilfe").addEventListener("click", hilfe_Click);
uebergaenge.addEventListener("click", uebergaenge_Click);
qUndK.addEventListener("click", q_und_k_Click);
// The rule for the next run, as chosen; a fit under the other one goes.
for (const choice of [regelNacheinander, regelGleichzeitig])
    choice.addEventListener("change", () => zeigen(core.chooseRule(regelGleichzeitig.checked)));
const teilen = new TaskShare(core, fields);
// The whole lesson replaced (kept, opened, begun anew): the Messreihe and
// the "Messwerte" area as it holds them, the rest as any action's.
keeper = new LessonKeeper(core, fields, () => byId("messwerte").value, (answer) => {
    zeigen({ ...answer, changed: answer.changed & ~(Teil.messwerte | Teil.reihe) });
    messreihe.show(0);
    messwerte.fromLesson(core.lessonMeasuredText());
    teilen.felderGeaendert();
});
const dateiOeffnen = byId("datei_oeffnen");
byId("speichern").addEventListener("click", () => keeper.save(byId("teilen_gruppe").value.trim()));
byId("oeffnen").addEventListener("click", () => dateiOeffnen.click());
dateiOeffnen.addEventListener("change", async () => {
    await keeper.open(dateiOeffnen.files);
    dateiOeffnen.value = "";
});
// Files dropped anywhere on the page open as "Öffnen" opens them.
addEventListener("dragover", (event) => {
    if (event.dataTransfer?.types.includes("Files"))
        event.preventDefault();
});
addEventListener("drop", (event) => {
    if (!event.dataTransfer?.files.length)
        return;
    event.preventDefault();
    keeper.open(event.dataTransfer.files);
});
addEventListener("keydown", (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey || document.querySelector("dialog[open]"))
        return;
    const key = event.key.toLowerCase();
    if (key === "s" || key === "o") {
        event.preventDefault();
        byId(key === "s" ? "speichern" : "oeffnen").click();
    }
});
new Sammeln(core, messreihe, zeigen);
byId("aufgabe_teilen").addEventListener("click", () => teilen.open());
// The browser's own Print (Ctrl+P, its menu) prints the same page.
const protokoll = new Protokoll(byId("protokoll"), core);
addEventListener("beforeprint", () => protokoll.fill());
byId("protokoll_drucken").addEventListener("click", () => {
    protokoll.fill();
    print();
});
window.addEventListener("hashchange", aufgabeAusLink);

menu.attach(list_ausgabe.element, () => [
    { text: sharedText("kopieren"), enabled: list_ausgabe.hasSelection(), action: () => document.execCommand("copy") },
    { text: sharedText("alles_auswaehlen"), enabled: list_ausgabe.count > 0, action: () => list_ausgabe.selectAll() },
], () => {
    const line = byId(list_ausgabe.idOf(list_ausgabe.current))?.getBoundingClientRect();
    const box = list_ausgabe.element.getBoundingClientRect();
    return line ? { x: line.left, y: line.bottom } : { x: box.left, y: box.top };
});
menu.attach(diagramm.canvas, () => [
    { text: sharedText("bild_kopieren"), enabled: core.imageCopyable(), action: bildKopieren },
], () => {
    const box = diagramm.canvas.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
});
diagramm.canvas.addEventListener("keydown", (event) => {
    if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === "c") {
        event.preventDefault();
        bildKopieren();
    }
});

const lizenzen = byId("lizenzen");
unpackedBlock("gpl_packed").then((bytes) => byId("gpl_text").textContent = new TextDecoder().decode(bytes));
unpackedBlock("lgpl_packed").then((bytes) => byId("lgpl_text").textContent = new TextDecoder().decode(bytes));
byId("lizenzen_zeigen").addEventListener("click", () => showModal(lizenzen, lizenzen.querySelector(".lizenztext")));
byId("lizenzen_ok").addEventListener("click", () => closeModal(lizenzen));

// Served from a school's web server, the page can be put on a home screen
// and opened again without the network; opened as a file it needs neither.
if (location.protocol === "https:" || location.protocol === "http:") {
    for (const [rel, href] of [["manifest", "manifest.webmanifest"], ["apple-touch-icon", "dornavel-180.png"]]) {
        const link = document.createElement("link");
        link.rel = rel;
        link.href = href;
        document.head.append(link);
    }
    // Refused where the site's data is blocked: the page works as before, and
    // says that the work is not kept.
    navigator.serviceWorker?.register("service-worker.js").catch(() => {});
}

await nextTask();
await keeper.start();
focusFirstField();
aufgabeAusLink();
for (const id of ["berechnung", "hilfe"])
    byId(id).removeEventListener("click", noteEarlyPress);
pressedEarly?.click();
performance.mark("dornavel-bereit");
