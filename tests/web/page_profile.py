#!/usr/bin/python3
"""Where the page's time goes on a phone: chromium's sampling profiler over
three stretches of the page played by taps with the CPU slowed down (the
title menu waiting, mission 1's start from the briefing's tap, and mission 1
played untouched), each printed as the functions that took the most of it,
by their own time. Build the page with `--profiling-funcs` in the linker's
flags so the WebAssembly's functions keep their names. For finding what to
make lighter, not a test.

  page_profile.py PAGE_FOLDER REFERENCE_FOLDER [RATE] [SECONDS]
"""
import collections
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402
import devtools  # noqa: E402
import phone_figures  # noqa: E402

SHOWN = 40


def own_times(profile):
    """Milliseconds of samples per function, by its own time."""
    nodes = {node["id"]: node for node in profile["nodes"]}
    counts = collections.Counter()
    for sample, delta in zip(profile["samples"], profile["timeDeltas"]):
        frame = nodes[sample]["callFrame"]
        name = frame["functionName"] or f"({frame['url'].rsplit('/', 1)[-1]}:{frame['lineNumber']})"
        counts[name] += delta / 1000.0
    return counts


def inclusive_times(profile):
    """Milliseconds of samples per function, with what it called."""
    nodes = {node["id"]: node for node in profile["nodes"]}
    parents = {child: node["id"] for node in profile["nodes"] for child in node.get("children", [])}
    counts = collections.Counter()
    for sample, delta in zip(profile["samples"], profile["timeDeltas"]):
        names, node = set(), sample
        while node is not None:
            names.add(nodes[node]["callFrame"]["functionName"] or "(anonymous)")
            node = parents.get(node)
        for name in names:
            counts[name] += delta / 1000.0
    return counts


def profiled(page, action, inclusive=False):
    page.call("Profiler.start")
    action()
    profile = page.call("Profiler.stop")["profile"]
    return inclusive_times(profile) if inclusive else own_times(profile)


def show(title, counts):
    total = sum(counts.values())
    busy = total - counts.get("(idle)", 0) - counts.get("(program)", 0)
    print(f"== {title}: {total:.0f} ms sampled, {busy:.0f} ms in script")
    for name, ms in counts.most_common(SHOWN):
        print(f"  {ms:8.1f} ms  {100 * ms / total:5.1f} %  {name}")


def main(page_folder, reference_folder, rate="4", seconds="5"):
    references = phone_figures.references_in(reference_folder)
    server = browser_test.serve(page_folder)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    with devtools.Browser(sound_needs_a_gesture=True) as browser:
        page = phone_figures.open_phone_page(browser, url, float(rate))
        page.call("Profiler.enable")
        page.call("Profiler.setSamplingInterval", interval=200)
        browser_test.wait_for_frame(page, references["title-bare"], phone_figures.TITLE_TIMEOUT, "profile-title", "/tmp")
        time.sleep(phone_figures.SETTLE_SECONDS)
        show("title menu", profiled(page, lambda: time.sleep(float(seconds))))
        page.tap_canvas(*phone_figures.START_ENTRY)
        browser_test.wait_for_frame(page, references["briefing"], phone_figures.SCREEN_TIMEOUT, "profile-briefing",
                                    "/tmp")
        time.sleep(phone_figures.SETTLE_SECONDS)

        def start():
            page.tap_canvas(*phone_figures.ANYWHERE)
            phone_figures.wait_for_starts(page, 1, 60)

        show("mission 1's start", profiled(page, start))
        show("mission 1's start, with what each function called", profiled(page, start, True))
        time.sleep(phone_figures.SETTLE_SECONDS)
        show("mission 1", profiled(page, lambda: time.sleep(float(seconds))))
        show("mission 1, with what each function called", profiled(page, lambda: time.sleep(float(seconds)), True))
    server.shutdown()
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
