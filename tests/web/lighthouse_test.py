#!/usr/bin/python3
"""The page as the board serves it (compressed), checked by Lighthouse
(npm's, tests/web/install-lighthouse.sh) as a phone sees it: its mobile run,
the processor four times slower and a slow 4G network, simulated. Best
practices must score 1.0 (no unload listener among them: none keeps the
page out of the browser's back/forward cache), and the page must be
eligible for that cache. The performance score, its total blocking time and
its longest tasks are printed and written to OUTPUT_FOLDER/lighthouse.txt,
not checked: Lighthouse works them out from the tasks' length on the wall
clock, which a busy machine stretches (the phone run checks the page's
start by processor time).

  lighthouse_test.py PAGE_FOLDER BOARD_BINARY OUTPUT_FOLDER
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
from board_page import Board  # noqa: E402

LIGHTHOUSE = os.environ.get("HTL_LIGHTHOUSE", os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "build-web", "test-tools", "lighthouse", "node_modules",
    ".bin", "lighthouse"))
RUN_TIMEOUT = 300


def chromium_flags():
    # The browser's own sandbox turned off only where it cannot start: as root.
    return [f for f in devtools.CHROMIUM_FLAGS if f not in ("--remote-debugging-port=0", "--window-size=1024,900")
            and (f != "--no-sandbox" or os.geteuid() == 0)]


def run_lighthouse(url, report):
    command = [LIGHTHOUSE, url, f"--chrome-path={shutil.which('chromium')}",
               "--chrome-flags=" + " ".join(chromium_flags()), "--form-factor=mobile",
               "--only-categories=performance,best-practices", "--output=json", f"--output-path={report}",
               "--quiet"]
    subprocess.run(command, check=True, timeout=RUN_TIMEOUT)
    with open(report) as f:
        return json.load(f)


def failing_audits(result, category):
    audits = result["audits"]
    return [f"{ref['id']}: {audits[ref['id']].get('displayValue') or audits[ref['id']]['title']}"
            for ref in result["categories"][category]["auditRefs"]
            if ref["weight"] > 0 and audits[ref["id"]].get("score") is not None and audits[ref["id"]]["score"] < 1]


def figures_of(result):
    audits = result["audits"]
    tasks = sorted(audits["long-tasks"]["details"].get("items", []), key=lambda t: -t["duration"])
    return [f"lighthouse: performance {result['categories']['performance']['score']:.2f}, best practices "
            f"{result['categories']['best-practices']['score']:.2f}; total blocking time "
            f"{audits['total-blocking-time']['displayValue']}, interactive {audits['interactive']['displayValue']}, "
            f"largest contentful paint {audits['largest-contentful-paint']['displayValue']}; longest tasks "
            + ", ".join(f"{t['duration']:.0f} ms at {t['startTime']:.0f} ms" for t in tasks[:3])
            + f" (load average {os.getloadavg()[0]:.1f})"]


def main(page_folder, board_binary, out):
    os.makedirs(out, exist_ok=True)
    folder = tempfile.mkdtemp(prefix="htl-lighthouse-")
    board = Board(board_binary, page_folder, folder)
    failures = []
    try:
        result = run_lighthouse(board.base + "index.html", os.path.join(out, "lighthouse.json"))
        if result.get("runtimeError"):
            failures.append(f"Lighthouse could not run the page: {result['runtimeError']}")
        else:
            best = result["categories"]["best-practices"]["score"]
            devtools.check(failures, best == 1, f"best practices score {best}: "
                           + "; ".join(failing_audits(result, "best-practices")))
            cache = result["audits"]["bf-cache"]
            devtools.check(failures, cache.get("score") == 1, "the page is kept out of the back/forward cache: "
                           + "; ".join(i.get("reason", "") for i in cache.get("details", {}).get("items", [])))
            with open(os.path.join(out, "lighthouse.txt"), "w") as f:
                f.write("\n".join(figures_of(result)) + "\n")
            print("\n".join(figures_of(result)))
    finally:
        board.stop()
        shutil.rmtree(folder, ignore_errors=True)
    print("lighthouse:", "failed" if failures else "passed")
    return devtools.exit_status(failures)


if __name__ == "__main__":
    devtools.run_test_script(main, __doc__, 3)
