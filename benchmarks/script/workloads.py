"""The script benchmarks' workloads in Python, each inside a function so that its names are fast.

    python3 workloads.py NAME    prints the nanoseconds of the fastest of five runs of that workload
"""
import sys
import time


def arithmetic():
    s = 0
    for i in range(1, 100001):
        s = s + i * 3 % 7 - i // 4 + 2.5
    return s


def strings():
    n = 0
    for i in range(1, 20001):
        w = "item" + str(i)
        t = (w + "-" + w[-2:])[:6]
        if t.find("m1") >= 0:
            n += 1
        n = n + len(t)
    return n


def arrays():
    a = {}
    for i in range(1, 100001):
        a[i] = i
    s = 0
    for i in range(1, 100001):
        s = s + a[i]
    return s


def weigh(x, y):
    t = x * y
    u = t + 1
    return u


def calls():
    s = 0
    for i in range(1, 20001):
        s = s + weigh(i, 3)
    return s


def branches():
    c = 0
    for i in range(1, 20001):
        k = i % 10
        match k:
            case 0: c += 1
            case 1: c += 2
            case 2: c += 3
            case 3: c += 4
            case 4: c += 5
            case 5: c += 6
            case 6: c += 7
            case 7: c += 8
            case _: c += 9
        if k == 0: c += 1
        elif k == 1: c += 2
        elif k == 2: c += 3
        elif k == 3: c += 4
        elif k == 4: c += 5
        elif k == 5: c += 6
        elif k == 6: c += 7
        elif k == 7: c += 8
        else: c += 9
    return c


if __name__ == "__main__":
    workload = globals()[sys.argv[1]]
    workload()
    RUNS = 5
    best = None
    for _ in range(RUNS):
        start = time.perf_counter_ns()
        workload()
        elapsed = time.perf_counter_ns() - start
        best = elapsed if best is None else min(best, elapsed)
    print(best)
