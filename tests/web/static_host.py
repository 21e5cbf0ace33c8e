"""The page served as a static web host serves it, for the storage tests
(storage_test.py, storage_best.py): Last-Modified from the files' times, no
Cache-Control, every request counted; and the page opened, asked and played
in headless chromium."""
import http.server
import os
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402
import frames  # noqa: E402

TITLE_TIMEOUT = 15.0
SCREEN_TIMEOUT = 5.0
# From fire on the briefing to three pictures of the mission, on a busy machine.
MISSION_TIMEOUT = 15.0
KEPT_TIMEOUT = 30.0

FIRE = dict(key=" ", code="Space", keyCode=32, text=" ")

# The build the page runs: its index.html's mark and its index.js's.
BUILD_MARKS = """({html: document.querySelector('meta[name="htl-build"]')?.content ?? null,
  js: globalThis.htlBuild ?? null})"""


class Host(http.server.SimpleHTTPRequestHandler):
    """A static host: Last-Modified from the files' times, no Cache-Control.
    `folder` is the build it serves now; `asked` counts the requests for
    each path (its query left out), `sent` the bytes of the files sent."""
    folder = None
    asked = {}
    sent = 0
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=Host.folder, **kwargs)

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        Host.asked[path] = Host.asked.get(path, 0) + 1
        file = os.path.join(Host.folder, path.lstrip("/") or "index.html")
        if os.path.isfile(file):
            Host.sent += os.path.getsize(file)
        super().do_GET()

    def log_message(self, *args):
        pass


class HostServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        """A browser that drops a connection it no longer needs is no fault."""
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def serve():
    server = HostServer(("127.0.0.1", 0), Host)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def evaluate(page, expression, await_promise=False):
    result = page.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=await_promise)
    if "exceptionDetails" in result:
        raise AssertionError(f"{expression}: {result['exceptionDetails']}")
    return result.get("result", {}).get("value")


def visit(page, url, references, name, out):
    """Opens the page and waits for its title menu; the build it runs."""
    page.navigate(url)
    browser_test.wait_for_frame(page, references["title"], TITLE_TIMEOUT, name, out)
    return evaluate(page, BUILD_MARKS)


def plays(page, references, name, out):
    """START on the title menu shows the briefing, and fire starts the
    mission: the canvas changes from the briefing and goes on changing."""
    page.press(**browser_test.RETURN)
    browser_test.wait_for_frame(page, references["briefing"], SCREEN_TIMEOUT, name + "-briefing", out)
    briefing = page.canvas()
    page.press(**FIRE)
    deadline = time.monotonic() + MISSION_TIMEOUT
    seen = []
    canvas = briefing
    while time.monotonic() < deadline and len(seen) < 3:
        canvas = page.canvas() or canvas
        if canvas != briefing and (not seen or canvas != seen[-1]):
            seen.append(canvas)
        time.sleep(0.05)
    if len(seen) < 3:
        frames.write_png(os.path.join(out, name + "-mission.png"), canvas)
        raise AssertionError(f"{name}: the mission did not play after the briefing: {len(seen)} new pictures "
                             f"in {MISSION_TIMEOUT} s (see {out})")
    frames.write_png(os.path.join(out, name + "-mission.png"), seen[-1])
