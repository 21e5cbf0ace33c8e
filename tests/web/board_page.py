"""The page's board of best scores as board_test.py drives it: a real
holdtheline-board on loopback serving the page, the board's own answers
asked over HTTP, and the view's parts read and pressed in chromium."""
import json
import os
import re
import subprocess
import sys
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import phone  # noqa: E402

BOARD_START_TIMEOUT = 20.0
VERDICT_TIMEOUT = 60.0
# What the view says of a game the board entered.
ENTERED = re.compile(r"^Entered with a score of (-?\d+)(?:, rank (\d+))?, (live|sent later)\.$")
UNREACHABLE = "The board of best scores cannot be reached; the game plays as ever."
ENDED_LINE = re.compile(r"^Your best total in this visit: (-?\d+)\.$")


class Board:
    """holdtheline-board on a fresh SQLite board in `folder`, serving the
    page's files, on a free loopback port."""

    def __init__(self, binary, page_folder, folder):
        self.process = subprocess.Popen(
            [binary, "--listen", "127.0.0.1:0", "--database", os.path.join(folder, "board.sqlite"),
             "--page", page_folder, "--workers", "1"],
            stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("holdtheline-board: listening on "):
            self.stop()
            raise RuntimeError(f"the board did not start: {line!r}")
        self.base = line.rstrip().rsplit(" ", 1)[1]

    def ask(self, path, data=None):
        request = urllib.request.Request(self.base + path, data=data, method="POST" if data is not None else "GET",
                                         headers={"Content-Type": "application/octet-stream"})
        with urllib.request.urlopen(request, timeout=10) as response:
            return json.load(response)

    def entries(self):
        return self.ask("board?limit=100")["entries"]

    def send(self, name, data):
        """A game sent as any client sends it; its entry once checked."""
        sent = self.ask("games?name=" + urllib.parse.quote(name), data)
        deadline = time.monotonic() + VERDICT_TIMEOUT
        while time.monotonic() < deadline:
            entry = self.ask(f"games/{sent['id']}")
            if entry["state"] in ("entered", "refused"):
                return entry
            time.sleep(0.1)
        raise AssertionError(f"the board did not check game {sent['id']} within {VERDICT_TIMEOUT} s")

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def value(page, expression):
    result = page.call("Runtime.evaluate", expression=expression, returnByValue=True)
    return result.get("result", {}).get("value")


def text(page, selector):
    return value(page, f"(document.querySelector({json.dumps(selector)}) || {{}}).textContent")


def shown(page, selector):
    return value(page, f"""(() => {{ const e = document.querySelector({json.dumps(selector)});
                                     return !!e && !e.hidden && e.getClientRects().length > 0; }})()""")


def view_open(page):
    return value(page, "document.getElementById('scores').open")


def settled(page, tick=None):
    """Waits until the view has the board's answer in: its parts stop moving."""
    wait_for(page, "document.getElementById('scores').getAttribute('aria-busy') === 'false'", VERDICT_TIMEOUT,
             "the view never had the board's answer in", tick)


def press(page, selector, by_touch):
    """A click, or on a phone a tap, at the middle of the element."""
    r = value(page, f"""(() => {{ const e = document.querySelector({json.dumps(selector)});
                                 if (!e) return null;
                                 e.scrollIntoView({{block: 'nearest'}});
                                 const r = e.getBoundingClientRect();
                                 return [r.left + r.width / 2, r.top + r.height / 2]; }})()""")
    if r is None:
        raise AssertionError(f"no {selector} on the page")
    if by_touch:
        phone.PhonePage(page).touch(r[0], r[1])
        return
    for kind in ("mousePressed", "mouseReleased"):
        page.call("Input.dispatchMouseEvent", type=kind, x=r[0], y=r[1], button="left", clickCount=1)


def write_name(page, name, by_touch):
    """The name typed into the view's field, as a keyboard or a phone's
    writes it (DevTools' insertText is what an input method hands over)."""
    press(page, "#player-name", by_touch)
    value(page, "document.getElementById('player-name').select()")
    page.call("Input.insertText", text=name)


def wait_for(page, condition, timeout, what, tick=None):
    """Evaluates `condition` until it gives something; with `tick`, called
    between looks (the page's clock let run while it is paused)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = value(page, condition)
        except RuntimeError:  # a page going away
            found = None
        if found:
            return found
        if tick:
            tick()
        else:
            time.sleep(0.05)
    raise AssertionError(f"{what} within {timeout} s")


def verdict(page, tick=None):
    """What the view says once the board has checked the sent game."""
    said = wait_for(page, """(() => { const t = document.getElementById('send-outcome').textContent;
                                      return /^(Entered|The board)/.test(t) ? t : null; })()""",
                    VERDICT_TIMEOUT, "the board's verdict did not show", tick)
    settled(page, tick)
    return said, ENTERED.match(said)


def choose_file(page, selector, path, by_touch=False):
    """Presses the button that opens a file chooser and answers it with `path`."""
    page.call("Page.setInterceptFileChooserDialog", enabled=True)
    press(page, selector, by_touch)
    chooser = page.wait_for_event("Page.fileChooserOpened")["params"]
    page.call("DOM.setFileInputFiles", files=[path], backendNodeId=chooser["backendNodeId"])
    page.call("Page.setInterceptFileChooserDialog", enabled=False)


def small_targets(page):
    """The view's buttons and field, and the page's, smaller than 48 CSS
    pixels either way, by their text."""
    return value(page, """Array.from(document.querySelectorAll('#scores button, #scores input:not([hidden]),'
                                                             + ' #game-files button, #offer-send'))
      .filter(e => !e.hidden && e.getClientRects().length > 0)
      .filter(e => { const r = e.getBoundingClientRect(); return r.width < 48 || r.height < 48; })
      .map(e => (e.textContent || e.id) + ' ' + Math.round(e.getBoundingClientRect().width) + 'x'
                + Math.round(e.getBoundingClientRect().height))""")
