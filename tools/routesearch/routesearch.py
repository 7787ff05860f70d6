#!/usr/bin/env python3
"""Finds a wait for a route by search with the headless game.

The route's first "wait ?" is tried with every value from FROM to TO in steps of STEP; for each the
route is played headless and Norix's position traced. A value is good when Norix gets past x = GOAL
before his first death. Prints the good values, or says that none was found.

  tools/routesearch/routesearch.py ROUTE GOAL FROM TO [STEP] [--norix build/bin/norix]
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

FRAME = re.compile(r"^frame (\d+)\s+NorixDark \(([-0-9.]+), ([-0-9.]+),")


def furthest(norix, route_text):
    """How far right Norix got before he first died (his position jumps back to the origin)."""
    with tempfile.TemporaryDirectory() as tmp:
        route = os.path.join(tmp, "try.route")
        with open(route, "w") as f:
            f.write(route_text)
        out = subprocess.run([norix, "--route", route, "--record", os.path.join(tmp, "try.replay"),
                              "--data-dir", tmp, "--trace", "NorixDark"],
                             capture_output=True, text=True, timeout=600).stdout
    best = -1e9
    for line in out.splitlines():
        m = FRAME.match(line)
        if not m:
            continue
        x, y = float(m.group(2)), float(m.group(3))
        if x == 0 and best > 5:  # the dead player's body is parked at the origin
            break
        best = max(best, x)
    return best


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("route")
    p.add_argument("goal", type=float)
    p.add_argument("lo", type=float)
    p.add_argument("hi", type=float)
    p.add_argument("step", type=float, nargs="?", default=0.05)
    p.add_argument("--norix", default="build/bin/norix")
    a = p.parse_args()
    text = open(a.route).read()
    if "wait ?" not in text:
        sys.exit("the route has no \"wait ?\" to search")
    good = []
    n = int(round((a.hi - a.lo) / a.step)) + 1
    for i in range(n):
        value = round(a.lo + i * a.step, 3)
        reached = furthest(a.norix, text.replace("wait ?", f"wait {value}", 1))
        ok = reached >= a.goal
        print(f"wait {value}: reached x = {reached:.2f}{'  good' if ok else ''}", flush=True)
        if ok:
            good.append(value)
    if not good:
        sys.exit("no wait in the range gets past the goal")
    print("good waits:", " ".join(str(v) for v in good))


if __name__ == "__main__":
    main()
