"""A web server for the game's folder, as a static host should serve it: each file that has a
precompressed copy beside it (NAME.br, NAME.gz) is sent as that copy to a browser that takes its
encoding, brotli first, and the program goes as application/wasm, which streaming compilation
needs. Every file is checked again on each visit (their names stay the same from one version to
the next). Run by scripts/serve-web.sh; the browser tests serve the game with it too.

Usage: python3 web_server.py FOLDER PORT
"""

import functools
import http.server
import os
import sys

# Each precompressed copy's encoding and suffix, in the order they are preferred.
COPIES = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The encodings an Accept-Encoding header takes (those it gives a weight of 0 refused)."""
    taken = set()
    for part in header.split(","):
        name, _, weight = part.partition(";")
        weight = weight.replace(" ", "")
        if weight.startswith("q=") and float(weight[2:] or 0) == 0:
            continue
        if name.strip():
            taken.add(name.strip().lower())
    return taken


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}
    # False: the folder is served as a plain server serves it, copies and all.
    precompressed = True

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if self.precompressed and os.path.isfile(path):
            taken = accepted(self.headers.get("Accept-Encoding", ""))
            for encoding, suffix in COPIES:
                if (encoding in taken or "*" in taken) and os.path.isfile(path + suffix):
                    return self.send_copy(path, path + suffix, encoding)
        return super().send_head()

    def send_copy(self, path, copy, encoding):
        body = open(copy, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(int(os.path.getmtime(path))))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return body


def server(folder, port, precompressed=True):
    """A server of the folder on 127.0.0.1 (port 0: any free one), not yet serving."""
    handler = type("FolderHandler", (Handler,), {"precompressed": precompressed})
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(handler, directory=folder))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with server(sys.argv[1], int(sys.argv[2])) as running:
        try:
            running.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
