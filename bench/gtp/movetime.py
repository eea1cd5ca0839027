#!/usr/bin/env python3
"""Move-time benchmark: seconds per genmove of gomaru-gtp at each level on the fixed
positions of positions.txt, side by side with GNU Go level 1 and level 10 on the same
positions in the same run. Times are wall-clock around the genmove round trip (the pipe
costs the same for every engine); the verdict is the ratio to GNU Go, not the seconds."""

import argparse
import os
import statistics
import time

from gtpclient import default_engine, gnugo, gomaru


def read_positions(path):
    out = []
    with open(path) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, moves = line.rstrip("\n").split("\t")
                out.append((name, moves.split()))
    return out


def percentile(values, q):
    """Nearest-rank percentile."""
    ordered = sorted(values)
    k = max(0, min(len(ordered) - 1, int(-(-q * len(ordered) // 100)) - 1))
    return ordered[k]


def time_engine(engine, positions, repetitions):
    """Seconds of every genmove: each position set up from scratch, the side to move asked."""
    times = []
    for _ in range(repetitions):
        for _, moves in positions:
            for cmd in ("boardsize 9", "clear_board", "komi 5.5"):
                engine.ask(cmd)
            for i, v in enumerate(moves):
                engine.ask("play %s %s" % ("bw"[i % 2], v))
            colour = "bw"[len(moves) % 2]
            start = time.perf_counter()
            engine.ask("genmove " + colour)
            times.append(time.perf_counter() - start)
    return times


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--levels", default="1,2,3,4,5,6,7", help="gomaru levels, comma separated")
    ap.add_argument("--repetitions", type=int, default=3)
    ap.add_argument("--positions", default=os.path.join(here, "positions.txt"))
    ap.add_argument("--engine", default=default_engine(), help="path of gomaru-gtp")
    args = ap.parse_args()

    positions = read_positions(args.positions)
    rows = []
    for level in (1, 10):
        e = gnugo(level)
        rows.append((e.name, time_engine(e, positions, args.repetitions)))
        e.close()
    for level in [int(x) for x in args.levels.split(",")]:
        e = gomaru(args.engine, level, 1)
        rows.append((e.name, time_engine(e, positions, args.repetitions)))
        e.close()

    ref1, ref10 = statistics.median(rows[0][1]), statistics.median(rows[1][1])
    print("move-time benchmark: %d positions x %d repetitions; seconds per genmove; ratios = median / GNU Go median"
          % (len(positions), args.repetitions))
    print("%-16s %5s %10s %10s %14s %15s" % ("engine", "moves", "median s", "p95 s", "x gnugo lvl 1", "x gnugo lvl 10"))
    for name, times in rows:
        med = statistics.median(times)
        print("%-16s %5d %10.6f %10.6f %14.4f %15.4f"
              % (name, len(times), med, percentile(times, 95), med / ref1, med / ref10))


if __name__ == "__main__":
    main()
