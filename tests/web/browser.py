"""Headless Chromium, driven through its DevTools protocol, and a web server on 127.0.0.1 for it to
play the game from. Used by the browser tests and by the browser benchmark.

Chromium runs with a fresh profile that is removed afterwards, with everything it would do on its
own turned off (updates, background fetches, sync), so that every request it makes is the page's.
"""

import contextlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zipfile

import websocket

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib"))
import web_server  # noqa: E402

CHROMIUM = os.environ.get("VANTOR_CHROMIUM", "/usr/bin/chromium")


@contextlib.contextmanager
def unpacked(zip_path):
    """The game's zip unpacked as a player unpacks it, into a scratch folder that is removed
    afterwards; yields the game's folder."""
    with tempfile.TemporaryDirectory(prefix="vantor-web-") as scratch:
        with zipfile.ZipFile(zip_path) as archive:
            archive.extractall(scratch)
        yield os.path.join(scratch, os.path.splitext(os.path.basename(zip_path))[0])


@contextlib.contextmanager
def serve(folder, compress=False):
    """Serves the folder on 127.0.0.1 at a free port, as a plain server does or, with compress,
    sending the precompressed copies the browser takes; yields the address of its top."""
    server = web_server.server(folder, 0, precompressed=compress)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield "http://127.0.0.1:%d/" % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()


class Page:
    """One tab of Chromium. Events arrive while commands are awaited and are kept in events."""

    def __init__(self, socket):
        self.socket = socket
        self.events = []
        self.next_id = 0

    def send(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message["result"]
            if "method" in message:
                self.events.append(message)

    def pump(self, seconds):
        """Takes in the events that arrive within the given time."""
        self.socket.settimeout(seconds)
        end = time.monotonic() + seconds
        try:
            while time.monotonic() < end:
                self.socket.settimeout(max(0.01, end - time.monotonic()))
                self.events.append(json.loads(self.socket.recv()))
        except websocket.WebSocketTimeoutException:
            pass
        finally:
            self.socket.settimeout(None)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, awaitPromise=True,
                           returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, check, seconds=10, step=0.05):
        """Waits up to the given time for check() to hold; returns whether it did."""
        end = time.monotonic() + seconds
        while True:
            if check():
                return True
            if time.monotonic() >= end:
                return False
            self.pump(step)

    def named(self, method):
        return [event["params"] for event in self.events if event.get("method") == method]


@contextlib.contextmanager
def chromium(device_pixel_ratio=1, flags=(), size=(1201, 900)):
    """Starts headless Chromium, with these flags besides its own; yields a Page on about:blank
    with the runtime, log, network and page events on. The page's width is odd and its height
    even, as the table's are, so that the table stands centred on whole pixels."""
    if not os.access(CHROMIUM, os.X_OK):
        raise FileNotFoundError(CHROMIUM)
    profile = tempfile.mkdtemp(prefix="vantor-chromium-")
    process = subprocess.Popen(
        [CHROMIUM, "--headless", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--disable-quic", "--disable-default-apps", "--disable-extensions",
         "--enable-unsafe-swiftshader", "--user-data-dir=" + profile,
         "--remote-debugging-port=0", "--window-size=%d,%d" % size,
         "--force-device-scale-factor=%g" % device_pixel_ratio, *flags, "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = None
    try:
        port_file = os.path.join(profile, "DevToolsActivePort")
        end = time.monotonic() + 30
        while not (os.path.exists(port_file) and open(port_file).read().count("\n") >= 1):
            if time.monotonic() > end or process.poll() is not None:
                raise RuntimeError("Chromium did not open its DevTools port")
            time.sleep(0.05)
        port = int(open(port_file).read().split()[0])
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port) as answer:
            targets = json.load(answer)
        target = next(t for t in targets if t["type"] == "page")
        socket = websocket.create_connection(target["webSocketDebuggerUrl"], suppress_origin=True)
        page = Page(socket)
        for domain in ("Runtime", "Log", "Network", "Page"):
            page.send(domain + ".enable")
        # The page's own size, whatever the window around it takes.
        page.send("Emulation.setDeviceMetricsOverride", width=size[0], height=size[1],
                  deviceScaleFactor=device_pixel_ratio, mobile=False)
        yield page
    finally:
        if socket is not None:
            socket.close()
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        shutil.rmtree(profile, ignore_errors=True)
