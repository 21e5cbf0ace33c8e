#!/usr/bin/env python3
"""Loads a board on loopback and says how it held up:
  tools/board-load.py [--seconds 60] [--workers 1 2] [--build build]

For each number of checking workers, starts build/board/holdtheline-board on a
fresh SQLite board in a scratch folder; 8 clients send the recorded test games
as fast as the board takes them, two a second of them mutated copies (each a
new game, which its check plays to its end and refuses), while 8 others read
GET /board, 25 times a second each. Then it waits for
the queue to drain, at most two minutes, and checks that nothing was lost: every
game sent ends entered or refused with a reason, and the board's rows are
exactly the entered ones. Printed: games taken a second, GET /board p50 and
p99, frames checked a second. Loopback only, bounded in count and time; not a
test (docs/performance.md)."""

import argparse
import http.client
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import zlib

SENDERS = 8
# New games a second from each sender; the rest of what it sends are the
# test games again, which the board takes as the entries they already are.
# Eight senders' new games stay within what one worker checks, so that the
# queue drains.
NEW_GAMES_A_SECOND = 2
READERS = 8
READS_A_SECOND = 25
MOST_GAMES_A_SENDER = 25000
DRAIN_SECONDS = 120
BATCH_COPIES = 8
GAMES = ["mission1", "mission2", "mission3", "mission4", "mission2-format2", "mission4-format2"]


def mutated(game, rng):
    """The same game with another state checksum in its trailer and its CRC
    made right: a whole recording, new to the board, that plays to its end
    and is then refused."""
    data = bytearray(game)
    data[-8:-4] = rng.getrandbits(32).to_bytes(4, "little")
    data[-4:] = zlib.crc32(bytes(data[:-4])).to_bytes(4, "little")
    return bytes(data)


def start_board(binary, folder, workers):
    board = subprocess.Popen([binary, "--listen", "127.0.0.1:0", "--database", os.path.join(folder, "board.sqlite"),
                              "--workers", str(workers), "--games-per-minute", "1000000"],
                             stdout=subprocess.PIPE, text=True)
    line = board.stdout.readline()
    return board, int(line.rstrip().rstrip("/").rsplit(":", 1)[1])


def request(port, method, path, body=None):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    try:
        headers = {"Content-Type": "application/octet-stream"} if body is not None else {}
        connection.request(method, path, body=body, headers=headers)
        response = connection.getresponse()
        return response.status, response.read()
    finally:
        connection.close()


def send_games(port, games, until, seed, sent, lock):
    rng = random.Random(seed)
    next_new = time.monotonic()
    for _ in range(MOST_GAMES_A_SENDER):
        now = time.monotonic()
        if now >= until:
            return
        game = games[rng.randrange(len(games))]
        body = game
        if now >= next_new:
            body = mutated(game, rng)
            next_new += 1.0 / NEW_GAMES_A_SECOND
        status, answer = request(port, "POST", "/games?name=Load%20" + str(seed), body)
        if status == 202:
            with lock:
                sent.append(json.loads(answer)["id"])


def read_board(port, until, latencies, failures):
    period = 1.0 / READS_A_SECOND
    next_read = time.monotonic()
    while next_read < until:
        time.sleep(max(0.0, next_read - time.monotonic()))
        began = time.monotonic()
        status, _ = request(port, "GET", "/board")
        latencies.append(time.monotonic() - began)
        if status != 200:
            failures.append(status)
        next_read += period


def drained(port, ids):
    """Every game's end: entered ids, refused ids, and any not yet checked."""
    entered, refused, waiting = set(), set(), set()
    deadline = time.monotonic() + DRAIN_SECONDS
    frames = 0
    for game_id in sorted(ids):
        while True:
            _, body = request(port, "GET", "/games/%d" % game_id)
            game = json.loads(body)
            if game["state"] in ("entered", "refused") or time.monotonic() > deadline:
                break
            time.sleep(0.05)
        if game["state"] == "entered":
            entered.add(game_id)
        elif game["state"] == "refused" and game["reason"]:
            refused.add(game_id)
        else:
            waiting.add(game_id)
        frames += game["frames"] or 0
    return entered, refused, waiting, frames


def checking_speed(port, games, rng):
    """Frames checked a second with the queue full: a batch of new games
    sent at once and timed until the last is checked."""
    ids = [json.loads(request(port, "POST", "/games?name=Batch", mutated(game, rng))[1])["id"]
           for game in games * BATCH_COPIES]
    began = time.monotonic()
    entered, refused, waiting, frames = drained(port, ids)
    return frames / (time.monotonic() - began), not waiting


def board_rows(port):
    rows, offset = set(), 0
    while True:
        _, body = request(port, "GET", "/board?limit=100&offset=%d" % offset)
        entries = json.loads(body)["entries"]
        rows |= {entry["id"] for entry in entries}
        if len(entries) < 100:
            return rows
        offset += 100


def run(binary, games, workers, seconds):
    folder = tempfile.mkdtemp(prefix="htl-board-load-")
    board, port = start_board(binary, folder, workers)
    try:
        sent, lock, latencies, failures = [], threading.Lock(), [], []
        began = time.monotonic()
        until = began + seconds
        threads = [threading.Thread(target=send_games, args=(port, games, until, s, sent, lock)) for s in range(SENDERS)]
        threads += [threading.Thread(target=read_board, args=(port, until, latencies, failures)) for _ in range(READERS)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        sending = min(time.monotonic(), until) - began
        entered, refused, waiting, _ = drained(port, set(sent))
        rows = board_rows(port)
        speed, batch_checked = checking_speed(port, games, random.Random(workers))
        latencies.sort()
        p50 = statistics.median(latencies) * 1000
        p99 = latencies[int(len(latencies) * 0.99)] * 1000
        lost = len(waiting) > 0 or rows != entered or failures or not batch_checked
        print("%d worker%s: %d games taken in %.0f s (%.0f a second, %d of them new); GET /board %d times "
              "(%.0f a second), p50 %.1f ms, p99 %.1f ms; %d entered, %d refused, %d not checked, the board's rows "
              "%s the entered games%s; with the queue full, %.0f frames checked a second"
              % (workers, "" if workers == 1 else "s", len(sent), sending, len(sent) / sending, len(set(sent)),
                 len(latencies), len(latencies) / seconds, p50, p99, len(entered), len(refused), len(waiting),
                 "are" if rows == entered else "are NOT", "; %d reads failed" % len(failures) if failures else "",
                 speed))
        return not lost
    finally:
        board.terminate()
        board.wait()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seconds", type=int, default=60)
    parser.add_argument("--workers", type=int, nargs="+", default=[1, 2])
    parser.add_argument("--build", default="build")
    options = parser.parse_args()
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    binary = os.path.join(root, options.build, "board", "holdtheline-board")
    games = []
    for name in GAMES:
        with open(os.path.join(root, "tests", "data", name + ".htlgame"), "rb") as f:
            games.append(f.read())
    held = all(run(binary, games, workers, options.seconds) for workers in options.workers)
    print("nothing was lost" if held else "SOMETHING WAS LOST")
    return 0 if held else 1


if __name__ == "__main__":
    sys.exit(main())
