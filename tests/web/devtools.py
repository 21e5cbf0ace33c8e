"""Headless chromium driven through its DevTools protocol (Debian's
python3-websocket speaks the websocket): a fresh profile, one page, keys
pressed as a keyboard presses them, the page's clock paused and advanced,
the canvas read back, and every console error kept."""
import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket

import frames

CHROMIUM_FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--no-first-run",
                  "--disable-default-apps", "--mute-audio", "--autoplay-policy=no-user-gesture-required",
                  "--window-size=1024,900", "--remote-debugging-port=0"]
START_TIMEOUT = 20.0

# The canvas's colours, three bytes a pixel, base64.
READ_CANVAS = """(() => {
  const canvas = document.getElementById('screen');
  if (!canvas || canvas.width !== 320 || canvas.height !== 240) return null;
  const data = canvas.getContext('2d').getImageData(0, 0, 320, 240).data;
  let bytes = '';
  for (let i = 0; i < data.length; i += 4) bytes += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
  return btoa(bytes);
})()"""


class Browser:
    def __init__(self, sound_needs_a_gesture=False):
        """With sound_needs_a_gesture, the page's sound waits for the player's
        first key, click or tap, as in a browser as it comes."""
        self.flags = [f for f in CHROMIUM_FLAGS if not (sound_needs_a_gesture and f.startswith("--autoplay-policy"))]

    def __enter__(self):
        self.profile = tempfile.mkdtemp(prefix="htl-chromium-")
        self.process = subprocess.Popen(["chromium", *self.flags, f"--user-data-dir={self.profile}",
                                         "about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.port = self._wait_for_port()
        return self

    def _wait_for_port(self):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + START_TIMEOUT
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError(f"chromium ended at start-up with status {self.process.returncode}")
            if os.path.exists(port_file):
                with open(port_file) as f:
                    first = f.readline().strip()
                if first:
                    return int(first)
            time.sleep(0.05)
        raise RuntimeError("chromium did not open its DevTools port")

    def page(self):
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list") as response:
            targets = json.load(response)
        target = next(t for t in targets if t["type"] == "page")
        return Page(target["webSocketDebuggerUrl"])

    def new_page(self):
        """Another page, blank, in a window of its own: a tab behind another
        is hidden, and the game pauses a mission when its page is hidden."""
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/version") as response:
            browser = websocket.create_connection(json.load(response)["webSocketDebuggerUrl"], timeout=30)
        try:
            browser.send(json.dumps({"id": 1, "method": "Target.createTarget",
                                     "params": {"url": "about:blank", "newWindow": True}}))
            while True:
                message = json.loads(browser.recv())
                if message.get("id") == 1:
                    break
        finally:
            browser.close()
        if "error" in message:
            raise RuntimeError(f"Target.createTarget: {message['error']}")
        target_id = message["result"]["targetId"]
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list") as response:
            target = next(t for t in json.load(response) if t["id"] == target_id)
        return Page(target["webSocketDebuggerUrl"])

    def __exit__(self, *exc):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    def __init__(self, url):
        self.socket = websocket.create_connection(url, timeout=30)
        self.next_id = 0
        self.events = []
        for domain in ("Page", "Runtime", "Log"):
            self.call(f"{domain}.enable")

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def close(self):
        self.call("Page.close")
        self.socket.close()

    def wait_for_event(self, method):
        for i, event in enumerate(self.events):
            if event.get("method") == method:
                return self.events.pop(i)
        while True:
            message = json.loads(self.socket.recv())
            if message.get("method") == method:
                return message
            self.events.append(message)

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def press(self, key, code, keyCode, text):
        keys = dict(key=key, code=code, windowsVirtualKeyCode=keyCode, nativeVirtualKeyCode=keyCode)
        self.call("Input.dispatchKeyEvent", type="keyDown", text=text, **keys)
        self.call("Input.dispatchKeyEvent", type="keyUp", **keys)

    def canvas(self):
        result = self.call("Runtime.evaluate", expression=READ_CANVAS, returnByValue=True)
        value = result.get("result", {}).get("value")
        return frames.Frame(320, 240, base64.b64decode(value)) if value else None

    # The page's own time (timers, Date, performance.now) stands still while
    # paused, and moves only as far as it is advanced.
    def pause_clock(self):
        self.call("Emulation.setVirtualTimePolicy", policy="pause")

    def advance_clock(self, milliseconds):
        self.call("Emulation.setVirtualTimePolicy", policy="advance", budget=milliseconds)
        self.wait_for_event("Emulation.virtualTimeBudgetExpired")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def errors(self, board_absent=True):
        """Every error the console showed, and every uncaught exception. A
        page served without a board (every test's but the board's) asks its
        own address for a start token as a game begins, in vain: the
        browser's line about that answer is no error of the page's."""
        self.call("Runtime.evaluate", expression="0")  # takes in what is still queued
        found = []
        for event in self.events:
            method, params = event.get("method"), event.get("params", {})
            if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
                found.append("console: " + " ".join(str(a.get("value", a.get("description", "")))
                                                     for a in params.get("args", [])))
            elif method == "Runtime.exceptionThrown":
                details = params.get("exceptionDetails", {})
                found.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))
            elif method == "Log.entryAdded" and params.get("entry", {}).get("level") == "error":
                entry = params["entry"]
                if board_absent and entry.get("source") == "network" and entry.get("url", "").endswith("/starts"):
                    continue
                found.append(f"log: {entry.get('text')} {entry.get('url', '')}")
        return found


def check(failures, condition, message):
    if not condition:
        failures.append(message)
    return condition


def report(figures, path, failures):
    """Writes the figures to `path` and prints them; the status the test
    script ends with."""
    with open(path, "w") as f:
        f.write("".join(line + "\n" for line in figures))
    print("\n".join(figures))
    return exit_status(failures)


def exit_status(failures):
    """Each failure on stderr, one line each; the status a test script ends with."""
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


def run_test_script(main, usage, argument_count):
    """Runs a test script's main with its command line's arguments."""
    if len(sys.argv) != argument_count + 1:
        print(usage, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
