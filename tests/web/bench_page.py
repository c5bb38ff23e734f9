#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""A benchmark, not a test: how long the page takes from a click on
"Berechnung" until the list and the curves are painted (performance.now()
from the click to the second animation frame after it), for 10, 1000 and
10000 turns, also with a row added to the Messreihe and ten 10000-turn
runs compared in the plot, those also with three disturbances, and how
long it takes from opening the file until the page can be used (the
navigation's start to the page's "dornavel-bereit" mark), also from a task
link that shows a run at once, as medians of so many rounds, in Chromium,
Firefox (both headless) or WebKitGTK (under Xvfb):

    python3 tests/web/bench_page.py chromium|firefox|webkit build-web/web/dornavel.html [ROUNDS] [--unpaced]

With --rows only the click that adds a row to the Messreihe, empty and
holding a thousand rows (1000-turn runs); with --uebergaenge only the
clicks with the view "Übergänge" on (10000 turns, three disturbances, ten
runs compared) and the clicks that switch the view on and off; with
--regel only the 10000-turn click under each rule; with --sammeln only
"In die Messreihe" for thirty groups' links of five rows each, pasted at
once, until the table is painted (taken back between the rounds), or with
--sammeln --vorhersagen thirty links of one row and its prediction, until
the table and the class's summary are painted; with
--aufbewahren only the kept lesson: the page opened with 150 rows and 200
measured values kept, the 10000-turn click kept at once, and saving and
opening that lesson as a file; with
--reaktion only the 10000-turn click of "N2 + 3 H2 ⇌ 2 NH3" in the region
"Reaktion" with three disturbances, beside the game's 10000-turn click; with
--kamera (Chromium) only the QR reader: a frame of Chromium's fake camera,
a group's code of five rows held up, read as the page reads it where the
browser has no reader of its own (drawn at most 800 pixels wide, made
grey, read by the page's second module), and that module's start; with
--hd too a phone's frame of 1280 × 720 rather than 640 × 480.

Animation frames come at the display's pace, so a click waits for the next
frame as well as for its own work. With --unpaced Chromium makes frames as
fast as it can (--disable-frame-rate-limit --disable-gpu-vsync), and
Firefox at 1000 a second (layout.frame_rate), and the figure is the work
alone; WebKitGTK's frames cannot be unpaced."""

import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import PACKED_BLOCK, Firefox, open_browser, temporary_folder  # noqa: E402
import camera_video  # noqa: E402

# Clicks on a button, each timed from the click to the second animation
# frame after it.
CLICKS = """
const rounds = arguments[0], done = arguments[arguments.length - 1];
const button = document.getElementById(arguments.length > 2 ? arguments[1] : 'berechnung');
const times = [];
function one() {
    const start = performance.now();
    button.click();
    requestAnimationFrame(() => requestAnimationFrame(() => {
        times.push(performance.now() - start);
        if (times.length < rounds)
            setTimeout(one, 30);
        else
            done(times);
    }));
}
one();"""

# Ten 10000-turn runs in the Messreihe, all drawn for comparison; then each
# click runs another k2 than the one before, so that it adds a row too.
COMPARED = """
const fields = ['text_a', 'text_b', 'text_k1', 'text_k2', 'text_z'].map((id) => document.getElementById(id));
for (let run = 0; run < 10; ++run) {
    ['1000', '0', String(0.1 + 0.02 * run), '0.05', '10000'].forEach((text, i) => { fields[i].value = text; });
    document.getElementById('berechnung').click();
}
for (const box of document.querySelectorAll('#messreihe tbody input'))
    box.click();
['1000', '0', '0.1', '0.05', '10000'].forEach((text, i) => { fields[i].value = text; });
const button = document.getElementById('berechnung');
let k2 = 0;
button.addEventListener('click', () => { fields[3].value = ++k2 % 2 ? '0.06' : '0.05'; }, { capture: true });
return document.querySelectorAll('#messreihe tbody input:checked').length;"""


# Three disturbances typed before the runs, the last after turn 8000; then
# the page scrolled back to its top (the focus in each new disturbance's
# first field scrolled it down), so that the same part of the page is
# painted as in the runs without.
DISTURBED = """
document.getElementById('stoerungen_liste').replaceChildren();
for (const texts of [['2000', '100', '', '', ''], ['5000', '', '-50', '0.2', ''], ['8000', '', '', '', '0.1']]) {
    document.getElementById('stoerung_hinzufuegen').click();
    const row = document.getElementById('stoerungen_liste').lastElementChild;
    row.querySelectorAll('input').forEach((input, i) => { input.value = texts[i]; });
    row.dispatchEvent(new Event('input', { bubbles: true }));
}
window.scrollTo(0, 0);"""


# Each click runs another k2 than the one before, so that it adds a row.
NEW_ROW_EACH_CLICK = """
const fields = ['text_a', 'text_b', 'text_k1', 'text_k2', 'text_z'].map((id) => document.getElementById(id));
['1000', '0', '0.1', '0.05', '1000'].forEach((text, i) => { fields[i].value = text; });
let k2 = 0;
document.getElementById('berechnung').addEventListener('click', () => {
    fields[3].value = String(0.05 + ++k2 / 100000);
}, { capture: true });"""

# A class's runs: rows added until the Messreihe holds so many.
FILL_ROWS = """
const fields = ['text_a', 'text_b', 'text_k1', 'text_k2', 'text_z'].map((id) => document.getElementById(id));
const wanted = arguments[0], k2 = fields[3].value;
for (let run = document.querySelectorAll('#messreihe tbody tr').length; run < wanted; ++run) {
    fields[0].value = String(2000 + run);
    document.getElementById('berechnung').click();
}
fields[0].value = '1000';
fields[3].value = k2;
return document.querySelectorAll('*').length;"""


def rows_benchmark(browser, engine, page, rounds):
    """The click that adds a row (1000 turns) with the Messreihe empty and
    with a thousand rows in it."""
    browser.open(page.as_uri())
    browser.js(NEW_ROW_EACH_CLICK)
    first = browser.js_async(CLICKS, rounds)
    elements = browser.js(FILL_ROWS, 1000)
    more = browser.js_async(CLICKS, rounds)
    rows = browser.js("return document.querySelectorAll('#messreihe tbody tr').length")
    print(f"{engine}: click that adds a row (1000 turns): median {statistics.median(first):.1f} ms with the "
          f"Messreihe empty, {statistics.median(more):.1f} ms with a thousand rows "
          f"({statistics.median(more) / statistics.median(first):.2f}x; {rows} rows, {elements} elements in the page)")


def compared_clicks(browser, engine, page, rounds, uebergaenge):
    """The 10000-turn click with three disturbances and ten runs compared,
    with the view "Übergänge" on or off."""
    browser.open(page.as_uri())
    browser.js(DISTURBED)
    compared = browser.js(COMPARED)
    if uebergaenge:
        browser.click("uebergaenge")
    times = browser.js_async(CLICKS, rounds)
    within = sum(t <= 1000 / 60 for t in times)
    print(f"{engine}: click on \"Berechnung\" until painted, 10000 turns, three disturbances, {compared} runs of "
          f"10000 turns compared{', the view Übergänge on' if uebergaenge else ''}: median "
          f"{statistics.median(times):.1f} ms, fastest {min(times):.1f} ms, slowest {max(times):.1f} ms, "
          f"{within} of {len(times)} within a 60 Hz frame")


def kept_lesson(rows, values):
    """A lesson as the page keeps it: so many rows of 60 turns, so many
    measured values typed and drawn, a run shown."""
    lines = ["Dornavel-Stunde 1", "felder a=100&b=0&k1=0.1&k2=0.05&z=60", "regel nacheinander", "uebergaenge 0",
             "lauf a=100&b=0&k1=0.1&k2=0.05&z=60"]
    lines += [f"zeile m={100 + row}_0_0.1_0.05_60&gruppe=Gruppe+{row // 5}" for row in range(rows)]
    text = "".join(f"{t}\t{1000 - t}\t{t}\n" for t in range(values))
    lines.append("messwerte " + text.replace("\t", "%09").replace("\n", "%0A"))
    lines += [f"wert {t}_{1000 - t}_{t}" for t in range(values)]
    lines.append(f"ende {len(lines)}")
    return "\n".join(lines) + "\n"


def keeping_benchmark(browser, engine, page, rounds):
    """Opening the page with a kept lesson of 150 rows and 200 measured values,
    against an empty one; the 10000-turn click with three disturbances, ten
    runs compared and 150 rows, kept after it (the page writes at once)."""
    lesson = kept_lesson(150, 200)
    for kept in (None, lesson):
        starts = []
        for _ in range(rounds):
            browser.open(page.as_uri())
            browser.js("localStorage.clear(); if (arguments[0]) localStorage.setItem('dornavel-stunde', arguments[0])",
                       kept)
            browser.navigate("about:blank")
            browser.open(page.as_uri())
            starts.append(browser.js("return performance.getEntriesByName('dornavel-bereit')[0].startTime"))
        rows = browser.js("return document.querySelectorAll('#messreihe tbody tr').length")
        what = f"a kept lesson of {rows} rows and 200 measured values" if kept else "nothing kept"
        print(f"{engine}: opening the file to a usable page, {what}: median {statistics.median(starts):.1f} ms, "
              f"fastest {min(starts):.1f} ms")
    browser.js(DISTURBED)
    # Ten runs compared, the kept rows beside them.
    compared = browser.js(COMPARED.replace("document.querySelectorAll('#messreihe tbody input')",
                                           "[...document.querySelectorAll('#messreihe tbody input')].slice(-10)"))
    rows = browser.js("return document.querySelectorAll('#messreihe tbody tr').length")
    times = browser.js_async(CLICKS, rounds)
    size = browser.js("return localStorage.getItem('dornavel-stunde').length")
    print(f"{engine}: click on \"Berechnung\" until painted and kept, 10000 turns, three disturbances, {compared} "
          f"runs compared, {rows} rows before: median {statistics.median(times):.1f} ms, fastest {min(times):.1f} ms, "
          f"slowest {max(times):.1f} ms, {sum(t <= 1000 / 60 for t in times)} of {len(times)} within a 60 Hz frame "
          f"(the kept lesson {size} characters)")
    # Saving: from the click on "Speichern" until the file is handed to the
    # downloads. Opening: a file of it dropped onto an empty lesson until its
    # rows are shown.
    times = browser.js_async("""const [rounds, done] = arguments;
        const make = window.URL.createObjectURL;
        let saved = null, at = 0;
        window.URL.createObjectURL = (blob) => { saved = blob; return make(blob); };
        HTMLAnchorElement.prototype.click = function () { at = performance.now(); };
        const times = [];
        async function one() {
            const start = performance.now();
            document.getElementById('speichern').click();
            const made = at - start;
            const text = await saved.text();
            document.getElementById('neu_beginnen').click();
            const data = new DataTransfer();
            data.items.add(new File([text], 'stunde.dornavel'));
            const opened = performance.now();
            document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
            const shown = () => document.querySelectorAll('#messreihe tbody tr').length > 0
                ? (times.push([made, performance.now() - opened]), times.length < rounds ? setTimeout(one, 30) : done(times))
                : requestAnimationFrame(shown);
            requestAnimationFrame(shown);
        }
        one();""", rounds)
    print(f"{engine}: saving {rows + len(times)} rows median {statistics.median(t[0] for t in times):.1f} ms; "
          f"opening the file into an empty lesson until its rows are painted median "
          f"{statistics.median(t[1] for t in times):.1f} ms")
    # The same click where the page keeps nothing: its storage refused.
    if engine.startswith(("chromium", "firefox")):
        if engine.startswith("chromium"):
            browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": """Object.defineProperty(window,
                'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } });"""})
        else:
            browser.restart({**browser.preferences, "dom.storage.enabled": False})
        browser.navigate("about:blank")
        browser.open(page.as_uri())
        browser.js(DISTURBED)
        browser.js(COMPARED)
        plain = browser.js_async(CLICKS, rounds)
        print(f"{engine}: the same click where nothing is kept (storage refused), without the 150 kept rows: median "
              f"{statistics.median(plain):.1f} ms, slowest {max(plain):.1f} ms, "
              f"{sum(t <= 1000 / 60 for t in plain)} of {len(plain)} within a 60 Hz frame")


def uebergaenge_benchmark(browser, engine, page, rounds):
    compared_clicks(browser, engine, page, rounds, False)
    compared_clicks(browser, engine, page, rounds, True)
    # Each click switches the view, on and off by turns, over the run shown.
    times = browser.js_async(CLICKS, rounds * 2, "uebergaenge")
    on, off = times[0::2], times[1::2]
    print(f"{engine}: click on \"Übergänge\" until painted (10000 turns, three disturbances, ten runs compared): "
          f"on median {statistics.median(on):.1f} ms, off median {statistics.median(off):.1f} ms, slowest "
          f"{max(times):.1f} ms, {sum(t <= 1000 / 60 for t in times)} of {len(times)} within a 60 Hz frame")


# The camera's frames read as the page's camera reads them (qr_camera.js),
# each timed from the frame drawn to its codes' texts.
CAMERA_FRAMES = PACKED_BLOCK + """const [rounds, done] = arguments;
(async () => {
    const packed = packedBlock('qr_reader_wasm');
    let begun = performance.now();
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    const m = await dornavelQrReader({ wasmBinary: new Uint8Array(await new Response(stream).arrayBuffer()) });
    const start = performance.now() - begun;
    const video = document.createElement('video');
    video.muted = true;
    video.srcObject = await navigator.mediaDevices.getUserMedia({ video: { facingMode: { ideal: 'environment' } } });
    await video.play();
    const canvas = document.createElement('canvas');
    const context = canvas.getContext('2d', { willReadFrequently: true });
    const times = [], read = [];
    for (let i = 0; i < rounds; ++i) {
        await new Promise((next) => video.requestVideoFrameCallback(next));
        begun = performance.now();
        const scale = Math.min(1, 800 / Math.max(video.videoWidth, video.videoHeight));
        const width = Math.round(video.videoWidth * scale), height = Math.round(video.videoHeight * scale);
        canvas.width = width;
        canvas.height = height;
        context.drawImage(video, 0, 0, width, height);
        const rgba = context.getImageData(0, 0, width, height).data;
        const picture = m._qr_picture(width, height);
        const grey = m.HEAPU8.subarray(picture, picture + width * height);
        for (let i = 0, j = 0; i < grey.length; ++i, j += 4)
            grey[i] = (rgba[j] * 77 + rgba[j + 1] * 150 + rgba[j + 2] * 29) >> 8;
        const found = m._qr_read(picture, width, height);
        let end = found;
        while (m.HEAPU8[end] !== 0)
            ++end;
        read.push(new TextDecoder().decode(m.HEAPU8.subarray(found, end)).trim());
        times.push(performance.now() - begun);
    }
    video.srcObject.getTracks().forEach((track) => track.stop());
    done({ start, times, read, width: video.videoWidth, height: video.videoHeight });
})();"""


def camera_benchmark(engine, page, rounds):
    link = page.as_uri() + "#" + "&".join(f"m={100 + 10 * r}_0_0.1_0.05_60" for r in range(5)) + "&gruppe=Rot"
    qr_modules = pathlib.Path(__file__).resolve().parents[2] / "build" / "tests" / "qr_modules"
    video = pathlib.Path(temporary_folder("dornavel-camera-")) / "codes.y4m"
    width, height = (1280, 720) if "--hd" in sys.argv else (640, 480)
    camera_video.write_video(video, camera_video.program_codes(qr_modules, [link]), held=30, between=0,
                             width=width, height=height)
    browser = open_browser("chromium", ("--use-fake-ui-for-media-stream", "--use-fake-device-for-media-stream",
                                        f"--use-file-for-fake-video-capture={video}"))
    try:
        browser.open(page.as_uri())
        result = browser.js_async(CAMERA_FRAMES, rounds)
    finally:
        browser.quit()
    times = result["times"]
    print(f"{engine}: a camera frame ({result['width']}×{result['height']}, a code of {len(link)} characters) read "
          f"by the page's QR reader: median {statistics.median(times):.1f} ms, fastest {min(times):.1f} ms, slowest "
          f"{max(times):.1f} ms, {sum(text == link for text in result['read'])} of {len(times)} frames read; the "
          f"reader's start (unpacked, compiled) {result['start']:.1f} ms")


def fit_table():
    """100 measured turns up to turn 1000, from the model with a little noise
    and rounded, as the desktop's benchmark makes them."""
    a, b, lines = 1000.0, 0.0, []
    for turn in range(1001):
        if turn % 10 == 0:
            wobble = 1.0 + 0.01 * ((turn * 7919) % 13 - 6) / 6.0
            lines.append(f"{turn};{round_away(a * wobble)};{round_away(b * wobble)}")
        a_to_b = 0.013 * a
        b = b + a_to_b
        b_to_a = 0.004 * b
        b = b - b_to_a
        a = (a - a_to_b) + b_to_a
    return "\n".join(lines)


def round_away(x):
    return int(x + 0.5) if x >= 0 else -int(-x + 0.5)


FIT_TABLE = fit_table()


# The ammonia synthesis chosen, 10000 turns, three disturbances typed.
AMMONIA = """
const choice = document.getElementById('reaktion_beispiele');
choice.selectedIndex = 3;
choice.dispatchEvent(new Event('change'));
['0.002', '0.002', '10000'].forEach((text, i) => {
    document.getElementById(['text_k1', 'text_k2', 'text_z'][i]).value = text;
});
for (const [row, column, text] of [[1, 'nach', '2000'], [1, 'n1', '1'], [2, 'nach', '5000'], [2, 'n0', '0.5'],
                                   [3, 'nach', '8000'], [3, 'k1', '0.003']]) {
    if (!document.getElementById(`reaktion_stoerung${row}_nach`))
        document.getElementById('reaktion_stoerung_hinzufuegen').click();
    const input = document.getElementById(`reaktion_stoerung${row}_${column}`);
    input.value = text;
    input.dispatchEvent(new Event('input'));
}
window.scrollTo(0, 0);"""


def reaction_benchmark(browser, engine, page, rounds):
    """The ammonia synthesis's 10000-turn click with three disturbances,
    beside the game's 10000-turn click."""
    browser.open(page.as_uri())
    for field, text in zip(("text_a", "text_b", "text_k1", "text_k2", "text_z"), ("1000", "0", "0.1", "0.05", "10000")):
        browser.type_into(field, text)
    game = browser.js_async(CLICKS, rounds)
    browser.open(page.as_uri())
    browser.js(AMMONIA)
    times = browser.js_async(CLICKS, rounds)
    lines = browser.js("return document.querySelectorAll('.reaktion_liste tbody tr').length")
    # Ten rows of another k1 each, all compared, then the click again.
    browser.js("""const k1 = document.getElementById('text_k1');
        for (let row = 0; row < 10; row++) {
            k1.value = String(0.0015 + 0.0001 * row);
            document.getElementById('reaktion_berechnung').click();
        }
        k1.value = '0.002';
        for (const box of document.querySelectorAll('#reaktion_tabellen input[type=checkbox]'))
            if (!box.checked) box.click();""")
    compared = browser.js_async(CLICKS, rounds)
    grey = browser.js("return document.querySelectorAll('#reaktion_tabellen input:checked').length")
    # The volume halved, warmer, a catalyst; the view "Q und K" on.
    browser.open(page.as_uri())
    browser.js(AMMONIA.replace("[1, 'n1', '1']", "[1, 'v', '0.5']").replace("[2, 'n0', '0.5']", "[2, 't', '750']")
               .replace("[3, 'k1', '0.003']", "[3, 'kat', '2']"))
    browser.js("document.getElementById('reaktion_berechnung').click();"
               "document.getElementById('reaktion_q_und_k').click();")
    heat = browser.js_async(CLICKS, rounds)
    assert browser.js("return document.getElementById('reaktion_worte').textContent").find("Katalysator nach Spielzug 8000") >= 0
    for name, t in (("A ⇌ B", game), (f"N2 + 3 H2 ⇌ 2 NH3, three disturbances ({lines} lines)", times),
                    (f"N2 + 3 H2 ⇌ 2 NH3, three disturbances, {grey} runs compared", compared),
                    ("N2 + 3 H2 ⇌ 2 NH3, volume, temperature and catalyst, Q und K", heat)):
        print(f"{engine}: click on \"Berechnung\" until painted, 10000 turns, {name}: median "
              f"{statistics.median(t):.1f} ms, fastest {min(t):.1f} ms, slowest {max(t):.1f} ms, "
              f"{sum(x <= 1000 / 60 for x in t)} of {len(t)} within a 60 Hz frame")


def main():
    arguments = [a for a in sys.argv[1:] if not a.startswith("--")]
    engine, page = arguments[0], pathlib.Path(arguments[1]).resolve()
    rounds = int(arguments[2]) if len(arguments) > 2 else 21
    unpaced = "--unpaced" in sys.argv
    if "--kamera" in sys.argv:
        if engine != "chromium":
            sys.exit(f"{engine}: only Chromium's fake camera plays a video file")
        camera_benchmark(engine, page, rounds)
        return
    if engine == "firefox":
        browser = Firefox(preferences={"layout.frame_rate": 1000} if unpaced else None)
    elif unpaced and engine != "chromium":
        sys.exit(f"{engine}: its frames cannot be unpaced")
    else:
        browser = open_browser(engine, ("--disable-frame-rate-limit", "--disable-gpu-vsync") if unpaced else ())
    engine += ", unpaced" if unpaced else ""
    try:
        if "--aufbewahren" in sys.argv:
            keeping_benchmark(browser, engine, page, rounds)
            return
        if "--reaktion" in sys.argv:
            reaction_benchmark(browser, engine, page, rounds)
            return
        if "--rows" in sys.argv:
            rows_benchmark(browser, engine, page, rounds)
            return
        if "--sammeln" in sys.argv:
            # With --vorhersagen each group's link holds one row with its
            # prediction: the table and the class's summary.
            links = "\n".join(
                f"Gruppe {g}: {page.as_uri()}#m=100_0_0.1_0.05_60&mv=1_{30 + g}_{70 - g}_j_n_w&gruppe=Gruppe+{g}."
                if "--vorhersagen" in sys.argv else
                f"Gruppe {g}: {page.as_uri()}#" + "&".join(f"m={100 + 10 * g + r}_0_0.1_0.05_60" for r in range(5))
                + f"&gruppe=Gruppe+{g}." for g in range(30))
            browser.open(page.as_uri())
            browser.click("ergebnisse_sammeln")
            browser.js("document.getElementById('sammeln_text').value = arguments[0]", links)
            browser.js("""const undo = document.getElementById('sammeln_rueckgaengig');
                document.getElementById('sammeln_ok').addEventListener('click', () => {
                    if (!undo.hidden) undo.click();
                }, { capture: true });""")
            times = browser.js_async(CLICKS, rounds, "sammeln_ok")
            rows = browser.js("return document.querySelectorAll('#messreihe tbody tr').length")
            what = "30 links with a prediction each" if "--vorhersagen" in sys.argv else "30 links of 5 rows"
            print(f"{engine}: \"In die Messreihe\" for {what} until painted ({rows} rows): median "
                  f"{statistics.median(times):.1f} ms, fastest {min(times):.1f} ms, slowest {max(times):.1f} ms")
            return
        if "--regel" in sys.argv:
            for rule in ("regel_nacheinander", "regel_gleichzeitig"):
                browser.open(page.as_uri())
                for field, text in zip(("text_a", "text_b", "text_k1", "text_k2", "text_z"),
                                       ("1000", "0", "0.1", "0.05", "10000")):
                    browser.type_into(field, text)
                browser.click(rule)
                times = browser.js_async(CLICKS, rounds)
                print(f"{engine}: click on \"Berechnung\" until painted, 10000 turns, {rule[6:]}: median "
                      f"{statistics.median(times):.1f} ms, fastest {min(times):.1f} ms, slowest {max(times):.1f} ms, "
                      f"{sum(t <= 1000 / 60 for t in times)} of {len(times)} within a 60 Hz frame")
            return
        if "--uebergaenge" in sys.argv:
            uebergaenge_benchmark(browser, engine, page, rounds)
            return
        starts = []
        for _ in range(rounds):
            browser.open(page.as_uri())
            starts.append(browser.js("return performance.getEntriesByName('dornavel-bereit')[0].startTime"))
        print(f"{engine}: opening the file to a usable page: median {statistics.median(starts):.1f} ms, "
              f"first {starts[0]:.1f} ms, fastest {min(starts):.1f} ms")
        # A task link that fills the fields and shows a 60-turn run at once.
        task = page.as_uri() + "#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1"
        starts = []
        for _ in range(rounds):
            browser.navigate("about:blank")  # a new page each time, not a change of the fragment
            browser.open(task)
            starts.append(browser.js("return performance.getEntriesByName('dornavel-bereit')[0].startTime"))
        print(f"{engine}: opening a task link to a usable page with the run shown: median "
              f"{statistics.median(starts):.1f} ms, fastest {min(starts):.1f} ms")
        for turns in ("10", "1000", "10000"):
            browser.open(page.as_uri())
            for field, text in zip(("text_a", "text_b", "text_k1", "text_k2", "text_z"),
                                   ("1000", "0", "0.1", "0.05", turns)):
                browser.type_into(field, text)
            times = browser.js_async(CLICKS, rounds)
            within = sum(t <= 1000 / 60 for t in times)
            print(f"{engine}: click on \"Berechnung\" until painted, {turns} turns: median "
                  f"{statistics.median(times):.1f} ms, fastest {min(times):.1f} ms, slowest {max(times):.1f} ms, "
                  f"{within} of {len(times)} within a 60 Hz frame")
        for disturbed in (False, True):
            browser.open(page.as_uri())
            if disturbed:
                browser.js(DISTURBED)
            compared = browser.js(COMPARED)
            rows = browser.js("return document.querySelectorAll('#messreihe tbody tr').length")
            times = browser.js_async(CLICKS, rounds)
            added = browser.js("return document.querySelectorAll('#messreihe tbody tr').length") - rows
            within = sum(t <= 1000 / 60 for t in times)
            print(f"{engine}: click on \"Berechnung\" until painted, 10000 turns"
                  f"{', three disturbances' if disturbed else ''}, a row added each time ({added} in "
                  f"{len(times)}), {compared} runs of 10000 turns compared: median {statistics.median(times):.1f} ms, "
                  f"fastest {min(times):.1f} ms, slowest {max(times):.1f} ms, {within} of {len(times)} within a 60 Hz "
                  f"frame")
        # "Modell anpassen" for 100 measured turns up to turn 1000, from the
        # click until the sentence is shown and painted.
        browser.open(page.as_uri())
        browser.js("document.getElementById('messwerte').value = arguments[0]", FIT_TABLE)
        times = browser.js_async(CLICKS, rounds, "modell_anpassen")
        sentence = browser.js("return document.getElementById('anpassung_ergebnis').textContent")
        print(f"{engine}: \"Modell anpassen\" for 100 measured turns up to turn 1000 until painted: median "
              f"{statistics.median(times):.1f} ms, fastest {min(times):.1f} ms, slowest {max(times):.1f} ms ({sentence})")
    finally:
        browser.quit()


if __name__ == "__main__":
    main()
