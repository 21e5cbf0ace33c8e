"""The main-thread tasks of every page of a headless chromium, from the
browser's own trace: when each began, in each page's own time, and the
processor time its thread spent in it.

A task's length on the wall clock grows with every other program the machine
runs; the processor time its thread spent in it does not. With the processor
slowed down by DevTools, the thread spends that time as a slower phone would
(chromium slows it down by keeping it busy in place of the phone's missing
speed), so the figures taken from it are the phone's, on a quiet machine or
a busy one."""
import json
import threading
import time
import urllib.request
import uuid

import websocket

CATEGORIES = "toplevel,blink.user_timing"
TASK = "ThreadControllerImpl::RunTask"
STOP_TIMEOUT = 120
START_SECONDS = 0.5


class Trace:
    """Traces the whole browser from its creation to stop()."""

    def __init__(self, port):
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/version") as response:
            url = json.load(response)["webSocketDebuggerUrl"]
        self.socket = websocket.create_connection(url, timeout=None)
        self.events = []
        self.complete = threading.Event()
        self.started = threading.Event()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self._send(1, "Tracing.start", categories=CATEGORIES, transferMode="ReportEvents")
        if not self.started.wait(STOP_TIMEOUT):
            raise AssertionError(f"chromium's trace did not start in {STOP_TIMEOUT} s")
        # The pages' processes take up the trace a moment after the browser.
        time.sleep(START_SECONDS)

    def _send(self, number, method, **params):
        self.socket.send(json.dumps({"id": number, "method": method, "params": params}))

    def _read(self):
        while not self.complete.is_set():
            try:
                message = json.loads(self.socket.recv())
            except (websocket.WebSocketException, OSError, ValueError):
                return
            if message.get("id") == 1:
                self.started.set()
            elif message.get("method") == "Tracing.dataCollected":
                self.events.extend(message["params"]["value"])
            elif message.get("method") == "Tracing.tracingComplete":
                self.complete.set()

    def stop(self):
        """Ends the trace; the pages' tasks, for Tasks.of()."""
        self._send(2, "Tracing.end")
        if not self.complete.wait(STOP_TIMEOUT):
            raise AssertionError(f"chromium's trace did not end in {STOP_TIMEOUT} s")
        self.socket.close()
        return Tasks(self.events)


def mark(page):
    """Puts a mark of its own in the page's time: what Tasks.of() finds the
    page's tasks by. Made while the trace runs."""
    name = f"htl-{uuid.uuid4().hex}"
    at = page.evaluate(f"performance.mark('{name}').startTime")
    return name, at


class Tasks:
    def __init__(self, events):
        self.events = events
        self.threads = {(e["pid"], e["tid"]): e["args"]["name"] for e in events
                        if e.get("ph") == "M" and e.get("name") == "thread_name"}

    def of(self, page_mark):
        """The page's main-thread tasks: (start in the page's milliseconds,
        processor milliseconds), in order."""
        name, at = page_mark
        found = next((e for e in self.events if e.get("name") == name and "ts" in e), None)
        if found is None:
            raise AssertionError("the page's mark is not in chromium's trace")
        main = next((key for key, thread in self.threads.items()
                     if key[0] == found["pid"] and thread == "CrRendererMain"), None)
        offset = found["ts"] / 1000.0 - at
        return PageTasks(sorted((e["ts"] / 1000.0 - offset, e.get("tdur", e["dur"]) / 1000.0)
                                for e in self.events
                                if e.get("ph") == "X" and e.get("name") == TASK and (e["pid"], e["tid"]) == main))


class PageTasks:
    def __init__(self, tasks):
        self.tasks = tasks

    def busy(self, since, until):
        """The share of since..until the page's main thread spent in tasks
        that began in it."""
        return self.spent(since, until) / (until - since) if until > since else 0.0

    def spent(self, since, until):
        """The processor milliseconds of the tasks that began in since..until."""
        return sum(took for start, took in self.tasks if since <= start < until)

    def longest(self, since, until):
        """The longest task that began in since..until, in milliseconds."""
        return max((took for start, took in self.tasks if since <= start < until), default=0.0)
