#!/usr/bin/python3
"""Games saved from the page and games watched in it, in headless chromium,
each checked against the desktop game.

- With keys: Return on the title menu, fire on the briefing, then in
  mission 1 the crosshair steered onto a soldier and shots fired until the
  score shows a kill. "Save this game" is pressed there and again after a
  few more seconds of play: each download (chromium's
  Browser.setDownloadBehavior) is named holdtheline-YYYY-MM-DD-HHMM.htlgame
  and ends as recorded with the desktop game's --timedemo (status 0), whose
  summary (frames, score, total score) is the one the page showed on saving.
- As on a phone: taps through the title menu and the briefing, a tap that
  kills a soldier, the page's Pause and Artillery buttons, and a tap on
  "Save this game"; the file again ends as recorded on the desktop.
- "Watch a recorded game" (its file chooser answered with
  DOM.setFileInputFiles) plays a game the desktop's recorder made (the
  first recorded test game) to the end it recorded, and the page says so.
  A damaged copy gets the desktop's one line and status 2, and the page
  offers to play again, which brings back the title menu with the player's
  best score untouched by either game.

  saved_game_test.py PAGE_FOLDER REFERENCE_FOLDER DESKTOP_GAME GAMES_FOLDER OUTPUT_FOLDER

REFERENCE_FOLDER holds the desktop's title.ppm, briefing.ppm and
mission1.ppm (web_reference_frames); GAMES_FOLDER the recorded test games;
the saved files and the figures (bytes a minute of play) land in
OUTPUT_FOLDER.
"""
import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402
import devtools  # noqa: E402
import frames  # noqa: E402
import phone  # noqa: E402
import playback_test  # noqa: E402
import watched_games  # noqa: E402
from page_files import Downloads, click, evaluate, tap  # noqa: E402

TITLE_TIMEOUT = 15.0
SCREEN_TIMEOUT = 5.0
FRAME_MS = 30
# The crosshair: its centre when mission 1 starts, and how far it moves in a
# frame while a direction is held.
CROSSHAIR_START = (278, 143)
CROSSHAIR_STEP = 5
SCORE_BOX = (285, 0, 320, 22)
STATUS_LINE_HEIGHT = 24
# Left of where mission 1's soldiers stop at the base and right of where
# they enter; the crosshair starts right of it.
SOLDIER_SEARCH = (20, STATUS_LINE_HEIGHT, 250, 240)
KILL_ATTEMPTS = 6
SAVED_NAME = re.compile(r"^holdtheline-\d{4}-\d{2}-\d{2}-\d{4}\.htlgame$")
SAVED_LINE = re.compile(r"^Saved (holdtheline-\S+\.htlgame): frame (\d+), score (-?\d+), total score (-?\d+)\.$")
SUMMARY = re.compile(r"^timedemo .*: (\d+) frames in [0-9.]+ s, \d+ frames per second; score (-?\d+), "
                     r"total score (-?\d+)$")

ARROWS = {"Left": 37, "Up": 38, "Right": 39, "Down": 40}


def key(name, code):
    return dict(key=name, code=name, windowsVirtualKeyCode=code, nativeVirtualKeyCode=code)


def hold_for_frames(page, arrow, count):
    keys = key(arrow, ARROWS[arrow])
    page.call("Input.dispatchKeyEvent", type="rawKeyDown", **keys)
    page.advance_clock(count * FRAME_MS)
    page.call("Input.dispatchKeyEvent", type="keyUp", **keys)
    page.advance_clock(FRAME_MS)


def score_shown(page):
    return phone.region(page.canvas(), SCORE_BOX)


def steer_and_fire(page, references, crosshair):
    """With the page's clock paused: finds a soldier, steers the crosshair
    (whose centre is at `crosshair`) ahead of it with the arrow keys and fires
    while it walks through. Returns the crosshair's centre and whether the
    score changed."""
    before_score = score_shown(page)
    soldier = None
    for _ in range(400):
        soldier = phone.find_newcomer(references["mission1"], page.canvas(), SOLDIER_SEARCH)
        if soldier:
            break
        page.advance_clock(10 * FRAME_MS)
    if not soldier:
        raise AssertionError("no soldier walked into mission 1")
    target = (min(soldier[0] + 40, 235), soldier[1])
    x, y = crosshair
    for arrow, distance in (("Left" if target[0] < x else "Right", abs(target[0] - x)),
                            ("Up" if target[1] < y else "Down", abs(target[1] - y))):
        steps = distance // CROSSHAIR_STEP
        if steps:
            hold_for_frames(page, arrow, steps)
    x = x + (CROSSHAIR_STEP * (abs(target[0] - x) // CROSSHAIR_STEP)) * (1 if target[0] > x else -1)
    y = y + (CROSSHAIR_STEP * (abs(target[1] - y) // CROSSHAIR_STEP)) * (1 if target[1] > y else -1)
    for _ in range(40):
        page.press(**browser_test.FIRE)
        page.advance_clock(4 * FRAME_MS)
        if score_shown(page) != before_score:
            return (x, y), True
    return (x, y), False


def start_mission_with_keys(page, references, out, name):
    """Return on the title menu, fire on the briefing: mission 1 a few frames
    in, the page's clock paused."""
    browser_test.wait_for_frame(page, references["title"], TITLE_TIMEOUT, name + "-title", out)
    page.press(**browser_test.RETURN)
    browser_test.wait_for_frame(page, references["briefing"], SCREEN_TIMEOUT, name + "-briefing", out)
    page.pause_clock()
    page.press(**browser_test.FIRE)
    page.advance_clock(20 * FRAME_MS)


def play_with_keys(page, references, out, failures):
    start_mission_with_keys(page, references, out, "saved")
    crosshair = CROSSHAIR_START
    for _ in range(KILL_ATTEMPTS):
        crosshair, killed = steer_and_fire(page, references, crosshair)
        if killed:
            return True
    frames.write_png(os.path.join(out, "saved-no-kill.png"), page.canvas())
    failures.append(f"keys: no soldier was killed in {KILL_ATTEMPTS} tries")
    return False


def save(page, downloads, press, where, failures, paused=False):
    """Presses "Save this game" (with `press`): the download's name and bytes,
    and the page's line about it. The copy is made at the end of the game's
    next pass: with the page's clock `paused`, a few frames are let run."""
    evaluate(page, "document.getElementById('game-file-line').textContent = ''")
    press(page, "#save-game")
    if paused:
        page.advance_clock(3 * FRAME_MS)
    name, data = downloads.next()
    line = evaluate(page, "document.getElementById('game-file-line').textContent")
    if not SAVED_NAME.match(name):
        failures.append(f"{where}: the saved game is named {name!r}")
    return name, data, line


def check_saved(desktop_game, data, line, where, out, file_name, failures):
    """The saved bytes end as recorded with the desktop's --timedemo, on the
    frame and scores the page said; returns the frames."""
    folder = tempfile.mkdtemp(prefix="htl-saved-")
    try:
        with open(os.path.join(folder, file_name), "wb") as f:
            f.write(data)
        shutil.copy(os.path.join(folder, file_name), out)
        status, out_lines, err_lines = playback_test.desktop_outcome(desktop_game, folder, file_name)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    if status != 0:
        failures.append(f"{where}: the desktop's --timedemo ended with status {status}: {out_lines + err_lines}")
        return None
    said = SAVED_LINE.match(line or "")
    summary = next((SUMMARY.match(l) for l in out_lines if SUMMARY.match(l)), None)
    if not said or not summary:
        failures.append(f"{where}: the page said {line!r}, the desktop {out_lines}")
        return None
    if said.groups()[1:] != summary.groups():
        failures.append(f"{where}: the page said frame, score, total score {said.groups()[1:]}, "
                        f"the desktop's playback ended on {summary.groups()}")
    # Every save here follows a kill.
    if int(summary.group(2)) < 1:
        failures.append(f"{where}: the saved game ends with a score of {summary.group(2)}")
    return int(summary.group(1))


def keys_game(base, references, desktop_game, downloads, out, failures, figures):
    page = downloads.new_page()
    page.navigate(base)
    if not play_with_keys(page, references, out, failures):
        downloads.close_page(page)
        return
    name, first, line = save(page, downloads, click, "keys, first save", failures, paused=True)
    first_frames = check_saved(desktop_game, first, line, "keys, first save", out, "keys-first.htlgame", failures)
    # The game goes on after the save, and its recording with it.
    for _ in range(2):
        steer_and_fire(page, references, CROSSHAIR_START)
    name, second, line = save(page, downloads, click, "keys, second save", failures, paused=True)
    second_frames = check_saved(desktop_game, second, line, "keys, second save", out, "keys-second.htlgame",
                                failures)
    if first_frames is not None and second_frames is not None:
        if second_frames <= first_frames:
            failures.append(f"keys: the second save ends at frame {second_frames}, the first at {first_frames}")
        minutes = second_frames * FRAME_MS / 60000
        figures.append(f"keys and mouse-free play: {len(second)} bytes for {second_frames} frames, "
                       f"{len(second) / minutes:.0f} bytes a minute")
    # Return and Space after a click on the button are the game's alone.
    page.press(**browser_test.RETURN)
    page.advance_clock(5 * FRAME_MS)
    if downloads.unasked():
        failures.append(f"keys: downloads nobody asked for: {downloads.unasked()}")
    failures.extend(f"keys: {e}" for e in page.errors())
    downloads.close_page(page)


def phone_game(base, references, desktop_game, downloads, out, failures, figures):
    page = phone.PhonePage(downloads.new_page())
    page.emulate(390, 844)
    page.navigate(base)
    # A phone's title names no keys: the desktop's picture with no foot line.
    browser_test.wait_for_frame(page, references["title-bare"], TITLE_TIMEOUT, "saved-phone-title", out)
    page.tap_canvas(165, 157)
    browser_test.wait_for_frame(page, references["briefing"], SCREEN_TIMEOUT, "saved-phone-briefing", out)
    page.tap_canvas(160, 120)
    time.sleep(0.5)
    page.tap_canvas(*CROSSHAIR_START)
    before = score_shown(page)
    killed = False
    for _ in range(KILL_ATTEMPTS):
        soldier = None
        for _ in range(60):
            soldier = phone.find_newcomer(references["mission1"], page.canvas(), SOLDIER_SEARCH)
            if soldier:
                break
            time.sleep(0.2)
        if soldier:
            page.tap_canvas(*soldier)
            time.sleep(1.5)
            if score_shown(page) != before:
                killed = True
                break
    if not killed:
        failures.append("phone: no tap killed a soldier")
    page.tap_button("Pause")
    time.sleep(0.3)
    page.tap_canvas(160, 120)
    time.sleep(0.3)
    page.tap_button("Artillery")
    time.sleep(0.5)
    name, data, line = save(page, downloads, tap, "phone", failures)
    played = check_saved(desktop_game, data, line, "phone", out, "phone.htlgame", failures)
    if played:
        figures.append(f"phone taps: {len(data)} bytes for {played} frames, "
                       f"{len(data) / (played * FRAME_MS / 60000):.0f} bytes a minute")
    failures.extend(f"phone: {e}" for e in page.errors())
    downloads.close_page(page)


def main(page_folder, reference_folder, desktop_game, games_folder, out):
    os.makedirs(out, exist_ok=True)
    references = {n: frames.read_ppm(os.path.join(reference_folder, n + ".ppm"))
                  for n in ("title", "title-bare", "briefing", "mission1")}
    server = browser_test.serve(page_folder)
    base = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    failures, figures = [], []
    saved = tempfile.mkdtemp(prefix="htl-downloads-")
    try:
        with devtools.Browser() as browser:
            downloads = Downloads(browser, saved)
            keys_game(base, references, desktop_game, downloads, out, failures, figures)
            phone_game(base, references, desktop_game, downloads, out, failures, figures)
            watched_games.watch_games(base, references, desktop_game, games_folder, downloads, out, failures)
            downloads.close()
    finally:
        shutil.rmtree(saved, ignore_errors=True)
        server.shutdown()
    return devtools.report(figures, os.path.join(out, "saved-game-figures.txt"), failures)


if __name__ == "__main__":
    devtools.run_test_script(main, __doc__, 5)
