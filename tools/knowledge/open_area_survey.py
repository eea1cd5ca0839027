#!/usr/bin/env python3
"""Which point GNU Go (level 10) takes in an empty part of the board: the survey behind
the open-area records of pattern2 (patterns.py, open_area_records).

    open_area_survey.py [--from 5] [--until 34] RECORD.sgf ...

Replays game records into GNU Go and, at every other move in the given range where one of
the boxes below lies empty in some orientation, asks `reg_genmove` and `top_moves` for the
side to move. Per box it prints the points (row, column from the box's corner, drawn at the
top-left) that GNU Go lists most often, with how often the point is GNU Go's first choice,
how often it is listed at all, and the mean value it gives up against GNU Go's best.
"""
import argparse
import collections
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'bench', 'gtp'))
from gtpclient import gnugo, record_moves, vertex_of  # noqa: E402
from move_agreement import parse_top_moves  # noqa: E402

# Boxes drawn at the top-left corner (rows, columns 1..9); the survey turns them to all
# eight orientations of the board.
BOXES = {
    'quarter 5x5': [(r, c) for r in range(1, 6) for c in range(1, 6)],
    'corner 4x5': [(r, c) for r in range(1, 5) for c in range(1, 6)],
    'corner 4x4': [(r, c) for r in range(1, 5) for c in range(1, 5)],
    'corner 3x5': [(r, c) for r in range(1, 4) for c in range(1, 6)],
    'side 4x7': [(r, c) for r in range(1, 5) for c in range(2, 9)],
    'side 4x5': [(r, c) for r in range(1, 5) for c in range(3, 8)],
    'side 3x5': [(r, c) for r in range(1, 4) for c in range(3, 8)],
    'side 3x4': [(r, c) for r in range(1, 4) for c in range(3, 7)],
}


def turned(r, c, t):
    """(r, c) under symmetry t of the 9x9 board: bit 4 transposes, 1 and 2 mirror."""
    if t & 4:
        r, c = c, r
    if t & 1:
        r = 10 - r
    if t & 2:
        c = 10 - c
    return r, c


def rc_of(vertex):
    return 10 - int(vertex[1:]), 'ABCDEFGHJ'.index(vertex[0].upper()) + 1


def stones_of(judge):
    stones = set()
    for colour in ('black', 'white'):
        stones.update(rc_of(v) for v in judge.ask('list_stones ' + colour).split())
    return stones


def empty_boxes(stones):
    """(box name, symmetry) for every distinct placement of a box that holds no stone."""
    for name, cells in BOXES.items():
        seen = set()
        for t in range(8):
            placed = frozenset(turned(r, c, t) for r, c in cells)
            if placed not in seen and not placed & stones:
                seen.add(placed)
                yield name, t


def survey(paths, first, last):
    """Per box and drawn point: [first choice, listed, summed loss], and the box count."""
    stats = collections.defaultdict(lambda: collections.defaultdict(lambda: [0, 0, 0.0]))
    boxes = collections.Counter()
    judge = gnugo(10)
    judge.ask('boardsize 9')
    judge.ask('komi 5.5')
    try:
        for path in paths:
            judge.ask('clear_board')
            for number, (colour, point, _) in enumerate(record_moves(open(path, encoding='utf-8').read()), 1):
                name = 'B' if colour == 1 else 'W'
                if first <= number <= last and number % 2 == first % 2:
                    found = list(empty_boxes(stones_of(judge)))
                    if found:
                        judge.ask('reg_genmove ' + name)
                        top = {rc_of(v): value for v, value in parse_top_moves(judge.ask('top_moves')).items()}
                        if top:
                            tally(stats, boxes, found, top)
                judge.ask('play %s %s' % (name, vertex_of(point)))
    finally:
        judge.close()
    return stats, boxes


def tally(stats, boxes, found, top):
    best = max(top.values())
    choice = max(top, key=top.get)
    for name, t in found:
        boxes[name] += 1
        for r, c in BOXES[name]:
            p = turned(r, c, t)
            entry = stats[name][(r, c)]
            entry[0] += p == choice
            if p in top:
                entry[1] += 1
                entry[2] += best - top[p]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('records', nargs='+')
    ap.add_argument('--from', dest='first', type=int, default=5)
    ap.add_argument('--until', type=int, default=34)
    args = ap.parse_args()
    stats, boxes = survey(args.records, args.first, args.until)
    for name in BOXES:
        ranked = sorted(stats[name].items(), key=lambda kv: -kv[1][1])[:4]
        print('%-11s %4d empty: ' % (name, boxes[name]) + '; '.join(
            '%d-%d first %d listed %d loss %.1f' % (r, c, e[0], e[1], e[2] / max(1, e[1])) for (r, c), e in ranked))


if __name__ == '__main__':
    main()
