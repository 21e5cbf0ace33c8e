#!/usr/bin/python3
"""The web build played in a real browser: serves the built page, drives it
in headless chromium through the DevTools protocol, presses Return on the
title menu and fire on the briefing, and compares the canvas on the title
menu and the briefing with the desktop build's own frames of the same
moments. Fails on any console error, and when the page does not reach the
mission within a few seconds. (Mission 1's first frame, whose soldiers come
from the game's seed, is compared in playback_test.py, where the seed is a
recording's.)

  browser_test.py PAGE_FOLDER REFERENCE_FOLDER OUTPUT_FOLDER

REFERENCE_FOLDER holds title.ppm and briefing.ppm (written by
web_reference_frames); the canvas frames, any difference pictures and the
figures (download size, what of it comes before the title menu, gzipped,
and the time to the title menu) land in OUTPUT_FOLDER.
"""
import functools
import gzip
import http.server
import os
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
import frames  # noqa: E402

# How long a screen may take before the page is taken for hung: loading the
# page, compiling the game and reaching the title menu; then each screen after
# its key. They are hang limits, not speed checks: on a busy machine a page
# that is merely slow must not fail, and how fast it was is printed below as
# a figure (figures.txt).
TITLE_TIMEOUT = 60.0
SCREEN_TIMEOUT = 30.0
# What may come over the network, gzipped, before the title menu shows: the
# music comes after.
TITLE_DOWNLOAD_LIMIT = 400 * 1024

# The moment the game first puts a picture on the canvas (its title menu),
# and the paths the page had begun to fetch by then.
NOTE_FIRST_PICTURE = """(() => {
  for (const name of ['drawImage', 'putImageData']) {
    const draw = CanvasRenderingContext2D.prototype[name];
    CanvasRenderingContext2D.prototype[name] = function(...args) {
      if (this.canvas.id === 'screen' && window.firstPictureAt === undefined) window.firstPictureAt = performance.now();
      return draw.apply(this, args);
    };
  }
})()"""
FETCHED_BEFORE_FIRST_PICTURE = """['/index.html'].concat(performance.getEntriesByType('resource')
  .filter(entry => entry.startTime < window.firstPictureAt).map(entry => new URL(entry.name).pathname))"""

RETURN = dict(key="Enter", code="Enter", keyCode=13, text="\r")
FIRE = dict(key=" ", code="Space", keyCode=32, text=" ")


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def wait_for_frame(page, reference, timeout, name, out):
    """Reads the canvas until it shows `reference`; returns the seconds it took."""
    start = time.monotonic()
    canvas = None
    while time.monotonic() - start < timeout:
        canvas = page.canvas()
        if canvas and frames.matches(canvas, reference):
            frames.write_png(os.path.join(out, name + ".png"), canvas)
            return time.monotonic() - start
        time.sleep(0.05)
    if canvas:
        frames.write_png(os.path.join(out, name + ".png"), canvas)
        frames.write_difference(os.path.join(out, name + "-difference.png"), canvas, reference)
        raise AssertionError(f"{name}: the canvas never showed the desktop's frame in {timeout} s: "
                             f"{frames.describe(canvas, reference)} (see {out})")
    raise AssertionError(f"{name}: no canvas in {timeout} s")


def first_changed_frame(page, before, name, out):
    """With the page's clock paused, lets it run a millisecond at a time until
    the canvas changes: the first frame drawn, before the next one starts."""
    for _ in range(2000):
        page.advance_clock(1)
        canvas = page.canvas()
        if canvas and canvas != before:
            frames.write_png(os.path.join(out, name + ".png"), canvas)
            return canvas
    raise AssertionError(f"{name}: the canvas did not change in 2 s of the page's time")


def download_size(folder):
    return sum(os.path.getsize(os.path.join(root, f)) for root, _, files in os.walk(folder) for f in files)


def compressed_size(folder, paths):
    """What the files cost over the network, gzipped as a web host sends them."""
    total = 0
    for path in set(paths):
        name = os.path.join(folder, path.lstrip("/") or "index.html")
        if os.path.isfile(name):
            with open(name, "rb") as f:
                total += len(gzip.compress(f.read(), compresslevel=6))
    return total


def main(page_folder, reference_folder, out):
    os.makedirs(out, exist_ok=True)
    references = {n: frames.read_ppm(os.path.join(reference_folder, n + ".ppm"))
                  for n in ("title", "briefing")}
    server = serve(page_folder)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    with devtools.Browser() as browser:
        page = browser.page()
        page.call("Page.addScriptToEvaluateOnNewDocument", source=NOTE_FIRST_PICTURE)
        loaded = time.monotonic()
        page.navigate(url)
        to_title = wait_for_frame(page, references["title"], TITLE_TIMEOUT, "title", out)
        before_title = compressed_size(page_folder, page.call(
            "Runtime.evaluate", expression=FETCHED_BEFORE_FIRST_PICTURE, returnByValue=True)["result"]["value"])
        page.press(**RETURN)
        wait_for_frame(page, references["briefing"], SCREEN_TIMEOUT, "briefing", out)
        briefing = page.canvas()
        page.pause_clock()
        page.press(**FIRE)
        first_changed_frame(page, briefing, "mission1", out)
        to_mission = time.monotonic() - loaded
        page.screenshot(os.path.join(out, "page.png"))
        errors = page.errors()
    server.shutdown()
    failures = list(errors)
    if before_title > TITLE_DOWNLOAD_LIMIT:
        failures.append(f"{before_title} bytes (gzipped) come over the network before the title menu "
                        f"(at most {TITLE_DOWNLOAD_LIMIT})")
    figures = (f"download {download_size(page_folder)} bytes, {before_title} bytes gzipped before the title menu; "
               f"title menu {to_title:.2f} s after load; "
               f"mission 1 {to_mission:.2f} s after load")
    with open(os.path.join(out, "figures.txt"), "w") as f:
        f.write(figures + "\n")
    print(figures)
    return devtools.exit_status(failures)


if __name__ == "__main__":
    devtools.run_test_script(main, __doc__, 3)
