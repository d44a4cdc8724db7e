#!/usr/bin/env python3
"""Run every benchmark in a process of its own and show its time beside its target.

    run_benchmarks.py PROGRAM [FILTER]

Exits with failure when a benchmark crashes, hangs or misses its target. Each line is printed as soon as
its benchmark ends, and a benchmark that runs past TIMEOUT_S is stopped, so that one that waits for ever
cannot hide the others' results. The target is compared with the
iteration's time, or with a counter named "..._ns" (such as processor_ns) when the benchmark gives one.
A benchmark of memory gives "target_bytes" instead, compared with its counter named "..._bytes".
"""
import json
import os
import re
import signal
import subprocess
import sys

UNITS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
TIMEOUT_S = 120


def names(program, pattern):
    listing = subprocess.run([program, "--benchmark_list_tests", f"--benchmark_filter={pattern}"],
                             check=True, capture_output=True, text=True).stdout
    return [line for line in listing.splitlines() if line]


def run_alone(program, name):
    # In a session of its own, so that a hung benchmark is stopped with every program it started.
    process = subprocess.Popen([program, f"--benchmark_filter=^{re.escape(name)}$", "--benchmark_format=json"],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, start_new_session=True)
    try:
        stdout, stderr = process.communicate(timeout=TIMEOUT_S)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        sys.stderr.write(f"{name} ran past {TIMEOUT_S} s\n")
        return None
    if process.returncode != 0:
        sys.stderr.write(stderr)
        return None
    return [run for run in json.loads(stdout)["benchmarks"] if run.get("run_type") != "aggregate"]


def shown_bytes(count):
    return f"{count / (1 << 20):10.3f} MB"


def shown(nanoseconds):
    """A time in the largest unit that keeps it above 1, so that fast and slow figures both read."""
    for unit in ("s", "ms", "us"):
        if nanoseconds >= UNITS[unit]:
            return f"{nanoseconds / UNITS[unit]:10.3f} {unit:2}"
    return f"{nanoseconds:10.3f} ns"


def report_bytes(run):
    """Prints a benchmark of memory; answers 1 when it missed its target."""
    measured = next((value for key, value in run.items() if key.endswith("_bytes") and key != "target_bytes"), 0)
    missed = measured > run["target_bytes"]
    verdict = "MISSED" if missed else "ok"
    print(f"{run['name']:60} {shown_bytes(measured)}  target {shown_bytes(run['target_bytes'])}  {verdict}", flush=True)
    return 1 if missed else 0


def main(program, pattern="."):
    failures = 0
    for name in names(program, pattern):
        runs = run_alone(program, name)
        if not runs:
            print(f"{name:60} CRASHED OR HUNG", flush=True)
            failures += 1
            continue
        for run in runs:
            if "target_bytes" in run:
                failures += report_bytes(run)
                continue
            measured = run["real_time"] * UNITS[run["time_unit"]]
            measured = next((value for key, value in run.items() if key.endswith("_ns") and key != "target_ns"),
                            measured)
            target = run.get("target_ns")
            verdict = ""
            extra = "".join(f"  {key}={value:.4g}" for key, value in run.items()
                            if key.endswith("_percent") or key.endswith("_share"))
            if target:
                verdict = "ok" if measured <= target else "MISSED"
                failures += measured > target
                verdict = f"target {shown(target)}  {verdict}"
            print(f"{run['name']:60} {shown(measured)}  {verdict}{extra}", flush=True)
    print(f"{'all targets met' if failures == 0 else f'{failures} missed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
