"""Games watched in the page, for saved_game_test.py: "Watch a recorded game"
(its file chooser answered with DOM.setFileInputFiles) plays a game the
desktop's recorder made to the end it recorded; a damaged copy gets the
desktop's one line and status 2; "Play again" brings back the title menu,
with the player's best score untouched by either game; a file of 300 MB is
refused by its size, and the page plays on."""
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402
import phone  # noqa: E402
import playback_test  # noqa: E402
from page_files import click, evaluate, keep_best_score, stored_best  # noqa: E402

TITLE_TIMEOUT = 15.0
WATCH_TIMEOUT = 120.0
KEPT_BEST = 41
# A file picked by mistake, and how soon the page must have refused it: it
# reads none of it, so a hang-limit only.
HUGE_FILE_BYTES = 300 * 1024 * 1024
LINE_TIMEOUT = 10.0


def watch(page, path, on_the_page_clock):
    """"Watch a recorded game", its file chooser answered with `path`. A game
    watched `on_the_page_clock` goes at its own pace on the page's virtual
    clock, which runs ahead whenever the page has nothing to do until its
    next frame, from the page that opens with it on."""
    page.call("Page.setInterceptFileChooserDialog", enabled=True)
    click(page, "#watch-game")
    chooser = page.wait_for_event("Page.fileChooserOpened")["params"]
    # The virtual clock only once the chooser is open: on a page that has
    # already loaded it may run at once, and race ahead of the click's
    # activation of the page, without which the chooser does not open.
    if on_the_page_clock:
        page.call("Emulation.setVirtualTimePolicy", policy="advance", waitForNavigation=True)
    page.call("DOM.setFileInputFiles", files=[path], backendNodeId=chooser["backendNodeId"])


def play_again(page):
    """Clicks "Play again" and waits until the page it opens has loaded, so
    that no canvas is read from the page going away."""
    evaluate(page, "window.endedPage = true")
    click(page, "#play-again")
    deadline = time.monotonic() + TITLE_TIMEOUT
    while time.monotonic() < deadline:
        try:
            if evaluate(page, "window.endedPage === undefined && document.readyState === 'complete'"):
                return
        except RuntimeError:  # the ended page going away
            pass
        time.sleep(0.05)
    raise AssertionError(f"Play again opened no new page within {TITLE_TIMEOUT} s")


def wait_for_line(page, start):
    """The page's line about game files once it begins with `start`."""
    deadline = time.monotonic() + LINE_TIMEOUT
    while time.monotonic() < deadline:
        line = evaluate(page, "document.getElementById('game-file-line').textContent")
        if line and line.startswith(start):
            return line
        time.sleep(0.05)
    raise AssertionError(f"the page did not say {start!r} within {LINE_TIMEOUT} s")


def ended(page, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            outcome = evaluate(page, OUTCOME)
        except RuntimeError:  # the page opening again with the game to watch
            outcome = None
        if outcome:
            return outcome
        time.sleep(0.1)
    raise AssertionError(f"the watched game did not end within {timeout} s")


OUTCOME = """(() => {
          if (document.body.dataset.exitStatus === undefined) return null;
          return {status: Number(document.body.dataset.exitStatus),
                  output: document.getElementById('output').textContent,
                  said: document.getElementById('ended').hidden ? null
                        : document.getElementById('ended-text').textContent};
        })()"""


def watching_page(downloads, base, references, out, name):
    """A tab of its own on the title menu, ready to watch a game."""
    page = phone.PhonePage(downloads.new_page())
    page.call("DOM.enable")
    page.socket.settimeout(WATCH_TIMEOUT)
    page.navigate(base)
    browser_test.wait_for_frame(page, references["title"], TITLE_TIMEOUT, name, out)
    page.events = []
    return page


def watch_games(base, references, desktop_game, games_folder, downloads, out, failures):
    """Watches the first recorded test game, which the desktop's recorder
    made, under the name a friend might give it, and a damaged copy."""
    folder = tempfile.mkdtemp(prefix="htl-watched-")
    try:
        recorded = os.path.join(folder, "from a friend.htlgame")
        shutil.copy(os.path.join(games_folder, "mission1.htlgame"), recorded)
        damaged = os.path.join(folder, "damaged.htlgame")
        with open(recorded, "rb") as f:
            data = bytearray(f.read())
        data[len(data) // 2] ^= 0xFF
        with open(damaged, "wb") as f:
            f.write(data)
        # The game watched on the page's clock, in a tab of its own: once the
        # game has ended, that clock races ahead (days in a second) with
        # nothing to wait for, and a click's activation of the page has
        # run out before the click reaches its button.
        page = watching_page(downloads, base, references, out, "watch-title")
        keep_best_score(page, KEPT_BEST)
        watch(page, recorded, on_the_page_clock=True)
        outcome = ended(page, WATCH_TIMEOUT)
        if outcome["status"] != 0 or outcome["said"] != "The recorded game ended as it was recorded.":
            failures.append(f"watching a desktop recording: {outcome}")
        failures.extend(f"watching: {e}" for e in page.errors())
        downloads.close_page(page)

        page = watching_page(downloads, base, references, out, "watch-damaged-title")
        watch(page, damaged, on_the_page_clock=False)
        outcome = ended(page, WATCH_TIMEOUT)
        status, out_lines, err_lines = playback_test.desktop_outcome(desktop_game, folder, "damaged.htlgame")
        if outcome["status"] != 2 or status != 2 or outcome["output"].splitlines() != out_lines + err_lines:
            failures.append(f"watching a damaged game: the page ended with {outcome}, "
                            f"the desktop with {status} and {out_lines + err_lines}")
        errors = [e for e in page.errors() if not e.startswith("console: holdtheline: ")]
        failures.extend(f"watching a damaged game: {e}" for e in errors)
        play_again(page)
        browser_test.wait_for_frame(page, references["title"], TITLE_TIMEOUT, "watch-play-again", out)
        best = stored_best(page)
        if best != KEPT_BEST:
            failures.append(f"after watching, the best score is {best}, not the player's {KEPT_BEST}")
        downloads.close_page(page)

        # A file far larger than any recording (a video picked by mistake),
        # sparse, so that it costs the disk nothing: refused by its size at
        # once, and the page plays on.
        huge = os.path.join(folder, "holiday.mp4")
        with open(huge, "wb") as f:
            f.truncate(HUGE_FILE_BYTES)
        page = watching_page(downloads, base, references, out, "watch-huge-title")
        watch(page, huge, on_the_page_clock=False)
        said = wait_for_line(page, "holiday.mp4 is not a recorded game")
        if said != f"holiday.mp4 is not a recorded game of Hold the Line: it is larger than any " \
                   f"({HUGE_FILE_BYTES // 1048576} MB).":
            failures.append(f"watching a {HUGE_FILE_BYTES // 1048576} MB file, the page said {said!r}")
        page.press(**browser_test.RETURN)
        browser_test.wait_for_frame(page, references["briefing"], TITLE_TIMEOUT, "watch-huge-briefing", out)
        failures.extend(f"watching a huge file: {e}" for e in page.errors())
        downloads.close_page(page)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
