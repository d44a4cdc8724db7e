#!/usr/bin/env python3
"""Run every benchmark in a process of its own and show its figures beside its targets, in one table.

    run_benchmarks.py PROGRAM [FILTER] [--repetitions N]

Exits with failure when a benchmark crashes, hangs or misses a target. Each row is printed as soon as
its benchmark ends, and a benchmark that runs past TIMEOUT_S is stopped, so that one that waits for ever
cannot hide the others' results. With --repetitions, each benchmark runs that many times and its fastest
run is shown: on a busy machine, other work only ever adds time.

A benchmark names its targets as counters:
- "target_ns": the most for the iteration's time, or for its counter named "..._ns" (such as
  processor_ns) when it gives one;
- "target_bytes": the most for its counter named "..._bytes";
- "target_NAME" for any other counter NAME (such as allocations or vs_python_share): the most for it.
Counters named "..._percent" and "..._share" without a target are shown for information.
"""
import argparse
import json
import math
import os
import re
import signal
import subprocess
import sys

UNITS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
TIMEOUT_S = 120
NAME_WIDTH = 58


def names(program, pattern):
    listing = subprocess.run([program, "--benchmark_list_tests", f"--benchmark_filter={pattern}"],
                             check=True, capture_output=True, text=True, errors="replace").stdout
    return [line for line in listing.splitlines() if line]


def run_alone(program, name, repetitions):
    # In a session of its own, so that a hung benchmark is stopped with every program it started. What a
    # benchmark's engine writes may be in the scenario's encoding, not UTF-8.
    process = subprocess.Popen([program, f"--benchmark_filter=^{re.escape(name)}$", "--benchmark_format=json",
                                f"--benchmark_repetitions={repetitions}"],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace",
                               start_new_session=True)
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
    runs = [run for run in json.loads(stdout)["benchmarks"] if run.get("run_type") != "aggregate"]
    for run in runs:
        if run.get("error_occurred"):
            sys.stderr.write(f"{run['name']}: {run.get('error_message', 'failed')}\n")
            return None
    return fastest_of_each(runs)


def fastest_of_each(runs):
    """One run for each name, in the order they came: the fastest; for memory, the largest, since a
    later repetition starts from what the first one left."""
    chosen = {}
    for run in runs:
        key = run.get("run_name", run["name"])
        found = checks(run)
        figure = found[0][1] if found else measured_time(run)
        if "target_bytes" in run:
            figure = -figure
        if key not in chosen or figure < chosen[key][0]:
            chosen[key] = (figure, run)
    return [run for _, run in chosen.values()]


def shown_time(nanoseconds):
    """A time in the largest unit that keeps it above 1, so that fast and slow figures both read."""
    for unit in ("s", "ms", "us"):
        if nanoseconds >= UNITS[unit]:
            return f"{nanoseconds / UNITS[unit]:.3f} {unit}"
    return f"{nanoseconds:.3f} ns"


def shown_bytes(count):
    return f"{count / (1 << 20):.3f} MB"


def shown_count(value):
    return f"{value:.4g}"


def measured_time(run):
    counted = next((value for key, value in run.items() if key.endswith("_ns") and key != "target_ns"), None)
    return counted if counted is not None else run["real_time"] * UNITS[run["time_unit"]]


def measured_bytes(run):
    return next((value for key, value in run.items() if key.endswith("_bytes") and key != "target_bytes"), 0)


def checks(run):
    """Each target of the run as (what, measured, target, shown): the main one first."""
    found = []
    if "target_bytes" in run:
        found.append(("memory", measured_bytes(run), run["target_bytes"], shown_bytes))
    elif "target_ns" in run:
        found.append(("time", measured_time(run), run["target_ns"], shown_time))
    for key, target in run.items():
        if not key.startswith("target_") or key in ("target_ns", "target_bytes"):
            continue
        counter = key[len("target_"):]
        found.append((counter, run.get(counter, math.inf), target, shown_count))
    return found


def row(run):
    """The table's row for one run, and how many targets it missed."""
    found = checks(run)
    notes = []
    if found:
        what, value, most, shown = found[0]
        figure, target = shown(value), shown(most)
        if what not in ("time", "memory"):
            notes.append(f"measured: {what}")
    else:
        figure, target = shown_time(measured_time(run)), ""
    missed = [what for what, value, most, _ in found if value > most]
    verdict = ("MISSED " + ", ".join(missed) if missed else "ok") if found else ""
    notes += [f"{what} {shown(value)} (at most {shown(most)})" for what, value, most, shown in found[1:]]
    notes += [f"{key}={value:.4g}" for key, value in run.items()
              if (key.endswith("_percent") or key.endswith("_share")) and not key.startswith("target_")
              and f"target_{key}" not in run]
    line = f"{run['name']:{NAME_WIDTH}} {figure:>13} {target:>13}  {verdict:8}"
    if notes:
        line += "  " + "; ".join(notes)
    return line.rstrip(), len(missed)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("filter", nargs="?", default=".")
    parser.add_argument("--repetitions", type=int, default=1)
    arguments = parser.parse_args()
    failures = 0
    print(f"{'benchmark':{NAME_WIDTH}} {'measured':>13} {'target':>13}  verdict", flush=True)
    for name in names(arguments.program, arguments.filter):
        runs = run_alone(arguments.program, name, arguments.repetitions)
        if not runs:
            print(f"{name:{NAME_WIDTH}} {'CRASHED, HUNG OR FAILED':>27}", flush=True)
            failures += 1
            continue
        for run in runs:
            line, missed = row(run)
            failures += missed
            print(line, flush=True)
    print(f"{'all targets met' if failures == 0 else f'{failures} missed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
