# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Real browser engines, driven through WebDriver: Chromium (Blink, the
engine of Chrome on Chromebooks and of most Android browsers) and WebKitGTK
(WebKit, the engine of Safari and of every browser on an iPad). WebKitGTK
needs a display; run it under Xvfb."""

import base64
import json
import os
import pathlib
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

ENGINES = ("chromium", "webkit")


class Browser:
    """One browser window with the page open."""

    def __init__(self, engine, arguments=()):
        self.engine = engine
        if engine == "chromium":
            options = webdriver.ChromeOptions()
            options.binary_location = "/usr/bin/chromium"
            # Headless, and nothing that reaches for the network by itself.
            for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                             "--disable-background-networking", "--disable-component-update", "--disable-sync",
                             "--disable-default-apps", "--disable-extensions", "--window-size=1280,900",
                             f"--user-data-dir={tempfile.mkdtemp(prefix='dornavel-chromium-')}", *arguments):
                options.add_argument(argument)
            options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
            self.driver = webdriver.Chrome(service=ChromeService(executable_path="/usr/bin/chromedriver"),
                                           options=options)
        elif engine == "webkit":
            options = webdriver.WebKitGTKOptions()
            options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
            options.add_argument("--automation")
            self.driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)
            self.driver.set_window_size(1280, 900)
        else:
            raise ValueError(f"unknown engine {engine}")
        self.driver.set_script_timeout(600)

    def quit(self):
        self.driver.quit()

    # The page.
    def open(self, url):
        self.driver.get(url)
        self.wait_for("performance.getEntriesByName('dornavel-bereit').length > 0")

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def js_async(self, script, *arguments):
        return self.driver.execute_async_script(script, *arguments)

    def wait_for(self, condition, seconds=20):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.js(f"return Boolean({condition})"):
                return
            time.sleep(0.02)
        raise AssertionError(f"waited {seconds} s in vain for {condition}")

    def focused(self):
        return self.js("return document.activeElement ? document.activeElement.id : ''")

    def element(self, element_id):
        return self.driver.find_element("id", element_id)

    # A person's hands.
    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def long_press(self, element_id, seconds=0.9):
        """A finger held on the middle of the element."""
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        actions.pointer_action.move_to(self.element(element_id)).pointer_down().pause(seconds).pointer_up()
        actions.perform()

    def type_into(self, element_id, text):
        field = self.element(element_id)
        field.clear()
        if text:
            field.send_keys(text)

    def click(self, element_id):
        self.element(element_id).click()

    # The window.
    def set_viewport(self, width, height, scale=1):
        """A viewport of this many CSS pixels, at `scale` device pixels each."""
        if self.engine == "chromium":
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": scale, "mobile": width < 600})
        else:
            if scale != 1:
                raise NotImplementedError("WebKitGTK's scale is its display's")
            self.driver.set_window_size(width, height)
            inner = self.js("return [innerWidth, innerHeight]")
            self.driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])

    def open_in_frame(self, url, width, height):
        """The page in a frame of this many CSS pixels, for sizes below the
        smallest window the engine's browser opens; the frame is the page's
        viewport, and commands go to the page in it until leave_frame()."""
        wrapper = pathlib.Path(tempfile.mkdtemp(prefix="dornavel-frame-")) / "frame.html"
        wrapper.write_text(f'<!DOCTYPE html><html><body style="margin:0"><iframe id="frame" src="{url}" '
                           f'style="border:0;width:{width}px;height:{height}px"></iframe></body></html>',
                           encoding="utf-8")
        self.driver.get(wrapper.as_uri())
        self.driver.switch_to.frame(self.driver.find_element("id", "frame"))
        self.wait_for("performance.getEntriesByName('dornavel-bereit').length > 0")

    def frame_screenshot(self, path):
        """The window with the frame at its top left corner."""
        self.driver.switch_to.default_content()
        self.driver.save_screenshot(path)
        self.driver.switch_to.frame(self.driver.find_element("id", "frame"))

    def leave_frame(self):
        self.driver.switch_to.default_content()

    def set_text_size(self, pixels):
        """The reader's text size, as the browser's font size setting sets it."""
        self.driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": pixels, "fixed": pixels}})

    def emulate_media(self, feature, value):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [{"name": feature, "value": value}]})

    def screenshot(self, path):
        if self.engine == "chromium":
            shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {"captureBeyondViewport": False})
            with open(path, "wb") as file:
                file.write(base64.b64decode(shot["data"]))
        else:
            self.driver.save_screenshot(path)

    # What Chromium fetched: every request the page made, from the
    # performance log.
    def requests(self):
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def grant_clipboard(self):
        origin = self.js("return location.origin === 'null' ? '' : location.origin")
        parameters = {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]}
        if origin:
            parameters["origin"] = origin
        self.driver.execute_cdp_cmd("Browser.grantPermissions", parameters)


def engine_from_environment():
    return os.environ.get("DORNAVEL_ENGINE", "chromium")
