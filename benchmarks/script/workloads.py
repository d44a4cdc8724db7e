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


def weighted(base_, rate_):
    base = base_
    rate = rate_
    bonus = base * rate + 5
    return bonus * 2 - base


def locals():
    s = 0
    for i in range(1, 100001):
        s = s + weighted(i % 97, i % 13)
    return s


def within(value, low, high):
    if value < low:
        return low
    elif value > high:
        return high
    return value


def share(value, rate):
    return (value % 100) * rate + 1


def arguments():
    s = 0
    for i in range(1, 100001):
        s = s + within(i % 300, 20, 250) + share(i, 7)
    return s


def difference(a, b):
    if a > b:
        return a - b
    return b - a


def distance(x1, y1, x2, y2):
    dx = difference(x1, x2)
    dy = difference(y1, y2)
    return dx + dy


def nesting():
    s = 0
    for i in range(1, 50001):
        s = s + distance(i % 20, i % 17, 10, 8)
    return s


def list_line(name_, left_):
    name = name_
    left = left_
    return name + "：HP" + str(left) + "％・待機"


def texts():
    n = 0
    for i in range(1, 50001):
        line = list_line("量産機" + str(i % 10), i % 100)
        n = n + len(line)
    for i in range(1, 5001):
        report = ""
        for j in range(1, 11):
            report = report + "ユニット" + str(j) + "、"
        n = n + len(report)
    return n


def damage(hp):
    return 2000 - hp


def array_loops():
    durability = {}
    for i in range(1, 101):
        durability[i] = (i * 37) % 1500 + 500
    s = 0
    for _ in range(300):
        for i in range(1, 101):
            s = s + damage(durability[i])
        for k in durability:
            if durability[k] < 1000:
                s = s + k
    return s


class Unit:
    __slots__ = ("hp", "level")

    def __init__(self, hp, level):
        self.hp = hp
        self.level = level


# The allied units of the engine's run, as records: unit n has 500 + (n * 37) % 1500 HP and a
# pilot of level 1 + n % 30. Made before any workload runs, as the engine's are.
ALLIES = [Unit(500 + (n * 37) % 1500, 1 + n % 30) for n in range(1, 101)]


def unit_loops():
    s = 0
    for _ in range(300):
        for unit in ALLIES:
            if unit.hp < 1200:
                s = s + (2000 - unit.hp) + unit.level
    return s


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
