"""A page in headless chromium driven as a phone drives it: a phone's
screen and touch only, taps on the canvas at the game's pixels and on the
page's buttons by their labels; and the search of a canvas for what walked
into it."""
import json

# The page's buttons for what a phone has no keys for, by their labels.
BUTTON_LABELS = ("Artillery", "Pause", "Start", "Vol \u2212", "Vol +")

# How far apart two colours must be to count as a different picture there,
# and the fewest pixels that make a figure rather than a flicker.
COLOUR_DIFFERENCE = 60
SMALLEST_FIGURE = 30

RECT = """(() => {{
  const element = {0};
  if (!element || element.offsetParent === null) return null;
  const r = element.getBoundingClientRect();
  return {{left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height}};
}})()"""
BUTTON = "Array.from(document.querySelectorAll('#touch-buttons button')).find(b => b.textContent === {0})"


class PhonePage:
    def __init__(self, page):
        self.page = page

    def __getattr__(self, name):
        return getattr(self.page, name)

    def emulate(self, width, height):
        upright = width < height
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=3,
                  mobile=True, screenOrientation={"type": "portraitPrimary" if upright else "landscapePrimary",
                                                  "angle": 0 if upright else 90})
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result.get("result", {}).get("value")

    def rect(self, selector):
        return self.evaluate(RECT.format(f"document.querySelector({json.dumps(selector)})"))

    def rect_of_button(self, label):
        return self.evaluate(RECT.format(BUTTON.format(json.dumps(label))))

    def touch(self, x, y):
        """A finger down at the CSS point (x, y) and up again."""
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tap_button_while_clock_paused(self, label):
        """A finger down on the button while the page's clock stands still: the
        browser takes the touch in only as time moves, so the command is not
        waited for, and the page is given a millisecond."""
        r = self.rect_of_button(label)
        self.page.next_id += 1
        self.page.socket.send(json.dumps({"id": self.page.next_id, "method": "Input.dispatchTouchEvent", "params": {
            "type": "touchStart", "touchPoints": [{"x": r["left"] + r["width"] / 2, "y": r["top"] + r["height"] / 2}]}}))
        self.advance_clock(1)

    def tap_canvas(self, x, y):
        """A tap on the game's pixel (x, y) of the canvas, wherever it is shown."""
        r = self.rect("#screen")
        self.touch(r["left"] + (x + 0.5) * r["width"] / 320, r["top"] + (y + 0.5) * r["height"] / 240)

    def tap_button(self, label):
        r = self.rect_of_button(label)
        if r is None:
            raise AssertionError(f"no '{label}' button shown")
        self.touch(r["left"] + r["width"] / 2, r["top"] + r["height"] / 2)


def region(frame, box):
    left, top, right, bottom = box
    return b"".join(frame.rgb[3 * (y * frame.width + left):3 * (y * frame.width + right)] for y in range(top, bottom))


def differs(a, b, x, y):
    pa, pb = a.pixel(x, y), b.pixel(x, y)
    return sum(abs(pa[c] - pb[c]) for c in range(3)) > COLOUR_DIFFERENCE


def figures(before, after, box):
    """The groups of touching pixels inside box that differ between the frames."""
    left, top, right, bottom = box
    changed = {(x, y) for y in range(top, bottom) for x in range(left, right) if differs(before, after, x, y)}
    groups = []
    while changed:
        stack = [changed.pop()]
        group = []
        while stack:
            x, y = stack.pop()
            group.append((x, y))
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in changed:
                    changed.remove(n)
                    stack.append(n)
        groups.append(group)
    return groups


def newcomers(before, after, box):
    """How many figures wholly inside box are in `after` and not in `before`."""
    left, top, right, bottom = box
    return sum(1 for g in figures(before, after, box) if len(g) >= SMALLEST_FIGURE
               and all(left < x < right - 1 and top < y < bottom - 1 for x, y in g))


def find_newcomer(before, after, box):
    """The centre of the largest figure wholly inside box that is in `after`
    and not in `before`, or None."""
    left, top, right, bottom = box

    def whole(group):
        return all(left < x < right - 1 and top < y < bottom - 1 for x, y in group)

    found = [g for g in figures(before, after, box) if len(g) >= SMALLEST_FIGURE and whole(g)]
    if not found:
        return None
    largest = max(found, key=len)
    xs = [x for x, _ in largest]
    ys = [y for _, y in largest]
    return ((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)
