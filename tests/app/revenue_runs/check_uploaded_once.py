#!/usr/bin/env python3
"""Every paid impression's revenue record reaches the collector exactly once.

Three runs of the real executable on one fresh store, with a collector of our own on
127.0.0.1 (a port the system picks; the server stops when the check ends, and in any case
after the time limit):
  1. with the collector: a rewarded ad watched to the end, then a banner; the run uploads;
  2. without a collector: a banner's paid impressions stay pending in the log;
  3. with the collector again: the pending records go out at start.
Then: each run's reported records are all in the store's ad_revenue table, every row is
marked delivered, and the collector received every row's id once and nothing else.

usage: check_uploaded_once.py PASITO DATA_DIR
"""
import http.server
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import threading
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
TIME_LIMIT_S = 240


class Collector(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self):
        super().__init__(("127.0.0.1", 0), CollectorHandler)
        self.lock = threading.Lock()
        self.revenue = []  # (id, run) in arrival order, duplicates kept
        self.batches = 0
        self.run = 0


class CollectorHandler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        try:
            document = json.loads(body)
        except ValueError:
            self.send_response(400)
            self.end_headers()
            return
        with self.server.lock:
            self.server.batches += 1
            for record in document.get("ad_revenue", []):
                self.server.revenue.append((record["id"], self.server.run))
        self.send_response(200)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


def play(pasito, data, script, collector=None):
    command = [pasito, "--data-dir", data]
    if collector:
        command += ["--collector", collector]
    command += ["script", os.path.join(HERE, script)]
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=TIME_LIMIT_S)
    if done.returncode != 0:
        sys.exit(f"{script}: exit {done.returncode}\n{done.stdout[-3000:]}\n{done.stderr[-3000:]}")
    report = json.loads(done.stdout)
    reported = [s for s in report["steps"] if s["command"] == "dump-ad-revenue"][-1]["ad_revenue"]
    return reported


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    pasito, data = sys.argv[1], sys.argv[2]
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)

    collector = Collector()
    threading.Thread(target=collector.serve_forever, daemon=True).start()
    watchdog = threading.Timer(TIME_LIMIT_S, collector.shutdown)
    watchdog.daemon = True
    watchdog.start()
    address = f"http://127.0.0.1:{collector.server_address[1]}/collect"
    try:
        reported = []
        for run, (script, url) in enumerate(
            [("first_run.txt", address), ("second_run.txt", None), ("third_run.txt", address)],
            start=1,
        ):
            collector.run = run
            reported.append(play(pasito, data, script, url))
    finally:
        watchdog.cancel()
        collector.shutdown()
        collector.server_close()

    with sqlite3.connect(os.path.join(data, "events.sqlite")) as db:
        rows = db.execute("SELECT id, revenue, ad_type, delivered FROM ad_revenue ORDER BY seq").fetchall()

    failures = []
    counts = [len(r) for r in reported]
    if counts[0] == 0 or counts[1] == 0:
        failures.append(f"runs 1 and 2 should both report paid impressions; reported {counts}")
    if len(rows) != sum(counts):
        failures.append(f"{sum(counts)} records reported {counts}, {len(rows)} in the store")
    stored = [(round(r[1], 9), r[2] or "") for r in rows]
    expected = [(round(r["revenue"], 9), r["ad_type"]) for run in reported for r in run]
    if stored != expected:
        failures.append(f"stored records {stored} differ from the reported ones {expected}")
    pending = [r[0] for r in rows if not r[3]]
    if pending:
        failures.append(f"{len(pending)} records still pending after the last run")
    received = Counter(i for i, _ in collector.revenue)
    twice = {i: n for i, n in received.items() if n > 1}
    if twice:
        failures.append(f"records received more than once: {twice}")
    ids = {r[0] for r in rows}
    if set(received) != ids:
        failures.append(
            f"received {sorted(set(received) - ids)} not in the store, "
            f"missing {sorted(ids - set(received))}"
        )
    second_run_ids = {r[0] for r in rows[counts[0]:counts[0] + counts[1]]}
    late = {i for i, run in collector.revenue if i in second_run_ids and run != 3}
    if late:
        failures.append(f"second-run records not sent by the third run: {sorted(late)}")

    print(f"reported per run {counts}, stored {len(rows)}, received {len(collector.revenue)} "
          f"in {collector.batches} batches")
    if failures:
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main()
