"""The script benchmarks' workloads in Python, each inside a function so that its names are fast.

    python3 workloads.py NAME          prints the nanoseconds of the fastest of five runs of that workload
    python3 workloads.py NAME once     runs it once and prints its result, for counting instructions
"""
import sys
import time


def empty():
    return 0


def arithmetic():
    s = 0
    for i in range(1, 1000001):
        s = (s * 7 + i) % 1000003
    return s


def strings():
    n = 0
    for i in range(1, 200001):
        w = "word" + str(i)
        n = n + len(w[2:6]) + (w.find("d1") + 1)
    return n


def arrays():
    a = {}
    for i in range(1, 200001):
        a[i % 5003] = i
    s = 0
    for i in range(1, 200001):
        s = s + a[(i * 7) % 5003]
    return s


def weigh(x, y):
    t = x * y + 1
    return t


def calls():
    s = 0
    for i in range(1, 200001):
        s = s + weigh(i, 3)
    return s


def branches():
    c = 0
    for i in range(1, 200001):
        k = (i * 7) % 9
        if k == 0:
            c = c + 1
        elif k == 1:
            c = c + 2
        elif k == 2:
            c = c + 3
        elif k == 3:
            c = c + 4
        elif k == 4:
            c = c + 5
        elif k == 5:
            c = c + 6
        elif k == 6:
            c = c + 7
        elif k == 7:
            c = c + 8
    return c


if __name__ == "__main__":
    workload = globals()[sys.argv[1]]
    if sys.argv[2:] == ["once"]:
        print(workload())
        sys.exit(0)
    workload()
    RUNS = 5
    best = None
    for _ in range(RUNS):
        start = time.perf_counter_ns()
        workload()
        elapsed = time.perf_counter_ns() - start
        best = elapsed if best is None else min(best, elapsed)
    print(best)
