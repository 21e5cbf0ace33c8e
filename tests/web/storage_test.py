#!/usr/bin/python3
"""What the browser keeps of the page, in headless chromium:

- a first visit: by the time the service worker has kept the page, every
  file was asked of the host once (the worker takes what the browser's
  cache holds when it is of the build);
- a returning visitor after a new build: the old build's files are served
  hours old, as a static host's Last-Modified lets a browser reuse them, and
  the new build follows with the same browser profile. The visit after the
  new build arrived lets its service worker keep it; the next one plays the
  new build, every file of it, online and with no network. A set of files
  that is not all of one build (a host still serving an older index.js) is
  refused, and the build kept before goes on serving, whole;
- two tabs of the page: a lower best saved by one after the other saved a
  higher one leaves the higher kept, in that tab too and in a tab opened
  after them;
- a page left for another and come back to: what it saved is kept by then,
  what it had not written back yet holds up neither the page it was left
  for nor its own return from the browser's back/forward cache, where
  nothing keeps it out;
- a browser with no IndexedDB at all: the page says once that the best score
  is not kept, and the title menu answers and a mission plays.

  storage_test.py PAGE_FOLDER REFERENCE_FOLDER OUTPUT_FOLDER

REFERENCE_FOLDER holds the desktop's title.ppm and briefing.ppm (written by
web_reference_frames); the canvas frames of the run land in OUTPUT_FOLDER.
"""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
import frames  # noqa: E402
from static_host import Host, KEPT_TIMEOUT, evaluate, plays, serve, visit  # noqa: E402
from storage_best import check_left_and_come_back, check_two_tabs  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# How old the first build's files are when it is served: a browser may
# reuse such files for a tenth of their age without asking again.
OLD_FILES_AGE = 10 * 3600

# What the page needs to play, each kept by its service worker.
PLAYED_FILES = ("/", "/index.html", "/index.js", "/index.wasm", "/index.data", "/music/pista2.ogg")

# The caches the page's origin holds.
CACHE_NAMES = "caches.keys()"

# The SHA-256 of every file kept in a cache, by its path.
KEPT_SUMS = """(async () => {
  const hex = b => Array.from(new Uint8Array(b), x => x.toString(16).padStart(2, '0')).join('');
  const cache = await caches.open(%s);
  const sums = {};
  for (const request of await cache.keys())
    sums[new URL(request.url).pathname] = hex(await crypto.subtle.digest('SHA-256',
      await (await cache.match(request)).arrayBuffer()));
  return sums;
})()"""

# The states of the service worker the page registers, as they come.
WATCH_THE_WORKER = """(() => {
  window.workerStates = [];
  const register = navigator.serviceWorker.register.bind(navigator.serviceWorker);
  navigator.serviceWorker.register = (...args) => register(...args).then(registration => {
    const worker = registration.installing || registration.waiting || registration.active;
    window.workerStates.push(worker.state);
    worker.addEventListener('statechange', () => window.workerStates.push(worker.state));
    return registration;
  });
})()"""
WORKER_STATES = "window.workerStates || []"


def final_worker_state(page):
    """The state the page's service worker ends in: "activated", or
    "redundant" when its install failed."""
    deadline = time.monotonic() + KEPT_TIMEOUT
    states = []
    while time.monotonic() < deadline:
        states = evaluate(page, WORKER_STATES)
        if states and states[-1] in ("redundant", "activated"):
            return states[-1]
        time.sleep(0.2)
    raise AssertionError(f"the page's service worker went through {states} in {KEPT_TIMEOUT} s")


NO_INDEXED_DB = "Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true});"
NOT_KEPT_LINE = ("holdtheline: the best score cannot be kept in this browser (it has no IndexedDB); "
                 "the game plays without it")




def make_build(page_folder, folder, mark, age):
    """A build of its own from the page: its index.html and index.js marked,
    its service worker written for its files as the build writes it, its
    files `age` seconds old. Returns the name of its cache."""
    shutil.copytree(page_folder, folder)
    with open(os.path.join(folder, "index.js"), "a") as f:
        f.write(f"\n;globalThis.htlBuild = '{mark}';\n")
    index = os.path.join(folder, "index.html")
    with open(index) as f:
        html = f.read()
    with open(index, "w") as f:
        f.write(html.replace("<head>", f'<head>\n<meta name="htl-build" content="{mark}">', 1))
    os.remove(os.path.join(folder, "serviceWorker.js"))
    subprocess.run(["cmake", f"-DPAGE_DIR={folder}", f"-DTEMPLATE={SOURCE}/web/serviceWorker.js.in",
                    "-P", f"{SOURCE}/cmake/webOffline.cmake"], check=True)
    when = time.time() - age
    for root, _, files in os.walk(folder):
        for name in files:
            os.utime(os.path.join(root, name), (when, when))
    with open(os.path.join(folder, "serviceWorker.js")) as f:
        return re.search(r"const cacheName = '([^']+)'", f.read()).group(1)


def sums_of(folder):
    sums = {}
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                sums["/" + os.path.relpath(path, folder)] = hashlib.sha256(f.read()).hexdigest()
    sums["/"] = sums["/index.html"]
    return sums




def wait_for_caches(page, wanted):
    """Until the origin's caches are exactly `wanted`."""
    deadline = time.monotonic() + KEPT_TIMEOUT
    names = None
    while time.monotonic() < deadline:
        names = evaluate(page, CACHE_NAMES, await_promise=True)
        if sorted(names) == sorted(wanted) and evaluate(page, "navigator.serviceWorker.controller !== null"):
            return
        time.sleep(0.2)
    raise AssertionError(f"the caches were {names}, not {wanted}, after {KEPT_TIMEOUT} s")




def check_returning_visitor(page_folder, references, out, failures):
    work = tempfile.mkdtemp(prefix="htl-builds-")
    server = None
    try:
        old_cache = make_build(page_folder, os.path.join(work, "old"), "old", OLD_FILES_AGE)
        new_folder = os.path.join(work, "new")
        # A minute old, so that the next build's files are newer to the second.
        new_cache = make_build(page_folder, new_folder, "new", 60)
        Host.folder = os.path.join(work, "old")
        server = serve()
        url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
        with devtools.Browser() as browser:
            page = browser.page()
            visit(page, url, references, "old-build", out)
            wait_for_caches(page, [old_cache])
            Host.folder = new_folder
            # The visit after the new build arrived still shows the old one,
            # while the new service worker keeps the new build.
            visit(page, url, references, "first-visit-after-the-new-build", out)
            wait_for_caches(page, [new_cache])
            marks = visit(page, url, references, "second-visit-after-the-new-build", out)
            if marks != {"html": "new", "js": "new"}:
                failures.append(f"the second visit after the new build ran index.html and index.js of {marks}")
            plays(page, references, "second-visit-after-the-new-build", out)
            kept = evaluate(page, KEPT_SUMS % json.dumps(new_cache), await_promise=True)
            built = sums_of(new_folder)
            wrong = sorted(p for p in kept if kept[p] != built.get(p))
            missing = sorted(p for p in PLAYED_FILES if p not in kept)
            if wrong or missing:
                failures.append(f"the new build's cache holds other builds' {wrong} and lacks {missing}")
            page.call("Network.enable")
            page.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                      uploadThroughput=-1)
            marks = visit(page, url, references, "offline-after-the-new-build", out)
            if marks != {"html": "new", "js": "new"}:
                failures.append(f"offline, the page ran index.html and index.js of {marks}")
            failures.extend(f"returning visitor: {e}" for e in page.errors() if "ERR_INTERNET_DISCONNECTED" not in e)
    finally:
        if server:
            server.shutdown()
        shutil.rmtree(work, ignore_errors=True)


def check_first_visit(page_folder, references, out, failures):
    """A first visit to a build just made (files a few seconds old, which a
    browser may not reuse without asking): by the time the service worker
    has kept the page, the music in, every file was asked for once."""
    work = tempfile.mkdtemp(prefix="htl-builds-")
    server = None
    try:
        cache = make_build(page_folder, os.path.join(work, "fresh"), "fresh", 0)
        Host.folder = os.path.join(work, "fresh")
        Host.asked, Host.sent = {}, 0
        server = serve()
        with devtools.Browser() as browser:
            page = browser.page()
            visit(page, f"http://127.0.0.1:{server.server_address[1]}/index.html", references, "first-visit", out)
            wait_for_caches(page, [cache])
            twice = {path: count for path, count in Host.asked.items() if count > 1}
            print(f"storage: a first visit asked for {sum(Host.asked.values())} files, {Host.sent} bytes")
            if twice:
                failures.append(f"a first visit asked for files more than once: {twice}")
    finally:
        if server:
            server.shutdown()
        shutil.rmtree(work, ignore_errors=True)


def check_mixed_build_refused(page_folder, references, out, failures):
    """A newer build whose host still serves the build before's index.js:
    the page plays what it was served, and its service worker keeps none of
    it."""
    work = tempfile.mkdtemp(prefix="htl-builds-")
    server = None
    try:
        make_build(page_folder, os.path.join(work, "before"), "before", 60)
        mixed_folder = os.path.join(work, "mixed")
        make_build(page_folder, mixed_folder, "newer", 0)
        shutil.copy(os.path.join(work, "before", "index.js"), os.path.join(mixed_folder, "index.js"))
        Host.folder = mixed_folder
        server = serve()
        with devtools.Browser() as browser:
            page = browser.page()
            page.call("Page.addScriptToEvaluateOnNewDocument", source=WATCH_THE_WORKER)
            visit(page, f"http://127.0.0.1:{server.server_address[1]}/index.html", references, "mixed-build", out)
            state = final_worker_state(page)
            if state != "redundant":
                failures.append(f"a set of files not all of one build was kept: its service worker ended {state}")
            names = evaluate(page, CACHE_NAMES, await_promise=True)
            if names:
                failures.append(f"a set of files not all of one build left the caches {names}")
    finally:
        if server:
            server.shutdown()
        shutil.rmtree(work, ignore_errors=True)


def check_without_indexed_db(page_folder, references, out, failures):
    Host.folder = page_folder
    server = serve()
    try:
        with devtools.Browser() as browser:
            page = browser.page()
            page.call("Page.addScriptToEvaluateOnNewDocument", source=NO_INDEXED_DB)
            visit(page, f"http://127.0.0.1:{server.server_address[1]}/index.html", references, "no-indexeddb", out)
            plays(page, references, "no-indexeddb", out)
            errors = page.errors()
            if errors != ["console: " + NOT_KEPT_LINE]:
                failures.append(f"without IndexedDB the console showed {errors}, expected the one line "
                                f"{NOT_KEPT_LINE!r}")
    finally:
        server.shutdown()


def main(page_folder, reference_folder, out):
    os.makedirs(out, exist_ok=True)
    references = {n: frames.read_ppm(os.path.join(reference_folder, n + ".ppm")) for n in ("title", "briefing")}
    failures = []
    for check in (check_first_visit, check_returning_visitor, check_mixed_build_refused, check_two_tabs,
                  check_left_and_come_back, check_without_indexed_db):
        try:
            check(page_folder, references, out, failures)
        except AssertionError as error:
            failures.append(f"{check.__name__}: {error}")
    print("storage: a first visit, a returning visitor, a build not whole, two tabs, a page left and come back "
          "to, a browser without IndexedDB: "
          + ("passed" if not failures else f"{len(failures)} failures"))
    return devtools.exit_status(failures)


if __name__ == "__main__":
    devtools.run_test_script(main, __doc__, 3)
