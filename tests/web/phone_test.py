#!/usr/bin/python3
"""The web build played as on a phone: headless chromium with a phone's
screen (390 x 844 CSS pixels held upright, 844 x 390 sideways, a mobile
viewport) and touch only, driven through the DevTools protocol. Taps go
through the title menu and the briefing, a tap on a soldier of mission 1
kills it (the status line's score changes), the page's pause button freezes
the mission and a tap plays on, START leaves it; the canvas spans the width
upright and fills the height sideways with the page's buttons beside it, at
least 48 x 48 CSS pixels each, and upright at the foot of the screen, at
least 56 pixels high; the title menu names no keys; the sound runs after the
first tap; the page reloads with no network and still reaches the title
menu, and the best score is still there after a reload; the icons are light.
Then, with the CPU slowed down four times as on a mid-range phone
(phone_figures.py): the waiting screens cost next to nothing and answer a tap
within a frame, the results screen among them; a mission's pace and share of the main thread and the
longest task at each mission's start are printed beside their goals.

  phone_test.py PAGE_FOLDER REFERENCE_FOLDER OUTPUT_FOLDER

REFERENCE_FOLDER holds the desktop's title-bare.ppm and briefing.ppm (written
by web_reference_frames) and lingering-results.htlgame (web_lingering_results);
the canvas frames of the run land in OUTPUT_FOLDER.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402
import devtools  # noqa: E402
import frames  # noqa: E402
import phone  # noqa: E402
from devtools import check  # noqa: E402
from page_files import keep_best_score, stored_best  # noqa: E402
from page_install import check_manifest, wait_until_kept_for_offline  # noqa: E402
from phone_limits import check_figures  # noqa: E402

UPRIGHT = (390, 844)
# Upright, the page's buttons are a finger high and within the thumbs' reach.
UPRIGHT_BUTTON_HEIGHT = 56
THUMB_REACH = 1 / 3
SIDEWAYS = (844, 390)
TITLE_TIMEOUT = 15.0
SCREEN_TIMEOUT = 5.0
KEPT_BEST = 37
# The status line's own picture at its left, where nothing is written: it
# shows that a mission is on the canvas.
STATUS_LINE_LOGO = (0, 0, 140, 20)
# The status line's artillery icon, right of mission 1's countdown.
ARTILLERY_ICON_BOX = (222, 2, 241, 18)
# The page's time run ahead a step at a time, and how long a screen must
# stand still to be a waiting screen.
FAST_FORWARD_MS = 2000
STILL_MS = 300
ARTILLERY_WAIT_STEPS = 200
STORAGE_SECONDS = 0.3
AFTER_STRIKE_STEPS = 16

# The title menu's upper entry, and a point of the briefing, in the game's
# 320 x 240 pixels.
START_ENTRY = (165, 157)
ANYWHERE = (160, 120)
# Mission 1's crosshair starts with its centre here; a tap there moves
# nothing and arms the shot, which a mission's first press never fires.
CROSSHAIR_CENTRE = (278, 143)
# The status line's score in mission 1, and the rows the status line covers.
SCORE_BOX = (285, 0, 320, 22)
STATUS_LINE_HEIGHT = 24
# The field away from where soldiers enter: a strike leaves nobody there
# until the next ones walk in.
FIELD = (80, STATUS_LINE_HEIGHT, 250, 240)
# A soldier is looked for right of where mission 1's soldiers enter and
# left of the crosshair, so neither the entry nor the crosshair's own
# animation is taken for one.
SOLDIER_SEARCH = (20, STATUS_LINE_HEIGHT, 250, 240)


def sound_state(page):
    return page.evaluate("SDL.audioContext ? SDL.audioContext.state : 'none'")


def wait_for_change(page, before, timeout, name):
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        canvas = page.canvas()
        if canvas and canvas != before:
            return canvas
        time.sleep(0.05)
    raise AssertionError(f"{name}: the canvas did not change in {timeout} s")


def reach_mission(page, references, out, failures):
    """From the title menu to mission 1, by taps alone; the sound waits for
    the first tap."""
    browser_test.wait_for_frame(page, references["title-bare"], TITLE_TIMEOUT, "phone-title", out)
    check(failures, sound_state(page) == "suspended", f"the sound is {sound_state(page)} before any tap")
    page.tap_canvas(*START_ENTRY)
    browser_test.wait_for_frame(page, references["briefing"], SCREEN_TIMEOUT, "phone-briefing", out)
    page.tap_canvas(*ANYWHERE)
    wait_for_change(page, references["briefing"], SCREEN_TIMEOUT, "mission 1")
    time.sleep(0.2)


def kill_a_soldier(page, references, out, failures):
    """Finds a soldier that walked into mission 1 (the desktop's first frame
    of the mission has none where it looks) and taps it: the score must
    change. The shot was armed before. Returns the frame the soldier was
    found in."""
    for _ in range(40):
        before = page.canvas()
        soldier = phone.find_newcomer(references["mission1"], before, SOLDIER_SEARCH)
        if soldier:
            break
        time.sleep(0.25)
    else:
        frames.write_png(os.path.join(out, "phone-no-soldier.png"), before)
        failures.append("no soldier walked into mission 1 in 10 s")
        return None
    page.tap_canvas(*soldier)
    # The score counts a soldier once its fall has played out.
    time.sleep(1.5)
    after = page.canvas()
    frames.write_png(os.path.join(out, "phone-before-kill.png"), before)
    frames.write_png(os.path.join(out, "phone-after-kill.png"), after)
    check(failures, phone.region(before, SCORE_BOX) != phone.region(after, SCORE_BOX),
          f"a tap on the soldier at {soldier} did not change the score")
    return before


def pause_and_play_on(page, out, failures):
    """The page's pause button holds the mission still until a tap plays on."""
    moving = page.canvas()
    check(failures, wait_for_change(page, moving, SCREEN_TIMEOUT, "mission 1") != moving, "mission 1 stands still")
    page.tap_button("Pause")
    time.sleep(0.3)
    paused = page.canvas()
    time.sleep(1.0)
    later = page.canvas()
    frames.write_png(os.path.join(out, "phone-paused.png"), later)
    check(failures, later == paused, "the mission moved while paused")
    page.tap_canvas(*ANYWHERE)
    time.sleep(0.5)
    check(failures, page.canvas() != paused, "a tap on the pause screen did not play on")


def hide_and_play_on(page, failures):
    """The page hidden (another tab, the phone locked) pauses the mission as
    the pause button does. Headless chromium never hides its one page: the
    page is told it is hidden as a browser tells it."""
    page.evaluate("Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});"
                  "document.dispatchEvent(new Event('visibilitychange'))")
    time.sleep(0.3)
    hidden = page.canvas()
    time.sleep(1.0)
    check(failures, page.canvas() == hidden, "the mission moved while the page was hidden")
    page.evaluate("delete document.visibilityState")
    page.tap_canvas(*ANYWHERE)
    time.sleep(0.5)
    check(failures, page.canvas() != hidden, "a tap after the page came back did not play on")


def leave_with_start(page, references, out, failures):
    page.tap_button("Start")
    try:
        browser_test.wait_for_frame(page, references["title-bare"], SCREEN_TIMEOUT, "phone-left", out)
    except AssertionError as error:
        failures.append(f"the Start button did not leave the mission: {error}")


def check_layout(page, viewport, failures):
    width, height = viewport
    canvas = page.rect("#screen")
    if width < height:
        check(failures, abs(canvas["width"] - width) <= 1,
              f"upright {viewport}: the canvas is {canvas['width']:.0f} px wide, not the screen's width")
    else:
        check(failures, abs(canvas["height"] - height) <= 1,
              f"sideways {viewport}: the canvas is {canvas['height']:.0f} px high, not the screen's height")
    check(failures, abs(canvas["width"] * 240 - canvas["height"] * 320) <= 320,
          f"{viewport}: the canvas is {canvas['width']:.0f} x {canvas['height']:.0f}, not 4:3")
    for label in phone.BUTTON_LABELS:
        button = page.rect_of_button(label)
        if not check(failures, button is not None, f"{viewport}: no '{label}' button shown"):
            continue
        check(failures, button["width"] >= 48 and button["height"] >= 48,
              f"{viewport}: the '{label}' button is {button['width']:.0f} x {button['height']:.0f} px")
        if width < height:
            check(failures, button["height"] >= UPRIGHT_BUTTON_HEIGHT and button["top"] >= height * (1 - THUMB_REACH),
                  f"upright: the '{label}' button is {button['height']:.0f} px high at {button['top']:.0f} px from "
                  f"the top, not at least {UPRIGHT_BUTTON_HEIGHT} px high in the bottom third of the screen")
        check(failures, button["bottom"] <= height and button["right"] <= width,
              f"{viewport}: the '{label}' button is off the screen")
        overlaps = not (button["right"] <= canvas["left"] or button["left"] >= canvas["right"]
                        or button["bottom"] <= canvas["top"] or button["top"] >= canvas["bottom"])
        check(failures, not overlaps, f"{viewport}: the '{label}' button covers the picture")
    help_text = page.evaluate("getComputedStyle(document.getElementById('touch-help')).display")
    if width < height:
        check(failures, help_text != "none" and page.evaluate(
            "document.getElementById('touch-help').textContent") == "tap to aim and fire",
            "upright: the page does not say \"tap to aim and fire\"")


def screen_stands_still(page):
    shown = page.canvas()
    page.advance_clock(STILL_MS)
    return page.canvas() == shown


def artillery_shown(page, mission):
    """Whether a mission is on the canvas with the artillery ready; `mission`
    is a frame of this page's mission 1 before the artillery was ready."""
    shown = page.canvas()
    return (phone.region(shown, STATUS_LINE_LOGO) == phone.region(mission, STATUS_LINE_LOGO)
            and phone.region(shown, ARTILLERY_ICON_BOX) != phone.region(mission, ARTILLERY_ICON_BOX))


def call_the_artillery(page, references, mission, out, failures):
    """The artillery is ready every two minutes of missions, across runs. With
    the page's clock run ahead, runs are played until its icon shows (each
    base overrun ends one; the keys go on from game over, the title menu and
    the briefing), then, once soldiers are well into the field, the page's
    Artillery button clears it."""
    page.pause_clock()
    answered = None
    for _ in range(ARTILLERY_WAIT_STEPS):
        page.advance_clock(FAST_FORWARD_MS)
        if artillery_shown(page, mission):
            break
        shown = page.canvas()
        if shown != answered and screen_stands_still(page):
            # Game over, then the title menu, then the briefing, each once:
            # game over saves the best score each time it is answered, in
            # the browser's storage, which takes real time whatever the
            # page's clock does.
            page.press(**(browser_test.FIRE if frames.matches(shown, references["briefing"]) else browser_test.RETURN))
            answered = shown
            time.sleep(STORAGE_SECONDS)
    else:
        failures.append("the artillery never became ready")
        return
    for _ in range(ARTILLERY_WAIT_STEPS):
        if phone.newcomers(references["mission1"], page.canvas(), FIELD) >= 2:
            break
        page.advance_clock(STILL_MS)
    before = page.canvas()
    frames.write_png(os.path.join(out, "phone-before-artillery.png"), before)
    page.tap_button_while_clock_paused("Artillery")
    # The strike's explosions play out; the soldiers who enter after it are
    # still far from the field by then.
    for _ in range(AFTER_STRIKE_STEPS):
        page.advance_clock(STILL_MS)
        after = page.canvas()
        ready = artillery_shown(page, mission)
        left = phone.newcomers(references["mission1"], after, FIELD)
        if left == 0 and not ready:
            break
    frames.write_png(os.path.join(out, "phone-after-artillery.png"), after)
    check(failures, not ready, "the artillery still shows ready after the strike")
    on_field = phone.newcomers(references["mission1"], before, FIELD)
    check(failures, on_field >= 2, f"only {on_field} soldiers were on the field before the strike")
    check(failures, left == 0, f"{left} figures are still on the field after the Artillery button")


def main(page_folder, reference_folder, out):
    os.makedirs(out, exist_ok=True)
    references = {n: frames.read_ppm(os.path.join(reference_folder, n + ".ppm"))
                  for n in ("title-bare", "briefing", "mission1")}
    server = browser_test.serve(page_folder)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    failures = []
    with devtools.Browser(sound_needs_a_gesture=True) as browser:
        page = phone.PhonePage(browser.page())
        page.emulate(*UPRIGHT)
        page.navigate(url)
        reach_mission(page, references, out, failures)
        check(failures, sound_state(page) == "running", f"the sound is {sound_state(page)} after the first taps")
        check_layout(page, UPRIGHT, failures)
        # A mission's first press only arms the shot: a tap on the crosshair,
        # which moves nothing.
        page.tap_canvas(*CROSSHAIR_CENTRE)
        pause_and_play_on(page, out, failures)
        page.emulate(*SIDEWAYS)
        time.sleep(0.3)
        check_layout(page, SIDEWAYS, failures)
        mission = kill_a_soldier(page, references, out, failures)
        hide_and_play_on(page, failures)
        check_manifest(page, failures)
        check(failures, page.evaluate("FS.analyzePath('/music/pista2.ogg').exists"),
              "the music never arrived")
        leave_with_start(page, references, out, failures)
        page.screenshot(os.path.join(out, "phone-sideways.png"))
        keep_best_score(page, KEPT_BEST)
        wait_until_kept_for_offline(page, failures)
        page.call("Network.enable")
        page.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                  uploadThroughput=-1)
        page.call("Page.reload")
        browser_test.wait_for_frame(page, references["title-bare"], TITLE_TIMEOUT, "phone-offline-title", out)
        check(failures, stored_best(page) == KEPT_BEST,
              f"the best score {KEPT_BEST} came back as {stored_best(page)} after a reload")
        if mission:
            call_the_artillery(page, references, mission, out, failures)
        failures.extend(page.errors())
    server.shutdown()
    check_figures(page_folder, reference_folder, references, out, failures)
    print("phone run:", "failed" if failures else "passed")
    return devtools.exit_status(failures)


if __name__ == "__main__":
    devtools.run_test_script(main, __doc__, 3)
