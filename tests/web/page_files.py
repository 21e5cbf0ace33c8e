"""The page's game files in headless chromium, for saved_game_test.py and
watched_games.py: chromium's downloads of the games saved from the page, and
clicks and taps on the page's buttons."""
import json
import os
import sys
import urllib.request

import websocket

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402

DOWNLOAD_TIMEOUT = 20.0


class Downloads:
    """Chromium's downloads, each under a name of its own in `folder`, told
    on the browser's own DevTools connection."""

    def __init__(self, browser, folder):
        with urllib.request.urlopen(f"http://127.0.0.1:{browser.port}/json/version") as response:
            url = json.load(response)["webSocketDebuggerUrl"]
        session = devtools.Page.__new__(devtools.Page)
        session.socket = websocket.create_connection(url, timeout=30)
        session.next_id = 0
        session.events = []
        session.call("Browser.setDownloadBehavior", behavior="allowAndName", downloadPath=folder, eventsEnabled=True)
        self.session, self.folder, self.port = session, folder, browser.port

    def next(self):
        """The next download's suggested name and bytes, once complete."""
        self.session.socket.settimeout(DOWNLOAD_TIMEOUT)
        began = self.session.wait_for_event("Browser.downloadWillBegin")["params"]
        while True:
            progress = self.session.wait_for_event("Browser.downloadProgress")["params"]
            if progress["guid"] == began["guid"] and progress["state"] in ("completed", "canceled"):
                break
        if progress["state"] != "completed":
            raise AssertionError(f"the download of {began['suggestedFilename']} was cancelled")
        with open(os.path.join(self.folder, began["guid"]), "rb") as f:
            return began["suggestedFilename"], f.read()

    def new_page(self):
        """A tab of its own, so that no page's clock or screen carries over."""
        target = self.session.call("Target.createTarget", url="about:blank")["targetId"]
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list") as response:
            url = next(t["webSocketDebuggerUrl"] for t in json.load(response) if t["id"] == target)
        page = devtools.Page(url)
        page.target = target
        return page

    def close_page(self, page):
        """Closes the tab: a tab left open would go on writing its own (empty)
        saved files over those of the next."""
        page.socket.close()
        self.session.call("Target.closeTarget", targetId=page.target)

    def unasked(self):
        """Downloads begun that no save asked for (a key pressing the button again)."""
        self.session.call("Browser.getVersion")
        return [e["params"]["suggestedFilename"] for e in self.session.events
                if e.get("method") == "Browser.downloadWillBegin"]

    def close(self):
        self.session.socket.close()


def evaluate(page, expression):
    result = page.call("Runtime.evaluate", expression=expression, returnByValue=True)
    return result.get("result", {}).get("value")


def click(page, selector):
    """A mouse click at the middle of the element, as a player makes it."""
    r = evaluate(page, f"""(() => {{ const r = document.querySelector({json.dumps(selector)}).getBoundingClientRect();
                                    return [r.left + r.width / 2, r.top + r.height / 2]; }})()""")
    for kind in ("mousePressed", "mouseReleased"):
        page.call("Input.dispatchMouseEvent", type=kind, x=r[0], y=r[1], button="left", clickCount=1)


def tap(page, selector):
    r = evaluate(page, f"""(() => {{ const r = document.querySelector({json.dumps(selector)}).getBoundingClientRect();
                                    return [r.left + r.width / 2, r.top + r.height / 2]; }})()""")
    page.touch(r[0], r[1])


def keep_best_score(page, best):
    """A best score as the game keeps it (four bytes, lowest first), written to
    the browser's storage as a visit before this one left it."""
    page.call("Runtime.evaluate", awaitPromise=True, expression=f"""new Promise((resolve, reject) => {{
        FS.writeFile('/saved/partida', new Uint8Array(new Int32Array([{best}]).buffer));
        FS.syncfs(false, error => error ? reject(error) : resolve());
    }})""")


def stored_best(page):
    return page.evaluate("""(() => {
        if (!FS.analyzePath('/saved/partida').exists) return null;
        const bytes = FS.readFile('/saved/partida');
        return bytes.length === 4 ? new Int32Array(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + 4))[0]
                                  : -bytes.length;
    })()""")
