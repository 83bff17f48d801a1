"""Headless Chromium, driven through its DevTools protocol, and a web server on 127.0.0.1 for it to
play the game from. Used by the browser tests and by the browser benchmark.

Chromium runs with a fresh profile that is removed afterwards, with everything it would do on its
own turned off (updates, background fetches, sync), so that every request it makes is the page's.
"""

import contextlib
import functools
import gzip
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket

CHROMIUM = os.environ.get("VANTOR_CHROMIUM", "/usr/bin/chromium")


@functools.lru_cache(maxsize=None)
def _gzipped(path, mtime):
    """A file compressed as a server would keep it compressed, once, rather than per request."""
    with open(path, "rb") as file:
        return gzip.compress(file.read(), compresslevel=9, mtime=0)


class _Handler(http.server.SimpleHTTPRequestHandler):
    """Serves a folder quietly; with gzip on, compresses what a client accepts compressed."""

    gzip = False

    def log_message(self, *args):
        pass

    def send_head(self):
        if not (self.gzip and "gzip" in self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        body = _gzipped(path, os.path.getmtime(path))
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return _Bytes(body)


class _Bytes:
    def __init__(self, body):
        self.body = body

    def read(self, *args):
        body, self.body = self.body, b""
        return body

    def close(self):
        pass


@contextlib.contextmanager
def serve(folder, compress=False):
    """Serves the folder on 127.0.0.1 at a free port; yields the address of its top."""
    handler = type("Handler", (_Handler,), {"gzip": compress})
    if compress:
        for top, _, files in os.walk(folder):
            for name in files:
                path = os.path.join(top, name)
                _gzipped(path, os.path.getmtime(path))
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(handler, directory=folder))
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
