#!/usr/bin/env python3
"""How often gomaru's moves in game records agree with GNU Go level 10, by move source.

    python3 bench/gtp/move_agreement.py [--until 40] [--show 20] strength-sgf/*.sgf

The records are those bench/gtp/strength.py writes with --stages: each of gomaru's moves
carries its source (selector, a rule list, the endgame fallback …) as the move's comment.
For every such move up to move --until, the position before it is given to GNU Go level 10,
which is asked `reg_genmove` and then `top_moves` (its best moves with their values). Per
source the script prints how many of gomaru's moves are among GNU Go's top moves and, for
those, the mean value given up against GNU Go's best (in GNU Go's points). A move missing
from the list is worse than every listed one; the first --show such moves are printed with
GNU Go's first three choices, to be looked at on the board."""

import argparse
import collections
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from gtpclient import gnugo, gomaru_colour, record_moves, vertex_of  # noqa: E402


def parse_top_moves(reply):
    """GNU Go's `top_moves` reply as {vertex: value}."""
    words = reply.split()
    return {words[k].upper(): float(words[k + 1]) for k in range(0, len(words) - 1, 2)}


class Tally:
    """Agreement counts per move source."""

    def __init__(self):
        self.moves = collections.Counter()
        self.listed = collections.Counter()
        self.loss = collections.Counter()
        self.misses = []

    def add(self, source, move, top, where):
        """Counts gomaru's move against GNU Go's top moves (an empty list counts nothing)."""
        if not top:
            return
        self.moves[source] += 1
        if move in top:
            self.listed[source] += 1
            self.loss[source] += max(top.values()) - top[move]
        else:
            best = sorted(top.items(), key=lambda kv: -kv[1])[:3]
            self.misses.append("%s move %d %s by %s; GNU Go: %s" % (
                where[0], where[1], move, source, ", ".join("%s %.1f" % kv for kv in best)))

    def lines(self):
        out = []
        total, listed = sum(self.moves.values()), sum(self.listed.values())
        for source, n in self.moves.most_common():
            k = self.listed[source]
            out.append("  %-18s %4d moves, in GNU Go's top moves %4d (%3.0f%%), mean loss when listed %.1f"
                       % (source, n, k, 100.0 * k / n, self.loss[source] / k if k else 0.0))
        out.insert(0, "moves judged: %d, in GNU Go's top moves %d (%.0f%%)"
                   % (total, listed, 100.0 * listed / total if total else 0.0))
        return out


def judge_record(path, judge, tally, until):
    """Replays one record into GNU Go and judges gomaru's commented moves up to move until."""
    text = open(path, encoding="utf-8").read()
    me = gomaru_colour(text)
    if me is None:
        return
    judge.ask("clear_board")
    for number, (colour, point, comment) in enumerate(record_moves(text), 1):
        name = "B" if colour == 1 else "W"
        if colour == me and comment and point is not None and number <= until:
            judge.ask("reg_genmove " + name)
            top = parse_top_moves(judge.ask("top_moves"))
            source = comment.split(" No")[0].split("--")[0].strip()
            tally.add(source, vertex_of(point).upper(), top, (os.path.basename(path), number))
        judge.ask("play %s %s" % (name, vertex_of(point)))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("records", nargs="+")
    ap.add_argument("--until", type=int, default=40, help="judge moves up to this move number")
    ap.add_argument("--show", type=int, default=20, help="print this many moves GNU Go does not list")
    args = ap.parse_args()
    judge = gnugo(10)
    judge.ask("boardsize 9")
    judge.ask("komi 5.5")
    tally = Tally()
    try:
        for path in args.records:
            judge_record(path, judge, tally, args.until)
    finally:
        judge.close()
    print("\n".join(tally.lines()))
    for line in tally.misses[:args.show]:
        print("  " + line)


if __name__ == "__main__":
    main()
