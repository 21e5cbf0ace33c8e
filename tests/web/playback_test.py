#!/usr/bin/python3
"""Recorded games played in the page, in headless chromium, beside the
desktop game's own playback of the same files.

Serves the built page with the recorded test games beside it, and copies made
to fail: a byte flipped (damaged), another seed with a right checksum (it
differs from the first checkpoint on) and a name with no file. Each is played
with `?timedemo=NAME` and must end as the desktop's `--timedemo NAME` does:
the same exit status (shown in the page's data-exit-status), the same lines
on the page (the summary's seconds and frames per second aside) and the
game's problems as the same console errors. Addresses that name anything but
a file beside the page are refused without fetching it. No playback touches
the best score. Last, `?play=mission1.htlgame` is watched with the page's
clock stopped at mission 1's first frame, which must be the desktop's frame
of the same moment, soldiers included.

  playback_test.py PAGE_FOLDER REFERENCE_FOLDER DESKTOP_GAME GAMES_FOLDER OUTPUT_FOLDER

REFERENCE_FOLDER holds title.ppm, briefing.ppm and mission1.ppm
(web_reference_frames, from mission1.htlgame); DESKTOP_GAME is the desktop build's holdtheline; the
timedemo figures land in OUTPUT_FOLDER/playback-figures.txt.
"""
import functools
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402
import devtools  # noqa: E402
import frames  # noqa: E402

# The game's font and music, for the desktop game.
DATA_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")

# The first four are of the recording's first format, the -format2 ones of its current one.
TEST_GAMES = ["mission1.htlgame", "mission2.htlgame", "mission3.htlgame", "mission4.htlgame",
              "mission2-format2.htlgame", "mission4-format2.htlgame"]
DAMAGED = "mission1-damaged.htlgame"
OTHER_SEED = "mission1-other-seed.htlgame"
MISSING = "missing.htlgame"

# From the address to the program's end: loading, then the whole game played
# as fast as it goes (the page does not answer meanwhile).
PLAYBACK_TIMEOUT = 180.0
# From the address to mission 1's first frame, in real time.
FIRST_FRAME_TIMEOUT = 30.0

# Addresses the page refuses: (query, the page's line).
REFUSED = [
    ("timedemo=..%2Findex.html",
     "holdtheline: cannot read the recorded game ../index.html: only a file beside the page can be played"),
    ("play=games%2Fmission1.htlgame",
     "holdtheline: cannot read the recorded game games/mission1.htlgame: only a file beside the page can be played"),
    ("play=mission1.htlgame&timedemo=mission2.htlgame", "holdtheline: only one recorded game at a time"),
    ("timedemo=mission1.htlgame&timedemo=..%2Fx", "holdtheline: only one recorded game at a time"),
    ("play=mission1.htlgame&play=mission2.htlgame", "holdtheline: only one recorded game at a time"),
    ("timedemo=", "holdtheline: a recorded game's file name is missing"),
]

# Below the status line mission 1's first frame has no text: there the
# browser's pixels are the desktop's, give or take the rounding of 16-bit
# colours widened to 24 bits (1), so each pixel is compared, and the few
# pixels of a soldier just entering the field tell one seed from another.
STATUS_LINE_HEIGHT = 20
PIXEL_TOLERANCE = 3

TIMING = re.compile(r" in [0-9.]+ s, [0-9]+ frames per second")

OUTCOME = """(() => {
  const status = document.body.dataset.exitStatus;
  if (status === undefined) return null;
  return {status: Number(status), output: document.getElementById('output').textContent,
          bestScoreKept: FS.analyzePath('/saved/partida').exists};
})()"""


class RecordingHandler(browser_test.QuietHandler):
    """Serves the page's folder and notes every path asked for."""
    asked = []

    def do_GET(self):
        RecordingHandler.asked.append(self.path)
        super().do_GET()


def serve(folder):
    handler = functools.partial(RecordingHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def with_crc(data):
    """The recording with its closing CRC made right for its other bytes."""
    return data[:-4] + zlib.crc32(data[:-4]).to_bytes(4, "little")


def make_failing_copies(folder):
    with open(os.path.join(folder, "mission1.htlgame"), "rb") as f:
        data = bytearray(f.read())
    damaged = bytearray(data)
    damaged[len(damaged) // 2] ^= 0xFF
    with open(os.path.join(folder, DAMAGED), "wb") as f:
        f.write(damaged)
    # The seed follows the magic word (8), the format (2) and the game's
    # version (its length, then its characters).
    seed_at = 8 + 2 + 1 + data[10]
    other = bytearray(data)
    other[seed_at:seed_at + 4] = (int.from_bytes(data[seed_at:seed_at + 4], "little") + 1).to_bytes(4, "little")
    with open(os.path.join(folder, OTHER_SEED), "wb") as f:
        f.write(with_crc(bytes(other)))


def desktop_outcome(game, folder, name):
    """The desktop game's --timedemo of `name`, run in `folder`: its status and lines."""
    home = tempfile.mkdtemp(prefix="htl-desktop-")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", SDL12COMPAT_WINDOW_SCALING="1",
               HTL_DATA_DIR=DATA_FOLDER, XDG_DATA_HOME=home, XDG_CONFIG_HOME=home)
    try:
        run = subprocess.run([os.path.abspath(game), "--timedemo", name], cwd=folder, env=env,
                             capture_output=True, text=True, timeout=PLAYBACK_TIMEOUT)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    return run.returncode, run.stdout.splitlines(), run.stderr.splitlines()


def evaluate(page, expression):
    result = page.call("Runtime.evaluate", expression=expression, returnByValue=True)
    return result.get("result", {}).get("value")


def play(page, url, timeout=PLAYBACK_TIMEOUT):
    """Opens `url` and waits for the program's end: its status, the page's
    lines, whether a best score was kept, and what the console showed."""
    page.events = []
    page.navigate(url)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        outcome = evaluate(page, OUTCOME)
        if outcome:
            return outcome, page.errors()
        time.sleep(0.1)
    raise AssertionError(f"{url}: the program did not end within {timeout} s")


def masked(lines):
    return [TIMING.sub(" in … s, … frames per second", line) for line in lines]


def check_against_desktop(page, base, name, desktop, failures, figures):
    status, out_lines, err_lines = desktop
    outcome, errors = play(page, f"{base}?timedemo={name}")
    lines = outcome["output"].splitlines()
    where = f"timedemo {name}"
    if outcome["status"] != status:
        failures.append(f"{where}: the page ended with status {outcome['status']}, the desktop with {status}")
    if masked(lines) != masked(out_lines + err_lines):
        failures.append(f"{where}: the page showed {lines}, the desktop printed {out_lines + err_lines}")
    game_errors = [e for e in errors if e.startswith("console: ")]
    if game_errors != ["console: " + line for line in err_lines]:
        failures.append(f"{where}: the console's errors were {game_errors}, the desktop's stderr {err_lines}")
    # The browser's own note of the missing file's 404 is the only other error allowed.
    others = [e for e in errors if not e.startswith("console: ") and not (name == MISSING and "404" in e)]
    if others:
        failures.append(f"{where}: {others}")
    if outcome["bestScoreKept"]:
        failures.append(f"{where}: a best score was saved")
    if status == 0:
        figures.extend(line for line in lines if line.startswith("timedemo "))


def check_refused(page, base, query, line, page_files, failures):
    RecordingHandler.asked.clear()
    outcome, errors = play(page, f"{base}?{query}")
    if outcome["status"] != 2 or outcome["output"].splitlines() != [line]:
        failures.append(f"?{query}: ended with status {outcome['status']} showing {outcome['output']!r}, "
                        f"expected 2 and {line!r}")
    fetched = [p for p in RecordingHandler.asked if p.split("?")[0].lstrip("/") not in page_files]
    if fetched:
        failures.append(f"?{query}: the page fetched {fetched}")
    if errors != ["console: " + line]:
        failures.append(f"?{query}: the console showed {errors}")


def blank(canvas):
    return not any(canvas.rgb)


def differing_pixels(a, b, top):
    """The pixels from row `top` down whose colours differ by more than the tolerance."""
    return [(x, y) for y in range(top, a.height) for x in range(a.width)
            if any(abs(p - q) > PIXEL_TOLERANCE for p, q in zip(a.pixel(x, y), b.pixel(x, y)))]


def check_first_frame(page, base, references, out, failures):
    """Watches mission 1's recording with the page's clock stopped from the
    start and moved on a millisecond at a time: the first picture after the
    title and the briefing (which take their recorded buttons at once) is
    mission 1's first frame, which stays until the frame's 30 ms are over."""
    page.events = []
    page.call("Emulation.setVirtualTimePolicy", policy="pause", waitForNavigation=True)
    page.navigate(f"{base}?play=mission1.htlgame")
    deadline = time.monotonic() + FIRST_FRAME_TIMEOUT
    canvas = None
    while time.monotonic() < deadline:
        page.advance_clock(1)
        canvas = page.canvas()
        if canvas and not blank(canvas) and not any(frames.matches(canvas, references[n])
                                                     for n in ("title", "briefing")):
            break
        canvas = None
    if not canvas:
        failures.append(f"play mission1.htlgame: the mission did not start in {FIRST_FRAME_TIMEOUT} s")
        return
    frames.write_png(os.path.join(out, "mission1-played.png"), canvas)
    mission = references["mission1"]
    if not frames.matches(canvas, mission):
        frames.write_difference(os.path.join(out, "mission1-played-difference.png"), canvas, mission)
        failures.append("play mission1.htlgame: the first frame differs from the desktop's: "
                        + frames.describe(canvas, mission))
    pixels = differing_pixels(canvas, mission, STATUS_LINE_HEIGHT)
    if pixels:
        failures.append(f"play mission1.htlgame: {len(pixels)} pixels of the battlefield differ from the "
                        f"desktop's first frame, at {pixels[:12]}")
    failures.extend(f"play mission1.htlgame: {e}" for e in page.errors())


def main(page_folder, reference_folder, desktop_game, games_folder, out):
    os.makedirs(out, exist_ok=True)
    references = {n: frames.read_ppm(os.path.join(reference_folder, n + ".ppm"))
                  for n in ("title", "briefing", "mission1")}
    served = tempfile.mkdtemp(prefix="htl-page-")
    failures, figures = [], []
    try:
        shutil.copytree(page_folder, served, dirs_exist_ok=True)
        for name in TEST_GAMES:
            shutil.copy(os.path.join(games_folder, name), served)
        make_failing_copies(served)
        expected = {name: 0 for name in TEST_GAMES} | {DAMAGED: 2, OTHER_SEED: 3, MISSING: 2}
        server = serve(served)
        base = f"http://127.0.0.1:{server.server_address[1]}/index.html"
        with devtools.Browser() as browser:
            page = browser.page()
            # The page does not answer while a game plays as fast as it goes.
            page.socket.settimeout(PLAYBACK_TIMEOUT)
            for name, status in expected.items():
                desktop = desktop_outcome(desktop_game, served, name)
                if desktop[0] != status:
                    failures.append(f"the desktop's --timedemo {name} ended with status {desktop[0]}, "
                                    f"expected {status}: {desktop[1] + desktop[2]}")
                check_against_desktop(page, base, name, desktop, failures, figures)
            page_files = set(os.listdir(page_folder)) | {"favicon.ico"}
            for query, line in REFUSED:
                check_refused(page, base, query, line, page_files, failures)
            check_first_frame(page, base, references, out, failures)
        server.shutdown()
    finally:
        shutil.rmtree(served, ignore_errors=True)
    return devtools.report(figures, os.path.join(out, "playback-figures.txt"), failures)


if __name__ == "__main__":
    devtools.run_test_script(main, __doc__, 5)
