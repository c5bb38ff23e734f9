#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""A benchmark, not a test: Lighthouse's mobile run (a slow tablet: the
CPU slowed four times, the network a slow 4G) on the web server's folder,
served from 127.0.0.1. For each folder given, so many runs, taken in turns
so that folders compared meet the same load; per run the performance score,
the total blocking time, the longest task while the page starts (of any
kind, and of the page's own work: the browser's making of a document takes
more than 100 ms here even for an empty page) and the bytes sent, then the
median of each:

    python3 tests/web/bench_lighthouse.py build-web/web/site [OTHER_SITE ...] [--runs 3] [--desktop] [--uncompressed]

The server sends a file's compressed copy beside it (index.html.gz) to a
browser that takes gzip, as nginx does with gzip_static; --uncompressed
sends the files as they are.

Lighthouse 12.2.3 comes from npm, from the lockfile beside this file, into
~/.cache/dornavel/lighthouse (once per machine); it drives Debian's Chromium.
Its throttling is simulated from the host's own timing: compare folders in
one call, on a quiet machine."""

import argparse
import functools
import http.server
import json
import os
import pathlib
import shutil
import statistics
import subprocess
import tempfile
import threading

HERE = pathlib.Path(__file__).resolve().parent
CACHE = pathlib.Path(os.environ.get("XDG_CACHE_HOME", pathlib.Path.home() / ".cache")) / "dornavel" / "lighthouse"


class Server(http.server.SimpleHTTPRequestHandler):
    """A school's web server as the README sets it up: a file's compressed
    copy beside it goes to a browser that takes gzip (nginx's gzip_static)."""

    compressed = True

    def log_message(self, *arguments):
        pass

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        packed = path.with_name(path.name + ".gz")
        if not (self.compressed and packed.is_file() and "gzip" in self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        body = packed.open("rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(packed.stat().st_size))
        self.end_headers()
        return body


def lighthouse():
    """The Lighthouse program, installed from the lockfile where it is not yet."""
    program = CACHE / "node_modules" / ".bin" / "lighthouse"
    lock = (HERE / "lighthouse" / "package-lock.json").read_bytes()
    if not program.exists() or (CACHE / "package-lock.json").read_bytes() != lock:
        CACHE.mkdir(parents=True, exist_ok=True)
        for name in ("package.json", "package-lock.json"):
            shutil.copy(HERE / "lighthouse" / name, CACHE / name)
        subprocess.run(["npm", "ci", "--no-audit", "--no-fund", "--silent"], cwd=CACHE, check=True)
    return program


def serve(site, compressed):
    handler = type("Handler", (Server,), {"compressed": compressed})
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(handler, directory=str(site)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def run(program, url, desktop):
    with tempfile.TemporaryDirectory() as scratch:
        out = pathlib.Path(scratch) / "report.json"
        subprocess.run([str(program), url, "--chrome-flags=--headless=new --no-sandbox", "--output=json",
                        f"--output-path={out}", "--quiet", *(["--preset=desktop"] if desktop else [])],
                       env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"}, check=True)
        report = json.loads(out.read_text(encoding="utf-8"))
    audits = report["audits"]
    tasks = audits["long-tasks"]["details"]["items"]
    return {
        "score": report["categories"]["performance"]["score"],
        "tbt": audits["total-blocking-time"]["numericValue"],
        "longest": max((task["duration"] for task in tasks), default=0),
        # The browser's own work for any page (creating the document and its
        # script context) is "Unattributable"; the page's work names its address.
        "page": max((task["duration"] for task in tasks if task["url"] != "Unattributable"), default=0),
        "bytes": audits["total-byte-weight"]["numericValue"],
        "scores": {name: category["score"] for name, category in report["categories"].items()},
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("sites", nargs="+", type=pathlib.Path)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--desktop", action="store_true")
    parser.add_argument("--uncompressed", action="store_true", help="send no compressed copies, as Python's server")
    arguments = parser.parse_args()
    program = lighthouse()
    servers = [serve(site, not arguments.uncompressed) for site in arguments.sites]
    results = {site: [] for site in arguments.sites}
    try:
        for _ in range(arguments.runs):
            for site, server in zip(arguments.sites, servers):
                result = run(program, f"http://127.0.0.1:{server.server_address[1]}/", arguments.desktop)
                results[site].append(result)
                print(f"{site}: performance {result['score']:.2f}, total blocking time {result['tbt']:.0f} ms, "
                      f"longest task {result['longest']:.0f} ms, of the page's own {result['page']:.0f} ms, "
                      f"{result['bytes']:.0f} bytes, {result['scores']}",
                      flush=True)
    finally:
        for server in servers:
            server.shutdown()
    for site, runs in results.items():
        print(f"{site}: median of {len(runs)}: performance {statistics.median(r['score'] for r in runs):.2f}, "
              f"total blocking time {statistics.median(r['tbt'] for r in runs):.0f} ms, "
              f"longest task {statistics.median(r['longest'] for r in runs):.0f} ms "
              f"(at most {max(r['longest'] for r in runs):.0f} ms), "
              f"of the page's own {statistics.median(r['page'] for r in runs):.0f} ms "
              f"(at most {max(r['page'] for r in runs):.0f} ms)")


if __name__ == "__main__":
    main()
