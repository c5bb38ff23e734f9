#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""A person's session with the page, in a real browser engine: typing, clicks
and keys, the Tab order, the messages, copying, the layout on a phone, what
a screen reader is given, axe-core's WCAG rules, and the list's lines for
thousands of clicks against the desktop window's. Run by scripts/release/web.sh:

    DORNAVEL_ENGINE=chromium|webkit DORNAVEL_PAGE=.../dornavel.html \\
    DORNAVEL_CASES=cases.all DORNAVEL_DESKTOP_LINES=window.lines \\
    DORNAVEL_AXE=.../axe.min.js DORNAVEL_SHOTS=DIR python3 test_page.py"""

import functools
import gzip
import json
import re
import subprocess
import http.server
import os
import pathlib
import sys
import threading
import time
import unicodedata
import unittest

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import bench_lighthouse  # noqa: E402
import camera_video  # noqa: E402
import cases  # noqa: E402
from browser import PACKED_BLOCK, engine_from_environment, open_browser, temporary_folder  # noqa: E402

ENGINE = engine_from_environment()
PAGE = pathlib.Path(os.environ.get("DORNAVEL_PAGE", "build-web/web/dornavel.html")).resolve()
SHOTS = pathlib.Path(os.environ.get("DORNAVEL_SHOTS", "build-web/screenshots"))
FIELDS = ["text_a", "text_b", "text_k1", "text_k2", "text_z"]
TURNS_MESSAGE = "Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein."
HILFE = ("Für die Anzahl der Teilchen A Werte bis maximal 1000 eingeben. Teilchenzahl B in aller Regel auf 0 "
         "belassen. Die Geschwindigkeitskonstanten immer kleiner als 1 wählen. Für die Spielzüge maximal einen "
         "Wert von 1000 eingeben.")
WORKED_LINES = ("Spielzug   Anzahl A  Anzahl B\n" + "-" * 45 + "\n001          075              025\n"
                "002          069              031\n003          067              033\n")

# What the page put on the clipboard with its last copy, seen by a listener
# after the page's own.
WATCH_COPIES = """
window.copied = null;
window.addEventListener('copy', (event) => {
    window.copied = event.defaultPrevented
        ? { text: event.clipboardData.getData('text/plain'), html: event.clipboardData.getData('text/html') }
        : 'left to the browser';
});"""

# Script errors that reach the page's top, from here on.
WATCH_ERRORS = """
window.pageErrors = [];
window.addEventListener('error', (event) => pageErrors.push(String(event.message)));
window.addEventListener('unhandledrejection', (event) => pageErrors.push(String(event.reason)));"""

# Which dialogs are open, which of them a click at its middle reaches (the
# one on top there), where the focus is, whether the cover is up and what a
# click on "Berechnung" would reach, and the script errors so far.
DIALOGS = """
const hit = (element) => {
    const r = element.getBoundingClientRect();
    const found = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return found ? (found.closest('dialog') || found).id : null;
};
const open = [...document.querySelectorAll('dialog')].filter((d) => d.open);
return {
    open: open.map((d) => d.id).sort(),
    reached: open.filter((d) => hit(d) === d.id).map((d) => d.id).sort(),
    focus: document.activeElement ? document.activeElement.id : '',
    focusIn: document.activeElement?.closest('dialog')?.id || null,
    cover: !document.getElementById('abdeckung').hidden,
    berechnung: hit(document.getElementById('berechnung')),
    errors: window.pageErrors,
};"""

# The state of the page a test looks at: the list's lines in the DOM, its
# size for a screen reader, the line under the cursor.
LIST_STATE = """
const list = document.getElementById('list_ausgabe');
const options = [...list.querySelectorAll('[role=option]')];
const active = list.getAttribute('aria-activedescendant');
const current = active && document.getElementById(active);
return {
    elements: options.length,
    setsize: options.length ? Number(options[0].getAttribute('aria-setsize')) : 0,
    shown: options.sort((a, b) => a.offsetTop - b.offsetTop).map((o) => o.textContent),
    current: current ? { text: current.textContent, spoken: current.getAttribute('aria-label'),
                         place: Number(current.getAttribute('aria-posinset')) } : null,
};"""

# Types every click of a case file into the page and returns, for each, the
# length and the 32-bit FNV-1a digest of what it showed: "message " and the
# message, or the list's lines as the page copies them.
RUN_CASES = """
const all = arguments[0], done = arguments[arguments.length - 1], full = arguments.length > 2;
const fields = ['text_a', 'text_b', 'text_k1', 'text_k2', 'text_z'].map((id) => document.getElementById(id));
const list = document.getElementById('list_ausgabe');
const dialog = document.getElementById('meldung');
const button = document.getElementById('berechnung');
// Every run joins the Messreihe; a class's has tens of rows, not thousands,
// and the page lays out its table after each run, so it is emptied now and
// then. What is compared is the list alone.
const messreihe = document.querySelector('#messreihe tbody');
const leeren = document.getElementById('messreihe_leeren');
const encoder = new TextEncoder();
const fnv = (bytes) => { let h = 2166136261; for (const b of bytes) h = Math.imul(h ^ b, 16777619) >>> 0; return h; };
const out = [];
all.forEach((texts, i) => {
    texts.forEach((text, j) => { fields[j].value = text; });
    button.click();
    let shown = '';
    if (dialog.open) {
        shown += 'message ' + document.getElementById('meldung_text').textContent + '\\n';
        document.getElementById('meldung_ok').click();
    }
    list.focus();
    list.dispatchEvent(new KeyboardEvent('keydown', { key: 'a', ctrlKey: true, bubbles: true }));
    // A copy event of the test's own making, with a clipboard of its own
    // that the page's handler writes as it writes the system's: Firefox keeps
    // the data of a constructed ClipboardEvent from its handlers, and WebKit
    // cleans every HTML table put on a DataTransfer, a tenth of a second for
    // 10000 lines, which over every click would be most of the suite's time.
    // The clipboard's own forms are the copy tests'.
    const kept = {};
    const data = { setData: (type, value) => { kept[type] = value; }, getData: (type) => kept[type] ?? '' };
    const copy = new Event('copy', { bubbles: true, cancelable: true });
    Object.defineProperty(copy, 'clipboardData', { value: data });
    list.dispatchEvent(copy);
    shown += data.getData('text/plain');
    const bytes = encoder.encode(shown);
    out.push(full ? shown : `${i + 1} ${bytes.length} ${fnv(bytes)}`);
    if (messreihe.rows.length >= 100)
        leeren.click();
});
done(out.join('\\n') + '\\n');"""


def setUpModule():
    global browser
    SHOTS.mkdir(parents=True, exist_ok=True)
    browser = open_browser(ENGINE)


def tearDownModule():
    browser.quit()


def html_row(*cells):
    """A copied table's row: a number's value beside its German text, as
    spreadsheets in every locale read it."""
    def cell(text):
        if re.fullmatch(r"-?\d+(,\d+)?(e[+-]?\d+)?", text):
            value = text.replace(",", ".")
            return f'<td sdval="{value}" sdnum="1033;" x:num="{value}">{text}</td>'
        return f"<td>{text}</td>"
    return "<tr>" + "".join(cell(text) for text in cells) + "</tr>\n"


def read_qr(name):
    """What zbarimg reads in a screenshot of the page, saved under this name."""
    shot = SHOTS / f"{ENGINE}-{name}.png"
    browser.screenshot(str(shot))
    return subprocess.run(["zbarimg", "--quiet", "--raw", str(shot)], capture_output=True, text=True).stdout.strip()


class PageTest(unittest.TestCase):
    def setUp(self):
        browser.set_viewport(1280, 900)
        self.open_fresh(PAGE.as_uri())
        browser.js(WATCH_COPIES)

    @staticmethod
    def history(step, fragment):
        """Back or Forward to the address whose fragment begins so, once the
        page has handled it."""
        browser.js(f"history.{step}()")
        browser.wait_for(f"location.hash.startsWith('#{fragment}')")
        browser.js_async("requestAnimationFrame(() => setTimeout(arguments[arguments.length - 1]))")

    def open_fresh(self, url):
        """The page at this address opened anew, as on another device: with no
        lesson kept from before."""
        browser.navigate("about:blank")
        browser.open(url)
        if browser.js("return !document.getElementById('stunde').hidden"):
            browser.js("localStorage.clear()")
            browser.navigate("about:blank")
            browser.open(url)

    def tearDown(self):
        # The page keeps its lesson: the next test begins with none. The page
        # writes on leaving only what changed since, which is nothing.
        try:
            browser.js("localStorage.clear()")
        except Exception:
            pass

    def shot(self, name):
        browser.screenshot(str(SHOTS / f"{ENGINE}-{name}.png"))

    def shot_as_phone(self, name, framed):
        """The screenshot of a page opened by open_as_phone()."""
        if framed:
            browser.frame_screenshot(str(SHOTS / f"{ENGINE}-{name}.png"))
        else:
            self.shot(name)

    @staticmethod
    def open_as_phone(url, width=360, height=740):
        """The page at this address and size, as on a phone; in a frame of
        that size where the engine's browser opens no window as narrow.
        True if framed."""
        if width < browser.narrowest_window:
            browser.open_in_frame(url, width, height)
            return True
        browser.set_viewport(width, height)
        browser.open(url)
        return False

    def fill(self, *texts):
        for field, text in zip(FIELDS, texts):
            browser.type_into(field, text)

    def message(self):
        return browser.js("""const d = document.getElementById('meldung');
            return d.open ? [document.getElementById('meldung_titel').textContent,
                             document.getElementById('meldung_text').textContent] : null""")

    def list_state(self):
        return browser.js(LIST_STATE)

    def copy_all_lines(self):
        browser.js("document.getElementById('list_ausgabe').focus()")
        browser.chord(Keys.CONTROL, "a")
        browser.chord(Keys.CONTROL, "c")
        return browser.js("return window.copied")


class Session(PageTest):
    def test_starts_with_b_zero_and_focus_in_a(self):
        self.assertEqual(browser.title(), "Dornavel")
        self.assertEqual(browser.focused(), "text_a")
        self.assertEqual([browser.value(f) for f in FIELDS], ["", "0", "", "", ""])
        self.assertEqual(self.list_state()["elements"], 0)
        self.assertEqual(browser.js("return document.getElementById('diagramm_beschreibung').textContent"),
                         "Noch keine Berechnung.")
        self.shot("start")

    def test_a_run_typed_with_the_keyboard(self):
        # 100, Tab, B holds 0, Tab, 0.5, Tab, 0.5, Tab to "Berechnung", past
        # the list to the turns, back, and Space: as on the desktop.
        browser.keys("100", Keys.TAB, Keys.TAB, "0.5", Keys.TAB, "0.5", Keys.TAB)
        self.assertEqual(browser.focused(), "berechnung")
        browser.keys(Keys.TAB, Keys.TAB)
        self.assertEqual(browser.focused(), "text_z")
        browser.keys("3")
        browser.chord(Keys.SHIFT, Keys.TAB)
        browser.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(browser.focused(), "berechnung")
        browser.keys(Keys.SPACE)
        state = self.list_state()
        self.assertEqual(state["setsize"], 5)
        self.assertEqual(state["shown"], WORKED_LINES.splitlines())
        self.assertEqual(browser.focused(), "berechnung")
        browser.wait_for("document.getElementById('announcer').textContent.length > 0")
        self.assertEqual(browser.js("return document.getElementById('announcer').textContent"),
                         "Berechnung fertig: 3 Spielzüge. Nach Spielzug 3 A 67 und B 33. Neu in der Messreihe: Nr. 1.")
        self.assertEqual(browser.js("return document.getElementById('diagramm_beschreibung').textContent"),
                         "Zwei Kurven über 3 Spielzüge. Zu Beginn A 100 und B 0, nach Spielzug 3 A 67 und B 33. "
                         "Bis zum letzten Spielzug ändern sich die gerundeten Zahlen noch.")
        # Enter in a field does nothing; the fields keep what was typed.
        browser.send_keys("text_z", "0", Keys.ENTER)
        self.assertIsNone(self.message())
        self.assertEqual([browser.value(f) for f in FIELDS],
                         ["100", "0", "0.5", "0.5", "30"])
        self.assertEqual(self.list_state()["setsize"], 5)

    def test_tab_goes_in_the_window_order(self):
        order = ["text_a", "text_b", "text_k1", "text_k2", "berechnung", "list_ausgabe", "text_z", "diagramm",
                 "hilfe", "uebergaenge", "q_und_k", "regel_nacheinander", "reaktion_gleichung", "reaktion_uebernehmen",
                 "reaktion_beispiele", "reaktion_berechnung", "reaktion_messreihe_kopieren",
                 "reaktion_messreihe_leeren", "stoerung_hinzufuegen", "messreihe_kopieren",
                 "messreihe_leeren", "ergebnisse_sammeln", "messwerte", "messwerte_zeichnen", "modell_anpassen",
                 "speichern", "oeffnen", "aufgabe_teilen", "protokoll_drucken", "lizenzen_zeigen"]
        self.assertEqual(browser.focused(), "text_a")
        for expected in order[1:]:
            browser.keys(Keys.TAB)
            self.assertEqual(browser.focused(), expected)
        for expected in reversed(order[:-1]):
            browser.chord(Keys.SHIFT, Keys.TAB)
            self.assertEqual(browser.focused(), expected)

    def test_messages_are_modal_and_give_the_focus_back(self):
        browser.js("document.getElementById('berechnung').focus()")
        browser.keys(Keys.SPACE)
        self.assertEqual(self.message(), ["dornavel_ab", "Werte eingeben!"])
        self.assertEqual(browser.focused(), "meldung_ok")
        # Modal: Tab stays in the message, and the pointer cannot reach the page.
        browser.keys(Keys.TAB)
        self.assertEqual(browser.focused(), "meldung_ok")
        self.assertEqual(browser.js("""const r = document.getElementById('hilfe').getBoundingClientRect();
            return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2).id"""), "abdeckung")
        self.shot("message")
        browser.keys(Keys.ENTER)
        self.assertIsNone(self.message())
        self.assertEqual(browser.focused(), "berechnung")

        self.fill("100", "0", "0.5", "0.5", "2.5")
        browser.click("berechnung")
        self.assertEqual(self.message(), ["dornavel_ab", TURNS_MESSAGE])
        browser.keys(Keys.ESCAPE)
        self.assertIsNone(self.message())
        self.assertEqual(self.list_state()["elements"], 0)
        self.assertEqual(browser.value("text_z"), "2.5")

        browser.click("hilfe")
        self.assertEqual(self.message(), ["dornavel_ab", HILFE])
        browser.click("meldung_ok")
        self.assertEqual(browser.focused(), "hilfe")

        # A message that opens again at once, before the engine's close event
        # of the last one, is modal as any other.
        browser.js("""document.getElementById('hilfe').click();
            document.getElementById('meldung_ok').click();
            document.getElementById('hilfe').click();""")
        browser.js_async("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
        self.assertEqual(self.message(), ["dornavel_ab", HILFE])
        self.assertEqual(browser.focused(), "meldung_ok")
        self.assertFalse(browser.js("return document.getElementById('abdeckung').hidden"))
        browser.keys(Keys.ENTER)
        self.assertIsNone(self.message())
        self.assertEqual(browser.focused(), "hilfe")

    def test_an_empty_field_keeps_the_last_curves(self):
        self.fill("100", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        picture = browser.js("return document.getElementById('diagramm').toDataURL()")
        browser.type_into("text_k1", "")
        browser.click("berechnung")
        self.assertEqual(self.message()[1], "Werte eingeben!")
        browser.keys(Keys.ENTER)
        self.assertEqual(self.list_state()["elements"], 0)
        self.assertEqual(browser.js("return document.getElementById('diagramm').toDataURL()"), picture)

    def test_the_list_speaks_each_line_and_steps_over_the_rule(self):
        self.fill("100", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        browser.keys(Keys.TAB)
        self.assertEqual(browser.focused(), "list_ausgabe")
        self.assertEqual(self.list_state()["current"],
                         {"text": "Spielzug   Anzahl A  Anzahl B", "spoken": "Spalten Spielzug, Anzahl A, Anzahl B",
                          "place": 1})
        browser.keys(Keys.DOWN)
        self.assertEqual(self.list_state()["current"]["spoken"], "Spielzug 1: A 75, B 25; 001 075 025")
        browser.keys(Keys.DOWN)
        self.assertEqual(self.list_state()["current"]["place"], 4)
        browser.keys(Keys.UP, Keys.UP)
        self.assertEqual(self.list_state()["current"]["place"], 1)
        self.assertEqual(browser.js("return document.getElementById('list_ausgabe').getAttribute('role')"), "listbox")

    def test_the_list_never_names_a_line_it_does_not_hold(self):
        named = """const list = document.getElementById('list_ausgabe');
            const active = list.getAttribute('aria-activedescendant');
            return active === null ? null : Boolean(active && list.querySelector('#' + CSS.escape(active)));"""
        self.fill("1000", "0", "0.1", "0.05", "1000")
        browser.click("berechnung")
        browser.js("document.getElementById('list_ausgabe').focus()")
        browser.keys(Keys.DOWN, Keys.DOWN)
        self.assertTrue(browser.js(named))
        # The cursor's line stays while the list scrolls far away from it.
        browser.js("const l = document.getElementById('list_ausgabe'); l.scrollTop = l.scrollHeight;")
        browser.wait_for("document.querySelectorAll('#list_ausgabe [role=option]').length > 0 && "
                         "document.getElementById('list_ausgabe').scrollTop > 0")
        browser.js_async("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
        self.assertTrue(browser.js(named))
        # Leave the list, and let a message empty it.
        browser.keys(Keys.TAB)
        for field in FIELDS:
            browser.type_into(field, "")
        browser.click("berechnung")
        self.assertEqual(self.message()[1], "Werte eingeben!")
        self.assertIsNone(browser.js(named))
        browser.keys(Keys.ENTER)
        self.assertIsNone(browser.js(named))
        # A shorter run in its place: no name until the cursor comes back.
        self.fill("100", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        self.assertIsNone(browser.js(named))
        browser.js("document.getElementById('list_ausgabe').focus()")
        self.assertTrue(browser.js(named))

    def test_copies_lines_as_text_and_as_a_table(self):
        self.fill("100", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        copied = self.copy_all_lines()
        self.assertEqual(copied["text"], WORKED_LINES)
        self.assertIn("<tr><th>Spielzug</th><th>Anzahl A</th><th>Anzahl B</th></tr>\n"
                      + html_row("1", "75", "25") + html_row("2", "69", "31") + html_row("3", "67", "33") + "</table>",
                      copied["html"])
        # Shift+Down from the first turn: two lines.
        browser.js("window.copied = null")
        browser.keys(Keys.HOME, Keys.DOWN)
        browser.chord(Keys.SHIFT, Keys.DOWN)
        browser.chord(Keys.CONTROL, "c")
        self.assertEqual(browser.js("return window.copied")["text"],
                         "001          075              025\n002          069              031\n")
        # What really is on the clipboard, read back as an application would.
        self.assertEqual(browser.clipboard_text("text/plain"),
                         "001          075              025\n002          069              031\n")
        self.assertIn(html_row("1", "75", "25").strip(), browser.clipboard_text("text/html"))

    def test_nothing_selected_leaves_the_clipboard(self):
        browser.js("document.getElementById('list_ausgabe').focus()")
        browser.chord(Keys.CONTROL, "c")
        self.assertEqual(browser.js("return window.copied"), "left to the browser")

    def test_context_menus_from_the_keyboard(self):
        self.fill("100", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        menu = """const m = document.getElementById('kontextmenue');
            return m.hidden ? null : [...m.children].map((e) => [e.textContent, e.getAttribute('aria-disabled') !== 'true',
                                                                  document.activeElement === e]);"""
        browser.js("document.getElementById('list_ausgabe').focus()")
        browser.chord(Keys.SHIFT, Keys.F10)
        self.assertEqual(browser.js(menu), [["Kopieren", False, True], ["Alles auswählen", True, False]])
        browser.keys(Keys.DOWN, Keys.ENTER)
        self.assertIsNone(browser.js(menu))
        self.assertEqual(browser.focused(), "list_ausgabe")
        browser.chord(Keys.SHIFT, Keys.F10)
        self.assertEqual(browser.js(menu)[0], ["Kopieren", True, True])
        browser.keys(Keys.ENTER)
        self.assertEqual(browser.js("return window.copied")["text"], WORKED_LINES)
        browser.js("document.getElementById('diagramm').focus()")
        browser.chord(Keys.SHIFT, Keys.F10)
        self.assertEqual(browser.js(menu), [["Bild kopieren", True, True]])
        browser.keys(Keys.ESCAPE)
        self.assertEqual(browser.focused(), "diagramm")

    def test_a_long_press_opens_the_context_menu(self):
        self.fill("100", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        browser.long_press("list_ausgabe")
        entries = browser.js("""const m = document.getElementById('kontextmenue');
            return m.hidden ? null : [...m.children].map((e) => e.textContent)""")
        self.assertEqual(entries, ["Kopieren", "Alles auswählen"])
        self.assertIsNone(browser.js("return window.copied"))  # lifting the finger chose nothing

    def test_ten_thousand_turns_without_ten_thousand_elements(self):
        self.fill("1000", "0", "0.1", "0.05", "10000")
        browser.click("berechnung")
        state = self.list_state()
        self.assertEqual(state["setsize"], 10002)
        self.assertLess(state["elements"], 60)
        browser.js("document.getElementById('list_ausgabe').focus()")
        browser.keys(Keys.END)
        state = self.list_state()
        self.assertEqual(state["current"]["text"], "10000          345              655")
        self.assertEqual(state["current"]["place"], 10002)
        self.assertIn("10000          345              655", state["shown"])
        copied = self.copy_all_lines()
        self.assertEqual(copied["text"].count("\n"), 10002)

    def test_the_curves_copy_as_an_image(self):
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("berechnung")
        browser.js("document.getElementById('diagramm').focus()")
        browser.chord(Keys.CONTROL, "c")
        self.assertIsNone(self.message())
        # The image is written while the page goes on; it arrives soon after.
        for _ in range(50):
            if "image/png" in browser.clipboard_types():
                break
            time.sleep(0.1)
        self.assertIn("image/png", browser.clipboard_types())

    def test_sharp_at_every_scale(self):
        self.fill("80", "40", "0", "0", "5")
        browser.click("berechnung")
        for width, scale in ((1280, 1), (1281, 2), (1282, 1.5)):
            with self.subTest(scale=scale):
                browser.set_viewport(width, 900, scale)
                browser.wait_for("""(() => { const c = document.getElementById('diagramm');
                    return Math.abs(c.width - c.clientWidth * devicePixelRatio) <= 1; })()""")
                size = browser.js("""const c = document.getElementById('diagramm');
                    return [c.width, c.height, c.clientWidth, c.clientHeight, devicePixelRatio]""")
                self.assertAlmostEqual(size[0], size[2] * size[4], delta=1)
                self.assertAlmostEqual(size[1], size[3] * size[4], delta=1)
                # B stays at half of A: one dark row across the middle column.
                column = browser.js("""const c = document.getElementById('diagramm');
                    const x = Math.floor(c.width / 2);
                    const data = c.getContext('2d').getImageData(x, 0, 1, c.height).data;
                    const ink = []; for (let y = 0; y < c.height; ++y) ink.push(255 - data[4 * y]);
                    return ink;""")
                inked = [y for y, ink in enumerate(column) if ink > 0]
                self.assertTrue(inked and max(column) > 190, f"scale {scale}: ink {max(column)}")
                self.assertLessEqual(len(inked), 2 * max(1, round(scale)) + 2, f"scale {scale}: {len(inked)} rows")


class Layout(PageTest):
    SIZES = {"phone": (360, 740), "tablet-portrait": (768, 1024), "desktop": (1280, 900)}

    def open_narrow(self, width, height):
        """The page at this size; in a frame where the browser opens no
        window as narrow. True if framed."""
        if width < browser.narrowest_window:
            browser.open_in_frame(PAGE.as_uri(), width, height)
            return True
        browser.set_viewport(width, height)
        return False

    def check_reflow(self, name):
        box = browser.js("""const boxes = {};
            for (const e of document.querySelectorAll('#Form1 > :not(.nur-vorgelesen):not(template), footer button')) {
                const r = e.getBoundingClientRect();
                boxes[e.id || e.textContent] = [r.left, r.top, r.right, r.bottom, e.scrollWidth > e.clientWidth + 1
                                                && getComputedStyle(e).overflowX === 'hidden' && e.tagName !== 'DIV'];
            }
            return { boxes, width: document.documentElement.clientWidth,
                     scroll: document.documentElement.scrollWidth };""")
        self.assertLessEqual(box["scroll"], box["width"], f"{name}: the page scrolls sideways")
        boxes = box["boxes"]
        for element, (left, top, right, bottom, cut) in boxes.items():
            self.assertGreater(right - left, 0, f"{name}: {element} has no width")
            self.assertGreaterEqual(left, 0, f"{name}: {element} leaves the page")
            self.assertLessEqual(right, box["width"] + 0.5, f"{name}: {element} leaves the page")
            self.assertFalse(cut, f"{name}: {element} is cut")
        names = list(boxes)
        for i, one in enumerate(names):
            for other in names[i + 1:]:
                a, b = boxes[one], boxes[other]
                overlap = min(a[2], b[2]) - max(a[0], b[0]) > 1 and min(a[3], b[3]) - max(a[1], b[1]) > 1
                self.assertFalse(overlap, f"{name}: {one} and {other} overlap")

    def test_every_size_without_sideways_scrolling(self):
        for name, (width, height) in self.SIZES.items():
            # WebKitGTK's browser opens no window as narrow as a phone: the
            # page goes into a frame of that size.
            framed = width < browser.narrowest_window
            if framed:
                browser.open_in_frame(PAGE.as_uri(), width, height)
            else:
                browser.set_viewport(width, height)
                browser.open(PAGE.as_uri())
            browser.js("""['text_a', 'text_b', 'text_k1', 'text_k2', 'text_z']
                .forEach((id, i) => { document.getElementById(id).value = ['100', '0', '0.1', '0.05', '60'][i]; });
                document.getElementById('berechnung').click();""")
            self.assertEqual(browser.js("return innerWidth"), width)
            self.check_reflow(name)
            if framed:
                browser.frame_screenshot(str(SHOTS / f"{ENGINE}-{name}.png"))
                browser.leave_frame()
            else:
                self.shot(name)

    def test_touch_targets_are_at_least_24_pixels(self):
        framed = self.open_narrow(360, 740)
        small = browser.js("""return [...document.querySelectorAll('input, button, [tabindex]')]
            .filter((e) => e.offsetParent !== null)
            .map((e) => [e.id || e.textContent, e.getBoundingClientRect()])
            .filter(([, r]) => r.width < 24 || r.height < 24).map(([id]) => id)""")
        if framed:
            browser.leave_frame()
        self.assertEqual(small, [])

    def test_licences_open_from_the_page_and_fit_a_phone(self):
        framed = self.open_narrow(360, 740)
        browser.js("document.getElementById('lizenzen_zeigen').click()")
        shown = browser.js("""const d = document.getElementById('lizenzen'), t = d.querySelector('.lizenztext');
            return [d.open, t.scrollWidth <= t.clientWidth, d.getBoundingClientRect().right <= innerWidth,
                    /GNU GENERAL PUBLIC LICENSE/.test(t.textContent), /fast_float/.test(t.textContent),
                    /Permission is hereby granted/.test(t.textContent)]""")
        if framed:
            browser.leave_frame()
        self.assertEqual(shown, [True] * 6)

    def test_twice_the_zoom(self):
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("berechnung")
        browser.set_viewport(640, 450, 2)  # 200 % zoom in a 1280 x 900 window
        browser.wait_for("true")
        self.check_reflow("zoom 200 %")
        self.shot("zoom-200")

    def test_twice_the_text(self):
        browser.set_text_size(32)  # the browser's text size at 200 %
        try:
            browser.set_viewport(1280, 900)
            browser.open(PAGE.as_uri())
            self.fill("100", "0", "0.1", "0.05", "60")
            browser.click("berechnung")
            self.assertGreaterEqual(browser.js("return parseFloat(getComputedStyle(document.body).fontSize)"), 30)
            self.check_reflow("text 200 %")
            self.shot("text-200")
        finally:
            browser.set_text_size(16)

    def test_forced_colours_keep_curves_list_and_focus(self):
        browser.force_colours(True)
        try:
            browser.set_viewport(1280, 900)
            browser.open(PAGE.as_uri())
            self.assertTrue(browser.js("return matchMedia('(forced-colors: active)').matches"))
            self.fill("100", "0", "0.1", "0.05", "60")
            browser.click("berechnung")
            browser.keys(Keys.TAB, Keys.DOWN, Keys.DOWN)
            browser.wait_for("true")
            colours = browser.js("""const c = document.getElementById('diagramm');
                const s = getComputedStyle(c), l = getComputedStyle(document.querySelector('[aria-selected=true]'));
                return [s.color, s.backgroundColor, l.color, l.backgroundColor,
                        getComputedStyle(document.getElementById('list_ausgabe')).outlineStyle]""")
            self.assertNotEqual(colours[0], colours[1])
            self.assertNotEqual(colours[2], colours[3])
            self.assertNotEqual(colours[4], "none")
            self.shot("forced-colours")
        finally:
            browser.force_colours(False)


class Accessibility(PageTest):
    def axe(self):
        browser.js(pathlib.Path(os.environ["DORNAVEL_AXE"]).read_text(encoding="utf-8"))
        result = browser.js_async("""const done = arguments[0];
            axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa',
                                                                  'wcag22a', 'wcag22aa'] } })
               .then((r) => done({ violations: r.violations.map((v) => [v.id, v.impact,
                                                                          v.nodes.map((n) => n.target.join(' '))]),
                                   passes: r.passes.length }), (e) => done({ error: String(e) }));""")
        self.assertNotIn("error", result)
        return result

    def test_axe_finds_nothing_with_a_run_shown(self):
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("berechnung")
        browser.js("document.getElementById('list_ausgabe').focus()")
        browser.keys(Keys.DOWN)
        result = self.axe()
        print(f"axe ({ENGINE}, a run shown): {result['passes']} rules passed, violations: {result['violations']}")
        self.assertEqual(result["violations"], [])

    def test_axe_finds_nothing_with_a_message_open(self):
        browser.click("berechnung")
        self.assertIsNotNone(browser.js("return document.getElementById('meldung').open || null"))
        result = self.axe()
        print(f"axe ({ENGINE}, a message open): {result['passes']} rules passed, violations: {result['violations']}")
        self.assertEqual(result["violations"], [])

    def test_fields_ask_for_no_keyboard_that_breaks_the_reading_rule(self):
        for field in FIELDS:
            attributes = browser.js("""const f = document.getElementById(arguments[0]);
                return [f.type, f.inputMode, f.autocomplete, f.getAttribute('autocapitalize'),
                        f.getAttribute('autocorrect'), f.spellcheck, f.labels.length]""", field)
            self.assertEqual(attributes, ["text", "", "off", "off", "off", False, 1])

    def test_names_a_screen_reader_hears(self):
        names = browser.js("""return ['text_k1', 'text_k2', 'list_ausgabe', 'diagramm']
            .map((id) => document.getElementById(id).getAttribute('aria-label'))""")
        self.assertEqual(names, ["Geschwindigkeitskonstante A nach B", "Geschwindigkeitskonstante B nach A",
                                 "Anzahl A und B je Spielzug", "Teilchen A bzw. B in Abhängigkeit der Spielzüge"])
        self.assertEqual(browser.js("return document.getElementById('announcer').getAttribute('role')"), "status")


class SameAsTheDesktop(PageTest):
    """For every click of the case file the page shows what the desktop window
    showed, byte for byte."""

    def test_list_lines_equal_the_window_s(self):
        case_lines = pathlib.Path(os.environ["DORNAVEL_CASES"]).read_text(encoding="utf-8").splitlines()
        all_cases = [cases.unescaped(line) for line in case_lines]
        page = browser.js_async(RUN_CASES, all_cases)
        desktop = pathlib.Path(os.environ["DORNAVEL_DESKTOP_LINES"]).read_text(encoding="utf-8")
        if page != desktop:
            first = next(i for i, (p, d) in enumerate(zip(page.splitlines(), desktop.splitlines())) if p != d)
            one_page = browser.js_async(RUN_CASES, [all_cases[first]], "full")
            self.fail(f"click {first + 1} ({case_lines[first][:200]}): the page showed\n{one_page[:2000]}")
        print(f"same as the desktop ({ENGINE}): {len(all_cases)} clicks")


class NoNetwork(PageTest):
    def test_the_page_requests_nothing(self):
        browser.requests()  # what came before this page
        browser.open(PAGE.as_uri())
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("berechnung")
        browser.click("lizenzen_zeigen")
        requested = browser.requests()
        # The icon travels inside the page as a data: address, which asks nothing of the network.
        self.assertEqual([url for url in requested if url != PAGE.as_uri() and not url.startswith("data:")], [])

    def test_the_core_unpacks_without_a_decompression_stream(self):
        """A browser without DecompressionStream unpacks the core with the
        page's own inflate(): the same list as with it."""
        if ENGINE != "chromium":
            self.skipTest("only Chromium lets a script run before the page's own")
        script = browser.cdp("Page.addScriptToEvaluateOnNewDocument",
                             {"source": "delete globalThis.DecompressionStream;"})["identifier"]
        try:
            browser.navigate("about:blank")
            browser.open(PAGE.as_uri())
            self.assertFalse(browser.js("return 'DecompressionStream' in globalThis"))
            self.fill("100", "0", "0.5", "0.5", "3")
            browser.click("berechnung")
            self.assertEqual(self.list_state()["shown"], WORKED_LINES.splitlines())
        finally:
            browser.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})

    def test_the_policy_allows_nothing_from_elsewhere(self):
        policy = browser.js("""return document.querySelector('meta[http-equiv=Content-Security-Policy]').content""")
        directives = dict(d.strip().split(" ", 1) for d in policy.split(";"))
        self.assertEqual(directives["default-src"], "'none'")
        for directive, sources in directives.items():
            self.assertNotRegex(sources, r"https?:|\*|unsafe-inline|unsafe-eval[^']", directive)

    def test_typed_text_stays_text(self):
        self.fill("<img src=x onerror=alert(1)>", "0", "0.5", "0.5", "<b>3</b>")
        browser.click("berechnung")
        self.assertEqual(self.message()[1], TURNS_MESSAGE)
        self.assertEqual(browser.js("return document.querySelectorAll('img, b').length"), 0)


class SchoolServer(PageTest):
    """The folder for a school's web server: served once, the page opens again
    without the network and can go onto a home screen."""

    def setUp(self):
        site = PAGE.parent / "site"
        handler = functools.partial(QuietHandler, directory=str(site))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def tearDown(self):
        self.server.shutdown()
        self.server.server_close()

    def test_opens_again_without_the_network(self):
        browser.open(self.url)
        if not browser.js("return 'serviceWorker' in navigator"):
            self.skipTest(f"{ENGINE} has no service workers here")
        browser.wait_for("navigator.serviceWorker.controller !== null")
        if ENGINE == "chromium":  # the manifest as the browser read it, through DevTools
            manifest = browser.cdp("Page.getAppManifest", {})
            self.assertEqual(manifest["errors"], [])
            self.assertEqual(json.loads(manifest["data"])["name"], "Dornavel")
            errors = browser.cdp("Page.getInstallabilityErrors", {})["installabilityErrors"]
            self.assertEqual(errors, [], json.dumps(errors))
        self.tearDown()  # the server is gone
        browser.open(self.url)
        self.fill("100", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        self.assertEqual(self.list_state()["shown"], WORKED_LINES.splitlines())
        self.setUp()

    def test_sent_compressed_it_is_the_same_page(self):
        """A server that sends the compressed copy beside the page (nginx's
        gzip_static) sends the same page, in fewer bytes."""
        site = PAGE.parent / "site"
        self.assertEqual(gzip.decompress((site / "index.html.gz").read_bytes()), (site / "index.html").read_bytes())
        self.assertEqual((site / "robots.txt").read_text(encoding="utf-8").splitlines()[-2:], ["User-agent: *", "Allow: /"])
        self.tearDown()
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(
            bench_lighthouse.Server, directory=str(site)))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        browser.open(f"http://127.0.0.1:{self.server.server_address[1]}/#a=100&b=0&k1=0.5&k2=0.5&z=3&berechnung=1")
        self.assertEqual(self.list_state()["shown"], WORKED_LINES.splitlines())
        sizes = browser.js("""const n = performance.getEntriesByType('navigation')[0];
            return n ? [n.encodedBodySize, n.decodedBodySize] : [0, 0]""")
        # The core inside the page is compressed already, written seven bits
        # a character; the rest shrinks.
        if sizes[0]:
            self.assertLess(sizes[0], sizes[1] * 0.7, sizes)


class TaskLinks(PageTest):
    """A task handed out as a link fills the fields as written, and
    "Aufgabe teilen" makes such a link and its QR code."""

    UNREADABLE = ("Dieser Link enthält keine Aufgabe, die sich lesen lässt. "
                  "Bitte den Link prüfen oder die Werte von Hand eingeben.")
    FRAGMENT = "a=f%C3%BCnf+hundert&k1=0%2C5&k2=%3Cb%3E&z=3%25&farbe=rot"

    def fields(self):
        return [browser.value(f) for f in FIELDS]

    def test_a_link_fills_the_fields_as_written(self):
        browser.open(f"{PAGE.as_uri()}#{self.FRAGMENT}")
        self.assertEqual(self.fields(), ["fünf hundert", "0", "0,5", "<b>", "3%"])
        self.assertIsNone(self.message())
        self.assertEqual(self.list_state()["elements"], 0)
        self.assertEqual(browser.focused(), "text_a")
        # With the run: the list and the announcement, as after a click.
        browser.open(f"{PAGE.as_uri()}#a=100&b=0&k1=0.5&k2=0.5&z=3&berechnung=1")
        self.assertEqual(self.fields(), ["100", "0", "0.5", "0.5", "3"])
        self.assertEqual(self.list_state()["shown"], WORKED_LINES.splitlines())

    def test_a_second_link_in_the_same_tab_applies(self):
        browser.open(f"{PAGE.as_uri()}#a=100&b=0&k1=0.5&k2=0.5&z=3&berechnung=1")
        browser.navigate(f"{PAGE.as_uri()}#z=2&berechnung=1")
        browser.wait_for("document.getElementById('text_z').value === '2'")
        self.assertEqual(self.fields(), ["100", "0", "0.5", "0.5", "2"])
        self.assertEqual(self.list_state()["setsize"], 4)

    def test_an_unreadable_link_fills_nothing_and_says_so(self):
        for fragment in ("a=%E2%82&z=7", "a=1%0A2", "a=" + "1" * 101, "nur=unbekannt"):
            browser.open(f"{PAGE.as_uri()}#{fragment}")
            self.assertEqual(self.message(), ["dornavel_ab", self.UNREADABLE], fragment)
            self.assertEqual(self.fields(), ["", "0", "", "", ""], fragment)
            browser.keys(Keys.ENTER)
            self.assertIsNone(self.message())
            self.assertEqual(browser.focused(), "text_a")

    def share(self, run):
        browser.click("aufgabe_teilen")
        self.assertEqual(browser.focused(), "teilen_link")
        if run:
            browser.click("teilen_ergebnis")
        return browser.value("teilen_link")

    def test_a_shared_link_opens_the_same_task(self):
        self.fill("f ü+%&#=", "0", "0.1", "0.05", "60")
        link = self.share(run=True)
        self.assertTrue(link.startswith(PAGE.as_uri() + "#a=f+%C3%BC%2B%25%26%23%3D&b=0&"), link)
        self.assertTrue(browser.js("return !document.getElementById('teilen_datei').hidden"))
        browser.click("teilen_kopieren")
        browser.wait_for("document.getElementById('teilen_status').textContent.length > 0")
        self.assertEqual(browser.js("return document.getElementById('teilen_status').textContent"),
                         "Der Link ist in der Zwischenablage.")
        copied = browser.clipboard_text("text/plain")
        self.assertEqual(copied, link)
        browser.click("teilen_ok")
        self.assertEqual(browser.focused(), "aufgabe_teilen")
        # The link opened anew on another device, not as a change of the fragment.
        self.open_fresh(copied)
        self.assertEqual(self.fields(), ["f ü+%&#=", "0", "0.1", "0.05", "60"])
        self.assertEqual(self.list_state()["setsize"], 62)

    def test_the_qr_code_reads_back_as_the_link(self):
        self.fill("100", "0", "0.1", "0.05", "60")
        link = self.share(run=True)
        shot = SHOTS / f"{ENGINE}-teilen.png"
        browser.screenshot(str(shot))
        quarter = SHOTS / f"{ENGINE}-teilen-viertel.png"
        subprocess.run(["convert", str(shot), "-resize", "25%", str(quarter)], check=True)
        for picture in (shot, quarter):
            read = subprocess.run(["zbarimg", "--quiet", "--raw", str(picture)], capture_output=True, text=True)
            print(f"zbarimg ({ENGINE}, {picture.name}): {read.stdout.strip()}")
            self.assertEqual(read.stdout.strip(), link, picture.name)
        # Dark on light, and whole device pixels for each module.
        code = browser.js("""const c = document.getElementById('teilen_qr');
            return [c.width, c.clientWidth * devicePixelRatio, getComputedStyle(c).backgroundColor]""")
        self.assertAlmostEqual(code[0], code[1], delta=1)
        self.assertEqual(code[2], "rgb(255, 255, 255)")

    def test_axe_finds_nothing_with_the_dialog_open(self):
        self.fill("100", "0", "0.1", "0.05", "60")
        self.share(run=False)
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, sharing a task): {result['passes']} rules passed, violations: {result['violations']}")
        self.assertEqual(result["violations"], [])
        self.assertEqual(browser.js("return document.getElementById('teilen_qr').getAttribute('aria-label')"),
                         "QR-Code mit dem Link zur Aufgabe")


class OrdersOfActions(PageTest):
    """Task links and dialogs in the orders a teacher and a student make
    them: Back and Forward, a link arriving while a dialog is open, closing
    dialogs in either order. One modal dialog is on top at a time, the one
    with the focus; the cover stays while any is open; no script errors."""

    FIRST = "a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1"
    SECOND = "a=50&b=50&k1=0.2&k2=0.1&z=30"

    def open_task(self, fragment):
        browser.open(f"{PAGE.as_uri()}#{fragment}")
        browser.js(WATCH_ERRORS)

    def go(self, fragment, ready):
        browser.navigate(f"{PAGE.as_uri()}#{fragment}")
        browser.wait_for(ready)

    def dialogs(self):
        return browser.js(DIALOGS)

    def assert_on_top(self, dialog, focus, below=()):
        state = self.dialogs()
        self.assertEqual(state["open"], sorted([dialog, *below]), state)
        # The dialogs stand in the middle: only the top one is reached there.
        self.assertEqual(state["reached"], [dialog], state)
        self.assertEqual(state["focus"], focus, state)
        self.assertTrue(state["cover"], state)
        self.assertNotEqual(state["berechnung"], "berechnung", state)
        self.assertEqual(state["errors"], [], state)
        # Tab stays in the dialog on top.
        browser.keys(Keys.TAB)
        self.assertEqual(self.dialogs()["focusIn"], dialog)
        browser.js("document.getElementById(arguments[0]).focus()", focus)

    def assert_none_open(self, focus):
        state = self.dialogs()
        self.assertEqual((state["open"], state["cover"], state["focus"], state["errors"]), ([], False, focus, []))

    def shared_link(self):
        return browser.value("teilen_link")

    def read_code(self, name):
        shot = SHOTS / f"{ENGINE}-{name}.png"
        browser.screenshot(str(shot))
        read = subprocess.run(["zbarimg", "--quiet", "--raw", str(shot)], capture_output=True, text=True)
        return read.stdout.strip()

    def test_the_share_dialog_follows_back_and_forward(self):
        self.open_task(self.FIRST)
        self.go(self.SECOND, "document.getElementById('text_z').value === '30'")
        browser.click("aufgabe_teilen")
        self.assertTrue(self.shared_link().endswith("#" + self.SECOND), self.shared_link())
        browser.click("teilen_kopieren")
        browser.wait_for("document.getElementById('teilen_status').textContent.length > 0")
        # Back and Forward apply no task again: the dialog shows the link of
        # the fields as they stand, and its code reads back as that link.
        self.history("back", self.FIRST[:8])
        self.assertEqual(browser.value("text_z"), "30")
        self.assertTrue(self.shared_link().endswith("#" + self.SECOND), self.shared_link())
        self.assertEqual(self.read_code("teilen-zurueck"), self.shared_link())
        self.assert_on_top("teilen", "teilen_kopieren")
        self.history("forward", self.SECOND[:8])
        self.assertTrue(self.shared_link().endswith("#" + self.SECOND), self.shared_link())
        self.assertEqual(self.read_code("teilen-vor"), self.shared_link())
        browser.click("teilen_ok")
        self.assert_none_open("aufgabe_teilen")

    def test_an_unreadable_link_over_the_share_dialog_in_both_orders(self):
        unreadable = TaskLinks.UNREADABLE
        for first, then in ((Keys.ESCAPE, "teilen_ok"), (Keys.ENTER, None)):
            with self.subTest(closing_the_message_with=repr(first)):
                self.open_task(self.SECOND)
                browser.click("aufgabe_teilen")
                link = self.shared_link()
                self.go("foo", "document.getElementById('meldung').open")
                self.assertEqual(self.message(), ["dornavel_ab", unreadable])
                self.assert_on_top("meldung", "meldung_ok", below=["teilen"])
                browser.keys(first)
                self.assert_on_top("teilen", "teilen_link")
                self.assertEqual(self.shared_link(), link)
                if then:
                    browser.click(then)
                else:
                    browser.keys(Keys.ESCAPE)
                self.assert_none_open("aufgabe_teilen")
                self.assertEqual(browser.value("text_z"), "30")

    def test_a_refused_run_over_the_share_dialog(self):
        self.open_task(self.SECOND)
        browser.click("aufgabe_teilen")
        self.go("a=100&z=0&berechnung=1", "document.getElementById('meldung').open")
        self.assertEqual(self.message(), ["dornavel_ab", TURNS_MESSAGE])
        self.assert_on_top("meldung", "meldung_ok", below=["teilen"])
        browser.keys(Keys.ENTER)
        self.assert_on_top("teilen", "teilen_link")
        self.assertTrue(self.shared_link().endswith("#a=100&b=50&k1=0.2&k2=0.1&z=0"), self.shared_link())
        browser.keys(Keys.ESCAPE)
        self.assert_none_open("aufgabe_teilen")

    def test_a_link_too_long_for_a_code_while_the_code_is_shown_alone(self):
        self.open_task(self.SECOND)
        browser.click("aufgabe_teilen")
        browser.click("teilen_gross")
        self.assert_on_top("qr_gross", "qr_gross_schliessen", below=["teilen"])
        long = "&".join(f"{name}={'%C3%A4' * 100}" for name in ("a", "b", "k1", "k2", "z"))
        self.go(long, "document.getElementById('text_z').value.length === 100")
        state = self.dialogs()
        self.assertEqual((state["open"], state["focusIn"], state["cover"], state["errors"]),
                         (["teilen"], "teilen", True, []), state)
        self.assertIn("zu lang für einen QR-Code", browser.js("return document.getElementById('teilen_status').textContent"))
        self.assertTrue(browser.js("return document.getElementById('teilen_gross').disabled"))

    def test_a_message_over_the_licences(self):
        self.open_task(self.SECOND)
        browser.click("lizenzen_zeigen")
        self.go("foo", "document.getElementById('meldung').open")
        self.assert_on_top("meldung", "meldung_ok", below=["lizenzen"])
        browser.keys(Keys.ESCAPE)
        self.assertEqual(self.dialogs()["open"], ["lizenzen"])
        self.assertEqual(self.dialogs()["focusIn"], "lizenzen")
        browser.keys(Keys.ESCAPE)
        self.assert_none_open("lizenzen_zeigen")
        # And the help message after them, as before.
        browser.click("hilfe")
        self.assert_on_top("meldung", "meldung_ok")
        browser.keys(Keys.ENTER)
        self.assert_none_open("hilfe")

    def test_a_message_over_an_open_context_menu_gives_the_focus_back(self):
        self.open_task("xyz=1")
        browser.click("meldung_ok")
        self.go(self.FIRST, "document.getElementById('text_z').value === '60'")
        browser.js("document.getElementById('list_ausgabe').focus()")
        browser.chord(Keys.SHIFT, Keys.F10)
        self.assertFalse(browser.js("return document.getElementById('kontextmenue').hidden"))
        browser.js("history.back()")
        browser.wait_for("document.getElementById('meldung').open")
        self.assert_on_top("meldung", "meldung_ok")
        browser.keys(Keys.ENTER)
        self.assert_none_open("list_ausgabe")
        self.assertTrue(browser.js("return document.getElementById('kontextmenue').hidden"))

    def test_a_link_without_the_run_clears_the_old_run(self):
        self.open_task(self.FIRST)
        self.assertEqual(self.list_state()["setsize"], 62)
        self.go("a=10&z=5", "document.getElementById('text_z').value === '5'")
        self.assertEqual(self.list_state()["elements"], 0)
        self.assertEqual(browser.js("""return [document.getElementById('list_ausgabe').getAttribute('aria-describedby'),
            document.getElementById('diagramm_beschreibung').textContent]"""), ["liste_leer", "Noch keine Berechnung."])
        browser.painted()
        drawn = browser.js("""const c = document.getElementById('diagramm');
            const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let marked = 0;
            for (let i = 0; i < data.length; i += 4)
                if (data[i] !== data[0] || data[i + 1] !== data[1] || data[i + 2] !== data[2]) ++marked;
            return marked""")
        self.assertEqual(drawn, 0)
        # Typing stays as it is: the run shown stays until the next click.
        browser.click("berechnung")
        self.assertEqual(self.list_state()["setsize"], 7)
        browser.type_into("text_z", "6")
        self.assertEqual(self.list_state()["setsize"], 7)

    def test_no_code_without_a_link(self):
        states = """const b = document.getElementById('teilen_kopieren');
            return [document.getElementById('teilen_link').value, document.getElementById('teilen_qr').hidden,
                    document.getElementById('teilen_status').textContent, b.disabled, getComputedStyle(b).color]"""
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("aufgabe_teilen")
        enabled = browser.js(states)
        self.assertFalse(enabled[1] or enabled[3], enabled)
        browser.click("teilen_ok")
        browser.js("document.getElementById('text_z').value = '1'.repeat(101)")
        browser.click("aufgabe_teilen")
        link, hidden, status, disabled, colour = browser.js(states)
        self.assertEqual((link, hidden, disabled), ("", True, True))
        self.assertEqual(status, "Das Feld „Spielzüge“ ist zu lang für einen Link (101 Zeichen, höchstens 100): "
                                 "bitte den Text im Feld kürzen.")
        # Ticking an empty Messreihe names the field still.
        browser.click("teilen_messreihe")
        self.assertEqual(browser.js(states)[2], status)
        self.assertNotEqual(colour, enabled[4])
        self.shot("teilen-ohne-link")
        browser.click("teilen_ok")
        # Five texts of 100 "ä": a link, but too long for any QR code.
        browser.js("""['text_a', 'text_b', 'text_k1', 'text_k2', 'text_z'].forEach(
            (id) => { document.getElementById(id).value = '\u00e4'.repeat(100); })""")
        browser.click("aufgabe_teilen")
        link, hidden, status, disabled, _ = browser.js(states)
        self.assertTrue(link and hidden and not disabled, (link, hidden, disabled))
        self.assertIn("zu lang für einen QR-Code", status)
        browser.click("teilen_ok")
        # Short fields and a long Messreihe: the rows are named.
        browser.js("""const ids = ['text_a', 'text_b', 'text_k1', 'text_k2', 'text_z'];
            for (let run = 0; run < 130; ++run) {
                ['100.125', '0.5', '0.125', '0.0625', String(9000 + run)].forEach(
                    (text, i) => { document.getElementById(ids[i]).value = text; });
                document.getElementById('berechnung').click();
            }""")
        browser.click("aufgabe_teilen")
        self.assertTrue(browser.js("return document.getElementById('teilen_messreihe').checked"))
        link, hidden, status, disabled, _ = browser.js(states)
        self.assertEqual((link, disabled), ("", True))
        self.assertEqual(status, "Die Messreihe (130 Zeilen) ist zu lang für einen Link: bitte Zeilen entfernen oder "
                                 "die Aufgabe ohne Messreihe teilen.")
        browser.click("teilen_messreihe")
        link, hidden, status, disabled, _ = browser.js(states)
        self.assertTrue(link and not disabled, (link, disabled))


class QrCodeForTheBackRow(PageTest):
    """The share dialog's code fits a projector's screen whole, and shown
    alone it fills the screen, crisp, for a class to scan from the back."""

    FRAGMENT = "a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1"
    # Projectors at 200 % (1280 x 800 and 1920 x 1080) and 1280 x 720 at 100 %.
    PROJECTORS = ((1280, 720), (960, 540), (640, 400))

    def tearDown(self):
        browser.set_viewport(1280, 900)

    def read_code(self, name):
        """What zbarimg reads in a screenshot, at full size and at a quarter."""
        shot = SHOTS / f"{ENGINE}-{name}.png"
        browser.screenshot(str(shot))
        quarter = SHOTS / f"{ENGINE}-{name}-viertel.png"
        subprocess.run(["convert", str(shot), "-resize", "25%", str(quarter)], check=True)
        return [subprocess.run(["zbarimg", "--quiet", "--raw", str(picture)], capture_output=True,
                               text=True).stdout.strip() for picture in (shot, quarter)]

    def open_shared(self, address):
        browser.navigate("about:blank")
        browser.open(f"{address}#{self.FRAGMENT}")
        browser.click("aufgabe_teilen")
        return browser.value("teilen_link")

    def test_the_code_fits_the_dialog_on_a_projector(self):
        site = PAGE.parent / "site"
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(site)))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            for name, address in (("datei", PAGE.as_uri()), ("server", f"http://127.0.0.1:{server.server_address[1]}/")):
                for width, height in self.PROJECTORS:
                    with self.subTest(opened=name, size=f"{width}x{height}"):
                        browser.set_viewport(width, height)
                        self.open_shared(address)
                        fit = browser.js("""const d = document.getElementById('teilen');
                            const c = document.getElementById('teilen_qr');
                            const dr = d.getBoundingClientRect(), cr = c.getBoundingClientRect();
                            return { hidden: c.hidden, side: cr.width,
                                     scrolls: d.scrollHeight > d.clientHeight || d.scrollWidth > d.clientWidth,
                                     inside: cr.left >= dr.left && cr.right <= dr.right && cr.top >= dr.top
                                         && cr.bottom <= dr.bottom && dr.top >= 0 && dr.left >= 0
                                         && dr.bottom <= innerHeight && dr.right <= innerWidth };""")
                        self.assertEqual((fit["hidden"], fit["scrolls"], fit["inside"]), (False, False, True), fit)
                        # A third of the screen's height at least, where the screen lets it.
                        self.assertGreaterEqual(fit["side"], min(height / 2, 200), fit)
                        self.shot(f"teilen-{name}-{width}x{height}")
        finally:
            server.shutdown()
            server.server_close()

    def test_the_code_alone_for_the_back_row(self):
        browser.set_viewport(1280, 720)
        link = self.open_shared(PAGE.as_uri())
        browser.click("teilen_gross")
        big = browser.js("""const c = document.getElementById('qr_gross_code');
            return { open: [...document.querySelectorAll('dialog')].filter((d) => d.open).map((d) => d.id).sort(),
                     focus: document.activeElement.id, link: document.getElementById('qr_gross_link').textContent,
                     side: c.getBoundingClientRect().width, bottom: c.getBoundingClientRect().bottom,
                     pixels: c.width, device: c.clientWidth * devicePixelRatio, height: innerHeight };""")
        self.assertEqual((big["open"], big["focus"], big["link"]), (["qr_gross", "teilen"], "qr_gross_schliessen", link))
        self.assertGreaterEqual(big["side"], 0.75 * big["height"], big)
        self.assertAlmostEqual(big["pixels"], big["device"], delta=1)
        self.assertEqual(self.read_code("qr-gross"), [link, link])
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, the code alone): {result['passes']} rules passed, violations: {result['violations']}")
        self.assertEqual(result["violations"], [])
        browser.keys(Keys.ESCAPE)
        self.assertEqual(browser.focused(), "teilen_gross")
        self.assertEqual(browser.js("return document.getElementById('qr_gross').open"), False)
        browser.keys(Keys.ENTER)
        self.assertEqual(browser.focused(), "qr_gross_schliessen")
        browser.keys(Keys.ENTER)
        self.assertEqual(browser.focused(), "teilen_gross")
        browser.click("teilen_ok")
        self.assertEqual(browser.focused(), "aufgabe_teilen")

    def test_long_links_leave_the_code_large(self):
        """With the rows of a Messreihe and measured values the code alone
        keeps at least 80 % of the screen's shorter side; the link stays on
        one line. Reads back with zbarimg at full size, and at a quarter up
        to 10 rows (at 20 rows a module is 6 pixels, 1.5 at a quarter)."""
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(
            QuietHandler, directory=str(PAGE.parent / "site")))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            browser.set_viewport(1280, 720)
            browser.open(f"http://127.0.0.1:{server.server_address[1]}/")
            made = 0
            for rows, values in ((0, False), (10, False), (20, False), (34, True)):
                browser.js("""const ids = ['text_a', 'text_b', 'text_k1', 'text_k2', 'text_z'];
                    for (let run = arguments[0]; run < arguments[1]; ++run) {
                        [String(100 + run), '0', '0.1', String(0.05 + run / 1000), '60'].forEach(
                            (text, i) => { document.getElementById(ids[i]).value = text; });
                        document.getElementById('berechnung').click();
                    }""", made, rows)
                made = rows
                if values:
                    browser.js("document.getElementById('messwerte').value = arguments[0]",
                               "".join(f"{t};{100 - 3 * t};{3 * t}\n" for t in range(21)))
                    browser.click("messwerte_zeichnen")
                browser.click("aufgabe_teilen")
                if rows and not browser.js("return document.getElementById('teilen_messreihe').checked"):
                    browser.click("teilen_messreihe")
                if values:
                    browser.click("teilen_messwerte")
                link = browser.value("teilen_link")
                self.assertEqual((link.count("&m="), link.count("&w=")), (rows, 21 if values else 0))
                browser.click("teilen_gross")
                big = browser.js("""const c = document.getElementById('qr_gross_code');
                    const l = document.getElementById('qr_gross_link');
                    return { side: c.getBoundingClientRect().width, pixels: c.width,
                             lines: Math.round(l.getBoundingClientRect().height / parseFloat(getComputedStyle(l).lineHeight)),
                             shorter: Math.min(innerWidth, innerHeight) };""")
                modules = browser.js("return Number(document.getElementById('qr_gross_code').dataset.modules)")
                name = f"qr-gross-{rows}-zeilen{'-messwerte' if values else ''}"
                read = self.read_code(name)
                print(f"QR ({ENGINE}, 1280x720, {rows} rows{', 21 values' if values else ''}): {len(link)} characters, "
                      f"version {(modules - 17) // 4}, {big['pixels'] / (modules + 8):.1f} device px a module, "
                      f"{big['side']:.0f} px, read {'full' if read[0] == link else '-'}/"
                      f"{'quarter' if read[1] == link else '-'}")
                self.assertGreaterEqual(big["side"], 0.8 * big["shorter"], big)
                self.assertEqual(big["lines"], 1, big)
                self.assertEqual(read[0], link)
                if rows <= 10:
                    self.assertEqual(read[1], link)
                browser.click("qr_gross_schliessen")
                browser.click("teilen_ok")
        finally:
            server.shutdown()
            server.server_close()

    def test_the_code_alone_in_forced_colours(self):
        browser.force_colours(True)
        try:
            self.open_shared(PAGE.as_uri())
            link = browser.value("teilen_link")
            browser.click("teilen_gross")
            self.assertEqual(browser.js("return getComputedStyle(document.getElementById('qr_gross_code')).backgroundColor"),
                             "rgb(255, 255, 255)")
            self.assertEqual(self.read_code("qr-gross-kontrast")[0], link)
        finally:
            browser.force_colours(False)


class Stoerungen(PageTest):
    """Disturbances typed in the region "Störung": a line of their own in the
    list, the curve's jump and its mark, the words, the Messreihe's column,
    the link, and a refusal that keeps the run shown."""

    LINE = "Störung nach Spielzug 20: A + 50 → A 87, B 63"

    def disturbed_run(self):
        browser.click("stoerung_hinzufuegen")
        self.assertEqual(browser.focused(), "stoerung1_spielzug")
        browser.type_into("stoerung1_spielzug", "20")
        browser.type_into("stoerung1_a", "50")
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("berechnung")
        self.assertIsNone(self.message())

    def longest_ink(self, turn, turns):
        """The longest unbroken run of ink in the plot's columns at this turn,
        the plot's height and the ink in those columns, in device pixels,
        once the plot is painted."""
        browser.js_async("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
        return browser.js("""const c = document.getElementById('diagramm');
            const x = Math.round(arguments[0] / arguments[1] * (c.width - 1));
            const data = c.getContext('2d').getImageData(x - 1, 0, 3, c.height).data;
            let longest = 0, inked = 0;
            for (let dx = 0; dx < 3; ++dx) {
                let run = 0;
                for (let y = 0; y < c.height; ++y) {
                    const red = data[(y * 3 + dx) * 4];
                    run = red < 128 ? run + 1 : 0;
                    longest = Math.max(longest, run);
                    inked += red < 220; // the compared runs' lighter dashes too
                }
            }
            return [longest, c.height, inked];""", turn, turns)

    def test_a_disturbed_run_in_list_plot_words_and_row(self):
        self.disturbed_run()
        lines = self.copy_all_lines()["text"].split("\n")
        self.assertEqual(lines[22], self.LINE)
        self.assertTrue(lines[23].startswith("021"))
        words = "Störung nach Spielzug 20 (A + 50): vorher"
        self.assertIn(words, browser.js("return document.getElementById('diagramm_beschreibung').textContent"))
        self.assertIn(words, browser.js("return document.getElementById('announcer').textContent"))
        self.assertEqual(browser.js("""return document.querySelector('#messreihe tbody tr').cells[6].textContent"""),
                         "nach 20: A + 50")
        # The jump at turn 20 is 50 of the scale's 100 high; the mark's dots
        # never join to as long a line.
        longest, height, _ = self.longest_ink(20, 60)
        self.assertLessEqual(abs(longest - height / 2), 4, (longest, height))
        self.shot("stoerung")

    def test_a_phone_reflows_the_region(self):
        # Three disturbances from a link, at 360 CSS pixels; in a frame where
        # the engine's browser opens no window as narrow.
        framed = self.open_as_phone(
            f"{PAGE.as_uri()}#a=100&b=0&k1=0.1&k2=0.05&z=60&s=10_50___&s=20__-30_0.2_&s=40___0.5_0.1&berechnung=1")
        browser.wait_for("document.getElementById('stoerung3_k2') !== null")
        sizes = browser.js("""document.getElementById('stoerungen').scrollIntoView();
            const boxes = [...document.querySelectorAll('#stoerungen input, #stoerungen button')]
                .map((e) => e.getBoundingClientRect());
            return [document.documentElement.scrollWidth, document.documentElement.clientWidth,
                    Math.max(...boxes.map((r) => r.right))]""")
        if framed:
            browser.frame_screenshot(str(SHOTS / f"{ENGINE}-stoerung-360.png"))
            browser.leave_frame()
        else:
            self.shot("stoerung-360")
        self.assertLessEqual(sizes[0], sizes[1])
        self.assertLessEqual(sizes[2], sizes[1])

    def test_refused_then_removed(self):
        self.disturbed_run()
        before = self.longest_ink(20, 60)
        browser.js("const f = document.getElementById('stoerung1_spielzug'); f.value = '70';"
                   "f.dispatchEvent(new Event('input', { bubbles: true }))")
        browser.click("berechnung")
        self.assertEqual(self.message()[1], "Störung 1: Der Spielzug muss eine ganze Zahl von 1 bis 59 sein, vor dem "
                                            "letzten Spielzug des Laufs.")
        browser.click("meldung_ok")
        self.assertEqual(browser.focused(), "berechnung")
        self.assertEqual(self.longest_ink(20, 60), before)
        browser.click("stoerung1_entfernen")
        self.assertEqual(browser.focused(), "stoerung_hinzufuegen")
        self.assertEqual(browser.js("return document.getElementById('stoerungen_status').textContent"),
                         "Störung 1 ist entfernt.")
        # The row leaves the page a frame after the focus.
        browser.wait_for("document.querySelectorAll('#stoerungen_liste fieldset').length === 0")
        browser.click("berechnung")
        self.assertNotIn("Störung", self.copy_all_lines()["text"])
        self.assertLess(self.longest_ink(20, 60)[0], before[0] / 2)
        # Three at most, and the page says why where the button is; one
        # removed, it goes.
        for _ in range(3):
            browser.click("stoerung_hinzufuegen")
        full = """const b = document.getElementById('stoerung_hinzufuegen'), v = document.getElementById('stoerungen_voll');
                  return [b.disabled, v.hidden, b.getAttribute('aria-describedby'), v.textContent]"""
        self.assertEqual(browser.js(full), [True, False, "stoerungen_voll",
                                            "Höchstens 3 Störungen sind möglich: Für eine weitere bitte eine entfernen."])
        browser.click("stoerung3_entfernen")
        self.assertEqual(browser.js(full)[:3], [False, True, None])

    def test_the_link_carries_them_there_and_back(self):
        self.disturbed_run()
        browser.click("aufgabe_teilen")
        browser.click("teilen_ergebnis")
        link = browser.value("teilen_link")
        self.assertIn("&s=20_50___", link)
        self.assertEqual(read_qr("teilen-stoerung"), link)
        browser.click("teilen_kopieren")
        browser.wait_for("document.getElementById('teilen_status').textContent.length > 0")
        self.assertEqual(browser.clipboard_text("text/plain"), link)
        # With the Messreihe, its row carries the disturbance too.
        browser.click("teilen_messreihe")
        self.assertTrue(browser.value("teilen_link").endswith("&m=100_0_0.1_0.05_60&ms=1_20_50___"))
        browser.click("teilen_messreihe")
        browser.click("teilen_ok")
        plain = f"{PAGE.as_uri()}#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1"
        browser.navigate(plain)
        browser.wait_for("document.getElementById('stoerung1_spielzug') === null")
        self.assertNotIn("Störung", self.copy_all_lines()["text"])
        browser.navigate(link)
        browser.wait_for("document.getElementById('stoerung1_spielzug') !== null")
        self.assertEqual([browser.value(f"stoerung1_{n}") for n in ("spielzug", "a", "b", "k1", "k2")],
                         ["20", "50", "", "", ""])
        self.assertIn(self.LINE, self.copy_all_lines()["text"].split("\n"))

    def test_a_disturbed_run_compared_with_an_undisturbed_one(self):
        self.disturbed_run()
        browser.click("stoerung1_entfernen")
        browser.click("berechnung")
        rows = browser.js("""return [...document.querySelectorAll('#messreihe tbody tr')]
            .map((tr) => tr.cells[6].textContent)""")
        self.assertEqual(rows, ["nach 20: A + 50", "keine"])
        alone = self.longest_ink(20, 60)
        browser.js("document.querySelector('#messreihe tbody tr input').click()")
        self.assertIn("Gestrichelt zum Vergleich: Nr. 1",
                      browser.js("return document.getElementById('diagramm_beschreibung').textContent"))
        # The compared run's jump at turn 20, dashed: a fifth of the plot's
        # height in ink and more, beside the undisturbed curves.
        _, height, inked = self.longest_ink(20, 60)
        self.shot("stoerung-vergleich")
        self.assertGreater(inked - alone[2], height / 5, (inked, alone))

    def test_axe_finds_nothing_with_disturbances(self):
        self.disturbed_run()
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, a disturbed run): {result['passes']} rules passed, violations: {result['violations']}")
        self.assertEqual(result["violations"], [])


class Messreihe(PageTest):
    """Every run shown adds a row to the Messreihe, which copies, compares
    runs in the plot and travels in a task link."""

    HEADINGS = ["Nr.", "A", "B", "k1", "k2", "Spielzüge", "Störung", "A am Ende", "B am Ende", "B : A", "K aus k1, k2", "gleich ab Spielzug",
                "im Diagramm", "Zeile"]
    WORKED = ["1", "100", "0", "0,5", "0,5", "3", "keine", "67", "33", "0,49", "0,50", "noch nicht"]

    def rows(self):
        return browser.js("""return [...document.querySelectorAll('#messreihe tbody tr')]
            .map((tr) => [...tr.cells].slice(0, 12).map((c) => c.textContent))""")

    def compute(self, *texts):
        browser.js("""arguments[0].forEach((text, i) => {
                document.getElementById(['text_a', 'text_b', 'text_k1', 'text_k2', 'text_z'][i]).value = text; });
            document.getElementById('berechnung').click();""", list(texts))
        if self.message():
            browser.click("meldung_ok")

    def row_button(self, row, kind):
        browser.js("document.querySelectorAll('#messreihe tbody tr')[arguments[0]].querySelector(arguments[1]).click()",
                   row, kind)

    # A removed row leaves the page a frame after the focus has moved on.
    def wait_for_rows(self, count):
        browser.wait_for(f"document.querySelectorAll('#messreihe tbody tr').length === {count}")

    def test_rows_after_runs_and_messages(self):
        self.assertEqual(self.rows(), [])
        self.assertTrue(browser.js("return !document.getElementById('messreihe_leer').hidden"))
        # The column "Gruppe" only shows with a collected row.
        self.assertEqual(browser.js("return [...document.querySelectorAll('#messreihe th[scope=col]')]"
                                    ".filter((th) => getComputedStyle(th).display !== 'none')"
                                    ".map((th) => th.textContent)"), self.HEADINGS)
        self.fill("100", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        browser.wait_for("document.getElementById('announcer').textContent.length > 0")
        self.assertEqual(browser.js("return document.getElementById('announcer').textContent"),
                         "Berechnung fertig: 3 Spielzüge. Nach Spielzug 3 A 67 und B 33. Neu in der Messreihe: Nr. 1.")
        self.assertEqual(browser.focused(), "berechnung")
        # The same numbers again ("0.50" reads as 0.5), an empty field, and
        # turns refused: no row. Then the start from the other side.
        self.compute("100", "0", "0.50", "0.5", "3")
        self.compute("100", "0", "", "0.5", "3")
        self.compute("100", "0", "0.5", "0.5", "0")
        self.compute("0", "100", "0.5", "0.5", "3")
        self.compute("100", "0", "0.1", "0.05", "60")
        rows = self.rows()
        self.assertEqual(rows[0], self.WORKED)
        self.assertEqual([row[:6] for row in rows[1:]], [["2", "0", "100", "0,5", "0,5", "3"],
                                                       ["3", "100", "0", "0,1", "0,05", "60"]])
        self.assertTrue(browser.js("return document.getElementById('messreihe_leer').hidden"))
        # Removing a row renumbers those after it and keeps the focus in the
        # table: on the button in its place, which a screen reader was on.
        browser.js("document.querySelectorAll('#messreihe tbody button')[1].focus()")
        browser.js("window.pressed = document.activeElement")
        self.row_button(1, "button")
        self.wait_for_rows(2)
        self.assertEqual([row[:2] for row in self.rows()], [["1", "100"], ["2", "100"]])
        self.assertEqual(browser.js("return document.activeElement.getAttribute('aria-label')"), "Nr. 2 entfernen")
        self.assertTrue(browser.js("return document.activeElement === window.pressed"))
        self.assertEqual(browser.js("return document.getElementById('messreihe_status').textContent"),
                         "Nr. 2 ist entfernt. Strg+Z oder „Rückgängig“ holt die Zeile zurück.")
        # The last row's removal: the focus goes to the row before, the last
        # goes, and with the only row gone, to "Messreihe leeren".
        self.row_button(1, "button")
        self.assertEqual(browser.js("return document.activeElement.getAttribute('aria-label')"), "Nr. 1 entfernen")
        self.wait_for_rows(1)
        self.assertEqual([row[:2] for row in self.rows()], [["1", "100"]])
        self.row_button(0, "button")
        self.assertEqual(browser.focused(), "messreihe_leeren")
        self.wait_for_rows(0)
        self.assertTrue(browser.js("return !document.getElementById('messreihe_leer').hidden"))
        browser.chord(Keys.CONTROL, "z")
        self.assertEqual([row[:2] for row in self.rows()], [["1", "100"]])
        browser.click("messreihe_leeren")
        self.assertEqual(self.rows(), [])
        self.assertEqual(browser.focused(), "messreihe_leeren")
        # Nothing of the window moved for it, and the fields hold what was typed.
        self.assertEqual([browser.value(f) for f in FIELDS], ["100", "0", "0.1", "0.05", "60"])

    def test_scrolling_to_the_rows_moves_nothing_below_them(self):
        """The rows below the screen are drawn when scrolled to; a button
        under them stays where the pointer went for it."""
        for turns in range(3, 11):
            self.compute("100", "0", "0.5", "0.5", str(turns))
        where = "return document.getElementById('modell_anpassen').getBoundingClientRect().top + scrollY"
        before = browser.js(where)
        browser.js("document.getElementById('modell_anpassen').scrollIntoView({ block: 'end' })")
        browser.painted()
        self.assertGreater(browser.js("return scrollY"), 0)
        self.assertEqual(browser.js(where), before)

    def test_copies_as_text_and_as_a_table(self):
        self.compute("100", "0", "0.5", "0.5", "3")
        self.compute("0", "100", "0.5", "0.5", "3")
        browser.click("messreihe_kopieren")
        text = "\t".join(self.HEADINGS[:12]) + "\n" + "\t".join(self.WORKED) + "\n"
        self.assertEqual(browser.js("return window.copied")["text"].split("\n")[:2], text.split("\n")[:2])
        self.assertEqual(browser.js("return document.getElementById('messreihe_status').textContent"),
                         "Die Messreihe ist in der Zwischenablage.")
        self.assertEqual(browser.clipboard_text("text/plain").splitlines()[:2], text.splitlines())
        self.assertIn(html_row("1", "100", "0", "0,5", "0,5", "3", "keine", "67", "33", "0,49", "0,50",
                               "noch nicht").strip(),
                      browser.clipboard_text("text/html"))
        # Ctrl+C in the table copies the same.
        browser.js("window.copied = null; document.querySelector('.messreihe_rahmen').focus()")
        browser.chord(Keys.CONTROL, "c")
        self.assertEqual(len(browser.js("return window.copied")["text"].splitlines()), 3)

    def ink(self, y_fraction):
        """Which CSS-pixel columns of the plot hold ink on the row at this
        height."""
        return browser.js("""const c = document.getElementById('diagramm');
            const y = Math.round((c.height) * arguments[0]);
            const data = c.getContext('2d').getImageData(0, y - 1, c.width, 3).data;
            const ink = [];
            for (let x = 0; x < c.width; ++x) {
                let dark = false;
                for (let r = 0; r < 3; ++r)
                    dark ||= data[(r * c.width + x) * 4] < 200;
                ink.push(dark);
            }
            return { ink, ratio: c.width / c.clientWidth };""", y_fraction)

    def test_compared_runs_dashed_on_one_scale(self):
        # A flat run at half the height of the current run's scale, over
        # half its turns: dashed at mid-height, on the left half only.
        self.compute("50", "50", "0", "0", "10")
        self.compute("100", "0", "0.5", "0.5", "20")
        before = self.ink(0.5)["ink"]
        self.row_button(0, "input")
        description = browser.js("return document.getElementById('diagramm_beschreibung').textContent")
        self.assertTrue(description.endswith(" Gestrichelt zum Vergleich: Nr. 1 mit A 50, B 50, k1 0 und k2 0, "
                                             "nach Spielzug 10 A 50 und B 50."), description)
        after = self.ink(0.5)["ink"]
        width = len(after)
        added = [x for x in range(width) if after[x] and not before[x]]
        self.assertTrue(added, "no compared curve drawn")
        self.assertLessEqual(max(added), width // 2 + 2)
        self.assertGreater(len(added), width * 0.2)
        # Dashed: gaps between the marks, along the left half.
        gaps = sum(1 for x in range(width // 8, width // 2 - 2) if after[x] and not after[x + 1])
        self.assertGreaterEqual(gaps, 5)
        self.shot("messreihe-vergleich")
        # Unticked, the plot is the current run's alone again.
        self.row_button(0, "input")
        self.assertEqual(self.ink(0.5)["ink"], before)
        self.assertNotIn("Gestrichelt", browser.js("return document.getElementById('diagramm_beschreibung').textContent"))

    def test_a_messreihe_travels_in_a_link_and_a_qr_code(self):
        self.compute("100", "0", "0.5", "0.5", "3")
        self.compute("0", "100", "0.5", "0.5", "3")
        browser.click("aufgabe_teilen")
        plain = browser.value("teilen_link")
        browser.click("teilen_messreihe")
        link = browser.value("teilen_link")
        self.assertEqual(link, plain + "&m=100_0_0.5_0.5_3&m=0_100_0.5_0.5_3")
        self.assertEqual(read_qr("teilen-messreihe"), link)
        browser.click("teilen_kopieren")
        browser.wait_for("document.getElementById('teilen_status').textContent.length > 0")
        copied = browser.clipboard_text("text/plain")
        self.assertEqual(copied, link)
        self.open_fresh(copied)
        self.assertEqual(self.rows(), [self.WORKED, ["2", "0", "100", "0,5", "0,5", "3", "keine", "66", "34",
                                                      "0,52", "0,50", "noch nicht"]])
        self.assertEqual(self.list_state()["elements"], 0)

    def test_removal_and_emptying_undone(self):
        for a in ("10", "20", "30"):
            self.compute(a, "0", "0.5", "0.5", "3")
        self.assertTrue(browser.js("return document.getElementById('messreihe_rueckgaengig').hidden"))
        self.row_button(1, "input")
        self.row_button(1, "button")
        self.wait_for_rows(2)
        self.assertEqual([row[1] for row in self.rows()], ["10", "30"])
        self.assertEqual(browser.js("return document.getElementById('messreihe_status').textContent"),
                         "Nr. 2 ist entfernt. Strg+Z oder „Rückgängig“ holt die Zeile zurück.")
        # Ctrl+Z where the focus went: the row at its place, ticked as it was,
        # and drawn again.
        self.assertEqual(browser.js("return document.activeElement.getAttribute('aria-label')"), "Nr. 2 entfernen")
        browser.chord(Keys.CONTROL, "z")
        self.assertEqual([row[1] for row in self.rows()], ["10", "20", "30"])
        # The focus on the row that came back.
        self.assertEqual(browser.js("return document.activeElement.getAttribute('aria-label')"), "Nr. 2 im Diagramm")
        self.assertTrue(browser.js("return document.querySelectorAll('#messreihe tbody input')[1].checked"))
        self.assertIn("Nr. 2 mit A 20", browser.js("return document.getElementById('diagramm_beschreibung').textContent"))
        self.assertTrue(browser.js("return document.getElementById('messreihe_rueckgaengig').hidden"))
        # Emptied, a run added, then "Rückgängig": the rows before the new one.
        browser.click("messreihe_leeren")
        self.assertEqual(self.rows(), [])
        self.compute("40", "0", "0.5", "0.5", "3")
        browser.click("messreihe_rueckgaengig")
        self.assertEqual([row[1] for row in self.rows()], ["10", "20", "30", "40"])
        self.assertEqual(browser.js("return document.getElementById('messreihe_status').textContent"),
                         "3 Zeilen sind wieder da.")
        self.assertEqual(browser.js("return document.activeElement.getAttribute('aria-label')"), "Nr. 1 im Diagramm")

    def test_a_link_s_rows_join_once_through_back_and_forward(self):
        self.compute("1", "0", "0.5", "0.5", "3")
        browser.js("document.getElementById('messwerte').value = '0;1;2'")
        rows = "m=100_0_0.5_0.5_3&m=0_100_0.5_0.5_3&m=50_50_0.5_0.5_3&w=0_100_0&w=2_60_40"
        browser.navigate(f"{PAGE.as_uri()}#a=100&b=0&{rows}")
        browser.wait_for("document.querySelectorAll('#messreihe tbody tr').length === 4")
        # The student's own values are not lost.
        self.assertEqual(browser.value("messwerte"), "0\t100\t0\n2\t60\t40\n")
        self.assertEqual(browser.js("return document.getElementById('messwerte_status').textContent"),
                         "Die Messwerte kommen aus dem Link. „Rückgängig“ holt die Werte zurück, die vorher im Feld "
                         "standen.")
        browser.navigate(f"{PAGE.as_uri()}#a=7&b=0&k1=0.1&k2=0.05&z=5")
        browser.wait_for("document.getElementById('text_a').value === '7'")
        browser.type_into("text_z", "6")
        # Applied once: Back and Forward keep the lesson as it is, with what
        # was typed since.
        for step, fragment in (("back", "a=100"), ("forward", "a=7"), ("back", "a=100")):
            self.history(step, fragment)
            self.assertEqual([browser.value("text_a"), browser.value("text_z")], ["7", "6"], step)
        self.assertEqual(len(self.rows()), 4)
        browser.click("messwerte_rueckgaengig")
        self.assertEqual(browser.value("messwerte"), "0;1;2")
        self.assertEqual(browser.focused(), "messwerte")
        self.assertEqual(browser.js("return document.getElementById('messwerte_status').textContent"),
                         "Die Werte von vorher stehen wieder im Feld.")

    def test_ten_rows_in_a_code_read_at_a_quarter(self):
        """Ten rows in the link of a school's server (here one on 127.0.0.1,
        so that the address's length does not hang on the checkout's path):
        the dialog's code read at full size, and the code alone, as the
        projector shows it, at full size and at a quarter. (The dialog's code
        at a quarter of a 1280 x 900 window has about a pixel a module.)"""
        rows = [("100", "0", "0.1", "0.05", "60"), ("0", "100", "0.1", "0.05", "60"), ("100", "0", "0.2", "0.05", "60"),
                ("100", "0", "0.1", "0.1", "60"), ("50", "50", "0.1", "0.05", "60"), ("100", "0", "0.3", "0.05", "60"),
                ("100", "0", "0.1", "0.02", "60"), ("1000", "0", "0.1", "0.05", "100"),
                ("100", "0", "0.05", "0.05", "60"), ("100", "0", "0.1", "0.05", "30")]
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(
            QuietHandler, directory=str(PAGE.parent / "site")))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            browser.open(f"http://127.0.0.1:{server.server_address[1]}/")
            for texts in rows:
                self.compute(*texts)
            browser.click("aufgabe_teilen")
            browser.click("teilen_messreihe")
            link = browser.value("teilen_link")
            self.assertEqual(link.count("&m="), 10)
            self.assertEqual(QrCodeForTheBackRow.read_code(self, "teilen-zehn-zeilen")[0], link)
            browser.click("teilen_gross")
            self.assertEqual(QrCodeForTheBackRow.read_code(self, "teilen-zehn-zeilen-gross"), [link, link])
        finally:
            server.shutdown()
            server.server_close()

    def test_axe_finds_nothing_with_rows_and_compared_runs(self):
        for texts in (("100", "0", "0.1", "0.05", "60"), ("0", "100", "0.1", "0.05", "60"),
                      ("100", "0", "0.2", "0.05", "60")):
            self.compute(*texts)
        self.row_button(0, "input")
        self.row_button(1, "input")
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, Messreihe): {result['passes']} rules passed, violations: {result['violations']}")
        self.assertEqual(result["violations"], [])

    def test_five_rows_on_a_phone_and_a_desktop(self):
        for width, height in ((360, 740), (1280, 900)):
            if not Layout.open_narrow(self, width, height):
                browser.open(PAGE.as_uri())
            framed = width < browser.narrowest_window
            for texts in (("100", "0", "0.1", "0.05", "60"), ("0", "100", "0.1", "0.05", "60"),
                          ("100", "0", "0.2", "0.05", "60"), ("100", "0", "0.1", "0.1", "60"),
                          ("50", "50", "0.1", "0.05", "60")):
                self.compute(*texts)
            self.row_button(0, "input")
            self.row_button(1, "input")
            fit = browser.js("""const f = document.querySelector('.messreihe_rahmen').getBoundingClientRect();
                return { page: document.documentElement.scrollWidth, width: document.documentElement.clientWidth,
                         right: f.right }""")
            self.assertLessEqual(fit["page"], fit["width"], width)
            self.assertLessEqual(fit["right"], fit["width"], width)
            browser.js("document.getElementById('messreihe').scrollIntoView()")
            if framed:
                browser.leave_frame()
            self.shot(f"messreihe-{width}")
        browser.set_viewport(1280, 900)


def model(a, b, k1, k2, turns, at_once=False):
    """The model's counts, turn by turn, with the simulation's arithmetic;
    with `at_once` by the rule "gleichzeitig"."""
    counts = [(a, b)]
    for _ in range(turns):
        a_to_b = k1 * a
        if at_once:
            b_to_a = k2 * b
            a, b = (a - a_to_b) + b_to_a, (b + a_to_b) - b_to_a
            counts.append((a, b))
            continue
        b = b + a_to_b
        b_to_a = k2 * b
        b = b - b_to_a
        a = (a - a_to_b) + b_to_a
        counts.append((a, b))
    return counts


class Messwerte(PageTest):
    """A class's own measurements: pasted or typed, drawn as marks over the
    curves, k1 and k2 fitted to them and put into the fields."""

    MADE = "".join(f"{t}\t{repr(a).replace('.', ',')}\t{repr(b).replace('.', ',')}\n"
                   for t, (a, b) in enumerate(model(100.0, 0.0, 0.3, 0.1, 20)) if t % 2 == 0)

    def result(self):
        return browser.js("return document.getElementById('anpassung_ergebnis').textContent")

    def changed_pixels(self, before):
        return browser.js("""const c = document.getElementById('diagramm');
            const now = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            const before = arguments[0];
            const changed = [];
            for (let i = 0; i < now.length; i += 4)
                if (now[i] !== before[i / 4])
                    changed.push([(i / 4) % c.width, Math.floor(i / 4 / c.width)]);
            return { changed, ratio: c.width / c.clientWidth, width: c.clientWidth, height: c.clientHeight };""", before)

    def red_channel(self):
        return browser.js("""const c = document.getElementById('diagramm');
            const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            return Array.from({ length: data.length / 4 }, (_, i) => data[4 * i]);""")

    def test_a_pasted_table_drawn_where_the_model_puts_it(self):
        self.fill("100", "0", "0.5", "0.5", "10")
        browser.click("berechnung")
        before = self.red_channel()
        table = "Spielzug\tA\tB\n0\t100\t0\n5\t50\t50\n10\t80\t\n"
        browser.set_clipboard_text(table)
        browser.js("document.getElementById('messwerte').focus()")
        browser.chord(Keys.CONTROL, "v")
        browser.wait_for("document.getElementById('messwerte').value.length > 0")
        self.assertEqual(browser.value("messwerte"), table)
        browser.click("messwerte_zeichnen")
        self.assertIsNone(self.message())
        drawn = self.changed_pixels(before)
        w, h, r = drawn["width"], drawn["height"], drawn["ratio"]
        # A at (0, 100), (5, 50), (10, 80); B at (0, 0) and (5, 50): on the
        # run's own scale, 100 at the top and turn 10 at the right edge.
        centres = [(0, 0), (w / 2, h / 2), (w, h * 0.2), (0, h)]
        self.assertTrue(drawn["changed"])
        for x, y in drawn["changed"]:
            self.assertTrue(any(abs(x / r - cx) <= 6 and abs(y / r - cy) <= 6 for cx, cy in centres), (x / r, y / r))
        for cx, cy in centres:
            near = [1 for x, y in drawn["changed"] if abs(x / r - cx) <= 6 and abs(y / r - cy) <= 6]
            self.assertTrue(near, (cx, cy))
        description = browser.js("return document.getElementById('diagramm_beschreibung').textContent")
        self.assertIn(" 5 Messwerte als Punkte eingezeichnet, A als Quadrate, B als Kreuze; im Mittel ", description)
        self.shot("messwerte")
        # Emptied, the marks go.
        browser.js("document.getElementById('messwerte').value = ''")
        browser.click("messwerte_zeichnen")
        self.assertEqual(self.changed_pixels(before)["changed"], [])

    def test_the_fit_goes_into_the_fields_and_runs(self):
        browser.js("document.getElementById('messwerte').value = arguments[0]", self.MADE)
        browser.click("modell_anpassen")
        self.assertIsNone(self.message())
        self.assertEqual(self.result(), "Angepasst an 22 Messwerte: k1 = 0,300 und k2 = 0,100, mittlere Abweichung 0,00.")
        browser.wait_for("document.getElementById('announcer').textContent.length > 0")
        self.assertEqual(browser.js("return document.getElementById('announcer').textContent"), self.result())
        browser.click("anpassung_uebernehmen")
        self.assertEqual(browser.focused(), "anpassung_uebernehmen")
        self.assertEqual([browser.value(f) for f in FIELDS], ["100", "0", "0.3", "0.1", "20"])
        self.assertEqual(self.list_state()["setsize"], 22)
        self.assertEqual(browser.js("return document.querySelectorAll('#messreihe tbody tr').length"), 1)
        self.assertEqual(browser.value("messwerte"), self.MADE)
        self.shot("messwerte-angepasst")

    def test_a_fit_goes_with_its_values(self):
        self.fill("100", "0", "0.1", "0.05", "20")
        browser.click("berechnung")
        taken = lambda: not browser.js("return document.getElementById('anpassung_uebernehmen').hidden")
        other = "".join(f"{t};{a!r};{b!r}\n" for t, (a, b) in enumerate(model(100.0, 0.0, 0.05, 0.02, 30)))
        # Other values drawn with Einzeichnen: the sentence and the button go.
        browser.js("document.getElementById('messwerte').value = arguments[0]", self.MADE)
        browser.click("modell_anpassen")
        self.assertTrue(taken())
        browser.js("document.getElementById('messwerte').value = arguments[0]", other)
        browser.click("messwerte_zeichnen")
        self.assertFalse(taken())
        self.assertEqual(self.result(), "")
        # What it drew is said on the visible status line, which is read out.
        browser.wait_for("document.getElementById('messwerte_status').textContent === '62 Messwerte eingezeichnet.'")
        self.assertTrue(browser.js("return document.getElementById('messwerte_status').getBoundingClientRect()"
                                   ".height > 0"))
        # A value typed into the text: gone at once, and nothing to take over.
        browser.js("document.getElementById('messwerte').value = arguments[0]", self.MADE)
        browser.click("modell_anpassen")
        self.assertTrue(taken())
        browser.send_keys("messwerte", "22;1;1")
        self.assertFalse(taken())
        self.assertEqual([browser.value(f) for f in FIELDS], ["100", "0", "0.1", "0.05", "20"])
        # Emptied, the same.
        browser.js("document.getElementById('messwerte').value = arguments[0]", self.MADE)
        browser.click("modell_anpassen")
        browser.js("const t = document.getElementById('messwerte'); t.value = '';"
                   "t.dispatchEvent(new InputEvent('input', { bubbles: true }))")
        self.assertFalse(taken())

    def test_a_fit_without_turn_0_names_its_start(self):
        self.fill("", "0", "0.1", "0.05", "20")
        browser.js("document.getElementById('messwerte').value = arguments[0]", "2;40;60\n4;30;70")
        browser.click("modell_anpassen")
        self.assertEqual(self.message(), ["dornavel_ab", "Zum Anpassen fehlt der Anfang: Bitte bei Spielzug 0 A und B "
                                                         "messen oder A ins Feld eingeben."])
        browser.keys(Keys.ENTER)
        self.fill("100", "0", "0.1", "0.05", "20")
        browser.click("modell_anpassen")
        self.assertTrue(self.result().endswith(" Anfang aus den Feldern: A 100 und B 0."), self.result())

    def test_a_line_that_cannot_be_read(self):
        typed = "0;100;0\n5;fünfzig;3\n"
        browser.js("document.getElementById('messwerte').value = arguments[0]", typed)
        browser.click("modell_anpassen")
        self.assertEqual(self.message(), ["dornavel_ab", "Messwerte, Zeile 2: „fünfzig“ ist keine Zahl. Jede Zeile: "
                                          "Spielzug, A und B, getrennt durch Tabulator, Semikolon oder Leerzeichen."])
        browser.keys(Keys.ENTER)
        self.assertEqual(browser.value("messwerte"), typed)
        self.assertEqual(browser.focused(), "modell_anpassen")
        # Too few to fit: the message, no result.
        browser.js("document.getElementById('messwerte').value = '0;100;0\\n5;50;50'")
        browser.click("modell_anpassen")
        self.assertTrue(self.message()[1].startswith("Zu wenige Messwerte zum Anpassen"))
        self.assertEqual(self.result(), "")

    def test_measured_values_travel_in_a_link(self):
        browser.js("document.getElementById('messwerte').value = '0;100;0\\n5;50,5;\\n10;;35'")
        browser.click("messwerte_zeichnen")
        browser.click("aufgabe_teilen")
        browser.click("teilen_messwerte")
        link = browser.value("teilen_link")
        self.assertTrue(link.endswith("&w=0_100_0&w=5_50.5_&w=10__35"), link)
        browser.click("teilen_ok")
        self.open_fresh(link)
        self.assertEqual(browser.value("messwerte"), "0\t100\t0\n5\t50,5\t\n10\t\t35\n")
        self.assertIn("4 Messwerte als Punkte eingezeichnet",
                      browser.js("return document.getElementById('diagramm_beschreibung').textContent"))

    def test_axe_finds_nothing_with_values_and_a_fit(self):
        browser.js("document.getElementById('messwerte').value = arguments[0]", self.MADE)
        browser.click("modell_anpassen")
        browser.click("anpassung_uebernehmen")
        browser.click("modell_anpassen")
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, Messwerte): {result['passes']} rules passed, violations: {result['violations']}")
        self.assertEqual(result["violations"], [])


def pdf_info(pdf):
    info = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1)), re.search(r"^Page size:\s+(.*)$", info, re.M).group(1)


def pdf_text(pdf, page):
    return subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-layout", str(pdf), "-"],
                          capture_output=True, text=True, check=True).stdout


def pdf_grey(pdf, page, dpi=150):
    """The page as greys, 0 black to 255 white: width, height, bytes row by row."""
    pgm = subprocess.run(["pdftoppm", "-f", str(page), "-l", str(page), "-r", str(dpi), "-gray", str(pdf)],
                         capture_output=True, check=True).stdout
    header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+255\s", pgm)
    width, height = int(header.group(1)), int(header.group(2))
    return width, height, pgm[header.end():header.end() + width * height]


DARK = bytes(1 if g < 100 else 0 for g in range(256))


def longest_run(line):
    """Start and end (exclusive) of the longest run of dark pixels in a line of greys."""
    best = (0, 0)
    for found in re.finditer(rb"\x01+", line.translate(DARK)):
        if found.end() - found.start() > best[1] - best[0]:
            best = (found.start(), found.end())
    return best


class Versuchsprotokoll(PageTest):
    """The printed page a class hands in: the browser's own PDF of it, its
    words, its tables and its figure's curves on the figure's axes."""

    RUNS = [("100", "0", "0.5", "0.5", "30"), ("100", "0", "0.2", "0.1", "40"), ("50", "50", "0.1", "0.1", "20"),
            ("100", "0", "0.1", "0.2", "50"), ("100", "0", "0.1", "0.05", "60")]
    # As a class counts them: to a tenth.
    MEASURED = "".join(f"{t}\t{a:.1f}\t{b:.1f}\n".replace(".", ",")
                       for t, (a, b) in enumerate(model(100.0, 0.0, 0.3, 0.1, 20)) if t % 2 == 0)

    def lesson(self):
        """Five runs, the last one shown, and measured values with their fit."""
        for texts in self.RUNS:
            self.fill(*texts)
            browser.click("berechnung")
        browser.js("document.getElementById('messwerte').value = arguments[0]", self.MEASURED)
        browser.click("modell_anpassen")
        self.assertIsNone(self.message())
        return browser.js("""return [...document.querySelectorAll('#messreihe tbody tr')]
            .map((tr) => [...tr.cells].slice(0, 12).map((c) => c.textContent))""")

    def press_print(self):
        """"Protokoll drucken", with the browser's print dialog left out."""
        browser.js("window.printed = 0; window.print = () => { window.printed += 1; };")
        browser.click("protokoll_drucken")
        self.assertEqual(browser.js("return window.printed"), 1)

    def printed(self, name):
        pdf = SHOTS / f"{ENGINE}-{name}.pdf"
        pdf.write_bytes(browser.print_pdf())
        return pdf

    def test_the_button_lays_out_the_page_as_shown(self):
        rows = self.lesson()
        self.assertEqual(browser.js("return getComputedStyle(document.getElementById('protokoll')).display"), "none")
        self.press_print()
        page = browser.js("""const p = document.getElementById('protokoll');
            return { title: p.querySelector('h1').textContent, lines: p.querySelectorAll('svg polyline').length,
                     rows: [...p.querySelectorAll('table')[0].tBodies[0].rows].map((r) => [...r.cells].map((c) => c.textContent)),
                     description: document.getElementById('protokoll_beschreibung').textContent,
                     named: p.querySelector('svg').getAttribute('aria-describedby') }""")
        self.assertEqual(page["title"], "Versuchsprotokoll: Gleichgewicht im Modell")
        self.assertGreater(page["lines"], 10)
        self.assertEqual(page["rows"], rows)
        self.assertEqual(page["description"],
                         browser.js("return document.getElementById('diagramm_beschreibung').textContent"))
        self.assertEqual(page["named"], "protokoll_beschreibung")
        # The browser's own Print lays it out anew, from the run shown then.
        self.fill("200", "0", "0.1", "0.05", "10")
        browser.click("berechnung")
        browser.js("dispatchEvent(new Event('beforeprint'))")
        # Each "name = number" keeps together at a line's end.
        self.assertIn("A\u00a0=\u00a0200, B\u00a0=\u00a00",
                      browser.js("return document.getElementById('protokoll').textContent"))

    def test_one_a4_page_with_task_figure_tables_and_fit(self):
        browser.can_print()
        rows = self.lesson()
        fit = browser.js("return document.getElementById('anpassung_ergebnis').textContent")
        self.press_print()
        pdf = self.printed("protokoll")
        pages, size = pdf_info(pdf)
        self.assertEqual(pages, 1)
        self.assertIn("(A4)", size)
        text = pdf_text(pdf, 1)
        flat = " ".join(text.split())
        for words in ("Versuchsprotokoll: Gleichgewicht im Modell", "Datum: " + time.strftime("%d.%m.%Y"),
                      "A = 100, B = 0, k1 = 0,1, k2 = 0,05, Spielzüge = 60", "Spielzug", "Teilchen A", "Teilchen B",
                      "Messwerte A", " ".join(fit.split()), "#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1"):
            self.assertIn(words, flat)
        for row in rows:
            self.assertRegex(text, r"\s+".join(re.escape(cell) for cell in row))
        # The figure: its axes the longest dark lines, A and B where the
        # model puts them on an axis of 0 to 100 counts over 60 turns.
        width, height, grey = pdf_grey(pdf, 1)
        columns = [longest_run(grey[x::width]) for x in range(width)]
        axis_x = max(range(width), key=lambda x: columns[x][1] - columns[x][0])
        top, end = columns[axis_x]

        def reach(y):
            """How far right the dark run through the y axis goes in row y."""
            for found in re.finditer(rb"\x01+", grey[y * width:(y + 1) * width].translate(DARK)):
                if found.start() <= axis_x < found.end():
                    return found.end()
            return axis_x
        # The x axis: below it, only the tick at turn 0 goes on.
        bottom = max(range(end - 20, end), key=reach)
        left, right = axis_x, reach(bottom)
        self.assertAlmostEqual((right - left) / (bottom - top), 149 / 68, delta=0.05)
        self.assertAlmostEqual(right - left, 149 / 25.4 * 150, delta=4)  # printed at its size, 149 mm
        # The top from the figure's proportions: a measured value's circle
        # at 100 stands over the axis's end.
        top = bottom - (right - left) * 68 / 149

        run = model(100.0, 0.0, 0.1, 0.05, 60)

        def on_curve(turn, curve, along=2):
            """A dark pixel where the model puts the curve, within `along`
            pixels of the turn (B's dashes leave gaps of 2 mm)."""
            per_pixel = 60 / (right - left)
            x0 = round(left + turn / 60 * (right - left))
            for x in range(x0 - along, x0 + along + 1):
                t = (x - left) * per_pixel
                i = min(int(t), 59)
                count = run[i][curve] + (t - i) * (run[i + 1][curve] - run[i][curve])
                y = round(bottom - count / 100 * (bottom - top))
                if any(grey[(y + dy) * width + x] < 100 for dy in range(-2, 3)):
                    return True
            return False
        for turn in (3, 17, 33, 51):
            self.assertTrue(on_curve(turn, 0), ("A", turn))
            self.assertTrue(on_curve(turn, 1, along=14), ("B", turn))
        # Nothing where the model puts no curve.
        run = [(90.0, 90.0)] * 61
        self.assertFalse(on_curve(40, 0, along=14))

    def test_a_long_messreihe_goes_on_over_pages_under_its_headings(self):
        browser.can_print()
        rows = "".join(f"&m=100_0_0.1_0.05_{z}" for z in range(1, 61))
        browser.open(PAGE.as_uri() + "#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1" + rows)
        self.assertEqual(browser.js("return document.querySelectorAll('#messreihe tbody tr').length"), 60)
        self.press_print()
        pdf = self.printed("protokoll-lang")
        pages, _ = pdf_info(pdf)
        self.assertGreaterEqual(pages, 2)
        for page in range(2, pages + 1):
            self.assertRegex(pdf_text(pdf, page), r"Nr\.\s+A\s+B\s+k1\s+k2\s+Spielzüge")
        last = pdf_text(pdf, pages)
        self.assertRegex(last, r"60\s+100\s+0\s+0,1\s+0,05\s+60\s")



class WholeLesson(PageTest):
    """The orders of actions of a whole lesson that went wrong once: a
    link's row that a typed run would refuse, a count taken away whole, the
    share dialog's reasons, the empty list after a message, and what the
    reading rule passed over."""

    def rows(self):
        return browser.js("return document.querySelectorAll('#messreihe tbody tr').length")

    def share_status(self):
        return browser.js("return document.getElementById('teilen_status').textContent")

    def test_a_link_s_row_that_would_take_more_than_there_is(self):
        browser.open(PAGE.as_uri() + "#a=100&m=100_0_0.1_0.05_20&ms=1_5_-500___&m=50_0_0.1_0.05_20")
        self.assertEqual(self.message(), ["dornavel_ab", "Zeile 1 des Links kommt nicht in die Messreihe: Störung 1: "
                                          "Nach Spielzug 5 sind nur 64,42 Teilchen A da; es können nicht 500 "
                                          "weggenommen werden. Bitte höchstens 64 wegnehmen."])
        browser.click("meldung_ok")
        self.assertEqual(self.rows(), 1)
        self.assertEqual(browser.js("return document.querySelector('#messreihe tbody tr').cells[1].textContent"), "50")

    def test_a_count_taken_away_whole_and_one_more(self):
        browser.click("stoerung_hinzufuegen")
        browser.type_into("stoerung1_spielzug", "3")
        browser.type_into("stoerung1_b", "-25")
        self.fill("100", "0", "0.1", "0.05", "10")
        browser.click("berechnung")
        self.assertIsNone(self.message())
        lines = self.copy_all_lines()["text"].split("\n")
        self.assertEqual(lines[4], "003          075              025")
        self.assertEqual(lines[5], "Störung nach Spielzug 3: B − 25 → A 75, B 0 (alle B weggenommen)")
        browser.type_into("stoerung1_b", "-26")
        browser.click("berechnung")
        self.assertEqual(self.message()[1], "Störung 1: Nach Spielzug 3 sind nur 24,57 Teilchen B da; es können nicht "
                                            "26 weggenommen werden. Bitte höchstens 25 wegnehmen.")
        browser.click("meldung_ok")
        # Emptied by the message; the plot and the Messreihe keep the run,
        # and the empty list says so.
        self.assertEqual(self.list_state()["elements"], 0)
        self.assertTrue(browser.js("return document.getElementById('liste_leer').textContent").startswith(
            "Die Liste ist nach der Meldung leer. Das Diagramm zeigt noch die letzte Berechnung"))
        self.assertIn("Störung nach Spielzug 3",
                      browser.js("return document.getElementById('diagramm_beschreibung').textContent"))

    def test_the_share_dialog_names_the_true_cause(self):
        browser.click("stoerung_hinzufuegen")
        browser.type_into("stoerung1_spielzug", "20")
        browser.type_into("stoerung1_a", "50")
        for turns in ("", "abc", "0,5"):
            self.fill("100", "0", "0.1", "0.05", turns)
            browser.click("aufgabe_teilen")
            browser.wait_for("document.getElementById('teilen').open && "
                             "document.getElementById('teilen_status').textContent")
            self.assertTrue(self.share_status().startswith("Die Störungen gehen erst mit einer ganzen Zahl von 1 bis "
                                                           "10000 im Feld „Spielzüge“"), (turns, self.share_status()))
            self.assertEqual(browser.value("teilen_link"), "")
            browser.click("teilen_ok")
        # Seventy rows, each with three disturbances, are too long for a
        # link: the dialog says so and what helps.
        for i, (turn, a, b) in enumerate((("30", "", "-5"), ("40", "5", ""))):
            browser.click("stoerung_hinzufuegen")
            browser.type_into(f"stoerung{i + 2}_spielzug", turn)
            if a:
                browser.type_into(f"stoerung{i + 2}_a", a)
            if b:
                browser.type_into(f"stoerung{i + 2}_b", b)
        browser.js("""const fields = ['text_a', 'text_b', 'text_k1', 'text_k2', 'text_z'].map((id) => document.getElementById(id));
            for (let i = 0; i < 70; ++i) {
                ['' + (100 + i), '0', '0.1', '0.05', '60'].forEach((text, j) => { fields[j].value = text; });
                document.getElementById('berechnung').click();
            }""")
        self.assertIsNone(self.message())
        self.assertEqual(self.rows(), 70)
        browser.click("aufgabe_teilen")
        self.assertNotEqual(browser.value("teilen_link"), "")
        browser.click("teilen_messreihe")
        self.assertEqual(self.share_status(), "Die Messreihe (70 Zeilen mit ihren Störungen) ist zu lang für einen "
                                              "Link: bitte Zeilen entfernen oder die Aufgabe ohne Messreihe teilen.")
        self.assertEqual(browser.value("teilen_link"), "")

    def test_counts_beyond_every_number_never_settle(self):
        for fields in (("1", "0", "1e308", "0", "3"), ("1", "0", "0.1", "0.05", "40")):
            self.fill(*fields)
            if fields[4] == "40":
                browser.click("stoerung_hinzufuegen")
                browser.type_into("stoerung1_spielzug", "5")
                browser.type_into("stoerung1_k1", "1e308")
            browser.click("berechnung")
            self.assertIsNone(self.message())
            row = browser.js("const rows = document.querySelectorAll('#messreihe tbody tr');"
                             "return [...rows[rows.length - 1].cells].slice(9, 12).map((c) => c.textContent)")
            self.assertEqual([row[0], row[2]], ["undefiniert", "noch nicht"], fields)

    def test_an_unreadable_link_leaves_the_run_shown(self):
        self.fill("100", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        browser.open(PAGE.as_uri() + "#a=%zz")
        self.assertTrue(self.message()[1].startswith("Dieser Link enthält keine Aufgabe"))
        browser.click("meldung_ok")
        self.assertEqual(self.list_state()["elements"], 5)
        self.assertEqual(self.copy_all_lines()["text"], WORKED_LINES)

    def test_a_link_too_long_is_called_so(self):
        browser.open(PAGE.as_uri() + "#a=1&x=" + "y" * 4000)
        self.assertTrue(self.message()[1].startswith("Dieser Link ist zu lang, um eine Aufgabe zu sein (4006 Zeichen"))

    def test_what_the_reading_rule_passed_over_is_seen_and_heard(self):
        hint = browser.js("const p = document.getElementById('lesehinweis'); return [p.hidden, p.textContent]")
        self.assertEqual(hint, [True, ""])
        self.fill("100", "0", "0,5", "0.05", "20")
        browser.click("berechnung")
        said = "k1 gelesen als 0: ein Komma beendet die Zahl, bitte 0.5 schreiben."
        hint = browser.js("const p = document.getElementById('lesehinweis');"
                          "return [p.hidden, p.textContent, p.getBoundingClientRect().height > 0]")
        self.assertEqual(hint, [False, said, True])
        self.shot("lesehinweis")
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, the reading hint shown): {result['passes']} rules passed, "
              f"violations: {result['violations']}")
        self.assertEqual(result["violations"], [])
        browser.wait_for("document.getElementById('announcer').textContent.endsWith(arguments[0])".replace(
            "arguments[0]", json.dumps(" " + said)))
        # The run is what the rule reads, and the field keeps what was typed.
        self.assertEqual(browser.value("text_k1"), "0,5")
        self.assertEqual(self.copy_all_lines()["text"].split("\n")[2], "001          100              000")
        browser.type_into("text_k1", "0.5")
        browser.click("berechnung")
        self.assertEqual(browser.js("const p = document.getElementById('lesehinweis'); return [p.hidden, p.textContent]"),
                         [True, ""])


class ProtokollOverPages(PageTest):
    """Two hundred measured values go on over a page break: every page
    reads in order; a fit beside other curves and a link without its rows
    say so."""

    RUNS, MEASURED = Versuchsprotokoll.RUNS, Versuchsprotokoll.MEASURED
    lesson, press_print, printed = Versuchsprotokoll.lesson, Versuchsprotokoll.press_print, Versuchsprotokoll.printed

    def test_many_values_read_in_order_on_every_page(self):
        browser.can_print()
        values = "".join(f"&w={t}_{1000 + t}_{2000 + t}" for t in range(200))
        browser.open(PAGE.as_uri() + "#a=100&b=0&k1=0.1&k2=0.05&z=200&berechnung=1" + values)
        self.assertIsNone(self.message())
        self.press_print()
        pdf = self.printed("protokoll-messwerte")
        pages, _ = pdf_info(pdf)
        found, on_pages, table = [], set(), False
        for page in range(1, pages + 1):
            text = pdf_text(pdf, page)
            if not table and re.search(r"^\s*Messwerte\s*$", text, re.M):
                table, text = True, text[re.search(r"^\s*Messwerte\s*$", text, re.M).end():]
            if not table:
                continue
            # A's values, 1000 and more, as the table's cells hold them
            # (not the link's, joined by "_").
            for number in re.findall(r"(?<![\d,_])(1\d{3})(?![\d,_])", text):
                found.append(int(number))
                on_pages.add(page)
        self.assertGreaterEqual(len(on_pages), 2, "the values should go on over a page break")
        self.assertEqual(found, list(range(1000, 1200)))
        # No unit split at a line's end: each sign between no-break spaces.
        text = browser.js("return document.getElementById('protokoll').textContent")
        self.assertNotRegex(text, r" [+:=−] ")

    def test_a_fit_beside_other_curves_and_a_link_without_its_rows(self):
        self.lesson()
        browser.js("dispatchEvent(new Event('beforeprint'))")
        text = " ".join(browser.js("return document.getElementById('protokoll').textContent").split())
        self.assertIn("Abb. 1 zeigt den Lauf mit k1 = 0,1 und k2 = 0,05, nicht das angepasste Modell.", text)
        self.assertNotIn("(ohne", text)
        # Sixty rows with three disturbances each are more than a link holds.
        for part in range(0, 60, 20):
            browser.open(PAGE.as_uri() + "#b=0" + "".join(
                f"&m={100 + i}_0_0.1_0.05_60&ms={i - part + 1}_10_50___&ms={i - part + 1}_20__-30__"
                f"&ms={i - part + 1}_30___0.2_0.1" for i in range(part, part + 20)))
        self.assertGreaterEqual(browser.js("return document.querySelectorAll('#messreihe tbody tr').length"), 60)
        browser.click("berechnung")
        browser.js("dispatchEvent(new Event('beforeprint'))")
        foot = browser.js("return document.querySelector('#protokoll .protokoll_fuss').textContent")
        self.assertTrue(foot.endswith(" (ohne die Messreihe: zu lang für einen Link)"), foot)


class Uebergaenge(PageTest):
    """The view "Übergänge": the plot draws the two transfers of every turn
    and says them; off again, the plot is as before, to the pixel."""

    PIXELS = "return document.getElementById('diagramm').toDataURL()"
    WORDS = "return document.getElementById('diagramm_beschreibung').textContent"

    def painted(self):
        browser.js_async("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
        return browser.js(self.PIXELS)

    def pressed(self):
        return browser.js("return document.getElementById('uebergaenge').getAttribute('aria-pressed')")

    def test_on_and_off(self):
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("berechnung")
        counts, said = self.painted(), browser.js(self.WORDS)
        self.assertEqual(self.pressed(), "false")
        browser.click("uebergaenge")
        self.assertEqual(self.pressed(), "true")
        self.assertNotEqual(self.painted(), counts)
        self.assertTrue(browser.js(self.WORDS).startswith(
            "Übergänge: zwei Kurven über 60 Spielzüge, von A nach B durchgezogen, von B nach A gestrichelt. "
            "Übergänge je Spielzug: Spielzug 1: 10,00 von A nach B, 0,50 von B nach A; Spielzug 60: "))
        # Announced at the next frame, so that a screen reader hears it anew.
        browser.wait_for("document.getElementById('announcer').textContent.includes('Spielzug 1: 10,00 von A nach B')")
        self.shot("uebergaenge")
        # A run with the view on says the transfers in its announcement.
        browser.click("berechnung")
        browser.wait_for("document.getElementById('announcer').textContent.startsWith('Berechnung fertig')"
                         " && document.getElementById('announcer').textContent.includes('Übergänge je Spielzug:')")
        browser.click("uebergaenge")
        self.assertEqual(self.pressed(), "false")
        self.assertEqual(self.painted(), counts)
        self.assertEqual(browser.js(self.WORDS), said)

    def test_the_list_says_and_copies_the_transfers_with_it(self):
        """The view on, the list's lines name each turn's transfers and copy
        them as two more columns; off again, as before. The lines shown stay."""
        self.fill("100", "0", "0.1", "0.05", "3")
        browser.click("berechnung")
        label = "return document.getElementById('list_ausgabe').querySelector('[aria-posinset=\"3\"]').ariaLabel"
        before, shown = browser.js(label), browser.js(LIST_STATE)
        browser.click("uebergaenge")
        self.assertEqual(browser.js(label),
                         "Spielzug 1: A 91, B 10; 10,00 von A nach B, 0,50 von B nach A; 001 091 010")
        copied = self.copy_all_lines()
        self.assertEqual(copied["text"].split("\n")[:3], [
            "Spielzug   Anzahl A  Anzahl B      von A nach B  von B nach A", "-" * 61,
            "001          091              010         10,00          0,50"])
        self.assertIn('<th>von A nach B</th><th>von B nach A</th>', copied["html"])
        self.assertIn('<td sdval="10.00" sdnum="1033;" x:num="10.00">10,00</td>', copied["html"])
        browser.click("uebergaenge")
        self.assertEqual(browser.js(label), before)
        self.assertEqual(self.copy_all_lines()["text"].split("\n")[0], "Spielzug   Anzahl A  Anzahl B")
        # A run with the view on names the new lines so at once.
        browser.click("uebergaenge")
        browser.click("berechnung")
        self.assertIn("10,00 von A nach B", browser.js(label))
        self.assertEqual(browser.js(LIST_STATE), shown)

    def test_a_link_opens_it_and_back_closes_it(self):
        browser.open(PAGE.as_uri() + "#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1&u=1")
        self.assertEqual(self.pressed(), "true")
        self.assertTrue(browser.js(self.WORDS).startswith("Übergänge: zwei Kurven über 60 Spielzüge"))
        browser.click("aufgabe_teilen")
        self.assertIn("&u=1", browser.value("teilen_link"))
        browser.click("teilen_ok")
        browser.open(PAGE.as_uri() + "#a=100&b=0&k1=0.1&k2=0.05&z=30&berechnung=1")
        self.assertEqual(self.pressed(), "false")
        self.assertTrue(browser.js(self.WORDS).startswith("Zwei Kurven über 30 Spielzüge."))
        # Back applies the first link no more: the view stays as it is.
        self.history("back", "a=100&b=0&k1=0.1&k2=0.05&z=60")
        self.assertEqual(self.pressed(), "false")

    def test_printed_with_its_own_figure(self):
        """The Versuchsprotokoll with the view on: a second figure of the
        transfers, named and labelled like the first, on the same A4 page."""
        browser.can_print()
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("berechnung")
        browser.click("uebergaenge")
        Versuchsprotokoll.press_print(self)
        figures = browser.js("""return [...document.querySelectorAll('#protokoll figure')].map((f) =>
            [f.querySelector('svg').getAttribute('aria-labelledby'), f.querySelector('figcaption').textContent])""")
        self.assertEqual(figures, [
            ["protokoll_unterschrift", "Abb. 1: Teilchen A bzw. B in Abhängigkeit der Spielzüge"],
            ["protokoll_uebergaenge", "Abb. 2: Übergänge von A nach B bzw. von B nach A je Spielzug"]])
        pdf = Versuchsprotokoll.printed(self, "protokoll-uebergaenge")
        self.assertEqual(pdf_info(pdf)[0], 1)
        flat = " ".join(pdf_text(pdf, 1).split())
        for words in ("Teilchen je Spielzug", "von A nach B", "von B nach A", "Abb. 2: Übergänge",
                      "Gleich schnell ab Spielzug"):
            self.assertIn(words, flat)
        browser.click("uebergaenge")
        browser.js("dispatchEvent(new Event('beforeprint'))")
        self.assertEqual(browser.js("return document.querySelectorAll('#protokoll figure').length"), 1)

    def test_axe_finds_nothing_with_the_view_on(self):
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("berechnung")
        browser.click("uebergaenge")
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, the view Übergänge): {result['passes']} rules passed, violations: {result['violations']}")
        self.assertEqual(result["violations"], [])


class QundK(PageTest):
    """The game's view "Q und K": Q = B : A against K on decades, labelled
    and said; it and "Übergänge" exclude each other; kept, linked, printed;
    off again, the plot is as before, to the pixel."""

    PIXELS = Uebergaenge.PIXELS
    WORDS = Uebergaenge.WORDS
    PRESSED = "return ['uebergaenge', 'q_und_k'].map((id) => document.getElementById(id).getAttribute('aria-pressed'))"

    painted = Uebergaenge.painted

    def test_on_and_off_with_the_transfers(self):
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("berechnung")
        counts, said = self.painted(), browser.js(self.WORDS)
        browser.click("uebergaenge")
        browser.click("q_und_k")
        self.assertEqual(browser.js(self.PRESSED), ["false", "true"])
        self.assertNotEqual(self.painted(), counts)
        self.assertTrue(browser.js(self.WORDS).startswith(
            "Q und K: zwei Kurven über 60 Spielzüge, Q durchgezogen, K gestrichelt. Q = B : A gegen K auf einer "
            "logarithmischen Achse von 10⁻¹ bis 10. Q = 0, noch fehlt B; K = 1,9: Von A nach B geht mehr als "
            "zurück"), browser.js(self.WORDS))
        browser.wait_for("document.getElementById('announcer').textContent.includes('Q = 0, noch fehlt B; K = 1,9')")
        self.shot("q-und-k")
        browser.click("q_und_k")
        self.assertEqual(browser.js(self.PRESSED), ["false", "false"])
        self.assertEqual(self.painted(), counts)
        self.assertEqual(browser.js(self.WORDS), said)
        # A disturbance: the words say Q against K after it again.
        browser.open(PAGE.as_uri() + "#a=100&b=0&k1=0.1&k2=0.05&z=60&s=30_50___&berechnung=1&q=1")
        self.assertEqual(browser.js(self.PRESSED), ["false", "true"])
        self.assertIn("Nach der Störung nach Spielzug 30: Q = 0,7631 < K = 1,9: Von A nach B geht mehr als zurück",
                      browser.js(self.WORDS))

    def test_shared_kept_and_back(self):
        browser.open(PAGE.as_uri() + "#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1&q=1")
        browser.click("aufgabe_teilen")
        self.assertIn("&q=1", browser.value("teilen_link"))
        browser.click("teilen_ok")
        # Kept across a reload.
        Aufbewahren.reload()
        self.assertEqual(browser.js(self.PRESSED), ["false", "true"])
        self.assertTrue(browser.js(self.WORDS).startswith("Q und K: zwei Kurven über 60 Spielzüge"))
        browser.open(PAGE.as_uri() + "#a=100&b=0&k1=0.1&k2=0.05&z=30&berechnung=1")
        self.assertEqual(browser.js(self.PRESSED), ["false", "false"])
        # Back applies the first link no more: the view stays as it is.
        self.history("back", "a=100&b=0&k1=0.1&k2=0.05&z=60")
        self.assertEqual(browser.js(self.PRESSED), ["false", "false"])

    def test_on_a_phone(self):
        """At 360 CSS pixels the view's button stands beside "Übergänge" or
        under it, and nothing scrolls sideways."""
        framed = self.open_as_phone(PAGE.as_uri() + "#a=100&b=0&k1=0.1&k2=0.05&z=60&s=30_50___&berechnung=1&q=1")
        try:
            box = browser.js("""const r = document.getElementById('q_und_k').getBoundingClientRect();
                return [r.left, r.right, document.documentElement.clientWidth, document.documentElement.scrollWidth];""")
            self.assertGreaterEqual(box[0], 0)
            self.assertLessEqual(box[1], box[2])
            self.assertLessEqual(box[3], box[2])
            self.assertEqual(browser.js(self.PRESSED), ["false", "true"])
            browser.js("document.getElementById('diagramm').scrollIntoView()")
            self.shot_as_phone("q-und-k-360", framed)
        finally:
            if framed:
                browser.leave_frame()

    def test_printed_with_its_own_figure(self):
        browser.can_print()
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("berechnung")
        browser.click("q_und_k")
        Versuchsprotokoll.press_print(self)
        captions = browser.js("return [...document.querySelectorAll('#protokoll figcaption')].map((f) => f.textContent)")
        self.assertEqual(captions[1], "Abb. 2: Q = B : A und K je Spielzug, auf einer logarithmischen Achse")
        pdf = Versuchsprotokoll.printed(self, "protokoll-q-und-k")
        flat = " ".join(pdf_text(pdf, 1).split())
        for words in ("Abb. 2: Q = B : A und K", "noch fehlt B;", "10⁻¹"):
            self.assertIn(words, flat)

    def test_axe_finds_nothing_with_the_view_on(self):
        """With a compared run ticked, which the view leaves to the counts'
        plot and says so."""
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("berechnung")
        self.fill("100", "0", "0.2", "0.05", "60")
        browser.click("berechnung")
        browser.js("document.querySelector('#messreihe tbody input[type=checkbox]').click()")
        browser.click("q_und_k")
        self.assertIn("Die Läufe aus der Messreihe zum Vergleich zeigt das Diagramm der Anzahlen: „Q und K“ ausschalten.",
                      browser.js(self.WORDS))
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, the view Q und K, a run compared): {result['passes']} rules passed, "
              f"violations: {result['violations']}")
        self.assertEqual(result["violations"], [])


def prediction_links():
    """Thirty groups' links back, each with its row and prediction: the
    amounts and the answers in a fixed pattern, every fifth given after a
    result."""
    links = []
    for g in range(30):
        answers = "_".join("jnw"[(g + i) % 3] for i in range(3))
        late = f"&mvn=1" if g % 5 == 4 else ""
        links.append(f"#a=100&b=0&k1=0.1&k2=0.05&z=60&m=100_0_0.1_0.05_60&mv=1_{30 + g}_{70 - g}_{answers}{late}"
                     f"&gruppe=G{g + 1}")
    return links


class Vorhersage(PageTest):
    """"Erst vorhersagen": a task that asks for the group's prediction shows
    nothing of its result before it, in the page and its accessibility tree;
    then the run with the prediction beside it, the Messreihe's columns, the
    group's link back and the class's summary."""

    TASK = "#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1&vh=1"
    WORDS = "return document.getElementById('diagramm_beschreibung').textContent"

    def assert_nothing_given_away(self):
        text = browser.js("return document.body.innerText")
        for given_away in ("Spielzug 1:", "nach Spielzug 60", "berechnet:", "65,5"):
            self.assertNotIn(given_away, text)
        self.assertEqual(self.list_state()["setsize"], 0)
        self.assertEqual(browser.js("return document.querySelectorAll('#messreihe tbody tr').length"), 0)
        if ENGINE == "chromium":
            names = [str(node.get("name", {}).get("value", "")) + " " + str(node.get("description", {}).get("value", ""))
                     for node in browser.cdp("Accessibility.getFullAXTree", {})["nodes"]]
            for given_away in ("Spielzug 1:", "nach Spielzug 60", "berechnet:"):
                self.assertFalse(any(given_away in name for name in names), given_away)

    def predict(self, a="50", b="50", answers=(0, 1, 2)):
        browser.type_into("vorhersage_a", a)
        browser.type_into("vorhersage_b", b)
        for statement, answer in enumerate(answers):
            browser.click(f"vorhersage_aussage{statement + 1}_{answer}")

    def test_nothing_before_the_prediction_then_beside_the_result(self):
        browser.open(PAGE.as_uri() + self.TASK)
        self.assertFalse(browser.js("return document.getElementById('vorhersage').hidden"))
        self.assertTrue(browser.js("return document.getElementById('vorhersage_bitte').textContent").startswith(
            "Erst vorhersagen: Wie viele Teilchen A und B sind nach dem letzten Spielzug da"))
        self.assert_nothing_given_away()
        self.assertLessEqual(browser.js("return document.documentElement.scrollWidth"),
                             browser.js("return document.documentElement.clientWidth"))
        browser.js("document.getElementById('vorhersage').scrollIntoView()")
        self.shot("vorhersage")
        browser.click("berechnung")
        self.assertTrue(self.message()[1].startswith("Erst vorhersagen: Bitte zuerst die Vorhersage abgeben"))
        browser.click("meldung_ok")
        self.assert_nothing_given_away()
        # Typed, kept over a reload; Back and Forward apply the link no more.
        self.predict(answers=(0, 1))
        Aufbewahren.reload()
        self.assertEqual(browser.value("vorhersage_a"), "50")
        self.assertTrue(browser.js("return document.getElementById('vorhersage_aussage2_1').checked"))
        self.assert_nothing_given_away()
        # Another link and Back: the task is not applied again, nothing shows.
        browser.open(PAGE.as_uri() + "#z=30")
        self.history("back", "a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1&vh=1")
        self.assert_nothing_given_away()
        browser.open(PAGE.as_uri() + self.TASK.replace("z=60", "z=60&gruppe=x"))
        self.predict(answers=(0, 1))
        browser.click("vorhersage_abgeben")
        self.assertIn("„Hin- und Rückreaktion laufen im Gleichgewicht gleich schnell weiter.“", self.message()[1])
        browser.click("meldung_ok")
        browser.click("vorhersage_aussage3_2")
        browser.click("vorhersage_abgeben")
        # The link asked for its run: it comes now, the prediction beside it.
        self.assertIn("Vorhersage: A 50, B 50; berechnet: A 34,5, B 65,5", browser.js(self.WORDS))
        result = browser.js("return document.getElementById('vorhersage_ergebnis').textContent")
        self.assertTrue(result.startswith("Vorhersage: A 50, B 50; berechnet: A 34,5, B 65,5. „Im Gleichgewicht hören "
                                          "die Übergänge auf.“ Eure Antwort: stimmt. Die Übergänge hören nicht auf:"),
                        result)
        self.assertTrue(browser.js("return document.getElementById('vorhersage_abgeben').disabled"))
        cells = browser.js("return [...document.querySelectorAll('#messreihe tbody tr')[0].cells].map((c) => c.textContent)")
        self.assertEqual(cells[13:19], ["50", "50", "stimmt", "stimmt nicht", "weiß nicht", "vor dem Lauf"])
        self.assertTrue(browser.js("return document.querySelector('#messreihe table').classList.contains('mit_vorhersagen')"))
        self.shot("vorhersage-ergebnis")
        # Printed: the prediction beside the result, its columns in the table.
        Versuchsprotokoll.press_print(self)
        printed = browser.js("""const p = document.getElementById('protokoll');
            return [document.getElementById('protokoll_beschreibung').textContent,
                    [...p.querySelectorAll('table')[0].tHead.rows[0].cells].map((c) => c.textContent)]""")
        self.assertIn("Eure Antwort: stimmt. Die Übergänge hören nicht auf", " ".join(printed[0].split()))
        self.assertIn("Vorhersage gegeben", printed[1])
        # The group's link back carries it.
        browser.click("aufgabe_teilen")
        browser.click("teilen_messreihe")
        self.assertIn("&mv=1_50_50_j_n_w", browser.value("teilen_link"))
        browser.click("teilen_ok")

    def test_on_a_phone(self):
        framed = self.open_as_phone(PAGE.as_uri() + self.TASK)
        try:
            sizes = browser.js("""document.getElementById('vorhersage').scrollIntoView();
                const boxes = [...document.querySelectorAll('#vorhersage *')].map((e) => e.getBoundingClientRect());
                return [document.documentElement.scrollWidth, document.documentElement.clientWidth,
                        Math.max(...boxes.map((r) => r.right))]""")
            self.assertLessEqual(sizes[0], sizes[1])
            self.assertLessEqual(sizes[2], sizes[1] + 0.5)
            self.shot_as_phone("vorhersage-360", framed)
        finally:
            if framed:
                browser.leave_frame()

    def test_the_share_dialog_asks_for_it(self):
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("aufgabe_teilen")
        browser.click("teilen_ergebnis")
        browser.click("teilen_vorhersagen")
        self.assertTrue(browser.value("teilen_link").endswith("#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1&vh=1"))
        browser.click("teilen_ok")

    def test_thirty_groups_summed_up(self):
        browser.click("ergebnisse_sammeln")
        browser.js("document.getElementById('sammeln_text').value = arguments[0]", "\n".join(prediction_links()))
        started = browser.js("return performance.now()")
        browser.click("sammeln_ok")
        browser.js_async("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
        print(f"{ENGINE}: thirty groups' predictions collected and painted in "
              f"{browser.js('return performance.now()') - started:.0f} ms (a benchmark, not a limit)")
        status = browser.js("return document.getElementById('sammeln_status').textContent")
        self.assertEqual(browser.js("return getComputedStyle(document.getElementById('sammeln_status')).whiteSpace"),
                         "pre-line")
        self.assertEqual(status.split("\n"), [
            "30 Zeilen aus 30 Links in die Messreihe.",
            "„Im Gleichgewicht hören die Übergänge auf.“ stimmt: 10 von 30, stimmt nicht: 10, weiß nicht: 10",
            "„Im Gleichgewicht sind von allen Stoffen gleich viele da.“ stimmt: 10 von 30, stimmt nicht: 10, "
            "weiß nicht: 10",
            "„Hin- und Rückreaktion laufen im Gleichgewicht gleich schnell weiter.“ stimmt: 10 von 30, "
            "stimmt nicht: 10, weiß nicht: 10",
            "Mittlere Abweichung der vorhergesagten Mengen vom berechneten Ende: 10,8."])
        browser.click("sammeln_schliessen")
        late = browser.js("return [...document.querySelectorAll('#messreihe tbody tr')].map((r) => r.cells[18].textContent)")
        self.assertEqual(late.count("nach einem Ergebnis"), 6)

    def test_axe_while_asked_and_after(self):
        browser.open(PAGE.as_uri() + self.TASK)
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, the prediction asked for): {result['passes']} rules passed, "
              f"violations: {result['violations']}")
        self.assertEqual(result["violations"], [])
        self.predict()
        browser.click("vorhersage_abgeben")
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, the prediction beside the result): {result['passes']} rules passed, "
              f"violations: {result['violations']}")
        self.assertEqual(result["violations"], [])


class Regel(PageTest):
    """The rule "gleichzeitig": both transfers of a turn from the counts at
    its start, as a class does with two glass tubes."""

    ROWS = "return [...document.querySelectorAll('#messreihe tbody tr')].map((r) => [...r.cells].map((c) => c.textContent))"
    CHOSEN = "return document.getElementById('regel_gleichzeitig').checked"

    def test_runs_under_both_rules_rows_and_link(self):
        self.fill("100", "0", "0.1", "0.05", "200")
        browser.click("berechnung")
        browser.click("regel_gleichzeitig")
        self.assertTrue(browser.js(self.CHOSEN))
        # Until the next run, the run shown keeps its rule.
        self.assertNotIn("gleichzeitig", browser.js(Uebergaenge.WORDS))
        browser.click("berechnung")
        said = "Regel gleichzeitig: beide Übergänge vom Stand zu Beginn des Spielzugs, wie mit zwei Glasrohren."
        self.assertIn(said, browser.js(Uebergaenge.WORDS))
        browser.wait_for("document.getElementById('announcer').textContent.includes('Regel gleichzeitig')")
        a, b = model(100.0, 0.0, 0.1, 0.05, 200, at_once=True)[-1]
        rows = browser.js(self.ROWS)
        self.assertEqual(len(rows), 2)
        self.assertEqual([rows[0][6], rows[0][10]], ["keine", "1,90"])
        self.assertEqual([rows[1][6], rows[1][7], rows[1][8], rows[1][9], rows[1][10]],
                         ["gleichzeitig; keine", str(round(a)), str(round(b)), "2,00", "2,00"])
        # Shared with its rows, and opened in a fresh page.
        browser.click("aufgabe_teilen")
        browser.click("teilen_messreihe")
        link = browser.value("teilen_link")
        browser.click("teilen_ok")
        self.assertIn("&g=1", link)
        self.assertIn("&mg=2", link)
        self.open_fresh(link)
        self.assertTrue(browser.js(self.CHOSEN))
        self.assertEqual([r[6] for r in browser.js(self.ROWS)], ["keine", "gleichzeitig; keine"])

    def test_a_fit_goes_with_the_rule_and_back_follows_the_links(self):
        made = "".join(f"{t};{a!r};{b!r}\n" for t, (a, b) in enumerate(model(100.0, 0.0, 0.3, 0.1, 20, True))
                       if t % 2 == 0)
        self.fill("100", "0", "0.1", "0.05", "20")
        browser.click("regel_gleichzeitig")
        browser.js("document.getElementById('messwerte').value = arguments[0]", made)
        browser.click("modell_anpassen")
        sentence = browser.js("return document.getElementById('anpassung_ergebnis').textContent")
        self.assertTrue(sentence.startswith("Angepasst an 22 Messwerte (Regel gleichzeitig): k1 = 0,300 und "
                                            "k2 = 0,100"), sentence)
        browser.click("regel_nacheinander")
        self.assertEqual(browser.js("return document.getElementById('anpassung_ergebnis').textContent"), "")
        self.assertTrue(browser.js("return document.getElementById('anpassung_uebernehmen').hidden"))
        # A link under the other rule over a run, then Back and Forward.
        browser.open(PAGE.as_uri() + "#a=100&b=0&k1=0.1&k2=0.05&z=30&berechnung=1&g=1")
        self.assertTrue(browser.js(self.CHOSEN))
        browser.open(PAGE.as_uri() + "#a=100&b=0&k1=0.1&k2=0.05&z=40&berechnung=1")
        self.assertFalse(browser.js(self.CHOSEN))
        # Back applies the first link no more: the rule stays as chosen.
        self.history("back", "a=100&b=0&k1=0.1&k2=0.05&z=30")
        self.assertEqual(browser.value("text_z"), "40")
        self.assertFalse(browser.js(self.CHOSEN))

    def test_axe_finds_nothing_with_the_choice(self):
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("regel_gleichzeitig")
        browser.click("berechnung")
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, the rule gleichzeitig): {result['passes']} rules passed, violations: {result['violations']}")
        self.assertEqual(result["violations"], [])


class Sammeln(PageTest):
    """"Ergebnisse sammeln": the groups' links, made by the page's own share
    dialog, pasted at once; each link's rows join the Messreihe once under
    its group."""

    GROUPS = "return [...document.querySelectorAll('#messreihe tbody tr')].map((r) => r.cells[12].textContent)"
    SHOWN = "return getComputedStyle(document.querySelector('#messreihe thead .gruppe')).display !== 'none'"

    def shared(self, runs, group):
        browser.click("messreihe_leeren")
        for texts in runs:
            self.fill(*texts)
            browser.click("berechnung")
        browser.click("aufgabe_teilen")
        browser.click("teilen_messreihe")
        browser.type_into("teilen_gruppe", group)
        link = browser.value("teilen_link")
        browser.click("teilen_messreihe")  # unticked for the next group
        browser.click("teilen_ok")
        return link

    def test_one_undo_for_the_table_and_the_collection(self):
        """The table's "Rückgängig" takes the last collection back, as the
        dialog's does; then the removal before it; nothing comes in twice."""
        self.fill("1", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        self.fill("2", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        browser.js("document.querySelector('#messreihe tbody button').click()")
        browser.wait_for("document.querySelectorAll('#messreihe tbody tr').length === 1")
        browser.click("ergebnisse_sammeln")
        browser.js("document.getElementById('sammeln_text').value = arguments[0]",
                   "#m=100_0_0.5_0.5_3&gruppe=Rot #m=200_0_0.5_0.5_3&gruppe=Blau")
        browser.click("sammeln_ok")
        browser.click("sammeln_schliessen")
        self.assertEqual(browser.js(self.GROUPS), ["", "Rot", "Blau"])
        browser.click("messreihe_rueckgaengig")
        self.assertEqual(browser.js(self.GROUPS), [""])
        self.assertEqual(browser.js("return document.getElementById('messreihe_status').textContent"),
                         "Die gesammelten Zeilen sind wieder aus der Messreihe.")
        browser.click("messreihe_rueckgaengig")
        self.assertEqual(browser.js("return [...document.querySelectorAll('#messreihe tbody tr')]"
                                    ".map((r) => r.cells[1].textContent)"), ["1", "2"])
        self.assertTrue(browser.js("return document.getElementById('messreihe_rueckgaengig').hidden"))

    def test_the_dialog_whole_on_a_phone(self):
        """At 360 CSS pixels every word of the dialog shows: its buttons wrap."""
        framed = Layout.open_narrow(self, 360, 740)
        browser.click("ergebnisse_sammeln")
        cut = browser.js("""return [...document.querySelectorAll('#sammeln p, #sammeln label, #sammeln button:not([hidden])')]
            .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.getBoundingClientRect().right
                           > document.getElementById('sammeln').getBoundingClientRect().right + 1)
            .map((e) => e.id || e.textContent)""")
        if framed:
            browser.leave_frame()
        self.assertEqual(cut, [])

    def test_tab_stays_in_each_dialog_and_passes_a_disabled_field(self):
        """The group's field takes the focus only with "Messreihe mitgeben"."""
        self.fill("100", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        browser.click("aufgabe_teilen")
        seen = []
        for _ in range(8):
            browser.keys(Keys.TAB)
            seen.append(browser.focused())
        self.assertEqual(seen, ["teilen_ergebnis", "teilen_messreihe", "teilen_messwerte", "teilen_vorhersagen",
                                "teilen_gross", "teilen_kopieren", "teilen_ok", "teilen_link"])
        browser.click("teilen_messreihe")
        browser.js("document.getElementById('teilen_messreihe').focus()")
        browser.keys(Keys.TAB)
        self.assertEqual(browser.focused(), "teilen_gruppe")
        browser.click("teilen_ok")
        browser.click("ergebnisse_sammeln")
        seen = []
        for _ in range(4):
            browser.keys(Keys.TAB)
            seen.append(browser.focused())
        self.assertEqual(seen, ["sammeln_ok", "sammeln_kamera", "sammeln_schliessen", "sammeln_text"])

    def test_a_class_s_links_pasted_at_once(self):
        rot = self.shared([("100", "0", "0.1", "0.05", "60")], "Rot")
        blau = self.shared([("200", "0", "0.1", "0.05", "60"), ("50", "50", "0.1", "0.05", "60")], "Blau")
        ohne = self.shared([("300", "0", "0.1", "0.05", "60")], "")
        self.assertIn("&gruppe=Rot", rot)
        self.assertNotIn("gruppe", ohne)
        browser.click("messreihe_leeren")
        self.fill("1", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        self.assertFalse(browser.js(self.SHOWN))
        text = f"Rot: {rot}.\nBlau: {blau}, kaputt: #m=1_2\n{ohne} und nochmal {rot}"
        browser.click("ergebnisse_sammeln")
        self.assertEqual(browser.focused(), "sammeln_text")
        browser.js("document.getElementById('sammeln_text').value = arguments[0]", text)
        browser.click("sammeln_ok")
        self.assertEqual(self.message()[1], "Link 3: Dieser Link enthält keine Aufgabe, die sich lesen lässt. Bitte "
                                            "den Link prüfen oder die Werte von Hand eingeben.")
        browser.click("meldung_ok")
        self.assertEqual(browser.js("return document.getElementById('sammeln_status').textContent"),
                         "4 Zeilen aus 3 Links in die Messreihe.")
        self.assertEqual(browser.js(self.GROUPS), ["", "Rot", "Blau", "Blau", "Link 4"])
        self.assertTrue(browser.js(self.SHOWN))
        # The fields and the run shown stay.
        self.assertEqual([browser.value(f) for f in FIELDS], ["1", "0", "0.5", "0.5", "3"])
        # The same text again adds nothing; one step takes them all back.
        browser.click("sammeln_ok")
        browser.click("meldung_ok")
        self.assertEqual(len(browser.js(self.GROUPS)), 5)
        browser.click("sammeln_rueckgaengig")
        self.assertEqual(browser.js(self.GROUPS), [""])
        self.assertFalse(browser.js(self.SHOWN))
        self.assertEqual(browser.js("return document.getElementById('sammeln_status').textContent"),
                         "Die gesammelten Zeilen sind wieder aus der Messreihe.")
        browser.click("sammeln_ok")
        browser.click("meldung_ok")
        self.assertEqual(len(browser.js(self.GROUPS)), 5)
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, Ergebnisse sammeln): {result['passes']} rules passed, "
              f"violations: {result['violations']}")
        self.assertEqual(result["violations"], [])
        browser.click("sammeln_schliessen")
        # Copied, the Messreihe carries the groups.
        copied = browser.js("""window.copied = null; document.getElementById('messreihe_kopieren').click();
            return window.copied""")
        if copied and copied != "left to the browser":
            self.assertTrue(copied["text"].split("\n")[0].endswith("\tGruppe"))


# The project's own QR encoder, in a second core of the page's: each text's
# modules, row by row.
QR_MODULES = PACKED_BLOCK + """const [texts, done] = arguments;
(async () => {
    const packed = packedBlock('core_wasm');
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    const m = await dornavelCore({ wasmBinary: new Uint8Array(await new Response(stream).arrayBuffer()) });
    done(texts.map((text) => {
        const length = m.lengthBytesUTF8(text);
        const pointer = m._malloc(length + 1);
        m.stringToUTF8(text, pointer, length + 1);
        const size = m._core_qr_code(pointer, length);
        m._free(pointer);
        const dark = m._core_qr_modules();
        return { size, dark: Array.from(m.HEAPU8.slice(dark, dark + size * size)) };
    }));
})();"""


class Kamera(PageTest):
    """The groups' QR codes held up to the camera, one after another."""

    READ = "return [...document.querySelectorAll('#sammeln_gelesen li')].map((li) => li.textContent)"
    STATUS = "return document.getElementById('sammeln_status').textContent"

    def test_codes_held_up_to_the_camera(self):
        """Chromium's fake camera plays a video of three groups' codes, made
        by the page's share dialog and the program's QR encoder: each group's
        rows join once, however often the video goes round."""
        if ENGINE != "chromium":
            self.skipTest("only Chromium's fake camera plays a video file")
        global browser
        sammeln = Sammeln()
        links = [Sammeln.shared(sammeln, [("100", "0", "0.1", "0.05", "60")], "Rot"),
                 Sammeln.shared(sammeln, [("200", "0", "0.1", "0.05", "60"), ("50", "50", "0.1", "0.05", "60")],
                                "Blau"),
                 Sammeln.shared(sammeln, [("300", "0", "0.1", "0.05", "60")], "")]
        codes = browser.js_async(QR_MODULES, links)
        self.assertTrue(all(code["size"] > 0 for code in codes))
        folder = pathlib.Path(temporary_folder("dornavel-camera-"))
        video = folder / "codes.y4m"
        frames = camera_video.write_video(video, codes)
        first = browser
        browser = open_browser("chromium", ["--use-fake-ui-for-media-stream", "--use-fake-device-for-media-stream",
                                            f"--use-file-for-fake-video-capture={video}"])
        try:
            self.setUp()
            self.fill("1", "0", "0.5", "0.5", "3")
            browser.click("berechnung")
            browser.click("ergebnisse_sammeln")
            browser.click("sammeln_kamera")
            self.assertEqual(browser.focused(), "sammeln_fertig")
            browser.wait_for("document.querySelectorAll('#sammeln_gelesen li').length === 3")
            self.assertEqual(browser.js(self.READ), ["Gruppe Rot: 1 Zeile", "Gruppe Blau: 2 Zeilen", "Link 3: 1 Zeile"])
            self.assertEqual(browser.js(Sammeln.GROUPS), ["", "Rot", "Blau", "Blau", "Link 3"])
            self.assertEqual([browser.value(f) for f in FIELDS], ["1", "0", "0.5", "0.5", "3"])
            self.shot("camera")
            result = Accessibility.axe(self)
            print(f"axe ({ENGINE}, the camera's picture): {result['passes']} rules passed, "
                  f"violations: {result['violations']}")
            self.assertEqual(result["violations"], [])
            # Two more times round the video: nothing more joins.
            time.sleep(2 * frames / 10 + 1)
            self.assertEqual(len(browser.js(self.READ)), 3)
            self.assertEqual(len(browser.js(Sammeln.GROUPS)), 5)
            self.assertEqual(browser.js(self.STATUS), "Link 3: 1 Zeile")
            # "Fertig" stops the camera; started again, the codes say they are in.
            browser.click("sammeln_fertig")
            self.assertEqual(browser.js("return document.getElementById('sammeln_video').srcObject"), None)
            self.assertEqual(browser.focused(), "sammeln_kamera")
            self.assertEqual(browser.js(self.STATUS), "Die Kamera ist aus. 3 QR-Codes gelesen.")
            browser.click("sammeln_kamera")
            browser.wait_for("document.getElementById('sammeln_gelesen').textContent.includes('Rot: schon')")
            self.assertEqual(len(browser.js(Sammeln.GROUPS)), 5)
            # Escape closes the dialog and stops the camera; one undo takes
            # all the camera read back.
            browser.keys(Keys.ESCAPE)
            browser.wait_for("document.getElementById('sammeln_video').srcObject === null")
            self.assertTrue(browser.js("return document.getElementById('sammeln_kamerabild').hidden"))
            browser.click("ergebnisse_sammeln")
            browser.click("sammeln_rueckgaengig")
            self.assertEqual(browser.js(Sammeln.GROUPS), [""])
        finally:
            browser.quit()
            browser = first

    def test_the_browser_s_own_reader_where_it_has_one(self):
        """Where the browser reads QR codes itself (BarcodeDetector), the
        page uses it, and its own reader stays unstarted: a stand-in reader
        sees the groups' codes by turns over a camera made of a canvas."""
        sammeln = Sammeln()
        rot = Sammeln.shared(sammeln, [("100", "0", "0.1", "0.05", "60")], "Rot")
        blau = Sammeln.shared(sammeln, [("200", "0", "0.1", "0.05", "60"), ("50", "50", "0.1", "0.05", "60")], "Blau")
        self.setUp()
        if not browser.js("return typeof HTMLCanvasElement.prototype.captureStream === 'function'"):
            self.skipTest(f"{ENGINE} makes no stream of a canvas")
        browser.js("""window.showing = null;
            window.detected = 0;
            window.BarcodeDetector = class {
                static async getSupportedFormats() { return ['qr_code', 'ean_13']; }
                constructor(options) { window.detectorFormats = options.formats; }
                async detect() { ++window.detected; return window.showing ? [{ rawValue: window.showing }] : []; }
            };
            const canvas = document.createElement('canvas');
            canvas.width = 320;
            canvas.height = 240;
            const context = canvas.getContext('2d');
            let shade = 0;
            setInterval(() => { context.fillStyle = `rgb(${shade = (shade + 40) % 256}, 0, 0)`;
                                context.fillRect(0, 0, 320, 240); }, 50);
            Object.defineProperty(Navigator.prototype, 'mediaDevices', { configurable: true, value: {
                getUserMedia: async (asked) => { window.asked = asked; return canvas.captureStream(20); } } });""")
        browser.click("messreihe_leeren")
        browser.click("ergebnisse_sammeln")
        browser.click("sammeln_kamera")

        def held_up(text, lines):
            browser.js("window.showing = arguments[0]; window.detected = 0", text)
            browser.wait_for(f"document.querySelectorAll('#sammeln_gelesen li').length === {lines} "
                             "&& window.detected >= 4")

        held_up(rot, 1)
        held_up("WIFI:S:Schule;;", 2)
        # A task link with a row of its own arrives while the camera reads.
        browser.js("location.hash = arguments[0]", "m=300_0_0.1_0.05_60")
        browser.wait_for("document.querySelectorAll('#messreihe tbody tr').length === 2")
        held_up(blau, 3)
        held_up(rot, 3)
        self.assertEqual(browser.js(self.READ), [
            "Gruppe Rot: 1 Zeile",
            "Der QR-Code enthält keinen Link zur Aufgabe. Bitte den QR-Code zeigen, den das Teilen mit "
            "„Messreihe mitgeben“ gezeigt hat.",
            "Gruppe Blau: 2 Zeilen"])
        self.assertEqual(browser.js(Sammeln.GROUPS), ["Rot", "", "Blau", "Blau"])
        self.assertEqual(browser.js("return [window.detectorFormats, window.asked.video.facingMode]"),
                         [["qr_code"], {"ideal": "environment"}])
        # Undo takes what the camera read since the Messreihe changed otherwise.
        browser.click("sammeln_rueckgaengig")
        self.assertEqual(browser.js(Sammeln.GROUPS), ["Rot", ""])
        browser.click("sammeln_schliessen")
        browser.wait_for("document.getElementById('sammeln_video').srcObject === null")
        count = browser.js("return window.detected")
        time.sleep(0.5)
        self.assertEqual(browser.js("return window.detected"), count)  # no frame read once it is closed

    def test_a_reader_that_fails_and_a_page_hidden_stop_the_camera(self):
        """The page's own reader that cannot be loaded, and the page no longer
        seen: the camera stops, and the status says why and what to do."""
        if not browser.js("return typeof HTMLCanvasElement.prototype.captureStream === 'function'"):
            self.skipTest(f"{ENGINE} makes no stream of a canvas")
        stand_in = """const canvas = document.createElement('canvas');
            canvas.width = 64; canvas.height = 48;
            const context = canvas.getContext('2d');
            let shade = 0;
            setInterval(() => { context.fillStyle = `rgb(${shade = (shade + 40) % 256}, 0, 0)`;
                                context.fillRect(0, 0, 64, 48); }, 50);
            window.cameraStream = canvas.captureStream(20);
            Object.defineProperty(Navigator.prototype, 'mediaDevices', { configurable: true, value: {
                getUserMedia: () => Promise.resolve(window.cameraStream) } });
            delete window.BarcodeDetector;"""
        browser.js(stand_in + "document.getElementById('qr_reader_wasm').textContent = '!';")
        browser.click("ergebnisse_sammeln")
        browser.click("sammeln_kamera")
        browser.wait_for("!document.getElementById('sammeln_status').textContent.includes('startet')")
        self.assertEqual(browser.js(self.STATUS), "Der QR-Leser der Seite lässt sich nicht laden, die Kamera ist wieder "
                                                  "aus. Bitte die Seite neu laden oder die Links der Gruppen einfügen.")
        self.assertTrue(browser.js("return window.cameraStream.getTracks().every((t) => t.readyState === 'ended')"))
        self.assertEqual(browser.focused(), "sammeln_kamera")
        # With a reader, the page hidden while the camera reads.
        self.setUp()
        browser.js(stand_in + "window.BarcodeDetector = class { static async getSupportedFormats() { return ['qr_code']; }"
                   " async detect() { return []; } };")
        browser.click("ergebnisse_sammeln")
        browser.click("sammeln_kamera")
        browser.wait_for("document.getElementById('sammeln_status').textContent.includes('läuft')")
        browser.js("""Object.defineProperty(document, 'visibilityState', { configurable: true, value: 'hidden' });
            document.dispatchEvent(new Event('visibilitychange'));""")
        self.assertTrue(browser.js("return window.cameraStream.getTracks().every((t) => t.readyState === 'ended')"))
        self.assertEqual(browser.js(self.STATUS), "Die Kamera ist aus, weil die Seite nicht mehr zu sehen war. Bitte "
                                                  "noch einmal „Mit der Kamera lesen“ wählen.")

    def test_what_to_do_where_the_camera_cannot_start(self):
        """No camera, a refused permission, a camera in use, a page that may
        not ask: each says what to do, and the dialog stays usable."""
        cases_ = [
            ("NotFoundError", "Es ist keine Kamera zu finden. Bitte eine Kamera anschließen oder die Links der Gruppen "
                              "einfügen."),
            ("NotAllowedError", "Der Zugriff auf die Kamera ist nicht erlaubt. Bitte ihn in den Einstellungen des "
                                "Browsers für diese Seite erlauben und noch einmal „Mit der Kamera lesen“ wählen."),
            ("NotReadableError", "Die Kamera lässt sich nicht öffnen: eine andere Anwendung nutzt sie vielleicht. "
                                 "Bitte sie schließen und noch einmal „Mit der Kamera lesen“ wählen."),
            ("insecure", "Die Kamera steht der Seite nur offen, wenn sie über https:// oder als Datei geöffnet ist. "
                         "Bitte die Seite so öffnen oder die Links der Gruppen einfügen."),
        ]
        for reason, said in cases_:
            with self.subTest(reason):
                self.setUp()
                browser.js("""const reason = arguments[0];
                    if (reason === 'insecure')
                        Object.defineProperty(window, 'isSecureContext', { value: false });
                    Object.defineProperty(Navigator.prototype, 'mediaDevices', { configurable: true, value: {
                        getUserMedia: () => Promise.reject(new DOMException('', reason)) } });""", reason)
                browser.click("ergebnisse_sammeln")
                browser.click("sammeln_kamera")
                browser.wait_for("!document.getElementById('sammeln_status').textContent.includes('startet')")
                self.assertEqual(browser.js(self.STATUS), said)
                self.assertFalse(browser.js("return document.getElementById('sammeln_kamera').hidden"))
                self.assertTrue(browser.js("return document.getElementById('sammeln_fertig').hidden"))
                self.assertTrue(browser.js("return document.getElementById('sammeln_kamerabild').hidden"))
                self.assertEqual(browser.focused(), "sammeln_kamera")


class Aufbewahren(PageTest):
    """The lesson kept in the browser's storage: a reload, a new browser with
    the same profile, the task link reloaded, two tabs, storage refused,
    damaged or later data; saved as a file and opened again (a drop by a
    script's DataTransfer in every engine)."""

    LINE = "return document.getElementById('stunde').hidden ? null : document.getElementById('stunde_zeile').textContent"
    fields = TaskLinks.fields

    @staticmethod
    def rows():
        return browser.js("return [...document.querySelectorAll('#messreihe tbody tr:not(.geht)')].map((tr) => tr.cells[1].textContent)")

    @staticmethod
    def reload():
        """The page opened again at its address, as after a reload: a new
        document, through the driver's own navigation (a reload from a script
        left WebKitGTK's driver answering while the page was gone)."""
        address = browser.js("return location.href")
        browser.navigate("about:blank")
        browser.open(address)

    def make_a_lesson(self):
        self.fill("100", "0", "0.1", "0.05", "60")
        browser.click("regel_gleichzeitig")
        browser.click("berechnung")
        self.fill("100", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        browser.js("document.querySelector('#messreihe tbody input[type=checkbox]').click()")
        browser.type_into("messwerte", "0;100;0")
        browser.type_into("text_a", "250")

    def assert_the_lesson(self):
        self.assertEqual(self.fields(), ["250", "0", "0.5", "0.5", "3"])
        self.assertEqual(len(self.rows()), 2)
        self.assertTrue(browser.js("return document.getElementById('regel_gleichzeitig').checked"))
        self.assertEqual(browser.value("messwerte"), "0;100;0")
        self.assertEqual(self.list_state()["setsize"], 5)
        self.assertEqual(browser.js("return document.querySelectorAll('#messreihe tbody input:checked').length"), 1)

    def test_a_reload_brings_it_back_and_neu_beginnen_clears_it(self):
        self.make_a_lesson()
        self.reload()
        self.assert_the_lesson()
        self.assertEqual(browser.js(self.LINE), "Die Arbeit von vorhin ist wieder da: 2 Zeilen in der Messreihe.")
        self.shot("wieder-da")
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, the lesson back): {result['passes']} rules passed, violations: {result['violations']}")
        self.assertEqual(result["violations"], [])
        browser.click("neu_beginnen")
        self.assertEqual(self.fields(), ["", "0", "", "", ""])
        self.assertEqual(len(self.rows()), 0)
        self.assertEqual(browser.focused(), "text_a")
        # Undone until the next change; then kept as it is.
        browser.click("stunde_zuruecknehmen")
        self.assert_the_lesson()
        self.assertTrue(browser.js("return document.getElementById('stunde_zuruecknehmen').hidden"))
        browser.click("neu_beginnen")
        browser.type_into("text_a", "5")
        self.assertTrue(browser.js("return document.getElementById('stunde_zuruecknehmen').hidden"))
        self.reload()
        self.assertEqual(self.fields(), ["5", "0", "", "", ""])

    def test_on_a_phone_the_line_fits(self):
        if ENGINE == "webkit":
            self.skipTest("its window is never as narrow as a phone, and a page in a frame has a storage of its own")
        self.make_a_lesson()
        browser.set_viewport(360, 740)
        self.reload()
        self.assertEqual(browser.js(self.LINE), "Die Arbeit von vorhin ist wieder da: 2 Zeilen in der Messreihe.")
        browser.js("document.getElementById('stunde').scrollIntoView({ block: 'center' })")
        self.shot("wieder-da-360")
        self.assertEqual(browser.js("return document.documentElement.scrollWidth"), 360)

    def test_the_task_link_reloaded_adds_its_rows_once(self):
        link = f"{PAGE.as_uri()}#a=100&b=0&k1=0.1&k2=0.05&z=60&m=1_0_0.5_0.5_3&m=2_0_0.5_0.5_3"
        self.open_fresh(link)
        self.assertEqual(len(self.rows()), 2)
        browser.type_into("text_z", "30")
        browser.js("document.querySelector('#messreihe tbody button').click()")
        browser.wait_for("document.querySelectorAll('#messreihe tbody tr:not(.geht)').length === 1")
        for step in ("reload", "reload"):
            self.reload()
            self.assertEqual(browser.value("text_z"), "30", step)
            self.assertEqual(len(self.rows()), 1, step)
        # A link not yet applied, over the kept lesson: its rows join.
        browser.js("location.hash = arguments[0]", "a=7&m=3_0_0.5_0.5_3")
        browser.wait_for("document.getElementById('text_a').value === '7'")
        self.assertEqual(len(self.rows()), 2)

    def test_damaged_and_later_data_start_empty_and_are_kept_aside(self):
        for kept, words in (("Dornavel-Stunde 1\nfelder a=1", "lässt sich nicht lesen"),
                            ("Dornavel-Stunde 9\nfelder a=1&b=&k1=&k2=&z=\nende 2\n", "lässt sich nicht lesen")):
            browser.js("localStorage.setItem('dornavel-stunde', arguments[0])", kept)
            self.reload()
            self.assertIn(words, browser.js(self.LINE))
            self.assertEqual(self.fields(), ["", "0", "", "", ""])
            self.reload()
            self.assertEqual(browser.js("return localStorage.getItem('dornavel-stunde')"), kept)
            browser.type_into("text_a", "3")
            self.assertEqual(browser.js("return localStorage.getItem('dornavel-stunde-unlesbar')"), kept)
            self.assertTrue(browser.js("return localStorage.getItem('dornavel-stunde').includes('felder a=3&')"))

    def saved(self):
        """The file "Speichern" hands to the browser's downloads: its name and text."""
        browser.js("""window.gespeichert = null;
            const make = window.URL.createObjectURL;
            window.URL.createObjectURL = (blob) => { window.gespeichertesBlob = blob; return make(blob); };
            HTMLAnchorElement.prototype.click = function () { window.gespeichert = this.download; };""")
        browser.click("speichern")
        name = browser.js("return window.gespeichert")
        text = browser.js_async("window.gespeichertesBlob.text().then(arguments[arguments.length - 1])")
        return name, text

    def drop(self, files):
        browser.js_async("""const [files, done] = arguments;
            const data = new DataTransfer();
            for (const [name, text] of files)
                data.items.add(new File([text], name, { type: 'text/plain' }));
            document.getElementById('diagramm').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
            setTimeout(done, 200);""", files)

    def test_saved_as_a_file_and_opened_again(self):
        self.make_a_lesson()
        name, text = self.saved()
        self.assertRegex(name, r"^Messreihe \d{4}-\d\d-\d\d\.dornavel$")
        self.assertTrue(text.startswith("Dornavel-Stunde 1\n"), text)
        self.assertRegex(browser.js(self.LINE), r"^Gespeichert als „Messreihe .*“ mit 2 Zeilen der Messreihe\.$")
        # Opened in an empty lesson: the same lesson, and saved again the same bytes.
        self.open_fresh(PAGE.as_uri())
        self.drop([[name, text]])
        self.assert_the_lesson()
        self.assertEqual(self.saved()[1], text)
        # Opened again over it: the rows are in already; two files at once
        # join both, one undo takes them back.
        self.drop([[name, text]])
        self.assertEqual(len(self.rows()), 2)
        other = text.replace("zeile m=100_0_0.5_0.5_3", "zeile m=100_0_0.5_0.5_4")
        self.drop([["a.dornavel", other], ["b.dornavel", "keine Stunde"]])
        self.assertEqual(len(self.rows()), 4)
        self.assertIn("„b.dornavel“: Diese Datei ist keine Stunde von Dornavel.", self.message()[1])
        browser.keys(Keys.ENTER)
        browser.click("stunde_zuruecknehmen")
        self.assertEqual(len(self.rows()), 2)

    def test_the_file_input_opens_several_files(self):
        if ENGINE != "chromium":
            self.skipTest("only chromedriver hands a file to an input that is hidden")
        folder = pathlib.Path(temporary_folder("dornavel-datei-"))
        self.fill("100", "0", "0.5", "0.5", "3")
        browser.click("berechnung")
        text = self.saved()[1]
        paths = []
        for group in ("Rot", "Blau"):
            path = folder / f"Messreihe 2027-01-04 Gruppe {group}.dornavel"
            path.write_text(text.replace("m=100_0_0.5_0.5_3", f"m=100_0_0.5_0.5_3&gruppe={group}"), encoding="utf-8")
            paths.append(str(path))
        self.open_fresh(PAGE.as_uri())
        browser.element("datei_oeffnen").send_keys("\n".join(paths))
        browser.wait_for("document.querySelectorAll('#messreihe tbody tr').length === 2")
        self.assertEqual(browser.js(Sammeln.GROUPS), ["Rot", "Blau"])
        self.assertEqual(browser.js(self.LINE), "2 Dateien sind geöffnet: 2 Zeilen in die Messreihe.")

    def test_a_new_browser_with_the_same_profile(self):
        global browser
        if ENGINE != "chromium":
            self.skipTest("the profile of the other engines' drivers is their own")
        profile = temporary_folder("dornavel-profil-")
        first = browser
        try:
            browser = open_browser("chromium", [f"--user-data-dir={profile}"])
            self.setUp()
            self.make_a_lesson()
            browser.quit()
            browser = open_browser("chromium", [f"--user-data-dir={profile}"])
            browser.set_viewport(1280, 900)
            browser.open(PAGE.as_uri())
            self.assert_the_lesson()
        finally:
            browser.quit()
            browser = first

    def test_two_tabs_lose_nothing(self):
        if ENGINE != "chromium":
            self.skipTest("tabs through the driver: Chromium")
        self.make_a_lesson()
        first = browser.driver.current_window_handle
        browser.driver.switch_to.new_window("tab")
        browser.open(PAGE.as_uri())
        self.assertIn("schon in einem anderen Tab offen", browser.js(self.LINE))
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, the second tab's line): {result['passes']} rules passed, "
              f"violations: {result['violations']}")
        self.assertEqual(result["violations"], [])
        browser.type_into("text_a", "999")
        browser.driver.switch_to.window(first)
        self.assertIn("felder a=250&", browser.js("return localStorage.getItem('dornavel-stunde')"))
        browser.driver.switch_to.window(browser.driver.window_handles[-1])
        browser.click("hier_weiterarbeiten")
        browser.wait_for("!document.getElementById('hier_weiterarbeiten').checkVisibility()")
        self.assert_the_lesson()
        browser.type_into("text_a", "251")
        self.assertIn("felder a=251&", browser.js("return localStorage.getItem('dornavel-stunde')"))
        browser.driver.close()
        browser.driver.switch_to.window(first)
        browser.wait_for("document.getElementById('stunde_zeile').textContent.includes('in einem anderen Tab weiter')")
        self.assertFalse(browser.js("return document.getElementById('hier_weiterarbeiten').hidden"))

    def test_storage_refused(self):
        if ENGINE != "chromium":
            self.skipTest("a storage that refuses, made by a script before the page's own: Chromium")
        script = browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": """
            Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } });"""})["identifier"]
        try:
            browser.navigate("about:blank")
            browser.open(PAGE.as_uri())
            self.assertEqual(browser.js(self.LINE), "Die Arbeit wird auf diesem Gerät nicht aufbewahrt: Nach dem "
                                                    "Schließen ist sie fort. „Speichern“ hebt sie in einer Datei auf.")
            self.fill("100", "0", "0.5", "0.5", "3")
            browser.click("berechnung")
            self.assertEqual(self.list_state()["setsize"], 5)
        finally:
            browser.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})


# A line of the region's list by its row (-1 the last), scrolled to as a
# reader scrolls: only the lines in view and around them are in the table.
LINE_OF_REAKTION = """
function Reaktion_line(row) {
    const frame = document.querySelector('.reaktion_liste');
    const table = frame.querySelector('table');
    const count = Number(table.getAttribute('aria-rowcount') ?? 1) - 1;
    if (count <= 0)
        return [];
    const wanted = row < 0 ? count + row : row;
    const shown = table.tBodies[0].querySelector('tr:not(.abstand)');
    frame.scrollTop = wanted * (shown ? shown.getBoundingClientRect().height : 24) - frame.clientHeight / 2;
    frame.dispatchEvent(new Event('scroll'));
    const tr = table.querySelector(`tr[aria-rowindex="${wanted + 2}"]`);
    return tr ? [...tr.cells].map((c) => c.textContent) : null;
}
"""


class Reaktion(PageTest):
    """The region "Reaktion": an example or a typed equation, its fields, the
    run with the window's k1, k2 and turns, the list, the curves, the words,
    a table of rows for each reaction, and the region kept over a reload."""

    def choose(self, auswahl):
        browser.js("""const s = document.getElementById('reaktion_beispiele');
            s.selectedIndex = arguments[0]; s.dispatchEvent(new Event('change'));""", auswahl)

    @staticmethod
    def line(row):
        """The list's line of this row (0 the first turn), scrolled into view
        as a reader scrolls to it."""
        return browser.js(LINE_OF_REAKTION + "return Reaktion_line(arguments[0]);", row)

    @staticmethod
    def region():
        return browser.js(LINE_OF_REAKTION + """const r = document.getElementById('reaktion');
            return { felder: [...r.querySelectorAll('#reaktion_felder label')].map((l) => [l.firstChild.textContent,
                                                                                       l.querySelector('input').value]),
                     kopf: [...r.querySelectorAll('.reaktion_liste thead th')].map((th) => th.textContent),
                     zeilen: Number(r.querySelector('.reaktion_liste table').getAttribute('aria-rowcount') ?? 1) - 1,
                     letzte: Reaktion_line(-1),
                     worte: document.getElementById('reaktion_worte').textContent,
                     tabellen: [...r.querySelectorAll('#reaktion_tabellen table')].map((t) => [t.caption.textContent,
                                                                                         t.tBodies[0].rows.length]) }""")

    def test_an_example_runs_with_the_window_s_fields(self):
        self.assertEqual(browser.value("reaktion_gleichung"), "Spiel: A ⇌ B")
        self.choose(1)
        region = self.region()
        self.assertEqual(region["felder"][0], ["n(Ethansäure) am Anfang in mol", "1"])
        self.assertEqual(region["felder"][4], ["Volumen in L", "1"])
        self.assertEqual([browser.value(f) for f in FIELDS[2:]], ["0.1", "0.025", "150"])
        self.assertEqual(browser.js("""const a = document.getElementById('text_a');
            return [a.readOnly, document.getElementById(a.getAttribute('aria-describedby')).textContent]"""),
                         [True, "Die Stoffmengen am Anfang stehen unter „Reaktion“."])
        browser.click("berechnung")
        self.assertIsNone(self.message())
        region = self.region()
        self.assertEqual(region["kopf"], ["Spielzug", "n(Ethansäure) in mol", "n(Ethanol) in mol",
                                          "n(Ethylethanoat) in mol", "n(Wasser) in mol"])
        self.assertEqual(region["zeilen"], 151)
        self.assertEqual(region["letzte"], ["150", "0,333", "0,333", "0,667", "0,667"])
        self.assertIn("Aus K_c = 4 und den Anfangsstoffmengen: 0,667 mol Ethylethanoat im Gleichgewicht.", region["worte"])
        self.assertEqual(region["tabellen"], [["Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser", 1]])
        # The game's list stays as it was; the curves are drawn.
        self.assertEqual(self.list_state()["elements"], 0)
        self.assertTrue(browser.js("""const c = document.getElementById('reaktion_diagramm');
            return c.width > 0 && c.getContext('2d').getImageData(0, 0, c.width, c.height).data.some((v, i) => i % 4 === 0 && v < 128)"""))
        browser.js("document.getElementById('reaktion_berechnung').scrollIntoView()")
        self.shot("reaktion-ester")
        # Back to the game: its fields and its run.
        self.choose(0)
        self.assertFalse(browser.js("return document.getElementById('text_a').readOnly"))
        self.fill("100", "0", "0.1", "0.05", "20")
        browser.click("berechnung")
        self.assertEqual(self.list_state()["setsize"], 22)

    def test_ten_thousand_turns_in_a_table_drawn_where_it_shows(self):
        self.choose(1)
        browser.type_into("text_z", "10000")
        browser.click("berechnung")
        self.assertEqual(self.region()["zeilen"], 10001)
        self.assertLess(browser.js("return document.querySelectorAll('.reaktion_liste tbody tr').length"), 200)
        self.assertEqual(self.line(10000), ["10000", "0,333", "0,333", "0,667", "0,667"])
        self.assertEqual(self.line(2), ["2", "0,819", "0,819", "0,181", "0,181"])
        # The columns keep their widths while it scrolls.
        widths = browser.js("return [...document.querySelectorAll('.reaktion_liste thead th')].map((th) => th.offsetWidth)")
        self.line(5000)
        self.assertEqual(browser.js("return [...document.querySelectorAll('.reaktion_liste thead th')].map((th) => th.offsetWidth)"),
                         widths)

    def test_a_typed_equation_and_what_is_refused(self):
        browser.type_into("reaktion_gleichung", "N2 + ⇌ NH3")
        browser.click("reaktion_uebernehmen")
        self.assertEqual(self.message()[1], "Reaktion: nach „+“ fehlt ein Stoff.")
        browser.click("meldung_ok")
        self.assertEqual(self.region()["felder"], [])
        browser.type_into("reaktion_gleichung", "H2 + I2 <=> 2HI")
        browser.keys(Keys.ENTER)
        self.assertEqual([f[0] for f in self.region()["felder"][:3]],
                         ["n(H₂) am Anfang in mol", "n(I₂) am Anfang in mol", "n(HI) am Anfang in mol"])
        self.fill("", "", "0.1", "0.002", "50")
        browser.type_into("reaktion_anfang_2", "-1")
        browser.click("reaktion_berechnung")
        self.assertEqual(self.message()[1], "„n(HI) am Anfang in mol“ muss eine Zahl von 0 bis 1000000 sein.")
        browser.click("meldung_ok")
        self.assertEqual(self.region()["zeilen"], 0)
        browser.type_into("reaktion_anfang_2", "0")
        browser.click("reaktion_berechnung")
        self.assertEqual(self.region()["zeilen"], 51)

    def test_rows_of_two_reactions_kept_over_a_reload(self):
        self.choose(2)
        browser.click("berechnung")
        self.choose(4)
        browser.click("berechnung")
        self.choose(2)
        browser.type_into("reaktion_anfang_0", "2")
        browser.click("berechnung")
        expected = [["H2 + I2 ⇌ 2 HI", 2], ["2 NO2 ⇌ N2O4", 1]]
        self.assertEqual(self.region()["tabellen"], expected)
        browser.click("reaktion_messreihe_kopieren")
        self.assertTrue(browser.js("return window.copied['text']").startswith("H2 + I2 ⇌ 2 HI\nReaktion\t"))
        # The first row of the reaction typed compared: grey under the run,
        # said in the words; a row of another reaction has no box.
        boxes = """return [...document.querySelectorAll('#reaktion_tabellen table')].map((t) =>
            [...t.tBodies[0].rows].map((r) => { const box = r.cells[0].querySelector('input');
                                                return [r.cells[0].textContent, box ? box.checked : null]; }))"""
        self.assertEqual(browser.js(boxes), [[["Lauf 1", False], ["Lauf 2", False]], [["Lauf 1", None]]])
        browser.js("document.querySelector('#reaktion_tabellen input[type=checkbox]').click()")
        self.assertTrue(self.region()["worte"].endswith("Zum Vergleich grau: Lauf 1 mit 1,559 mol HI am Ende."))
        self.assertTrue(browser.js("""const c = document.getElementById('reaktion_diagramm');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            for (let i = 0; i < d.length; i += 4)
                if (d[i] === d[i + 1] && d[i + 1] === d[i + 2] && d[i] > 0x50 && d[i] < 0x90) return true;
            return false;"""))
        browser.js("document.getElementById('reaktion_diagramm').scrollIntoView()")
        self.shot("reaktion-vergleich")
        Aufbewahren.reload()
        self.assertEqual(browser.js(boxes), [[["Lauf 1", True], ["Lauf 2", False]], [["Lauf 1", None]]])
        # A row removed by its button and brought back by "Rückgängig",
        # which has the focus meanwhile.
        browser.js("document.querySelector('#reaktion_tabellen button[aria-label=\"Lauf 2 entfernen\"]').click()")
        self.assertEqual(self.region()["tabellen"], [["H2 + I2 ⇌ 2 HI", 1], ["2 NO2 ⇌ N2O4", 1]])
        self.assertEqual(browser.js("return document.getElementById('reaktion_status').textContent"),
                         "Lauf 2 von „H2 + I2 ⇌ 2 HI“ ist entfernt: „Rückgängig“ holt ihn zurück.")
        self.assertEqual(browser.focused(), "reaktion_messreihe_rueckgaengig")
        browser.click("reaktion_messreihe_rueckgaengig")
        self.assertEqual(self.region()["tabellen"], expected)
        self.assertTrue(browser.js("return document.getElementById('reaktion_messreihe_rueckgaengig').hidden"))
        self.assertEqual(browser.js(Aufbewahren.LINE),
                         "Die Arbeit von vorhin ist wieder da: 3 Zeilen in der Messreihe der Reaktionen.")
        region = self.region()
        self.assertEqual(region["tabellen"], expected)
        self.assertEqual(region["felder"][0], ["n(H₂) am Anfang in mol", "2"])
        self.assertEqual(region["zeilen"], 101)
        self.assertTrue(browser.js("return document.getElementById('text_a').readOnly"))
        # Begun anew: the game again; taken back: the reactions.
        browser.click("neu_beginnen")
        self.assertEqual(browser.value("reaktion_gleichung"), "Spiel: A ⇌ B")
        self.assertEqual(self.region()["tabellen"], [])
        self.assertFalse(browser.js("return document.getElementById('text_a').readOnly"))
        browser.click("stunde_zuruecknehmen")
        self.assertEqual(self.region()["tabellen"], expected)
        self.assertEqual(browser.value("reaktion_gleichung"), "H2 + I2 ⇌ 2 HI")
        browser.click("reaktion_messreihe_leeren")
        self.assertEqual(self.region()["tabellen"], [])

    def test_a_reaction_s_task_shared_and_opened(self):
        self.choose(2)
        browser.type_into("reaktion_anfang_1", "2")
        browser.click("aufgabe_teilen")
        if not browser.js("return document.getElementById('teilen_ergebnis').checked"):
            browser.click("teilen_ergebnis")
        link = browser.value("teilen_link")
        self.assertIn("#r=H2+%2B+I2+%E2%87%8C+2+HI&rn=1&rn=2&rn=0&rv=1&rea=60&rdh=-9.4&rt=723.15&rk1=0.3&rk2=0.006&rz=100&rb=1",
                      link)
        browser.click("teilen_ok")
        # On another device: the region, the window's k1, k2 and turns, the run.
        self.open_fresh(link)
        self.assertIsNone(self.message())
        region = self.region()
        self.assertEqual(browser.value("reaktion_gleichung"), "H2 + I2 ⇌ 2 HI")
        self.assertEqual(region["felder"][1], ["n(I₂) am Anfang in mol", "2"])
        self.assertEqual([browser.value(f) for f in FIELDS[2:]], ["0.3", "0.006", "100"])
        self.assertEqual(region["zeilen"], 101)
        self.assertEqual(region["tabellen"], [["H2 + I2 ⇌ 2 HI", 1]])
        # Typed since, then a reload: the link is not applied again.
        browser.type_into("reaktion_anfang_0", "3")
        Aufbewahren.reload()
        self.assertEqual(self.region()["felder"][0], ["n(H₂) am Anfang in mol", "3"])
        self.assertEqual(self.region()["tabellen"], [["H2 + I2 ⇌ 2 HI", 1]])

    def test_a_disturbance_compresses_the_ammonia(self):
        self.choose(3)
        self.fill("", "", "0.002", "0.002", "300")
        browser.click("reaktion_stoerung_hinzufuegen")
        self.assertEqual(browser.focused(), "reaktion_stoerung1_nach")
        self.assertEqual(browser.js("return document.getElementById('reaktion_stoerung1_v').getAttribute('aria-label')"),
                         "Störung 1, neues Volumen in L")
        browser.type_into("reaktion_stoerung1_nach", "150")
        browser.type_into("reaktion_stoerung1_v", "0.5")
        browser.click("berechnung")
        self.assertIsNone(self.message())
        self.assertEqual(self.line(151)[0], "Störung nach Spielzug 150: V = 0,5 L")
        browser.js("document.getElementById('reaktion_stoerungen').scrollIntoView()")
        self.shot("reaktion-stoerung")
        # Q against K: compressed, Q falls and the forward reaction brings it
        # back to K_c.
        browser.click("reaktion_q_und_k")
        self.assertEqual(browser.js("return document.getElementById('reaktion_q_und_k').getAttribute('aria-pressed')"), "true")
        self.assertIn("Nach der Störung nach Spielzug 150: Q", self.region()["worte"])
        browser.js("document.getElementById('reaktion_worte').scrollIntoView()")
        self.shot("reaktion-q-und-k")
        browser.click("reaktion_q_und_k")
        self.assertNotIn("Q und K_c:", self.region()["worte"])
        for _ in range(3):
            browser.js("document.getElementById('reaktion_stoerung_hinzufuegen').click()")
        self.assertTrue(browser.js("return document.getElementById('reaktion_stoerung_hinzufuegen').disabled"))
        self.assertTrue(browser.js("return document.getElementById('reaktion_stoerungen_voll').textContent")
                        .startswith("Höchstens 3 Störungen"))
        browser.click("reaktion_stoerung3_entfernen")
        self.assertEqual(browser.focused(), "reaktion_stoerung_hinzufuegen")
        Aufbewahren.reload()
        self.assertEqual(browser.value("reaktion_stoerung1_nach"), "150")
        self.assertEqual(browser.value("reaktion_stoerung2_nach"), "")
        self.assertEqual(self.line(151)[0], "Störung nach Spielzug 150: V = 0,5 L")

    def test_a_link_of_another_reaction_over_a_run_then_back(self):
        self.choose(1)
        browser.click("berechnung")
        # The share dialog open while the link arrives: it shows the new task.
        browser.click("aufgabe_teilen")
        link = "#r=2+NO2+%E2%87%8C+N2O4&rn=2&rn=0&rv=10&rk1=1.7&rk2=0.01&rz=80&rb=1"
        browser.js("location.hash = arguments[0]", link)
        browser.wait_for("document.getElementById('reaktion_gleichung').value === '2 NO2 ⇌ N2O4'")
        self.assertIn("#r=2+NO2", browser.value("teilen_link"))
        browser.click("teilen_ok")
        region = self.region()
        self.assertEqual(region["zeilen"], 81)
        self.assertEqual(region["tabellen"], [["Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser", 1], ["2 NO2 ⇌ N2O4", 1]])
        # Back to the page without the link, and Forward to it: the lesson
        # stays as it is, the link is not applied again.
        browser.type_into("reaktion_anfang_0", "1,5")
        browser.js("history.back()")
        browser.wait_for("location.hash === ''")
        self.history("forward", "r=")
        self.assertEqual(browser.value("reaktion_anfang_0"), "1,5")
        self.assertEqual(len(self.region()["tabellen"]), 2)

    def test_measured_values_drawn_and_fitted(self):
        self.choose(1)
        browser.click("berechnung")
        table = ("Spielzug\tEthansäure\tEthanol\tEthylethanoat\tWasser\n0\t1\t1\t0\t0\n10\t0,5\t0,5\t0,5\t0,5\n"
                 "30\t0,36\t0,36\t0,64\t0,64\n60\t0,34\t0,34\t0,66\t0,66")
        browser.js("""const t = document.getElementById('reaktion_messwerte'); t.value = arguments[0];
            t.dispatchEvent(new Event('input', { bubbles: true }));""", table)
        browser.click("reaktion_einzeichnen")
        self.assertIsNone(self.message())
        words = "return document.getElementById('reaktion_messwerte_worte').textContent"
        self.assertEqual(browser.js(words),
                         "16 Messwerte eingezeichnet. K_c aus der eigenen Messung: 3,768 (im Modell 4,000).")
        self.assertTrue(browser.js("return document.getElementById('reaktion_anpassung_uebernehmen').disabled"))
        browser.click("reaktion_anpassen")
        self.assertIn("Angepasst an 16 Messwerte", browser.js(words))
        browser.click("reaktion_anpassung_uebernehmen")
        self.assertNotEqual(browser.value("text_k1"), "0.1")
        browser.js("document.getElementById('reaktion_diagramm').scrollIntoView()")
        self.shot("reaktion-messwerte")
        # Kept over a reload, drawn and fitted again.
        browser.js("""const t = document.getElementById('reaktion_messwerte'); t.value += '\\n90;';
            t.dispatchEvent(new Event('input', { bubbles: true }));""")
        Aufbewahren.reload()
        self.assertTrue(browser.value("reaktion_messwerte").endswith("\n90;"))
        self.assertIn("Angepasst an 16 Messwerte", browser.js(words))
        browser.js("""const t = document.getElementById('reaktion_messwerte'); t.value = 'Spielzug;HI\\n1;2';
            t.dispatchEvent(new Event('input', { bubbles: true }));""")
        browser.click("reaktion_einzeichnen")
        self.assertTrue(self.message()[1].startswith("Messwerte, Zeile 1: „HI“ ist kein Stoff"))

    def test_the_view_transfers_and_a_reload(self):
        """"Übergänge": ξ_hin and ξ_rück as two more columns and the curves,
        said in the words; it takes the place of "Q und K" and stays over a
        reload."""
        self.choose(1)
        browser.click("berechnung")
        browser.click("reaktion_q_und_k")
        browser.click("reaktion_uebergaenge")
        pressed = "return ['reaktion_q_und_k', 'reaktion_uebergaenge'].map((id) => document.getElementById(id).getAttribute('aria-pressed'))"
        self.assertEqual(browser.js(pressed), ["false", "true"])
        region = self.region()
        self.assertEqual(region["kopf"][-2:], ["ξ_hin in mol", "ξ_rück in mol"])
        self.assertEqual(self.line(1), ["1", "0,900", "0,900", "0,100", "0,100", "0,100", "0,000"])
        self.assertIn("Übergänge: Gleich schnell ab Spielzug ", region["worte"])
        self.shot("reaktion-uebergaenge")
        Aufbewahren.reload()
        self.assertEqual(browser.js(pressed), ["false", "true"])
        self.assertEqual(self.region()["kopf"][-1], "ξ_rück in mol")
        browser.click("reaktion_uebergaenge")
        self.assertEqual(self.region()["kopf"][-1], "n(Wasser) in mol")

    def test_a_group_s_rows_shared_and_collected(self):
        """A group shares its reaction's rows with its name (a disturbed row
        with its disturbance); the teacher's page collects them
        into the reaction's table, with a column "Gruppe"; "Rückgängig"
        takes them back."""
        self.choose(1)
        browser.click("berechnung")
        browser.type_into("reaktion_anfang_1", "2")
        browser.click("berechnung")
        browser.click("reaktion_stoerung_hinzufuegen")
        browser.type_into("reaktion_stoerung1_nach", "100")
        browser.type_into("reaktion_stoerung1_n1", "1")
        browser.click("berechnung")
        self.assertIsNone(self.message())
        browser.click("aufgabe_teilen")
        browser.click("teilen_messreihe")
        browser.type_into("teilen_gruppe", "Rot")
        link = browser.value("teilen_link")
        self.assertIn("&rm=1_1_0_0_1_0.1_0.025_150_50_0_298.15&rm=1_2_0_0_1_0.1_0.025_150_50_0_298.15"
                      "&rm=1_2_0_0_1_0.1_0.025_150_50_0_298.15&rmd=100__1_______&rg=Rot", link)
        # The disturbance typed travels as typed.
        self.assertIn("&rs=100__1_______&", link)
        browser.click("teilen_ok")
        self.open_fresh(link.split("#")[0])
        browser.click("ergebnisse_sammeln")
        browser.js("document.getElementById('sammeln_text').value = arguments[0]", link)
        browser.click("sammeln_ok")
        self.assertEqual(browser.js("return document.getElementById('sammeln_status').textContent"),
                         "3 Zeilen aus 1 Link in die Messreihe.")
        browser.click("sammeln_schliessen")
        self.assertEqual(self.region()["tabellen"], [["Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser", 3]])
        self.assertEqual(browser.js("""const t = document.querySelector('#reaktion_tabellen table');
            return [t.tHead.rows[0].cells[t.tHead.rows[0].cells.length - 2].textContent,
                    ...[...t.tBodies[0].rows].map((r) => r.cells[r.cells.length - 2].textContent)]"""),
                         ["Gruppe", "Rot", "Rot", "Rot"])
        browser.click("ergebnisse_sammeln")
        browser.click("sammeln_rueckgaengig")
        browser.click("sammeln_schliessen")
        self.assertEqual(self.region()["tabellen"], [])

    def test_rows_at_two_temperatures_and_van_t_hoff(self):
        """The ammonia synthesis warmed to two temperatures: under the table
        what ln K_c against 1/T gives; printed as a figure of its own."""
        self.choose(3)
        self.fill("", "", "0.002", "0.002", "3000")
        browser.click("reaktion_stoerung_hinzufuegen")
        browser.type_into("reaktion_stoerung1_nach", "1")
        for kelvin in ("703.15", "743.15"):
            browser.js("document.getElementById('reaktion_stoerung1_t').value = ''")
            browser.type_into("reaktion_stoerung1_t", kelvin)
            browser.click("berechnung")
            self.assertIsNone(self.message())
        hinweis = browser.js("return document.querySelector('#reaktion_tabellen .reaktion_hinweis').textContent")
        self.assertIn("ln K_c gegen 1/T aus 2 Zeilen: Steigung ", hinweis)
        Versuchsprotokoll.press_print(self)
        self.assertIn("Abb. 2: ln K_c gegen 1/T aus 2 Zeilen der Messreihe",
                      browser.js("return document.getElementById('protokoll_van_t_hoff').textContent"))

    def test_the_protocol_of_the_reaction_typed(self):
        """While a reaction is typed the printed page is the reaction's: its
        task, its model, every species' curve in the figure's key told apart
        by its dashes, K_c, the rows turned; the game's again after."""
        self.choose(1)
        browser.click("berechnung")
        Versuchsprotokoll.press_print(self)
        page = browser.js("""const p = document.getElementById('protokoll');
            return { text: p.textContent.replace(/\\s+/g, ' '),
                     key: [...p.querySelectorAll('svg text')].map((t) => t.textContent),
                     dashes: [...new Set([...p.querySelectorAll('svg polyline')]
                         .filter((l) => l.getAttribute('stroke-width') === '0.5')
                         .map((l) => l.getAttribute('stroke-dasharray') ?? ''))],
                     turned: [...p.querySelectorAll('table')[0].rows].map((r) => [...r.cells].map((c) => c.textContent)) }""")
        for words in ("Reaktion: Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser; am Anfang n(Ethansäure) = 1 mol",
                      "ξ_hin = k1 · V · c(Ethansäure) · c(Ethanol)", "Q = K_c = 4",
                      "Messreihe: Ethansäure + Ethanol ⇌ Ethylethanoat + Wasser", "Aufgabe als Link: "):
            self.assertIn(words, page["text"].replace("\u00a0", " "))
        for name in ("Ethansäure", "Ethanol", "Ethylethanoat", "Wasser", "Stoffmenge n in mol"):
            self.assertIn(name, page["key"])
        self.assertEqual(len(page["dashes"]), 4)
        self.assertEqual(page["turned"][0], ["Lauf", "1"])
        self.assertIn(["Ausbeute in %", "66,7"], page["turned"])
        if browser.prints:
            pdf = Versuchsprotokoll.printed(self, "protokoll-reaktion")
            self.assertLessEqual(pdf_info(pdf)[0], 2)
            # Firefox's PDF writes "ff" as its ligature.
            printed = unicodedata.normalize("NFKC", " ".join(pdf_text(pdf, 1).split()))
            self.assertIn("Abb. 1: Stoffmenge jedes Stoffs in mol je Spielzug", printed)
        self.choose(0)
        Versuchsprotokoll.press_print(self)
        self.assertNotIn("Ethansäure", browser.js("return document.getElementById('protokoll').textContent"))

    def test_axe_finds_nothing_with_a_four_species_run(self):
        self.choose(1)
        browser.click("berechnung")
        result = Accessibility.axe(self)
        print(f"axe ({ENGINE}, a four-species run): {result['passes']} rules passed, violations: {result['violations']}")
        self.assertEqual(result["violations"], [])
        # With a second row compared, a row removed and brought back, and
        # each view on.
        browser.type_into("reaktion_anfang_1", "2")
        browser.click("berechnung")
        browser.js("document.querySelector('#reaktion_tabellen input[type=checkbox]').click()")
        browser.js("document.querySelector('#reaktion_tabellen button').click()")
        for view in ("reaktion_messreihe_rueckgaengig", "reaktion_q_und_k", "reaktion_uebergaenge"):
            browser.click(view)
            result = Accessibility.axe(self)
            print(f"axe ({ENGINE}, {view}): {result['passes']} rules passed, violations: {result['violations']}")
            self.assertEqual(result["violations"], [])

    def test_the_region_at_360_css_pixels(self):
        # The engine whose browser opens no window as narrow shows it in a frame.
        framed = 360 < browser.narrowest_window
        if framed:
            browser.open_in_frame(PAGE.as_uri(), 360, 800)
        else:
            browser.set_viewport(360, 800)
        self.choose(1)
        browser.click("berechnung")
        overflow = browser.js("""const r = document.getElementById('reaktion');
            r.scrollIntoView();
            return [document.documentElement.scrollWidth, document.documentElement.clientWidth,
                    [...r.querySelectorAll('label, button, h2, h3, p:not(.nur-vorgelesen)')].filter((e) => e.scrollWidth > e.clientWidth + 1)
                        .map((e) => e.id || e.textContent.slice(0, 30))]""")
        if framed:
            browser.frame_screenshot(str(SHOTS / f"{ENGINE}-reaktion-360.png"))
            browser.leave_frame()
        else:
            self.shot("reaktion-360")
        self.assertLessEqual(overflow[0], overflow[1])
        self.assertEqual(overflow[2], [])


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


if __name__ == "__main__":
    unittest.main(verbosity=2)
