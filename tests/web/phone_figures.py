#!/usr/bin/python3
"""What the page costs a phone: the page played with a phone's screen and
touch, its CPU slowed down by chromium (DevTools' CPU throttling, as a
mid-range phone at 4x), measured from the page's own counters:

- the main thread's busy share on the title menu, a briefing and the pause
  screen, which only wait for a tap, and in mission 1 with nothing touched:
  `Performance.getMetrics`' TaskDuration (its tasks' length) over the page's
  time, in the least busy of three windows, with its ThreadTime (the
  processor time it took) beside it;
- the mission's frames per second, counted as the battlefield is copied to
  the canvas (once a frame);
- the longest task (a `longtask` PerformanceObserver's) between a briefing's
  tap and its mission's first frame, for mission 1 by taps and for the other
  missions in the recorded test games watched with `?play=`, which reach
  them (mission 1 watched at full speed, the CPU slowed down from its last
  second on);
- how long the pause screen takes to answer a tap: from the touch to the
  next picture on the canvas.

  phone_figures.py PAGE_FOLDER GAMES_FOLDER REFERENCE_FOLDER [RATE ...]

prints the figures at each rate (default 1 4 6), for the tables of the docs;
tests/web/phone_test.py measures at 4x, fails past the waiting screens' limits and
tells the goals not met yet.
"""
import collections
import functools
import http.server
import os
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402
import devtools  # noqa: E402
import frames  # noqa: E402
import phone  # noqa: E402

UPRIGHT = (390, 844)
TITLE_TIMEOUT = 30.0
SCREEN_TIMEOUT = 10.0
# How long each figure is taken over, in the page's time.
WAITING_SECONDS = 3.0
MISSION_SECONDS = 10.0
SETTLE_SECONDS = 1.0
# A watched game reaches its later mission after mission 1 is won: two
# minutes of countdown, and the screens between as long as they were up.
PLAYBACK_TIMEOUT = 480.0
# Every test game wins mission 1 when its reinforcements land, at its
# 3,964th frame: the processor is slowed down a second before.
SLOW_FROM_FRAME = 3930
# Which missions each watched test game starts, in order.
WATCHED_STARTS = {"mission1.htlgame": (1, 2), "mission3.htlgame": (1, 3), "mission4.htlgame": (1, 4)}

# The main thread's share of the time, by its tasks' length (as the browser
# sees it, longer when the machine is busy with other work) and by the
# processor time it took (which counts the time chromium's slowing down
# burns in place of a slower processor).
Busy = collections.namedtuple("Busy", "processor tasks")

START_ENTRY = (165, 157)
ANYWHERE = (160, 120)

# In the page from its first script on: the long tasks, the mission frames,
# where each mission started (its first frame after a screen's own picture,
# with the time that picture came), and how long after a touch the canvas
# next changed.
PROBE = """(() => {
  const probe = window.htlProbe = {longTasks: [], frames: 0, starts: [], screenAt: 0, inMission: false,
                                   touchedAt: null, answers: []};
  new PerformanceObserver(list => {
    for (const entry of list.getEntries()) probe.longTasks.push([entry.startTime, entry.duration]);
  }).observe({type: 'longtask', buffered: true});
  addEventListener('touchstart', () => { probe.touchedAt = performance.now(); }, true);
  function drawn(now) {
    if (probe.touchedAt === null) return;
    probe.answers.push(now - probe.touchedAt);
    probe.touchedAt = null;
  }
  // A screen's own picture is copied whole onto the canvas. A mission frame
  // is composed in memory and put on the canvas whole; before it was, it
  // copied the battlefield whole, then the status line's bar.
  function screenPictureBefore() {
    if (probe.wholeAt !== undefined && !probe.barSinceWhole) {
      probe.inMission = false;
      probe.screenAt = probe.wholeAt;
    }
  }
  function missionFrame(at) {
    probe.frames++;
    if (!probe.inMission) probe.starts.push({since: probe.screenAt, at: at});
    probe.inMission = true;
  }
  const draw = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function(source, ...rest) {
    if (this.canvas.id === 'screen') {
      const now = performance.now();
      const at = (width, height) => rest.length === 8 && rest[4] === 0 && rest[5] === 0
                                    && rest[6] === width && rest[7] === height;
      if (at(320, 240)) {
        screenPictureBefore();
        probe.wholeAt = now;
        probe.barSinceWhole = false;
      } else if (at(320, 20) && source.height === 20 && !probe.barSinceWhole) {
        probe.barSinceWhole = true;
        missionFrame(probe.wholeAt);
      }
      drawn(now);
    }
    return draw.call(this, source, ...rest);
  };
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(...args) {
    if (this.canvas.id === 'screen') {
      const now = performance.now();
      screenPictureBefore();
      probe.wholeAt = undefined;
      missionFrame(now);
      drawn(now);
    }
    return put.apply(this, args);
  };
})()"""


class GamesHandler(browser_test.QuietHandler):
    """The page's folder, and the recorded games beside it."""
    games = None

    def translate_path(self, path):
        name = path.split("?")[0].lstrip("/")
        if name.endswith(".htlgame") and "/" not in name:
            return os.path.join(self.games, name)
        return super().translate_path(path)


def serve(page_folder, games_folder, host="127.0.0.1"):
    handler = functools.partial(type("Handler", (GamesHandler,), {"games": games_folder}), directory=page_folder)
    server = http.server.ThreadingHTTPServer((host, 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# A page slowed down, on a busy machine, may take long to answer.
ANSWER_TIMEOUT = 120


def open_phone_page(browser, url, rate):
    page = phone.PhonePage(browser.new_page())
    page.socket.settimeout(ANSWER_TIMEOUT)
    page.call("Performance.enable")
    page.call("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
    page.emulate(*UPRIGHT)
    page.call("Emulation.setCPUThrottlingRate", rate=rate)
    page.navigate(url)
    return page


def metrics(page):
    found = page.call("Performance.getMetrics")["metrics"]
    return {m["name"]: m["value"] for m in found}


def shares(before, after):
    """The main thread's busy share between two readings of the metrics: by
    the processor time it took, and by its tasks' length."""
    elapsed = after["Timestamp"] - before["Timestamp"]
    return Busy((after["ThreadTime"] - before["ThreadTime"]) / elapsed,
                (after["TaskDuration"] - before["TaskDuration"]) / elapsed)


def least_busy(page, seconds, windows=3):
    """The busy share over the least busy of a few windows of `seconds`:
    other work on the machine only ever lengthens the page's tasks."""
    found = []
    for _ in range(windows):
        before = metrics(page)
        time.sleep(seconds)
        found.append(shares(before, metrics(page)))
    return min(found, key=lambda busy: busy.tasks)


def probe(page, field):
    return page.evaluate(f"window.htlProbe.{field}")


def longest_task(page, since, until):
    """The longest long task that began in the page's times since..until, in
    milliseconds; 0 when none took 50 ms or more (what the browser reports).
    The task that showed the screen before, which began earlier, is that
    screen's own."""
    tasks = probe(page, "longTasks")
    return max([duration for start, duration in tasks if since <= start < until], default=0.0)


def wait_for_starts(page, count, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        starts = probe(page, "starts")
        if len(starts) >= count:
            # The long task that ran up to the frame has been reported by now.
            time.sleep(0.5)
            return starts
        time.sleep(0.2)
    raise AssertionError(f"the page started {len(probe(page, 'starts'))} of {count} missions in {timeout} s")


def mission_pace(page, seconds, windows=2):
    """The busy share and the frames per second while a mission plays, over
    the least busy of a few windows of `seconds`."""
    found = []
    for _ in range(windows):
        before, frames_before = metrics(page), probe(page, "frames")
        time.sleep(seconds)
        after, frames_after = metrics(page), probe(page, "frames")
        found.append((shares(before, after), (frames_after - frames_before) / (after["Timestamp"] - before["Timestamp"])))
    return min(found, key=lambda window: window[0].tasks)


def music_loaded(page):
    return page.evaluate("FS.analyzePath('/music/pista2.ogg').exists")


def wait_for_screen(page, reference, name, out):
    browser_test.wait_for_frame(page, reference, SCREEN_TIMEOUT, name, out)


def played_figures(browser, url, rate, references, out):
    """Title menu, briefing, mission 1 and the pause screen, by taps."""
    page = open_phone_page(browser, url, rate)
    figures = {}
    browser_test.wait_for_frame(page, references["title-bare"], TITLE_TIMEOUT, f"figures-title-{rate}", out)
    # The music comes once the title menu shows, and is decoded as it comes.
    deadline = time.monotonic() + TITLE_TIMEOUT
    while not music_loaded(page) and time.monotonic() < deadline:
        time.sleep(0.2)
    time.sleep(SETTLE_SECONDS)
    figures["title busy"] = least_busy(page, WAITING_SECONDS)
    page.tap_canvas(*START_ENTRY)
    wait_for_screen(page, references["briefing"], f"figures-briefing-{rate}", out)
    time.sleep(SETTLE_SECONDS)
    figures["briefing busy"] = least_busy(page, WAITING_SECONDS)
    tapped = page.evaluate("performance.now()")
    page.tap_canvas(*ANYWHERE)
    start = wait_for_starts(page, 1, SCREEN_TIMEOUT)[0]
    figures["mission 1 start"] = longest_task(page, max(start["since"], tapped), start["at"])
    time.sleep(SETTLE_SECONDS)
    figures["mission busy"], figures["mission fps"] = mission_pace(page, MISSION_SECONDS)
    page.tap_button("Pause")
    time.sleep(SETTLE_SECONDS)
    figures["pause busy"] = least_busy(page, WAITING_SECONDS)
    page.evaluate("window.htlProbe.answers = []")
    page.tap_canvas(*ANYWHERE)
    time.sleep(SETTLE_SECONDS)
    answers = probe(page, "answers")
    figures["pause answer"] = answers[0] if answers else None
    figures["errors"] = page.errors()
    page.close()
    return figures


def watched_starts(browser, page_folder, games_folder, rate):
    """The longest task at each later mission's start, from the recorded
    test games watched in the page side by side, each from a host of its own
    so that no two share a main thread. Mission 1 is watched at full speed,
    and the CPU slowed down from its last second on."""
    servers = [serve(page_folder, games_folder, f"127.0.0.{2 + i}") for i in range(len(WATCHED_STARTS))]
    try:
        pages = {game: open_phone_page(browser, f"http://{server.server_address[0]}:{server.server_address[1]}"
                                                f"/index.html?play={game}", 1)
                 for game, server in zip(WATCHED_STARTS, servers)}
        figures, errors, slowed = {}, [], set()
        deadline = time.monotonic() + PLAYBACK_TIMEOUT
        while len(figures) < len(WATCHED_STARTS) and time.monotonic() < deadline:
            for game, page in pages.items():
                mission = WATCHED_STARTS[game][1]
                starts = probe(page, "starts")
                if game not in slowed and probe(page, "frames") >= SLOW_FROM_FRAME:
                    page.call("Emulation.setCPUThrottlingRate", rate=rate)
                    slowed.add(game)
                if len(starts) >= 2 and f"mission {mission} start" not in figures:
                    # The long task that ran up to the frame has been reported by now.
                    time.sleep(0.5)
                    figures[f"mission {mission} start"] = longest_task(page, starts[1]["since"], starts[1]["at"])
            time.sleep(0.5)
        for game, page in pages.items():
            if f"mission {WATCHED_STARTS[game][1]} start" not in figures:
                errors.append(f"{game} did not start its mission {WATCHED_STARTS[game][1]} in {PLAYBACK_TIMEOUT} s "
                              f"({probe(page, 'frames')} frames played, missions started at "
                              f"{[round(start['at']) for start in probe(page, 'starts')]} ms)")
            errors.extend(page.errors())
            page.close()
    finally:
        for server in servers:
            server.shutdown()
    figures["errors"] = errors
    return figures


def measure(page_folder, games_folder, references, out, rate, watched=True):
    server = serve(page_folder, games_folder)
    base = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    try:
        with devtools.Browser(sound_needs_a_gesture=True) as browser:
            figures = played_figures(browser, base, rate, references, out)
            if watched:
                later = watched_starts(browser, page_folder, games_folder, rate)
                figures["errors"] += later.pop("errors")
                figures.update(later)
    finally:
        server.shutdown()
    return figures


def describe(figures, rate):
    def share(name):
        busy = figures[name]
        return f"{100 * busy.tasks:.1f} % ({100 * busy.processor:.1f} % of a core)"

    starts = ", ".join(f"{m}: {figures[f'mission {m} start']:.0f} ms" for m in range(1, 5)
                       if f"mission {m} start" in figures)
    answer = figures["pause answer"]
    return (f"at {rate}x slower (load average {os.getloadavg()[0]:.1f}): main thread busy on the title menu "
            f"{share('title busy')}, a briefing {share('briefing busy')}, the pause screen {share('pause busy')}, "
            f"mission 1 {share('mission busy')} at {figures['mission fps']:.1f} frames per second; longest task at "
            f"a mission's start (0: none of 50 ms) {starts}; the pause screen answered a tap in "
            + (f"{answer:.0f} ms" if answer is not None else "no time: it never did"))


def references_in(folder):
    return {n: frames.read_ppm(os.path.join(folder, n + ".ppm")) for n in ("title-bare", "briefing")}


def main(page_folder, games_folder, reference_folder, *rates):
    out = os.path.join(page_folder, "..", "browser-test")
    os.makedirs(out, exist_ok=True)
    for rate in rates or ("1", "4", "6"):
        figures = measure(page_folder, games_folder, references_in(reference_folder), out, float(rate))
        print(describe(figures, rate), flush=True)
        for error in figures["errors"]:
            print("  page error:", error)
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
