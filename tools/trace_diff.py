#!/usr/bin/env python3
"""Compares two state traces of `slicemint sim --trace`.

Usage: trace_diff.py A B [LABEL]
Exit 0 when every line matches; else 1, naming the first interval that
differs and which parts of the state differ there (objects, game, schedule,
physics, random), or where one trace ends early.
"""
import sys


def parse(path):
    rows = []
    with open(path) as f:
        for line in f:
            fields = line.split()
            if len(fields) < 3:
                continue
            parts = dict(p.split("=", 1) for p in fields[2:])
            rows.append((fields[0], fields[1], parts))
    return rows


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    a, b = parse(sys.argv[1]), parse(sys.argv[2])
    label = sys.argv[3] if len(sys.argv) > 3 else f"{sys.argv[1]} vs {sys.argv[2]}"
    if not a:
        print(f"{label}: {sys.argv[1]} holds no trace lines")
        return 1
    for (ia, ta, pa), (_, _, pb) in zip(a, b):
        if pa != pb:
            parts = [k for k in pa if k != "all" and pa.get(k) != pb.get(k)] or ["all"]
            print(f"{label}: first differs at interval {ia} (t={ta} s): {', '.join(parts)}")
            return 1
    if len(a) != len(b):
        print(f"{label}: same for {min(len(a), len(b))} intervals, then one trace ends "
              f"({len(a)} lines against {len(b)})")
        return 1
    print(f"{label}: same game for {len(a)} intervals")
    return 0


if __name__ == "__main__":
    sys.exit(main())
