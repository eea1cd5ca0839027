#!/usr/bin/env python3
"""Checks the pattern records against GNU Go: each record's diagram is set up on an
otherwise empty board (our stones black, the other side's white, black to move; for
'anchor other' records the anchor is white), and GNU Go (level 10 unless --level says
otherwise) chooses black's move among the empty points of the drawing's surroundings
(the box around its cells, one line wider; restricted_genmove), so that big points
elsewhere on the empty board do not count. A record is confirmed when GNU Go chooses
its move '1'. Prints per file the records checked and confirmed, and the titles of those
not confirmed.

Usage: check_with_gnugo.py [--level N] [--every K] [--verdicts FILE] SOURCE.txt ...
       (--every K checks every K-th record only; --verdicts appends one line per distinct
       drawing not judged before: its key, 1 or 0, its title; patterns.py leaves out the
       generated drawings marked 0)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'bench', 'gtp'))
from gtpclient import COLUMNS as COLS, GtpError, gnugo  # noqa: E402


def ask_quietly(gtp, command):
    """GNU Go's reply, or '' when it refuses the command (a drawn stone it finds illegal
    is skipped, and a refused move confirms nothing)."""
    try:
        return gtp.ask(command)
    except GtpError:
        return ''


def open_gnugo(level):
    """GNU Go on the empty 9x9 board with komi 5.5."""
    gtp = gnugo(level)
    gtp.ask('boardsize 9')
    gtp.ask('komi 5.5')
    return gtp


def key_of(rec):
    """The drawing's key: its 81 cells in reading order, '/other' for an enemy anchor."""
    return ''.join(''.join(row) for row in rec['rows']) + ('/other' if rec['other'] else '')


def records(path):
    out = []
    current = None
    rows = None
    for line in open(path):
        line = line.rstrip('\n')
        if line.startswith('record '):
            current = {'title': line[7:], 'other': False, 'rows': []}
            out.append(current)
        elif line.startswith('anchor other'):
            current['other'] = True
        elif line == 'board':
            rows = current['rows']
        elif rows is not None and len(rows) < 9 and line.strip():
            rows.append(line.split())
            if len(rows) == 9:
                rows = None
    return out



def vertex(r, c):
    return '%s%d' % (COLS[c - 1], 10 - r)


def check(gtp, rec):
    ask_quietly(gtp, 'clear_board')
    proposal = None
    drawn = [(r, c) for r, row in enumerate(rec['rows'], 1) for c, cell in enumerate(row, 1) if cell != '.']
    r1 = max(1, min(r for r, c in drawn) - 1); r2 = min(9, max(r for r, c in drawn) + 1)
    c1 = max(1, min(c for r, c in drawn) - 1); c2 = min(9, max(c for r, c in drawn) + 1)
    local = [(r, c) for r in range(r1, r2 + 1) for c in range(c1, c2 + 1)
             if rec['rows'][r - 1][c - 1] not in 'XO@']
    for r, row in enumerate(rec['rows'], 1):
        for c, cell in enumerate(row, 1):
            colour = None
            if cell == 'X' or (cell == '@' and not rec['other']):
                colour = 'black'
            elif cell == 'O' or (cell == '@' and rec['other']):
                colour = 'white'
            elif cell == '1':
                proposal = vertex(r, c)
            if colour:
                ask_quietly(gtp, 'play %s %s' % (colour, vertex(r, c)))
    answer = ask_quietly(gtp, 'restricted_genmove black ' + ' '.join(vertex(r, c) for r, c in local))
    return answer.upper() == proposal, proposal, [answer]


def main():
    args = sys.argv[1:]
    level, every, verdict_file, verdict_path = 10, 1, None, None
    while args and args[0].startswith('--'):
        if args[0] == '--level':
            level = int(args[1])
        elif args[0] == '--every':
            every = int(args[1])
        elif args[0] == '--verdicts':
            verdict_path = args[1]
        args = args[2:]
    gtp = open_gnugo(level)
    seen = {}
    if verdict_path is not None:
        # Drawings already judged keep their verdict; new ones are appended.
        try:
            for line in open(verdict_path):
                key, verdict, _ = line.rstrip('\n').split('\t', 2)
                seen[key] = (verdict == '1', None, ['(earlier verdict)'])
        except FileNotFoundError:
            pass
        verdict_file = open(verdict_path, 'a')
    for path in args:
        recs = records(path)[::every]
        good = 0
        misses = []
        for rec in recs:
            key = key_of(rec)
            if key not in seen:
                seen[key] = check(gtp, rec)
                if verdict_file:
                    verdict_file.write('%s\t%d\t%s\n' % (key, seen[key][0], rec['title']))
                    verdict_file.flush()
            ok, proposal, best = seen[key]
            good += ok
            if not ok:
                misses.append('  not confirmed: %s (move %s, GNU Go: %s)' % (rec['title'], proposal, ' '.join(best)))
        print('%s: %d of %d records confirmed' % (path.rsplit('/', 1)[-1], good, len(recs)))
        for m in misses:
            print(m)
        sys.stdout.flush()


if __name__ == '__main__':
    main()
