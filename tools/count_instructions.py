#!/usr/bin/env python3
"""Count the script workloads in instructions, in the engine and in Lua, Tcl and Python, in one run.

    count_instructions.py PROGRAM [WORKLOAD ...] [--jobs N] [--before OTHER_PROGRAM]

PROGRAM is qel_script_workload, which runs one event file's prologue once. Each language runs each
workload under callgrind, and the empty workload; the difference is the workload's count. The
engine's runs collect only inside Event::HandleEvent, which the driver calls once to raise the
prologue (callgrind's --toggle-collect; no workload raises another event, which would toggle the
collection off inside it), so that start-up, loading and leaving are not counted at all. The
other languages cannot be cut at one function of theirs: each runs as a whole program, and the
run of its empty workload, which starts the same interpreter, reads the same file and builds the
same records, is taken off. Each run is made twice and the smaller count kept. Instructions,
unlike times, hardly change with what else the machine is doing. Every language must print the
same result, so that each count is known to be of the same work. With --before, another build of
the engine's driver is counted in the same run, in a column of its own.

The targets: on each workload, fewer instructions than Tcl and than Python; over all of them, a
geometric mean within TARGET_VS_LUA times Lua's. Exits with failure when one is missed.
"""
import argparse
import math
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "benchmarks", "script")
# The language's own operations, then code as scenario libraries write it: user functions of several
# shapes, texts built with &, and loops over an array and over the units.
WORKLOADS = ["arithmetic", "strings", "arrays", "calls", "branches",
             "locals", "arguments", "nesting", "texts", "array_loops", "unit_loops"]
PEERS = ["Lua", "Tcl", "Python"]
TARGET_VS_LUA = 2.0
# The engine's handler of an event: the prologue, and nothing else, runs under it.
ENGINE_WORKLOAD = "qel::Event::HandleEvent*"
# Python's hashes are salted at every start unless fixed, which would change its counts from run to run.
ENVIRONMENT = dict(os.environ, PYTHONHASHSEED="0")


def command(language, workload, programs):
    if language in programs:
        return [programs[language], os.path.join(FOLDER, f"{workload}.eve")]
    if language == "Lua":
        return ["lua5.4", os.path.join(FOLDER, "workloads.lua"), workload, "once"]
    if language == "Tcl":
        return ["tclsh8.6", os.path.join(FOLDER, "workloads.tcl"), workload, "once"]
    # The interpreter itself, not a launcher script in front of it, which callgrind would count instead.
    return [sys.executable, os.path.join(FOLDER, "workloads.py"), workload, "once"]


def counted(arguments, engine):
    """The program's instructions (for the engine, those of its workload alone) and what it
    printed; None when it failed."""
    options = ["--collect-atstart=no", f"--toggle-collect={ENGINE_WORKLOAD}"] if engine else []
    # A temporary folder of its own, empty, so that what the other runs leave in theirs meanwhile
    # changes nothing that this run lists.
    with tempfile.TemporaryDirectory() as scratch:
        done = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", *options, *arguments],
                              capture_output=True, text=True, errors="replace", env=dict(ENVIRONMENT, TMPDIR=scratch))
    found = re.search(r"Collected\s*:\s*(\d+)", done.stderr)
    if done.returncode != 0 or not found:
        sys.stderr.write(f"{' '.join(arguments)} failed:\n{done.stderr[-2000:]}\n")
        return None
    return int(found.group(1)), done.stdout.strip()


def millions(count):
    return f"{count / 1e6:.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("workloads", nargs="*", default=WORKLOADS)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--before", help="another build of qel_script_workload, counted beside for comparison")
    arguments = parser.parse_args()
    programs = {"Qel": arguments.program}
    if arguments.before:
        programs["Before"] = arguments.before
    languages = [*programs, *PEERS]
    # Every run is made twice and its smaller count kept: a run beside others now and then counts
    # some millions more, in start-up or in the workload, and nothing can take a count below a run's own.
    runs = [(language, workload) for language in languages for workload in ["empty", *arguments.workloads]] * 2
    with ThreadPoolExecutor(arguments.jobs) as pool:
        counts = list(pool.map(lambda run: counted(command(*run, programs), run[0] in programs), runs))
    if any(result is None for result in counts):
        return 1
    results = {}
    for run, result in zip(runs, counts):
        if run not in results or result[0] < results[run][0]:
            results[run] = result

    missed = 0
    logs = {peer: 0.0 for peer in PEERS}
    print("instructions, in millions, of the workload alone")
    print(f"{'workload':12}" + "".join(f"{language:>10}" for language in languages) +
          "".join(f"{'vs ' + peer:>11}" for peer in PEERS) + "  verdict")
    for workload in arguments.workloads:
        printed = {results[(language, workload)][1] for language in languages}
        count = {language: results[(language, workload)][0] - results[(language, "empty")][0]
                 for language in languages}
        shares = {peer: count["Qel"] / count[peer] for peer in PEERS}
        for peer in PEERS:
            logs[peer] += math.log(shares[peer])
        behind = [peer for peer in ("Tcl", "Python") if shares[peer] >= 1]
        verdict = "ok" if not behind else "MISSED: not ahead of " + " and ".join(behind)
        if len(printed) != 1:
            verdict = "MISSED: the results differ " + " ".join(sorted(printed))
        missed += verdict != "ok"
        print(f"{workload:12}" + "".join(f"{millions(count[language]):>10}" for language in languages) +
              "".join(f"{shares[peer]:>11.2f}" for peer in PEERS) + f"  {verdict}")
    means = {peer: math.exp(logs[peer] / len(arguments.workloads)) for peer in PEERS}
    if arguments.before:
        before = math.exp(sum(math.log((results[("Before", w)][0] - results[("Before", "empty")][0]) /
                                       (results[("Lua", w)][0] - results[("Lua", "empty")][0]))
                              for w in arguments.workloads) / len(arguments.workloads))
        print(f"{'geometric mean of Before vs Lua':{12 + 10 * len(languages)}}{before:>11.2f}")
    verdict = "ok" if means["Lua"] <= TARGET_VS_LUA else f"MISSED: above {TARGET_VS_LUA} times Lua"
    missed += verdict != "ok"
    print(f"{'geometric mean':{12 + 10 * len(languages)}}" + "".join(f"{means[peer]:>11.2f}" for peer in PEERS) +
          f"  {verdict}")
    print("all targets met" if missed == 0 else f"{missed} missed")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
