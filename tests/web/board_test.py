#!/usr/bin/python3
"""The board of best scores in the page, in headless chromium against a real
holdtheline-board on loopback that serves the page:

- A game played with keys to game over, its base left to fall, sent from
  the view with a name: on the board with the total the page showed, live
  (the page asked for a start token as it began); its Watch plays it to
  its recorded end, and the end leads back to the view.
- A desktop's best.htlgame (a game recorded with the desktop recorder to
  game over) sent with "Send a recorded game": entered with the score its
  best-score file holds, sent later.
- A name with markup and right-to-left letters shows as the text it is.
- The board stopped: the view says so in one line, and the page plays a
  mission.
- On a phone (390 x 844), by taps alone: the view opened, the page's kept
  best game sent, an entry watched; every button and field at least 48 CSS
  pixels each way.
- axe-core on the page, the view open and closed, on a desktop and a
  phone: no violation.

  board_test.py PAGE_FOLDER REFERENCE_FOLDER BOARD DESKTOP_FOLDER GAMES_FOLDER OUTPUT_FOLDER

REFERENCE_FOLDER holds the desktop's title, title-bare, briefing and mission1
frames; DESKTOP_FOLDER the desktop's data folder after its recorded game
(holdtheline/best.htlgame and holdtheline/partida); GAMES_FOLDER the
recorded test games.
"""
import base64
import os
import shutil
import struct
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import axe  # noqa: E402
import browser_test  # noqa: E402
import devtools  # noqa: E402
import frames  # noqa: E402
import phone  # noqa: E402
import saved_game_test  # noqa: E402
import watched_games  # noqa: E402
from board_page import (UNREACHABLE, Board, ENDED_LINE, choose_file, press, settled, shown,  # noqa: E402
                        small_targets, text, value, verdict, view_open, wait_for, write_name)
from devtools import check  # noqa: E402

TITLE_TIMEOUT = 60.0
SCREEN_TIMEOUT = 30.0
# Hang limits, not speed checks: a watched game plays at its own pace on the
# page's clock, which a busy machine runs slower.
WATCH_TIMEOUT = 300.0
# Game seconds a mission 1 left alone may last before its base falls.
MOST_SECONDS_TO_FALL = 300
PHONE = (390, 844)
MARKUP_NAME = "<i>&\"'\U0001F600 \u05e9\u05dc\u05d5\u05dd"


def new_page(browser):
    """A window of its own, so that no page's clock
    carries over."""
    page = browser.new_page()
    page.call("DOM.enable")
    return page


def tick(page):
    """The paused page's clock let run a little, and the network a moment."""
    def run():
        page.advance_clock(50)
        time.sleep(0.02)
    return run


def play_to_game_over(page, references, out):
    """Return, fire on the briefing, then nothing: the soldiers take the base.
    The game-over screen is the first that stands still for a second and a
    half (a mission's countdown and the results' banner move); a Return there
    ends the game."""
    saved_game_test.start_mission_with_keys(page, references, out, "board")
    last = None
    for _ in range(MOST_SECONDS_TO_FALL):
        page.advance_clock(1500)
        canvas = page.canvas()
        if canvas == last:
            break
        last = canvas
    else:
        raise AssertionError(f"mission 1 left alone did not end in {MOST_SECONDS_TO_FALL} s of its time")
    frames.write_png(os.path.join(out, "board-game-over.png"), last)
    page.press(**browser_test.RETURN)
    wait_for(page, "!document.getElementById('send-offer').hidden", SCREEN_TIMEOUT,
             "the page offered no game to send after game over", tick(page))


def watch_entry(page, entry_id, by_touch, failures, where, page_clock=True):
    """Watch on the entry's row: the game plays in the page to the end it
    recorded (on the page's clock run ahead, or at its own pace), and its end
    leads back to the view."""
    if page_clock:
        page.call("Emulation.setVirtualTimePolicy", policy="advance", waitForNavigation=True)
    press(page, f"#board-entries button[data-entry='{entry_id}']", by_touch)
    outcome = watched_games.ended(page, WATCH_TIMEOUT)
    check(failures, outcome["status"] == 0 and outcome["said"] == "The recorded game ended as it was recorded.",
          f"{where}: watching entry {entry_id} ended with {outcome}")
    evaluate_leaving = "window.endedPage = true"
    value(page, evaluate_leaving)
    press(page, "#play-again", by_touch)
    wait_for(page, "window.endedPage === undefined && document.getElementById('scores').open", SCREEN_TIMEOUT,
             f"{where}: the end of the watched game did not lead back to the view")


def keys_game(browser, board, references, out, failures):
    page = new_page(browser)
    page.socket.settimeout(WATCH_TIMEOUT)
    page.navigate(board.base + "index.html")
    play_to_game_over(page, references, out)
    ended = ENDED_LINE.match(text(page, "#this-game-line") or "")
    if not check(failures, ended, f"keys: the page said {text(page, '#this-game-line')!r} after game over"):
        return
    total = int(ended.group(1))
    press(page, "#offer-send", False)
    check(failures, view_open(page), "keys: 'Send it to the best scores' did not open the view")
    settled(page, tick(page))
    write_name(page, "Ana", False)
    press(page, "#send-this-game", False)
    said, entered = verdict(page, tick(page))
    if not check(failures, entered, f"keys: the view said {said!r}"):
        return
    check(failures, int(entered.group(1)) == total and entered.group(3) == "live",
          f"keys: the page showed a total of {total}, and then {said!r}")
    on_board = [e for e in board.entries() if e["name"] == "Ana"]
    check(failures, len(on_board) == 1 and on_board[0]["score"] == total and on_board[0]["live"],
          f"keys: the board has {on_board} for a game that reached {total}, live")
    failures.extend(f"keys: {e}" for e in page.errors(board_absent=False))
    if on_board:
        watch_from_a_tab_of_its_own(browser, board, on_board[0]["id"], failures)


def watch_from_a_tab_of_its_own(browser, board, entry_id, failures):
    """The entry watched from the view opened with the page's address and
    #best-scores, in a tab of its own, at the game's own pace: the game's
    tab had its clock paused and run in steps, and a page's clock paused by
    DevTools when the page opens again (in a document of its own, with no
    unload listener) holds that page's loading for good."""
    page = new_page(browser)
    page.socket.settimeout(WATCH_TIMEOUT)
    page.navigate(board.base + "index.html#best-scores")
    wait_for(page, "!!document.getElementById('scores') && document.getElementById('scores').open", SCREEN_TIMEOUT,
             "keys: the page's address with #best-scores did not open the view")
    settled(page)
    watch_entry(page, entry_id, False, failures, "keys", page_clock=False)
    failures.extend(f"keys, watching: {e}" for e in page.errors(board_absent=False))
    page.close()


def desktop_best(browser, board, references, desktop_folder, out, failures):
    best_game = os.path.join(desktop_folder, "holdtheline", "best.htlgame")
    with open(os.path.join(desktop_folder, "holdtheline", "partida"), "rb") as f:
        best = struct.unpack("<i", f.read())[0]
    page = new_page(browser)
    page.navigate(board.base + "index.html")
    browser_test.wait_for_frame(page, references["title"], TITLE_TIMEOUT, "board-desktop-title", out)
    press(page, "#open-scores", False)
    settled(page)
    write_name(page, "Desk", False)
    choose_file(page, "#send-file", best_game)
    said, entered = verdict(page)
    check(failures, entered and int(entered.group(1)) == best and entered.group(3) == "sent later",
          f"desktop: the best-score file holds {best}; the view said {said!r}")
    failures.extend(f"desktop: {e}" for e in page.errors(board_absent=False))
    page.close()


def names_as_text(browser, board, references, games_folder, out, failures):
    """A name with markup sent by any client; then axe on a desktop's page,
    the view closed and open."""
    with open(os.path.join(games_folder, "mission1.htlgame"), "rb") as f:
        entry = board.send(MARKUP_NAME, f.read())
    check(failures, entry["state"] == "entered", f"markup: the board did not enter the game: {entry}")
    page = new_page(browser)
    page.navigate(board.base + "index.html")
    browser_test.wait_for_frame(page, references["title"], TITLE_TIMEOUT, "board-markup-title", out)
    failures.extend(f"desktop, view closed: {v}" for v in axe.violations(page))
    press(page, "#open-scores", False)
    settled(page)
    names = value(page, "Array.from(document.querySelectorAll('#board-entries bdi')).map(b => b.textContent)")
    marked = value(page, "document.querySelectorAll('#board-entries i, #board-entries bdi *').length")
    check(failures, MARKUP_NAME in names and marked == 0,
          f"markup: the view shows the names {names!r} with {marked} elements inside them")
    failures.extend(f"desktop, view open: {v}" for v in axe.violations(page))
    page.screenshot(os.path.join(out, "board-view.png"))
    failures.extend(f"markup: {e}" for e in page.errors(board_absent=False))
    page.close()


def board_stopped(browser, board_binary, page_folder, references, out, failures):
    folder = tempfile.mkdtemp(prefix="htl-board-stopped-")
    try:
        board = Board(board_binary, page_folder, folder)
        page = new_page(browser)
        page.navigate(board.base + "index.html")
        browser_test.wait_for_frame(page, references["title"], TITLE_TIMEOUT, "board-stopped-title", out)
        board.stop()
        press(page, "#open-scores", False)
        said = wait_for(page, f"""(() => {{ const t = document.getElementById('board-state').textContent;
                                            return t === {UNREACHABLE!r} ? t : null; }})()""",
                        SCREEN_TIMEOUT, "stopped: the view never said the board cannot be reached")
        check(failures, not shown(page, "#board-table"), f"stopped: the view said {said!r} beside a board")
        press(page, "#close-scores", False)
        page.press(**browser_test.RETURN)
        browser_test.wait_for_frame(page, references["briefing"], SCREEN_TIMEOUT, "board-stopped-briefing", out)
        briefing = page.canvas()
        page.pause_clock()
        page.press(**browser_test.FIRE)
        browser_test.first_changed_frame(page, briefing, "board-stopped-mission1", out)
        # Nothing answers at the page's address any more: the browser's lines
        # about that are all it said.
        failures.extend(f"stopped: {e}" for e in page.errors() if not e.startswith("log: Failed to load resource"))
        page.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def phone_taps(browser, board, references, games_folder, out, failures):
    page = phone.PhonePage(new_page(browser))
    page.socket.settimeout(WATCH_TIMEOUT)
    page.emulate(*PHONE)
    page.navigate(board.base + "index.html")
    browser_test.wait_for_frame(page, references["title-bare"], TITLE_TIMEOUT, "board-phone-title", out)
    # The best game as the page keeps it, left there by a visit before.
    with open(os.path.join(games_folder, "mission2.htlgame"), "rb") as f:
        kept = base64.b64encode(f.read()).decode()
    value(page, f"FS.writeFile('/saved/best.htlgame', Uint8Array.from(atob('{kept}'), c => c.charCodeAt(0)))")
    failures.extend(f"phone, view closed: {v}" for v in axe.violations(page))
    press(page, "#open-scores", True)
    settled(page)
    failures.extend(f"phone, view open: {v}" for v in axe.violations(page))
    small = small_targets(page)
    check(failures, not small, f"phone: targets under 48 CSS pixels: {small}")
    page.screenshot(os.path.join(out, "board-phone-view.png"))
    # Sent first: once a watched game has ended, the page's clock races
    # ahead, and a tap's activation of the page runs out before the tap
    # reaches its button.
    write_name(page, "Phone", True)
    press(page, "#send-best-game", True)
    said, entered = verdict(page)
    check(failures, entered, f"phone: sending the kept best game, the view said {said!r}")
    # The shortest game on the board, watched at its own pace on the page's
    # clock: a busy machine's phone screen draws it slowly enough as it is.
    shortest = min(board.entries(), key=lambda e: e["frames"])["id"]
    watch_entry(page, shortest, True, failures, "phone")
    failures.extend(f"phone: {e}" for e in page.errors(board_absent=False))
    page.close()


def main(page_folder, reference_folder, board_binary, desktop_folder, games_folder, out):
    os.makedirs(out, exist_ok=True)
    references = {n: frames.read_ppm(os.path.join(reference_folder, n + ".ppm"))
                  for n in ("title", "title-bare", "briefing")}
    failures = []
    folder = tempfile.mkdtemp(prefix="htl-board-page-")
    board = Board(board_binary, page_folder, folder)
    try:
        with devtools.Browser() as browser:
            for run in (lambda: keys_game(browser, board, references, out, failures),
                        lambda: desktop_best(browser, board, references, desktop_folder, out, failures),
                        lambda: names_as_text(browser, board, references, games_folder, out, failures),
                        lambda: board_stopped(browser, board_binary, page_folder, references, out, failures),
                        lambda: phone_taps(browser, board, references, games_folder, out, failures)):
                try:
                    run()
                except AssertionError as error:
                    failures.append(str(error))
    finally:
        board.stop()
        shutil.rmtree(folder, ignore_errors=True)
    print("board in the page:", "failed" if failures else "passed")
    return devtools.exit_status(failures)


if __name__ == "__main__":
    devtools.run_test_script(main, __doc__, 6)
