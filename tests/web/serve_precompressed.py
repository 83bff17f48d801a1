#!/usr/bin/env python3
"""The game's web server (scripts/lib/web_server.py) sends each browser the copy it takes: brotli
where it is taken, gzip where only gzip is, the file itself otherwise or where no copy was made,
always as the original's type; and a plain server sends the file itself whatever is asked.

Usage: serve_precompressed.py
"""

import os
import sys
import tempfile
import threading
import urllib.request

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib"))
import web_server  # noqa: E402

FILES = {"game.wasm": b"program", "game.wasm.br": b"brotli", "game.wasm.gz": b"gzip",
         "only.wasm": b"program", "only.wasm.gz": b"gzip", "index.html": b"<!doctype html>"}

# (precompressed, file, Accept-Encoding, the body sent, its Content-Encoding)
CASES = [
    (True, "game.wasm", "gzip, deflate, br, zstd", b"brotli", "br"),
    (True, "game.wasm", "gzip", b"gzip", "gzip"),
    (True, "game.wasm", "br;q=0, gzip;q=0.5", b"gzip", "gzip"),
    (True, "game.wasm", "*", b"brotli", "br"),
    (True, "game.wasm", "", b"program", None),
    (True, "game.wasm", "identity", b"program", None),
    (True, "only.wasm", "br", b"program", None),
    (True, "only.wasm", "br, gzip", b"gzip", "gzip"),
    (True, "", "br, gzip", b"<!doctype html>", None),
    (False, "game.wasm", "br, gzip", b"program", None),
]


def fetch(address, name, accept):
    request = urllib.request.Request(address + name, headers={"Accept-Encoding": accept})
    with urllib.request.urlopen(request) as answer:
        return answer.read(), answer.headers


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for name, body in FILES.items():
            with open(os.path.join(folder, name), "wb") as file:
                file.write(body)
        for precompressed in (True, False):
            with web_server.server(folder, 0, precompressed) as server:
                threading.Thread(target=server.serve_forever, daemon=True).start()
                address = "http://127.0.0.1:%d/" % server.server_address[1]
                for case in (c for c in CASES if c[0] == precompressed):
                    _, name, accept, body, encoding = case
                    sent, headers = fetch(address, name, accept)
                    wanted_type = "text/html" if name == "" else "application/wasm"
                    if (sent, headers.get("Content-Encoding"), headers.get_content_type()) != (body, encoding, wanted_type):
                        failures += 1
                        print("FAIL: %s: sent %r as %s, %s" % (case, sent, headers.get("Content-Encoding"),
                                                                headers.get_content_type()))
                server.shutdown()
    if failures:
        return 1
    print("all %d cases passed" % len(CASES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
