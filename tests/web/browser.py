# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Real browser engines, driven as a person's hands would drive them:
Chromium (Blink, the engine of Chrome on Chromebooks and of most Android
browsers) and WebKitGTK (WebKit, the engine of Safari and of every browser
on an iPad) through WebDriver, and Firefox ESR (Gecko) through WebDriver
BiDi, which it speaks itself, without a driver program. WebKitGTK needs a
display; Firefox runs on one when there is one (so that the clipboard is
the display's), headless otherwise.

A step that an engine cannot be made to do raises unittest.SkipTest with
the reason, so that a test never passes without having looked."""

import base64
import itertools
import json
import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import time
import unittest

ENGINES = ("chromium", "firefox", "webkit")

# The page's own mark for "ready to use".
READY = "performance.getEntriesByName('dornavel-bereit').length > 0"

_folders = []


# A block of the page (the core, the QR reader) as its gzip bytes, read as
# the page reads it: its byte count, a space, then seven bits a character,
# those that cannot stand alone put with the next seven from U+0100 on.
PACKED_BLOCK = """const packedBlock = (id) => {
    const forbidden = [0, 13, 34, 38, 39, 60, 62, 127];
    const text = document.getElementById(id).textContent;
    const space = text.indexOf(' ');
    const packed = new Uint8Array(Number(text.slice(0, space)));
    let held = 0, bits = 0, n = 0;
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
            put(forbidden[(c - 256) >> 7]);
            if (n < packed.length)
                put(c & 127);
        }
    }
    return packed;
};
"""


def temporary_folder(prefix):
    """A folder of the tests' own, removed when they end."""
    folder = tempfile.TemporaryDirectory(prefix=prefix, ignore_cleanup_errors=True)
    _folders.append(folder)
    return folder.name


def x_clipboard(target):
    """The display's clipboard in the given form, as another program reads it:
    plain text as UTF-8, as an editor asks for it (the bare "text/plain"
    target may carry other characters as escapes)."""
    target = "UTF8_STRING" if target == "text/plain" else target
    return subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", target],
                          capture_output=True, text=True, check=False).stdout


class Browser:
    """One browser window with the page open; what every engine does alike."""

    engine = ""
    # The narrowest window the engine's browser opens, in CSS pixels; a
    # narrower page is shown in a frame of that size.
    narrowest_window = 0
    # Whether its driver prints the page to PDF (print_pdf).
    prints = False

    def painted(self):
        """Returns once what the page last changed is on the screen: some
        engines capture the last frame they composited."""
        self.js_async("requestAnimationFrame(() => requestAnimationFrame(() => arguments[0]()))")

    def screenshot(self, path):
        self.painted()
        self.capture(path)

    def wait_for(self, condition, seconds=20):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.js(f"return Boolean({condition})"):
                return
            time.sleep(0.02)
        raise AssertionError(f"waited {seconds} s in vain for {condition}")

    def focused(self):
        return self.js("return document.activeElement ? document.activeElement.id : ''")

    def value(self, element_id):
        return self.js("return document.getElementById(arguments[0]).value", element_id)

    def title(self):
        return self.js("return document.title")

    def chord(self, modifier, key):
        self.press([modifier, key])

    def send_keys(self, element_id, *keys):
        """Keys typed into a field, after what it holds."""
        self.js("""const f = document.getElementById(arguments[0]);
            f.focus(); f.setSelectionRange(f.value.length, f.value.length);""", element_id)
        self.keys(*keys)

    def type_into(self, element_id, text):
        self.js("""const f = document.getElementById(arguments[0]);
            f.focus(); f.value = ''; f.dispatchEvent(new Event('input', { bubbles: true }));""", element_id)
        if text:
            self.keys(text)

    def open(self, url):
        # The page before still carries its ready mark; a driver that returns
        # before a new document has replaced it would find that mark. A link
        # that differs only in its fragment stays in the same document.
        try:
            before = self.js("window.dornavelVorher = true; return location.href")
        except Exception:
            before = ""
        same_document = "#" in url and before.split("#")[0] == url.split("#")[0]
        self.navigate(url)
        self.wait_for(READY if same_document else READY + " && !window.dornavelVorher")

    def open_in_frame(self, url, width, height):
        """The page in a frame of this many CSS pixels, for sizes below the
        smallest window the engine's browser opens; the frame is the page's
        viewport, and commands go to the page in it until leave_frame()."""
        wrapper = pathlib.Path(temporary_folder("dornavel-frame-")) / "frame.html"
        wrapper.write_text(f'<!DOCTYPE html><html><body style="margin:0"><iframe id="frame" src="{url}" '
                           f'style="border:0;width:{width}px;height:{height}px"></iframe></body></html>',
                           encoding="utf-8")
        self.navigate(wrapper.as_uri())
        self.enter_frame()
        self.wait_for(READY)

    def clipboard_text(self, mime):
        """What the clipboard holds in this form, read back as an application reads it."""
        return x_clipboard(mime)

    def clipboard_types(self):
        return x_clipboard("TARGETS").split()

    def set_clipboard_text(self, text):
        """Puts text on the display's clipboard, as another program copies it.
        xclip returns before the display has handed it the clipboard, and a
        browser that held it pastes its own copy until told that it lost it:
        the text must first read back, then the browser see one event more."""
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text, text=True, check=True)
        deadline = time.monotonic() + 5
        while subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                             text=True).stdout != text:
            if time.monotonic() > deadline:
                raise AssertionError("the display's clipboard did not take the text")
            time.sleep(0.02)
        self.js("return 0")

    def set_text_size(self, pixels):
        raise unittest.SkipTest(f"{self.engine}: the reader's text size cannot be set from a test")

    def force_colours(self, active):
        raise unittest.SkipTest(f"{self.engine}: forced colours cannot be set from a test")

    def requests(self):
        raise unittest.SkipTest(f"{self.engine}: no log of the page's requests")

    def long_press(self, element_id, seconds=0.9):
        raise unittest.SkipTest(f"{self.engine}: its driver presses with a mouse, not a finger")

    def print_pdf(self):
        """The page as the browser prints it, as a PDF on A4."""
        self.can_print()

    def can_print(self):
        if not self.prints:
            raise unittest.SkipTest(f"{self.engine}: its WebDriver neither prints nor shows the page as printed")


class SeleniumBrowser(Browser):
    """An engine with a WebDriver program: Chromium and WebKitGTK."""

    def quit(self):
        self.driver.quit()

    def navigate(self, url):
        self.driver.get(url)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def js_async(self, script, *arguments):
        return self.driver.execute_async_script(script, *arguments)

    def element(self, element_id):
        return self.driver.find_element("id", element_id)

    def keys(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys(*keys).perform()

    def press(self, keys):
        from selenium.webdriver.common.action_chains import ActionChains
        chain = ActionChains(self.driver)
        for key in keys:
            chain.key_down(key)
        for key in reversed(keys):
            chain.key_up(key)
        chain.perform()

    def click(self, element_id):
        self.element(element_id).click()
        # A driver may answer before the page has handled the click: a
        # script after it runs once the click's events have.
        self.js("return 0")

    def enter_frame(self):
        self.driver.switch_to.frame(self.driver.find_element("id", "frame"))

    def frame_screenshot(self, path):
        """The window with the frame at its top left corner."""
        self.painted()
        self.driver.switch_to.default_content()
        self.driver.save_screenshot(path)
        self.enter_frame()

    def leave_frame(self):
        self.driver.switch_to.default_content()

    def capture(self, path):
        self.driver.save_screenshot(path)


class Chromium(SeleniumBrowser):
    engine = "chromium"
    prints = True

    def __init__(self, arguments=()):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        # Headless, and nothing that reaches for the network by itself.
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--disable-default-apps", "--disable-extensions", "--window-size=1280,900",
                         f"--user-data-dir={temporary_folder('dornavel-chromium-')}", *arguments):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"), options=options)
        self.driver.set_script_timeout(600)

    def cdp(self, command, parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def long_press(self, element_id, seconds=0.9):
        """A finger held on the middle of the element."""
        from selenium.webdriver.common.actions import interaction
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        actions.pointer_action.move_to(self.element(element_id)).pointer_down().pause(seconds).pointer_up()
        actions.perform()

    def set_viewport(self, width, height, scale=1):
        """A viewport of this many CSS pixels, at `scale` device pixels each."""
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": width < 600})

    def set_text_size(self, pixels):
        """The reader's text size, as the browser's font size setting sets it."""
        self.cdp("Page.setFontSizes", {"fontSizes": {"standard": pixels, "fixed": pixels}})

    def force_colours(self, active):
        self.cdp("Emulation.setEmulatedMedia",
                 {"features": [{"name": "forced-colors", "value": "active" if active else "none"}]})

    def print_pdf(self):
        # The page's own @page size and margins.
        printed = self.cdp("Page.printToPDF", {"preferCSSPageSize": True})
        return base64.b64decode(printed["data"])

    def capture(self, path):
        shot = self.cdp("Page.captureScreenshot", {"captureBeyondViewport": False})
        pathlib.Path(path).write_bytes(base64.b64decode(shot["data"]))

    def requests(self):
        """Every request the page made since the last call, from the performance log."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    # Headless Chromium has a clipboard of its own, which the page's
    # Clipboard API reads once the permission is granted.
    def grant_clipboard(self):
        origin = self.js("return location.origin === 'null' ? '' : location.origin")
        parameters = {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]}
        if origin:
            parameters["origin"] = origin
        self.cdp("Browser.grantPermissions", parameters)

    def clipboard_text(self, mime):
        self.grant_clipboard()
        return self.js_async("""const [mime, done] = arguments;
            navigator.clipboard.read().then(async (items) => {
                for (const item of items)
                    if (item.types.includes(mime))
                        return done(await (await item.getType(mime)).text());
                done('');
            }, (e) => done(String(e)));""", mime)

    def set_clipboard_text(self, text):
        self.grant_clipboard()
        self.js_async("navigator.clipboard.writeText(arguments[0]).then(() => arguments[1]())", text)

    def clipboard_types(self):
        self.grant_clipboard()
        return self.js_async("""const done = arguments[0];
            navigator.clipboard.read().then((items) => done(items.flatMap((i) => i.types)), () => done([]));""")


class WebKit(SeleniumBrowser):
    engine = "webkit"
    narrowest_window = 447

    def __init__(self, arguments=()):
        from selenium import webdriver
        options = webdriver.WebKitGTKOptions()
        options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
        options.add_argument("--automation")
        self.driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)
        self.driver.set_window_size(1280, 900)
        self.driver.set_script_timeout(600)

    def click(self, element_id):
        # Its driver scrolls a button only just into view, to the window's
        # bottom edge, where a click now and then lands beside it: first into
        # the middle, as a person scrolls to what they click.
        self.js("document.getElementById(arguments[0]).scrollIntoView({ block: 'center' })", element_id)
        super().click(element_id)

    def set_viewport(self, width, height, scale=1):
        if scale != 1:
            raise unittest.SkipTest("webkit: its scale is the display's")
        # The window's frame is not known beforehand, and the page learns of a
        # new size a little after the driver returns: sized until the page
        # itself has the viewport asked for, and left alone where it has.
        wanted = [width, height]
        inner = self.viewport()
        outer = wanted
        for _ in range(5):
            if inner == wanted:
                return
            self.driver.set_window_size(*outer)
            inner = self.new_viewport(inner, wanted)
            outer = [outer[0] + width - inner[0], outer[1] + height - inner[1]]
        raise AssertionError(f"webkit: a viewport of {inner} where {width} × {height} was asked for")

    def viewport(self):
        return self.js("return [innerWidth, innerHeight]")

    def new_viewport(self, before, wanted):
        """The page's viewport after a resize: the one wanted, or a changed one that keeps its size a while."""
        end = time.monotonic() + 3
        last, same = None, 0
        while time.monotonic() < end:
            inner = self.viewport()
            if inner == wanted:
                return inner
            same = same + 1 if inner == last else 0
            if inner != before and same >= 3:
                return inner
            last = inner
            time.sleep(0.05)
        return inner


class Firefox(Browser):
    """Firefox over WebDriver BiDi: a WebSocket to the browser itself."""

    engine = "firefox"
    prints = True

    def __init__(self, arguments=(), preferences=None):
        # Browsers started with other settings, kept for the next test that
        # asks for them, by their settings.
        self.resting = {}
        self.start(arguments, preferences)

    def start(self, arguments, preferences):
        import websocket
        self.arguments = tuple(arguments)
        self.profile = tempfile.mkdtemp(prefix="dornavel-firefox-")
        # A quiet browser: no first-run pages, no questions; and its window
        # counts as the one with the focus, as it would under a person's
        # hands, also without a window manager or a display.
        settings = {"focusmanager.testmode": True,
                    "browser.shell.checkDefaultBrowser": False,
                    "browser.startup.homepage_override.mstone": "ignore",
                    "browser.aboutwelcome.enabled": False,
                    "datareporting.policy.dataSubmissionEnabled": False,
                    "toolkit.telemetry.reportingpolicy.firstRun": False,
                    **(preferences or {})}
        pathlib.Path(self.profile, "user.js").write_text(
            "".join(f"user_pref({json.dumps(k)}, {json.dumps(v)});\n" for k, v in settings.items()), encoding="utf-8")
        self.preferences = dict(preferences or {})
        headless = ("--headless",) if not os.environ.get("DISPLAY") else ()
        self.log = open(pathlib.Path(self.profile, "firefox.log"), "w+", encoding="utf-8", errors="replace")
        self.process = subprocess.Popen(
            ["/usr/bin/firefox-esr", *headless, "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0", "--width", "1280", "--height", "900", *arguments, "about:blank"],
            stdout=self.log, stderr=subprocess.STDOUT)
        address = self.listening()
        self.socket = websocket.create_connection(address + "/session", suppress_origin=True, timeout=600)
        self.ids = itertools.count(1)
        self.events = []
        self.command("session.new", {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": False}}})
        # The window's first tab never takes the focus; a tab opened by the
        # session does, as a tab a person opens.
        first = self.command("browsingContext.getTree", {})["contexts"][0]["context"]
        self.top = self.context = self.command("browsingContext.create", {"type": "tab"})["context"]
        self.command("browsingContext.close", {"context": first})
        self.command("session.subscribe", {"events": ["network.beforeRequestSent"]})

    def listening(self):
        end = time.monotonic() + 60
        while time.monotonic() < end:
            self.log.seek(0)
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", self.log.read())
            if found:
                return found.group(1)
            if self.process.poll() is not None:
                break
            time.sleep(0.1)
        self.log.seek(0)
        raise RuntimeError("firefox did not start its WebDriver BiDi:\n" + self.log.read()[-2000:])

    def quit(self):
        self.stop()
        for state in self.resting.values():
            self.__dict__.update(state)
            self.stop()
        self.resting = {}

    def stop(self):
        try:
            self.command("browser.close", {})
        except Exception:  # noqa: BLE001 - the browser may be gone already
            pass
        self.socket.close()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    # What one started browser is; the rest of the object is shared.
    STATE = ("arguments", "profile", "preferences", "log", "process", "socket", "ids", "events", "top", "context")

    def restart(self, preferences):
        """The browser with other settings: Firefox reads the reader's text
        size and colours from its settings at start, so a browser with other
        settings is one started with them. The browser left rests on a blank
        page until settings like its own are asked for again: starting one
        costs far more than any test that uses it."""
        def key(settings):
            return json.dumps(settings, sort_keys=True)
        self.navigate("about:blank")
        self.resting[key(self.preferences)] = {name: self.__dict__[name] for name in self.STATE}
        wanted = self.resting.pop(key(preferences), None)
        if wanted:
            self.__dict__.update(wanted)
        else:
            self.start(self.arguments, preferences)

    def command(self, method, parameters):
        number = next(self.ids)
        self.socket.send(json.dumps({"id": number, "method": method, "params": parameters}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("type") == "event":
                if message["method"] == "network.beforeRequestSent":
                    self.events.append(message["params"]["request"]["url"])
                continue
            if message.get("id") != number:
                continue
            if message.get("type") == "error":
                raise RuntimeError(f"{method}: {message['error']}: {message.get('message')}")
            return message["result"]

    # Values between Python and the page, in BiDi's serialized form.
    @classmethod
    def local(cls, value):
        if value is None:
            return {"type": "null"}
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        if isinstance(value, str):
            return {"type": "string", "value": value}
        if isinstance(value, (list, tuple)):
            return {"type": "array", "value": [cls.local(v) for v in value]}
        if isinstance(value, dict):
            return {"type": "object", "value": [[k, cls.local(v)] for k, v in value.items()]}
        raise TypeError(f"cannot hand {value!r} to the page")

    @classmethod
    def remote(cls, value):
        kind = value["type"]
        if kind in ("undefined", "null"):
            return None
        if kind in ("string", "boolean", "bigint"):
            return value["value"]
        if kind == "number":
            number = value["value"]
            return float(number) if isinstance(number, str) else number
        if kind in ("array", "set", "nodelist", "htmlcollection"):
            return [cls.remote(v) for v in value.get("value", [])]
        if kind in ("object", "map"):
            return {k if isinstance(k, str) else cls.remote(k): cls.remote(v) for k, v in value.get("value", [])}
        return value  # a node and the like, as the protocol has it

    def call(self, declaration, arguments, wait):
        result = self.command("script.callFunction", {
            "functionDeclaration": declaration, "arguments": [self.local(a) for a in arguments],
            "target": {"context": self.context}, "awaitPromise": wait, "resultOwnership": "none",
            "serializationOptions": {"maxObjectDepth": 20, "maxDomDepth": 0}})
        if result["type"] == "exception":
            details = result["exceptionDetails"]
            raise RuntimeError(f"the page's script failed: {details.get('text')}")
        return self.remote(result["result"])

    def js(self, script, *arguments):
        return self.call(f"function(...a) {{ return (function() {{\n{script}\n}}).apply(this, a); }}",
                         arguments, False)

    def js_async(self, script, *arguments):
        return self.call("function(...a) { return new Promise((resolve) => { (function() {\n"
                         f"{script}\n}}).apply(this, [...a, resolve]); }}); }}", arguments, True)

    def navigate(self, url):
        self.context = self.top
        self.command("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})

    def enter_frame(self):
        tree = self.command("browsingContext.getTree", {"root": self.top})
        self.context = tree["contexts"][0]["children"][0]["context"]

    def frame_screenshot(self, path):
        self.screenshot(path)

    def leave_frame(self):
        self.context = self.top

    # A person's hands.
    def perform(self, *sources):
        self.command("input.performActions", {"context": self.context, "actions": list(sources)})
        self.command("input.releaseActions", {"context": self.context})
        # Firefox hands the events to the page's process and returns; what
        # they cause (a click from Space, a default action) follows in the
        # page's next tasks.
        self.js_async("requestAnimationFrame(() => setTimeout(arguments[0], 0))")

    def keys(self, *keys):
        actions = []
        for key in keys:
            for character in key:
                actions += [{"type": "keyDown", "value": character}, {"type": "keyUp", "value": character}]
        self.perform({"type": "key", "id": "keyboard", "actions": actions})

    def press(self, keys):
        self.perform({"type": "key", "id": "keyboard",
                      "actions": [{"type": "keyDown", "value": k} for k in keys]
                      + [{"type": "keyUp", "value": k} for k in reversed(keys)]})

    def element_reference(self, element_id):
        result = self.command("script.callFunction", {
            "functionDeclaration": "(id) => { const e = document.getElementById(id); "
                                   "e.scrollIntoView({ block: 'nearest' }); return e; }",
            "arguments": [self.local(element_id)], "target": {"context": self.context},
            "awaitPromise": False, "resultOwnership": "none"})
        return {"sharedId": result["result"]["sharedId"]}

    def pointer(self, element_id, kind, hold_ms):
        origin = {"type": "element", "element": self.element_reference(element_id)}
        self.perform({"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
                      "actions": [{"type": "pointerMove", "x": 0, "y": 0, "origin": origin},
                                  {"type": "pointerDown", "button": 0},
                                  {"type": "pause", "duration": hold_ms},
                                  {"type": "pointerUp", "button": 0}]})

    def click(self, element_id):
        # The actions' answer can come before the page has handled the click
        # (on a slow machine a test read the share dialog's status before it
        # was filled): a script after it runs once the click's events have.
        self.pointer(element_id, "mouse", 0)
        self.js("return 0")

    def long_press(self, element_id, seconds=0.9):
        self.pointer(element_id, "touch", int(seconds * 1000))

    # The window.
    def set_viewport(self, width, height, scale=1):
        self.command("browsingContext.setViewport", {"context": self.top, "viewport": {
            "width": width, "height": height}, "devicePixelRatio": scale})

    def set_text_size(self, pixels):
        # 16 pixels, the browser's own size, as no setting at all.
        if self.preferences.get("font.size.variable.x-western", 16) != pixels:
            preferences = {name: value for name, value in self.preferences.items()
                           if name not in ("font.size.variable.x-western", "font.size.monospace.x-western")}
            if pixels != 16:
                preferences.update({"font.size.variable.x-western": pixels, "font.size.monospace.x-western": pixels})
            self.restart(preferences)

    def force_colours(self, active):
        # The setting "Override the colours specified by the page": Always.
        if bool(self.preferences.get("browser.display.document_color_use")) != active:
            preferences = dict(self.preferences)
            preferences.pop("browser.display.document_color_use", None)
            if active:
                preferences["browser.display.document_color_use"] = 2
            self.restart(preferences)

    def print_pdf(self):
        # A4 by the protocol's own measure (centimetres); the page's @page
        # rule sets the margins.
        printed = self.command("browsingContext.print", {
            "context": self.top, "page": {"width": 21.0, "height": 29.7},
            "margin": {"top": 0, "bottom": 0, "left": 0, "right": 0}, "shrinkToFit": False})
        return base64.b64decode(printed["data"])

    def capture(self, path):
        shot = self.command("browsingContext.captureScreenshot", {"context": self.top})
        pathlib.Path(path).write_bytes(base64.b64decode(shot["data"]))

    def requests(self):
        self.js("return 0")  # the events so far have arrived
        urls, self.events = self.events, []
        return urls


def open_browser(engine, arguments=()):
    kinds = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
    if engine not in kinds:
        raise ValueError(f"unknown engine {engine} (known: {', '.join(ENGINES)})")
    return kinds[engine](arguments)


def engine_from_environment():
    return os.environ.get("DORNAVEL_ENGINE", "chromium")
