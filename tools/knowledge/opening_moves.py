#!/usr/bin/env python3
"""Asks GNU Go (level 10) for the answer in the opening positions of the area file
pattern1: the empty board, one stone of either side, and the first two moves. Prints one
line per position: 'B r c; W r c; ... -> r c' (rows and columns 1..9, the side to move
last), which patterns.py reads to write the records.

Usage: opening_moves.py > data/knowledge/opening_moves.txt
"""
import subprocess
import sys

COLS = 'ABCDEFGHJ'


def gtp(proc, line):
    proc.stdin.write(line + '\n')
    proc.stdin.flush()
    reply = []
    while True:
        l = proc.stdout.readline()
        if l.strip() == '' and reply:
            break
        if l.strip():
            reply.append(l.strip())
    return reply[0]


def vertex(r, c):
    return '%s%d' % (COLS[c - 1], 10 - r)


def point(v):
    v = v.upper()
    if v == 'PASS':
        return None
    return (10 - int(v[1:]), COLS.index(v[0]) + 1)


def canonical_points():
    """One point of every class under the board's symmetries: rows 1..5, columns row..5."""
    return [(r, c) for r in range(1, 6) for c in range(r, 6)]


def positions():
    yield []
    for p in canonical_points():
        yield [('B', p)]
    for p in canonical_points():
        if p != (5, 5):
            yield [('B', (5, 5)), ('W', p)]
    for p in canonical_points():
        if p not in ((3, 3), (5, 5)):
            yield [('B', (3, 3)), ('W', p)]


def main():
    proc = subprocess.Popen(['/usr/games/gnugo', '--mode', 'gtp', '--level', '10', '--boardsize', '9'],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    gtp(proc, 'boardsize 9')
    gtp(proc, 'komi 5.5')
    for stones in positions():
        gtp(proc, 'clear_board')
        for colour, (r, c) in stones:
            gtp(proc, 'play %s %s' % (colour, vertex(r, c)))
        to_move = 'W' if len(stones) % 2 else 'B'
        reply = gtp(proc, 'genmove %s' % to_move)
        move = point(reply.lstrip('= ').strip())
        if move is None:
            continue
        print('; '.join('%s %d %d' % (col, r, c) for col, (r, c) in stones) + ' -> %s %d %d' % (to_move, move[0], move[1]))
        sys.stdout.flush()
    gtp(proc, 'quit')


if __name__ == '__main__':
    main()
