#!/usr/bin/env python3
"""Kill campaign: bot play killed with SIGKILL at random moments, then checked.

Each trial copies a saved game of some age (a fresh directory, minutes of
play, hours of play), starts `slicemint sim --bot greedy` on it and kills it
after a random delay, from the first milliseconds of start-up to seconds into
play. Just before the kill the process is stopped (SIGSTOP) and the stores
are read: what is committed at that moment is everything a kill may keep, so
after the kill the stores must hold exactly that. After each kill:

  - no file was moved aside (progress.db.broken-*), every analytics line reads;
    a kill while the file is first made may leave SQLite's -journal, which the
    next open rolls back (the re-run must then play on it);
  - SQLite's integrity check passes on a copy of the files as they were left;
  - the preferences and save-file rows are those committed before the kill,
    or one commit newer (a commit under way when the game stopped): every
    value flushed before the kill is present, no counter has gone back;
  - money equals the sum of its changes (diamondprice = TotalEarn - TotalSpend);
  - the stored line of pipes is contiguous and within the grid's capacity;
  - a re-run on the killed directory plays (exit 0, no file moved aside,
    money earned, the stores still consistent, no counter gone back).

Usage: tools/kill_campaign.py --binary build/slicemint [--trials 500] [--jobs 2]
Exit status 0 when every trial passes; failing trials are kept in WORK/failed.
"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

DB = "progress.db"
MONEY = "diamondprice"
EARN, SPEND = "TotalEarn", "TotalSpend"
# Counters that only ever grow while a game is played.
MONOTONIC = (EARN, SPEND, "Speedunit", "AddCoinunit", "ExpandPlatformunit", "MergeButtonunit")
GRID_START_STEP = 3
STORED_PIPES = 150


class TrialFailure(Exception):
    pass


def read_stores(directory, timeout=0.5):
    """The committed rows of both stores, or None when the file cannot be read
    now (a start-up still creating it holds an exclusive lock)."""
    path = os.path.join(directory, DB)
    if not os.path.exists(path):
        return {"prefs": {}, "savefile": {}}
    try:
        con = sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=timeout)
    except sqlite3.Error:
        return None
    try:
        tables = {r[0] for r in con.execute("SELECT name FROM sqlite_master WHERE type='table'")}
        prefs = {}
        if "prefs" in tables:
            prefs = {k: (t, v) for k, t, v in con.execute("SELECT key, type, value FROM prefs")}
        saves = {}
        if "savefile" in tables:
            saves = {(f, k): (t, v, y, z) for f, k, t, v, y, z in
                     con.execute("SELECT file, key, type, value, y, z FROM savefile")}
        return {"prefs": prefs, "savefile": saves}
    except sqlite3.Error:
        return None
    finally:
        con.close()


def integrity(directory):
    """Integrity check on a copy, so that the check's own recovery of the log
    does not stand in for the game's."""
    with tempfile.TemporaryDirectory(dir=os.path.dirname(directory)) as scratch:
        for suffix in ("", "-wal", "-shm", "-journal"):
            src = os.path.join(directory, DB + suffix)
            if os.path.exists(src):
                shutil.copy2(src, os.path.join(scratch, DB + suffix))
        if not os.path.exists(os.path.join(scratch, DB)):
            return "ok", read_stores(scratch)
        con = sqlite3.connect(os.path.join(scratch, DB))
        try:
            result = con.execute("PRAGMA integrity_check").fetchone()[0]
        finally:
            con.close()
        return result, read_stores(scratch)


def pref_value(stores, key, default=0):
    entry = stores["prefs"].get(key)
    return default if entry is None else entry[1]


def check_consistent(stores, where):
    """Money against its changes, and the stored line against the grid."""
    if MONEY in stores["prefs"]:
        money = float(pref_value(stores, MONEY))
        changes = float(pref_value(stores, EARN)) - float(pref_value(stores, SPEND))
        # The money is a float: beyond 2^24 its steps are wider than a coin.
        if abs(money - changes) > max(1.0, abs(money) * 1e-5):
            raise TrialFailure(f"{where}: money {money} is not the sum of its changes {changes}")
    levels = [int(pref_value(stores, f"added items {i}unit")) for i in range(STORED_PIPES)]
    length = next((i for i, v in enumerate(levels) if v == 0), STORED_PIPES)
    if any(levels[length:]):
        raise TrialFailure(f"{where}: stored line has a gap at {length}: {levels[:length + 5]}...")
    if any(v < 0 for v in levels):
        raise TrialFailure(f"{where}: stored line has a negative level")
    side = GRID_START_STEP + int(pref_value(stores, "ExpandPlatformunit"))
    if length > side * side:
        raise TrialFailure(f"{where}: stored line of {length} pipes on a grid of {side * side}")


def check_files(directory, where):
    names = os.listdir(directory)
    # A -journal left by a kill while the file was being made is SQLite's own
    # (the next open rolls it back); only the game's move aside is a failure.
    aside = [n for n in names if n.startswith(DB + ".broken")]
    if aside:
        raise TrialFailure(f"{where}: moved aside: {aside}")
    analytics = os.path.join(directory, "analytics.jsonl")
    if os.path.exists(analytics):
        with open(analytics, "rb") as f:
            for number, line in enumerate(f, 1):
                try:
                    json.loads(line)
                except ValueError:
                    raise TrialFailure(f"{where}: analytics.jsonl line {number} does not read: {line[:120]!r}")


class Campaign:
    def __init__(self, args):
        self.args = args
        self.binary = os.path.abspath(args.binary)
        self.work = os.path.abspath(args.work or tempfile.mkdtemp(prefix="slicemint-kill-"))
        self.ages = {}
        self.lock = threading.Lock()
        self.startup = 0.0
        self.results = []
        self.exact = 0  # stores after the kill exactly as read before it
        self.ahead = 0  # one commit newer (in flight when the game stopped)

    def sim(self, data, *extra, timeout=600):
        cmd = [self.binary, "sim", "--data", data, *extra]
        return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout, text=True)

    def make_ages(self):
        for hours in self.args.ages:
            name = "fresh" if hours == 0 else f"{hours:g}h"
            path = os.path.join(self.work, "ages", name)
            # A saved game already in WORK is kept: campaigns can go on from
            # the games of an earlier build, as players' games do.
            kept = os.path.exists(os.path.join(path, DB))
            os.makedirs(path, exist_ok=True)
            if hours > 0 and not kept:
                r = self.sim(path, "--bot", "greedy", "--hours", str(hours), "--seed", str(int(hours * 1000) + 1))
                if r.returncode != 0:
                    sys.exit(f"kill campaign: making the {name} saved game failed: {r.stderr.strip()}")
            if hours > 0:
                check_consistent(read_stores(path), f"saved game {name}")
            self.ages[name] = path
        # Start-up: opening the stores, loading the settings, building the
        # scene, up to the first frame; kills before this count as start-up.
        oldest = list(self.ages.values())[-1]
        probe = os.path.join(self.work, "probe")
        shutil.copytree(oldest, probe)
        began = time.monotonic()
        self.sim(probe, "--script", os.devnull)
        self.startup = time.monotonic() - began
        shutil.rmtree(probe)

    def trial(self, number):
        rng = random.Random(self.args.seed * 100003 + number)
        age = rng.choice(list(self.ages))
        directory = os.path.join(self.work, "trials", f"{number:05d}")
        shutil.copytree(self.ages[age], directory)
        # A fifth of the kills in the first moments: opening, recovery, scene.
        if rng.random() < 0.2:
            delay = rng.uniform(0, self.startup * 1.5)
        else:
            delay = rng.uniform(0, self.args.max_kill)
        seed = rng.randrange(1, 2**31)
        # A later clock now and then: the offline earnings are paid at start.
        day = rng.choice([None, "2027-01-02T10:00:00", "2027-03-01T08:30:00"])
        extra = ["--now", day] if day else []
        where = f"trial {number} ({age}, kill at {delay:.3f}s)"
        try:
            before_kill = self.kill_run(directory, delay, seed, extra, where)
            after_kill = self.check_after_kill(directory, before_kill, where)
            self.check_rerun(directory, after_kill, seed, where)
            outcome = None
            shutil.rmtree(directory)
        except TrialFailure as e:
            outcome = str(e)
            with open(os.path.join(directory, "FAILED.txt"), "w") as f:
                f.write(outcome + "\n")
            failed = os.path.join(self.work, "failed")
            os.makedirs(failed, exist_ok=True)
            shutil.move(directory, os.path.join(failed, os.path.basename(directory)))
        with self.lock:
            self.results.append((number, age, delay, outcome))
            if outcome:
                print(f"FAIL {outcome}", flush=True)
            elif self.args.verbose:
                print(f"ok   {where}", flush=True)

    def kill_run(self, directory, delay, seed, extra, where):
        cmd = [self.binary, "sim", "--data", directory, "--bot", "greedy", "--hours", "24", "--seed", str(seed), *extra]
        proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        time.sleep(delay)
        if proc.poll() is not None:
            raise TrialFailure(f"{where}: the game ended by itself ({proc.returncode}): "
                               f"{proc.stderr.read().decode(errors='replace')[-300:]}")
        os.kill(proc.pid, signal.SIGSTOP)
        # Stopped, it commits nothing more: what reads now is what must stay.
        committed = read_stores(directory)
        os.kill(proc.pid, signal.SIGKILL)
        proc.wait()
        proc.stderr.close()
        return committed

    def check_after_kill(self, directory, committed, where):
        check_files(directory, f"{where}, after the kill")
        result, after = integrity(directory)
        if result != "ok":
            raise TrialFailure(f"{where}: integrity check: {result}")
        if after is None:
            raise TrialFailure(f"{where}: the stores do not read after the kill")
        if committed is not None:
            self.compare_committed(committed, after, where)
        check_consistent(after, f"{where}, after the kill")
        return after

    def compare_committed(self, committed, after, where):
        """The rows after the kill against those read while the game was
        stopped. They are the same, or one commit newer: a commit whose last
        log frame is written but not yet published to readers counts on
        recovery. Then no row may vanish and no counter go back."""
        if after == committed:
            with self.lock:
                self.exact += 1
            return
        for table in ("prefs", "savefile"):
            gone = sorted(set(committed[table]) - set(after[table]))
            if gone:
                raise TrialFailure(f"{where}: {table} rows committed before the kill are gone: {gone[:3]}")
        for key in MONOTONIC:
            if float(pref_value(after, key)) < float(pref_value(committed, key)):
                raise TrialFailure(f"{where}: {key} committed as {pref_value(committed, key)} "
                                   f"is {pref_value(after, key)} after the kill")
        with self.lock:
            self.ahead += 1

    def check_rerun(self, directory, before, seed, where):
        """`before` is what the check after the kill read from a copy. The
        killed files themselves may not read in place: a kill while the file
        was first made leaves a hot journal, which only a writer (the re-run)
        may roll back."""
        dump = os.path.join(directory, "rerun.json")
        r = self.sim(directory, "--bot", "greedy", "--hours", str(self.args.rerun_hours), "--seed", str(seed + 1),
                     "--dump", dump)
        if r.returncode != 0:
            raise TrialFailure(f"{where}: the re-run failed ({r.returncode}): {r.stderr.strip()[-300:]}")
        check_files(directory, f"{where}, after the re-run")
        after = read_stores(directory)
        if after is None:
            raise TrialFailure(f"{where}: the stores do not read after the re-run")
        check_consistent(after, f"{where}, after the re-run")
        for key in MONOTONIC:
            if float(pref_value(after, key)) < float(pref_value(before, key)):
                raise TrialFailure(f"{where}: {key} went back in the re-run: "
                                   f"{pref_value(before, key)} -> {pref_value(after, key)}")
        if float(pref_value(after, EARN)) <= float(pref_value(before, EARN)):
            raise TrialFailure(f"{where}: the re-run earned nothing")
        with open(dump) as f:
            state = json.load(f)
        grid = state["grid"]
        if len(grid["pipes"]) > grid["capacity"]:
            raise TrialFailure(f"{where}: re-run ends with {len(grid['pipes'])} pipes on {grid['capacity']} slots")

    def run(self):
        os.makedirs(self.work, exist_ok=True)
        began = time.monotonic()
        self.make_ages()
        with concurrent.futures.ThreadPoolExecutor(max_workers=self.args.jobs) as pool:
            for future in [pool.submit(self.trial, n) for n in range(self.args.trials)]:
                future.result()
        failures = [r for r in self.results if r[3]]
        startup_kills = sum(1 for r in self.results if r[2] < self.startup)
        by_age = {a: sum(1 for r in self.results if r[1] == a) for a in self.ages}
        delays = [r[2] for r in self.results]
        print(f"kill campaign: {len(self.results)} trials, {len(failures)} failures; "
              f"saved games {', '.join(f'{a} x{n}' for a, n in by_age.items())}; "
              f"kills from {min(delays):.3f}s to {max(delays):.3f}s, {startup_kills} during start-up "
              f"(the first {self.startup:.3f}s); stores as read before the kill {self.exact}, "
              f"one commit newer {self.ahead}; {time.monotonic() - began:.0f}s")
        if failures:
            print(f"failed trials kept in {os.path.join(self.work, 'failed')}")
        elif not self.args.work:
            shutil.rmtree(self.work)
        return 1 if failures else 0


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--binary", required=True, help="the slicemint binary")
    p.add_argument("--trials", type=int, default=500)
    p.add_argument("--jobs", type=int, default=2, help="trials at a time (default 2)")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--ages", type=lambda s: [float(x) for x in s.split(",")], default=[0, 0.05, 0.5, 3],
                   help="hours of play of the saved games, comma-separated (0: fresh)")
    p.add_argument("--max-kill", type=float, default=3.0, help="latest kill, seconds after start")
    p.add_argument("--rerun-hours", type=float, default=0.02, help="hours of play of the re-run")
    p.add_argument("--work", help="keep everything here (default: a temporary directory, kept on failure)")
    p.add_argument("--verbose", action="store_true", help="a line for every trial")
    return Campaign(p.parse_args()).run()


if __name__ == "__main__":
    sys.exit(main())
