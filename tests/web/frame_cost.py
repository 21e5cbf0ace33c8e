#!/usr/bin/python3
"""What a mission frame costs the browser: plays mission 1 of the page for a
few seconds in headless chromium (Return on the title menu, fire on the
briefing, then nothing) and prints the page's script time (the game's
WebAssembly and the browser's SDL) per frame, from chromium's own counters.
For comparing builds of the page on one machine, not a test.

  frame_cost.py PAGE_FOLDER [SECONDS]
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402
import devtools  # noqa: E402

FRAME_SECONDS = 0.030


def script_seconds(page):
    metrics = page.call("Performance.getMetrics")["metrics"]
    return next(m["value"] for m in metrics if m["name"] == "ScriptDuration")


def main(page_folder, seconds="8"):
    server = browser_test.serve(page_folder)
    with devtools.Browser() as browser:
        page = browser.page()
        page.call("Performance.enable")
        page.navigate(f"http://127.0.0.1:{server.server_address[1]}/index.html")
        time.sleep(4)
        page.press(**browser_test.RETURN)
        time.sleep(1)
        page.press(**browser_test.FIRE)
        time.sleep(1)
        start, started = script_seconds(page), time.monotonic()
        time.sleep(float(seconds))
        spent, elapsed = script_seconds(page) - start, time.monotonic() - started
    server.shutdown()
    frames = elapsed / FRAME_SECONDS
    print(f"{1000 * spent / frames:.3f} ms of script per frame over {frames:.0f} frames")
    return 0


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
