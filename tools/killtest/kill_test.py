#!/usr/bin/env python3
"""Kill test: plays the headless game with --autoplay and kills it (SIGKILL) at a random moment,
again and again on the same data folder. After every kill the save file must be readable JSON and
must hold at least every level the game had reported finished: a kill may lose the level in play,
never a finished one.

    tools/killtest/kill_test.py --game build/app/lettrova --runs 1000
"""
import argparse
import json
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def saved_level(data_dir):
    """The last completed level in the save file; None when there is no file yet."""
    path = os.path.join(data_dir, "save.json")
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return json.loads(f.read())["save"].get("last_completed_level_number", 0)


def one_run(game, data_dir, rng, min_seconds, max_seconds):
    """Starts the game, kills it after a random time; returns the highest level it reported."""
    process = subprocess.Popen([game, "--headless", "--autoplay", "100000", "--data-dir", data_dir, "--seed",
                                str(rng.randrange(1 << 30))], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + rng.uniform(min_seconds, max_seconds)
    reported, pending = 0, b""
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            break
        ready, _, _ = select.select([process.stdout], [], [], left)
        if not ready:
            continue
        chunk = os.read(process.stdout.fileno(), 65536)
        if not chunk:
            break
        pending += chunk
        *lines, pending = pending.split(b"\n")
        for line in lines:
            if line.startswith(b"level "):
                reported = max(reported, int(line.split(b" ")[1].rstrip(b":")))
    process.send_signal(signal.SIGKILL)
    process.wait()
    return reported


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default="build/app/lettrova")
    parser.add_argument("--runs", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--min-seconds", type=float, default=0.05)
    parser.add_argument("--max-seconds", type=float, default=3.0)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    data_dir = tempfile.mkdtemp(prefix="lettrova-kill-")
    unreadable = lost = 0
    best = 0
    try:
        for run in range(args.runs):
            reported = one_run(args.game, data_dir, rng, args.min_seconds, args.max_seconds)
            best = max(best, reported)
            try:
                level = saved_level(data_dir)
            except (ValueError, KeyError, TypeError, AttributeError) as error:
                unreadable += 1
                print(f"run {run}: the save file is unreadable: {error}")
                shutil.copy(os.path.join(data_dir, "save.json"), os.path.join(data_dir, f"unreadable-{run}.json"))
                os.remove(os.path.join(data_dir, "save.json"))
                continue
            if (level or 0) < best:
                lost += 1
                print(f"run {run}: level {best} was reported finished, the save holds {level}")
            best = max(best, level or 0)
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    print(f"kill test: {args.runs} kills, {unreadable} unreadable saves, {lost} runs lost a finished level, "
          f"reached level {best}")
    return 0 if unreadable == 0 and lost == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
