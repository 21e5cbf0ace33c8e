"""What the phone run asks of the page's costs on a phone four times slower
than this machine, and its check of them (phone_test.py)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import phone_figures  # noqa: E402
from devtools import check  # noqa: E402

# The recorded test games, which reach every mission.
GAMES_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
# At 4x slower: the main thread's busy share on a screen that waits for a
# tap and in a mission, the longest the page's start and a mission's start
# may freeze the page and the most work a waiting screen may do to answer a
# tap, in milliseconds. (The frames per second a mission shows are printed: on a
# busy machine the wall clock decides them.)
FIGURES_RATE = 4
WAITING_BUSY_LIMIT = 0.02
MISSION_BUSY_LIMIT = 0.15
START_TASK_LIMIT = 100
ANSWER_LIMIT = 30


def check_figures(page_folder, reference_folder, references, out, failures):
    """The page's costs on a phone four times slower than this machine. They
    are measured with the processor slowed down and printed; they are checked
    by the processor time the page's main thread spent at full speed, four
    times over, as a processor four times slower spends it. A slowed-down
    processor's figures grow with whatever else the machine runs, its trace's
    too (chromium slows a thread down by turns of the wall clock); processor
    time at full speed does not."""
    games = (GAMES_FOLDER, reference_folder)
    slowed = phone_figures.measure(page_folder, games, references, out, FIGURES_RATE)
    print("phone run:", phone_figures.describe(slowed, FIGURES_RATE), flush=True)
    figures = phone_figures.measure(page_folder, games, references, out, 1)
    print("phone run:", phone_figures.describe(figures, 1), flush=True)
    failures.extend(slowed["errors"] + figures["errors"])
    slower = f"at {FIGURES_RATE}x slower"
    for screen in ("title", "briefing", "pause"):
        busy = FIGURES_RATE * figures[f"{screen} busy"].processor
        check(failures, busy <= WAITING_BUSY_LIMIT, f"{slower} the {screen} screen keeps the main thread busy "
              f"{100 * busy:.1f} % of the time while it waits (at most {100 * WAITING_BUSY_LIMIT:.0f} %)")
    results = figures.get("results busy")
    check(failures, results is not None and FIGURES_RATE * results <= WAITING_BUSY_LIMIT,
          f"{slower} the results screen keeps the main thread busy {100 * FIGURES_RATE * (results or 0):.1f} % of "
          f"the time while it waits (at most {100 * WAITING_BUSY_LIMIT:.0f} %)")
    busy = FIGURES_RATE * figures["mission busy"].processor
    check(failures, busy <= MISSION_BUSY_LIMIT, f"{slower} mission 1 keeps the main thread busy {100 * busy:.1f} % "
          f"of the time (at most {100 * MISSION_BUSY_LIMIT:.0f} %)")
    work = figures["pause answer work"]
    check(failures, work is not None and FIGURES_RATE * work <= ANSWER_LIMIT,
          f"{slower} the pause screen does {FIGURES_RATE * (work or 0):.1f} ms of work to answer a tap "
          f"(at most {ANSWER_LIMIT})")
    start = figures.get("page start")
    check(failures, start is not None and FIGURES_RATE * start <= START_TASK_LIMIT,
          f"{slower} the page's start freezes it for {FIGURES_RATE * (start or 0):.0f} ms from its load through "
          f"the music's arrival (at most {START_TASK_LIMIT})")
    for mission in range(1, 5):
        longest = figures.get(f"mission {mission} start")
        check(failures, longest is not None and FIGURES_RATE * longest <= START_TASK_LIMIT,
              f"{slower} mission {mission}'s start freezes the page for "
              f"{FIGURES_RATE * (longest or 0):.0f} ms (at most {START_TASK_LIMIT})")
