#!/usr/bin/python3
"""What the page costs a phone: the page played with a phone's screen and
touch, its CPU slowed down by chromium (DevTools' CPU throttling, as a
mid-range phone at 4x). Each figure is taken twice: by the processor time
the page's main thread spent in its tasks, from chromium's trace, which
other work on the machine does not lengthen; and on the wall clock, from
the page's own counters (`Performance.getMetrics`' TaskDuration, a
`longtask` PerformanceObserver), which it does.

- the main thread's busy share on the title menu, a briefing and the pause
  screen, which only wait for a tap, and in mission 1 with nothing touched,
  in the least busy of a few windows;
- the mission's frames per second, counted as its frames reach the canvas;
- the longest task from the page's load, through the title menu, to a
  second after the music arrived (its fetch done and handed to the mixer);
- the longest task between a briefing's tap and its mission's first frame,
  for mission 1 by taps and for the other missions in the recorded test
  games watched with `?play=`, which reach them (mission 1 watched at full
  speed, the CPU slowed down from its last second on);
- how long the pause screen takes to answer a tap (from the touch to the
  next picture on the canvas), and the processor time its tasks took;
- the main thread's busy share on the results screen, while its banner bobs
  and it waits for START: the first test game watched with its results
  screen kept up for LINGERING_SECONDS (web_lingering_results, which the
  browser test's run.sh writes into the reference folder as
  lingering-results.htlgame), by processor time.

  phone_figures.py PAGE_FOLDER GAMES_FOLDER REFERENCE_FOLDER [RATE ...]

prints the figures at each rate (default 1 4 6), for the tables of the docs;
tests/web/phone_test.py measures at 4x and fails past its limits.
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
import page_trace  # noqa: E402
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
# Which missions each watched game starts, in order. The first test game
# is watched with its results screen kept up longer.
LINGERING_GAME = "lingering-results.htlgame"
LINGERING_SECONDS = 8
WATCHED_STARTS = {LINGERING_GAME: (1, 2), "mission3.htlgame": (1, 3), "mission4.htlgame": (1, 4)}
# The part of the results screen measured: after its first second, and
# before its last half second.
RESULTS_MARGINS = (1000, 500)

# The main thread's share of the time, by the processor time its tasks took
# (chromium's trace: what the phone would spend, whatever else the machine
# runs) and by its tasks' length on the wall clock (as the browser's own
# counters see it, longer when the machine is busy with other work).
Busy = collections.namedtuple("Busy", "processor tasks")

START_ENTRY = (165, 157)
ANYWHERE = (160, 120)

# In the page from its first script on (phone_probe.js): the long tasks, the
# mission frames, where each mission started, and how long after a touch the
# canvas next changed.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "phone_probe.js")) as probe_file:
    PROBE = probe_file.read()


class GamesHandler(browser_test.QuietHandler):
    """The page's folder, and the recorded games beside it, from the first
    of the games' folders that holds each."""
    games = ()

    def translate_path(self, path):
        name = path.split("?")[0].lstrip("/")
        if name.endswith(".htlgame") and "/" not in name:
            found = [os.path.join(folder, name) for folder in self.games if os.path.exists(os.path.join(folder, name))]
            return found[0] if found else os.path.join(self.games[0], name)
        return super().translate_path(path)


def serve(page_folder, games_folders, host="127.0.0.1"):
    handler = functools.partial(type("Handler", (GamesHandler,), {"games": tuple(games_folders)}),
                                directory=page_folder)
    server = http.server.ThreadingHTTPServer((host, 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# A page slowed down, on a busy machine, may take long to answer.
ANSWER_TIMEOUT = 120


def open_phone_page(browser, url, rate, before_load=None):
    """A phone's page at `url`; `before_load()` runs just before the page is
    asked for."""
    page = phone.PhonePage(browser.new_page())
    page.socket.settimeout(ANSWER_TIMEOUT)
    page.call("Performance.enable")
    page.call("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
    page.emulate(*UPRIGHT)
    page.call("Emulation.setCPUThrottlingRate", rate=rate)
    if before_load:
        before_load()
    page.navigate(url)
    return page


def metrics(page):
    found = page.call("Performance.getMetrics")["metrics"]
    return {m["name"]: m["value"] for m in found}


def task_share(before, after):
    """The main thread's share of the wall clock in tasks between two
    readings of the metrics."""
    return (after["TaskDuration"] - before["TaskDuration"]) / (after["Timestamp"] - before["Timestamp"])


def page_now(page):
    return page.evaluate("performance.now()")


def windows_of(page, seconds, count, extra=None):
    """`count` windows of `seconds`: each one's tasks' share of the wall
    clock, its span in the page's time, and what `extra` read at its ends."""
    found = []
    for _ in range(count):
        since, before, extra_before = page_now(page), metrics(page), extra() if extra else 0
        time.sleep(seconds)
        after, extra_after, until = metrics(page), extra() if extra else 0, page_now(page)
        found.append((task_share(before, after), (since, until), (extra_after - extra_before) / (until - since)))
    return found


def least_busy(tasks, windows):
    """The least busy of a few windows, by each measure on its own: other
    work on the machine only ever lengthens the page's tasks."""
    return Busy(min(tasks.busy(*span) for _, span, _ in windows), min(share for share, _, _ in windows))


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


def music_loaded(page):
    return page.evaluate("FS.analyzePath('/music/pista2.ogg').exists")


def wait_for_screen(page, reference, name, out):
    browser_test.wait_for_frame(page, reference, SCREEN_TIMEOUT, name, out)


def played_figures(browser, url, rate, references, out):
    """The page's start through the music's arrival, then the title menu,
    briefing, mission 1 and the pause screen, by taps, traced from before the
    page was asked for."""
    traces = []
    page = open_phone_page(browser, url, rate, lambda: traces.append(page_trace.Trace(browser.port)))
    trace = traces[0]
    spans = {}
    browser_test.wait_for_frame(page, references["title-bare"], TITLE_TIMEOUT, f"figures-title-{rate}", out)
    mark = page_trace.mark(page)
    # The music comes once the title menu shows, and is decoded as it comes.
    deadline = time.monotonic() + TITLE_TIMEOUT
    while probe(page, "musicAt") is None and time.monotonic() < deadline:
        time.sleep(0.2)
    music_at = probe(page, "musicAt")
    time.sleep(SETTLE_SECONDS)
    spans["title busy"] = windows_of(page, WAITING_SECONDS, 3)
    page.tap_canvas(*START_ENTRY)
    wait_for_screen(page, references["briefing"], f"figures-briefing-{rate}", out)
    time.sleep(SETTLE_SECONDS)
    spans["briefing busy"] = windows_of(page, WAITING_SECONDS, 3)
    tapped = page_now(page)
    page.tap_canvas(*ANYWHERE)
    start = wait_for_starts(page, 1, SCREEN_TIMEOUT)[0]
    time.sleep(SETTLE_SECONDS)
    spans["mission busy"] = windows_of(page, MISSION_SECONDS, 2, lambda: probe(page, "frames"))
    page.tap_button("Pause")
    time.sleep(SETTLE_SECONDS)
    spans["pause busy"] = windows_of(page, WAITING_SECONDS, 3)
    page.evaluate("window.htlProbe.answers = []")
    answered = page_now(page)
    page.tap_canvas(*ANYWHERE)
    time.sleep(SETTLE_SECONDS)
    answers = probe(page, "answers")
    tasks = trace.stop().of(mark)
    figures = {name: least_busy(tasks, windows) for name, windows in spans.items()}
    # From the page's first task to a second after the music came, the title
    # menu in between.
    figures["page start"] = tasks.longest(0, music_at + 1000 * SETTLE_SECONDS) if music_at is not None else None
    figures["mission fps"] = max(1000 * frames for _, _, frames in spans["mission busy"])
    figures["mission 1 start"] = tasks.longest(max(start["since"], tapped), start["at"])
    figures["mission 1 start on the wall clock"] = longest_task(page, max(start["since"], tapped), start["at"])
    figures["pause answer"] = answers[0] if answers else None
    figures["pause answer work"] = tasks.spent(answered, answered + answers[0]) if answers else None
    figures["errors"] = page.errors() + ([] if music_at is not None else
                                         [f"the music had not arrived {TITLE_TIMEOUT} s after the title menu"])
    page.close()
    return figures


def watched_starts(browser, page_folder, games_folders, rate):
    """The longest task at each later mission's start, from the recorded
    test games watched in the page side by side, each from a host of its own
    so that no two share a main thread, and the results screen's busy share
    from the game whose results stay up. Mission 1 is watched at full speed,
    and the CPU slowed down from its last second on."""
    servers = [serve(page_folder, games_folders, f"127.0.0.{2 + i}") for i in range(len(WATCHED_STARTS))]
    try:
        pages = {game: open_phone_page(browser, f"http://{server.server_address[0]}:{server.server_address[1]}"
                                                f"/index.html?play={game}", 1)
                 for game, server in zip(WATCHED_STARTS, servers)}
        figures, errors, slowed, windows, trace, marks = {}, [], set(), {}, None, {}
        deadline = time.monotonic() + PLAYBACK_TIMEOUT
        while len(windows) < len(WATCHED_STARTS) and time.monotonic() < deadline:
            for game, page in pages.items():
                starts = probe(page, "starts")
                if game not in slowed and probe(page, "frames") >= SLOW_FROM_FRAME:
                    if trace is None:
                        trace = page_trace.Trace(browser.port)
                        marks = {other: page_trace.mark(pages[other]) for other in pages}
                    page.call("Emulation.setCPUThrottlingRate", rate=rate)
                    slowed.add(game)
                if len(starts) >= 2 and game not in windows:
                    # The long task that ran up to the frame has been reported by now.
                    time.sleep(0.5)
                    windows[game] = (starts[1]["since"], starts[1]["at"], starts[1]["lastFrameBefore"])
            time.sleep(0.5)
        tasks = trace.stop() if trace else None
        for game, (since, until, results_from) in windows.items():
            mission = WATCHED_STARTS[game][1]
            figures[f"mission {mission} start"] = tasks.of(marks[game]).longest(since, until)
            figures[f"mission {mission} start on the wall clock"] = longest_task(pages[game], since, until)
            if game == LINGERING_GAME:
                results = (results_from + RESULTS_MARGINS[0], since - RESULTS_MARGINS[1])
                if results[1] - results[0] < 1000 * LINGERING_SECONDS / 2:
                    errors.append(f"the results screen of {game} was up {since - results_from:.0f} ms, not "
                                  f"{LINGERING_SECONDS} s")
                else:
                    figures["results busy"] = tasks.of(marks[game]).busy(*results)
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


def measure(page_folder, games_folders, references, out, rate, watched=True):
    server = serve(page_folder, games_folders)
    base = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    try:
        with devtools.Browser(sound_needs_a_gesture=True) as browser:
            figures = played_figures(browser, base, rate, references, out)
            if watched:
                later = watched_starts(browser, page_folder, games_folders, rate)
                figures["errors"] += later.pop("errors")
                figures.update(later)
    finally:
        server.shutdown()
    return figures


def describe(figures, rate):
    def share(name):
        busy = figures[name]
        return f"{100 * busy.processor:.1f} % ({100 * busy.tasks:.1f} % on the wall clock)"

    starts = ", ".join(f"{m}: {figures[f'mission {m} start']:.0f} ms "
                       f"({figures[f'mission {m} start on the wall clock']:.0f} ms)" for m in range(1, 5)
                       if f"mission {m} start" in figures)
    answer, work = figures["pause answer"], figures["pause answer work"]
    results = figures.get("results busy")
    start = figures.get("page start")
    return (f"at {rate}x slower (load average {os.getloadavg()[0]:.1f}): longest task from the page's load "
            f"through the music's arrival " + (f"{start:.0f} ms; " if start is not None else "unmeasured; ") +
            f"main thread busy on the title menu "
            f"{share('title busy')}, a briefing {share('briefing busy')}, the pause screen {share('pause busy')}, "
            f"the results screen " + (f"{100 * results:.1f} %, " if results is not None else "unmeasured, ") +
            f"mission 1 {share('mission busy')} at {figures['mission fps']:.1f} frames per second; longest task at "
            f"a mission's start {starts} (the wall clock's observer reports none under 50 ms); the pause screen "
            f"answered a tap in " + (f"{answer:.0f} ms, {work:.1f} ms of work" if answer is not None
                                      else "no time: it never did"))


def references_in(folder):
    return {n: frames.read_ppm(os.path.join(folder, n + ".ppm")) for n in ("title-bare", "briefing")}


def main(page_folder, games_folder, reference_folder, *rates):
    out = os.path.join(page_folder, "..", "browser-test")
    os.makedirs(out, exist_ok=True)
    for rate in rates or ("1", "4", "6"):
        figures = measure(page_folder, (games_folder, reference_folder), references_in(reference_folder), out,
                          float(rate))
        print(describe(figures, rate), flush=True)
        for error in figures["errors"]:
            print("  page error:", error)
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
