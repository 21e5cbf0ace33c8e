"""The best score the page keeps, for storage_test.py: two tabs of the page,
and a page left for another and come back to."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
from static_host import Host, KEPT_TIMEOUT, evaluate, plays, serve, visit  # noqa: E402




# The best as one tab saves it (the game writes its file; the page keeps it
# within a second), and as the page's storage holds it for every tab.
SAVE_BEST = """(() => {
  FS.writeFile('/saved/partida', new Uint8Array(new Int32Array([%d]).buffer));
})()"""
KEPT_BEST = """new Promise(resolve => {
  const opening = indexedDB.open('holdtheline-best', 1);
  // Not made here when the page has not made it.
  opening.onupgradeneeded = () => opening.transaction.abort();
  opening.onsuccess = () => {
    try {
      const reading = opening.result.transaction('best').objectStore('best').get('partida');
      reading.onsuccess = () => resolve(reading.result ?? null);
      reading.onerror = () => resolve(null);
    } catch (error) {
      resolve(null);
    }
  };
  opening.onerror = () => resolve(null);
})"""
FILE_BEST = """(() => {
  if (!FS.analyzePath('/saved/partida').exists) return null;
  const bytes = FS.readFile('/saved/partida');
  return new DataView(bytes.buffer, bytes.byteOffset, 4).getInt32(0, true);
})()"""


def wait_for_best(page, expression, best, what):
    deadline = time.monotonic() + KEPT_TIMEOUT
    found = None
    while time.monotonic() < deadline:
        found = evaluate(page, expression, await_promise=True)
        if found == best:
            return
        time.sleep(0.2)
    raise AssertionError(f"{what} is {found}, not {best}, after {KEPT_TIMEOUT} s")


def check_two_tabs(page_folder, references, out, failures):
    """Two tabs of the page, each with its own copy of the kept folder: the
    second saves a best lower than the one the first saved after the second
    had read its own, and the best kept, and the second tab's own file, are
    the higher; a tab opened after them plays with it."""
    Host.folder = page_folder
    server = serve()
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    try:
        with devtools.Browser() as browser:
            first = browser.page()
            visit(first, url, references, "first-tab", out)
            second = browser.new_page()
            visit(second, url, references, "second-tab", out)
            evaluate(first, SAVE_BEST % 150)
            wait_for_best(first, KEPT_BEST, 150, "the best the first tab kept")
            evaluate(second, SAVE_BEST % 120)
            wait_for_best(second, FILE_BEST, 150, "the second tab's best after it saved 120")
            wait_for_best(second, KEPT_BEST, 150, "the best kept after the second tab saved 120")
            third = browser.new_page()
            visit(third, url, references, "third-tab", out)
            wait_for_best(third, FILE_BEST, 150, "the best a tab opened after them reads")
            for name, page in (("first tab", first), ("second tab", second), ("third tab", third)):
                failures.extend(f"{name}: {e}" for e in page.errors())
    finally:
        server.shutdown()


# A save as the game makes one: written beside the best, then renamed over it.
SAVE_AS_THE_GAME = """(() => {
  FS.writeFile('/saved/partida.new-test', new Uint8Array(new Int32Array([%d]).buffer));
  FS.rename('/saved/partida.new-test', '/saved/partida');
})()"""
BACK_TIMEOUT = 15.0


def come_back(page):
    """Back to the page before in the tab's history; the reasons the browser
    gave for not keeping it in its back/forward cache, if it did not."""
    history = page.call("Page.getNavigationHistory")
    page.call("Page.navigateToHistoryEntry", entryId=history["entries"][history["currentIndex"] - 1]["id"])
    deadline = time.monotonic() + BACK_TIMEOUT
    while time.monotonic() < deadline:
        if evaluate(page, "window.htlLeftAt === undefined ? null : window.htlLeftAt") == "here":
            return None
        not_used = [e for e in page.events if e.get("method") == "Page.backForwardCacheNotUsed"]
        if not_used:
            return [r["reason"] for r in not_used[-1]["params"].get("notRestoredExplanations", [])]
        time.sleep(0.2)
    raise AssertionError(f"the page did not come back in {BACK_TIMEOUT} s")


def check_left_and_come_back(page_folder, references, out, failures):
    """A best saved as the game saves it is kept by the time the page is
    left for another; a change the page had not written back yet when it was
    left holds nothing up: the page it was left for starts and reads the
    best. Back, the page comes from the browser's back/forward cache as it
    was (nothing of it keeps it out), writes the change back and plays on."""
    Host.folder = page_folder
    server = serve()
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    try:
        with devtools.Browser() as browser:
            page = browser.page()
            visit(page, url, references, "left-page", out)
            evaluate(page, SAVE_AS_THE_GAME % 260)
            wait_for_best(page, KEPT_BEST, 260, "the best saved before the page was left")
            evaluate(page, "window.htlLeftAt = 'here'")
            evaluate(page, SAVE_BEST % 300)
            visit(page, url + "?visit=2", references, "page-left-for", out)
            read = evaluate(page, FILE_BEST)
            if read not in (260, 300):
                failures.append(f"the page left for read the best as {read}, not 260 (or 300, had the change "
                                "been written back before the page was left)")
            reasons = come_back(page)
            if reasons is not None:
                failures.append(f"the page was not kept in the back/forward cache: {reasons}")
            else:
                wait_for_best(page, KEPT_BEST, 300, "the best the page wrote back when it came back")
                plays(page, references, "come-back", out)
            failures.extend(page.errors())
    finally:
        server.shutdown()
