#!/usr/bin/env python3
"""Finds the waits of a route by search with the headless game, so a route can be written by hand with
its timing left open. Usage: routesearch.py SPEC [--norix build/bin/norix] > ROUTE

SPEC is a route (see app/RouteInputSource.h) in which a line "?wait LO HI STEP GOAL" opens a segment that
runs to the next "?wait" or to the end: the smallest wait in LO..HI (in steps of STEP seconds) with which
Norix passes x = GOAL and is still alive two seconds after the segment's last command is chosen. Every
other line is copied as it stands. The route found is printed; the found waits and whether the whole
route completes its level are reported on standard error. Exit 1 when a segment has no working wait.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

TRACE = re.compile(r'frame (\d+)\s+NorixDark \(([-\d.]+), ([-\d.]+), ([-\d.]+)\)')


def run(norix, lines, folder):
    route = os.path.join(folder, 'try.route')
    with open(route, 'w') as f:
        f.write('\n'.join(lines) + '\n')
    out = subprocess.run([norix, '--route', route, '--record', os.path.join(folder, 'try.replay'),
                          '--trace', 'NorixDark'], capture_output=True, text=True).stdout
    points = [tuple(float(v) for v in m.groups()) for m in map(TRACE.match, out.split('\n')) if m]
    return points, 'completed after' in out and 'NOT completed' not in out


def alive_past(points, goal):
    # A dead Norix is parked far out along depth, or falls out of the level.
    if not points or any(z < -50 or y < -3 for _, x, y, z in points):
        return False
    return any(x >= goal - 0.05 for _, x, _, _ in points)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('spec')
    parser.add_argument('--norix', default=os.path.join('build', 'bin', 'norix'))
    args = parser.parse_args()
    spec = open(args.spec).read().split('\n')
    out = []
    with tempfile.TemporaryDirectory() as folder:
        i = 0
        while i < len(spec):
            line = spec[i]
            if not line.startswith('?wait'):
                out.append(line)
                i += 1
                continue
            lo, hi, step, goal = map(float, line.split()[1:5])
            segment = []
            i += 1
            while i < len(spec) and not spec[i].startswith('?wait'):
                segment.append(spec[i])
                i += 1
            found = None
            steps = int(round((hi - lo) / step)) if step > 0 else 0
            for k in range(steps + 1):
                wait = lo + k * step
                points, done = run(args.norix, out + ['wait %.2f' % wait] + segment + ['wait 2'], folder)
                if done or alive_past(points, goal):
                    found = wait
                    break
            if found is None:
                print('no wait in %g..%g reaches x = %g' % (lo, hi, goal), file=sys.stderr)
                print('\n'.join(out))
                return 1
            out += ['wait %.2f' % found] + segment
            print('wait %.2f reaches x = %g' % (found, goal), file=sys.stderr)
        print('\n'.join(out))
        _, done = run(args.norix, out, folder)
        print('the route completes its level' if done else 'the route does NOT complete its level', file=sys.stderr)
        return 0 if done else 1


if __name__ == '__main__':
    sys.exit(main())
