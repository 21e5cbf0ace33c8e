"""The page as an app kept for playing offline (phone_test.py): its
manifest and icons, and its service worker."""
import json
import struct
import time

from devtools import check

# The installed app's icons, in bytes.
ICON_LIMITS = {192: 50 * 1024, 512: 150 * 1024}
OFFLINE_TIMEOUT = 10.0


def check_manifest(page, failures):
    """The page can be installed: its manifest names the game, its icons at
    192 and 512 pixels, and a screen of its own."""
    manifest = page.call("Page.getAppManifest")
    check(failures, not manifest.get("errors") and manifest.get("data"),
          f"the web app manifest is missing or wrong: {manifest.get('errors')}")
    if not manifest.get("data"):
        return
    data = json.loads(manifest["data"])
    sizes = {icon.get("sizes") for icon in data.get("icons", [])}
    check(failures, data.get("name") == "Hold the Line" and {"192x192", "512x512"} <= sizes
          and data.get("display") in ("fullscreen", "standalone"),
          f"the web app manifest lacks the name, the icons or the display: {data}")
    for icon in data.get("icons", []):
        size = int(icon["sizes"].split("x")[0])
        png = page.evaluate(f"fetch({json.dumps(icon['src'])}).then(r => r.arrayBuffer())"
                            ".then(b => Array.from(new Uint8Array(b.slice(16, 24))))", await_promise=True)
        check(failures, png == list(struct.pack(">II", size, size)),
              f"{icon['src']} is not a {size} x {size} picture")
        length = page.evaluate(f"fetch({json.dumps(icon['src'])}).then(r => r.arrayBuffer()).then(b => b.byteLength)",
                               await_promise=True)
        if size in ICON_LIMITS:
            check(failures, length <= ICON_LIMITS[size],
                  f"{icon['src']} weighs {length} bytes (at most {ICON_LIMITS[size]})")


def wait_until_kept_for_offline(page, failures):
    """Until the service worker controls the page and has kept its files."""
    deadline = time.monotonic() + OFFLINE_TIMEOUT
    while time.monotonic() < deadline:
        if page.evaluate("navigator.serviceWorker.controller !== null"):
            return
        time.sleep(0.1)
    failures.append(f"no service worker kept the page in {OFFLINE_TIMEOUT} s")
