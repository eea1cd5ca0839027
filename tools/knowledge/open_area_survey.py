#!/usr/bin/env python3
"""Which point GNU Go (level 10) takes in an empty part of the board: the survey behind
the open-area records of pattern2 (patterns.py, open_area_records).

    open_area_survey.py [--from 5] [--until 34] RECORD.sgf ...

Replays game records into GNU Go and, at every other move in the given range where one of
the boxes below holds no stone or a single one in some orientation, asks `reg_genmove` and
`top_moves` for the side to move. Per box and contents ('empty', or the stone as 'X r-c'
for the mover's and 'O r-c' for the other's, drawn at the top-left) it prints the empty
points that GNU Go lists most often, with how often the point is GNU Go's first choice, how
often it is listed at all, and the mean value it gives up against GNU Go's best.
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


def stones_of(judge, mover):
    """{(r, c): 'X' for the mover's stones, 'O' for the other's}."""
    stones = {}
    for colour in ('black', 'white'):
        own = (colour == 'black') == (mover == 'B')
        for v in judge.ask('list_stones ' + colour).split():
            stones[rc_of(v)] = 'X' if own else 'O'
    return stones


def box_contents(stones):
    """(box name, what it holds, symmetry) for every distinct placement of a box that holds
    no stone ('') or a single one ('X r-c' or 'O r-c', drawn at the top-left)."""
    for name, cells in BOXES.items():
        seen = set()
        for t in range(8):
            placed = [turned(r, c, t) for r, c in cells]
            inside = [(cell, stones[p]) for cell, p in zip(cells, placed) if p in stones]
            if len(inside) > 1:
                continue
            held = '' if not inside else '%s %d-%d' % (inside[0][1], inside[0][0][0], inside[0][0][1])
            key = (frozenset(placed), held)
            if key not in seen:
                seen.add(key)
                yield name, held, t


def survey(paths, first, last):
    """Per box and contents, per drawn point: [first choice, listed, summed loss]; and how
    often each box and contents was met."""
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
                    stones = stones_of(judge, name)
                    found = list(box_contents(stones))
                    if found:
                        judge.ask('reg_genmove ' + name)
                        top = {rc_of(v): value for v, value in parse_top_moves(judge.ask('top_moves')).items()}
                        if top:
                            tally(stats, boxes, found, top, stones)
                judge.ask('play %s %s' % (name, vertex_of(point)))
    finally:
        judge.close()
    return stats, boxes


def tally(stats, boxes, found, top, stones):
    best = max(top.values())
    choice = max(top, key=top.get)
    for name, held, t in found:
        boxes[(name, held)] += 1
        for r, c in BOXES[name]:
            p = turned(r, c, t)
            if p in stones:
                continue
            entry = stats[(name, held)][(r, c)]
            entry[0] += p == choice
            if p in top:
                entry[1] += 1
                entry[2] += best - top[p]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('records', nargs='+')
    ap.add_argument('--from', dest='first', type=int, default=5)
    ap.add_argument('--until', type=int, default=34)
    ap.add_argument('--least', type=int, default=8, help='print boxes met at least this often')
    args = ap.parse_args()
    stats, boxes = survey(args.records, args.first, args.until)
    for (name, held), n in sorted(boxes.items(), key=lambda kv: (kv[0][1] != '', -kv[1])):
        if n < args.least:
            continue
        ranked = sorted(stats[(name, held)].items(), key=lambda kv: -kv[1][1])[:4]
        print('%-11s %-7s %4d: ' % (name, held or 'empty', n) + '; '.join(
            '%d-%d first %d listed %d loss %.1f' % (r, c, e[0], e[1], e[2] / max(1, e[1])) for (r, c), e in ranked))


if __name__ == '__main__':
    main()
